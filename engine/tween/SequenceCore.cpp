/*
 * Plays child tweens and callbacks along one shared timeline. The building methods give each item
 * a start time and stretch the duration to fit; Render then turns loops and positions into spans
 * of the timeline, and Move plays a span forwards or backwards.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace Engine {

SequenceCore::SequenceCore() {
    // Keeps the timeline even, so children run at their own pace.
    ease = Ease::Linear;
}

// lastStart_ is what Join lines up with. Appending 1 s and then 2 s leaves it at 1 with a duration
// of 3; joining 3 s then starts at 1 and stretches the duration to 4.
void SequenceCore::Place(float at, std::unique_ptr<TweenCore> tween) {
    tween->parent = this;
    lastStart_ = at;
    duration = std::max(duration, at + tween->FullDuration());
    items_.push_back({at, std::move(tween), {}});
}

void SequenceCore::Append(std::unique_ptr<TweenCore> tween) {
    Place(duration, std::move(tween));
}

void SequenceCore::Join(std::unique_ptr<TweenCore> tween) {
    Place(lastStart_, std::move(tween));
}

void SequenceCore::Insert(float at, std::unique_ptr<TweenCore> tween) {
    Place(std::max(0.f, at), std::move(tween));
}

void SequenceCore::Shift(float by) {
    for (Item& item : items_) item.start += by;
    duration += by;
}

void SequenceCore::Prepend(std::unique_ptr<TweenCore> tween) {
    tween->parent = this;
    // Must come before the insert, or the new item would be shifted too.
    Shift(tween->FullDuration());
    lastStart_ = 0;
    items_.insert(items_.begin(), Item{0, std::move(tween), {}});
}

void SequenceCore::AppendCallback(Callback fn) {
    InsertCallback(duration, std::move(fn));
}

void SequenceCore::InsertCallback(float at, Callback fn) {
    at = std::max(0.f, at);
    duration = std::max(duration, at);
    items_.push_back({at, nullptr, std::move(fn)});
}

void SequenceCore::PrependCallback(Callback fn) {
    items_.insert(items_.begin(), Item{0, nullptr, std::move(fn)});
}

void SequenceCore::AppendInterval(float seconds) {
    duration += std::max(0.f, seconds);
}

void SequenceCore::PrependInterval(float seconds) {
    Shift(std::max(0.f, seconds));
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& fn) {
    for (Item& item : items_)
        if (item.tween) fn(*item.tween);
}

float SequenceCore::Timeline(int loop, float pos) const {
    if (duration <= 0) return 0;
    float n = pos / duration;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) n = 1 - n;
    // Curves such as Back overshoot, so the result is held within the timeline. A linear yoyo of 4
    // s at position 1 of loop 1 stands at 3.
    return std::clamp(Evaluate(ease, n, easeParams), 0.f, 1.f) * duration;
}

void SequenceCore::Render(int fromLoop, float fromPos, int toLoop, float toPos, bool fromStart) {
    if (toLoop < fromLoop) {  // only a rewind goes back a loop
        RewindChildren();
        fromLoop = toLoop;
        fromPos = 0;
        fromStart = true;
    }
    if (fromLoop == toLoop) {
        Move(Timeline(fromLoop, fromPos), Timeline(toLoop, toPos), fromStart);
        return;
    }
    // Crossing loops finishes the old one first. With 2 s loops, going from 1.5 in loop 0 to 0.5
    // in loop 2 plays 1.5 to 2, all of loop 1, then 0 to 0.5.
    Move(Timeline(fromLoop, fromPos), Timeline(fromLoop, duration), fromStart);
    bool yoyo = loopType == LoopType::Yoyo;
    for (int loop = fromLoop + 1; loop <= toLoop && !Dead(); ++loop) {
        // A yoyo turns where it stands; other loops jump back to the beginning and replay.
        if (!yoyo) RewindChildren();
        float end = loop == toLoop ? toPos : duration;
        // A replay includes its start so callbacks at 0 fire again; a yoyo leaves out the turning
        // point, whose callback has just fired.
        Move(Timeline(loop, 0), Timeline(loop, end), !yoyo);
    }
}

// Forwards a span leaves out from and includes to, unless inclusive; backwards it also leaves out
// from. Adjoining spans thus fire a callback on their border once. Dead() is checked at each item,
// as a callback may end the sequence.
void SequenceCore::Move(float from, float to, bool inclusive) {
    if (to >= from) {
        for (size_t i = 0; i < items_.size() && !Dead(); ++i) {
            Item& item = items_[i];
            if (!item.tween) {
                float c = item.start;
                if ((from < c && c <= to) || (inclusive && c == from)) item.callback();
                continue;
            }
            float end = item.start + item.tween->FullDuration();
            if (to < item.start || from > end || (from == end && !inclusive)) continue;
            if (item.tween->LinkDead()) continue;
            item.tween->GotoElapsed(to - item.start, true);
        }
        return;
    }
    // Walks from the last item, undoing them in reverse order.
    for (size_t i = items_.size(); i-- > 0 && !Dead();) {
        Item& item = items_[i];
        if (!item.tween) {
            float c = item.start;
            if (to <= c && c < from) item.callback();
            continue;
        }
        float end = item.start + item.tween->FullDuration();
        // Skips children not yet begun at from, and those that to still leaves at their end.
        if (from <= item.start || to >= end) continue;
        if (item.tween->LinkDead()) continue;
        item.tween->GotoElapsed(std::max(0.f, to - item.start), false);
    }
}

void SequenceCore::RewindChildren() {
    // Last to first, so where children share a target the earliest one's start value is written
    // last.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween && !items_[i].tween->LinkDead()) items_[i].tween->Rewind();
}

}  // namespace Engine
