#pragma once
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/ui/Rect.h"

namespace Render {

// Where the platform's placeholders sit on a width × height screen (pixels, origin bottom-left).
// The renderer draws them there and the app hit-tests the pointer against the same rectangles.
struct AdOverlayLayout {
    Engine::Rect panel;
    Engine::Rect close;
    std::optional<Engine::Rect> watch;  // rewarded videos only
    std::string title;                  // "Rewarded video", "Interstitial", "App open ad"
    std::string subtitle;               // the placement and the seconds on screen
};
// The full-screen ad on screen now, if any.
std::optional<AdOverlayLayout> CurrentAdLayout(int width, int height);

// The medium-rectangle ad on screen now: its rectangle in screen pixels. Its position is the
// top-left corner, centred on screen until the game places it.
std::optional<Engine::Rect> CurrentMrecRect(int width, int height);

// The bottom banner on screen now: a strip across the foot of the screen, 50 phone points high
// (150 pixels on a 1080 × 1920 screen), as a phone's banner ad.
std::optional<Engine::Rect> CurrentBannerRect(int width, int height);

// A pixel unit for overlays: 1 on a 1080 × 1920 screen, scaled with the smaller side.
float OverlayScale(int width, int height);

// Veil: the dimmed screen around a full-screen ad, which swallows presses and does nothing.
enum class OverlayHit { None, Close, Watch, AdBody, Veil, Mrec, Banner };
// What a press at `p` meets; anything but None means the game must not see the press.
OverlayHit HitOverlay(int width, int height, Engine::Vec2 p);
// Answers the hit: closes, watches or clicks the ad, or clicks the medium rectangle or the banner.
void AnswerOverlay(OverlayHit hit);

}  // namespace Render
