/*
 * Shows the balance of power in a battle and the change a move would bring. Start draws the totals
 * once and then subscribes to two events: ChangePower redraws the totals and the bar from
 * GameController, and CheckPower shows the preview worked out by MagicCircle. When either source
 * is absent, its values count as zero. OnDestroy undoes the subscriptions, guarded by a flag that
 * records whether Start made them.
 */
#include "game/battle/hud/BattleUi.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/level/GameController.h"
#include "game/core/EventManager.h"

namespace Vexlore {

void BattleUi::OnCloned(const Engine::CloneMap& map) {
    map.Remap(progressBar);
    map.Remap(progressBg);
    map.Remap(playerPowerTxt);
    map.Remap(enemyPowerTxt);
    map.Remap(changePlayerPowerTxt);
    map.Remap(changeEnemyPowerTxt);
    // A copy of a started object brings the flag along as true although the copy hasn't
    // subscribed, so it starts over as false.
    subscribed_ = false;
}

void BattleUi::Start() {
    UpdatePower();
    EventManager::Subscribe(EventType::ChangePower, {this, &BattleUi::UpdatePower});
    EventManager::Subscribe(EventType::CheckPower, {this, &BattleUi::CheckPower});
    subscribed_ = true;
}

void BattleUi::OnDestroy() {
    if (!subscribed_) return;
    EventManager::Unsubscribe(EventType::ChangePower, {this, &BattleUi::UpdatePower});
    EventManager::Unsubscribe(EventType::CheckPower, {this, &BattleUi::CheckPower});
    subscribed_ = false;
}

float BattleUi::Share(float player, float enemy) {
    // With 30 against 10 the total is 40 and the share 0.75, so a background 400 long gives a bar
    // of 300.
    const float total = player + enemy;
    // Nothing on either side: an even bar rather than an undefined one.
    if (!(total > 0)) return 0.5f;
    return player / total;
}

std::string BattleUi::Whole(float value) {
    const long long rounded = std::llround(static_cast<double>(value));
    return std::to_string(rounded);
}

std::string BattleUi::Signed(float value) {
    // The sign is written separately, so Whole gets the absolute value; otherwise -40 would come
    // out as "--40".
    return (value < 0 ? "-" : "+") + Whole(std::fabs(value));
}

void BattleUi::UpdatePower(const EventData&) {
    const GameController* battle = GameController::Instance();
    const auto [player, enemy] = battle ? battle->GetPowers() : std::pair<float, float>{0, 0};
    if (Engine::Text* t = playerPowerTxt.get()) t->text = Whole(player);
    if (Engine::Text* t = enemyPowerTxt.get()) t->text = Whole(enemy);
    Engine::RectTransform* bar = progressBar.get();
    Engine::RectTransform* bg = progressBg.get();
    if (bar && bg) {
        const bool vertical = fillAxis == Engine::RectTransform::Axis::Vertical;
        const float length = vertical ? bg->rect().height : bg->rect().width;
        bar->SetSizeWithCurrentAnchors(fillAxis, Share(player, enemy) * length);
    }
}

void BattleUi::CheckPower(const EventData&) {
    const MagicCircle* circle = MagicCircle::Instance();
    const auto [player, enemy] = circle ? circle->CalculateChangePower() : std::pair<float, float>{0, 0};
    ShowChange(changePlayerPowerTxt.get(), player, false);
    ShowChange(changeEnemyPowerTxt.get(), enemy, true);
}

void BattleUi::ShowChange(Engine::Text* text, float value, bool forEnemy) {
    if (!text) return;
    // A change of exactly zero hides the label, and the next nonzero one shows it again.
    text->gameObject()->SetActive(value != 0);
    if (value == 0) return;
    text->text = Signed(value);
    // A loss for the enemy is good news.
    const bool good = forEnemy ? value < 0 : value >= 0;
    text->color = good ? kGreen : kRed;
}

}  // namespace Vexlore
