/*
 * Shows the hero's strength as a total that counts up and a list of bars, one per configured main
 * stat. Start only subscribes to HeroBuffUpgrade; Init does the filling, and each such event runs
 * it again through UpdateInfo. Init reads the hero's stats, rebuilds the bars and hands the same
 * stats to UpdateStat, which starts the count.
 */
#include "game/meta/StatInfo.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "game/battle/links/BattleLinks.h"
#include "game/core/EventManager.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/PanelUtil.h"
#include "game/util/Utility.h"

namespace Vexlore {

using namespace PanelUtil;

namespace {

const StatBarData* Labels() {
    DataContainer* container = DataContainer::Instance();
    return container ? container->GetData<StatBarData>() : nullptr;
}
// atkSpeed is a percentage: 200 halves the base cooldown, 50 doubles it. A speed of zero or less
// gives 0, which callers read as "cannot attack" and must test before using it as a cooldown.
float CoolDown(const BaseStats& s) {
    return s.atkSpeed > 0 ? BattleLinks::Config().baseAttackCoolDown / (s.atkSpeed * 0.01f) : 0;
}
std::string Whole(float v) {
    return std::to_string(static_cast<long long>(std::lround(v)));
}

}  // namespace

void StatBar::Init(const MainStatConfig& config, const std::string& text) {
    statConfig = config;
    typeBonus = config.cardHeroType;
    if (avt) {
        // A stat without a picture shows its name alone.
        avt->gameObject()->SetActive(ArtResolves(config.avt));
        avt->sprite = config.avt;
    }
    SetText(nameStat, config.nameStat);
    UpdateStat(text);
}

void StatBar::UpdateStat(const std::string& text) {
    SetText(statS, text);
}

void StatBar::OnCloned(const Engine::CloneMap& map) {
    map.Remap(avt);
    map.Remap(nameStat);
    map.Remap(statS);
}

// Without a usable cooldown the attack part is left out and the total is the defence power alone.
float StatInfo::TotalPower(const BaseStats& s) {
    const float c = CoolDown(s);
    if (c <= 0) return Utility::CalculateDefensePower(s.hp, 1);
    return Utility::CalculatePower(s.atk, s.hp, s.critChange, s.critDmg, c, 1, 1);
}

// A hero that cannot attack gets "0" for attack; a type outside the two cases also gets "0".
std::string StatInfo::MainStatText(CardHeroMainType type, const BaseStats& s) {
    switch (type) {
        case CardHeroMainType::Defense:
            return Whole(Utility::CalculateDefensePower(s.hp, 1));
        case CardHeroMainType::Attack: {
            const float c = CoolDown(s);
            return Whole(c > 0 ? Utility::CalculateAttackPower(s.atk, s.critChange, s.critDmg, c, 1) : 0);
        }
    }
    return "0";
}

void StatInfo::Start() {
    if (subscribed_) return;
    EventManager::Subscribe(EventType::HeroBuffUpgrade, EventHandler(this, &StatInfo::UpdateInfo));
    subscribed_ = true;
}

// Unsubscribes only if Start ran, so that the event no longer reaches a destroyed panel.
void StatInfo::OnDestroy() {
    if (subscribed_)
        EventManager::Unsubscribe(EventType::HeroBuffUpgrade, EventHandler(this, &StatInfo::UpdateInfo));
}

// Without a hero catalogue the default BaseStats are shown, so the panel still fills.
void StatInfo::Init() {
    const DataHero* hero = HeroCatalogue();
    const BaseStats stats = hero ? hero->GetStats() : BaseStats{};
    for (const auto& bar : listStatBar)
        if (bar) {
            // Old bars are hidden and detached before they are destroyed, so content no longer
            // holds them when the new ones are added.
            bar->gameObject()->SetActive(false);
            bar->transform().SetParent(nullptr, false);
            Engine::Destroy(bar->gameObject());
        }
    listStatBar.clear();
    if (const StatBarData* labels = Labels(); labels && statBarPref && content)
        for (const MainStatConfig& config : labels->listMainStatConfig) {
            auto* bar = Engine::Instantiate(*statBarPref, content.get());
            bar->gameObject()->SetActive(true);
            bar->Init(config, MainStatText(config.cardHeroType, stats));
            listStatBar.emplace_back(bar);
        }
    UpdateStat(stats);
}

void StatInfo::UpdateStat(const BaseStats& stats) {
    target_ = TotalPower(stats);
    float shown = 0;
    // The count starts from the number on screen, so a change in mid-count goes on from there. The
    // text must be a number to its very end: "120" starts at 120, "12k" at 0. A panel marked
    // IsClone starts at 0.
    if (!IsClone && totalS && !totalS->text.empty()) {
        char* end = nullptr;
        const float read = std::strtof(totalS->text.c_str(), &end);
        if (end && *end == '\0') shown = read;
    }
    currentDisplayValue = shown;
    // Stops the earlier count, or both would write the total in turn.
    count_.Kill();
    Engine::Ref<StatInfo> self(this);
    count_ = Engine::Tweens::Float(shown, target_, kCountSeconds, [self](float v) {
                 if (!self) return;
                 self->currentDisplayValue = v;
                 SetText(self->totalS, Whole(v));
             }).SetEase(Engine::Ease::OutQuad);
}

void StatInfo::UpdateInfo(const EventData&) {
    Init();
}

}  // namespace Vexlore
