#pragma once
// The profile's dates and times. They are local wall-clock times without a zone, as the player sees
// them on the device, kept to the second; the difference of two is plain arithmetic.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vexlore {

using DateTime = std::chrono::local_seconds;

class ProfileTime {
public:
    using Clock = std::function<DateTime()>;

    // The device's local time now, or the installed clock's.
    static DateTime Now();
    // Midnight at the start of the day of Now().
    static DateTime Today();
    // Midnight at the start of the day of `time`.
    static DateTime DateOf(DateTime time);
    // The smallest date there is: 0001-01-01 00:00:00.
    static DateTime MinValue();
    // Makes a time from its parts; false (and no time) for parts that name no real moment.
    static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);

    // A clock for tests and tools; an empty one puts the device clock back.
    static void SetClock(Clock clock);

    // "MM/dd/yyyy HH:mm:ss", the culture-invariant general form (the profile's creation time).
    static std::string FormatInvariant(DateTime time);
    // The device's general date-and-time form, used for the login and logout times. The game uses
    // one fixed form on every device, the invariant one, so a save moved between devices reads back.
    static std::string FormatGeneral(DateTime time);
    // "yyyy-MM-dd HH:mm:ss" (the daily card's stamp in the preference store).
    static std::string FormatSortable(DateTime time);

    // Reads any of the forms above, and the month-first form with one-digit parts, a 12-hour clock
    // ("12/22/2026 10:15:00 PM") or no time of day, which other builds of the game wrote. Surrounding
    // blanks are ignored. Nothing for any other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    // Filesystem-safe UTC stamp of the real time now, "20261222T221500Z".
    static std::string UtcStampNow();
};

}  // namespace Vexlore
