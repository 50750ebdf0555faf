/*
 * Drives a world's input by feeding events straight into that world's InputState, current or not,
 * and then ticking it so that the input stage applies them. The last position of each pointer is
 * remembered, which lets Release lift a pointer where it was left.
 */
#include "engine/input/InputSimulator.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace Engine {

InputSimulator::InputSimulator(World& world, float frameSeconds) : world_(world), dt_(frameSeconds) {}

void InputSimulator::Frames(int count) {
    for (int i = 0; i < count; ++i) world_.Tick(dt_);
}

void InputSimulator::Press(Vec2 position, int id) {
    world_.Extension<InputState>().FeedPointerDown(id, position);
    last_[id] = position;
    Frames();
}

void InputSimulator::MoveTo(Vec2 position, int id) {
    world_.Extension<InputState>().FeedPointerMove(id, position);
    last_[id] = position;
    Frames();
}

void InputSimulator::Release(int id) {
    world_.Extension<InputState>().FeedPointerUp(id, Position(id));
    Frames();
}

void InputSimulator::Tap(Vec2 position, int id) {
    Press(position, id);
    Release(id);
}

// Takes steps + 2 frames: (0, 0) to (10, 0) in 5 steps presses at 0, moves to x = 2, 4, 6, 8, 10
// and releases at 10.
void InputSimulator::Drag(Vec2 from, Vec2 to, int steps, int id) {
    Press(from, id);
    // Without this, zero steps would skip the loop and release at `from`.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), id);
    Release(id);
}

// The one frame applies only the press; the release stays queued, so Escape goes up on the next
// tick after this returns.
void InputSimulator::Back() {
    auto& in = world_.Extension<InputState>();
    in.FeedKeyDown(Key::Escape);
    in.FeedKeyUp(Key::Escape);
    Frames();
}

// A pointer not yet pressed or moved through this simulator reads as (0, 0).
Vec2 InputSimulator::Position(int id) const {
    auto it = last_.find(id);
    return it == last_.end() ? Vec2(0, 0) : it->second;
}

}  // namespace Engine
