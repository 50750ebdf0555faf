/*
 * Banks a level's earnings as the screen opens, then lets a swinging arrow pick the multiplier
 * that a rewarded video pays on top. Start() copies the battle's figures, banks the plain amounts,
 * counts the keys and unlocks due cards; each Update() then moves the arrow and redraws the
 * amounts from its new place. OnWatchAd() freezes the arrow and multiplier before it asks for the
 * video, and the callback adds just the part above what is already banked. SendEvent() and
 * SetCoinLost() are virtual steps inside Awake() and Start(), so a derived screen can replace them
 * and keep the order.
 */
#include "game/meta/WinUI.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/links/BattleLinks.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaInstances.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/WinRewards.h"
#include "game/profile/Profile.h"
#include "game/util/Money.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

void SetText(const Engine::Ref<Engine::Text>& text, double value) {
    if (text) text->text = Utility::Convert(value);
}
using PanelUtil::Enable;

}  // namespace

WinUI* WinUI::Instance() {
    return MetaInstance<WinUI>::Get();
}

const DataConfig& WinUI::Config() const {
    // The screen's own config asset comes first; the battle's config stands in when none is set.
    return dataConfigSo ? dataConfigSo->DataConfig : BattleLinks::Config();
}

void WinUI::Awake() {
    MetaInstance<WinUI>::Set(this);
    BindButtons();
    SendEvent();
}

void WinUI::OnDestroy() {
    MetaInstance<WinUI>::Clear(this);
}

void WinUI::BindButtons() {
    if (btnNoThanks) btnNoThanks->onClick.AddListener([this] { OnNoThanks(); });
    if (btnWatchAd) btnWatchAd->onClick.AddListener([this] { OnWatchAd(); });
    // The index is captured by value, so each star button reports its own position.
    for (size_t i = 0; i < starButtons.size(); ++i)
        if (starButtons[i])
            starButtons[i]->onClick.AddListener([this, i] { ActiveRateStar(static_cast<int>(i)); });
    if (btnRate) btnRate->onClick.AddListener([this] { RatePopupRate(); });
    if (btnCloseRate) btnCloseRate->onClick.AddListener([this] { CloseRatePopup(); });
    if (btnCloseNewCard) btnCloseNewCard->onClick.AddListener([this] { CloseNewCharPanel(); });
}

void WinUI::SendEvent() {
    // With the level counter at 7 the placement is "levelwin_7fs".
    MetaServices::ShowInterstitial("levelwin_" + std::to_string(Profile::Level()) + "fs");
}

// A win forfeits nothing. Start() calls this before it reads coinLost, so an override's value
// reaches both the battle and the banked sum.
void WinUI::SetCoinLost() {
    coinLost = 0;
}

