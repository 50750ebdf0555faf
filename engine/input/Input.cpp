/*
 * Answers input queries and takes raw events on behalf of the current world. Each call looks up
 * the InputState afresh, so reads and feeds follow whichever world is current at that moment.
 * Feeding only queues an event; the queries see it once InputState::BeginFrame has applied it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace Engine {
namespace {
InputState& S() {
    return InputState::Current();
}
const PointerState* Primary() {
    return S().Find(0);
}
}  // namespace

// Only button 0 maps to a pointer; another number, or no pointer 0 this frame, gives false.
bool Input::GetMouseButtonDown(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    return p && p->down;
}
bool Input::GetMouseButton(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    return p && p->pressed;
}
bool Input::GetMouseButtonUp(int button) {
    const PointerState* p = button == 0 ? Primary() : nullptr;
    return p && p->up;
}
Vec2 Input::mousePosition() {
    return S().mousePosition();
}

int Input::touchCount() {
    return static_cast<int>(S().pointers().size());
}

Touch Input::GetTouch(int index) {
    const auto& list = S().pointers();
    // Checked before the cast below, where a negative index would turn into a huge size_t.
    if (index < 0 || index >= static_cast<int>(list.size())) return Touch{};
    const PointerState& p = list[static_cast<size_t>(index)];
    return Touch{p.id, p.position, p.delta, p.pressPosition, p.phase()};
}

bool Input::GetKeyDown(Key key) {
    // Key::Count is the size of the key array, so as an index it would read one past the end.
    return key != Key::Count && S().KeyDown(key);
}
bool Input::GetKey(Key key) {
    return key != Key::Count && S().KeyHeld(key);
}
bool Input::GetKeyUp(Key key) {
    return key != Key::Count && S().KeyUp(key);
}

void Input::FeedPointerDown(int id, Vec2 position) {
    S().FeedPointerDown(id, position);
}
void Input::FeedPointerMove(int id, Vec2 position) {
    S().FeedPointerMove(id, position);
}
void Input::FeedPointerUp(int id, Vec2 position) {
    S().FeedPointerUp(id, position);
}
void Input::FeedPointerCancel(int id) {
    S().FeedPointerCancel(id);
}
void Input::FeedKeyDown(Key key) {
    S().FeedKeyDown(key);
}
void Input::FeedKeyUp(Key key) {
    S().FeedKeyUp(key);
}
// With Escape already held, the press changes nothing and the release lands in the same frame.
void Input::FeedBackKey() {
    S().FeedKeyDown(Key::Escape);
    S().FeedKeyUp(Key::Escape);
}

}  // namespace Engine
