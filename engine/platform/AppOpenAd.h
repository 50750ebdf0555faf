#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/AdTypes.h"

namespace Engine {

// An app-open ad of the secondary network. Load answers on a later frame with an ad, or with an
// error when appOpenReady is off. A loaded ad shows once; showing it goes through AdOverlay and the
// events follow: opened, impression, paid ... closed (or failed to open alone).
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;
    static void Load(const std::string& unitId, LoadDone done);

    bool CanShowAd() const { return !used_ && !destroyed_; }
    void Show();
    void Destroy();
    const AdResponseInfo& ResponseInfo() const { return info_; }
    const std::string& UnitId() const { return unitId_; }

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailedToOpen;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void(const AdValue&)> onPaid;

    explicit AppOpenAd(std::string unitId);

private:
    std::string unitId_;
    AdResponseInfo info_;
    bool used_ = false;
    bool destroyed_ = false;
};

}  // namespace Engine
