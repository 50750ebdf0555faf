#pragma once
// The timing shared by every animation: delay, duration, loops, ease, callbacks and the state that
// tells where it stands. Owned by the TweenManager, or by the sequence it was put into.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Prefetch.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore {
    // Where it stands (first for the same reason as the fields below).
    float elapsed_ = 0;
    bool started_ = false;
    bool complete_ = false;

public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // The fields an update reads for every tween come first, so that a walk over many tweens
    // touches one or two cache lines of each (the callbacks further down are read only when they run).
    bool playing = true;
    bool killed = false;
    bool finishing = false;  // being completed on the way to being killed
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool linkedToObject = false;
    // Settings (read at start-up; changing them after the start has only the effect it can).
    int loops = 1;  // -1: endless
    float delay = 0;
    float duration = 0;
    LoopType loopType = LoopType::Restart;
    TweenCore* parent = nullptr;  // the sequence holding it, if any
    // A link to an object: its life token, read straight (the common case, and cheaper than a call).
    LifeToken linkLife;
    // What drawing and a plain step read next (the second cache line).
    Ease ease = kDefaultEase;
    EaseParams easeParams;
    Callback onUpdate;
    uint64_t id = 0;
    const void* target = nullptr;
    const void* linkKey = nullptr;
    std::function<bool()> linkAlive;  // empty: not linked (always empty when linked to an object)
    Callback onStart, onStepComplete, onComplete, onKill;

    bool Started() const { return started_; }
    bool IsComplete() const { return complete_; }
    float Elapsed() const { return elapsed_; }
    int CompletedLoops() const;
    bool LinkDead() const {
        if (linkedToObject) return !linkLife.alive();
        return linkAlive && !linkAlive();
    }
    // A hint for walks over many tweens: start loading what LinkDead reads.
    void PrefetchLink() const {
        if (linkedToObject) Prefetch(linkLife.address());
    }
    // True once it or the sequence holding it has been killed: no more work may be done.
    bool Dead() const;

    // Loops as they run: endless nested tweens and zero-length endless ones play once.
    int EffectiveLoops() const;
    bool Endless() const { return EffectiveLoops() < 0; }
    // Delay plus all loops; a very large number for endless ones.
    float FullDuration() const;

    // Moves to total time t (delay included) and draws the value there. Callbacks run only when asked.
    void GotoElapsed(float t, bool callbacks);
    void Advance(float dt) { GotoElapsed(elapsed_ + dt, true); }
    // Jumps to the end (of the current loop for an endless one), running the callbacks on the way.
    void CompleteNow();
    // Back to time 0: the start value is drawn again if it had started, and it can complete again.
    void Rewind();
    // Swaps end and current value so the tween plays from the end towards where the target is now.
    virtual void ApplyFrom(bool relativeFrom) { (void)relativeFrom; }
    virtual bool IsSequence() const { return false; }
    virtual void ForEachChild(const std::function<void(TweenCore&)>& fn) { (void)fn; }

protected:
    // Called once, when the delay has passed: read the start value.
    virtual void Startup() {}
    // Draws the state at (toLoop, toPos); sequences also use where they came from.
    virtual void Render(int fromLoop, float fromPos, int toLoop, float toPos, bool fromStart) = 0;
    // Draws the start state again (Rewind); no callbacks.
    virtual void DrawStart() { Render(0, 0, 0, 0, true); }
    // Called for each loop that ends while moving forward.
    virtual void LoopEnded() {}
    // Eased progress 0..1 inside a loop; a yoyo runs its odd loops backwards.
    float EasedAt(int loop, float pos) const;

private:
    struct Place {
        int loop;
        float pos;
        bool done;
    };
    Place Split(float local) const;
};

}  // namespace Engine
