#pragma once
// A floor button that opens doors: each pass of the runner presses it ("btn_btn") and swings every
// listed door ("door_door").
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"

namespace Vexlore {

class OpenDoor : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animBtn;
    std::vector<Engine::Ref<Engine::Animator>> animDoorList;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore
