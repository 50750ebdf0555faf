#pragma once
// The pre-level home screen: the two coin upgrades for the level about to be played, the offer of
// three cards for a video, the level-2 and chicken tutorials and the home loadout slots.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/links/HudLinks.h"
#include "game/battle/links/RunnerUiLinks.h"
#include "game/core/navigation/Scene.h"
#include "game/data/DataConfig.h"
#include "game/meta/MetaConfig.h"

namespace Vexlore {

class SelectingCard;

class HomeUI : public Scene, public RunnerHomeUiLink, public HudHomeUiLink {
public:
    static HomeUI* Instance();

    // ---- designer references ----
    Engine::Ref<Engine::Button> btnUpDmg, btnUpHp;
    // The video marks on the upgrade buttons, shown while coins do not cover the price.
    Engine::Ref<Engine::GameObject> adsBtnDmg, adsBtnHp;
    int dmgPriceInt = 300;
    int hpPriceInt = 300;
    Engine::Ref<Engine::Text> txtPriceHp, txtPriceDmg;
    // What the upgrades bought this level give ("+20%").
    Engine::Ref<Engine::Text> txtBonusDmg, txtBonusHp;
    // Prices, caps and bonus per buy (designer data).
    std::shared_ptr<const MetaConfig> metaConfig;
    Engine::Ref<Engine::Button> btnAds3Cards;
    Engine::Ref<Engine::GameObject> hand;
    Engine::Ref<Engine::GameObject> panelTutorialLevel2;
    Engine::Ref<Engine::Button> btnUpHpTutorialLv2, btnUpDamageTutorialLv2;
    Engine::Ref<Engine::GameObject> panelTutorialChicken;
    Engine::Ref<Engine::Button> btnUnderstandTutorialChicken;
    Engine::Ref<Engine::GameObject> updateUIGO, panelSelectCardStart, panelAutoAds;
    // Spawned at the hand's first card when an upgrade is bought.
    Engine::Ref<Engine::GameObject> effectUpgrade;
    std::shared_ptr<const DataConfigSO> dataConfigSO;
    std::vector<Engine::Ref<SelectingCard>> listSlotPickCard;

    // ---- state ----
    int amountMoney = 0;
    float timeOnGoal = 5;
    // Upgrades bought for this level.
    int dmgUpgrades = 0;
    int hpUpgrades = 0;
    // The run has started: the home layer stays hidden, whatever switches the drag field on later.
    bool closed = false;
    Engine::Tween tweener, tweener1, tweener2, tweener3, tweener4, tweener5, tweener6;

    HomeUI() = default;
    HomeUI(const HomeUI&) = delete;
    HomeUI& operator=(const HomeUI&) = delete;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnDamageUpgrade();
    void OnHpUpgrade();
    void TutorialUpgradeDamage();
    void TutorialUpgradeHp();
    void Ads3Cards();
    void UnderstandTutoChicken();
    void CheckUpdateButton();
    void CloseUpdate() override;
    void EndTween();
    void Close();

    // ---- what the runner asks of the home screen ----
    void ShowPanelAutoAds() override;
    Engine::GameObject* BtnAds3Cards() override;
    bool IsTutorialChickenShown() override;
    // The level-2 upgrade lesson is up.
    bool LessonShown() const;
    void ShowTutorialChickenConfirm() override;
    void HideTutorialChicken() override;

    // The factors the upgrades give the allies: 1 + the bonus per buy for each upgrade.
    float DamageFactor() const { return 1.f + DamageConfig().bonusPerBuy * static_cast<float>(dmgUpgrades); }
    float HealthFactor() const { return 1.f + HpConfig().bonusPerBuy * static_cast<float>(hpUpgrades); }
    const HomeUpgradeConfig& DamageConfig() const;
    const HomeUpgradeConfig& HpConfig() const;
    // The price of the next buy after `bought` buys this level.
    static int PriceOf(const HomeUpgradeConfig& config, int bought);

private:
    void OnCoinAmountChanged();
    void LogicUpgradeDamage();
    void LogicUpgradeHp();
    void SpawnUpgradeEffect();
    void RefreshPrices();
    void EnableTouchField();
    void SetTouchField(bool on);
    Engine::Routine GiveThreeCards();
};

}  // namespace Vexlore
