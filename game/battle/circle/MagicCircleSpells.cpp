// Spell launches, the cannon and the per-unit card effects of the magic circle's resolution.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/circle/UsableItem.h"
#include "game/battle/hud/CameraController.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/units/SpecialAbiStat.h"
#include "game/battle/units/UnitTransformation.h"
#include "game/core/EventManager.h"
#include "game/data/CardCurves.h"
#include "game/data/CardFamily.h"
#include "game/data/PlayerProgress.h"

namespace Vexlore {
namespace {

// Accepts null, because the cannon's landing callback passes a reference that may have lost its
// unit by then.
void SetCapsule(PlayerBase* unit, bool on) {
    if (unit && unit->capsule) unit->capsule->SetEnabled(on);
}

Engine::Transform* LevelRoot() {
    Level* level = Level::Instance();
    return level ? &level->transform() : nullptr;
}

// The template is a pointer to a member of BattleTemplates, not an object, so the static table
// stays valid whichever templates are loaded; LaunchSpell looks the member up at each launch.
struct SpellFlight {
    const char* sound;
    Engine::Ref<UsableItem> BattleTemplates::*templ;
    TypeItem item;
    float duration;
};

// Null for a card that has no flight, which makes LaunchSpell return before any sound or object.
const SpellFlight* FlightOf(CardType type) {
    static const SpellFlight kTnt{"TNT", &BattleTemplates::prefabTnt, TypeItem::Tnt, 0.3f};
    static const SpellFlight kPoison{"Poison", &BattleTemplates::prefabPoison, TypeItem::Poison, 0.36f};
    static const SpellFlight kMeteor{"Meteor", &BattleTemplates::prefabMeteor, TypeItem::Meteor, 0.68f};
    static const SpellFlight kUfo{"UFO", &BattleTemplates::prefabUfo, TypeItem::Ufo, 0.68f};
    switch (type) {
        case CardType::Tnt:
            return &kTnt;
        case CardType::Poison:
            return &kPoison;
        case CardType::Meteor:
            return &kMeteor;
        case CardType::Ufo:
            return &kUfo;
        default:
            return nullptr;
    }
}

// The group a unit belongs to: itself when it is a base (or in no group), else its base.
PlayerBase* BaseOf(PlayerBase* u) {
    if (u->isBase) return u;
    PlayerBase* base = u->basePlayer.get();
    return base ? base : u;
}

}  // namespace

// TNT and poison come down on the circle itself, while the meteor and the UFO aim at the unit that
// entered the circle first, which need not be the nearest one. The target is read once here, so a
// unit that moves during the flight is not followed.
void MagicCircle::LaunchSpell(CardType type) {
    const SpellFlight* flight = FlightOf(type);
    PlayerBase* first = listHold.empty() ? nullptr : listHold.front().get();
    if (!flight || !first) return;
    BattleLinks::PlaySfx(flight->sound);
    const UsableItem* templ = (BattleTemplates::Get().*(flight->templ)).get();
    if (!templ) return;
    const Engine::Vec3 c = transform().position();
    const Engine::Vec3 h = first->transform().position();
    Engine::Vec3 start, end;
    switch (type) {
        case CardType::Tnt:
            start = c + Engine::Vec3(0, 2, 0), end = c;
            break;
        case CardType::Poison:
            start = c + Engine::Vec3(0, 5, 0), end = c;
            break;
        case CardType::Meteor:
            start = h + Engine::Vec3(0, 20, -10), end = h;
            break;
        // Only the UFO gets here, since FlightOf has already turned away other cards. It slides 20
        // units along x and stops 3 units above the unit, the height its trigger box is built for.
        default:
            start = h + Engine::Vec3(-20, 3, 0), end = h + Engine::Vec3(0, 3, 0);
            break;
    }
    UsableItem* spell = Engine::Instantiate(*templ, c, first->transform().rotation(), LevelRoot());
    if (!spell) return;
    // Activation comes before the flight so that the spell has picked its card and damage by the
    // time the landing calls ItemEffect.
    if (!spell->gameObject()->activeSelf()) spell->gameObject()->SetActive(true);
    spell->transform().SetPosition(start);
    // The callback holds a Ref and checks it, because the spell may be destroyed before the tween
    // ends.
    Engine::Ref<UsableItem> ref(spell);
    const TypeItem item = flight->item;
    Engine::Tweens::DOMove(spell->transform(), end, flight->duration).OnComplete([ref, item] {
        if (UsableItem* s = ref.get()) s->ItemEffect(item);
    });
}

// Adds a cannon of the nearest unit's side to that unit's group: it is listed in the base's adj
// and points back to the base, and both links are needed for the group to be walked either way.
void MagicCircle::ResolveCannon(PlayerBase* item) {
    BattleLinks::PlaySfx("cannon");
    PlayerBase* base = BaseOf(item);
    PlayerBase* cannon = SpawnPlayerByType(TypeChar::Cannon, item->isBot, BattleLinks::Get().unitPool.get());
    if (cannon) {
        cannon->Init();
        cannon->CalculateStats();
        // The capsule stays off while the cannon slides to its place and is switched on by the
        // tween's callback.
        SetCapsule(cannon, false);
        if (base != cannon) base->adj.emplace_back(cannon);
        cannon->basePlayer = base;
        cannon->isBase = false;
        if (Engine::Transform* root = LevelRoot()) cannon->transform().SetParent(root);
        // The cannon ends 2 units from its base along z, on the lower side for an ally and the
        // higher side for an enemy: with a base at z = 5, at 3 or 7. Its x and y go to 0 whatever
        // the base's are.
        const float z = base->transform().position().z + (base->isBot ? 2.f : -2.f);
        Engine::Ref<PlayerBase> ref(cannon);
        Engine::Tweens::DOMove(cannon->transform(), Engine::Vec3(0, 0, z), plusDuration).OnComplete([ref] {
            SetCapsule(ref.get(), true);
        });
    }
    SetCapsule(item, true);
}

// Runs once for each held unit, from Resolve, which stores the returned unit back in the held
// list. Callers must go on with the result and not with u, as a transformation may have replaced
// it.
PlayerBase* MagicCircle::ResolvePerUnit(CardType type, PlayerBase* u) {
    u->CancelHold();
    Engine::Transform& t = u->transform();
    Engine::Ref<PlayerBase> ref(u);
    // A short pulse: the unit grows by a tenth and is then divided back, 1.0 to 1.1 to 1.0. The
    // second step reads the scale at that moment, so it works from whatever size the unit has by
    // then.
    Engine::Tweens::DOScale(t, t.localScale().x * 1.1f, 0.1f).OnComplete([ref] {
        if (PlayerBase* p = ref.get())
            Engine::Tweens::DOScale(p->transform(), p->transform().localScale().x / 1.1f, 0.1f);
    });
    if (CardFamily::IsMultiply(type)) {
        BattleLinks::PlaySfx("evolve");
        const int n = CardFamily::Factor(type);
        if (n > 0) {
            // The factor counts the original, so the exponential mode makes one copy fewer: factor
            // 3 adds 2 copies.
            SpawnHexClones(BaseOf(u), u, n, DistancePlayerSpawn, plusDuration, true);
            EventManager::Annouce(EventType::ChangePower);
        }
        SetCapsule(u, true);
    }
    return ApplyCardEffect(type, u);
}

// Cases that break share the CalculateStats call at the end, which brings the new equipment or
// counter into the stats. Cases that return skip it: EvolveGrowth recalculates by itself, and a
// transformed unit is handed back as it is. A new card that changes a stat input should break.
PlayerBase* MagicCircle::ApplyCardEffect(CardType type, PlayerBase* u) {
    switch (type) {
        case CardType::Shield:
            u->ShieldUp(true, 0);
            break;
        case CardType::Sword:
            u->SwordUp(true, 0);
            break;
        case CardType::Axe:
            u->AxeUp(true, 0);
            break;
        case CardType::Hammer:
            u->HammerUp(true, 0);
            break;
        case CardType::Scythe:
            u->ScytheUp();
            break;
        case CardType::Trident:
            u->TridentUp();
            break;
        case CardType::IronArmor:
            u->EquipArmor(1, true);
            break;
        case CardType::GoldArmor:
            u->EquipArmor(2, true);
            break;
        case CardType::DiamondArmor:
            u->EquipArmor(3, true);
            break;
        case CardType::LeatherArmor:
            // Integer division gives one armour step per five card levels: levels 1 to 5 give 0,
            // level 6 gives 1 and level 11 gives 2.
            u->EquipArmor((PlayerProgress::Current().TakeDataCharacter(CardType::LeatherArmor) - 1) / 5,
                          true);
            break;
        case CardType::HpUp:
            BattleLinks::PlaySfx("evolve");
            u->amountHpUp += 1;
            break;
        case CardType::Evolve:
            EvolveGrowth(u);
            return u;
        case CardType::Bee:
        case CardType::Spider:
            CardAbility(type, u);
            return u;
        default:
            // When the transformation yields no unit, u stays the standing one.
            if (UnitTransformation::IsTransformCard(type))
                if (PlayerBase* n = UnitTransformation::Transform(u, type)) return n;
            return u;
    }
    u->CalculateStats();
    return u;
}

void MagicCircle::EvolveGrowth(PlayerBase* u) {
    BattleLinks::PlaySfx("evolve");
    if (PlayerController* runner = PlayerController::Instance()) runner->timeUseEvolve += 1;
    Engine::Transform& t = u->transform();
    Engine::Ref<PlayerBase> ref(u);
    // The unit overshoots to 1.8 times its size and settles at 1.8 * 2 / 2.1 = 1.7142857, which is
    // kEvolveGrowth. Change these numbers together, or the body no longer matches the factor used
    // for the range below.
    Engine::Tweens::DOScale(t, t.localScale() * 1.8f, 0.1f).OnComplete([ref] {
        if (PlayerBase* p = ref.get())
            Engine::Tweens::DOScale(p->transform(), p->transform().localScale() * (2.f / 2.1f), 0.25f);
    });
    // Only a capsule-shaped collider is resized; for another shape, or none, the cast gives null
    // and the step is skipped.
    if (auto* capsule = dynamic_cast<Engine::CapsuleCollider*>(u->capsule.get())) {
        capsule->height *= kEvolveGrowth;
        capsule->radius *= kEvolveGrowth;
    }
    // The counter and the range are raised before CalculateStats so that it runs on the evolved
    // values.
    u->amountEvolve += 1;
    u->attackRange *= kEvolveGrowth;
    u->CalculateStats();
    if (CameraController* camera = CameraController::Instance()) camera->ChangeFieldOfView(5);
}

// Runs the card's ApplyCard abilities on the unit, with the bee or spider template of the unit's
// own side as the source. Without a card record nothing happens.
void MagicCircle::CardAbility(CardType type, PlayerBase* u) {
    const CardData* row = dataConfig().FindCard(type);
    if (!row) return;
    const BattleTemplates& templates = BattleTemplates::Get();
    const bool bee = type == CardType::Bee;
    PlayerBase* source = u->isBot ? (bee ? templates.prefabBeeE : templates.prefabSpiderE).get()
                                  : (bee ? templates.prefabBeeP : templates.prefabSpiderP).get();
    const int level = PlayerProgress::Current().TakeDataCharacter(type);
    for (const SpecialAbi& entry : row->stats.specials) {
        if (!entry.baseSpecialAbiStat || entry.baseSpecialAbiStat->trigger != SpecialTrigger::ApplyCard)
            continue;
        float value = entry.baseStat;
        // Only allies gain from the player's card level, capped at the card's maximum: level 12
        // with maxLv 10 counts as 10. Enemies get the base value.
        if (!u->isBot) value += CardCurves::GetStatBonus(entry.upStatPerLevel, std::min(row->maxLv, level));
        if (auto ability = SpecialAbiStat::FromAsset(*entry.baseSpecialAbiStat))
            ability->Execute(u, source, value);
        BattleLinks::PlaySfx(bee ? "bee" : "spider");
    }
}

}  // namespace Vexlore
