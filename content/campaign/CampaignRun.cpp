#include "content/campaign/CampaignRun.h"

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/battle/LevelDriver.h"
#include "content/battle/LevelSim.h"
#include "content/campaign/MetaBot.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/units/CardBuffs.h"
#include "game/battle/units/PlayerBase.h"
#include "game/core/SceneID.h"
#include "game/core/navigation/Popup.h"
#include "game/core/navigation/Scene.h"
#include "game/core/navigation/SceneManager.h"
#include "game/meta/BoxKey.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelOpenBox.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {
namespace {

// Open ground between the home screen's widgets, where the start drag begins.
constexpr Engine::Vec2 kStartPoint{540, 1400};

// What a player presses to get from the end of a fight back to the next level without a video, the
// screen on top first: a rating request put off, the chests' and the next card's CONTINUE, the
// result screen's plain claim, a lesson understood, the offline reward's plain claim. Chests are
// opened with the free keys first.
const char* const kScreenButtons[] = {"BtnLater",    "BtnNext",       "BtnContinue",
                                      "BtnNoThanks", "BtnUnderstand", "BtnClaim"};

// The lessons' steps are on the list in the order they come: the upgrade lessons' highlights sit
// over the real tab and the real summon button, so a tap on them presses those.
const char* const kHomeButtons[] = {
    "BtnContinueSummon", "BtnCloseSummon", "BtnUnderstand",    "BtnUpDamageTutorial",
    "BtnUpHpTutorial",   "BtnClaimDaily",  "BtnClaimBonus",    "BtnCloseBonus",
    "BtnCloseDaily",     "BtnClaimLucky",  "BtnCloseLucky",    "BtnCloseMissions",
    "BtnCloseSettings",  "BtnClaim",       "ButtonBottomHole", "ButtonUpgradeHole",
    "BtnTutorialCard",   "BtnUseTutorial", "BtnTutorialSlot",  "BtnCloseTutorialCard"};

SceneManager* Screens() {
    SceneManager* found = nullptr;
    Engine::World::Current().ForEachSceneObject(false, [&](Engine::GameObject& go) {
        found = go.GetComponent<SceneManager>();
        return found == nullptr;
    });
    return found;
}

bool HomeIsUp() {
    SceneManager* screens = Screens();
    Gameplay* gameplay = Gameplay::Instance();
    GameController* battle = GameController::Instance();
    return screens && screens->IsVisible(SceneID::HomeUI) && screens->IsVisible(SceneID::GlobalUI) &&
           screens->VisiblePopups().empty() && gameplay && gameplay->Level && gameplay->Level->rosterDone() &&
           battle && battle->currentState() == GameState::Wait && PlayerController::Instance();
}

// The one line a stuck campaign leaves: where it stuck, the screens and popups up, and the buttons
// a finger could still press there.
void WarnStuck(const std::string& where) {
    std::string screens, buttons;
    if (SceneManager* manager = Screens()) {
        for (Scene* scene : manager->VisibleScenes())
            screens += (screens.empty() ? "" : ", ") + ToString(scene->ID);
        for (Popup* popup : manager->VisiblePopups())
            screens += (screens.empty() ? "popup " : ", popup ") + ToString(popup->ID);
    }
    Engine::World::Current().ForEachSceneObject(false, [&](Engine::GameObject& go) {
        if (auto* b = go.GetComponent<Engine::Button>(); b && b->interactable && go.activeInHierarchy())
            buttons += (buttons.empty() ? "" : ", ") + go.name;
        return true;
    });
    Engine::Log::Warning("Campaign: stuck " + where + "; showing " +
                         (screens.empty() ? "no screen" : screens) + "; buttons " +
                         (buttons.empty() ? "none" : buttons));
}

long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) {
            std::istringstream fields(line.substr(std::string(key).size()));
            long kb = 0;
            fields >> kb;
            return kb;
        }
    return 0;
}

ArmyTotals Totals(const UnitList& side) {
    ArmyTotals t;
    for (const auto& unit : side)
        if (const PlayerBase* u = unit.get(); u && !u->isDead()) {
            ++t.units;
            t.health += u->maxHP;
            t.attack += u->damage;
        }
    return t;
}

