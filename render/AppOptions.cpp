/*
 * Turns the command line into an AppOptions and condenses measured times into a median and a worst
 * case. Parse walks the arguments once, taking values as "--flag value" or "--flag=value", and
 * returns at the first one that fails. Flags that depend on others are checked after the loop, so
 * their order on the line does not matter. Fields set before a failure keep their values, so a
 * caller has to look at error first.
 */
#include "render/AppOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Render {

namespace {
// The whole string has to be a finite number: "3s" stops at the 's' and fails, as do "inf" and
// "nan". Unlike ToInt, this writes out even when it returns false.
bool ToDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}
bool ToInt(const std::string& s, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // The bounds fit an int, and they also reject input too large for a long, which strtol pins to
    // the ends of its range.
    if (s.empty() || !end || *end != '\0' || v < -1000000000L || v > 1000000000L) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

const char* AppOptions::Usage() {
    return "usage: vexlore [--data-dir DIR] [--assets DIR] [--size WxH]\n"
           "               [--screenshot FILE.png [--after SECONDS] [--script FILE] [--pictures FILE.png]]\n"
           "               [--bench-frames N [--script FILE | --bench-units U]] [--fps N]\n";
}

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i], value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--script=a=b" gives the value "a=b".
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        // Fetches the flag's value, either the inline one or the next argument. Advancing i makes
        // the loop skip that argument, which is taken even if it looks like a flag itself.
        auto take = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                o.error = flag + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        if (flag == "--screenshot") {
            if (!take()) return o;
            o.screenshot = value;
            // An empty name would count as no screenshot in fixedSteps, so it is refused here.
            if (o.screenshot.empty()) o.error = "--screenshot needs a file name";
        } else if (flag == "--showcase") {
            o.showcase = true;
        } else if (flag == "--pictures") {
            if (!take()) return o;
            o.pictures = value;
            if (o.pictures.empty()) o.error = "--pictures needs a file name";
        } else if (flag == "--after") {
            if (!take()) return o;
            if (!ToDouble(value, o.after) || o.after < 0)
                o.error = "--after needs seconds (0 or more), not '" + value + "'";
        } else if (flag == "--script") {
            if (!take()) return o;
            o.script = value;
        } else if (flag == "--bench-frames") {
            if (!take()) return o;
            // Zero means no bench run in the checks below, so a count starts at 1.
            if (!ToInt(value, o.benchFrames) || o.benchFrames < 1)
                o.error = "--bench-frames needs a frame count (1 or more), not '" + value + "'";
        } else if (flag == "--bench-units") {
            if (!take()) return o;
            if (!ToInt(value, o.benchUnits) || o.benchUnits < 2 || o.benchUnits > 100000)
                o.error = "--bench-units needs 2 to 100000 units, not '" + value + "'";
        } else if (flag == "--fps") {
            if (!take()) return o;
            if (!ToInt(value, o.fps) || o.fps < 1 || o.fps > 1000)
                o.error = "--fps needs 1 to 1000, not '" + value + "'";
        } else if (flag == "--size") {
            if (!take()) return o;
            // "540x960" splits at the first 'x'; in "540x960x2" the height part "960x2" is not a
            // number, so it fails.
            const size_t x = value.find('x');
            if (x == std::string::npos || !ToInt(value.substr(0, x), o.width) ||
                !ToInt(value.substr(x + 1), o.height) || o.width < 16 || o.height < 16 || o.width > 8192 ||
                o.height > 8192)
                o.error = "--size needs WIDTHxHEIGHT (16 to 8192 each), not '" + value + "'";
        } else {
            // No value was taken on this branch, so args[i] is still the argument as typed, with
            // any "=value".
            o.error = "unknown argument '" + args[i] + "'";
        }
        if (!o.error.empty()) return o;
    }
    // If several of these checks fail, the last message is the one kept.
    if (!o.script.empty() && !o.fixedSteps()) o.error = "--script needs --screenshot or --bench-frames";
    if (o.benchUnits > 0 && o.benchFrames == 0) o.error = "--bench-units needs --bench-frames";
    if (o.showcase && o.benchUnits == 0) o.error = "--showcase needs --bench-units";
    return o;
}

// Sorts its own copy, so the caller's list keeps its order. An empty list gives zeros.
TimeSummary Summarise(std::vector<double> s) {
    TimeSummary t;
    if (s.empty()) return t;
    std::sort(s.begin(), s.end());
    const size_t n = s.size();
    // An even count averages the middle two: 1, 2, 3, 10 gives 2.5.
    t.median = n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) * 0.5;
    t.worst = s.back();
    return t;
}

}  // namespace Render
