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
        const bool wantHere = want && !((b.emptyCallbacks_ | b.idlePasses_) & (1u << k));
        if (wantHere && !in)
            JoinPass(static_cast<PassKind>(k), b);
        else if (!wantHere && in)
            LeavePass(static_cast<PassKind>(k), b);
    }
}

static_assert(static_cast<int>(Behaviour::Pass::Update) == 0 &&
                  static_cast<int>(Behaviour::Pass::FixedUpdate) == 1 &&
                  static_cast<int>(Behaviour::Pass::LateUpdate) == 2,
              "a behaviour's pass bits are the pass lists' numbers");

void World::OnBehaviourPassesChanged(Behaviour& b) {
    SyncPasses(b);
}

ptrdiff_t World::FindInPass(const PassList& list, const Behaviour& b, int hint) {
    const size_t n = list.items.size();
    if (hint >= 0 && static_cast<size_t>(hint) < n && list.items[static_cast<size_t>(hint)] == &b)
        return hint;
    // Orders are unique and ascending, holes included.
    auto at = std::lower_bound(list.orders.begin(), list.orders.end(), b.order_);
    const ptrdiff_t i = at - list.orders.begin();
    return at != list.orders.end() && list.items[static_cast<size_t>(i)] == &b ? i : -1;
}

bool World::FillHole(PassList& list, Behaviour& b, PassKind kind) {
    // Between its neighbours in order, a hole just before or at its place keeps the list sorted.
    // A pooled object that comes back finds the very hole it left.
    if (list.holes == 0) return false;
    auto at = std::lower_bound(list.orders.begin(), list.orders.end(), b.order_);
    size_t i = static_cast<size_t>(at - list.orders.begin());
    if (i < list.items.size() && list.items[i]) {
        if (i == 0 || list.items[i - 1]) return false;
        --i;
    } else if (i == list.items.size()) {
        if (i == 0 || list.items[i - 1]) return false;
        --i;
    }
    list.items[i] = &b;
    list.orders[i] = b.order_;
    --list.holes;
    b.passSlot_[kind] = static_cast<int>(i);
    return true;
}

void World::JoinPass(PassKind kind, Behaviour& b) {
    PassList& list = passes_[kind];
    if (!list.running) {
        if (list.orders.empty() || list.orders.back() < b.order_) {
            b.passSlot_[kind] = static_cast<int>(list.items.size());
            list.items.push_back(&b);
            list.orders.push_back(b.order_);
            return;
        }
        if (FillHole(list, b, kind)) return;
    }
    // Waits for the next merge (during a pass, RunPass looks here for those whose turn comes).
    auto at = std::upper_bound(list.pending.begin(), list.pending.end(), &b,
                               [](const Behaviour* x, const Behaviour* y) { return x->order_ < y->order_; });
    list.pending.insert(at, &b);
    b.passSlot_[kind] = kPending;
}

void World::LeavePass(PassKind kind, Behaviour& b) {
    PassList& list = passes_[kind];
    const int slot = b.passSlot_[kind];
    if (slot >= 0) {
        const ptrdiff_t i = FindInPass(list, b, slot);
        if (i >= 0) {
            list.items[static_cast<size_t>(i)] = nullptr;
            ++list.holes;
        }
    } else if (slot == kPending) {
        std::erase(list.pending, &b);
    }
    b.passSlot_[kind] = -1;
}

// Brings the waiting behaviours in: into holes by their place where there are some, the rest in one
// merge from the back that moves only what lies after the first of them. Closes the holes once
// they are many. Reads only the lists, never the behaviours they hold.
void World::MergePass(PassKind kind) {
    PassList& list = passes_[kind];
    if (!list.pending.empty()) {
        size_t kept = 0;
        for (Behaviour* b : list.pending)
            if (!FillHole(list, *b, kind)) list.pending[kept++] = b;
        list.pending.resize(kept);
    }
    if (!list.pending.empty()) {
        const size_t old = list.items.size();
        const size_t add = list.pending.size();
        list.items.resize(old + add);
        list.orders.resize(old + add);
        size_t from = old, to = old + add, p = add;
        while (p > 0) {
            Behaviour* joining = list.pending[p - 1];
            if (from > 0 && list.orders[from - 1] > joining->order_) {
                --from;
                --to;
                list.items[to] = list.items[from];
                list.orders[to] = list.orders[from];
            } else {
                --p;
                --to;
                list.items[to] = joining;
                list.orders[to] = joining->order_;
                joining->passSlot_[kind] = static_cast<int>(to);
            }
        }
        list.pending.clear();
    }
    if (list.holes > 0 && list.holes * 4 >= list.items.size()) {  // fewer holes are cheap to skip
        size_t kept = 0;
        for (size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i]) {
                list.items[kept] = list.items[i];
                list.orders[kept] = list.orders[i];
                ++kept;
            }
        list.items.resize(kept);
        list.orders.resize(kept);
        list.holes = 0;
    }
}

// Calls each behaviour of the pass in registration order, as it stands when its turn comes: one
// that leaves during the pass is not called, one that was already registered and joins during the
// pass is called if its turn has not passed yet, and one registered during the pass waits.
void World::RunPass(PassKind kind) {
    MergePass(kind);
    PassList& list = passes_[kind];
    list.running = true;
    const uint64_t registeredBefore = nextBehaviourOrder_;
    // The order of the last one called, read only when some joined during the pass: from the
    // list's own orders (kept even if it left in its call), or from the one that had joined.
    size_t lastItem = SIZE_MAX;
    uint64_t lastJoined = 0;  // 0: the last one came from the list
    // The list keeps its length while it runs: joins wait in `pending`, leaves leave holes.
    const size_t n = list.items.size();
    size_t i = 0;
    for (;;) {
        while (i < n && !list.items[i]) ++i;
        Behaviour* b = i < n ? list.items[i] : nullptr;
        bool joined = false;
        if (!list.pending.empty()) {
            // A behaviour that joined during this pass and whose turn comes before b's.
            const uint64_t lastOrder = lastJoined             ? lastJoined
                                       : lastItem == SIZE_MAX ? 0
                                                              : list.orders[lastItem];
            auto it = std::upper_bound(list.pending.begin(), list.pending.end(), lastOrder,
                                       [](uint64_t o, const Behaviour* x) { return o < x->order_; });
            if (it != list.pending.end() && (*it)->order_ < registeredBefore &&
                (!b || (*it)->order_ < list.orders[i])) {
                b = *it;
                joined = true;
            }
        }
        if (!b) break;
        if (joined) {
            lastJoined = b->order_;
        } else {
            lastJoined = 0;
            lastItem = i++;
        }
        if (i + kPrefetchFar < n)
            if (const Behaviour* ahead = list.items[i + kPrefetchFar]) Prefetch(ahead, 128);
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
