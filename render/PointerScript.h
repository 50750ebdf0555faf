#pragma once
#include <string>
#include <vector>

namespace Render {

// A recorded pointer session for screenshots and smoke tests. One event a line:
//   t down x y     press at (x, y)
//   t move x y     drag to (x, y)
//   t up x y       release at (x, y)
//   t back         the back key
// t is game time in seconds from the start; x, y are window pixels with the origin bottom-left.
// Blank lines and lines starting with '#' are skipped.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Back };
    double time = 0;
    Kind kind = Kind::Down;
    float x = 0, y = 0;
};

struct PointerScript {
    std::vector<PointerEvent> events;  // in time order (stable for equal times)
    std::string error;                 // "line N: ..." when the text did not parse

    static PointerScript Parse(const std::string& text);
    static PointerScript Load(const std::string& path);
    bool ok() const { return error.empty(); }
};

// Hands out the events that are due as game time advances.
class PointerScriptPlayer {
public:
    explicit PointerScriptPlayer(std::vector<PointerEvent> events) : events_(std::move(events)) {}
    // Events with time <= now not handed out yet.
    std::vector<PointerEvent> Due(double now);
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<PointerEvent> events_;
    size_t next_ = 0;
};

}  // namespace Render
