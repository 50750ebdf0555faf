// The order of the behaviour passes while their behaviours change under them. Behaviours that
// enable, disable, activate, deactivate, reparent, create and destroy one another in their own
// calls, and step out of passes and back in, are checked, call by call, against the rule the passes
// keep: the next behaviour called is the earliest registered one that is started, enabled and active
// and not stepped out of the pass right now, whose turn in this pass has not passed, and that was
// registered before the pass began; none of those is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace Engine;

namespace {

enum PassId { kFixed, kUpdate, kLate, kNone };

class Stirrer;

// What the script knows: every behaviour it made (in registration order) and every object.
struct Stage {
    std::mt19937 rng;
    std::vector<Ref<Stirrer>> behaviours;
    std::vector<Ref<GameObject>> groups;
    std::vector<Ref<GameObject>> leaves;
    int registered = 0;  // behaviours made so far, of every type
    PassId pass = kNone;
    int passStart = 0;  // `registered` when the current pass began
    int last = -1;      // index of the last behaviour called in the current pass
    long calls[3] = {0, 0, 0};
    long changes = 0;
    long idleChanges = 0;  // steps out of a pass or back in
    int nudging = 0;
    bool markedThisFrame = false;
    std::vector<std::string> faults;

    explicit Stage(unsigned seed) : rng(seed) {}
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // The index the rule says must come next in `p`, or -1.
    int Expected(PassId p) const;
    void Called(Stirrer& b, PassId p);
    void EndPass(PassId p) {
        // After LateUpdate the frame destroys what was marked, and the OnDisable calls that sends
        // may turn others on: the check at the frame's end holds only in a frame without them.
        if (pass == p && p != kNone && !(p == kLate && markedThisFrame)) {
            const int next = Expected(p);
            if (next >= 0)
                faults.push_back("pass " + std::to_string(p) + " ended before behaviour " +
                                 std::to_string(next));
        }
        pass = kNone;
        passStart = registered;
        if (p == kLate) markedThisFrame = false;
    }
    void Stir(Stirrer& self);
    // A smaller change from OnEnable or OnDisable, which may come in the middle of activating or
    // destroying a whole subtree.
    void Nudge(Stirrer& self);
    void MakeLeaf();
    void ToggleIdle(Stirrer* b);
};

class Stirrer : public Behaviour {
public:
    Stirrer(Stage* s, int i, bool updateOnly) : stage(s), index(i), updateOnly_(updateOnly) {}
    void FixedUpdate() override {
        if (updateOnly_) return Behaviour::FixedUpdate();
        stage->Called(*this, kFixed);
    }
    void Update() override { stage->Called(*this, kUpdate); }
    void LateUpdate() override {
        if (updateOnly_) return Behaviour::LateUpdate();
        stage->Called(*this, kLate);
    }
    void OnEnable() override { stage->Nudge(*this); }
    void OnDisable() override { stage->Nudge(*this); }
    // Whether the behaviour takes part in the pass as far as the script can tell.
    bool InPass(PassId p) const {
        return (p == kUpdate || !updateOnly_) && started() && isActiveAndEnabled() && !IdleIn(EnginePass(p));
    }
    static Behaviour::Pass EnginePass(PassId p) {
        return p == kFixed  ? Behaviour::Pass::FixedUpdate
               : p == kLate ? Behaviour::Pass::LateUpdate
                            : Behaviour::Pass::Update;
    }

    Stage* stage;
    int index;

private:
    bool updateOnly_;
};

// A type whose FixedUpdate and LateUpdate are left empty, so it leaves those passes.
class UpdateOnly : public Stirrer {
public:
    using Stirrer::Stirrer;
};

int Stage::Expected(PassId p) const {
    for (const auto& r : behaviours) {
        const Stirrer* b = r.get();
        if (b && b->index > last && b->index < passStart && b->InPass(p)) return b->index;
    }
    return -1;
}

void Stage::Called(Stirrer& b, PassId p) {
    if (pass != p) {
        pass = p;
        last = -1;
    }
    const int expected = Expected(p);
    if (expected != b.index)
        faults.push_back("pass " + std::to_string(p) + " called " + std::to_string(b.index) + ", expected " +
                         std::to_string(expected));
    last = b.index;
    ++calls[p];
    Stir(b);
}

void Stage::MakeLeaf() {
    Transform* parent = nullptr;
    if (!groups.empty() && Roll(4) > 0)
        if (GameObject* g = groups[static_cast<size_t>(Roll(static_cast<int>(groups.size())))].get())
            parent = &g->transform();
    GameObject* go = GameObject::Create("leaf", parent);
    leaves.emplace_back(go);
    const int count = 1 + Roll(3);
    for (int k = 0; k < count; ++k) {
        Stirrer* b = Roll(5) == 0 ? go->AddComponent<UpdateOnly>(this, registered, true)
                                  : go->AddComponent<Stirrer>(this, registered, false);
        ++registered;
        behaviours.emplace_back(b);
        if (Roll(6) == 0) b->SetEnabled(false);
    }
}

void Stage::ToggleIdle(Stirrer* b) {
    if (!b) return;
    const Behaviour::Pass p = Stirrer::EnginePass(static_cast<PassId>(Roll(3)));
    b->SetIdleIn(p, !b->IdleIn(p));
    ++idleChanges;
}

// One change of the kind a game makes in its own calls, on something picked at random.
void Stage::Stir(Stirrer& self) {
    if (Roll(3) != 0) return;
    ++changes;
    auto pickBehaviour = [&]() -> Stirrer* {
        return behaviours[static_cast<size_t>(Roll(static_cast<int>(behaviours.size())))].get();
    };
    auto pickLeaf = [&]() -> GameObject* {
        return leaves[static_cast<size_t>(Roll(static_cast<int>(leaves.size())))].get();
    };
    auto pickGroup = [&]() -> GameObject* {
        return groups[static_cast<size_t>(Roll(static_cast<int>(groups.size())))].get();
    };
    switch (Roll(10)) {
        case 0:
        case 1:
            if (Stirrer* b = pickBehaviour()) b->SetEnabled(!b->enabled());
            break;
        case 2:
            if (GameObject* go = pickLeaf()) go->SetActive(!go->activeSelf());
            break;
        case 3:
            if (GameObject* g = pickGroup()) g->SetActive(!g->activeSelf());
            break;
        case 4:
            MakeLeaf();
            break;
        case 5:
            if (GameObject* go = pickLeaf()) {
                Destroy(go);
                markedThisFrame = true;
            }
            break;
        case 6:  // at once, but never the caller's own object
            if (GameObject* go = pickLeaf(); go && go != self.gameObject()) DestroyImmediate(go);
            break;
        case 7:
            if (GameObject* go = pickLeaf()) {
                GameObject* g = pickGroup();
                go->transform().SetParent(g && Roll(3) ? &g->transform() : nullptr);
            }
            break;
        case 8:  // itself: out of a pass from its own call, or back into one it had left
            ToggleIdle(&self);
            break;
        case 9:
            ToggleIdle(pickBehaviour());
            break;
    }
}

void Stage::Nudge(Stirrer& self) {
    if (nudging || leaves.empty() || behaviours.empty() || Roll(4) != 0) return;
    ++changes;
    ++nudging;  // one level: what a nudge sets off does not nudge again
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{nudging};
    GameObject* go = leaves[static_cast<size_t>(Roll(static_cast<int>(leaves.size())))].get();
    switch (Roll(4)) {
        case 3:
            ToggleIdle(behaviours[static_cast<size_t>(Roll(static_cast<int>(behaviours.size())))].get());
            break;
        case 0:
            if (Stirrer* b = behaviours[static_cast<size_t>(Roll(static_cast<int>(behaviours.size())))].get())
                b->SetEnabled(!b->enabled());
            break;
        case 1:
            if (go) go->SetActive(!go->activeSelf());
            break;
        case 2:
            if (go && go != self.gameObject()) DestroyImmediate(go);
            break;
    }
}

class PassOrderTest : public ::testing::TestWithParam<unsigned> {
protected:
    WorldScope scope;
};

TEST_P(PassOrderTest, EachCallIsTheEarliestBehaviourWhoseTurnHasComeAsThingsStandThen) {
    Stage stage(GetParam());
    World& world = scope.world();
    world.AddSystem(TickStage::Input, [&] { stage.EndPass(kNone); });
    world.AddSystem(TickStage::Physics, [&] { stage.EndPass(kFixed); });
    world.AddSystem(TickStage::AfterUpdate, [&] { stage.EndPass(kUpdate); });
    world.AddSystem(TickStage::EndOfFrame, [&] { stage.EndPass(kLate); });
    for (int g = 0; g < 6; ++g) stage.groups.emplace_back(GameObject::Create("group"));
    for (int i = 0; i < 60; ++i) stage.MakeLeaf();
    const float step = world.time().fixedDeltaTime;
    for (int frame = 0; frame < 120 && stage.faults.empty(); ++frame) {
        // Now and then two fixed steps in one frame, or none.
        const float dt = frame % 7 == 3 ? step * 2 : frame % 5 == 4 ? step * 0.25f : step;
        world.Tick(dt);
        // Keep the crowd from dying out or growing without end.
        std::erase_if(stage.leaves, [](const Ref<GameObject>& r) { return !r; });
        while (stage.leaves.size() < 40) stage.MakeLeaf();
    }
    ASSERT_TRUE(stage.faults.empty()) << stage.faults.front() << " (" << stage.faults.size() << " faults)";
    // The script must really have stirred the passes for the check to mean anything.
    EXPECT_GT(stage.calls[kFixed], 1000);
    EXPECT_GT(stage.calls[kUpdate], 1000);
    EXPECT_GT(stage.calls[kLate], 1000);
    EXPECT_GT(stage.changes, 1500);
    EXPECT_GT(stage.idleChanges, 200);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PassOrderTest, ::testing::Range(1u, 33u));

}  // namespace
