#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/AdTypes.h"

namespace Engine {

// A medium-rectangle (300 x 250) ad view of the secondary network, centred on screen unless
// placed. Loads fill unless mrecReady is off. The windowed app draws VisibleView().
class MrecView : public std::enable_shared_from_this<MrecView> {
public:
    static std::shared_ptr<MrecView> Create(const std::string& unitId);
    // The view on screen, if any (the last one shown).
    static std::shared_ptr<MrecView> VisibleView();
    // Pixels per ad-size unit; the window sets it from the display.
    static void SetPixelDensity(float density);

    void LoadAd();
    void Show();
    void Hide();
    void Destroy();
    bool Loaded() const { return loaded_; }
    bool Visible() const { return visible_ && loaded_ && !destroyed_; }
    bool Destroyed() const { return destroyed_; }
    int WidthInPixels() const;
    int HeightInPixels() const;
    // Top-left corner in screen pixels; centred until set.
    void SetPosition(int x, int y);
    bool HasPosition() const { return positioned_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    bool Click();  // the player tapped it
    const std::string& UnitId() const { return unitId_; }
    const AdResponseInfo& ResponseInfo() const { return info_; }

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onLoadFailed;
    std::function<void()> onClicked;
    std::function<void()> onImpression;
    std::function<void(const AdValue&)> onPaid;

    explicit MrecView(std::string unitId);

    static void Reset();

private:
    std::string unitId_;
    AdResponseInfo info_;
    bool loading_ = false;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    bool impressionSent_ = false;
    bool positioned_ = false;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace Engine
