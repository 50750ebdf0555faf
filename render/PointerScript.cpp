/*
 * Turns a pointer script into time-ordered events and hands them out as time passes. Parse stops
 * at the first bad line, and Load only adds reading the file, so both report failure through
 * error. The player keeps an index that only moves forward, so each event comes out once.
 */
#include "render/PointerScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Render {

PointerScript PointerScript::Parse(const std::string& text) {
    PointerScript s;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        auto fail = [&](const std::string& why) {
            // A bad line throws away the events read so far, so a script that fails to parse holds
            // none.
            s.events.clear();
            s.error = "line " + std::to_string(number) + ": " + why;
            return s;
        };
        PointerEvent e;
        std::string kind;
        if (!(words >> e.time) || !std::isfinite(e.time) || e.time < 0)
            return fail("expected a time in seconds (0 or more)");
        if (!(words >> kind)) return fail("expected down, move, up or back");
        if (kind == "down")
            e.kind = PointerEvent::Kind::Down;
        else if (kind == "move")
            e.kind = PointerEvent::Kind::Move;
        else if (kind == "up")
            e.kind = PointerEvent::Kind::Up;
        else if (kind == "back")
            e.kind = PointerEvent::Kind::Back;
        else
            return fail("unknown event '" + kind + "'");
        // A back event has no position, so coordinates after it count as extra words and fail.
        if (e.kind != PointerEvent::Kind::Back) {
            if (!(words >> e.x >> e.y) || !std::isfinite(e.x) || !std::isfinite(e.y))
                return fail("expected x and y in pixels");
        }
        std::string extra;
        if (words >> extra) return fail("unexpected '" + extra + "'");
        s.events.push_back(e);
    }
    // Lines may be out of time order in the text; the stable sort keeps a down before an up
    // written after it for the same time.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const PointerEvent& a, const PointerEvent& b) { return a.time < b.time; });
    return s;
}

PointerScript PointerScript::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        PointerScript s;
        s.error = "cannot read " + path;
        return s;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return Parse(buf.str());
}

std::vector<PointerEvent> PointerScriptPlayer::Due(double now) {
    std::vector<PointerEvent> out;
    while (next_ < events_.size() && events_[next_].time <= now) out.push_back(events_[next_++]);
    return out;
}

}  // namespace Render
