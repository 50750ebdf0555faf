// The behaviour passes of a frame (FixedUpdate, Update, LateUpdate): each walks a list of its own
// holding only the behaviours that are started, enabled and active and whose type does something
// in that callback, in registration order, so a pass costs what is active and not what exists.
#include <algorithm>
#include <typeinfo>

#include "engine/base/Prefetch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
constexpr int kPending = -2;
}  // namespace

bool World::WantsPasses(const Behaviour& b) const {
    return !tearingDown_ && b.slot_ >= 0 && b.started_ && b.enabled_ && b.owner_ &&
           b.owner_->activeInHierarchy_;
}

void World::SyncPasses(Behaviour& b) {
    const bool want = WantsPasses(b);
    for (int k = 0; k < kPassCount; ++k) {
        const bool in = b.passSlot_[k] != -1;
        const bool wantHere = want && !(b.emptyCallbacks_ & (1u << k));
        if (wantHere && !in)
            JoinPass(static_cast<PassKind>(k), b);
        else if (!wantHere && in)
            LeavePass(static_cast<PassKind>(k), b);
    }
}

void World::JoinPass(PassKind kind, Behaviour& b) {
    PassList& list = passes_[kind];
    if (!list.running && list.pending.empty() &&
        (list.items.empty() || (list.items.back() && list.items.back()->order_ < b.order_))) {
        b.passSlot_[kind] = static_cast<int>(list.items.size());
        list.items.push_back(&b);
        return;
    }
    // Trailing holes may hide a later neighbour; the merge sorts it out.
    auto at = std::upper_bound(list.pending.begin(), list.pending.end(), &b,
                               [](const Behaviour* x, const Behaviour* y) { return x->order_ < y->order_; });
    list.pending.insert(at, &b);
    b.passSlot_[kind] = kPending;
}

void World::LeavePass(PassKind kind, Behaviour& b) {
    PassList& list = passes_[kind];
    const int slot = b.passSlot_[kind];
    if (slot >= 0) {
        list.items[static_cast<size_t>(slot)] = nullptr;
        ++list.holes;
    } else if (slot == kPending) {
        std::erase(list.pending, &b);
    }
    b.passSlot_[kind] = -1;
}

// Joins the waiting behaviours in order and closes the holes, in one walk over the list.
void World::MergePass(PassKind kind) {
    PassList& list = passes_[kind];
    if (list.pending.empty() && list.holes == 0) return;
    if (list.pending.empty() && list.holes * 4 < list.items.size()) return;  // holes are cheap to skip
    std::vector<Behaviour*> merged;
    merged.reserve(list.items.size() - list.holes + list.pending.size());
    size_t p = 0;
    for (Behaviour* b : list.items) {
        if (!b) continue;
        while (p < list.pending.size() && list.pending[p]->order_ < b->order_)
            merged.push_back(list.pending[p++]);
        merged.push_back(b);
    }
    while (p < list.pending.size()) merged.push_back(list.pending[p++]);
    for (size_t i = 0; i < merged.size(); ++i) merged[i]->passSlot_[kind] = static_cast<int>(i);
    list.items = std::move(merged);
    list.pending.clear();
    list.holes = 0;
}

// Calls each behaviour of the pass in registration order, as it stands when its turn comes: one
// that leaves during the pass is not called, one that was already registered and joins during the
// pass is called if its turn has not passed yet, and one registered during the pass waits.
void World::RunPass(PassKind kind) {
    MergePass(kind);
    PassList& list = passes_[kind];
    list.running = true;
    const uint64_t registeredBefore = nextBehaviourOrder_;
    uint64_t lastOrder = 0;
    const size_t n = list.items.size();
    size_t i = 0;
    for (;;) {
        Behaviour* b = nullptr;
        while (i < n && !(b = list.items[i])) ++i;
        if (!list.pending.empty()) {
            // A behaviour that joined during this pass and whose turn comes before b's.
            auto it = std::upper_bound(list.pending.begin(), list.pending.end(), lastOrder,
                                       [](uint64_t order, const Behaviour* x) { return order < x->order_; });
            if (it != list.pending.end() && (*it)->order_ < registeredBefore &&
                (!b || (*it)->order_ < b->order_)) {
                b = *it;
            } else if (b) {
                ++i;
            }
        } else if (b) {
            ++i;
        }
        if (!b) break;
        if (i + kPrefetchFar < n)
            if (const Behaviour* ahead = list.items[i + kPrefetchFar]) Prefetch(ahead, 128);
        lastOrder = b->order_;
        Behaviour::emptyCallbackRan_ = false;
        switch (kind) {
            case kUpdatePass:
                b->Update();
                break;
            case kFixedUpdatePass:
                b->FixedUpdate();
                break;
            case kLateUpdatePass:
                b->LateUpdate();
                break;
            default:
                break;
        }
        if (Behaviour::emptyCallbackRan_) {
            // The type does nothing here: it leaves this pass for good, and so do its like.
            const uint8_t bit = static_cast<uint8_t>(1u << kind);
            emptyCallbacksByType_[std::type_index(typeid(*b))] |= bit;
            b->emptyCallbacks_ |= bit;
            LeavePass(kind, *b);
        }
    }
    Behaviour::emptyCallbackRan_ = false;
    list.running = false;
    MergePass(kind);
}

}  // namespace Engine
