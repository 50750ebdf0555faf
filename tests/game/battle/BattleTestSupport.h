/*
 * Runs battle code in a small level whose inputs are under the test's control. SetUp puts the
 * progress, the random source and one Recorder behind the links, then creates the level objects
 * and ticks once so that they can start. A test spawns units from tunings, advances time in frames
 * of 0.02 s and reads the recorded calls, counters and skill runs. TearDown takes the progress,
 * the scripted random values and the data folder override out again, because they are installed
 * outside the fixture.
 */
#pragma once
// A fresh world per test with a referee, a level behaviour, a card configuration, the player's card
// levels and talents, and recording stand-ins for the runner, the global UI, the screens, the
// sound and the camera. Units are built with the game's own template builder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsAll.h"
#include "engine/platform/DataFolder.h"
#include "engine/tween/Tweens.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/SpecialAbiStat.h"
#include "game/battle/units/UnitTemplateBuilder.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/data/PlayerProgress.h"
#include "tests/support/ScratchFolder.h"

namespace BattleTests {

using namespace Vexlore;

// Answers from two plain fields that a test can change at any time, with no saved profile behind
// them.
class TestProgress : public PlayerProgress {
public:
    std::map<CardType, int> levels;
    std::vector<TalentProgress> talents;
    int TakeDataCharacter(CardType type) const override {
        auto it = levels.find(type);
        // A card without an entry counts as level 1, so tests that don't care about levels can
        // leave the map empty.
        return it == levels.end() ? 1 : it->second;
    }
    void ForEachTalent(const std::function<void(const TalentProgress&)>& visit) const override {
        for (const auto& t : talents) visit(t);
    }
};

// Writes down what the referee and the units ask of the rest of the game.
class Recorder : public RunnerLink,
                 public GlobalUiLink,
                 public ScreenLink,
                 public SoundLink,
                 public BattleCameraLink {
public:
    std::vector<std::string> calls;  // in order: "open WinUI", "sfx hit", "deal Sword", ...
    // One entry per framing request, in order. The list is copied but the units are not owned, so
    // compare these pointers and don't follow them after a unit may have been destroyed.
    std::vector<std::vector<PlayerBase*>> framed;
    // Plain totals, kept apart from `calls`; SetUp empties that list after the level's first frame
    // but does not reset these.
    int movements = 0, timeWin = 0, spiderKilled = 0, winChecks = 0;
    // Handed out by RunnerTransform; it stays null until a test points it at an object.
    Engine::Transform* runnerTransform = nullptr;
    Engine::Transform* cameraTarget = nullptr;

    void Movement() override { ++movements; }
    void GetSelectedCardStart(CardType idcard) override { calls.push_back("deal " + ToString(idcard)); }
    void MoveCamEnd() override { calls.push_back("camera end"); }
    void CalculateDailyMission() override { calls.push_back("missions"); }
    void CheckWinGameAfterCard() override { ++winChecks; }
    void AddTimeWin(int amount) override { timeWin += amount; }
    void AddSpiderKilled(int amount) override { spiderKilled += amount; }
    Engine::Transform* RunnerTransform() override { return runnerTransform; }

    void HideHomeButtons() override { calls.push_back("hide home buttons"); }
    void HideTouchField() override { calls.push_back("hide touch field"); }
    void ActiveCoinTxt(bool active) override { calls.push_back(active ? "show coins" : "hide coins"); }

    void OpenScene(SceneID id) override { calls.push_back("open " + ToString(id)); }
    void ReloadScene(SceneID id) override { calls.push_back("reload " + ToString(id)); }

    void PlaySfx(const std::string& key) override { calls.push_back("sfx " + key); }

    // The float argument is ignored; just the targets are kept.
    void FrameTargets(const std::vector<PlayerBase*>& targets, float) override { framed.push_back(targets); }
    void SetTarget(Engine::Transform* t) override { cameraTarget = t; }

    // Compares whole strings, so the argument is part of the match: "sfx hit" does not count "sfx
    // hit2". A true comparison adds 1 to the total.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    bool Has(const std::string& call) const { return Count(call) > 0; }
};

// A skill that writes down every run.
class RecordingSkill : public SkillBase {
public:
    // Neither unit is owned, so these pointers hold good only while the units live.
    struct Run {
        PlayerBase* defender;
        PlayerBase* attacker;
        float val;
    };
    std::vector<Run> runs;
    void Execute(PlayerBase* defender, PlayerBase* attacker, float val) override {
        runs.push_back({defender, attacker, val});
    }
    // Gives a new recorder with an empty list. Runs made through the created skill are written
    // there and not in the object it was created from.
    std::shared_ptr<SpecialAbiStat> CreateStat() const override { return std::make_shared<RecordingSkill>(); }
};

// Makes a catalogue row from the type, attack and health alone. The crit chance defaults to 0, and
// growth per level is set to 0, so the row adds nothing for higher levels unless the test fills it
// in.
inline CardData Card(CardType type, float atk, float hp, float critChange = 0, float critDmg = 100,
                     float atkSpeed = 100) {
    CardData row;
    row.cardType = type;
    row.stats.atkBase = atk;
    row.stats.hpBase = hp;
    row.stats.critChange = critChange;
    row.stats.critDmg = critDmg;
    row.stats.atkSpeed = atkSpeed;
    // No growth unless a test asks for it.
    row.stats.upAtkPerLevel = 0;
    row.stats.upHpPerLevel = 0;
    return row;
}

// Returned as a shared pointer, so the test can keep its own handle on the asset after giving it
// to a unit. Frequency and duration are 0 unless passed.
inline std::shared_ptr<SpecialAbiAsset> Ability(SpecialAbiKind kind, SpecialTrigger trigger, float stat,
                                                float frequency = 0, float duration = 0) {
    auto a = std::make_shared<SpecialAbiAsset>();
    a->kind = kind;
    a->trigger = trigger;
    a->stat = stat;
    a->frequency = frequency;
    a->duration = duration;
    return a;
}

class BattleTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;  // one fixed step per frame

