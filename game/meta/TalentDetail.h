#pragma once
// A stat breakdown block of the hero panel: one line per hero stat of its kinds (name and value),
// and the block's rating. The attack block rates the hero's attack, the defence block its health;
// the base and bonus blocks show lines only.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/HeroEnums.h"

namespace Vexlore {

class TalentDetailComponent : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> statName, statVal;
    void OnCloned(const Engine::CloneMap& map) override {
        map.Remap(statName);
        map.Remap(statVal);
    }
};

class TalentDetail : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> val;
    Engine::Ref<Engine::Transform> content;
    std::vector<CardHeroType> childTypes;
    Engine::Ref<TalentDetailComponent> baseChild;
    std::vector<Engine::Ref<TalentDetailComponent>> list;

    void OnEnable() override;
    virtual void InitChild();
    virtual float CalculateVal() { return 0; }
    virtual void SetVal(float value);
};

class TalentDetailAttack : public TalentDetail {
public:
    float CalculateVal() override;
};

class TalentDetailDefense : public TalentDetail {
public:
    float CalculateVal() override;
};

class TalentDetailBonus : public TalentDetail {};

}  // namespace Vexlore
