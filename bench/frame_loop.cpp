// Cost of one frame of the engine loop with many live behaviours.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Core.h"

namespace {

using namespace Engine;

struct Mover : Behaviour {
    float speed = 1;
    void Update() override {
        Transform& t = transform();
        t.SetLocalPosition(t.localPosition() + Vec3(0, 0, speed * Time::deltaTime()));
    }
    void FixedUpdate() override { speed += 0.001f; }
};

void BM_TickWithBehaviours(benchmark::State& state) {
    WorldScope scope;
    const int count = static_cast<int>(state.range(0));
    GameObject* root = GameObject::Create("root");
    for (int i = 0; i < count; ++i) {
        // Half at the root, half one level down, as levels hold most units under a parent.
        Transform* parent = i % 2 ? &root->transform() : nullptr;
        GameObject::Create("unit", parent)->AddComponent<Mover>();
    }
    scope.world().Tick(1.0f / 60);  // the Start pass
    for (auto _ : state) scope.world().Tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickWithBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same active behaviours among ten times as many on inactive objects (pooled bullets, hidden
// model parts): the frame should cost what is active. Reported per active behaviour.
void BM_TickTenInactivePerActive(benchmark::State& state) {
    WorldScope scope;
    const int active = static_cast<int>(state.range(0));
    GameObject* root = GameObject::Create("root");
    GameObject* shelf = GameObject::Create("pool");
    for (int i = 0; i < active; ++i) {
        Transform* parent = i % 2 ? &root->transform() : nullptr;
        GameObject::Create("unit", parent)->AddComponent<Mover>();
        for (int k = 0; k < 10; ++k) GameObject::Create("spare", &shelf->transform())->AddComponent<Mover>();
    }
    scope.world().Tick(1.0f / 60);  // the Start pass, then the spares are put away
    shelf->SetActive(false);
    scope.world().Tick(1.0f / 60);
    for (auto _ : state) scope.world().Tick(1.0f / 60);
    state.counters["behaviours"] = static_cast<double>(active) * 11;
    state.SetItemsProcessed(state.iterations() * active);
}
BENCHMARK(BM_TickTenInactivePerActive)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Many active behaviours while a few pooled ones come and go every frame, as bullets and hit
// effects do: each that comes back joins the passes at its old place in the order, and each
// put away leaves them, so the frame should cost what runs, not what the lists hold.
void BM_TickWithPooledChurn(benchmark::State& state) {
    WorldScope scope;
    const int count = static_cast<int>(state.range(0));
    GameObject* root = GameObject::Create("root");
    std::vector<GameObject*> pooled;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("unit", &root->transform());
        go->AddComponent<Mover>();
        if (i % 100 == 0) pooled.push_back(go);  // spread through the order, as pools are
    }
    scope.world().Tick(1.0f / 60);  // the Start pass
    size_t turn = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < 8 && !pooled.empty(); ++k, ++turn) {
            GameObject* go = pooled[turn % pooled.size()];
            go->SetActive(!go->activeSelf());
        }
        scope.world().Tick(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickWithPooledChurn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Spawning and destroying a small hierarchy each frame, as effects and bullets do.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    WorldScope scope;
    GameObject* tmpl = GameObject::CreateTemplate("fx");
    tmpl->AddComponent<Mover>();
    for (int i = 0; i < 3; ++i) GameObject::Create("part", &tmpl->transform())->AddComponent<Mover>();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) Destroy(Instantiate(*tmpl));
        scope.world().Tick(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
