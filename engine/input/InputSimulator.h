#pragma once
#include <map>

#include "engine/base/Math.h"

namespace Engine {

class World;

// Plays pointer gestures into a world for tests: each call feeds its events and ticks one frame,
// so what it did is visible to the code that runs in that frame.
class InputSimulator {
public:
    explicit InputSimulator(World& world, float frameSeconds = 1.0f / 60.0f);

    void Frames(int count = 1);
    void Press(Vec2 position, int id = 0);
    void MoveTo(Vec2 position, int id = 0);
    void Release(int id = 0);
    // Press, then release at the same place one frame later.
    void Tap(Vec2 position, int id = 0);
    // Press at `from`, `steps` moves evenly to `to` (one per frame), release there.
    void Drag(Vec2 from, Vec2 to, int steps = 5, int id = 0);
    void Back();

    Vec2 Position(int id = 0) const;

private:
    World& world_;
    float dt_;
    std::map<int, Vec2> last_;
};

}  // namespace Engine
