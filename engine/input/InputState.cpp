/*
 * Turns queued raw events into per-frame pointer and key state. The Feed calls only append to one
 * queue; BeginFrame, run as a system in the Input stage, clears the old edges and passes each
 * event to Apply, which either uses it or asks for it to wait. Waiting events go back to the queue
 * in their order for the next frame. Deltas and press order are settled last, once the positions
 * are final.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

// The order of the tests matters: a cancel sets both `up` and `canceled`, so testing `up` first
// would report it as Ended.
TouchPhase PointerState::phase() const {
    if (canceled) return TouchPhase::Canceled;
    if (up) return TouchPhase::Ended;
    if (down) return TouchPhase::Began;
    return delta == Vec2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
}

InputState::InputState(World& world) {
    // The system keeps `this`, so the object must stay at its address for as long as the world
    // runs it.
    world.AddSystem(TickStage::Input, [this] { BeginFrame(); });
}

InputState& InputState::Current() {
    return World::Current().Extension<InputState>();
}

void InputState::FeedPointerDown(int id, Vec2 position) {
    queue_.push_back({EventType::Down, id, position});
}
void InputState::FeedPointerMove(int id, Vec2 position) {
    queue_.push_back({EventType::Move, id, position});
}
void InputState::FeedPointerUp(int id, Vec2 position) {
    queue_.push_back({EventType::Up, id, position});
}
void InputState::FeedPointerCancel(int id) {
    queue_.push_back({EventType::Cancel, id, {0, 0}});
}
void InputState::FeedKeyDown(Key key) {
    if (key != Key::Count) queue_.push_back({EventType::KeyDown, 0, {0, 0}, key});
}
void InputState::FeedKeyUp(Key key) {
    if (key != Key::Count) queue_.push_back({EventType::KeyUp, 0, {0, 0}, key});
}

// The result points into pointers_, so it must not be kept past the next BeginFrame, which erases,
// appends and sorts.
const PointerState* InputState::Find(int id) const {
    for (const auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

PointerState* InputState::FindMutable(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// The blocked lists hold the pointers and keys that have had their change this frame or have an
// event waiting. Blocking is per id and per key, so a busy finger does not delay another one.
bool InputState::Apply(const RawEvent& e, std::vector<int>& blockedPointers, std::vector<Key>& blockedKeys) {
    auto blocked = [&](int id) {
        return std::find(blockedPointers.begin(), blockedPointers.end(), id) != blockedPointers.end();
    };
    switch (e.type) {
        case EventType::KeyDown:
        case EventType::KeyUp: {
            if (std::find(blockedKeys.begin(), blockedKeys.end(), e.key) != blockedKeys.end()) return false;
            KeyState& k = keys_[Index(e.key)];
            const bool pressing = e.type == EventType::KeyDown;
            // Returns before the key is blocked, so an event without effect does not hold up a
            // real change later in the queue.
            if (k.held == pressing) return true;  // auto-repeat or a stray release
            k.held = pressing;
            (pressing ? k.down : k.up) = true;
            blockedKeys.push_back(e.key);
            return true;
        }
        default:
            break;
    }
    if (blocked(e.id)) return false;
    PointerState* p = FindMutable(e.id);
    switch (e.type) {
        case EventType::Down:
            // `down` stays unset and the pointer is not blocked, so a release in the same gap can
            // still apply this frame.
            if (p && p->pressed) {  // a second press without a release: read it as a move
                p->position = e.position;
                break;
            }
            if (!p) {
                pointers_.push_back(PointerState{});
                p = &pointers_.back();
            }
            *p = PointerState{};
            p->id = e.id;
            p->position = p->pressPosition = e.position;
            p->pressed = p->down = true;
            p->order = nextOrder_++;
            // Moves fed after the press now wait too, so the press frame shows the exact press
            // position.
            blockedPointers.push_back(e.id);
            break;
        // Does not block: several moves in one gap collapse into the last position.
        case EventType::Move:
            if (p && p->pressed) p->position = e.position;
            break;
        case EventType::Up:
        case EventType::Cancel:
            if (!p || !p->pressed) break;  // a release nobody pressed
            if (e.type == EventType::Up) p->position = e.position;
            p->pressed = false;
            p->up = true;
            p->canceled = e.type == EventType::Cancel;
            blockedPointers.push_back(e.id);
            break;
        default:
            break;
    }
    // Unpressed moves count here, which is how hovering is tracked. A cancel is left out because
    // it carries a filler (0, 0) position.
    if (e.id == 0 && (e.type != EventType::Cancel))
        mouse_ = p && (p->pressed || p->up) ? p->position : e.position;
    return true;
}

// Down at (10, 10) and Up at (30, 10) fed in one gap: the first frame has `down` and zero delta
// while Up waits; the second has `up` and delta (20, 0); the third drops the pointer.
void InputState::BeginFrame() {
    // Must come before `previous` is filled, so that its indices match pointers_. Apply only
    // appends, which keeps them matched until the sort at the end.
    std::erase_if(pointers_, [](const PointerState& p) { return p.up; });
    std::vector<Vec2> previous;
    for (auto& p : pointers_) {
        p.down = false;
        previous.push_back(p.position);
    }
    for (auto& k : keys_) k.down = k.up = false;

    std::vector<int> blockedPointers;
    std::vector<Key> blockedKeys;
    std::deque<RawEvent> waiting;
    while (!queue_.empty()) {
        RawEvent e = queue_.front();
        queue_.pop_front();
        if (!Apply(e, blockedPointers, blockedKeys)) {
            waiting.push_back(e);
            // Later events of a waiting pointer or key must wait behind it.
            if (e.type == EventType::KeyDown || e.type == EventType::KeyUp)
                blockedKeys.push_back(e.key);
            else
                blockedPointers.push_back(e.id);
        }
    }
    queue_ = std::move(waiting);

    // Measured after the whole queue has run, so the delta spans all of this frame's moves.
    for (size_t i = 0; i < pointers_.size(); ++i) {
        PointerState& p = pointers_[i];
        p.delta = (p.down || i >= previous.size()) ? Vec2(0, 0) : p.position - previous[i];
    }
    std::stable_sort(pointers_.begin(), pointers_.end(),
                     [](const PointerState& a, const PointerState& b) { return a.order < b.order; });
}

}  // namespace Engine
