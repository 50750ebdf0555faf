// Cost of the physics step (moving bodies, pushing crowds apart, trigger contacts) and of ray
// casts and box overlaps, with many colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "engine/core/Core.h"
#include "engine/physics/PhysicsAll.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace Engine;

// A battlefield whose size grows with the count so the crowd density stays the same: half the
// colliders are units (upright solid capsules on moving bodies), a quarter are bullets
// (small triggers), a quarter are pick-ups and traps (static box triggers), plus a floor.
// Roughly 1 collider in 100 sits on the "Card" layer.
struct Field {
    WorldScope scope;
    std::vector<Rigidbody*> units;
    float half = 0;
    std::mt19937 rng{7};

    explicit Field(int count) {
        half = std::sqrt(static_cast<float>(count)) * 1.5f;
        std::uniform_real_distribution<float> pos(-half, half);
        auto* floor = GameObject::Create("floor")->AddComponent<BoxCollider>();
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->size = {half * 2, 1, half * 2};
        floor->gameObject()->layer = 8;
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("c");
            go->transform().SetPosition({pos(rng), 0, pos(rng)});
            if (i % 100 == 0) go->layer = 9;
            if (i % 2 == 0) {
                auto* cap = go->AddComponent<CapsuleCollider>();
                cap->radius = 0.4f;
                cap->height = 1.8f;
                cap->center = {0, 0.9f, 0};
                units.push_back(go->AddComponent<Rigidbody>());
            } else if (i % 4 == 1) {
                auto* s = go->AddComponent<SphereCollider>();
                s->radius = 0.15f;
                s->isTrigger = true;
                go->transform().SetPosition(go->transform().position() + Vec3(0, 1, 0));
            } else {
                auto* b = go->AddComponent<BoxCollider>();
                b->size = {1, 1, 1};
                b->isTrigger = true;
                go->transform().SetRotation(glm::angleAxis(pos(rng), Vec3(0, 1, 0)));
            }
        }
        Steer();
    }
    // Units circle the middle, as game code would set each fixed step: they keep crossing
    // triggers while the density stays put.
    void Steer() {
        for (Rigidbody* u : units) {
            const Vec3 p = u->transform().position();
            const float d = std::hypot(p.x, p.z);
            u->velocity = d > 1e-3f ? Vec3(-p.z, 0, p.x) / d * 2.0f : Vec3(0);
        }
    }
};

// Units packed in a disc, all pressing toward its centre: every step pushes the whole crowd.
struct Crowd {
    WorldScope scope;
    explicit Crowd(int count) {
        const float radius = std::sqrt(static_cast<float>(count)) * 0.4f;
        std::mt19937 rng{11};
        std::uniform_real_distribution<float> unit(-1, 1);
        for (int i = 0; i < count;) {
            const Vec3 p(unit(rng) * radius, 0, unit(rng) * radius);
            const float d = std::hypot(p.x, p.z);
            if (d > radius) continue;
            GameObject* go = GameObject::Create("unit");
            go->transform().SetPosition(p);
            auto* cap = go->AddComponent<CapsuleCollider>();
            cap->radius = 0.4f;
            cap->height = 1.8f;
            cap->center = {0, 0.9f, 0};
            units.push_back(go->AddComponent<Rigidbody>());
            ++i;
        }
        Steer();
    }
    std::vector<Rigidbody*> units;
    // Everyone presses toward the centre.
    void Steer() {
        for (Rigidbody* u : units) {
            const Vec3 p = u->transform().position();
            const float d = std::hypot(p.x, p.z);
            u->velocity = d > 0.5f ? Vec3(-p.x, 0, -p.z) / d * 2.0f : Vec3(0);
        }
    }
};

