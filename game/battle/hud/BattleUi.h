#pragma once
// The power bar of the battle HUD: the allies' share of the two sides' total power as the bar's
// length along its axis (its height by default), both totals, and the change the card being
// dragged would make.
#include <string>
#include <utility>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventHandler.h"

namespace Vexlore {

class BattleUi : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> progressBar, progressBg;
    Engine::Ref<Engine::Text> playerPowerTxt, enemyPowerTxt;
    Engine::Ref<Engine::Text> changePlayerPowerTxt, changeEnemyPowerTxt;
    // The axis along which the bar fills: vertical (its height), or horizontal for a bar laid
    // across the top of the screen (its width).
    Engine::RectTransform::Axis fillAxis = Engine::RectTransform::Axis::Vertical;

    static constexpr Engine::Color kRed{1, 0, 0, 1};
    static constexpr Engine::Color kGreen{0, 1, 0, 1};

    BattleUi() = default;
    BattleUi(const BattleUi& other) = default;
    BattleUi& operator=(const BattleUi&) = delete;

    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

    // ChangePower: both totals and the bar.
    void UpdatePower(const EventData& data = {});
    // CheckPower: the magic circle's preview.
    void CheckPower(const EventData& data = {});

    // The allies' share of the bar; half when both totals are 0.
    static float Share(float player, float enemy);
    // A whole number, halves away from zero ("0" for anything that rounds to zero).
    static std::string Whole(float value);
    // "+12" or "-40".
    static std::string Signed(float value);

private:
    void ShowChange(Engine::Text* text, float value, bool forEnemy);

    bool subscribed_ = false;
};

}  // namespace Vexlore
