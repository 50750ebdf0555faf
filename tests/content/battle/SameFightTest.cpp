// The grid behind the target search changes nothing of a fight: every shipped level's battle and
// large headless battles end the same way, with the same survivors, souls and duration, whether
// the units search through the grid or walk the opposing list, for several seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/battle/BattleSim.h"
#include "engine/base/Random.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/SideIndex.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore::Content {
namespace {

struct ModeScope {
    explicit ModeScope(SideIndex::Mode mode) { SideIndex::SetMode(mode); }
    ~ModeScope() { SideIndex::SetMode(SideIndex::Mode::Index); }
};

// One fight in a fresh profile and world: a level's roster, or two armies of `units`.
std::string Fight(SideIndex::Mode mode, uint32_t seed, int level, int units = 0) {
    Testing::ProfileSandbox sandbox;
    ModeScope scope(mode);
    std::string error;
    auto sim = BattleSim::Create(error);
    if (!sim) return "no battle: " + error;
    Engine::Random::Seed(seed);
    const BattleOutcome out = units > 0 ? sim->RunArmies(units, 300) : sim->RunLevel(level, 300);
    return out.Json(level) + " fingerprint " + std::to_string(sim->fingerprint());
}

class SameFightTest : public ::testing::TestWithParam<int> {};

TEST_P(SameFightTest, EveryShippedLevelEndsAlikeWithTheGridAndTheWalk) {
    const int level = GetParam();
    for (uint32_t seed : {1u, 29u}) {
        const std::string grid = Fight(SideIndex::Mode::Index, seed, level);
        EXPECT_EQ(grid, Fight(SideIndex::Mode::Linear, seed, level)) << "seed " << seed;
        EXPECT_EQ(grid.find("timeout"), std::string::npos) << grid;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SameFightTest, ::testing::Range(1, 11));

TEST(SameFightArmies, AThousandUnitsFightAlikeWithTheGridAndTheWalk) {
    for (uint32_t seed : {3u, 8u, 21u}) {
        const std::string grid = Fight(SideIndex::Mode::Index, seed, 1, 1000);
        EXPECT_EQ(grid, Fight(SideIndex::Mode::Linear, seed, 1, 1000)) << "seed " << seed;
        EXPECT_EQ(grid.find("timeout"), std::string::npos) << grid;
    }
}

TEST(FightFingerprint, SeesOneBitOfOneUnitAndNothingElse) {
    Testing::ProfileSandbox sandbox;
    std::string error;
    auto sim = BattleSim::Create(error);
    ASSERT_TRUE(sim) << error;
    Engine::Random::Seed(5);
    sim->RunArmies(40, 2);
    GameController& battle = *sim->battle();
    ASSERT_FALSE(battle.listEnemy.empty());
    const uint64_t before = sim->fingerprint();
    EXPECT_EQ(before, sim->fingerprint());
    PlayerBase& last = *battle.listEnemy.back();
    const float health = last.currentHealth;
    last.currentHealth = std::nextafter(health, health + 1);
    EXPECT_NE(before, sim->fingerprint());
    last.currentHealth = health;
    const Engine::Vec3 at = last.transform().position();
    last.transform().SetPosition(Engine::Vec3(at.x, at.y, std::nextafter(at.z, at.z + 1)));
    EXPECT_NE(before, sim->fingerprint());
    last.transform().SetPosition(at);
    EXPECT_EQ(before, sim->fingerprint());
    EXPECT_NE(before, FightFingerprint(battle, sim->combatSeconds() + 0.02f));
}

}  // namespace
}  // namespace Vexlore::Content
