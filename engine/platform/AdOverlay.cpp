/*
 * Keeps one slot for a full-screen ad, which goes from free to reserved to shown and back. An ad
 * service reserves and opens it; the player's answer, or Update when the time runs out, goes
 * through Finish, which empties the slot and posts the answer to the service's handler.
 */
#include "engine/platform/AdOverlay.h"

#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"

namespace Engine {
namespace {
struct State {
    bool reserved = false;
    std::optional<ShownAd> shown;
    bool fresh = false;  // opened this frame; starts counting on the next
    AdOverlay::Handler handler;
};
State& S() {
    static State s;
    return s;
}

bool Finish(AdAnswer answer) {
    auto& s = S();
    if (!s.shown) {
        Log::Warning("No ad is showing to answer");
        return false;
    }
    Log::Info(std::string("Ad ") + AdKindName(s.shown->kind) +
              " answered: " + (answer == AdAnswer::Watch ? "watched" : "closed"));
    // The handler is taken out before the reset wipes it, and the slot is emptied before posting,
    // so the finished ad no longer blocks a new one.
    auto handler = std::move(s.handler);
    s = State{};
    MainThread::Post([handler, answer] {
        if (handler) handler(answer);
    });
    return true;
}
}  // namespace

std::optional<ShownAd> AdOverlay::Current() {
    return S().shown;
}

bool AdOverlay::Close() {
    return Finish(AdAnswer::Close);
}

bool AdOverlay::Watch() {
    return Finish(AdAnswer::Watch);
}

bool AdOverlay::Click() {
    auto& s = S();
    if (!s.shown) return false;
    // Copied, not moved: the ad stays open and needs the handler again for its close.
    MainThread::Post([handler = s.handler] {
        if (handler) handler(AdAnswer::Click);
    });
    return true;
}

bool AdOverlay::Busy() {
    return S().reserved || S().shown.has_value();
}

bool AdOverlay::Reserve() {
    if (Busy()) return false;
    S().reserved = true;
    return true;
}

void AdOverlay::Release() {
    S().reserved = false;
}

// Expects the caller to hold the reservation. Opening over a shown ad would drop that ad's handler
// unanswered.
void AdOverlay::Open(AdKind kind, const std::string& placement, Handler handler) {
    auto& s = S();
    s.reserved = false;
    s.shown = ShownAd{kind, placement, 0.f};
    s.fresh = true;
    s.handler = std::move(handler);
    Log::Info(std::string("Ad ") + AdKindName(kind) + " showing" +
              (placement.empty() ? "" : " for " + placement));
}

void AdOverlay::Update(float unscaledDt) {
    auto& s = S();
    if (!s.shown) return;
    // With autoAnswerSeconds 2 and steps of 0.5, the first Update only clears fresh and the fifth
    // answers. A negative setting turns this off.
    if (s.fresh) {
        s.fresh = false;
        return;
    }
    if (unscaledDt > 0.f) s.shown->seconds += unscaledDt;
    const auto& settings = Settings::Get();
    if (settings.autoAnswerSeconds >= 0.f && s.shown->seconds >= settings.autoAnswerSeconds)
        Finish(settings.adAutoAnswer == AdAutoAnswer::Watch ? AdAnswer::Watch : AdAnswer::Close);
}

void AdOverlay::Reset() {
    S() = State{};
}

}  // namespace Engine
