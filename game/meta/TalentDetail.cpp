/*
 * Builds one block of the hero panel's stat breakdown. OnEnable rebuilds the lines from the stat
 * labels and the hero's values, then shows the rating that CalculateVal returns. Subclasses change
 * only that rating; which lines appear depends on childTypes.
 */
#include "game/meta/TalentDetail.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Objects.h"
#include "game/battle/links/BattleLinks.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/data/StatBarData.h"
#include "game/meta/PanelUtil.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::HeroCatalogue;

std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

void TalentDetail::OnEnable() {
    InitChild();
    SetVal(CalculateVal());
}

// Rebuilds from nothing at every showing, so upgraded stats appear without an event. If labels,
// hero, line prefab or parent is missing, the list stays empty.
void TalentDetail::InitChild() {
    for (const auto& line : list)
        if (line) {
            line->gameObject()->SetActive(false);
            line->transform().SetParent(nullptr, false);
            Engine::Destroy(line->gameObject());
        }
    list.clear();
    DataContainer* container = DataContainer::Instance();
    const StatBarData* labels = container ? container->GetData<StatBarData>() : nullptr;
    const DataHero* hero = HeroCatalogue();
    if (labels && hero && baseChild && content)
        for (const StatConfig& stat : labels->listStatConfig) {
            // Lines follow the order of the label table, not of childTypes; an empty childTypes
            // gives no lines.
            if (std::find(childTypes.begin(), childTypes.end(), stat.cardHeroType) == childTypes.end())
                continue;
            auto* line = Engine::Instantiate(*baseChild, content.get());
            line->gameObject()->SetActive(true);
            if (line->statName) line->statName->text = stat.nameStat + ":";
            // These three kinds are shown as percentages: a CritDmg of 12.34 reads "12.3%", an
            // attack of 12.34 reads "12.3".
            const bool percent = stat.cardHeroType == CardHeroType::CritDmg ||
                                 stat.cardHeroType == CardHeroType::CritChange ||
                                 stat.cardHeroType == CardHeroType::AtkSpeed;
            if (line->statVal)
                line->statVal->text = OneDecimal(hero->GetStats(stat.cardHeroType)) + (percent ? "%" : "");
            list.emplace_back(line);
        }
    Engine::Transform* parent = transform().parent();
    // A block without lines hides itself, but only while its parent is active in the hierarchy.
    // OnEnable still goes on to SetVal afterwards.
    if (list.empty() && parent && parent->gameObject()->activeInHierarchy()) gameObject()->SetActive(false);
}

void TalentDetail::SetVal(float value) {
    if (val) val->text = std::to_string(static_cast<long long>(std::lround(value)));
}

// Rates 0 without a hero or with no attack speed, which also avoids dividing by zero. atkSpeed is
// a percentage, so 200 halves the base cooldown.
float TalentDetailAttack::CalculateVal() {
    const DataHero* hero = HeroCatalogue();
    if (!hero) return 0;
    const BaseStats s = hero->GetStats();
    if (s.atkSpeed <= 0) return 0;
    const float coolDown = BattleLinks::Config().baseAttackCoolDown / (s.atkSpeed * 0.01f);
    return Utility::CalculateAttackPower(s.atk, s.critChange, s.critDmg, coolDown, 1);
}

// Health is the only stat that enters this rating.
float TalentDetailDefense::CalculateVal() {
    const DataHero* hero = HeroCatalogue();
    return hero ? Utility::CalculateDefensePower(hero->GetStats().hp, 1) : 0;
}

}  // namespace Vexlore
