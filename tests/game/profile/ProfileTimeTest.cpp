/*
 * Checks the text forms of a date and time, the replaceable clock, and the profile's stored times.
 * ProfileTime formats and parses; the profile keeps most times as text in its record and parses
 * them on reading, so each getter needs an answer for text that is empty or unreadable. The later
 * tests run on a clock that returns the fixture's now member, and move time forward by adding to
 * it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "game/profile/Profile.h"
#include "game/profile/ProfileTime.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore {
namespace {

// Make returns an empty optional for an impossible date and this dereferences it unchecked, so
// pass only real dates.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *ProfileTime::Make(y, mo, d, h, mi, s);
}

TEST(ProfileTimeTest, FormsOfATime) {
    // Day and month differ, and the fields are single digits, so that field order and zero padding
    // both show.
    const DateTime t = At(2026, 3, 7, 9, 5, 4);
    EXPECT_EQ(ProfileTime::FormatInvariant(t), "03/07/2026 09:05:04");
    EXPECT_EQ(ProfileTime::FormatGeneral(t), "03/07/2026 09:05:04");
    EXPECT_EQ(ProfileTime::FormatSortable(t), "2026-03-07 09:05:04");
    EXPECT_EQ(ProfileTime::FormatSortable(ProfileTime::MinValue()), "0001-01-01 00:00:00");
    EXPECT_EQ(ProfileTime::FormatInvariant(ProfileTime::MinValue()), "01/01/0001 00:00:00");
    EXPECT_EQ(ProfileTime::DateOf(t), At(2026, 3, 7));
}

TEST(ProfileTimeTest, ParsesTheFormsTheGameWritesAndRejectsTheRest) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Slash dates are month first, may drop leading zeros and may omit the time; surrounding
    // blanks are ignored. With AM or PM, 12 AM is hour 0, 12 PM stays 12 and 9 PM is 21, while
    // hour 13 is refused. Out-of-range fields fail instead of rolling over, so second 60 does not
    // become the next minute.
    const std::vector<Case> cases = {
        {"03/07/2026 09:05:04", At(2026, 3, 7, 9, 5, 4)},
        {"2026-03-07 09:05:04", At(2026, 3, 7, 9, 5, 4)},
        {"2026-03-07T23:59:59", At(2026, 3, 7, 23, 59, 59)},
        {"  12/22/2026 22:15:00 \n", At(2026, 12, 22, 22, 15, 0)},
        {"3/7/2026 9:05:04 PM", At(2026, 3, 7, 21, 5, 4)},
        {"3/7/2026 12:00:00 AM", At(2026, 3, 7, 0, 0, 0)},
        {"3/7/2026 12:30 pm", At(2026, 3, 7, 12, 30, 0)},
        {"3/7/2026", At(2026, 3, 7)},
        {"02/29/2024 00:00:00", At(2024, 2, 29)},
        {"0001-01-01 00:00:00", ProfileTime::MinValue()},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"02/29/2026 00:00:00", std::nullopt},  // not a leap year
        {"13/01/2026 00:00:00", std::nullopt},
        {"03/07/26 09:05:04", std::nullopt},  // two-digit year
        {"03/07/2026 24:00:00", std::nullopt},
        {"03/07/2026 13:00:00 PM", std::nullopt},
        {"03/07/2026 09:05:04 extra", std::nullopt},
        {"2026-03-07 09:05:60", std::nullopt},
        {"123/07/2026", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfileTime::Parse(c.text), c.expected) << '"' << c.text << '"';
    // Every form reads back what it wrote.
    const DateTime t = At(1999, 12, 31, 23, 0, 1);
    for (const auto& text :
         {ProfileTime::FormatInvariant(t), ProfileTime::FormatGeneral(t), ProfileTime::FormatSortable(t)})
        EXPECT_EQ(ProfileTime::Parse(text), t) << text;
}

TEST(ProfileTimeTest, TheDeviceClockMatchesTheSystemClock) {
    // An empty function brings back the device clock, in case another test has left its own in
    // place.
    ProfileTime::SetClock({});
    const auto before = std::chrono::system_clock::now();
    const DateTime now = ProfileTime::Now();
    // The local clock is the system clock shifted by the zone's offset (at most a day either way).
    const auto utc = std::chrono::floor<std::chrono::seconds>(before).time_since_epoch();
    // Both counts start at midnight on 1 January 1970, one in local time and one in UTC, so their
    // difference is the zone offset. The limit of 26 hours leaves room beyond UTC+14.
    const auto offset = now.time_since_epoch() - utc;
    EXPECT_LE(std::chrono::abs(offset), std::chrono::hours(26));
    EXPECT_EQ(ProfileTime::Today(), std::chrono::floor<std::chrono::days>(ProfileTime::Now()));
}

class ProfileTimesTest : public Testing::ProfileTest {
protected:
    void SetUp() override {
        // The lambda reads the member on each call, so a change to now is seen at once.
        ProfileTime::SetClock([this] { return now; });
    }
    DateTime now = At(2026, 12, 22, 22, 15, 30);
};

// With nothing stored, the getter returns the current time, so CheckLogoutTime is what tells a
// real logout from that fallback.
TEST_F(ProfileTimesTest, LogOutTimeIsTheStoredTimeOrNow) {
    EXPECT_FALSE(Profile::CheckLogoutTime());
    EXPECT_EQ(Profile::LogOutTime(), now);
    Profile::SetLogOutTime(At(2026, 12, 20, 8, 0, 0));
    EXPECT_TRUE(Profile::CheckLogoutTime());
    EXPECT_EQ(Profile::Record()->logoutTime, "12/20/2026 08:00:00");
    EXPECT_EQ(Profile::LogOutTime(), At(2026, 12, 20, 8, 0, 0));
    // Written straight into the record, because the setter only produces readable text.
    Profile::Record()->logoutTime = "garbled";
    EXPECT_EQ(Profile::LogOutTime(), now) << "an unreadable time reads as now";
}

// The first call stamps the time and resets both reward indexes, which start non-zero to make the
// reset visible. Once a stamp exists, a call two days later changes neither the stamp nor the
// index of 2.
TEST_F(ProfileTimesTest, TheFirstLoginIsStampedOnce) {
    Profile::SetIndexDailyReward(3);
    Profile::SetMaxIndexDailyReward(4);
    Profile::CreateTimeFirstLogin();
    EXPECT_EQ(Profile::Record()->timeFirstLogin, "12/22/2026 22:15:30");
    EXPECT_EQ(Profile::IndexDailyReward(), 0);
    EXPECT_EQ(Profile::MaxIndexDailyReward(), 0);

    now += std::chrono::days(2);
    Profile::SetIndexDailyReward(2);
    Profile::CreateTimeFirstLogin();
    EXPECT_EQ(Profile::Record()->timeFirstLogin, "12/22/2026 22:15:30");
    EXPECT_EQ(Profile::IndexDailyReward(), 2);
}

// The first call returns the full current time but stores only the day, at midnight. Storing it
// does not set the modified flag, so the file keeps the empty value until some other change
// triggers a save of the whole record.
TEST_F(ProfileTimesTest, TheLoginDayOfANewProfileIsTodayAndReachesTheFileWithTheNextChange) {
    Profile::Instance();
    Frame();  // the new profile's own save
    EXPECT_EQ(Profile::TakeTimeLoginToday(), now);
    EXPECT_EQ(Profile::Record()->timeTodayLogin, "12/22/2026 00:00:00");
    EXPECT_FALSE(Profile::Instance()->_modifed) << "storing the day asks for no save";
    Frame();
    EXPECT_EQ(SaveRecordFile::Read(SavePath(), "Rovu5816").Value().timeTodayLogin, "");

    // Five hours later it is already 23 December, so an answer of the 22nd can only come from the
    // stored day.
    now += std::chrono::hours(5);
    EXPECT_EQ(Profile::TakeTimeLoginToday(), At(2026, 12, 22)) << "the stored day, parsed";
    Profile::SetCoinAmount(1);
    Frame();
    EXPECT_EQ(SaveRecordFile::Read(SavePath(), "Rovu5816").Value().timeTodayLogin, "12/22/2026 00:00:00");

    Profile::SaveTimeLoginToday(At(2026, 12, 23));
    EXPECT_FALSE(Profile::Instance()->_modifed);
    EXPECT_EQ(Profile::TakeTimeLoginToday(), At(2026, 12, 23));
}

// This date is kept outside the save file, in the sortable form, and so is missing from the
// record's JSON. A missing or unreadable value gives the minimum date, not the current time as the
// logout time does.
TEST_F(ProfileTimesTest, LastRandomDateLivesInThePreferenceStore) {
    EXPECT_EQ(Profile::LastRandomDate(), ProfileTime::MinValue());
    Profile::SetLastRandomDate(At(2026, 12, 21, 7, 8, 9));
    EXPECT_EQ(Engine::PreferenceStore::Main().GetString("LastRandomDate"), "2026-12-21 07:08:09");
    EXPECT_EQ(Profile::LastRandomDate(), At(2026, 12, 21, 7, 8, 9));
    Engine::PreferenceStore::Main().SetString("LastRandomDate", "not a date");
    EXPECT_EQ(Profile::LastRandomDate(), ProfileTime::MinValue());
    EXPECT_EQ(Profile::Record()->ToJson().find("LastRandomDate"), std::string::npos);
}

}  // namespace
}  // namespace Vexlore