nlohmann::ordered_json ToJson(const ArmyTotals& t) {
    return {t.units, std::round(t.health * 10) / 10, std::round(t.attack * 10) / 10};
}

}  // namespace

long ResidentKb() {
    return StatusKb("VmRSS:");
}

long HeapInUseKb() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

long PeakResidentKb() {
    return StatusKb("VmHWM:");
}

std::string CampaignLevelRecord::Json() const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["try"] = attempt;
    j["result"] = result;
    j["cardsPlayed"] = cardsPlayed;
    j["allies"] = allies;
    j["enemies"] = enemies;
    j["coins"] = coins;
    j["souls"] = souls;
    j["seconds"] = std::round(static_cast<double>(seconds) * 100) / 100;
    j["wallMs"] = std::round(wallMs * 10) / 10;
    j["rssKb"] = rssKb;
    j["heapKb"] = heapKb;
    j["objects"] = objects;
    j["home"] = {{"allies", ToJson(homeAllies)},
                 {"enemies", ToJson(homeEnemies)},
                 {"hero", {std::round(heroAttack * 10) / 10, std::round(heroHealth * 10) / 10}}};
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    for (CardType c : played) cards.push_back(ToString(c));
    j["cards"] = cards;
    nlohmann::ordered_json bought = nlohmann::ordered_json::array();
    for (const auto& s : spent) bought.push_back(s);
    j["spent"] = bought;
    return j.dump();
}

CampaignRun::CampaignRun()
    : input_(std::make_unique<Engine::InputSimulator>(Engine::World::Current(), kStep)),
      bot_(std::make_unique<MetaBot>(*this)) {}

CampaignRun::~CampaignRun() = default;

void CampaignRun::Frames(int count) {
    input_->Frames(count);
}

Engine::GameObject* CampaignRun::FindActive(const std::string& name) {
    Engine::GameObject* found = nullptr;
    Engine::World::Current().ForEachSceneObject(false, [&](Engine::GameObject& go) {
        if (go.name == name && go.activeInHierarchy()) found = &go;
        return found == nullptr;
    });
    return found;
}

bool CampaignRun::Tap(const std::string& widget) {
    Engine::GameObject* go = FindActive(widget);
    return go && TapObject(*go);
}

bool CampaignRun::TapObject(Engine::GameObject& go) {
    Engine::RectTransform* rect = Engine::RectTransform::Of(go);
    if (!rect) return false;
    if (auto* button = go.GetComponent<Engine::Button>(); button && !button->interactable) return false;
    input_->Tap(rect->ScreenCenter());
    return true;
}

bool CampaignRun::ReachHome(float maxSeconds) {
    lessonTaps_.clear();  // a button that did not take the panel away is not pressed forever
    for (float t = 0; t < maxSeconds; t += kStep) {
        if (DismissLessons()) continue;
        if (HomeIsUp()) {
            // The battle HUD lets its blocker down.
            input_->Frames(static_cast<int>(1.2f / kStep));
            if (!DismissLessons() && HomeIsUp()) return true;
        }
        input_->Frames(1);
    }
    return false;
}

bool CampaignRun::DismissLessons() {
    // What opens over the home screen by itself is answered as a player answers it without a
    // video: a lesson by its button, the day's free calendar reward claimed, the free prize of a
    // panel taken, and the panel closed.
    for (const char* name : kHomeButtons)
        if (lessonTaps_[name] < 6 && Tap(name)) {
            ++lessonTaps_[name];
            input_->Frames(20);
            return true;
        }
    // A lesson leaves its tab's panel open: back to the battle tab, where the run starts.
    if (GlobalUI* hud = GlobalUI::Instance())
        for (const auto& panel : {hud->panelHero, hud->panelCollection})
            if (panel && panel->activeInHierarchy() && lessonTaps_["Battle"] < 6 && Tap("Battle")) {
                ++lessonTaps_["Battle"];
                input_->Frames(20);
                return true;
            }
    return false;
}

