#pragma once
// A spell object (TNT, poison, meteor, UFO): its kind, its damage and the abilities of its card, as
// the units it touches read them, and its effect when its flight ends: the trigger box switched on
// for a while, an effect shown, and the object put away. Units recognise it by the tag "Disaster".
//   UsableItem.cpp        card record and abilities
//   UsableItemEffect.cpp  becoming active, the effects by kind, the TNT flash
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"
#include "game/data/CardData.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

class PlayerBase;
class SpecialAbiStat;

class UsableItem : public Engine::Behaviour {
public:
    TypeItem typeItem = TypeItem::Poison;
    float damage = 0;
    // The spell card's record; none leaves `damage` as it is and the abilities empty.
    std::shared_ptr<const CardData> data;
    CardType curCardType = CardType::Poison;
    // The bomb's body and its two looks (the TNT flashes).
    Engine::Ref<Engine::MeshRenderer> renderer;
    Engine::Material matHold, matDefault;
    // The trigger box; off until the effect switches it on.
    Engine::Ref<Engine::Collider> box;

    // Seconds of the effects (unscaled time).
    static constexpr float kBlastWindow = 0.2f;  // poison and meteor
    static constexpr float kTntSecondFlash = 1.f;
    static constexpr float kTntFuse = 1.7f;
    static constexpr float kTntWindow = 0.5f;
    static constexpr float kFlashTime = 0.5f;
    static constexpr float kUfoPull = 1.f;
    static constexpr float kUfoLeave = 1.f;
    static constexpr float kUfoLeaveDistance = 20.f;
    static constexpr float kUfoBeamDrop = 2.f;

    // Picks the card and its damage at the player's level of the card.
    void OnEnable() override;
    void OnCloned(const Engine::CloneMap& map) override;
    // The effect of a spell kind; called when the spell's flight ends, with its own kind.
    void ItemEffect(TypeItem item);
    // The hold look for 0.5 s, then the normal one.
    void FlashTnt();

    // Runs every ability of the card whose trigger matches.
    void CheckExecuteSpecial(SpecialTrigger trigger, PlayerBase* defender, PlayerBase* attacker, float val);

    // The card of a spell kind.
    static CardType CardOf(TypeItem item);

private:
    // Made from the card's ability assets on first use, then kept: one live object per asset, as
    // every unit touched shares the card's abilities.
    std::vector<std::shared_ptr<SpecialAbiStat>> abilities_;
    const CardData* builtFor_ = nullptr;
};

}  // namespace Vexlore
