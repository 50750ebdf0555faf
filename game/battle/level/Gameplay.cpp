/*
 * Starts the level scene and reports the level's progress to analytics. Start runs Init first,
 * which builds the level, initialises it, clears the tallies and picks the per-level record; the
 * screens open after that. The template and the record both follow from the profile's level
 * counter through ChooseLevel, so that counter must not change while Init runs. Later, Play, Win
 * and Lose go through ChangeState, which stores the new state and then lets EnterState send the
 * events. A missing level, record list or screen link is passed over, so scene start carries on
 * without it.
 */
#include "game/battle/level/Gameplay.h"

#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/platform/Settings.h"
#include "engine/tween/Tweens.h"
#include "game/battle/links/BattleLinks.h"
#include "game/core/boot/LevelManager.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {
// The handle is a function-local static, so it is constructed on first use and does not depend on
// the initialisation order of other globals.
Engine::Ref<Gameplay>& Current() {
    static Engine::Ref<Gameplay> instance;
    return instance;
}

// Outside services may throw; a failed event must never stop the level.
void Safely(const char* what, const std::function<void()>& send) {
    // The callable runs before Safely returns, which is why callers may capture locals by
    // reference. Work done inside it, such as joining the event name, is covered by the same
    // catch.
    try {
        send();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Gameplay: ") + what + " failed: " + e.what());
    } catch (...) {
        Engine::Log::Error(std::string("Gameplay: ") + what + " failed");
    }
}
}  // namespace

Gameplay* Gameplay::Instance() {
    return Current().get();
}

// The latest object to wake replaces the earlier one as the instance.
void Gameplay::Awake() {
    Current() = this;
}

void Gameplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(battleUi);
    map.Remap(Level);
}

// Both results come from the same counter but count differently: template keys start at 1, record
// indexes at 0. Init and BuildLevel each call this with the same inputs, which keeps the built
// template and the record in step.
Gameplay::Choice Gameplay::ChooseLevel(int levelCounter, int templateCount, int levelNameCount) {
    return {LevelChoice::TemplateKey(levelCounter, templateCount),
            LevelChoice::RecordIndex(levelCounter, levelNameCount)};
}

std::string Gameplay::LevelStartEventToken() {
    return Engine::Settings::GetString("levelStartEventToken", "level_start");
}

void Gameplay::Start() {
    // 1.
    Init();
    // 2.-3.
    BattleLinks& links = BattleLinks::Get();
    if (ScreenLink* screens = links.screens.get()) {
        screens->HideLoading();
        screens->OpenScene(SceneID::HomeUI);
        screens->OpenScene(SceneID::GlobalUI);
    }
    // 4.
    Engine::Tweens::DelayedCall(0.1f, [] {
        // The link is looked up when the call fires, not captured in Start, so a global UI
        // registered in the meantime is still found.
        if (GlobalUiLink* ui = BattleLinks::Get().globalUi.get()) {
            ui->UpdateMoney(true);
            ui->UpdateGem(true);
        }
    }).SetLink(gameObject());
}

void Gameplay::Init() {
    BattleLinks& links = BattleLinks::Get();
    // 1. the sound manager plays it only when music is on
    if (SoundLink* sound = links.sound.get()) sound->PlayMusic("OST Origin", true);
    // 2.
    Level = BuildLevel();
    // BuildLevel may return null; the remaining steps still run, so tallies and record are set
    // even without a level. No roster unit exists yet when the tallies are cleared, because the
    // level waits a frame before its first spawn.
    if (Vexlore::Level* level = Level.get()) level->Init();
    // 3.
    if (ScreenLink* screens = links.screens.get()) screens->HideLoading();
    // 4.
    Engine::Time::SetTargetFrameRate(120);
    // 5.
    CoinsEarned = 0;
    CoinsLost = 0;
    SoulEarned = 0;
    // 6.
    const int counter = Profile::Level();
    // A missing catalogue counts as zero templates, so ChooseLevel must accept 0.
    const Choice choice = ChooseLevel(counter, dataLevelSO ? static_cast<int>(dataLevelSO->levels.size()) : 0,
                                      static_cast<int>(LevelManager::Levels().size()));
    const std::vector<LevelConfig::Level>* records = levelConfig ? &levelConfig->levels : nullptr;
    if (records && choice.recordIndex >= 0 && choice.recordIndex < static_cast<int>(records->size())) {
        curLevelConfig = (*records)[static_cast<size_t>(choice.recordIndex)];
    } else if (records && !records->empty()) {
        // Fewer records than level names: the records repeat on their own.
        const int wrapped = (counter - 1) % static_cast<int>(records->size());
        curLevelConfig = (*records)[static_cast<size_t>(wrapped < 0 ? 0 : wrapped)];
        Engine::Log::Warning("Gameplay: no per-level record " + std::to_string(choice.recordIndex) +
                             "; using record " + std::to_string(wrapped));
    } else {
        curLevelConfig = LevelConfig::Level(counter, 0);
        Engine::Log::Warning("Gameplay: no per-level records; the level pays no coin reward");
    }
    // 7.
    Engine::Tweens::DelayedCall(1.f, [] {
        if (GlobalUiLink* ui = BattleLinks::Get().globalUi.get()) ui->UpdateNotify();
    }).SetLink(gameObject());
}

