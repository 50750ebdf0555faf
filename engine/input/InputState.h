#pragma once
#include <array>
#include <deque>
#include <vector>

#include "engine/input/InputTypes.h"

namespace Engine {

class World;

// The current world's input. The app (or a test) feeds raw events between frames; the first step
// of each Tick turns them into this frame's state, which holds for the whole frame and is replaced
// at the next one. Each pointer and key changes state at most once per frame: a press and release
// fed in one gap become a press this frame and a release the next, so no tap is lost.
class InputState {
public:
    explicit InputState(World& world);
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    static InputState& Current();

    // Raw events, any time between frames. Positions are pixels, origin bottom-left.
    void FeedPointerDown(int id, Vec2 position);
    void FeedPointerMove(int id, Vec2 position);
    void FeedPointerUp(int id, Vec2 position);
    void FeedPointerCancel(int id);
    void FeedKeyDown(Key key);
    void FeedKeyUp(Key key);

    // The input stage: last frame's edges end, queued events become this frame's.
    void BeginFrame();

    // Pointers down this frame or released this frame, in the order they went down.
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* Find(int id) const;
    // The last known position of pointer 0, also while it hovers.
    Vec2 mousePosition() const { return mouse_; }
    bool KeyHeld(Key key) const { return keys_[Index(key)].held; }
    bool KeyDown(Key key) const { return keys_[Index(key)].down; }
    bool KeyUp(Key key) const { return keys_[Index(key)].up; }
    size_t queuedEvents() const { return queue_.size(); }

private:
    enum class EventType { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct RawEvent {
        EventType type;
        int id = 0;
        Vec2 position{0, 0};
        Key key = Key::Escape;
    };
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    PointerState* FindMutable(int id);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const RawEvent& e, std::vector<int>& blockedPointers, std::vector<Key>& blockedKeys);

    std::deque<RawEvent> queue_;
    std::vector<PointerState> pointers_;
    std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
    Vec2 mouse_{0, 0};
    long nextOrder_ = 0;
};

}  // namespace Engine
