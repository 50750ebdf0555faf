// The visible gear: weapon models by tier, the built-in weapons, shield and armour pieces, and the
// body model by card level and tier.
#include <algorithm>

#include "engine/core/EulerAngles.h"
#include "engine/core/Objects.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/CardBuffs.h"
#include "game/battle/units/ModelByLevelCharacter.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {
namespace {

// The weapon model for a tier and card level, or null (no table, no anchor or no entry).
Engine::GameObject* WeaponModel(WeaponType type, int level, int tier, bool hasAnchor) {
    const auto& table = BattleLinks::Get().modelByLevelConfig;
    if (!table || !hasAnchor) return nullptr;
    const auto* model = table->GetWeaponModel(type, level, tier);
    return model ? model->get() : nullptr;
}

// Destroys the model held in `slot`, then puts a copy of `model` there, made under the unit and
// attached to `anchor` with its world pose kept.
void Replace(Engine::Ref<Engine::GameObject>& slot, Engine::GameObject& model, Engine::Transform& unit,
             Engine::Transform& anchor) {
    if (Engine::GameObject* old = slot.get()) Engine::Destroy(old);
    Engine::GameObject* made = Engine::Instantiate(model, &unit);
    slot = made;
    if (made) made->transform().SetParent(&anchor, true);
}

// Tier and card level of a weapon operation: the unit's own count at the player's level of the
// card, or (roster equipment) the given tier at level 1.
std::pair<int, int> TierAndLevel(int amount, int count, CardType card) {
    if (amount <= 0) return {count, CardBuffs::Level(card)};
    return {amount - 1, 1};
}

}  // namespace

void PlayerBase::PlayEquipSounds() const {
    BattleLinks::PlaySfx("evolve");
    BattleLinks::PlaySfx("forge");
}

void PlayerBase::ShowEquipped(const Engine::Ref<Engine::GameObject>& shown) {
    for (auto* weapon : {&sword, &axe, &hammer, &scythe, &trident})
        if (Engine::GameObject* w = weapon->get()) w->SetActive(weapon->get() == shown.get());
}

void PlayerBase::SwordUp(bool increaseStat, int amount) {
    const auto [tier, level] = TierAndLevel(amount, amountSword, CardType::Sword);
    if (Engine::GameObject* model =
            WeaponModel(WeaponType::Sworld, level, tier, static_cast<bool>(weapon_R))) {
        Replace(curWR, *model, transform(), *weapon_R);
        PlayEquipSounds();
    } else if (sword) {
        ShowEquipped(sword);
        PlayEquipSounds();
    }
    if (Engine::GameObject* held = curWR.get()) {
        held->transform().SetLocalRotation(Engine::Euler(60, 0, 30));
        held->transform().SetLocalPosition(Engine::Vec3(0));
    }
    if (increaseStat) amountSword += 1;
}

void PlayerBase::ShieldUp(bool increaseStat, int amount) {
    const auto [tier, level] = TierAndLevel(amount, amountShield, CardType::Shield);
    if (Engine::GameObject* model =
            WeaponModel(WeaponType::Shield, level, tier, static_cast<bool>(weapon_L))) {
        Replace(curWL, *model, transform(), *weapon_L);
        PlayEquipSounds();
    } else if (ModelComponent* parts = curModelComponent.get()) {
        parts->SetUpShield(tier + (level - 1) / 5);
        PlayEquipSounds();
    }
    if (increaseStat) amountShield += 1;
}

void PlayerBase::AxeUp(bool increaseStat, int /*amount*/) {
    if (axe) {
        ShowEquipped(axe);
        PlayEquipSounds();
    }
    if (increaseStat) amountAxe += 1;
}

void PlayerBase::HammerUp(bool increaseStat, int /*amount*/) {
    if (hammer) {
        ShowEquipped(hammer);
        PlayEquipSounds();
    }
    if (increaseStat) amountHammer += 1;
}

void PlayerBase::ScytheUp() {
    if (scythe) {
        ShowEquipped(scythe);
        PlayEquipSounds();
    }
    amountScythe += 1;
}

void PlayerBase::TridentUp() {
    if (trident) {
        ShowEquipped(trident);
        PlayEquipSounds();
    }
    amountTrident += 1;
}

void PlayerBase::EquipArmor(int type, bool increaseStat) {
    PlayEquipSounds();
    if (ModelComponent* parts = curModelComponent.get()) {
        const int i = type + amountLeatherArmor;
        if (i >= 0 && i < static_cast<int>(parts->armors.size())) {
            parts->SetUpArmor(i);
            Engine::GameObject* piece = parts->armors[static_cast<size_t>(i)].get();
            rendererLeather = piece ? piece->GetComponentInChildren<Engine::MeshRenderer>(true) : nullptr;
        }
    }
    if (increaseStat) amountLeatherArmor += 1;
}

void PlayerBase::SetModel(CardType type) {
    if (!modelByLevelCharacter)
        modelByLevelCharacter = gameObject()->GetComponentInChildren<ModelByLevelCharacter>(true);
    if (ModelByLevelCharacter* models = modelByLevelCharacter.get()) {
        models->SetModel(CardBuffs::Level(type), numChar);
        if (models->curAnimator) anim = models->curAnimator;
        if (models->curRenderer) renderer = models->curRenderer;
    }
    SetUpDisplay();
}

void PlayerBase::ForceSetTierModel(int index) {
    if (ModelByLevelCharacter* models = modelByLevelCharacter.get()) {
        models->SetModelByIndex(std::max(index - 1, 0));
        if (models->curAnimator) anim = models->curAnimator;
        if (models->curRenderer) renderer = models->curRenderer;
        SetUpDisplay();
    }
}

void PlayerBase::CheckReOutFit(int offSetAmountEquioment) {
    if (auto card = UnitCard()) SetModel(*card);
    CheckReEquipAll(offSetAmountEquioment);
}

void PlayerBase::CheckReEquipAll(int offSetAmount) {
    if (amountSword > 0) SwordUp(false, offSetAmount);
    if (amountAxe > 0) AxeUp(false, offSetAmount);
    if (amountHammer > 0) HammerUp(false, offSetAmount);
}

void PlayerBase::AssignEquipment(const EquipmentCounts& counts) {
    static_cast<EquipmentCounts&>(*this) = counts;
}

void PlayerBase::TakeCardCollected(const EquipmentCounts& counts) {
    static_cast<EquipmentCounts&>(*this) = counts;
}

}  // namespace Vexlore
