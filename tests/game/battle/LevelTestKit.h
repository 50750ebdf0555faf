#pragma once
// A small battlefield for the level, projectile and boss tests: a profile sandbox (fresh world and
// data folder), a referee, a card configuration, recording stand-ins for the screens, the HUD and
// the sound, and a maker of unit templates.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Platform.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/TrailRenderer.h"
#include "game/battle/level/CastleManager.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Level.h"
#include "game/battle/level/SaveBossData.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/AnimationAttackEvent.h"
#include "game/battle/units/Bullet.h"
#include "game/battle/units/BulletPool.h"
#include "game/battle/units/PlayerBase.h"
#include "game/core/boot/ShellLinks.h"
#include "game/data/CsvReader.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore::LevelTests {

struct Calls {
    std::vector<std::string> list;
    void Add(std::string c) { list.push_back(std::move(c)); }
};

struct FakeScreens final : Engine::Object, ScreenLink {
    explicit FakeScreens(Calls& c) : calls(c) {}
    void OpenScene(SceneID id) override { calls.Add("open " + ToString(id)); }
    void ReloadScene(SceneID id) override { calls.Add("reload " + ToString(id)); }
    void HideLoading() override { calls.Add("hide loading"); }
    Calls& calls;
};

struct FakeGlobalUi final : Engine::Object, GlobalUiLink {
    explicit FakeGlobalUi(Calls& c) : calls(c) {}
    void HideHomeButtons() override { calls.Add("hide buttons"); }
    void HideTouchField() override { calls.Add("hide touch"); }
    void ActiveCoinTxt(bool active) override { calls.Add(active ? "coins on" : "coins off"); }
    void UpdateNotify() override { calls.Add("notify"); }
    // The flag is not recorded: both values leave the same word in the log, and so it is for the
    // gems.
    void UpdateMoney(bool) override { calls.Add("money"); }
    void UpdateGem(bool) override { calls.Add("gems"); }
    Calls& calls;
};

struct FakeSound final : Engine::Object, SoundLink {
    explicit FakeSound(Calls& c) : calls(c) {}
    void PlaySfx(const std::string& key) override { calls.Add("sfx " + key); }
    void PlayMusic(const std::string& key, bool loop) override {
        // A looping track gets a suffix, so PlayMusic("boss", true) is logged as "music boss loop"
        // and the same call with false as "music boss".
        calls.Add("music " + key + (loop ? " loop" : ""));
    }
    Calls& calls;
};

// The defaults give a melee human on the player's side with 100 health and 10 attack. Its speed is
// 0, so a test that needs it to walk has to set one.
struct UnitSpec {
    TypeChar type = TypeChar::Human;
    bool isBot = false;
    float hp = 100;
    float atk = 10;
    float speed = 0;
    float attackRange = 1;
    bool ranged = false;
    float radius = 0.4f;
    // Animation events "AttackAnimationEvent" on the melee clip; 0 gives no animator at all.
    int attackEvents = 0;
};

class Kit {
public:
    // The body runs after all members are built, so the sandbox's world is there to take the
    // referee even though the members are declared at the end of the class.
    Kit() {
        config = std::make_shared<DataConfig>();
        config->baseAttackCoolDown = 1;
        config->range = 15;
        config->lifeTime = 1;
        config->fireRate = 1;
        // The shell reads the level list through the game's table reader, as the boot installs it.
        ShellLinks::Get().readCsv = [](const std::string& name, const ShellLinks::HeaderRead& header,
                                       const ShellLinks::RowRead& row, std::string& error) {
            CsvStatus status = CsvReader::LoadFromResource(name, header, row);
            // The message is copied out before the flag is returned, because the caller gets a
            // bool and a string and not the reader's status object.
            error = status.error;
            return status.ok;
        };
        BattleLinks& links = BattleLinks::Get();
        links.dataConfig = config;
        links.screens.Install(&screens);
        links.globalUi.Install(&globalUi);
        links.sound.Install(&sound);
        Engine::GameObject* referee = Engine::GameObject::Create("GameController");
        battle = referee->AddComponent<GameController>();
        Frame();  // the referee starts (Wait)
    }

