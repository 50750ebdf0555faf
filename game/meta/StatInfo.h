#pragma once
// The hero's strength panel: the total power counting up, and one bar per main stat.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventHandler.h"
#include "game/data/BaseStats.h"
#include "game/data/StatBarData.h"

namespace Vexlore {

class StatBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> avt;
    Engine::Ref<Engine::Text> nameStat, statS;
    MainStatConfig statConfig;
    CardHeroMainType typeBonus = CardHeroMainType::Attack;

    void Init(const MainStatConfig& config, const std::string& text);
    void UpdateStat(const std::string& text);
    void OnCloned(const Engine::CloneMap& map) override;
};

class StatInfo : public Engine::Behaviour {
public:
    static constexpr float kCountSeconds = 1.5f;

    Engine::Ref<Engine::Transform> content;
    Engine::Ref<StatBar> statBarPref;
    std::vector<Engine::Ref<StatBar>> listStatBar;
    Engine::Ref<Engine::Text> totalS;
    float currentDisplayValue = 0;
    bool IsClone = false;

    void Start() override;
    void OnDestroy() override;

    void Init();
    void UpdateStat(const BaseStats& stats);
    void UpdateInfo(const EventData& data = {});

    // The hero's total power, attack and defence ratings.
    static float TotalPower(const BaseStats& stats);
    static std::string MainStatText(CardHeroMainType type, const BaseStats& stats);
    // The value the count now aims at.
    float Target() const { return target_; }

private:
    Engine::Tween count_;
    float target_ = 0;
    bool subscribed_ = false;
};

}  // namespace Vexlore
