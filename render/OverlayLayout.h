#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/ui/Rect.h"

namespace Render {

// Where the platform's placeholders sit on a width × height screen (pixels, origin bottom-left).
// The renderer draws them there and the app hit-tests the pointer against the same rectangles.
struct AdOverlayLayout {
    Engine::Rect panel;
    Engine::Rect close;
    std::optional<Engine::Rect> watch;  // rewarded videos only
    std::string title;                  // "Rewarded video", "Interstitial", "App open ad"
    std::string subtitle;               // what the ad is for, and the seconds on screen
};
// The full-screen ad on screen now, if any.
std::optional<AdOverlayLayout> CurrentAdLayout(int width, int height);

// A waiting dialog of the platform (the consent form and the like): a panel with a title, its
// lines and its buttons stacked at the foot, the first (the main choice) on top.
struct DialogLayout {
    Engine::Rect panel;
    Engine::Rect titleBox, linesBox;
    std::vector<Engine::Rect> buttons;  // in the dialog's button order
    std::string title;
    std::vector<std::string> lines;
    std::vector<std::string> labels;
    float titleSize = 0, lineSize = 0, buttonTextSize = 0;
};
DialogLayout LayoutDialog(const Engine::DialogSpec& dialog, int width, int height);
// The dialog on screen now, if any.
std::optional<DialogLayout> CurrentDialogLayout(int width, int height);

// The medium-rectangle ad on screen now: its rectangle in screen pixels. Its position is the
// top-left corner, centred on screen until the game places it.
std::optional<Engine::Rect> CurrentMrecRect(int width, int height);

// The bottom banner on screen now: a strip across the foot of the screen, 50 phone points high
// (150 pixels on a 1080 × 1920 screen), as a phone's banner ad.
std::optional<Engine::Rect> CurrentBannerRect(int width, int height);

// A pixel unit for overlays: 1 on a 1080 × 1920 screen, scaled with the smaller side.
float OverlayScale(int width, int height);

// Veil: the dimmed screen around a full-screen ad or a dialog, which swallows presses and does
// nothing. A dialog lies over everything else.
enum class OverlayHit { None, Close, Watch, AdBody, Veil, Mrec, Banner, DialogButton };
struct OverlayTarget {
    OverlayHit hit = OverlayHit::None;
    int button = -1;  // DialogButton: which one
};
// What a press at `p` meets; anything but None means the game must not see the press.
OverlayTarget TargetOverlay(int width, int height, Engine::Vec2 p);
OverlayHit HitOverlay(int width, int height, Engine::Vec2 p);
// Answers the hit: closes, watches or clicks the ad, presses the dialog's button, or clicks the
// medium rectangle or the banner.
void AnswerOverlay(const OverlayTarget& target);
void AnswerOverlay(OverlayHit hit);
// The back key, as a phone's: it dismisses the dialog, else closes the full-screen ad (a rewarded
// video closed early earns nothing). False when no overlay took it, so the game gets it.
bool BackOnOverlay();

}  // namespace Render
