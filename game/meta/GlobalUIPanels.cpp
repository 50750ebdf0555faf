// The HUD's panels: collection and loadout, the level title transition, the bars, the offline reward.
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/core/navigation/SceneManager.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/HudRules.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::Show;
using PanelUtil::ShowOf;

}  // namespace

// ---- collection and loadout ----

void GlobalUI::OpenCollection() {
    // The panel is shown before UpdateNotify runs at the end, because the card badge is hidden
    // only if this panel is already active.
    Show(panelCollection, true);
    if (!Profile::TakeListSelectedCard().empty())
        for (const auto& slot : listSelectedCard)
            if (slot) slot->SetupSelectedCard();
    // The runner is held while the collection covers the screen. CloseCollection releases it.
    MetaServices::SetRunnerCanMove(false);
    if (btnAdsMoney) {
        // The pulse loops without end, so its handle is kept: it is killed here before another
        // starts, and in AdsMoney once the video has been watched.
        adsMoneyPulse_.Kill();
        Engine::Transform& t = btnAdsMoney->transform();
        adsMoneyPulse_ =
            Engine::Tweens::DOScale(t, t.localScale() * 1.1f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    UpdateNotify();
}

void GlobalUI::CloseCollection() {
    Show(panelCollection, false);
    MetaServices::SetRunnerCanMove(true);
    UpdateNotify();
}

// Coins are added only after a watched video. The button is then hidden and its endless pulse
// stopped, while an unfinished video leaves both as they are.
void GlobalUI::AdsMoney() {
    Engine::Ref<GlobalUI> self(this);
    MetaServices::ShowRewardedVideo("AddMoneyCollection", [self](RewardedVideoState state) {
        if (state != RewardedVideoState::Watched || !self) return;
        Profile::SetCoinAmount(Profile::CoinAmount() + kAdsMoneyCoins);
        self->UpdateMoney(false);
        self->UpdateCurrencyUI();
        self->CheckCanUpgrade();
        self->adsMoneyPulse_.Kill();
        ShowOf(self->btnAdsMoney, false);
    });
}

// The chosen card is stored before the slots are told, so that they can read it while they
// highlight. Every slot present gets the call.
void GlobalUI::UseCard(CardType type, int level) {
    currentCard = SelectedTile{type, level};
    for (const auto& slot : listSelectedCard)
        if (slot) slot->HighlightCardSlot();
}

void GlobalUI::ShowTutorialSelectCard() {
    Show(panelTutorialSelectCard, true);
    // The lesson's own slot stands for the home row until it closes.
    if (HomeUI* home = HomeUI::Instance()) Show(home->panelSelectCardStart, false);
    MetaServices::SetRunnerCanMove(false);
}

// A lesson may start only when nothing else holds the player's attention: the HUD and the home
// screen have both started, none of the listed panels is open, no home lesson is up and the battle
// is still waiting.
bool GlobalUI::ReadyForLesson() const {
    // The HUD opens the calendar and the offline reward on its first frame.
    if (!started()) return false;
    // The list holds pointers to the fields, so each test reads the current panel. A panel that is
    // not set counts as closed.
    for (const auto* panel : {&panelDaily, &panelBonusDaily, &panelOffline, &panelDailyMission, &panelLucky,
                              &panelTutorialSelectCard})
        if (*panel && (*panel)->activeInHierarchy()) return false;
    const HomeUI* home = HomeUI::Instance();
    if (!home || !home->started() || home->LessonShown()) return false;
    const GameController* battle = GameController::Instance();
    // Having no battle controller yet also counts as ready.
    return !battle || battle->currentState() == GameState::Wait;
}

void GlobalUI::OnFinishTutorialSelectCard() {
    ShowOf(btnOpenCollection, false);
    ShowOf(btnOpenLuckyPanel, true);
}

// ---- level title and bars ----

void GlobalUI::HideTopHomeUi() {
    // The gem target goes at once, but the top bars are swapped only in the callback, after the
    // title has finished its flight.
    if (gemTarget) gemTarget->gameObject()->SetActive(false);
    Engine::Ref<GlobalUI> self(this);
    AnimateLevelTextTransition(0.5f, [self] {
        if (!self) return;
        Show(self->homeTopUi, false);
        Show(self->gameplayTopUi, true);
        Show(self->moneyBarObj, true);
        Show(self->gemBarObj, false);
    });
}

// Flies the home title onto the place and size of the gameplay title, then swaps the two. The
// gameplay title is hidden first so that only one is seen during the flight.
void GlobalUI::AnimateLevelTextTransition(float duration, std::function<void()> onComplete) {
    Show(UILevelTxtGameplay, false);
    Show(UILevelTxtHome, true);
    Engine::Ref<GlobalUI> self(this);
    // Common ending for both the animated and the immediate path. The home title is hidden before
    // it goes back to its old place and scale, so the jump is not seen. The callback runs last,
    // when the gameplay title and the replay button are already up.
    auto finish = [self, onComplete](Engine::Vec3 homePos, Engine::Vec3 homeScale) {
        if (!self) return;
        if (self->UILevelTxtHome) {
            self->UILevelTxtHome->SetActive(false);
            self->UILevelTxtHome->transform().SetPosition(homePos);
            self->UILevelTxtHome->transform().SetLocalScale(homeScale);
        }
        Show(self->UILevelTxtGameplay, true);
        ShowOf(self->btnReplay, true);
        MetaServices::SetReadyReload();
        if (onComplete) onComplete();
    };
    // With either title missing there is nothing to fly, so the ending runs immediately and the
    // caller still gets its callback.
    if (!UILevelTxtHome || !UILevelTxtGameplay) {
        finish(Engine::Vec3(0), Engine::Vec3(1));
        return;
    }
    Engine::Transform& home = UILevelTxtHome->transform();
    const Engine::Transform& target = UILevelTxtGameplay->transform();
    const Engine::Vec3 homePos = home.position(), homeScale = home.localScale();
    titleMove_.Kill();
    titleScale_.Kill();
    titleMove_ = Engine::Tweens::DOMove(home, target.position(), duration).SetEase(Engine::Ease::InOutQuad);
    // Only the scale tween carries the ending. Both tweens share one duration, and hanging it on
    // each would run the callback twice.
    titleScale_ = Engine::Tweens::DOScale(home, target.localScale(), duration)
                      .SetEase(Engine::Ease::InOutQuad)
                      .OnComplete([finish, homePos, homeScale] { finish(homePos, homeScale); });
}

// Reaches the state of HideTopHomeUi in one step and also hides the bottom bar. The title tweens
// are killed first so that a flight under way does not go on moving the home title.
void GlobalUI::HideHomeUINoAnim() {
    titleMove_.Kill();
    titleScale_.Kill();
    if (gemTarget) gemTarget->gameObject()->SetActive(false);
    Show(UILevelTxtHome, false);
    Show(UILevelTxtGameplay, true);
    ShowOf(btnReplay, true);
    MetaServices::SetReadyReload();
    Show(homeTopUi, false);
    Show(gameplayTopUi, true);
    Show(moneyBarObj, true);
    Show(gemBarObj, false);
    HideBotUI();
}

void GlobalUI::HideBotUI() {
    Show(botUi, false);
}

void GlobalUI::HideCollection() {
    ShowOf(btnOpenCollection, false);
    Show(panelCollection, false);
}

void GlobalUI::HideHomeButtons() {
    ShowOf(btnOpenCollection, false);
    ShowOf(btnOpenLuckyPanel, false);
    ShowOf(btnOpenDailyMissionPanel, false);
}

void GlobalUI::HideTouchField() {
    Show(touchField, false);
}

void GlobalUI::ReplayLevel() {
    SceneManager::OpenPopup(SceneID::RestartLevelUI);
}

// Home means that the gameplay is still in Init and the home bar is really visible. If either
// object is missing the answer is no.
bool GlobalUI::AtHome() const {
    const Gameplay* gameplay = Gameplay::Instance();
    return gameplay && gameplay->state() == Gameplay::State::Init && homeTopUi &&
           homeTopUi->activeInHierarchy();
}

// Away from home the back button does nothing here, so a run is not interrupted by the quit popup.
void GlobalUI::OnBackButtonPressed() {
    if (AtHome()) SceneManager::OpenPopup(SceneID::QuitGameUI);
}

// ---- offline reward ----

int GlobalUI::OfflineRewardNow() {
    // Worked out from the stored log-out time on each call, so the result drops once
    // FinishOfflineClaim has stamped a new time.
    return HudRules::OfflineRewardCoins(HudRules::OfflineHours(Profile::LogOutTime(), ProfileTime::Now()));
}

void GlobalUI::ShowOfflineReward() {
    // If the offer is switched off the amount is forced to zero, which takes the same path as
    // having earned nothing and keeps the panel hidden.
    offlineReward = offerOffline_ ? OfflineRewardNow() : 0;
    if (offlineReward <= 0) {
        Show(panelOffline, false);
        return;
    }
    if (txtOfflineReward) txtOfflineReward->text = Utility::Convert(offlineReward);
    // Doubled as a floating-point number, which keeps a large reward from overflowing an int. A
    // reward of 150 shows 150 on one label and 300 on the other.
    if (txtOfflineRewardAd) txtOfflineRewardAd->text = Utility::Convert(2.0 * offlineReward);
    Show(panelOffline, true);
}

// Pays what is due at the moment of the press, not the amount stored when the panel opened.
void GlobalUI::ClaimOfflineReward() {
    FinishOfflineClaim(OfflineRewardNow());
}

void GlobalUI::ClaimOfflineRewardAd() {
    Engine::Ref<GlobalUI> self(this);
    MetaServices::ShowRewardedVideo("BonusOfflineAds", [self](RewardedVideoState state) {
        if (state != RewardedVideoState::Watched || !self) return;
        MetaServices::LogEvent("level_" + std::to_string(Profile::Level()) + "_claim_bonus_offline_reward");
        // The amount is computed before the call, because FinishOfflineClaim moves the log-out
        // time on which it depends.
        self->FinishOfflineClaim(2 * OfflineRewardNow());
    });
}

// Takes the final amount, already doubled if a video was watched. Both claim paths end here, so
// the coins, the time stamp and the panel change together.
void GlobalUI::FinishOfflineClaim(int coins) {
    Profile::SetCoinAmount(Profile::CoinAmount() + coins);
    UpdateMoney(false);
    UpdateCurrencyUI();
    // Stamping now makes a second press (or the next level's HUD) find nothing left to claim.
    SaveQuitTime();
    Profile::SetLogOutTime(ProfileTime::Now());
    offlineReward = 0;
    Show(panelOffline, false);
}

}  // namespace Vexlore
