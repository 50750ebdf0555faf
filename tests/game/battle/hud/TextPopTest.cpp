// Texts that pop on their event.
#include "engine/core/Core.h"
#include "game/battle/hud/TextPop.h"
#include "game/core/EventManager.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

TEST_F(BattleTest, TwoEventsOnSuccessiveFramesPopTheTextOnce) {
    Engine::GameObject* go = Engine::GameObject::Create("Coins");
    go->transform().SetLocalScale(Engine::Vec3(2));
    TextPop* pop = go->AddComponent<TextPop>();
    pop->eventTrigger = EventType::CollectCoin;
    Step();
    EventManager::Annouce(EventType::CollectCoin);
    EventManager::Annouce(EventType::CollectCoin);
    int rises = 0;
    float peak = 0, last = 2;
    for (int i = 0; i < 30; ++i) {
        Step(1, 0.01f);
        const float s = go->transform().localScale().x;
        if (s > last && last <= 2.0001f) ++rises;
        peak = std::max(peak, s);
        last = s;
    }
    EXPECT_EQ(rises, 1);
    EXPECT_NEAR(peak, 3, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 2);
    EXPECT_FALSE(pop->popping);
    EventManager::Annouce(EventType::CollectCoin);
    Step(3, 0.01f);
    EXPECT_GT(go->transform().localScale().x, 2) << "a later event pops again";
}

}  // namespace
}  // namespace BattleTests
