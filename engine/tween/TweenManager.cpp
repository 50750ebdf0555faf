#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// The parts of a tween an update reads for every tween (see the field order in TweenCore): to
// sort it, and to move it.
constexpr size_t kSortBytes = 64;
constexpr size_t kMoveBytes = 128;
}  // namespace

// Callbacks may kill or add tweens while the manager walks its list: removal waits until the
// outermost piece of work is done.
class TweenBusy {
public:
    explicit TweenBusy(TweenManager& m) : m_(m) { ++m_.busy_; }
    ~TweenBusy() {
        if (--m_.busy_ == 0) m_.Purge();
    }
    TweenBusy(const TweenBusy&) = delete;
    TweenBusy& operator=(const TweenBusy&) = delete;

private:
    TweenManager& m_;
};

TweenManager::~TweenManager() {
    *home_ = nullptr;
    Clear();
}

TweenManager::TweenManager(World& world) {
    // The world outlives its extensions' use: the system is never called after the manager is gone.
    world.AddSystem(TickStage::Tweens, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager& TweenManager::Current() {
    return World::Current().Extension<TweenManager>();
}

uint64_t TweenManager::Add(std::unique_ptr<TweenCore> tween) {
    uint64_t id = nextId_++;
    tween->id = id;
    byId_.Set(id, tween.get());
    top_.push_back(std::move(tween));
    return id;
}

void TweenManager::RegisterNested(TweenCore& tween) {
    if (tween.id == 0) tween.id = nextId_++;
    byId_.Set(tween.id, &tween);
}

TweenCore* TweenManager::Find(uint64_t id) const {
    TweenCore* t = byId_.Find(id);
    if (!t || t->Dead()) return nullptr;
    return t;
}

std::unique_ptr<TweenCore> TweenManager::Detach(uint64_t id) {
    TweenCore* t = Find(id);
    if (!t || t->parent) {
        Log::Warning("Tween: only a live tween outside any sequence can be added to a sequence");
        return nullptr;
    }
    if (t->Started()) {
        Log::Warning("Tween: a tween that has already started cannot be added to a sequence");
        return nullptr;
    }
    for (auto& slot : top_) {
        if (slot.get() == t) {
            std::unique_ptr<TweenCore> owned = std::move(slot);  // the empty slot is swept by Purge
            sweep_ = true;
            if (busy_ == 0) Purge();
            return owned;
        }
    }
    return nullptr;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    TweenBusy busy(*this);
    // Tweens added by callbacks wait for the next update, so only the ones there now take part.
    // Those that end during this step go last, in the order in which they fall due.
    const size_t count = top_.size();
    // Borrowed for this update (an update started from a callback gets empty ones).
    std::vector<size_t> running;
    std::vector<std::pair<float, size_t>> ending;
    running.swap(running_);
    ending.swap(ending_);
    running.clear();
    ending.clear();
    running.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // The tweens are scattered in memory: ask for the ones a few steps on while this one is read.
        if (i + kPrefetchFar < count)
            if (const TweenCore* ahead = top_[i + kPrefetchFar].get()) Prefetch(ahead, kSortBytes);
        // The life of what each is linked to is read in the second walk; asked for here, it is
        // there by then (a tween's own fields are loaded by now, the link's are elsewhere).
        if (i + kPrefetchNear < count)
            if (const TweenCore* ahead = top_[i + kPrefetchNear].get()) ahead->PrefetchLink();
        TweenCore* t = top_[i].get();
        if (!t || t->killed || !t->playing || t->IsComplete() || t->Endless()) {
            running.push_back(i);
            continue;
        }
        float dt = t->unscaled ? unscaledDt : scaledDt;
        float left = t->FullDuration() - t->Elapsed();
        if (left <= dt) {
            ending.emplace_back(dt > 0 ? left / dt : 0.f, i);
        } else {
            running.push_back(i);
        }
    }
    std::stable_sort(ending.begin(), ending.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& e : ending) running.push_back(e.second);

    const size_t order = running.size();
    for (size_t k = 0; k < order; ++k) {
        if (k + kPrefetchFar < order)
            if (const TweenCore* ahead = top_[running[k + kPrefetchFar]].get()) Prefetch(ahead, kMoveBytes);
        // Nearer, the object it is linked to, whose liveness is read first (its tween is loaded by now).
        if (k + kPrefetchNear < order)
            if (const TweenCore* ahead = top_[running[k + kPrefetchNear]].get()) ahead->PrefetchLink();
        TweenCore* t = top_[running[k]].get();
        if (!t || t->killed) continue;
        if (t->LinkDead()) {
            MarkKilled(*t);  // its object is gone: stop without calling into it
            continue;
        }
        if (!t->playing || (t->IsComplete() && !t->autoKill)) continue;
        t->Advance(t->unscaled ? unscaledDt : scaledDt);
        if (!t->killed && t->IsComplete() && t->autoKill) Finish(*t, false);
    }
    running.swap(running_);
    ending.swap(ending_);
}

void TweenManager::Finish(TweenCore& t, bool complete) {
    if (t.killed || t.finishing) return;
    if (t.LinkDead()) {
        MarkKilled(t);
        return;
    }
    if (complete) {
        t.finishing = true;  // a KillAll(true) from its own OnComplete must not start over
        t.CompleteNow();
        if (t.killed) return;
    }
    MarkKilled(t);
    if (t.onKill) t.onKill();
}

bool TweenManager::Kill(uint64_t id, bool complete) {
    TweenCore* t = Find(id);
    if (!t) return false;
    if (t->parent) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
        return false;
    }
    TweenBusy busy(*this);
    Finish(*t, complete);
    return true;
}

