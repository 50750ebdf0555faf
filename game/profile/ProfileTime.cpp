/*
 * Supplies the profile's current local time and turns times into text and back. Now() prefers an
 * installed clock over the device's, and Today() builds on it. Device times and parsed times both
 * go through Make, which refuses impossible parts, while the formatters share Split. Parse walks a
 * Cursor over the trimmed text, once per supported layout. The installed clock is the only state
 * kept between calls, and UtcStampNow ignores it.
 */
#include "game/profile/ProfileTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace Vexlore {
namespace {

using namespace std::chrono;

// Holds the one replaceable clock. Being a local static, it exists from the first call on,
// whatever the start-up order of other files.
ProfileTime::Clock& InstalledClock() {
    static ProfileTime::Clock clock;
    return clock;
}

struct Parts {
    int year, month, day, hour, minute, second;
};

Parts Split(DateTime time) {
    // Rounds down, not towards zero, so the remainder is never negative: one second before 1970
    // splits into 1969-12-31 and 23:59:59.
    const local_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> hms{time - day};
    return Parts{static_cast<int>(ymd.year()),
                 static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())),
                 static_cast<int>(hms.hours().count()),
                 static_cast<int>(hms.minutes().count()),
                 static_cast<int>(hms.seconds().count())};
}

// A forward-only reader over the text of a date.
class Cursor {
public:
    // Keeps only a view, so the text must outlive the cursor. A failed Number does not give back
    // the digits it read, which is why Parse starts each layout with a new cursor.
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // A run of `minDigits` to `maxDigits` digits, not followed by another digit.
    bool Number(int& out, size_t maxDigits, size_t minDigits = 1) {
        size_t n = 0;
        int value = 0;
        while (pos_ < text_.size() && n < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++n;
        }
        if (n < minDigits) return false;
        // Rejects overlong numbers instead of splitting them: "123" with two digits allowed stops
        // after 12, sees the 3 and fails.
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) return false;
        out = value;
        return true;
    }
    // Moves on only when the character matches, so optional parts can be tried without losing the
    // position.
    bool Char(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Only the text is upper-cased, so `word` must be given in capitals. A mismatch leaves the
    // position alone, which lets TimeOfDay try AM after PM.
    bool Word(std::string_view word) {
        if (text_.size() - pos_ < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(text_[pos_ + i])) != word[i]) return false;
        pos_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// " H:mm[:ss][ AM|PM]" or nothing at all.
bool TimeOfDay(Cursor& c, int& hour, int& minute, int& second) {
    // The zeros stand when the text ends after the date or gives no seconds: a bare date means
    // midnight.
    hour = minute = second = 0;
    if (c.AtEnd()) return true;
    if (!c.Char(' ') && !c.Char('T')) return false;
    if (!c.Number(hour, 2) || !c.Char(':') || !c.Number(minute, 2)) return false;
    if (c.Char(':') && !c.Number(second, 2)) return false;
    if (c.Char(' ')) {
        const bool pm = c.Word("PM");
        if (!pm && !c.Word("AM")) return false;
        if (hour < 1 || hour > 12) return false;
        // Maps the 12-hour clock to 0..23: 12 AM becomes 0, 12 PM stays 12 and 10 PM becomes 22.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    return c.AtEnd();
}

}  // namespace

DateTime ProfileTime::Now() {
    if (const Clock& clock = InstalledClock()) return clock();
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become 2026 and 12.
    return *Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                 // A leap second reads as the last second of its minute.
                 local.tm_sec > 59 ? 59 : local.tm_sec);
}

DateTime ProfileTime::Today() {
    return DateOf(Now());
}

DateTime ProfileTime::DateOf(DateTime time) {
    return floor<days>(time);
}

DateTime ProfileTime::MinValue() {
    return local_days{year{1} / January / 1};
}

std::optional<DateTime> ProfileTime::Make(int y, int mo, int d, int h, int mi, int s) {
    if (y < 1 || y > 9999 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Month and day are tested as signed numbers because the unsigned conversion above would hide
    // a negative one. ok() knows month lengths and leap years: 29 February passes for 2028 but not
    // for 2026.
    if (mo < 1 || d < 1 || !ymd.ok()) return std::nullopt;
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

void ProfileTime::SetClock(Clock clock) {
    InstalledClock() = std::move(clock);
}

std::string ProfileTime::FormatInvariant(DateTime time) {
    const Parts p = Split(time);
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", p.month, p.day, p.year, p.hour,
                  p.minute, p.second);
    return text;
}

std::string ProfileTime::FormatGeneral(DateTime time) {
    return FormatInvariant(time);
}

std::string ProfileTime::FormatSortable(DateTime time) {
    const Parts p = Split(time);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second);
    return text;
}

std::optional<DateTime> ProfileTime::Parse(std::string_view text) {
    text = Trim(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    {
        // yyyy-MM-dd[ HH:mm:ss]
        Cursor c(text);
        // The check stops at the first mismatch: "12/22/2026" fails on the four-digit year and
        // goes to the next layout. Text that fits this layout but names no real date, such as
        // 2026-13-01, gives nothing without a second try.
        if (c.Number(y, 4, 4) && c.Char('-') && c.Number(mo, 2) && c.Char('-') && c.Number(d, 2) &&
            TimeOfDay(c, h, mi, s))
            return Make(y, mo, d, h, mi, s);
    }
    {
        // M/d/yyyy[ H:mm[:ss][ AM|PM]]
        Cursor c(text);
        if (c.Number(mo, 2) && c.Char('/') && c.Number(d, 2) && c.Char('/') && c.Number(y, 4, 4) &&
            TimeOfDay(c, h, mi, s))
            return Make(y, mo, d, h, mi, s);
    }
    return std::nullopt;
}

std::string ProfileTime::UtcStampNow() {
    // Reads the system clock directly, so a clock set through SetClock does not affect these
    // stamps.
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace Vexlore
