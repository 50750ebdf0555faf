/*
 * Lets callers assemble a sequence through a chainable handle. Every edit goes through Build,
 * which finds the core and refuses changes once it is locked; those that add a tween go through
 * Nest first, which takes the tween from the manager and hands its ownership to the sequence.
 */
#include "engine/base/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace Engine {

// A handle without a live sequence is ignored silently, a locked one with a warning. In both cases
// fn does not run, so the tween or callback meant for it is not consumed.
template <class F>
Sequence Sequence::Build(F&& fn) const {
    TweenCore* core = Core();
    if (!core || !core->IsSequence()) return *this;
    auto& seq = static_cast<SequenceCore&>(*core);
    if (seq.Locked()) {
        Log::Warning("Tween: a sequence cannot change once it has started or been nested");
        return *this;
    }
    fn(seq);
    return *this;
}

Sequence Sequence::Nest(const Tween& tween,
                        const std::function<void(SequenceCore&, std::unique_ptr<TweenCore>)>& place) {
    return Build([&](SequenceCore& seq) {
        TweenManager* m = Manager();
        // A sequence cannot contain itself, and a tween can only move within one manager.
        if (tween.Manager() != m || tween.Id() == id_) return;
        std::unique_ptr<TweenCore> child = m->Detach(tween.Id());
        if (!child) return;
        if (child->loops < 0) Log::Warning("Tween: an endless tween inside a sequence plays its loop once");
        // Taken before the move empties child; the reference stays good because the sequence then
        // owns the same object.
        TweenCore& nested = *child;
        place(seq, std::move(child));
        // Comes after place, when the tween already has its parent and its slot.
        m->RegisterNested(nested);
    });
}

Sequence Sequence::Append(const Tween& tween) {
    return Nest(tween, [](SequenceCore& s, std::unique_ptr<TweenCore> t) { s.Append(std::move(t)); });
}

Sequence Sequence::Join(const Tween& tween) {
    return Nest(tween, [](SequenceCore& s, std::unique_ptr<TweenCore> t) { s.Join(std::move(t)); });
}

Sequence Sequence::Insert(float at, const Tween& tween) {
    return Nest(tween, [at](SequenceCore& s, std::unique_ptr<TweenCore> t) { s.Insert(at, std::move(t)); });
}

Sequence Sequence::Prepend(const Tween& tween) {
    return Nest(tween, [](SequenceCore& s, std::unique_ptr<TweenCore> t) { s.Prepend(std::move(t)); });
}

Sequence Sequence::AppendCallback(Callback fn) {
    return Build([&](SequenceCore& s) { s.AppendCallback(std::move(fn)); });
}

Sequence Sequence::InsertCallback(float at, Callback fn) {
    return Build([&](SequenceCore& s) { s.InsertCallback(at, std::move(fn)); });
}

Sequence Sequence::PrependCallback(Callback fn) {
    return Build([&](SequenceCore& s) { s.PrependCallback(std::move(fn)); });
}

Sequence Sequence::AppendInterval(float seconds) {
    return Build([&](SequenceCore& s) { s.AppendInterval(seconds); });
}

Sequence Sequence::PrependInterval(float seconds) {
    return Build([&](SequenceCore& s) { s.PrependInterval(seconds); });
}

}  // namespace Engine
