/*
 * Builds a BattleSim, starts two armies in it and adds a camera object that frames them, then
 * hands the simulation to the caller to keep and step. The showcase flag picks the longer unit
 * lists, the extra boss and a fixed camera place; otherwise the camera backs off as the armies
 * grow. The simulation has to exist first, since the armies and the boss's template both come from
 * it.
 */
#include "BenchBattle.h"

#include <algorithm>
#include <cmath>

#include "content/battle/BattleTemplateNames.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

std::unique_ptr<Vexlore::Content::BattleSim> StartBenchBattle(int units, std::string& error, bool showcase) {
    using Vexlore::TypeChar;
    auto sim = Vexlore::Content::BattleSim::Create(error);
    if (!sim) return nullptr;
    // Tough units, so the fight holds its size for the frames measured.
    if (showcase) {
        sim->StartArmies(
            units,
            {TypeChar::Human, TypeChar::Dino, TypeChar::Chicken, TypeChar::Dragon, TypeChar::Golem,
             TypeChar::Bee, TypeChar::KnightHorse, TypeChar::Archer, TypeChar::Spider, TypeChar::SpiderGwen},
            {TypeChar::Zombie, TypeChar::Skeleton, TypeChar::Fox, TypeChar::Turtle, TypeChar::Squid,
             TypeChar::Cannon, TypeChar::Horse, TypeChar::Porcupine, TypeChar::JellyFish, TypeChar::Rifle},
            1000);
        // The boss comes on top of `units`, six units behind the enemies' first rank at z = 12;
        // without a template the battle goes on without it.
        if (Engine::GameObject* boss = sim->assets().Unit(Vexlore::Content::kMuntantZombie)) {
            Engine::GameObject* made = Engine::Instantiate(*boss, nullptr);
            made->transform().SetPosition({0, 0, 18});
            made->transform().SetLocalEulerAngles({0, 180, 0});
            made->SetActive(true);
        }
    } else {
        sim->StartArmies(units, {TypeChar::Human, TypeChar::Archer, TypeChar::Dino},
                         {TypeChar::Human, TypeChar::Rifle, TypeChar::Zombie}, 1000);
    }
    // The armies stand in ranks from z = 0 back and from z = 12 on; frame both from behind the allies.
    const float depth = std::sqrt(static_cast<float>(std::max(units, 2)) / 2.f) * 0.6f;
    Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    // With 200 units depth is sqrt(100) * 0.6 = 6, so the plain camera stands at height 20 and z =
    // -20.
    go->transform().SetPosition(showcase ? Engine::Vec3(0, 11, -8)
                                         : Engine::Vec3(0, 14 + depth, -14 - depth));
    go->transform().SetEulerAngles({40, 0, 0});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->fieldOfView = 60;
    camera->farClipPlane = 500;
    return sim;
}
