#pragma once
// The persistent HUD over every level: currency counters and their fly-in effects, the level title,
// the bottom tab bar, the notification badges, the collection panel, the offline reward and the
// loadout slots. Opened with HomeUI at each level start and rebuilt from the profile every time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/links/HudLinks.h"
#include "game/battle/links/RunnerUiLinks.h"
#include "game/core/EventHandler.h"
#include "game/core/navigation/Scene.h"
#include "game/data/CardEnums.h"
#include "game/meta/CoinFlight.h"
#include "game/profile/record/CardInformation.h"

namespace Vexlore {

class BotBgButtonController;
class DailyReward;
struct LuckyPrize;
struct MetaConfig;
class CardSelectedInfo;
class UpgradeTutorial;
struct CardData;

class GlobalUI : public Scene, public GlobalUiLink, public RunnerGlobalUiLink, public HudGlobalUiLink {
public:
    // The card picked in the collection for the loadout (the tile's "use").
    struct SelectedTile {
        CardType cardType = CardType::Plus_1;
        int level = 1;
    };

    static constexpr int kAdsMoneyCoins = 3000;

    // The live HUD, or null.
    static GlobalUI* Instance();

    // ---- designer references ----
    Engine::Ref<Engine::Text> moneyTxt, gemTxt, txtGold, txtSoul;
    Engine::Ref<Engine::Text> levelText, levelTextShadow, levelGameplayText, levelGameplayTextShadow;
    Engine::Ref<Engine::Text> txtTimeCountdown;
    Engine::Ref<Engine::GameObject> UILevelTxtHome, UILevelTxtGameplay, homeTopUi, gameplayTopUi;
    Engine::Ref<Engine::GameObject> moneyBarObj, gemBarObj;
    Engine::Ref<Engine::GameObject> panelCollection, panelHero, panelOffline, panelTutorialSelectCard;
    Engine::Ref<Engine::GameObject> NotifyCard, NotifyUpgrade, imgRedDotDailyMission, imgRedDotLucky;
    Engine::Ref<BotBgButtonController> botBgButtonController;
    // The bottom bar's root (hidden at level 1 and when the run starts).
    Engine::Ref<Engine::GameObject> botUi;
    // Fly-in effect templates (a MoneyEffectCanvas each), the counters they fly to and their parent.
    Engine::Ref<Engine::GameObject> moneyEffect, gemEffect;
    Engine::Ref<Engine::Transform> moneyTarget, gemTarget, parent;
    // Coins taken on the track fly from there to the coin counter.
    Engine::Ref<CoinFlight> coinFlight;
    Engine::Ref<Engine::Button> btnOpenCollection, btnCloseCollection, btnAdsMoney, btnReplay;
    Engine::Ref<Engine::Button> btnOpenLuckyPanel, btnOpenDailyMissionPanel, btnOpenDailyReward;
    Engine::Ref<Engine::Button> btnClaimOffline, btnClaimOfflineAd;
    Engine::Ref<Engine::Text> txtOfflineReward, txtOfflineRewardAd;
    std::vector<Engine::Ref<CardSelectedInfo>> listSelectedCard;
    // The HUD's drag field (a TouchField); the referee keeps it hidden through the run.
    Engine::Ref<Engine::GameObject> touchField;
    Engine::Ref<UpgradeTutorial> tutorialUpgradeHero, tutorialUpgradeCard;

    // ---- daily missions, daily reward, lucky wheel, settings ----
    std::shared_ptr<const MetaConfig> metaConfig;
    // The home counters the rewards fly to.
    Engine::Ref<Engine::Transform> goldTarget;
    Engine::Ref<Engine::GameObject> panelDailyMission;
    Engine::Ref<Engine::GameObject> panelDaily, panelBonusDaily, imgBonusMoney, imgBonusGem;
    Engine::Ref<Engine::Button> btnClaimDaily, btnCloseDaily, btnClaimBonus, btnClaimBonusAd,
        btnClosePanelBonus;
    Engine::Ref<Engine::Text> txtMoneyBonus, txtGemBonus;
    Engine::Ref<DailyReward> currentDailyReward;
    std::vector<Engine::Ref<DailyReward>> listDailyReward;
    Engine::Ref<Engine::GameObject> panelLucky, panelRewardLucky, imgMoneyLucky, imgGemLucky;
    Engine::Ref<Engine::Text> txtMoneyLucky, txtGemLucky, txtCountdownTimeLucky;
    Engine::Ref<Engine::Button> btnCloseLucky, btnClaimLucky, btnClaimLuckyAd;
    Engine::Ref<Engine::Button> btnSettings;
    int amountLuckey = 0;
    bool isMoneySpinWheel = true;