void WinUI::Start() {
    levelAtOpen_ = Profile::Level();
    SetCoinLost();
    Gameplay* gameplay = Gameplay::Instance();
    if (gameplay) {
        // BaseCoins() reads the loss from the battle while there is one, so it has to be written
        // there before anything is banked.
        gameplay->CoinsLost = coinLost;
        // These copies keep the result available should the battle be gone later; the level's
        // reward is read from the copy in either case.
        coinsEarned_ = gameplay->CoinsEarned;
        coinReward_ = gameplay->curLevelConfig.coinReward;
        soulEarned_ = gameplay->SoulEarned;
    }
    hammers_ = MetaServices::AllyCount();

    // Banked at once: the video only ever adds on top.
    Profile::SetCoinAmount(Money::Add(Profile::CoinAmount(), BaseCoins()));
    Profile::SetSoulAmount(Money::Add(Profile::SoulAmount(), BaseSouls()));
    Profile::SetHammerAmount(Money::Add(Profile::HammerAmount(), BaseHammers()));

    Profile::SetCountKeyCollected(Profile::CountKeyCollected() + MetaServices::RunnerKeysCollected());
    ShowKeys(true);
    // From three keys on, the claim buttons give way to the chest panel after two seconds. The
    // plain amounts are banked by then, and ShowWinPanel() brings the buttons back.
    if (Profile::CountKeyCollected() > 2) {
        Enable(btnWatchAd, false);
        Enable(btnNoThanks, false);
        Engine::Ref<WinUI> self(this);
        // The call is linked to this object, and self is checked again before any panel is
        // touched.
        Engine::Tweens::DelayedCall(2.f, [self] {
            if (!self) return;
            if (self->panelOpenChest) self->panelOpenChest->SetActive(true);
            if (self->panelWin) self->panelWin->SetActive(false);
        }).SetLink(gameObject());
    }

    if (btnWatchAd) {
        Engine::Transform& t = btnWatchAd->transform();
        // The pulse is relative to the scale the button was given, and loops until its handle is
        // killed.
        tweener =
            Engine::Tweens::DOScale(t, t.localScale() * 1.1f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    if (txtMoneyCollect) {
        Engine::Transform& t = txtMoneyCollect->transform();
        tweener1 =
            Engine::Tweens::DOScale(t, t.localScale() * 1.05f, 0.4f).SetLoops(-1, Engine::LoopType::Yoyo);
    }

    // The plain amounts are written once, as the arrow does not affect them.
    SetText(txtMoneyCollectX1, BaseCoins());
    SetText(txtSoulCollectX1, BaseSouls());
    SetText(txtHammerCollectX1, BaseHammers());

    if (GlobalUI* hud = GlobalUI::Instance())
        if (hud->btnOpenCollection) hud->btnOpenCollection->gameObject()->SetActive(false);

    const int level = Profile::Level();
    // The result can be ignored: when no entry reaches the level, lvProgress keeps its initial 0
    // and the unlock below is skipped.
    WinRewards::UnlockProgress(Config().cardUnlockByLevelConfig, level, index, lvProgress);
    if (lvProgress >= 100.f && index >= 0 &&
        index < static_cast<int>(Config().cardUnlockByLevelConfig.size())) {
        for (const CardUnlockData::Card& card : Config().cardUnlockByLevelConfig[index].newCards) {
            bool unlocked = false;
            Profile::CheckDataCardIsUnlock(card.cardType, unlocked);
            // A card the player already has keeps the level it was raised to.
            if (unlocked) continue;
            // A disabled card is stored as unlocked at level 0, others at level 1.
            Profile::SaveDataCard(card.cardType, true, card.isDisable ? 0 : 1);
        }
    }
    // A step of no time leaves the arrow in place but sets the multiplier and fills the texts
    // before the first Update().
    StepArrowAndAmounts(0);
}

// Earned 120, reward 50 and lost 30 give 140. The battle's live figures win over the copies, so
// clearing the coins means clearing both.
int WinUI::BaseCoins() const {
    const Gameplay* gameplay = Gameplay::Instance();
    const int earned = gameplay ? gameplay->CoinsEarned : coinsEarned_;
    const int lost = gameplay ? gameplay->CoinsLost : coinLost;
    return Money::Sub(Money::Add(earned, coinReward_), lost);
}

int WinUI::BaseSouls() const {
    return soulEarned_;
}

int WinUI::BaseHammers() const {
    return hammers_;
}

// Without an arrow the position reads as 0, the middle of the bar, where the multiplier is 3.
float WinUI::ArrowX() const {
    return arrowXMoney ? arrowXMoney->transform().localPosition().x : 0.f;
}

void WinUI::Update() {
    // Real time keeps the arrow swinging at its own pace whatever the game's time scale is.
    StepArrowAndAmounts(Engine::Time::unscaledDeltaTime());
}

// The arrow moves and the amounts follow it in the same step, so what the screen shows always
// belongs to the sector the arrow is drawn over.
void WinUI::StepArrowAndAmounts(float seconds) {
    // Once a video is asked for, the multiplier and the texts must stay as the player saw them.
    if (adsCliked) return;
    if (arrowMoving && arrowXMoney) {
        Engine::Transform& t = arrowXMoney->transform();
        Engine::Vec3 p = t.localPosition();
        WinRewards::StepArrow(p.x, arrowDirection_, ratio, defaultArrSpeed, seconds);
        t.SetLocalPosition(p);
    }
    multiply = WinRewards::MultiplierAt(ArrowX());
    ShowAmounts(multiply);
}

// The base amounts are read afresh on each call, so what is shown depends on whether the run's
// coins have been cleared yet.
void WinUI::ShowAmounts(float factor) {
    SetText(txtMoneyCollect, static_cast<double>(factor) * BaseCoins());
    SetText(txtSoulCollect, static_cast<double>(factor) * BaseSouls());
    SetText(txtHammerCollect, static_cast<double>(factor) * BaseHammers());
    if (txtWatchAd) txtWatchAd->text = "CLAIM " + WinRewards::MultiplierLabel(factor) + " (video)";
}

void WinUI::ShowKeys(bool punch) {
    const int keys = Profile::CountKeyCollected();
    for (size_t i = 0; i < listKey.size(); ++i) {
        Engine::GameObject* slot = listKey[i].get();
        // The key picture is the slot's first child; a slot without one is skipped.
        if (!slot || slot->transform().childCount() == 0) continue;
        Engine::GameObject* mark = slot->transform().GetChild(0)->gameObject();
        // Two keys light slots 0 and 1; a count beyond the slots lights them all.
        const bool shown = static_cast<int>(i) < keys;
        mark->SetActive(shown);
        if (!shown || !punch) continue;
        Engine::Ref<Engine::Transform> markRef(&mark->transform());
        // The scale is set back to 1 at the end so the punch leaves no trace; the mark may be gone
        // by then, hence the check.
        Engine::Tweens::DOPunchScale(mark->transform(), 1.2f, 1.3f, 10, 1).OnComplete([markRef] {
            if (markRef) markRef->SetLocalScale(Engine::Vec3(1));
        });
    }
}

void WinUI::OnWatchAd() {
    tweener.Kill();
    adsCliked = true;
    // The multiplier is taken where the arrow stands: the arrow stops there with it.
    arrowMoving = false;
    Engine::Ref<WinUI> self(this);
    MetaServices::ShowRewardedVideo("WinBonusGems", [self](RewardedVideoState state) {
        // The answer may come after the screen has gone or begun to close, and then pays nothing,
        // as does a video not watched to the end.
        if (state != RewardedVideoState::Watched || !self || self->closing_) return;
        WinUI& ui = *self;
        // With 140 coins banked and a multiplier of 3 this adds 280, for 420 in all.
        Profile::SetCoinAmount(
            Money::Add(Profile::CoinAmount(), WinRewards::VideoExtra(ui.multiply, ui.BaseCoins())));
        Profile::SetSoulAmount(
            Money::Add(Profile::SoulAmount(), WinRewards::VideoExtra(ui.multiply, ui.BaseSouls())));
        Profile::SetHammerAmount(
            Money::Add(Profile::HammerAmount(), WinRewards::VideoExtra(ui.multiply, ui.BaseHammers())));
        MetaServices::LogEvent("mutiply_gold_reward_watch_" + std::to_string(Profile::Level()));
        // The multiplied amounts stay on screen while the coins of the run are cleared.
        ui.ShowAmounts(ui.multiply);
        ui.coinsEarned_ = 0;
        if (Gameplay* gameplay = Gameplay::Instance()) {
            gameplay->CoinsEarned = 0;
            gameplay->CoinsLost = 0;
        }
        // Called after the new totals are in the profile.
        if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateMoney(false);
        // The amount's pulse ran on during the video; both pulses end before the screen closes.
        ui.tweener.Kill();
        ui.tweener1.Kill();
        ui.Close(true);
    });
}

// Undoes the switch to the chest panel that Start() set up. The keys are redrawn from the
// profile's present count, without the punch.
void WinUI::ShowWinPanel() {
    if (panelWin) panelWin->SetActive(true);
    if (panelOpenChest) panelOpenChest->SetActive(false);
    ShowKeys(false);
    Enable(btnWatchAd, true);
    Enable(btnNoThanks, true);
}

}  // namespace Vexlore