Vexlore::Level* Gameplay::BuildLevel() {
    if (!needLoad) {
        // Children are searched in order, inactive objects included, and the first Level found is
        // played.
        for (Engine::Transform* child : transform().children())
            if (auto* level = child->gameObject()->GetComponentInChildren<Vexlore::Level>(true)) return level;
        Engine::Log::Error("Gameplay: no level placed under the Gameplay object");
        return nullptr;
    }
    const int n = dataLevelSO ? static_cast<int>(dataLevelSO->levels.size()) : 0;
    const Choice choice = ChooseLevel(Profile::Level(), n, static_cast<int>(LevelManager::Levels().size()));
    const Engine::Ref<Engine::GameObject>* templ =
        dataLevelSO ? dataLevelSO->GetLevel(choice.templateKey) : nullptr;
    // Two cases end here: the catalogue has no entry for the key, or the entry exists but its
    // handle is empty. The test also makes the double dereference below valid.
    if (!templ || !*templ) {
        Engine::Log::Error("Gameplay: the level catalogue has no template to play");
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(**templ, &transform());
    auto* level = made->GetComponent<Vexlore::Level>();
    if (!level) Engine::Log::Error("Gameplay: the template \"" + (*templ)->name + "\" carries no Level");
    return level;
}

void Gameplay::Update() {
    // An out-of-range state is a programming error; it is reported every frame instead of
    // stopping the game.
    if (static_cast<int>(_state) < 0 || static_cast<int>(_state) > 3)
        Engine::Log::Error("Gameplay: level state " + std::to_string(static_cast<int>(_state)) +
                           " is out of range");
}

void Gameplay::CheckState(State state) {
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > 3)
        throw std::out_of_range("Gameplay: level state " + std::to_string(static_cast<int>(state)) +
                                " is out of range");
}

// Both states are checked before the assignment, so a throw leaves the current state as it was.
// The state is stored before EnterState runs, so an override that reads state() sees the new one.
// Any move between valid states is accepted, and repeating the current state sends no second set
// of events.
void Gameplay::ChangeState(State newState) {
    if (newState == _state) return;
    CheckState(_state);  // leaving
    CheckState(newState);
    _state = newState;
    EnterState(newState);
}

void Gameplay::LogArchivedLevel(const std::string& level) {
    Safely("af_achieved_level", [&] {
        Engine::Attribution::TrackEvent("af_achieved_level", {{"level_pass", level}});
    });
}

void Gameplay::EnterState(State state) {
    // The counter is read at the moment of entry. Win must therefore be entered before the counter
    // rises, or the events would name the next level.
    const int level = Profile::Level();
    const std::string l = std::to_string(level);
    switch (state) {
        case State::Init:
            break;
        case State::Play:
            // Each event has its own Safely call, so one failing service does not keep the
            // following events from being sent.
            Safely("level start",
                   [&] { Engine::GameAnalytics::AddProgressionEvent(Engine::ProgressionStatus::Start, l); });
            Safely("start_level", [&] { Engine::Analytics::LogEvent("start_level_" + l); });
            Safely("level start attribution",
                   [] { Engine::Attribution::TrackEvent(LevelStartEventToken()); });
            break;
        case State::Win:
            Safely("level complete", [&] {
                Engine::GameAnalytics::AddProgressionEvent(Engine::ProgressionStatus::Complete, l);
            });
            Safely("win_level", [&] { Engine::Analytics::LogEvent("win_level_" + l); });
            // Level 20 still sends its own completed_level_20 event and level 21 does not; the
            // af_achieved_level event below goes out for every win.
            if (level <= 20)
                Safely("completed_level", [&] { Engine::Attribution::TrackEvent("completed_level_" + l); });
            LogArchivedLevel(l);
            break;
        case State::Lose:
            Safely("level fail",
                   [&] { Engine::GameAnalytics::AddProgressionEvent(Engine::ProgressionStatus::Fail, l); });
            Safely("fail_level", [&] { Engine::Analytics::LogEvent("fail_level_" + l); });
            break;
    }
}

}  // namespace Vexlore
