#pragma once
// The roster of a level's pre-placed units, beside the level's units. The level reads `bossData`
// when it starts; SaveDataBoss, LoadDataBoss and LoadEquipment are the designer's authoring tools
// (record the units standing in the level, preview a roster, equip one entry).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/level/BossInfo.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

class PlayerBase;

// The battle card configuration's unit templates by kind and side, as the roster recorder reads
// them. Only the kinds of Kinds() have templates there.
struct UnitTemplateTable {
    std::map<TypeChar, Engine::Ref<Engine::GameObject>> ally;
    std::map<TypeChar, Engine::Ref<Engine::GameObject>> enemy;

    // Human, Dino, Chicken, Spider, Bee, Horse, Squid, Dragon, Zombie, Turtle, Fox, Golem, Cannon,
    // Rifle, Pistol, ArcherWood, Archer.
    static const std::vector<TypeChar>& Kinds();
    static bool Covers(TypeChar type);
    // The configuration's template names: "prefabPlayer" / "prefabEnemy" for Human, else
    // "prefab<Kind>P" / "prefab<Kind>E". Every kind has a name, also those the table leaves out.
    static std::string TemplateName(TypeChar type, bool isBot);

    Engine::GameObject* Get(TypeChar type, bool isBot) const;
};

class SaveBossData : public Engine::Behaviour {
public:
    // Roster entries in spawn order.
    std::vector<BossInfo> bossData;
    // Where the recorder finds the templates.
    std::shared_ptr<const UnitTemplateTable> dataConfigSo;

    // Records every active unit under this object's parent, in hierarchy order. A unit of a kind
    // the template table does not cover stops the recording with std::out_of_range; the entries
    // made before it stay.
    void SaveDataBoss();
    // Places every entry under this object's parent, as the designer sees it while building.
    std::vector<PlayerBase*> LoadDataBoss();
    // Equips `playerBase` from entry i (values above 0 only).
    void LoadEquipment(PlayerBase* playerBase, int i);

    // The unit root of the level: this object's parent (or this object at the top).
    Engine::Transform& UnitRoot();

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore
