/*
 * Checks the components that show one child object out of several: a unit's body chosen by level,
 * and armor or shield pieces chosen by index. Each test opens a WorldScope before creating
 * objects, builds a small hierarchy, calls a setter and compares the active flags of all the
 * children, so a piece left visible fails as surely as one left hidden. Indexes outside the list
 * are expected to clamp to its nearest end, and empty lists to be harmless.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "game/data/ModelSwitcher.h"

using namespace Vexlore;
using Engine::GameObject;

namespace {

struct Unit {
    GameObject* root;
    ModelByLevel* switcher;
    std::vector<GameObject*> bodies;
};

// Builds a root with one child body per level and registers them in the same order, so bodies[i]
// is the object behind models[i]. Levels are passed in ascending order.
Unit MakeUnit(std::initializer_list<int> levels) {
    Unit u{GameObject::Create("unit"), nullptr, {}};
    u.switcher = u.root->AddComponent<ModelByLevel>();
    for (int level : levels) {
        GameObject* body = GameObject::Create("body" + std::to_string(level), &u.root->transform());
        u.switcher->models.push_back({level, ModelRef(body)});
        u.bodies.push_back(body);
    }
    return u;
}

std::vector<bool> Shown(const std::vector<GameObject*>& objects) {
    std::vector<bool> shown;
    for (GameObject* o : objects) shown.push_back(o->activeSelf());
    return shown;
}

}  // namespace

TEST(ModelSwitcher, ShowsExactlyTheModelForTheLevel) {
    Engine::WorldScope world;
    Unit u = MakeUnit({1, 6});
    // Level 1 starts at the first body; two steps up would be index 2, which clamps to the last
    // one, index 1.
    u.switcher->SetModel(1, 2);
    EXPECT_EQ(Shown(u.bodies), (std::vector<bool>{false, true}));
    EXPECT_EQ(u.switcher->curModel.get(), u.bodies[1]);
    u.switcher->SetModel(0, 0);
    EXPECT_EQ(Shown(u.bodies), (std::vector<bool>{true, false}));
    u.switcher->SetModelByIndex(-3);
    EXPECT_EQ(u.switcher->curModel.get(), u.bodies[0]);
    u.switcher->SetModelByIndex(9);
    EXPECT_EQ(Shown(u.bodies), (std::vector<bool>{false, true}));

    // With no models there is nothing to clamp to, so curModel stays unset.
    Unit empty = MakeUnit({});
    empty.switcher->SetModel(3, 1);
    EXPECT_FALSE(empty.switcher->curModel);
}

TEST(ModelSwitcher, CopiesPointAtTheirOwnModels) {
    Engine::WorldScope world;
    Unit u = MakeUnit({1, 6, 11});
    u.switcher->SetModel(6, 0);
    GameObject* copy = Engine::Instantiate(*u.root);
    auto* switcher = copy->GetComponent<ModelByLevel>();
    ASSERT_NE(switcher, nullptr);
    ASSERT_EQ(switcher->models.size(), 3u);
    // The references inside the copy, curModel included, must be remapped to the copy's own
    // children. If they still pointed at the source, changing the copy's level would switch the
    // bodies of the original unit.
    EXPECT_NE(switcher->models[0].model.get(), u.bodies[0]);
    EXPECT_EQ(switcher->models[0].model->transform().parent(), &copy->transform());
    EXPECT_EQ(switcher->curModel.get(), switcher->models[1].model.get());
    switcher->SetModel(11, 0);
    // The original was set to level 6, so its second body must still be showing after the copy
    // moved to level 11.
    EXPECT_TRUE(u.bodies[1]->activeSelf()) << "the original is untouched";
}

TEST(ModelComponent, OnePieceAtATime) {
    Engine::WorldScope world;
    GameObject* model = GameObject::Create("model");
    auto* parts = model->AddComponent<ModelComponent>();
    std::vector<GameObject*> armors, shields;
    for (int i = 0; i < 3; ++i) {
        armors.push_back(GameObject::Create("armor", &model->transform()));
        parts->armors.emplace_back(armors.back());
    }
    shields.push_back(GameObject::Create("shield", &model->transform()));
    parts->shields.emplace_back(shields.back());

    // Piece indexes are zero-based and clamp: 7 with three armors shows index 2, and -1 with one
    // shield shows index 0.
    parts->SetUpArmor(1);
    EXPECT_EQ(Shown(armors), (std::vector<bool>{false, true, false}));
    parts->SetUpArmor(7);
    EXPECT_EQ(Shown(armors), (std::vector<bool>{false, false, true}));
    parts->SetUpShield(-1);
    EXPECT_EQ(Shown(shields), (std::vector<bool>{true}));
    // Unlike the setters, this leaves no piece showing in either list.
    parts->ResetAll();
    EXPECT_EQ(Shown(armors), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Shown(shields), (std::vector<bool>{false}));
    parts->armors.clear();
    parts->SetUpArmor(0);  // nothing to show, nothing breaks
}
