#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/AdTypes.h"

namespace Engine {

struct ShownAd {
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    float seconds = 0;  // unscaled time on screen
};

enum class AdAnswer { Close, Watch, Click };

// The full-screen ad on screen now, of whichever service. The windowed app draws a placeholder
// for Current() with a close and a "watched" choice; headless code answers it directly. With
// autoAnswerSeconds set (0 or more), an ad answers itself after that long, as adAutoAnswer says.
// Answers reach the service on the next frame.
class AdOverlay {
public:
    static std::optional<ShownAd> Current();
    static bool Close();  // closed by the player (early, for a rewarded video)
    static bool Watch();  // watched to the end, then closed; same as Close for other kinds
    static bool Click();  // the ad was tapped; it stays on screen

    // For the ad services: one full-screen ad at a time. Reserve between the show request and
    // the ad opening, Release when the show fails, Open when it is on screen.
    using Handler = std::function<void(AdAnswer)>;
    static bool Busy();
    static bool Reserve();
    static void Release();
    static void Open(AdKind kind, const std::string& placement, Handler handler);

    static void Update(float unscaledDt);
    static void Reset();
};

}  // namespace Engine
