/*
 * Pins the numbers and text names of the game's enumerations, and the lookups between scene names
 * and scene IDs. One template sends pairs of value and name through ToString and TryParse and
 * back, and the other feeds TryParse strings that must fail. The tests call these helpers once per
 * enumeration and add direct checks of the numbers, so a renamed or renumbered enumerator shows up
 * here. No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include "game/core/EventType.h"
#include "game/core/GameState.h"
#include "game/core/PlayerState.h"
#include "game/core/RewardedVideoState.h"
#include "game/core/SceneID.h"

using namespace Vexlore;

namespace {
// Callers name E explicitly, because the compiler cannot deduce it from a nested braced list.
template <class E>
void ExpectRoundTrip(std::initializer_list<std::pair<E, const char*>> rows) {
    for (auto [value, name] : rows) {
        EXPECT_EQ(ToString(value), name);
        E parsed{};
        // A failed ASSERT leaves this helper only: the rows after it are skipped, but the calling
        // test goes on with its next check.
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, value) << name;
    }
}

template <class E>
void ExpectUnknownRejected(E sentinel) {
    // Names must match exactly. Against GameState, "menu" is wrong only in case, " Menu" only by
    // its leading space, and "1" shows that a number is not taken in place of a name.
    for (const char* bad : {"", "nope", "menu", " Menu", "1"}) {
        // Set again for every string, so a write by one failed parse cannot carry over into the
        // check of the next.
        E out = sentinel;
        EXPECT_FALSE(TryParse(bad, out)) << '"' << bad << '"';
        EXPECT_EQ(out, sentinel) << "a failed parse leaves the target alone";
    }
}
}  // namespace

TEST(Enums, NumbersAndNames) {
    ExpectRoundTrip<GameState>({{GameState::Menu, "Menu"},
                                {GameState::Wait, "Wait"},
                                {GameState::Strategy, "Strategy"},
                                {GameState::Combat, "Combat"},
                                {GameState::Running, "Running"},
                                {GameState::End, "End"}});
    // The round trip compares names only and would still pass if the enumerators were reordered,
    // so the numbers are pinned separately.
    EXPECT_EQ(static_cast<int>(GameState::Running), 4);
    EXPECT_EQ(static_cast<int>(GameState::End), 5);

    ExpectRoundTrip<PlayerState>({{PlayerState::Idle, "Idle"},
                                  {PlayerState::Running, "Running"},
                                  {PlayerState::Attacking, "Attacking"},
                                  {PlayerState::Complete, "Complete"},
                                  {PlayerState::Dead, "Dead"}});
    EXPECT_EQ(static_cast<int>(PlayerState::Dead), 4);

    ExpectRoundTrip<RewardedVideoState>({{RewardedVideoState::Closed, "Closed"},
                                         {RewardedVideoState::NotReady, "NotReady"},
                                         {RewardedVideoState::Failed, "Failed"},
                                         {RewardedVideoState::Watched, "Watched"}});
    EXPECT_EQ(static_cast<int>(RewardedVideoState::Watched), 3);

    // Three scene names take the round trip here; the names of two popups are compared with the
    // SceneNames table in a later test.
    ExpectRoundTrip<SceneID>(
        {{SceneID::GameManager, "GameManager"}, {SceneID::Loading, "Loading"}, {SceneID::END, "END"}});
    EXPECT_EQ(static_cast<int>(SceneID::GlobalUI), 6);
    EXPECT_EQ(static_cast<int>(SceneID::END), 8);
}

TEST(Enums, UnknownNamesAndNumbers) {
    ExpectUnknownRejected(GameState::Combat);
    ExpectUnknownRejected(PlayerState::Idle);
    ExpectUnknownRejected(RewardedVideoState::Failed);
    ExpectUnknownRejected(SceneID::HomeUI);
    ExpectUnknownRejected(EventType::StartCombat);
    // A value outside the enumeration reads as its number.
    EXPECT_EQ(ToString(static_cast<EventType>(9)), "9");
    // The number is read as signed, so -1 gives "-1" and not a large positive value.
    EXPECT_EQ(ToString(static_cast<GameState>(-1)), "-1");
}

TEST(EventTypes, EveryValueWithItsNumber) {
    // Rows are in ascending number order. The numbers jump from 8 to 12, so they cannot be worked
    // out from the row index. The spellings, AvaibleItem included, must match the code exactly,
    // since they are parsed as written.
    const std::pair<const char*, int> table[] = {
        {"ProfileReloaded", 1},
        {"CharacterSkinChanged", 2},
        {"ThemeChanged", 3},
        {"CoinAmountChanged", 4},
        {"GemAmountChanged", 5},
        {"KeyAmountChanged", 6},
        {"LevelComplete", 7},
        {"RestartLevel", 8},
        {"ConfigsLoaded", 12},
        {"AvaibleItem", 13},
        {"NewItem", 14},
        {"LevelPregressChanged", 15},
        {"ShowBackgroundGameplay", 16},
        {"BuyCharacter", 17},
        {"HeroBuffUpgrade", 18},
        {"SoulAmountChanged", 19},
        {"ChangePower", 20},
        {"CheckPower", 21},
        {"CollectCoin", 22},
        {"HammerAmountChanged", 23},
        {"StartCombat", 24},
        {"SummonCardClose", 25},
        {"SummonHeroClose", 26},
    };
    // Must stop the test on a mismatch, because the loop below uses one index for both arrays.
    ASSERT_EQ(std::size(kAllEventTypes), std::size(table));
    for (size_t i = 0; i < std::size(table); ++i) {
        auto [name, number] = table[i];
        EventType parsed{};
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(static_cast<int>(parsed), number) << name;
        EXPECT_EQ(ToString(parsed), name);
        // Row 8, for example, must be ConfigsLoaded with number 12 in both arrays.
        EXPECT_EQ(kAllEventTypes[i], parsed) << "value order";
    }
}

TEST(SceneNames, TableAndLookups) {
    EXPECT_EQ(SceneNames::GetSceneName(SceneID::Gameplay), "Gameplay");
    EXPECT_EQ(SceneNames::GetSceneName(SceneID::UpgradeUI), "UpgradeUI");
    EXPECT_EQ(SceneNames::GetSceneName(SceneID::Loading), "Loading");
    // The two directions are not mirror images: GameManager is found by name below, but asking for
    // its name gives InvalidScene.
    EXPECT_EQ(SceneNames::GetSceneName(SceneID::GameManager), "InvalidScene");
    EXPECT_EQ(SceneNames::GetSceneName(SceneID::END), "InvalidScene");
    EXPECT_EQ(SceneNames::GetSceneName(static_cast<SceneID>(42)), "InvalidScene");
    EXPECT_EQ(ExtentionHelpers::GetName(SceneID::WinUI), "WinUI");

    EXPECT_EQ(SceneNames::GetSceneID("GameManager"), SceneID::GameManager);
    EXPECT_EQ(SceneNames::GetSceneID("LoseUI"), SceneID::LoseUI);
    EXPECT_EQ(SceneNames::GetSceneID("Loading"), SceneID::Loading);
    // END doubles as the "not found" answer, so a caller cannot tell a lookup of "END" from a
    // failed one.
    EXPECT_EQ(SceneNames::GetSceneID("InvalidScene"), SceneID::END);
    EXPECT_EQ(SceneNames::GetSceneID("END"), SceneID::END);
    EXPECT_EQ(SceneNames::GetSceneID("homeui"), SceneID::END);
    // The popups follow the screens.
    EXPECT_EQ(SceneNames::GetSceneName(SceneID::SettingUI), "SettingUI");
    EXPECT_EQ(SceneNames::GetSceneID("SettingUI"), SceneID::SettingUI);
    // Comparing with ToString keeps the scene name table and the enumerator names in step for
    // these popups.
    for (SceneID popup : {SceneID::QuitGameUI, SceneID::RestartLevelUI}) {
        EXPECT_EQ(SceneNames::GetSceneName(popup), ToString(popup));
        EXPECT_EQ(SceneNames::GetSceneID(ToString(popup)), popup);
    }
    // Being above END, which is 8, is not enough to have a name: 12 is still invalid.
    EXPECT_EQ(SceneNames::GetSceneName(static_cast<SceneID>(12)), "InvalidScene");
}
