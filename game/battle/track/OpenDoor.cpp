/*
 * Plays the button and door animations each time a collider tagged "Hand" enters; nothing locks
 * the button after the first press.
 */
#include "game/battle/track/OpenDoor.h"

#include "engine/physics/Collider.h"

namespace Vexlore {

void OpenDoor::OnCloned(const Engine::CloneMap& map) {
    map.Remap(animBtn);
    // Taken by reference so the list's own entries are remapped, not copies.
    for (auto& a : animDoorList) map.Remap(a);
}

void OpenDoor::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag("Hand")) return;
    if (Engine::Animator* button = animBtn.get()) button->Play("btn_btn");
    for (const auto& door : animDoorList)
        if (Engine::Animator* a = door.get()) a->Play("door_door");
}

}  // namespace Vexlore