// Steps `settle` times untimed, then times one step per iteration; the steering before each
// step, as game code would set it, is not timed.
template <class Steered>
void SettleThenTimeSteps(benchmark::State& state, Steered& world, int settle) {
    for (int i = 0; i < settle; ++i) {
        world.Steer();
        Physics::Simulate(0.02f);
    }
    for (auto _ : state) {
        state.PauseTiming();
        world.Steer();
        state.ResumeTiming();
        Physics::Simulate(0.02f);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    SettleThenTimeSteps(state, field, 50);
    state.counters["contacts"] = static_cast<double>(PhysicsWorld::Current().contactCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    SettleThenTimeSteps(state, crowd, 100);  // the crowd settles under its own pressure
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStepCrowd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The crowd with ten inactive colliders on bodies for every active one, as pooled bullets and
// parked units are: the step should cost what is active. Reported per active collider.
void BM_PhysicsStepTenInactivePerActive(benchmark::State& state) {
    const int active = static_cast<int>(state.range(0));
    Crowd crowd(active);
    GameObject* shelf = GameObject::Create("pool");
    for (int i = 0; i < active * 10; ++i) {
        GameObject* go = GameObject::Create("spare", &shelf->transform());
        go->transform().SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
        go->AddComponent<SphereCollider>()->isTrigger = true;
        go->AddComponent<Rigidbody>();
    }
    shelf->SetActive(false);
    SettleThenTimeSteps(state, crowd, 100);
    state.counters["colliders"] = static_cast<double>(PhysicsWorld::Current().colliderCount());
    state.SetItemsProcessed(state.iterations() * active);
}
BENCHMARK(BM_PhysicsStepTenInactivePerActive)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Units standing in rows and bullets (small triggers without bodies, under one pool object)
// flying down the rows, as a battle's shots are: every step makes and ends many trigger
// contacts. Each unit hears the enters; every fourth unit puts the bullet away, which ends the
// bullet's other contacts silently, and the next steering sends it off again. Bullets that fly
// on leave with an exit. Units and bullets also carry a behaviour that hears nothing.
class BulletTarget : public Behaviour {
public:
    bool putsAway = false;
    int heard = 0;
    void OnTriggerEnter(Collider& other) override {
        ++heard;
        if (putsAway) other.gameObject()->SetActive(false);
    }
};
class Bystander : public Behaviour {};

struct Barrage {
    WorldScope scope;
    std::vector<GameObject*> bullets;
    std::vector<BulletTarget*> targets;
    float half = 0;
    std::mt19937 rng{5};

    explicit Barrage(int count) {
        const int side = static_cast<int>(std::sqrt(static_cast<float>(count)));
        half = static_cast<float>(side) * 0.75f;
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("unit");
            go->transform().SetPosition(
                {static_cast<float>(i % side) * 1.5f - half, 0, static_cast<float>(i / side) * 1.5f - half});
            go->AddComponent<Rigidbody>()->isKinematic = true;
            auto* cap = go->AddComponent<CapsuleCollider>();
            cap->radius = 0.4f;
            cap->height = 1.8f;
            cap->center = {0, 0.9f, 0};
            go->AddComponent<Bystander>();
            targets.push_back(go->AddComponent<BulletTarget>());
            targets.back()->putsAway = i % 4 == 0;
        }
        GameObject* pool = GameObject::Create("pool");
        std::uniform_int_distribution<int> lane(0, side - 1);
        std::uniform_real_distribution<float> along(-half, half);
        for (int i = 0; i < count / 2; ++i) {
            GameObject* go = GameObject::Create("bullet", &pool->transform());
            go->transform().SetPosition({static_cast<float>(lane(rng)) * 1.5f - half, 1, along(rng)});
            auto* s = go->AddComponent<SphereCollider>();
            s->radius = 0.2f;
            s->isTrigger = true;
            go->AddComponent<Bystander>();
            bullets.push_back(go);
        }
    }
    // Each bullet flies down its lane of units; one put away, or past the last, starts again.
    void Steer() {
        for (GameObject* b : bullets) {
            Vec3 p = b->transform().position();
            p.z += 0.3f;
            if (p.z > half || !b->activeSelf()) p.z = -half - 1;
            b->transform().SetPosition(p);
            b->SetActive(true);
        }
    }
};

void BM_PhysicsStepBulletTraffic(benchmark::State& state) {
    Barrage barrage(static_cast<int>(state.range(0)));
    SettleThenTimeSteps(state, barrage, 50);
    long heard = 0;
    for (const BulletTarget* t : barrage.targets) heard += t->heard;
    state.counters["enters_per_step"] =
        static_cast<double>(heard) / static_cast<double>(state.iterations() + 50);
    state.counters["contacts"] = static_cast<double>(PhysicsWorld::Current().contactCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStepBulletTraffic)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Ray casts from a camera above the field down at random points, as taps pick the ground or a
// card. Arg 1: 0 every layer, 1 the "Card" layer only. Arg 2: 1 through the grid of the last
// step (autoSyncTransforms off), 0 reading every collider's transform at the call.
void BM_Raycast(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    const int mask = state.range(1) ? LayerMask::Bit(9) : LayerMask::kAllLayers;
    Physics::settings().autoSyncTransforms = state.range(2) == 0;
    Physics::Simulate(0.02f);
    std::uniform_real_distribution<float> pos(-field.half, field.half);
    int hits = 0;
    for (auto _ : state) {
        const Vec3 target(pos(field.rng), 0, pos(field.rng));
        const Vec3 eye(target.x, 14, target.z - 12);
        RaycastHit hit;
        hits += Physics::Raycast(eye, target - eye, 100, mask, &hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)
    ->ArgsProduct({{1000, 10000}, {0, 1}, {0, 1}})
    ->ArgNames({"colliders", "card_layer", "grid"})
    ->Unit(benchmark::kMicrosecond);

void BM_OverlapBox(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    Physics::settings().autoSyncTransforms = state.range(1) == 0;
    Physics::Simulate(0.02f);
    std::uniform_real_distribution<float> pos(-field.half, field.half);
    size_t found = 0;
    for (auto _ : state) {
        auto list = Physics::OverlapBox({pos(field.rng), 1, pos(field.rng)}, {2, 1, 2},
                                        glm::angleAxis(0.5f, Vec3(0, 1, 0)));
        found += list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapBox)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"colliders", "grid"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
