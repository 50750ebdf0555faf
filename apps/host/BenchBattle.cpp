#include "BenchBattle.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

std::unique_ptr<Vexlore::Content::BattleSim> StartBenchBattle(int units, std::string& error) {
    using Vexlore::TypeChar;
    auto sim = Vexlore::Content::BattleSim::Create(error);
    if (!sim) return nullptr;
    // Tough units, so the fight holds its size for the frames measured.
    sim->StartArmies(units, {TypeChar::Human, TypeChar::Archer, TypeChar::Dino},
                     {TypeChar::Human, TypeChar::Rifle, TypeChar::Zombie}, 1000);
    // The armies stand in ranks from z = 0 back and from z = 12 on; frame both from behind the allies.
    const float depth = std::sqrt(static_cast<float>(std::max(units, 2)) / 2.f) * 0.6f;
    Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition({0, 14 + depth, -14 - depth});
    go->transform().SetEulerAngles({40, 0, 0});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->fieldOfView = 60;
    camera->farClipPlane = 500;
    return sim;
}
