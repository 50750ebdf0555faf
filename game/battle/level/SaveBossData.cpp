/*
 * Converts between units standing in a level and roster entries. SaveDataBoss turns units into
 * entries, LoadDataBoss turns entries back into placed copies, and LoadEquipment applies one
 * entry's gear to a unit that already exists. Recording and placing both work under UnitRoot with
 * local transforms, so an entry is only meaningful relative to that root.
 */
#include "game/battle/level/SaveBossData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

const std::vector<TypeChar>& UnitTemplateTable::Kinds() {
    static const std::vector<TypeChar> kinds = {
        TypeChar::Human,      TypeChar::Dino,  TypeChar::Chicken, TypeChar::Spider, TypeChar::Bee,
        TypeChar::Horse,      TypeChar::Squid, TypeChar::Dragon,  TypeChar::Zombie, TypeChar::Turtle,
        TypeChar::Fox,        TypeChar::Golem, TypeChar::Cannon,  TypeChar::Rifle,  TypeChar::Pistol,
        TypeChar::ArcherWood, TypeChar::Archer};
    return kinds;
}

bool UnitTemplateTable::Covers(TypeChar type) {
    const auto& kinds = Kinds();
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

// Human alone is named by role; other kinds take a side letter, so an enemy Dino is "prefabDinoE".
std::string UnitTemplateTable::TemplateName(TypeChar type, bool isBot) {
    if (type == TypeChar::Human) return isBot ? "prefabEnemy" : "prefabPlayer";
    return "prefab" + ToString(type) + (isBot ? "E" : "P");
}

Engine::GameObject* UnitTemplateTable::Get(TypeChar type, bool isBot) const {
    const auto& side = isBot ? enemy : ally;
    // A kind that is not in the map and a kind with an empty handle both give null.
    auto it = side.find(type);
    return it == side.end() ? nullptr : it->second.get();
}

Engine::Transform& SaveBossData::UnitRoot() {
    Engine::Transform* parent = transform().parent();
    return parent ? *parent : transform();
}

void SaveBossData::OnCloned(const Engine::CloneMap& map) {
    for (BossInfo& e : bossData) map.Remap(e.model);
}

void SaveBossData::SaveDataBoss() {
    // The old roster goes before any unit is checked, so a throw on the third unit leaves two new
    // entries. Equipment and model tiers are not read from the units, so recording again resets
    // them to the BossInfo defaults.
    bossData.clear();
    for (PlayerBase* unit : UnitRoot().gameObject()->GetComponentsInChildren<PlayerBase>(false)) {
        if (!UnitTemplateTable::Covers(unit->typeChar))
            throw std::out_of_range("SaveBossData: no unit template for the kind " +
                                    ToString(unit->typeChar) + " of \"" + unit->gameObject()->name + "\"");
        BossInfo e;
        e.isBot = unit->isBot;
        e.IsRotate = false;
        // Without a template table the model stays empty, and such an entry is skipped on loading.
        if (dataConfigSo) e.model = dataConfigSo->Get(unit->typeChar, unit->isBot);
        // The level multiplies enemy stats by the difficulty when it spawns them. Units recorded
        // after that scaling would be scaled a second time.
        e.hp = unit->hpBase;
        e.atk = unit->atkBase;
        const Engine::Transform& t = unit->transform();
        e.position = t.localPosition();
        e.scale = t.localScale();
        e.rotate = t.localEulerAngles();
        bossData.push_back(e);
    }
}

std::vector<PlayerBase*> SaveBossData::LoadDataBoss() {
    std::vector<PlayerBase*> placed;
    Engine::Transform& root = UnitRoot();
    for (const BossInfo& e : bossData) {
        Engine::GameObject* model = e.model.get();
        if (!model) {
            Engine::Log::Warning("SaveBossData: a roster entry has no unit template; skipped");
            continue;
        }
        Engine::GameObject* made = Engine::Instantiate(*model, &root);
        PlayerBase* unit = made->GetComponent<PlayerBase>();
        if (unit) {
            // The stats are copied as recorded, zeros included and without the difficulty factor,
            // so a preview can differ from the unit in play.
            unit->hpBase = e.hp;
            unit->atkBase = e.atk;
            unit->isBase = true;
            unit->isBot = e.isBot;
        }
        Engine::Transform& t = made->transform();
        t.SetLocalPosition(e.position);
        t.SetLocalScale(e.scale);
        // Rotate turns the copy from the template's own rotation, while the level sets the angles
        // outright.
        t.Rotate(e.rotate);
        made->SetActive(true);
        if (unit) placed.push_back(unit);
    }
    return placed;
}

void SaveBossData::LoadEquipment(PlayerBase* playerBase, int i) {
    // The index is a position in bossData, not in the level's list of spawned units.
    if (!playerBase || i < 0 || i >= static_cast<int>(bossData.size())) return;
    const BossInfo& e = bossData[static_cast<size_t>(i)];
    if (e.sword > 0) playerBase->SwordUp(false, e.sword);
    if (e.shield > 0) playerBase->ShieldUp(false, e.shield);
    // Helmets count from 1 in the entry because 0 means none, while EquipArmor counts from 0:
    // helmet 1 becomes armour 0.
    if (e.helmet > 0) playerBase->EquipArmor(e.helmet - 1, false);
    if (e.hammer > 0) playerBase->HammerUp(false, e.hammer);
    if (e.axe > 0) playerBase->AxeUp(false, e.axe);
    if (e.modelTier > 0) playerBase->ForceSetTierModel(e.modelTier);
}

}  // namespace Vexlore