bool TweenManager::Complete(uint64_t id) {
    TweenCore* t = Find(id);
    if (!t || t->parent) return false;
    TweenBusy busy(*this);
    if (t->LinkDead()) {
        MarkKilled(*t);
        return false;
    }
    if (t->finishing) return true;
    t->CompleteNow();
    if (!t->killed && t->IsComplete() && t->autoKill) Finish(*t, false);
    return true;
}

int TweenManager::Kill(const void* key, bool complete) {
    if (!key) return 0;
    TweenBusy busy(*this);
    std::vector<uint64_t> ids;
    for (auto& t : top_)
        if (t && !t->killed && (t->target == key || t->linkKey == key)) ids.push_back(t->id);
    int killed = 0;
    for (uint64_t id : ids) {
        if (TweenCore* t = Find(id)) {
            Finish(*t, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    TweenBusy busy(*this);
    std::vector<uint64_t> ids;
    for (auto& t : top_)
        if (t && !t->killed) ids.push_back(t->id);
    int killed = 0;
    for (uint64_t id : ids) {
        if (TweenCore* t = Find(id)) {
            Finish(*t, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::Clear() {
    if (busy_ > 0) {
        for (auto& t : top_)
            if (t) MarkKilled(*t);
        return;
    }
    std::vector<std::unique_ptr<TweenCore>> doomed;
    doomed.swap(top_);
    byId_.Clear();
    // Destroying a tween's callbacks can release objects whose destructors reach back here.
    doomed.clear();
}

bool TweenManager::IsTweening(const void* key) const {
    if (!key) return false;
    for (auto& t : top_)
        if (t && !t->killed && !t->IsComplete() && (t->target == key || t->linkKey == key)) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(top_.begin(), top_.end(), [](auto& t) { return t && !t->killed; }));
}

size_t TweenManager::PlayingCount() const {
    return static_cast<size_t>(std::count_if(
        top_.begin(), top_.end(), [](auto& t) { return t && !t->killed && t->playing && !t->IsComplete(); }));
}

void TweenManager::Unregister(TweenCore& t) {
    byId_.Erase(t.id);
    t.ForEachChild([this](TweenCore& child) { Unregister(child); });
}

void TweenManager::Purge() {
    // Most updates kill nothing: then there is nothing to sweep and the list is not walked again.
    if (!sweep_) return;
    sweep_ = false;
    std::vector<std::unique_ptr<TweenCore>> doomed;
    doomed.swap(doomed_);  // its room, kept from the last sweep
    auto keep = top_.begin();
    for (auto it = top_.begin(); it != top_.end(); ++it) {
        if (!*it) continue;
        if ((*it)->killed) {
            Unregister(**it);
            doomed.push_back(std::move(*it));
        } else {
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    top_.erase(keep, top_.end());
    // Freed last: a callback's captured state may reach back into the manager when it goes.
    ++busy_;
    doomed.clear();
    --busy_;
    if (doomed_.empty()) doomed.swap(doomed_);
}

}  // namespace Engine
