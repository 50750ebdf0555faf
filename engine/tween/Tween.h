#pragma once
// Handles to tweens. A handle is an id: it stays safe to use after its tween has finished or been
// killed (calls then do nothing and queries say "not active"). Setters return the handle so calls chain:
//   Tweens::DOMove(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

class SequenceCore;

template <class Self>
class TweenHandleBase {
public:
    using Callback = TweenCore::Callback;

    TweenHandleBase() = default;
    TweenHandleBase(TweenManager* manager, uint64_t id)
        : home_(manager ? manager->Home() : nullptr), id_(id) {}

    uint64_t Id() const { return id_; }
    // The manager holding the tween; null for an empty handle or once that manager is gone.
    TweenManager* Manager() const { return home_ ? *home_ : nullptr; }

    Self SetEase(Ease ease, float overshootOrAmplitude = -1, float period = -1) {
        return Edit([&](TweenCore& t) {
            t.ease = ease;
            t.easeParams = {overshootOrAmplitude, period};
        });
    }
    Self SetDelay(float seconds) {
        return Edit([&](TweenCore& t) { t.delay = seconds > 0 ? seconds : 0; });
    }
    // loops: 1 plays once, -1 forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Edit([&](TweenCore& t) {
            t.loops = loops;
            t.loopType = type;
        });
    }
    // The end value is an offset from where the target stands when the tween starts.
    Self SetRelative(bool relative = true) {
        return Edit([&](TweenCore& t) { t.relative = relative; });
    }
    // Plays from the given end value back to the current one; the target jumps there at once.
    Self From(bool relative = false) {
        return Edit([&](TweenCore& t) { t.ApplyFrom(relative); });
    }
    // true: unscaled (real) frame time; false: scaled time.
    Self SetUpdate(bool unscaled) {
        return Edit([&](TweenCore& t) { t.unscaled = unscaled; });
    }
    // With false the tween stays after completing, so it can be restarted.
    Self SetAutoKill(bool autoKill) {
        return Edit([&](TweenCore& t) { t.autoKill = autoKill; });
    }
    // A key for Tweens::Kill(key): usually the object whose value moves.
    Self SetTarget(const void* target) {
        return Edit([&](TweenCore& t) { t.target = target; });
    }
    // Ties the tween to an object (game object or component): once it is destroyed the tween stops
    // silently, and Tweens::Kill(object) stops it.
    template <class T>
    requires std::is_base_of_v<Object, T> Self SetLink(T* object) {
        if (!object) return static_cast<const Self&>(*this);
        return Edit([&](TweenCore& t) {
            t.linkKey = static_cast<const void*>(object);
            t.linkAlive = nullptr;
            t.linkLife = static_cast<const Object*>(object)->lifeToken();
            t.linkedToObject = true;
        });
    }
    // Ties the tween to something that can go away: once alive() is false the tween stops silently.
    Self SetLink(const void* key, std::function<bool()> alive) {
        return Edit([&](TweenCore& t) {
            t.linkKey = key;
            t.linkAlive = std::move(alive);
            t.linkLife = LifeToken();
            t.linkedToObject = false;
        });
    }

    Self OnStart(Callback fn) {
        return Edit([&](TweenCore& t) { t.onStart = std::move(fn); });
    }
    Self OnUpdate(Callback fn) {
        return Edit([&](TweenCore& t) { t.onUpdate = std::move(fn); });
    }
    Self OnStepComplete(Callback fn) {
        return Edit([&](TweenCore& t) { t.onStepComplete = std::move(fn); });
    }
    Self OnComplete(Callback fn) {
        return Edit([&](TweenCore& t) { t.onComplete = std::move(fn); });
    }
    Self OnKill(Callback fn) {
        return Edit([&](TweenCore& t) { t.onKill = std::move(fn); });
    }

    // Stops the tween. With complete, it first jumps to the end value and calls OnComplete.
    void Kill(bool complete = false) const {
        if (TweenManager* m = Manager()) m->Kill(id_, complete);
    }
    void Complete() const {
        if (TweenManager* m = Manager()) m->Complete(id_);
    }
    void Pause() const {
        Edit([](TweenCore& t) { t.playing = false; });
    }
    void Play() const {
        Edit([](TweenCore& t) { t.playing = true; });
    }
    // Back to the beginning (delay included) and playing.
    void Restart() const {
        Edit([](TweenCore& t) {
            if (t.parent) return;
            t.Rewind();
            t.playing = true;
        });
    }

    bool IsActive() const { return Core() != nullptr; }
    bool IsPlaying() const {
        const TweenCore* t = Core();
        return t && t->playing && !t->IsComplete();
    }
    bool IsComplete() const {
        const TweenCore* t = Core();
        return t && t->IsComplete();
    }
    float Elapsed() const {
        const TweenCore* t = Core();
        return t ? t->Elapsed() : 0.f;
    }
    // One loop's length (without the delay).
    float Duration() const {
        const TweenCore* t = Core();
        return t ? t->duration : 0.f;
    }
    int CompletedLoops() const {
        const TweenCore* t = Core();
        return t ? t->CompletedLoops() : 0;
    }

    TweenCore* Core() const {
        TweenManager* m = Manager();
        return m ? m->Find(id_) : nullptr;
    }

protected:
    template <class F>
    Self Edit(F&& fn) const {
        if (TweenCore* t = Core()) fn(*t);
        return static_cast<const Self&>(*this);
    }

    std::shared_ptr<TweenManager*> home_;
    uint64_t id_ = 0;
};

class Tween : public TweenHandleBase<Tween> {
public:
    using TweenHandleBase::TweenHandleBase;
};

// A timeline of tweens. Tweens put into it belong to it: control the sequence, not them.
class Sequence : public TweenHandleBase<Sequence> {
public:
    using TweenHandleBase::TweenHandleBase;

    operator Tween() const { return Tween(Manager(), id_); }

    // After everything so far.
    Sequence Append(const Tween& tween);
    // At the same time as the last one appended, joined, inserted or prepended.
    Sequence Join(const Tween& tween);
    // At a time from the start of the sequence.
    Sequence Insert(float at, const Tween& tween);
    // Before everything, which moves later.
    Sequence Prepend(const Tween& tween);
    Sequence AppendCallback(Callback fn);
    Sequence InsertCallback(float at, Callback fn);
    Sequence PrependCallback(Callback fn);
    Sequence AppendInterval(float seconds);
    Sequence PrependInterval(float seconds);

private:
    template <class F>
    Sequence Build(F&& fn) const;
    Sequence Nest(const Tween& tween,
                  const std::function<void(SequenceCore&, std::unique_ptr<TweenCore>)>& place);
};

}  // namespace Engine