    // ---- state ----
    std::optional<SelectedTile> currentCard;
    // Coins the offline panel offers (its video doubles them).
    int offlineReward = 0;

    GlobalUI() = default;
    GlobalUI(const GlobalUI&) = delete;
    GlobalUI& operator=(const GlobalUI&) = delete;

    void Awake() override;
    // The scene-open tasks.
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- currencies ----
    // Coins of this level (earned - lost); the fly-in unless notShowEff.
    void UpdateMoney(bool notShowEff) override;
    void UpdateGem(bool notShowEff) override;
    void FlyCoinFrom(Engine::Vec3 world) override;
    // Profile coins and souls into their texts.
    void UpdateCurrencyUI(const EventData& data = {});
    void ActiveCoinTxt(bool active) override;

    // ---- badges ----
    void UpdateNotify() override;
    bool CardTabUnlocked() const;
    bool HeroTabUnlocked() const;
    void CheckCanUpgrade();
    void CheckAnyMissionFinished();
    void CheckFreeSpin();
    static int GetNumSoulNeed();
    static bool IsCardCanUpdate(const CardInformation& record, const CardData& data);
    static bool CheckCardTypeAmount(CardType type);

    // ---- collection and loadout ----
    void OpenCollection();
    void CloseCollection();
    void AdsMoney();
    // A collection tile's "use": remember its card and highlight the loadout slots.
    void UseCard(CardType type, int level);
    void ShowTutorialSelectCard();
    void OnFinishTutorialSelectCard();
    // Whether a lesson may come up now: the home screen is up before the run, and no panel of its
    // own (calendar, offline reward, missions, wheel, another lesson) is open over it.
    bool ReadyForLesson() const;

    // ---- level title and bars ----
    void HideTopHomeUi() override;
    void HideHomeUINoAnim();
    void HideBotUI() override;
    // The runner at the castle: no more collection.
    void HideCollection() override;
    void HideHomeButtons() override;
    void HideTouchField() override;
    void AnimateLevelTextTransition(float duration, std::function<void()> onComplete);
    void ReplayLevel();

    // ---- offline reward ----
    // Coins for the time since the last logout (0 when under an hour).
    static int OfflineRewardNow();
    void ShowOfflineReward();
    void ClaimOfflineReward();
    void ClaimOfflineRewardAd();

    // Stores now as the last quit time.
    static void SaveQuitTime();

    // ---- daily missions ----
    void OpenDailyMissionPanel();
    void OpenDailyMissionPanelTutorial();
    // Coins or gems just paid: the counters refresh and the fly-in goes to the one on screen.
    void ShowRewardGained(bool gems);

    // ---- daily reward ----
    void OpenDailyReward();
    void ClaimDaily();
    void CloseDaily();
    void ClaimBonus();
    void CloseBonusPanel();
    void ClaimBonusAd();

    // ---- lucky wheel ----
    void OpenPanelLucky();
    void ClosePanelLucky();
    // The wheel stopped: shows the prize and keeps it until claimed.
    void ShowLuckyPrize(const LuckyPrize& prize);
    void ClaimLucky();
    void ClaimLuckyAd();

    // ---- settings ----
    void OpenSettings();

private:
    void OnCoinAmountChanged();
    void BindButtons();
    void Bind(const Engine::Ref<Engine::Button>& button, void (GlobalUI::*method)());
    void SpawnEffect(const Engine::Ref<Engine::GameObject>& effect,
                     const Engine::Ref<Engine::Transform>& target);
    void FinishOfflineClaim(int coins);
    void BindDailyButtons();
    void ShowDailyAtOpen();
    void FinishDailyClaim(int multiBonus);
    void PayLucky(int times);

    // The first HUD of this run: the one that may offer the offline reward.
    bool offerOffline_ = false;
    Engine::Tween adsMoneyPulse_;
    Engine::Tween titleMove_, titleScale_;
};

}  // namespace Vexlore
