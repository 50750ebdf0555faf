/*
 * Runs the screen before a level: it sells damage and health upgrades for coins or a video, gives
 * cards for a video, and leads the player through the early lessons. Awake resets the ally boost
 * and registers the screen with the runner and HUD links; Start then wires the buttons and picks
 * the state for the level. Every purchase ends in LogicUpgradeDamage or LogicUpgradeHp, which
 * raise a counter and derive the boost, prices and video marks from it. SetTouchField keeps the
 * runner's and the HUD's drag fields in step, and once CloseUpdate has set closed the finger no
 * longer appears.
 */
#include "game/meta/HomeUI.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaInstances.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"
#include "game/util/Money.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::Show;
using PanelUtil::ShowOf;

using PanelUtil::Enable;
std::string LevelEvent(const char* suffix) {
    return "level_" + std::to_string(Profile::Level()) + suffix;
}

}  // namespace

HomeUI* HomeUI::Instance() {
    return MetaInstance<HomeUI>::Get();
}

void HomeUI::Awake() {
    MetaInstance<HomeUI>::Set(this);
    // A new level starts without upgrades.
    MetaServices::SetAllyBoost(1, 1);
    RunnerUiLinks::Get().homeUi.Install(this);
    HudLinks::Get().homeUi.Install(this);
    // The upgrade area breathes until the level-1 check (or the run) stops it.
    if (updateUIGO) {
        Engine::Transform& t = updateUIGO->transform();
        tweener =
            Engine::Tweens::DOScale(t, t.localScale() * 1.03f, 0.8f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

// Undoes what Awake and Start registered. The event handler is built from the same object and
// method as in Start so that it matches the subscription, and the links must not keep pointing at
// a destroyed screen.
void HomeUI::OnDestroy() {
    EventManager::Unsubscribe(EventType::CoinAmountChanged, EventHandler(this, &HomeUI::OnCoinAmountChanged));
    RunnerUiLinks::Get().homeUi.Uninstall(this);
    HudLinks::Get().homeUi.Uninstall(this);
    MetaInstance<HomeUI>::Clear(this);
}

void HomeUI::OnBackButtonPressed() {
    if (GlobalUI* hud = GlobalUI::Instance()) hud->OnBackButtonPressed();
}

void HomeUI::Start() {
    EventManager::Subscribe(EventType::CoinAmountChanged, EventHandler(this, &HomeUI::OnCoinAmountChanged));
    if (btnAds3Cards) btnAds3Cards->onClick.AddListener([this] { Ads3Cards(); });
    if (btnUnderstandTutorialChicken)
        btnUnderstandTutorialChicken->onClick.AddListener([this] { UnderstandTutoChicken(); });
    if (btnUpDmg) btnUpDmg->onClick.AddListener([this] { OnDamageUpgrade(); });
    if (btnUpHp) btnUpHp->onClick.AddListener([this] { OnHpUpgrade(); });
    if (btnUpDamageTutorialLv2)
        btnUpDamageTutorialLv2->onClick.AddListener([this] { TutorialUpgradeDamage(); });
    if (btnUpHpTutorialLv2) btnUpHpTutorialLv2->onClick.AddListener([this] { TutorialUpgradeHp(); });
    ShowOf(btnAds3Cards, false);

    const int level = Profile::Level();
    // The first level offers no upgrades, so the breathing stops and both buttons go.
    if (level == 1) {
        tweener.Kill();
        ShowOf(btnUpDmg, false);
        ShowOf(btnUpHp, false);
    }
    // Movement is allowed by default and taken back below if the lesson opens, so this line has to
    // come before that block.
    MetaServices::SetRunnerCanMove(true);
    // The level-2 lesson walks the player through both upgrades before the first run of it.
    const bool lesson = level == 2 && !Profile::IsTutorialLevel2() && panelTutorialLevel2;
    if (!lesson) EnableTouchField();
    if (lesson) {
        Show(panelTutorialLevel2, true);
        // The lesson shows one button at a time. Health stays hidden until TutorialUpgradeDamage
        // swaps the two, and the normal upgrade buttons are off until TutorialUpgradeHp turns them
        // on again.
        ShowOf(btnUpDamageTutorialLv2, true);
        ShowOf(btnUpHpTutorialLv2, false);
        Enable(btnUpDmg, false);
        Enable(btnUpHp, false);
        SetTouchField(false);
        MetaServices::SetRunnerCanMove(false);
    }
    if (level == 1 && panelTutorialChicken) {
        Show(panelTutorialChicken, true);
        ShowOf(btnUnderstandTutorialChicken, false);  // the runner shows it at the castle
    }
    amountMoney = 0;
    // Replaces the initial price fields with values from the configuration before the delayed
    // CheckUpdateButton compares coins with them.
    RefreshPrices();

    if (hand) {
        Engine::Transform& t = hand->transform();
        // The finger first moves to the left end, then swings between both ends. If it starts at
        // 0, it covers 200 units in one second and then 400 in two, so its speed stays the same.
        tweener1 =
            Engine::Tweens::DOLocalMoveX(t, -200.f, 1.f).SetEase(Engine::Ease::Linear).OnComplete([this] {
                // The object may have gone by the time the first leg ends.
                if (!hand) return;
                tweener2 = Engine::Tweens::DOLocalMoveX(hand->transform(), 200.f, 2.f)
                               .SetEase(Engine::Ease::Linear)
                               .SetLoops(-1, Engine::LoopType::Yoyo);
            });
    }
    Engine::Ref<HomeUI> self(this);
    // The first check of the video marks waits a tenth of a second. The link ties the delayed call
    // to this object, and the reference is tested as well.
    Engine::Tweens::DelayedCall(0.1f, [self] {
        if (self) self->CheckUpdateButton();
    }).SetLink(gameObject());
}

void HomeUI::OnCoinAmountChanged() {
    Engine::Log::Info("Update Button status");
    CheckUpdateButton();
}

// A mark means that the next buy costs a video. At a price of 300, 299 coins show it and 300 do
// not. At the level's cap it is hidden whatever the coins are.
void HomeUI::CheckUpdateButton() {
    const int coins = Profile::CoinAmount();
    Show(adsBtnDmg, coins < dmgPriceInt && dmgUpgrades < DamageConfig().maxPerLevel);
    Show(adsBtnHp, coins < hpPriceInt && hpUpgrades < HpConfig().maxPerLevel);
}

// Without a configuration the default values apply. The fallback is static because a reference to
// it is returned.
const HomeUpgradeConfig& HomeUI::DamageConfig() const {
    static const HomeUpgradeConfig fallback;
    return metaConfig ? metaConfig->upgradeDamage : fallback;
}

const HomeUpgradeConfig& HomeUI::HpConfig() const {
    static const HomeUpgradeConfig fallback;
    return metaConfig ? metaConfig->upgradeHp : fallback;
}

// The step is widened to 64 bits before multiplying, so a large product does not overflow an int.
// With a base of 300 and a step of 100, the third buy, after two bought, costs 500.
int HomeUI::PriceOf(const HomeUpgradeConfig& config, int bought) {
    return Money::Add(config.basePrice, static_cast<int64_t>(config.priceStep) * bought);
}

// Each buy in a level costs more than the last, up to the level's cap; the button says what the
// upgrades give so far.
void HomeUI::RefreshPrices() {
    dmgPriceInt = PriceOf(DamageConfig(), dmgUpgrades);
    hpPriceInt = PriceOf(HpConfig(), hpUpgrades);
    const bool dmgMax = dmgUpgrades >= DamageConfig().maxPerLevel;
    const bool hpMax = hpUpgrades >= HpConfig().maxPerLevel;
    if (txtPriceDmg) txtPriceDmg->text = dmgMax ? "MAX" : Utility::Convert(dmgPriceInt);
    if (txtPriceHp) txtPriceHp->text = hpMax ? "MAX" : Utility::Convert(hpPriceInt);
    // Rounds instead of cutting off, since a float such as 1.15 lies slightly below its decimal
    // value and would otherwise read "+14%" in place of "+15%".
    auto bonus = [](float factor) {
        return "+" + std::to_string(static_cast<int>(std::lround((factor - 1.f) * 100.f))) + "%";
    };
    if (txtBonusDmg) txtBonusDmg->text = bonus(DamageFactor());
    if (txtBonusHp) txtBonusHp->text = bonus(HealthFactor());
    // At the cap the button is only ever switched off here; the counters do not go down within a
    // level.
    if (btnUpDmg && dmgMax) btnUpDmg->interactable = false;
    if (btnUpHp && hpMax) btnUpHp->interactable = false;
}

void HomeUI::SpawnUpgradeEffect() {
    Engine::Vec3 at;
    // The position is filled in by the call, so it is valid only when that returns true. Without
    // an effect or a position only the sound plays.
    if (effectUpgrade && MetaServices::RunnerFirstCardPosition(at)) {
        Engine::GameObject* fx = Engine::Instantiate(*effectUpgrade, at, Engine::Quat(1, 0, 0, 0));
        fx->SetActive(true);
        Engine::Ref<Engine::GameObject> made(fx);
        // The effect is removed after two seconds, unless something else has destroyed it before
        // then.
        Engine::Tweens::DelayedCall(2.f, [made] {
            if (made) Engine::Destroy(made.get());
        });
    }
    MetaServices::PlaySfx("evolve");
}

// Pays with coins if they cover the price and offers a video if not. The effect plays in both
// cases, before the outcome of the video is known.
void HomeUI::OnDamageUpgrade() {
    if (dmgUpgrades >= DamageConfig().maxPerLevel) return;
    SpawnUpgradeEffect();
    if (Profile::CoinAmount() < dmgPriceInt) {
        Engine::Ref<HomeUI> self(this);
        MetaServices::ShowRewardedVideo("UpgradeDmgAds", [self](RewardedVideoState state) {
            if (state != RewardedVideoState::Watched || !self) return;
            // The cap is tested again because the count may have risen between the press and the
            // end of the video.
            if (self->dmgUpgrades >= self->DamageConfig().maxPerLevel) return;
            MetaServices::LogEvent(LevelEvent("_Upgrade_dmg_ads"));
            self->LogicUpgradeDamage();
        });
        return;
    }
    Profile::SetCoinAmount(Money::Sub(Profile::CoinAmount(), dmgPriceInt));
    MetaServices::LogEvent(LevelEvent("_UpgradeDmg"));
    LogicUpgradeDamage();
}

// Follows the same path as the damage upgrade, with its own counter, price and cap.
void HomeUI::OnHpUpgrade() {
    if (hpUpgrades >= HpConfig().maxPerLevel) return;
    SpawnUpgradeEffect();
    if (Profile::CoinAmount() < hpPriceInt) {
        Engine::Ref<HomeUI> self(this);
        MetaServices::ShowRewardedVideo("UpgradeHpAds", [self](RewardedVideoState state) {
            if (state != RewardedVideoState::Watched || !self) return;
            if (self->hpUpgrades >= self->HpConfig().maxPerLevel) return;
            MetaServices::LogEvent(LevelEvent("_Upgrade_hp_ads"));
            self->LogicUpgradeHp();
        });
        return;
    }
    Profile::SetCoinAmount(Money::Sub(Profile::CoinAmount(), hpPriceInt));
    MetaServices::LogEvent(LevelEvent("_UpgradeHp"));
    LogicUpgradeHp();
}

// The order matters. The factors are computed from the counter, so it rises first; the boost is
// set before the allies are recalculated; and the prices are renewed before the marks compare
// coins with them. With a bonus of 0.1 per buy, the second buy gives a factor of 1.2.
void HomeUI::LogicUpgradeDamage() {
    ++dmgUpgrades;
    MetaServices::SetAllyBoost(DamageFactor(), HealthFactor());
    MetaServices::RecalculateAllies();
    RefreshPrices();
    CheckUpdateButton();
}

void HomeUI::LogicUpgradeHp() {
    ++hpUpgrades;
    // Both factors are passed together, so a health upgrade hands over the damage bonus already
    // bought as well.
    MetaServices::SetAllyBoost(DamageFactor(), HealthFactor());
    MetaServices::RecalculateAllies();
    RefreshPrices();
    CheckUpdateButton();
    MetaServices::PlaySfx("upgrade");
}

// The level-2 lesson's upgrades are on the house, once each: level 1 leaves too few coins for the
// price, and a lesson should not send the player to two videos.
void HomeUI::TutorialUpgradeDamage() {
    SpawnUpgradeEffect();
    LogicUpgradeDamage();
    ShowOf(btnUpDamageTutorialLv2, false);
    ShowOf(btnUpHpTutorialLv2, true);
}

// Last step of the lesson. It gives back the normal buttons, the drag fields and the runner's
// movement that Start took away, and sets the profile flag so that the lesson does not open again.
void HomeUI::TutorialUpgradeHp() {
    SpawnUpgradeEffect();
    LogicUpgradeHp();
    Enable(btnUpDmg, true);
    Enable(btnUpHp, true);
    Profile::SetIsTutorialLevel2(true);
    Show(panelTutorialLevel2, false);
    EnableTouchField();
    MetaServices::SetRunnerCanMove(true);
}

// The button is hidden once the video has been watched, so the offer is used up. An unfinished
// video leaves it available.
void HomeUI::Ads3Cards() {
    Engine::Ref<HomeUI> self(this);
    MetaServices::ShowRewardedVideo("Ads3Card", [self](RewardedVideoState state) {
        if (state != RewardedVideoState::Watched || !self) return;
        MetaServices::RunnerPlayHandGetCard();
        ShowOf(self->btnAds3Cards, false);
        self->StartRoutine([self]() -> Engine::Routine { return self->GiveThreeCards(); });
    });
}

// The cards arrive one by one, at about 0.3, 0.6 and 0.9 seconds, and the runner's cards are
// updated once after the last.
Engine::Routine HomeUI::GiveThreeCards() {
    for (int i = 0; i < 3; ++i) {
        co_await Engine::Seconds(0.3f);
        MetaServices::RunnerGetRandomCard();
        MetaServices::LogEvent("mutiply_card_reward_watch_level_" + std::to_string(Profile::Level()));
    }
    MetaServices::RunnerUpdateCards();
}

// Confirming the lesson hands over the chicken card and opens the drag fields before the runner is
// told that the tutorial has ended.
void HomeUI::UnderstandTutoChicken() {
    Show(panelTutorialChicken, false);
    MetaServices::RunnerGetSelectedCard(CardType::Chicken);
    EnableTouchField();
    MetaServices::RunnerEndTutorial();
}

// The drag fields that start the run: the runner's, and the HUD's, which may open after this
// screen (the HUD hides its own when it opens). The finger shows only while a drag can start the
// run from the home screen.
void HomeUI::SetTouchField(bool on) {
    MetaServices::SetRunnerTouchFieldImage(on);
    Show(hand, on && !closed);
    if (GlobalUI* hud = GlobalUI::Instance())
        if (hud->touchField) hud->touchField->SetActive(on);
}

// Sets the fields at once for the runner. If the HUD is not there yet, a routine waits for it and
// sets them a second time.
void HomeUI::EnableTouchField() {
    SetTouchField(true);
    if (GlobalUI::Instance()) return;
    StartRoutine([this]() -> Engine::Routine {
        // Named: g++ 12 destroys a temporary inside co_await twice.
        Engine::Wait hudUp = Engine::Until([] { return GlobalUI::Instance() != nullptr; });
        co_await hudUp;
        co_await Engine::NextFrame();  // after the HUD's own opening steps
        SetTouchField(true);
    });
}

// The flag is set so that a later SetTouchField, such as the one from the waiting routine, cannot
// bring the finger back. Killing the first tween also keeps its ending from starting the second.
void HomeUI::CloseUpdate() {
    closed = true;
    tweener1.Kill();
    tweener2.Kill();
    Show(hand, false);
    Show(updateUIGO, false);
    Show(panelSelectCardStart, false);
}

void HomeUI::EndTween() {
    for (Engine::Tween* t : {&tweener, &tweener1, &tweener2, &tweener3, &tweener4, &tweener5, &tweener6})
        t->Kill();
}

void HomeUI::Close() {
    ShowOf(btnAds3Cards, false);
}

void HomeUI::ShowPanelAutoAds() {
    Show(panelAutoAds, true);
}

// Returns null when the button is not set, so callers have to test the result.
Engine::GameObject* HomeUI::BtnAds3Cards() {
    return btnAds3Cards ? btnAds3Cards->gameObject() : nullptr;
}

// Looks at real visibility, parents included, so a lesson under a hidden parent does not count as
// shown.
bool HomeUI::LessonShown() const {
    return panelTutorialLevel2 && panelTutorialLevel2->activeInHierarchy();
}

bool HomeUI::IsTutorialChickenShown() {
    return panelTutorialChicken && panelTutorialChicken->activeInHierarchy();
}

// Start hides this button when it opens the chicken panel, so the lesson can be confirmed only
// after this call.
void HomeUI::ShowTutorialChickenConfirm() {
    ShowOf(btnUnderstandTutorialChicken, true);
}

void HomeUI::HideTutorialChicken() {
    Show(panelTutorialChicken, false);
}

}  // namespace Vexlore
