#pragma once
// A card gate across the track: a plus gate deals a random card, a minus gate takes one. It acts on
// the first pass of the runner only (invincible or not) and then goes away. It may move from side
// to side.
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SpriteLooks.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "game/data/EnumMacros.h"

namespace Engine {
class Collider;
}

namespace Vexlore {

#define VEX_GATE_TYPE(X) X(PlusCard) X(MinusCard)
VEX_DECLARE_ENUM(GateType, VEX_GATE_TYPE)
#undef VEX_GATE_TYPE

class Gate : public Engine::Behaviour {
public:
    GateType gateType = GateType::PlusCard;
    Engine::Ref<Engine::MeshRenderer> gate;
    Engine::Material green, red;
    Engine::Ref<Engine::TextMesh> info;
    Engine::SpriteLook redSprite, greenSprite, graySprite, cardUpSprite, cardDownSprite;
    bool isCollid = false;
    bool isMove = false;
    float speed = 0;
    bool isLeft = true;
    Engine::Ref<Engine::SpriteRenderer> icon, veil;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCloned(const Engine::CloneMap& map) override;

    static void Show(Engine::SpriteRenderer* renderer, const Engine::SpriteLook& look);
};

}  // namespace Vexlore