    Engine::WorldScope scope;
    Vexlore::Testing::ScratchFolder scratch{"battle"};
    // Read from `scratch`, so it has to stay below it: members are initialised in the order they
    // are declared.
    const std::filesystem::path dataDir = scratch.Path();
    std::shared_ptr<TestProgress> progress = std::make_shared<TestProgress>();
    std::shared_ptr<DataConfig> config = std::make_shared<DataConfig>();
    Recorder links;
    // Both level objects belong to the world in `scope`; these pointers are filled by SetUp and
    // must not be used after that world is gone.
    GameController* battle = nullptr;
    Gameplay* gameplay = nullptr;
    // Starts with no scripted values. The fixture keeps this handle so that a test can reach the
    // same source that SetUp injects.
    std::shared_ptr<Engine::ScriptedRandomSource> random =
        std::make_shared<Engine::ScriptedRandomSource>(std::deque<float>{});

    void SetUp() override {
        // The override comes before the level objects are made, so files they look for in the data
        // folder are looked for in the scratch folder.
        Engine::DataFolder::SetOverride(dataDir.string());
        PlayerProgress::Install(progress);
        Engine::Random::Inject(random);
        config->baseAttackCoolDown = 1;
        config->fireRate = 2;
        BattleLinks& b = BattleLinks::Get();
        b.dataConfig = config;
        // The same Recorder stands behind all five links, so one list shows the order of calls
        // across runner, HUD, screens, sound and camera.
        b.runner.Install(&links);
        b.globalUi.Install(&links);
        b.screens.Install(&links);
        b.sound.Install(&links);
        b.camera.Install(&links);
        gameplay = Engine::GameObject::Create("Gameplay")->AddComponent<Gameplay>();
        battle = Engine::GameObject::Create("GameController")->AddComponent<GameController>();
        // The level objects do their starting work in this frame, which is why the links and the
        // configuration are set before it.
        Step();
        links.calls.clear();                // what the level's start asked for
        PlayerProgress::Install(progress);  // the profile woke with the level and put in its own
    }

    void TearDown() override {
        PlayerProgress::Install(nullptr);
        // Goes back to a seeded generator, so later tests don't draw from this test's script; the
        // fixed seed keeps their draws repeatable.
        Engine::Random::Seed(20261222u);
        Engine::DataFolder::SetOverride("");
    }

    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) scope.world().Tick(dt);
    }
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off: 1 s gives 50
    // frames, and 0.055 s (2.75 frames) gives 3, not 2.
    void Advance(float seconds, float dt = kFrame) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }

    // A live, initialised unit at `pos`.
    PlayerBase* Spawn(UnitTuning tuning, Engine::Vec3 pos = {0, 0, 0}) {
        PlayerBase* unit = UnitTemplateBuilder::BuildLive(tuning);
        // The unit is moved before Init, so that anything Init reads from the transform is already
        // the spawn point.
        unit->transform().SetPosition(pos);
        unit->Init();
        return unit;
    }
    static UnitTuning Ally(TypeChar kind = TypeChar::Human) {
        UnitTuning t;
        t.typeChar = kind;
        t.name = "Ally";
        return t;
    }
    // The isBot flag puts the unit on the other side; the name and the reddish colour just tell it
    // apart.
    static UnitTuning Enemy(TypeChar kind = TypeChar::Human) {
        UnitTuning t;
        t.typeChar = kind;
        t.isBot = true;
        t.name = "Enemy";
        t.color = {1, 0.3f, 0.3f, 1};
        return t;
    }
    // Hero talents: attack and health buffs of the given sizes, unlocked at level 1.
    void SetHeroBuffs(float atk, float hp) {
        // A buff needs two halves that agree: the hero table gives its size, and the progress
        // marks it as unlocked at level 1. Type and name are the same in both, so change "Might"
        // or "Vigour" in both places.
        auto hero = std::make_shared<DataHero>();
        CardHeroConfig a;
        a.cardType = CardHeroType::Attack;
        a.nameCard = "Might";
        a.baseStat = atk;
        CardHeroConfig h;
        h.cardType = CardHeroType::Hp;
        h.nameCard = "Vigour";
        h.baseStat = hp;
        hero->listCardHeroConfig = {a, h};
        hero->Init();
        // Replaces the container's whole list, so data that was there before is no longer found
        // through it.
        DataContainer::Instance()->listData = {hero};
        progress->talents = {{CardHeroType::Attack, "Might", true, 1}, {CardHeroType::Hp, "Vigour", true, 1}};
    }
};

}  // namespace BattleTests