    void Frame(float dt = 0.02f) { sandbox.Frame(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Rounds to the nearest number of 0.02 s frames: 0.5 s gives 25. The added half keeps a
    // quotient that falls just under a whole number from losing a frame.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    // A unit template: capsule (solid, on the unit layer), moving body and the unit behaviour.
    static PlayerBase* UnitTemplate(const std::string& name, const UnitSpec& s) {
        Engine::GameObject* go = Engine::GameObject::CreateTemplate(name);
        // The tag follows the same flag as unit->isBot, so the two can't disagree in a template
        // made here.
        go->tag = s.isBot ? "Enemy" : "Player";
        auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
        capsule->radius = s.radius;
        capsule->height = 2;
        // Lifting the middle by half of the height 2 puts the foot of the capsule at the unit's
        // origin, so a unit placed at y = 0 stands on the ground.
        capsule->center = {0, 1, 0};
        go->AddComponent<Engine::Rigidbody>();
        PlayerBase* unit = AddUnit(go, s);
        // AddUnit does not know the collider, so the link from the unit to its capsule is made
        // here.
        unit->capsule = capsule;
        return unit;
    }

    // T lets a test add a class derived from PlayerBase to an object it has put together itself.
    // This sets the figures and, if asked, the animator; collider, body and tag stay with the
    // caller.
    template <class T = PlayerBase>
    static T* AddUnit(Engine::GameObject* go, const UnitSpec& s) {
        T* unit = go->AddComponent<T>();
        unit->typeChar = s.type;
        unit->isBot = s.isBot;
        unit->hpBase = s.hp;
        unit->atkBase = s.atk;
        unit->speed = s.speed;
        unit->attackRange = s.attackRange;
        unit->isRanged = s.ranged;
        // Both crit chances are zeroed so that chance does not change the damage a test expects.
        unit->critChangeBase = 0;
        unit->critChange = 0;
        // Without events the unit gets no model child, and its anim member is left as it was.
        if (s.attackEvents > 0) {
            auto controller = std::make_shared<Engine::AnimatorController>();
            Engine::AnimationClip melee("Melee", 0.5f);
            // The events fall 0.1 s apart from 0.1 s on: three of them sit at 0.1, 0.2 and 0.3 s.
            // The clip lasts 0.5 s, so four fit before its end.
            for (int i = 0; i < s.attackEvents; ++i)
                melee.AddEvent(0.1f + 0.1f * static_cast<float>(i), AnimationAttackEvent::kAttackEvent);
            // The first AddState argument is the state's name and the second the clip it plays;
            // "Attack" plays "Melee" and is the one state that also names "attackSpeed".
            controller->AddClip(Engine::AnimationClip("Idle", 1, true))
                .AddClip(Engine::AnimationClip("Run", 1, true))
                .AddClip(melee)
                .AddClip(Engine::AnimationClip("Dead", 1))
                .AddState("Idle", "Idle")
                .AddState("Run", "Run")
                .AddState("Attack", "Melee", "attackSpeed")
                .AddState("Dead", "Dead");
            Engine::GameObject* model = Engine::GameObject::Create("Model", &go->transform());
            auto* animator = model->AddComponent<Engine::Animator>(controller);
            // The receiver sits on the same object as the animator, one level below the unit, and
            // not on the unit itself.
            model->AddComponent<AnimationAttackEvent>();
            unit->anim = animator;
        }
        return unit;
    }

    // A bullet template with four skins (child i is the skin of type i), a trigger tagged "Bullet".
    static Bullet* BulletTemplate() {
        Engine::GameObject* go = Engine::GameObject::CreateTemplate("Bullet");
        go->tag = "Bullet";
        // As a trigger the bullet reports overlaps and does not push the units it meets.
        go->AddComponent<Engine::SphereCollider>()->isTrigger = true;
        go->GetComponent<Engine::SphereCollider>()->radius = 0.2f;
        // The loop's order matters: child i has to be the skin of type i, so anything else added
        // under the bullet must come after the skins.
        for (int i = 0; i < Bullet::kSkinCount; ++i) {
            Engine::GameObject* skin =
                Engine::GameObject::Create("Skin" + std::to_string(i), &go->transform());
            skin->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Sphere);
            skin->AddComponent<Engine::TrailRenderer>();
        }
        // The behaviour goes on last, when the collider and the skins are already there.
        return go->AddComponent<Bullet>();
    }

    // The scene's bullet pool with that template.
    BulletPool* MakeBulletPool() {
        Engine::GameObject* go = Engine::GameObject::Create("BulletPool");
        BulletPool* pool = go->AddComponent<BulletPool>();
        // The pool is a live object while its prefab is a template. Each call makes a new pair, so
        // a test should keep the pool it got.
        pool->prefab = BulletTemplate();
        return pool;
    }

    // A level template: the Level on the root, the roster on a child "Units", and a castle manager
    // with one castle (intact and ruined children) and one king per castle kind, all hidden.
    static Level* LevelTemplate(const std::string& name, std::vector<BossInfo> roster = {}) {
        Engine::GameObject* root = Engine::GameObject::CreateTemplate(name);
        Level* level = root->AddComponent<Level>();
        Engine::GameObject* units = Engine::GameObject::Create("Units", &root->transform());
        SaveBossData* save = units->AddComponent<SaveBossData>();
        // The roster was taken by value and is moved in; with the default argument the level has
        // an empty one.
        save->bossData = std::move(roster);
        level->saveBossData = save;
        Engine::GameObject* castles = Engine::GameObject::Create("Castles", &root->transform());
        CastleManager* manager = castles->AddComponent<CastleManager>();
        // Castles and kings are added in enum order, so index i in both lists stands for the same
        // castle kind. A new enum value gets its pair without a change here.
        for (int i = 0; i < EnumCount<Castle>(); ++i) {
            Engine::GameObject* castle =
                Engine::GameObject::Create(ToString(static_cast<Castle>(i)), &castles->transform());
            Engine::GameObject::Create("Intact", &castle->transform());
            // The ruin is the second child and has its own switch off, so showing the castle later
            // shows the intact child alone.
            Engine::GameObject::Create("Ruin", &castle->transform())->SetActive(false);
            castle->SetActive(false);
            Engine::GameObject* king =
                Engine::GameObject::Create("King" + std::to_string(i), &castles->transform());
            // Local to the castles' parent, so the king moves along if that object or the level is
            // moved.
            king->transform().SetLocalPosition({0, 4, 30});
            king->SetActive(false);
            manager->listCastle.emplace_back(castle);
            manager->listModelKing.emplace_back(king);
        }
        // Skies follow the enum in the same way: entry i carries the name of value i, which lets a
        // test tell by name which one was set. The colours keep their defaults.
        for (int i = 0; i < EnumCount<SkyBox>(); ++i) {
            Engine::Sky sky;
            sky.name = ToString(static_cast<SkyBox>(i));
            level->listSkybox.push_back(sky);
        }
        return level;
    }

    // Makes one roster line that points at the model's object and does not copy it, so the
    // template must stay alive while the roster is used. Health and attack are written as given, 0
    // included.
    static BossInfo Entry(const PlayerBase& model, bool isBot, Engine::Vec3 position, float hp = 0,
                          float atk = 0) {
        BossInfo e;
        e.model = model.gameObject();
        e.isBot = isBot;
        e.position = position;
        e.hp = hp;
        e.atk = atk;
        return e;
    }

    // A live unit: a copy of the template at a position, initialised with full health.
    PlayerBase* Spawn(const PlayerBase& templ, Engine::Vec3 at) {
        PlayerBase* unit = Engine::Instantiate(templ, at, Engine::Quat(1, 0, 0, 0));
        // Init runs first and the figures are written over its results; in the other order Init
        // could replace them.
        unit->Init();
        unit->firstStatCal = true;  // the template's numbers, not a card's
        // Assigned from right to left, so the maximum and the current health both become hpBase: a
        // spec with hp 100 gives a unit at 100 of 100.
        unit->currentHealth = unit->maxHP = unit->hpBase;
        unit->damage = unit->atkBase;
        unit->attackCoolDown = 1;
        return unit;
    }

    Testing::ProfileSandbox sandbox;
    Calls calls;
    FakeScreens screens{calls};
    FakeGlobalUi globalUi{calls};
    FakeSound sound{calls};
    std::shared_ptr<DataConfig> config;
    // Belongs to the sandbox's world, so it must not be used once the Kit is gone.
    GameController* battle = nullptr;
};

}  // namespace Vexlore::LevelTests
