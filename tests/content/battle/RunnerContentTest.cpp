// The running half's content: the runner and the camera on the booted Gameplay scene, every shipped
// level's track objects built as their gates, traps and pick-ups, the poses of the moving parts, and
// a bad track object refused when the designer data loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "content/Content.h"
#include "content/battle/BattleAssets.h"
#include "content/battle/RunnerContent.h"
#include "content/battle/StatePose.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hud/CameraController.h"
#include "game/battle/hud/NotMoney.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/track/AxeObstacle.h"
#include "game/battle/track/CannonObstacle.h"
#include "game/battle/track/CollectableObj.h"
#include "game/battle/track/CubeObstacle.h"
#include "game/battle/track/Gate.h"
#include "game/battle/track/ObstacleHand.h"
#include "game/battle/track/OpenDoor.h"
#include "game/battle/track/Saw.h"
#include "game/battle/track/SphereObstacle.h"
#include "game/battle/track/TrackObjectSpec.h"
#include "game/data/DataLoader.h"
#include "game/data/LevelTemplate.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/GameHarness.h"

namespace Vexlore::Content {
namespace {

// Boots the whole game, so the runner, camera and rig under test are the live ones from the scene,
// reached through their Instance() accessors. Each pointer is asserted non-null before it is read,
// because an ASSERT leaves the test at once while an EXPECT would go on to the dereference.
TEST(RunnerContentTest, TheGameplaySceneCarriesTheRunnerAndTheCameraRig) {
    Testing::GameHarness game;
    ASSERT_TRUE(game.BootToGameplay());
    PlayerController* runner = PlayerController::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject()->tag, "Hand");
    auto* box = runner->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    ASSERT_NE(runner->GetComponent<Engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(runner->GetComponent<Engine::Rigidbody>()->isKinematic);
    // The hand's hierarchy: cards hangs somewhere under cardPlayer, and cardFirstPos must be a
    // direct child of cards, since its parent() is compared with cards itself.
    EXPECT_TRUE(runner->cards->IsChildOf(*runner->cardPlayer));
    EXPECT_EQ(runner->cardFirstPos->parent(), runner->cards.get());
    // Addresses are compared, not values, so a runner holding its own equal copy of the config
    // would fail here.
    EXPECT_EQ(&runner->Config(), &BattleLinks::Config());
    ASSERT_TRUE(runner->cardPrefab);
    // Layer and tag are read from the object of the prefab's inner card, reached through
    // cardPrefab->card.
    EXPECT_EQ(runner->cardPrefab->card->gameObject()->layer, kCardLayer);
    EXPECT_EQ(runner->cardPrefab->card->gameObject()->tag, "Card");

    Engine::Camera* cam = Engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The runner and the rig below must both point at the same camera object that Camera::main()
    // returns; a second camera in the scene would break one of these checks.
    EXPECT_EQ(runner->camera.get(), cam);
    CameraController* rig = CameraController::Instance();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->cam.get(), cam);
    EXPECT_EQ(rig->target.get(), &runner->transform());
    EXPECT_LT(rig->offset.z, 0);  // behind the runner
    EXPECT_GT(rig->offset.y, 0);  // above it

    // The toast waits hidden until something shows it.
    Engine::GameObject* toastGo = game.Find("NotMoney", true);
    // The toast is expected to be switched off at this point, so the search by name passes true to
    // reach inactive objects as well.
    ASSERT_NE(toastGo, nullptr);
    EXPECT_FALSE(toastGo->activeSelf());
    // Show is called on a component whose own object is inactive, so it has to activate that
    // object itself; the check after it sees the change without a frame in between.
    toastGo->GetComponent<NotMoney>()->Show("Not enough coins");
    EXPECT_TRUE(toastGo->activeSelf());