bool CampaignRun::PassResultScreens(float maxSeconds) {
    int quiet = 0;
    for (float t = 0; t < maxSeconds; t += kStep) {
        if (HomeIsUp()) return true;
        bool pressed = false;
        if (Engine::GameObject* chests = FindActive("PanelOpenChest")) {
            PanelOpenBox* panel = chests->GetComponentInChildren<PanelOpenBox>();
            if (panel && panel->CanOpenChest() && quiet >= 15)
                for (const auto& box : panel->listBoxKey)
                    if (box && !box->opened() && box->gameObject()->activeInHierarchy()) {
                        pressed = TapObject(*box->gameObject());
                        break;
                    }
        }
        // Screens animate in before their buttons answer: give each a moment.
        if (!pressed && ++quiet >= 15) {
            for (const char* name : kScreenButtons)
                if ((pressed = Tap(name))) break;
        }
        if (pressed) quiet = 0;
        input_->Frames(1);
    }
    if (HomeIsUp()) return true;
    WarnStuck("after the fight");
    return false;
}

bool CampaignRun::SkipTo(int level) {
    // As a lost level restarts: the screens close and Gameplay is built again, now for `level`.
    Profile::SetLevel(level);
    SceneManager::CloseScene(SceneID::HomeUI);
    SceneManager::CloseScene(SceneID::GlobalUI);
    SceneManager::ReloadScene(SceneID::Gameplay);
    input_->Frames(2);
    return ReachHome(60);
}

CampaignLevelRecord CampaignRun::PlayLevel(int attempt, float maxSeconds) {
    const auto wallStart = std::chrono::steady_clock::now();
    CampaignLevelRecord record;
    record.attempt = attempt;
    record.level = Profile::Level();
    if (!ReachHome(10)) {
        WarnStuck("before the run");
        record.stuck = !SkipTo(Profile::Level());
        return record;
    }
    if (GameController* battle = GameController::Instance()) {
        record.homeAllies = Totals(battle->listPlayer);
        record.homeEnemies = Totals(battle->listEnemy);
    }
    const CardBuffs::HeroBuffs hero = CardBuffs::GetHeroBuffs();
    record.heroAttack = hero.atk;
    record.heroHealth = hero.hp;
    record.spent = bot_->SpendBeforeLevel();
    if (!ReachHome(10)) {
        WarnStuck("after spending");
        record.stuck = !SkipTo(Profile::Level());
        return record;
    }

    LevelRunOutcome outcome;
    LevelDriver driver(
        *input_, [this] { input_->Frames(1); }, kStep);
    input_->Press(kStartPoint);
    for (int i = 1; i <= 3; ++i) input_->MoveTo(kStartPoint + Engine::Vec2(4.f * i, 0));
    driver.AddFrames(4);
    if (GameController* battle = GameController::Instance();
        !battle || battle->currentState() != GameState::Running) {
        input_->Release();
        WarnStuck("at the start drag");
        return record;  // the drag did not start the run: the home screen is not what it seems
    }
    driver.RunTrack(maxSeconds);
    driver.PlayHand(outcome, maxSeconds);
    driver.FinishFight(outcome, maxSeconds);

    Gameplay* gameplay = Gameplay::Instance();
    GameController* battle = GameController::Instance();
    if (battle && battle->currentState() == GameState::End && gameplay) {
        if (gameplay->state() == Gameplay::State::Win) record.result = "win";
        if (gameplay->state() == Gameplay::State::Lose) record.result = "lose";
    }
    record.cardsPlayed = outcome.cardsPlayed;
    record.allies = outcome.allies;
    record.enemies = outcome.enemies;
    record.played = outcome.played;
    record.seconds = driver.time();
    if (record.result != "timeout" && !PassResultScreens(60)) record.result = "timeout";
    // A fight that does not end, or screens that stick, are left the way a player leaves them:
    // the level is started again (and a screen that cannot even be left ends the campaign).
    if (record.result == "timeout") {
        input_->Release();
        record.stuck = !SkipTo(Profile::Level());
    }
    record.coins = Profile::CoinAmount();
    record.souls = Profile::SoulAmount();
    record.rssKb = ResidentKb();
    record.heapKb = HeapInUseKb();
    record.objects = static_cast<long>(Engine::World::Current().objectCount());
    record.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    return record;
}

}  // namespace Vexlore::Content
