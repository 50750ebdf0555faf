#include "content/battle/LevelSim.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/battle/BattleAssets.h"
#include "content/battle/LevelDriver.h"
#include "content/battle/SimSetup.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/InputSimulator.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/links/RunnerUiLinks.h"
#include "game/battle/runner/PlayerController.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {

// Stands in for the home screens the HUD waits for and the runner reaches at the end of the track.
struct LevelSim::Screens final : Engine::Object, GlobalUiLink, RunnerHomeUiLink {
    void HideHomeButtons() override {}
    void HideTouchField() override {}
    void ActiveCoinTxt(bool) override {}
    void ShowPanelAutoAds() override {}
    Engine::GameObject* BtnAds3Cards() override { return nullptr; }
    bool IsTutorialChickenShown() override { return false; }
    void ShowTutorialChickenConfirm() override {}
};

std::string LevelRunOutcome::Json(int level) const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["result"] = result;
    j["cardsPlayed"] = cardsPlayed;
    j["allies"] = allies;
    j["enemies"] = enemies;
    j["coins"] = coins;
    j["keys"] = keys;
    // Rounded to hundredths in double, so 12.3456 becomes 1234.56, then 1235, and is written as
    // 12.35.
    j["seconds"] = std::round(static_cast<double>(seconds) * 100) / 100;
    return j.dump();
}

// Defaulted here because the unique_ptr members need the full types of Screens and InputSimulator,
// which the header only declares.
LevelSim::~LevelSim() = default;

std::unique_ptr<LevelSim> LevelSim::Create(std::string& error) {
    // The scene table with every pack, so the levels are built with their track objects.
    RegisterScenes();
    BattleAssets* assets = PrepareSimRun(error);
    if (!assets) return nullptr;

    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<LevelSim> sim(new LevelSim());
    sim->screens_ = std::make_unique<Screens>();
    // One object serves both links. They are handed a bare pointer; the sim keeps the ownership.
    BattleLinks::Get().globalUi.Install(sim->screens_.get());
    RunnerUiLinks::Get().homeUi.Install(sim->screens_.get());
    sim->input_ = std::make_unique<Engine::InputSimulator>(Engine::World::Current(), kStep);
    return sim;
}

// The condition is tested before each tick and once more after the last, so a limit of 0 still
// tests it once without ticking.
bool LevelSim::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += kStep) {
        if (done()) return true;
        Engine::World::Current().Tick(kStep);
    }
    return done();
}

LevelRunOutcome LevelSim::RunLevel(int level, const LevelSimOptions& options) {
    LevelRunOutcome out;
    Profile::SetLevel(level);
    Profile::CreateDataCardsFromCatalogue(BattleLinks::Config().collectionCard);
    for (size_t i = 0; i < options.loadout.size(); ++i)
        Profile::SaveInformationSelectedCard(static_cast<int>(i), options.loadout[i]);

    // The Gameplay scene, its level and its roster.
    Engine::Scenes::LoadAdditive(ToString(SceneID::Gameplay));
    const bool built = StepUntil(
        [] {
            Gameplay* g = Gameplay::Instance();
            return g && g->Level && g->Level->rosterDone() && PlayerController::Instance() &&
                   GameController::Instance();
        },
        15);
    // A scene that is not ready in 15 game seconds gives the default outcome: "timeout" with every
    // count at 0.
    if (!built) return out;
    // The home screen lets the runner go and the HUD takes its blocker down.
    PlayerController* runner = PlayerController::Instance();
    runner->canMove = true;
    UiController* hud = UiController::Instance();
    // A missing HUD counts as ready, and the result is ignored: after 3 seconds the run starts
    // either way.
    StepUntil([hud] { return !hud || hud->screensReady(); }, 3);

    // The start drag.
    LevelDriver driver(
        *input_, [] { Engine::World::Current().Tick(kStep); }, kStep);
    input_->Press(LevelDriver::kStartPoint);
    input_->MoveTo(LevelDriver::kStartPoint + Engine::Vec2(12, 0));
    // These frames ran through the input simulator, not the driver's step, so their 0.04 seconds
    // are added by hand.
    driver.AddFrames(2);
    if (hud)
        hud->OnDragStart();
    else
        GameController::Instance()->ChangeState(GameState::Running);

    // The same deadline goes to all three phases; it is not split between them.
    const float deadline = options.maxSeconds;
    driver.RunTrack(deadline);
    driver.PlayHand(out, deadline);
    driver.FinishFight(out, deadline);
    auto phase = [] {
        GameController* battle = GameController::Instance();
        return battle ? battle->currentState() : GameState::End;
    };

    Gameplay* gameplay = Gameplay::Instance();
    // Any other ending keeps the default "timeout".
    if (phase() == GameState::End && gameplay) {
        if (gameplay->state() == Gameplay::State::Win) out.result = "win";
        if (gameplay->state() == Gameplay::State::Lose) out.result = "lose";
    }
    if (gameplay) out.coins = gameplay->CoinsEarned;
    if (PlayerController* r = PlayerController::Instance()) out.keys = r->countKeyCollectOnPlay;
    out.seconds = driver.time();
    return out;
}

}  // namespace Vexlore::Content