    // A dealt card wears its name.
    runner->GetSelectedCard(CardType::Sword);
    // The hand starts empty, so one call to GetSelectedCard leaves exactly one card. The assert
    // also guards the listCard[0] reads that follow.
    ASSERT_EQ(runner->listCard.size(), 1u);
    EXPECT_FALSE(runner->listCard[0]->label->text.empty());
    // A count would stand on its own line of the label, after a line break, so the search includes
    // the break and a name that merely contains x3 would not trip it.
    EXPECT_EQ(runner->listCard[0]->label->text.find("\nx3"), std::string::npos)
        << "no count that the card does not apply";
}

// Walks the levels' data and their built objects side by side. Each record is parsed again through
// TrackObjectSpec, and the object built from it is checked for the component, tag and settings
// that its kind calls for. No level is played; the objects are inspected as they stand after the
// scenes are registered.
TEST(RunnerContentTest, EveryShippedTrackObjectBecomesItsGateTrapOrPickUp) {
    Testing::ProfileSandbox sandbox;
    RegisterScenes();
    BattleAssets* assets = BattleAssets::Current();
    ASSERT_NE(assets, nullptr);
    // The two lists are parallel: entry i of the data describes entry i of Levels1. Equal sizes
    // keep the shared index in range for both.
    ASSERT_EQ(assets->data->levels.size(), assets->dataLevelSO->Levels1.size());
    for (size_t i = 0; i < assets->data->levels.size(); ++i) {
        const LevelTemplateData& data = *assets->data->levels[i];
        Engine::GameObject* level = assets->dataLevelSO->Levels1[i].get();
        ASSERT_NE(level, nullptr);
        Engine::Transform* track = level->transform().Find("TrackObjects");
        ASSERT_NE(track, nullptr) << data.name;
        // One child per record, in record order. The loop relies on this to pair child k with
        // record k, and a builder that added a helper object directly under TrackObjects would
        // shift the pairs.
        ASSERT_EQ(track->childCount(), static_cast<int>(data.trackObjects.size())) << data.name;
        for (size_t k = 0; k < data.trackObjects.size(); ++k) {
            const TrackObjectSpec s =
                TrackObjectSpec::Read(data.name, data.trackObjects[k], static_cast<int>(k));
            Engine::GameObject* built = track->GetChild(static_cast<int>(k))->gameObject();
            // Names the failing object by level, index and kind, with #0 as the first record,
            // because one loop covers all the levels and a bare failure would not tell which
            // object it was.
            const std::string where = data.name + " #" + std::to_string(k) + " " + s.kind;
            if (s.kind == "Coin" || s.kind == "Key") {
                // For these two kinds the tag is the kind's own name, so one branch serves both: a
                // Coin record needs the tag Coin, a Key record the tag Key.
                EXPECT_EQ(built->tag, s.kind) << where;
                EXPECT_NE(built->GetComponent<CollectableObj>(), nullptr) << where;
            } else if (s.kind == "Card") {
                Card* card = built->GetComponent<Card>();
                ASSERT_NE(card, nullptr) << where;
                EXPECT_EQ(card->cardType, s.card) << where;
                EXPECT_EQ(card->randomCardConfigs.size(), s.random.size()) << where;
                // The Card tag is expected on the first child, while the Card component sits on
                // the root, so the order of the children matters here.
                EXPECT_EQ(card->transform().GetChild(0)->gameObject()->tag, "Card") << where;
            } else if (s.kind == "Jump") {
                EXPECT_EQ(built->tag, "Jump") << where;
            } else if (s.kind == "Gate") {
                Gate* gate = built->GetComponent<Gate>();
                ASSERT_NE(gate, nullptr) << where;
                EXPECT_EQ(gate->gateType, s.gateType) << where;
                EXPECT_EQ(gate->isMove, s.isMove) << where;
            } else if (s.kind == "Axe") {
                // The axe component may sit below the root, so the children are searched, inactive
                // ones included.
                EXPECT_NE(built->GetComponentInChildren<AxeObstacle>(true), nullptr) << where;
            } else if (s.kind == "Cube" || s.kind == "Hammer" || s.kind == "Door" || s.kind == "Spike") {
                CubeObstacle* cube = built->GetComponent<CubeObstacle>();
                ASSERT_NE(cube, nullptr) << where;
                // Four kinds share CubeObstacle and differ by typeTrap, whose text form has to
                // equal the kind in the data: a Hammer record must give a trap that prints as
                // Hammer.
                EXPECT_EQ(ToString(cube->typeTrap), s.kind) << where;
                EXPECT_TRUE(cube->hideObject) << where;
            } else if (s.kind == "Saw") {
                ASSERT_NE(built->GetComponent<Saw>(), nullptr) << where;
                EXPECT_EQ(built->GetComponent<Saw>()->isMove, s.isMove) << where;
            } else if (s.kind == "Sphere") {
                ASSERT_NE(built->GetComponent<SphereObstacle>(), nullptr) << where;
                EXPECT_EQ(built->GetComponent<SphereObstacle>()->isBomb, s.isBomb) << where;
            } else if (s.kind == "Cannon") {
                CannonObstacle* cannon = built->GetComponentInChildren<CannonObstacle>(true);
                ASSERT_NE(cannon, nullptr) << where;
                EXPECT_TRUE(cannon->StartPos) << where;
            } else if (s.kind == "StealHand") {
                EXPECT_NE(built->GetComponent<ObstacleHand>(), nullptr) << where;
            } else if (s.kind == "DoorButton") {
                EXPECT_NE(built->GetComponentInChildren<OpenDoor>(true), nullptr) << where;
            } else if (s.kind == "Obstacle") {
                Obstacle* plain = built->GetComponent<Obstacle>();
                ASSERT_NE(plain, nullptr) << where;
                EXPECT_TRUE(plain->root) << where;
            }
            // Runs for every record, whatever its branch, and is the only check for a kind that no
            // branch names. The comparison is exact, so the builder must pass z through without
            // arithmetic that could round it.
            EXPECT_EQ(built->transform().localPosition().z, s.position.z) << where;
        }
    }
}

// Builds two moving objects by hand and ticks the world in fixed steps of 0.02 seconds, so the
// poses are read at known times without booting the game.
TEST(RunnerContentTest, TheStealingHandReachesInAndTheDoorsStayOpen) {
    Testing::ProfileSandbox sandbox;
    Engine::GameObject* track = Engine::GameObject::Create("Track");
    TrackObjectData hand;
    hand.kind = "StealHand";
    hand.position = {0, 0, 10};
    hand.params = {{"side", "right"}};
    Engine::GameObject* built = BuildTrackObject(hand, track->transform());
    auto* anim = built->GetComponent<Engine::Animator>();
    Engine::Transform* grab = built->transform().Find("Grab");
    ASSERT_NE(grab, nullptr);
    // The resting x is taken before the clip starts, as the value the hand must come back to. With
    // side set to right it lies beyond 3 on the positive side.
    const float rest = grab->position().x;
    EXPECT_GT(rest, 3);
    anim->Play("Steal");
    for (int i = 0; i < 30; ++i) Engine::World::Current().Tick(0.02f);  // half the clip
    EXPECT_LT(grab->position().x, 1.5f);
    // The first loop covers 30 x 0.02 = 0.6 seconds, half the clip, so the clip lasts about 1.2.
    // These 40 steps bring the total to 1.4, past its end, and the hand must be back at rest.
    for (int i = 0; i < 40; ++i) Engine::World::Current().Tick(0.02f);
    EXPECT_NEAR(grab->position().x, rest, 1e-3f);

    TrackObjectData button;
    button.kind = "DoorButton";
    button.position = {0, 0, 20};
    Engine::GameObject* doors = BuildTrackObject(button, track->transform());
    OpenDoor* opener = doors->GetComponentInChildren<OpenDoor>();
    ASSERT_EQ(opener->animDoorList.size(), 2u);
    for (const auto& a : opener->animDoorList) a->Play("door_door");
    // Runs 60 x 0.02 = 1.2 seconds before the poses are read. Unlike the hand, which returns, each
    // door has to be at full reach, 1, at that time.
    for (int i = 0; i < 60; ++i) Engine::World::Current().Tick(0.02f);
    for (const auto& a : opener->animDoorList) {
        StatePose* pose = a->gameObject()->GetComponent<StatePose>();
        ASSERT_NE(pose, nullptr);
        EXPECT_FLOAT_EQ(pose->Reach(), 1);
    }
}

// Works on a copy of the assets inside the sandbox folder, so the damaged level file never touches
// the shipped one and the rest of the data stays valid.
TEST(RunnerContentTest, ABadTrackObjectStopsTheBattleDataFromLoading) {
    namespace fs = std::filesystem;
    Testing::ProfileSandbox sandbox;
    const fs::path assets = sandbox.Folder() / "assets";
    fs::copy(fs::path(DataLoader::DefaultAssetsDir()), assets, fs::copy_options::recursive);
    const fs::path level = assets / "data" / "levels" / "Level3.json";
    std::string text = Testing::ProfileSandbox::ReadFile(level.string());
    const std::string from = R"({"kind": "Spike", "position": [0, 0, 32]})";
    // The text must match the level file exactly, spaces included. If the level is edited and the
    // text is gone, the test stops here; otherwise replace would throw on a position of npos.
    ASSERT_NE(text.find(from), std::string::npos);
    // Kind and position stay as they were and only the sharp parameter is added, so a refusal can
    // come from nothing else.
    text.replace(text.find(from), from.size(),
                 R"({"kind": "Spike", "position": [0, 0, 32], "params": {"sharp": true}})");
    Testing::ProfileSandbox::WriteFile(level.string(), text);
    const BattleDataResult result = LoadBattleData(assets.string());
    ASSERT_FALSE(result.Ok());
    // The error names the file relative to the assets folder, with forward slashes, and the field
    // by its path. Only the end of that path is checked, so the record's index in the level is
    // left open.
    EXPECT_EQ(result.error.file, "data/levels/Level3.json");
    EXPECT_NE(result.error.field.find(".params.sharp"), std::string::npos) << result.error.Describe();
}

}  // namespace
}  // namespace Vexlore::Content
