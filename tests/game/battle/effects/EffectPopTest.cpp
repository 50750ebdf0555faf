// Effect pops: each showing grows and fades what is on its object (a sprite, a text, a shape).
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "game/battle/effects/EffectPop.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

class EffectPopTest : public BattleTest {
protected:
    // A pop of 0.5 s that grows over 0.1 s and fades over its last 0.2 s.
    static EffectPop* Pop(Engine::GameObject& go) {
        auto* pop = go.AddComponent<EffectPop>();
        pop->grow = 0.1f;
        pop->life = 0.5f;
        pop->fade = 0.2f;
        pop->alpha = 0.8f;
        return pop;
    }
};

TEST_F(EffectPopTest, FadesEveryKindOnItsObjectAndStartsAgainWhenShownAgain) {
    Engine::GameObject* go = Engine::GameObject::Create("Flash");
    auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
    auto* text = go->AddComponent<Engine::TextMesh>("12");
    auto* shape = go->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Sphere);
    auto* second = go->AddComponent<Engine::SpriteRenderer>();  // only the first of a kind fades
    EffectPop* pop = Pop(*go);
    Step();
    for (float a : {sprite->color.a, text->color.a, shape->material.color.a}) EXPECT_FLOAT_EQ(a, 0.8f);
    Advance(0.18f);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-5f) << "fully grown";
    Advance(0.2f);  // half way through the fade
    for (float a : {sprite->color.a, text->color.a, shape->material.color.a}) EXPECT_NEAR(a, 0.4f, 0.05f);
    Advance(0.2f);
    for (float a : {sprite->color.a, text->color.a, shape->material.color.a}) EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(second->color.a, 1.0f);

    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(pop->age(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f) << "shown again from the start";
}

TEST_F(EffectPopTest, AShapeGoneWhileShowingIsLeftAlone) {
    Engine::GameObject* go = Engine::GameObject::Create("Beam");
    auto* shape = go->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Cylinder);
    Pop(*go);
    Engine::DestroyImmediate(shape);
    Advance(0.3f);  // must not touch the destroyed shape
    auto* again = go->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Cylinder);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(again->material.color.a, 0.8f) << "found on the next showing";
}

}  // namespace
}  // namespace BattleTests
