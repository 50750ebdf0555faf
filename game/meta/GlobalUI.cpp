#include "game/meta/GlobalUI.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/battle/level/Gameplay.h"
#include "game/core/EventManager.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/meta/BotBgButtonController.h"
#include "game/meta/HomeUI.h"
#include "game/meta/MetaHooks.h"
#include "game/meta/MetaInstances.h"
#include "game/meta/MoneyEffectCanvas.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/UpgradeTutorial.h"
#include "game/profile/Profile.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::SetText;
using PanelUtil::Show;
using PanelUtil::ShowOf;

int LevelCoins() {
    const Gameplay* gameplay = Gameplay::Instance();
    return gameplay ? gameplay->CoinsEarned - gameplay->CoinsLost : 0;
}

// Whether this run of the game has offered the offline reward yet (one world is one run).
struct OfflineRun {
    bool offered = false;
};

}  // namespace

GlobalUI* GlobalUI::Instance() {
    return MetaInstance<GlobalUI>::Get();
}

void GlobalUI::Awake() {
    MetaInstance<GlobalUI>::Set(this);
    BattleLinks::Get().globalUi.Install(this);
    RunnerUiLinks::Get().globalUi.Install(this);
    HudLinks::Get().globalUi.Install(this);
    EventManager::Subscribe(EventType::CoinAmountChanged, EventHandler(this, &GlobalUI::OnCoinAmountChanged));
    EventManager::Subscribe(EventType::CoinAmountChanged, EventHandler(this, &GlobalUI::UpdateCurrencyUI));
    EventManager::Subscribe(EventType::SoulAmountChanged, EventHandler(this, &GlobalUI::UpdateCurrencyUI));
}

void GlobalUI::OnDestroy() {
    EventManager::Unsubscribe(EventType::CoinAmountChanged,
                              EventHandler(this, &GlobalUI::OnCoinAmountChanged));
    EventManager::Unsubscribe(EventType::CoinAmountChanged, EventHandler(this, &GlobalUI::UpdateCurrencyUI));
    EventManager::Unsubscribe(EventType::SoulAmountChanged, EventHandler(this, &GlobalUI::UpdateCurrencyUI));
    BattleLinks::Get().globalUi.Uninstall(this);
    RunnerUiLinks::Get().globalUi.Uninstall(this);
    HudLinks::Get().globalUi.Uninstall(this);
    MetaInstance<GlobalUI>::Clear(this);
}

void GlobalUI::OnEnable() {
    // New profiles (and catalogues that grew) get a record for every card and talent.
    Profile::CreateDataCardsFromCatalogue(BattleLinks::Config().collectionCard);
    if (DataContainer* container = DataContainer::Instance())
        if (const DataHero* hero = container->GetData<DataHero>())
            Profile::CreateDataTalentsFromCatalogue(hero->listCardHeroConfig);

    const std::string quit = Engine::PreferenceStore::Main().GetString("LastQuitTime", "");
    const std::optional<DateTime> logout = ProfileTime::Parse(quit);
    Profile::SetLogOutTime(logout ? *logout : ProfileTime::Now());
    // Only time away from the game pays: the reward is offered at the first level of a run, and
    // every level start stamps the time, so a run that ends without a pause or quit call (killed
    // by the system) still counts from its last level, not from the run before it.
    OfflineRun& run = Engine::World::Current().Extension<OfflineRun>();
    offerOffline_ = !run.offered;
    run.offered = true;
    SaveQuitTime();

    const int level = Profile::Level();
    if (level == 2 && tutorialUpgradeHero && !tutorialUpgradeHero->Done())
        tutorialUpgradeHero->StartTutUpgrade();
    if (level > 2 && MetaHooks::Get().dailyRollover) MetaHooks::Get().dailyRollover();
    if (level == 8 && tutorialUpgradeCard && !tutorialUpgradeCard->Done())
        tutorialUpgradeCard->StartTutUpgrade();

    Show(moneyBarObj, false);
    Show(gemBarObj, false);
    ShowOf(btnReplay, false);
    HideTouchField();
    CheckAnyMissionFinished();
    UpdateCurrencyUI();
}

void GlobalUI::Start() {
    const int level = Profile::Level();
    if (level == 1) Show(botUi, false);
    const std::string title = "Level " + std::to_string(level);
    for (const auto& t : {levelText, levelTextShadow, levelGameplayText, levelGameplayTextShadow})
        SetText(t, title);
    Show(UILevelTxtGameplay, false);
    SetText(moneyTxt, Utility::Convert(LevelCoins()));
    SetText(gemTxt, Utility::Convert(Profile::GemAmount()));
    BindButtons();
    // Coins may have come in since the tiles were last looked at (a win, the offline reward).
    CheckCanUpgrade();
    ShowDailyAtOpen();
    ShowOfflineReward();
}

