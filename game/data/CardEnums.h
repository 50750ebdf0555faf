#pragma once
// The battle card and unit vocabulary. Stored and compared as 32-bit integers; the names are the
// designers' and are kept exactly, spellings included (Sworld, POISION, Poision).
#include "game/data/EnumMacros.h"

namespace Vexlore {

// clang-format off
#define VEX_CARD_TYPE(X) \
    X(Plus_1) X(x_x_2) X(Shield) X(Sword) X(Chicken) X(Spider) X(Bee) X(Evolve) \
    X(Dino) X(IronArmor) X(GoldArmor) X(DiamondArmor) X(Turtle) X(Squid) X(Golem) X(Dragon) \
    X(Horse) X(Fox) X(Zombie) X(Rifle) X(Pistol) X(ArcherWood) X(Archer) X(Tnt) \
    X(Ufo) X(Meteor) X(Poison) X(HpUp) X(Cannon) X(Axe) X(Hammer) X(Scythe) \
    X(Trident) X(LeatherArmor) X(SpiderMan) X(SpiderMiles) X(Spider2099) X(SpiderGwen) X(Plus_2) X(Plus_3) \
    X(Plus_4) X(Plus_5) X(Plus_6) X(x_x_3) X(x_x_4) X(x_x_5) X(x_x_6) X(x_d_2) \
    X(x_d_3) X(Plus_1_M) X(Plus_2_M) X(Plus_3_M) X(Plus_4_M) X(Plus_5_M) X(Plus_6_M) X(Porcupine) \
    X(JellyFish) X(Skeleton) X(KnightHorse)
// clang-format on
VEX_DECLARE_ENUM(CardType, VEX_CARD_TYPE)
#undef VEX_CARD_TYPE

#define VEX_CARD_GROUP(X) X(Equipment) X(Transform) X(Buff) X(Spell) X(Amount) X(Support)
VEX_DECLARE_ENUM(CardGroup, VEX_CARD_GROUP)
#undef VEX_CARD_GROUP

#define VEX_CARD_RARITY(X) X(Common) X(Rare) X(Epic) X(Legendary) X(None)
VEX_DECLARE_ENUM(CardRarity, VEX_CARD_RARITY)
#undef VEX_CARD_RARITY

#define VEX_SPECIAL_ABILITY(X) X(Poision) X(Fire) X(Reflect) X(Block) X(Number)
VEX_DECLARE_ENUM(SpecialAbility, VEX_SPECIAL_ABILITY)
#undef VEX_SPECIAL_ABILITY

#define VEX_SPECIAL_TRIGGER(X) X(Attack) X(TakeDmg) X(Active) X(ApplyCard)
VEX_DECLARE_ENUM(SpecialTrigger, VEX_SPECIAL_TRIGGER)
#undef VEX_SPECIAL_TRIGGER

// clang-format off
#define VEX_TYPE_CHAR(X) \
    X(Human) X(Dino) X(Chicken) X(Spider) X(Bee) X(Horse) X(Squid) X(Dragon) \
    X(Zombie) X(Turtle) X(Fox) X(Golem) X(Cannon) X(Rifle) X(Pistol) X(ArcherWood) \
    X(Archer) X(SpiderMan) X(SpiderMiles) X(Spider2099) X(SpiderGwen) X(Boss) X(Porcupine) X(JellyFish) \
    X(Necromancer) X(Skeleton) X(KnightHorse)
// clang-format on
VEX_DECLARE_ENUM(TypeChar, VEX_TYPE_CHAR)
#undef VEX_TYPE_CHAR

#define VEX_TYPE_ITEM(X) X(Poison) X(Tnt) X(Meteor) X(Ufo)
VEX_DECLARE_ENUM(TypeItem, VEX_TYPE_ITEM)
#undef VEX_TYPE_ITEM

#define VEX_UPGRADE_TYPE(X) X(Shield) X(Sword) X(Axe) X(Hammer) X(Scythe) X(Trident) X(Armor)
VEX_DECLARE_ENUM(UpgradeType, VEX_UPGRADE_TYPE)
#undef VEX_UPGRADE_TYPE

#define VEX_WEAPON_TYPE(X) X(Shield) X(Sworld) X(Axe) X(Hammer) X(Scythe) X(Trident)
VEX_DECLARE_ENUM(WeaponType, VEX_WEAPON_TYPE)
#undef VEX_WEAPON_TYPE

#define VEX_STATUS_ICON(X) X(NONE) X(CRIT) X(POISION) X(FIRE) X(REFLECT) X(HEALING) X(SOUL) X(HAMMER)
VEX_DECLARE_ENUM(StatusIcon, VEX_STATUS_ICON)
#undef VEX_STATUS_ICON

// How a locked card is bought on the collection screen. The collection tile names it as its own
// nested type; it lives here so the catalogue rows can carry it.
#define VEX_METHOD_UNLOCK(X) X(None) X(Level) X(Money) X(Gem)
VEX_DECLARE_ENUM(MethodUnlock, VEX_METHOD_UNLOCK)
#undef VEX_METHOD_UNLOCK

static_assert(EnumCount<CardType>() == 59);
static_assert(static_cast<int>(CardType::Tnt) == 23 && static_cast<int>(CardType::Poison) == 26);
static_assert(static_cast<int>(CardType::Plus_2) == 38 && static_cast<int>(CardType::KnightHorse) == 58);
static_assert(EnumCount<TypeChar>() == 27 && static_cast<int>(TypeChar::KnightHorse) == 26);
static_assert(static_cast<int>(StatusIcon::HAMMER) == 7);

}  // namespace Vexlore
