/*
 * Dresses the gate by its type and settles one pass of the runner. Start chooses the material,
 * veil and icon; OnTriggerEnter locks the gate, deals or removes a card through PlayerController
 * and deactivates the object.
 */
#include "game/battle/track/Gate.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/track/SideMover.h"

namespace Vexlore {

void Gate::OnCloned(const Engine::CloneMap& map) {
    map.Remap(gate);
    map.Remap(info);
    map.Remap(icon);
    map.Remap(veil);
}

// A missing renderer is skipped, so a gate may lack a veil or icon.
void Gate::Show(Engine::SpriteRenderer* renderer, const Engine::SpriteLook& look) {
    if (!renderer) return;
    renderer->shape = look.shape;
    renderer->color = look.color;
}

void Gate::Start() {
    const bool plus = gateType == GateType::PlusCard;
    if (Engine::MeshRenderer* body = gate.get()) body->material = plus ? green : red;
    Show(veil.get(), plus ? greenSprite : redSprite);
    Show(icon.get(), plus ? cardUpSprite : cardDownSprite);
    if (Engine::TextMesh* text = info.get()) text->text = "Random Card";
}

void Gate::Update() {
    if (isMove) SideMover::StepGate(transform(), speed, isLeft, Engine::Time::deltaTime());
}

void Gate::OnTriggerEnter(Engine::Collider& other) {
    if (isCollid || !other.CompareTag("Hand")) return;
    // Set before the card is dealt or taken, so a second collider of the runner in the same step
    // can't trigger the gate twice.
    isCollid = true;
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    Show(veil.get(), graySprite);
    // Without a runner no card changes hands, but the sound still plays and the gate still goes
    // away.
    PlayerController* runner = PlayerController::Instance();
    if (gateType == GateType::MinusCard) {
        if (runner) runner->RemoveRandomCard();
        BattleLinks::PlaySfx("losecard");
    } else {
        if (runner) runner->GetRandomCard();
        BattleLinks::PlaySfx("card");
    }
    gameObject()->SetActive(false);
}

}  // namespace Vexlore