void GlobalUI::OnApplicationPause(bool paused) {
    if (paused) SaveQuitTime();
}

void GlobalUI::OnApplicationQuit() {
    SaveQuitTime();
}

void GlobalUI::SaveQuitTime() {
    Engine::PreferenceStore::Main().SetString("LastQuitTime", ProfileTime::FormatGeneral(ProfileTime::Now()));
}

void GlobalUI::Bind(const Engine::Ref<Engine::Button>& button, void (GlobalUI::*method)()) {
    if (!button) return;
    button->onClick.AddListener([this, method] { (this->*method)(); });
}

void GlobalUI::BindButtons() {
    if (btnOpenCollection)
        btnOpenCollection->onClick.AddListener([this] {
            if (Profile::IsTutorialSelectCard())
                OpenCollection();
            else
                ShowTutorialSelectCard();
        });
    Bind(btnCloseCollection, &GlobalUI::CloseCollection);
    Bind(btnAdsMoney, &GlobalUI::AdsMoney);
    Bind(btnReplay, &GlobalUI::ReplayLevel);
    Bind(btnClaimOffline, &GlobalUI::ClaimOfflineReward);
    Bind(btnClaimOfflineAd, &GlobalUI::ClaimOfflineRewardAd);
    BindDailyButtons();
}

// ---- currencies ----

void GlobalUI::OnCoinAmountChanged() {
    Engine::Log::Info("Update money " + std::to_string(Profile::CoinAmount()));
    UpdateNotify();
}

void GlobalUI::UpdateMoney(bool notShowEff) {
    const int coins = LevelCoins();
    SetText(moneyTxt, Utility::Convert(coins));
    if (!notShowEff) SpawnEffect(moneyEffect, CoinTarget());
    if (HomeUI* home = HomeUI::Instance()) home->amountMoney = coins;
}

void GlobalUI::FlyCoinFrom(Engine::Vec3 world) {
    CoinFlight* flight = coinFlight.get();
    Engine::Camera* cam = Engine::Camera::main();
    if (!flight || !cam) return;
    const Engine::Vec3 screen = cam->WorldToScreenPoint(world);
    if (screen.z > 0) flight->Fly({screen.x, screen.y, 0});
}

void GlobalUI::UpdateGem(bool notShowEff) {
    SetText(gemTxt, Utility::Convert(Profile::GemAmount()));
    if (notShowEff) return;
    // The gem counter is kept out of the way until gems come in; at home it comes up for them
    // to fly to. In a run the home bar is away and the gems have no counter to fly to.
    if (homeTopUi && homeTopUi->activeInHierarchy()) {
        Show(gemBarObj, true);
        if (gemTarget) gemTarget->gameObject()->SetActive(true);
    }
    SpawnEffect(gemEffect, gemTarget);
}

void GlobalUI::UpdateCurrencyUI(const EventData&) {
    SetText(txtGold, Utility::Convert(Profile::CoinAmount()));
    SetText(txtSoul, Utility::Convert(Profile::SoulAmount()));
}

void GlobalUI::ActiveCoinTxt(bool active) {
    if (moneyTxt && moneyTxt->transform().parent())
        moneyTxt->transform().parent()->gameObject()->SetActive(active);
}

const Engine::Ref<Engine::Transform>& GlobalUI::CoinTarget() const {
    const bool home = homeTopUi && homeTopUi->activeInHierarchy();
    return home && goldTarget ? goldTarget : moneyTarget;
}

void GlobalUI::SpawnEffect(const Engine::Ref<Engine::GameObject>& effect,
                           const Engine::Ref<Engine::Transform>& target) {
    if (!effect) return;
    Engine::Transform* under = parent ? parent.get() : &transform();
    Engine::GameObject* made = Engine::Instantiate(*effect, under);
    made->SetActive(true);
    if (auto* canvas = made->GetComponent<MoneyEffectCanvas>()) canvas->Init(target.get());
    // Coins fly to a counter the player can see; with its bar put away there is nothing to fly
    // to and the coins stay hidden. They are set off all the same, so whether a counter is on
    // screen never changes what the game's random source draws next.
    if (!target || !target->gameObject()->activeInHierarchy()) made->SetActive(false);
}

}  // namespace Vexlore
