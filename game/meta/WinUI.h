#pragma once
// The result screen of a won level (LoseUI is the same with three steps replaced): banks the
// level's earnings at once, offers them multiplied by the swinging arrow for a video, hands three
// keys over to the chest panel, asks for a rating on level 6, shows the progress towards the next
// card unlock, and restarts the loop by closing the screens and reloading Gameplay.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/navigation/Scene.h"
#include "game/data/DataConfig.h"
#include "game/meta/WinRewards.h"

namespace Vexlore {

class WinUI : public Scene {
public:
    static constexpr int kLastLevelWithNewCards = 147;
    static constexpr int kRatingLevel = 6;
    static constexpr float kNewCardFillSeconds = 0.5f;

    // The open result screen (win or lose), or null.
    static WinUI* Instance();

    // ---- designer references ----
    Engine::Ref<Engine::GameObject> panelWin, panelNewCard, panelOpenChest, ratePopup;
    Engine::Ref<Engine::Button> btnWatchAd, btnNoThanks;
    // The video button's caption, which names the multiplier under the arrow ("CLAIM x3 (video)").
    Engine::Ref<Engine::Text> txtWatchAd;
    // The "or take" row with the plain amounts, put away once a claim is under way.
    Engine::Ref<Engine::GameObject> plainReward;
    // Shown in the buttons' place once a video's claim is made ("x2 CLAIMED!").
    Engine::Ref<Engine::Text> txtClaimed;
    Engine::Ref<Engine::Text> txtMoneyCollect, txtSoulCollect, txtHammerCollect;
    Engine::Ref<Engine::Text> txtMoneyCollectX1, txtSoulCollectX1, txtHammerCollectX1;
    Engine::Ref<Engine::GameObject> arrowXMoney;
    Engine::Ref<Engine::Text> percentNewChar;
    std::vector<Engine::Ref<Engine::Image>> stars;
    std::shared_ptr<const DataConfigSO> dataConfigSo;
    std::vector<Engine::Ref<Engine::GameObject>> listKey;
    // A NewCardUi template and the grid the tiles go in.
    Engine::Ref<Engine::GameObject> baseNewCardUi;
    Engine::Ref<Engine::Transform> gridCards;
    // Rating popup buttons, bound when the screen is created.
    std::vector<Engine::Ref<Engine::Button>> starButtons;
    Engine::Ref<Engine::Button> btnRate, btnCloseRate, btnCloseNewCard;

    // ---- state ----
    int index = 0;
    float lvProgress = 0;
    int rateStar = 0;
    float multiply = 1.5f;
    bool adsCliked = false;
    Engine::Tween tweener, tweener1;
    // The arrow's speed, in bar units per second of real time: ratio x (defaultArrSpeed + the
    // distance left to the end of the bar). With these a sweep across the bar takes about 2.5 s.
    float defaultArrSpeed = WinRewards::kArrowBaseSpeed;
    float ratio = WinRewards::kArrowRatio;
    bool arrowMoving = true;
    // L of the level's result (coins forfeited by a loss).
    int coinLost = 0;

    WinUI() = default;
    WinUI(const WinUI&) = delete;
    WinUI& operator=(const WinUI&) = delete;

    // The creation step: binds the buttons and asks for the interstitial.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void SendEvent();
    virtual void SetCoinLost();
    virtual void CloseScenes();
    // Whether this is the win screen (the rating popup and the new-card panel are its own).
    virtual bool IsWin() const { return true; }

    // The plain result: E + R - L coins, S souls, H hammers.
    int BaseCoins() const;
    int BaseSouls() const;
    int BaseHammers() const;

    void OnWatchAd();
    void OnNoThanks() { Close(false); }
    void Close(bool wait);
    void ShowWinPanel();
    void ShowNewCardPanel();
    void ActiveRateStar(int id);
    void RatePopupRate();
    void CloseRatePopup();
    void CloseNewCharPanel();

    float ArrowX() const;
    // The level counter when the screen opened (the win has already raised it).
    int levelAtOpen() const { return levelAtOpen_; }

private:
    const DataConfig& Config() const;
    // Moves the arrow by this frame's real time and shows what lies under it.
    void StepArrowAndAmounts(float seconds);
    Engine::Routine CloseRoutine(bool wait);
    void ShowKeys(bool punch);
    void ShowAmounts(float factor);
    void ShowPercent(float percent);
    void BindButtons();

    int coinsEarned_ = 0, coinReward_ = 0, soulEarned_ = 0, hammers_ = 0;
    int levelAtOpen_ = 1;
    int arrowDirection_ = 1;
    bool closing_ = false;
    Engine::Tween pulse_;
};

}  // namespace Vexlore
