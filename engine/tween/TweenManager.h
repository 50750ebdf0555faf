#pragma once
// Owns every running tween and advances them once per frame. Tweens are reached by id so that a
// handle never dangles: a finished or killed tween simply is not found any more.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenIdTable.h"

namespace Engine {

class World;

// Each world has one (World::Extension), so a fresh world starts without tweens.
class TweenManager {
public:
    // A manager nobody advances but its owner.
    TweenManager() = default;
    // The world's manager: advanced at the world's Tweens stage with scaled and unscaled frame time.
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current world's manager, which the shortcut factories use.
    static TweenManager& Current();
    // Shared with handles; reads null once the manager is gone, so a handle that outlives its
    // world does nothing instead of dangling.
    const std::shared_ptr<TweenManager*>& Home() const { return home_; }

    // Takes a new tween; it first moves on the next Update (a tween made during an update waits
    // for the following one). Returns its id.
    uint64_t Add(std::unique_ptr<TweenCore> tween);
    // The live tween with this id (nested ones included), or null once finished or killed.
    TweenCore* Find(uint64_t id) const;
    // Takes a top-level tween out so a sequence can own it; null when it cannot be nested.
    std::unique_ptr<TweenCore> Detach(uint64_t id);
    void RegisterNested(TweenCore& tween);

    void Update(float scaledDt, float unscaledDt);

    // Kill stops a tween where it is; with complete it first jumps to the end and calls OnComplete.
    bool Kill(uint64_t id, bool complete = false);
    bool Complete(uint64_t id);
    // Every tween whose target or link is `key` ("kill the animations of this object").
    int Kill(const void* key, bool complete = false);
    int KillAll(bool complete = false);
    // Drops everything at once without any callback (tests, shutting down).
    void Clear();

    bool IsTweening(const void* key) const;
    // Top-level tweens alive (sequences count as one) and those of them that are moving.
    size_t ActiveCount() const;
    size_t PlayingCount() const;

private:
    friend class TweenBusy;
    void Finish(TweenCore& tween, bool complete);
    void Purge();
    void Unregister(TweenCore& tween);
    void MarkKilled(TweenCore& tween) {
        tween.killed = true;
        sweep_ = true;
    }

    std::vector<std::unique_ptr<TweenCore>> top_;
    TweenIdTable byId_;
    uint64_t nextId_ = 1;
    int busy_ = 0;
    bool sweep_ = false;  // a tween was killed or detached since the last purge
    // The order of one update, kept between frames so that an update allocates nothing.
    std::vector<size_t> running_;
    std::vector<std::pair<float, size_t>> ending_;
    std::vector<std::unique_ptr<TweenCore>> doomed_;
    std::shared_ptr<TweenManager*> home_ = std::make_shared<TweenManager*>(this);
};

}  // namespace Engine
