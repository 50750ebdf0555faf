// Time of one fixed step of a combat between two armies (100, 1 000 and 10 000 units in all):
// target search, approach, crowd pushing, melee hits on clip events, bullets and the frame around
// them. The armies are tough enough to keep their size while the steps are timed.
// BM_CombatFixedStep is the game; BM_CombatFixedStepLinearScan the same armies with the plain walk
// over the opposing list as the target search, so one run gives the ratio. Both then step on with
// the two searches side by side and report every disagreement as `mismatches`.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/battle/BattleSim.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "game/battle/level/GameController.h"
#include "game/battle/units/SideIndex.h"

namespace {

using namespace Vexlore;

// The profile writes its save in the data folder; the benchmark keeps to one of its own.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlore-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        Engine::DataFolder::SetOverride(folder.string());
    }
    ~ScratchFolder() {
        Engine::Platform::Reset();
        Engine::DataFolder::SetOverride("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

// The steps after the timed ones that run the grid and the plain walk side by side;
// VEX_BENCH_CHECKED_STEPS sets another number (0 for a profile of the timed steps alone).
int CheckedSteps() {
    const char* set = getenv("VEX_BENCH_CHECKED_STEPS");
    return set && *set ? atoi(set) : 20;
}

// Under `perf record -D -1 --control fifo:CTL`, with VEX_PERF_CONTROL=CTL, only the timed steps
// are sampled, not the armies' set-up.
void PerfControl(const char* command) {
    const char* path = getenv("VEX_PERF_CONTROL");
    if (!path || !*path) return;
    std::ofstream control(path);
    control << command << '\n';
}

void RunCombat(benchmark::State& state, SideIndex::Mode mode) {
    ScratchFolder scratch;
    Engine::LogCapture quiet;
    Engine::WorldScope world;
    std::string error;
    auto sim = Content::BattleSim::Create(error);
    if (!sim) {
        state.SkipWithError(error.c_str());
        return;
    }
    struct RestoreMode {
        ~RestoreMode() { SideIndex::SetMode(SideIndex::Mode::Index); }
    } restore;
    SideIndex::SetMode(mode);
    const int total = static_cast<int>(state.range(0));
    sim->StartArmies(total, {TypeChar::Human, TypeChar::Archer, TypeChar::Dino},
                     {TypeChar::Human, TypeChar::Rifle, TypeChar::Zombie}, 1000);
    // Let the armies close in before timing.
    for (int i = 0; i < 100; ++i) sim->Step();
    const uint64_t madeBefore = Engine::World::Current().objectsMade();
    const float secondsBefore = Engine::World::Current().time().time;
    SideIndex::ResetCounters();
    PerfControl("enable");
    for (auto _ : state) sim->Step();
    PerfControl("disable");
    // Grids built per step over both sides (two when nothing moves between the units' searches).
    state.counters["builds_per_step"] =
        static_cast<double>(SideIndex::builds()) / static_cast<double>(state.iterations());
    const uint64_t made = Engine::World::Current().objectsMade() - madeBefore;
    const float seconds = Engine::World::Current().time().time - secondsBefore;
    GameController* battle = sim->battle();
    state.counters["units"] = static_cast<double>(battle->listPlayer.size() + battle->listEnemy.size());
    state.counters["objects"] = static_cast<double>(Engine::World::Current().objectCount());
    // Colliders that exist, and those the physics step still visits.
    state.counters["colliders"] = static_cast<double>(Engine::PhysicsWorld::Current().colliderCount());
    state.counters["colliders_awake"] =
        static_cast<double>(Engine::PhysicsWorld::Current().awakeColliderCount());
    // Animations running at the end (hit flashes, effects' timers, knock-backs).
    state.counters["tweens"] = static_cast<double>(Engine::Tweens::ActiveCount());
    state.counters["made_per_s"] = seconds > 0 ? static_cast<double>(made) / seconds : 0;
    // Then a few steps more with both searches, every answer compared.
    SideIndex::SetMode(SideIndex::Mode::Check);
    SideIndex::ResetCounters();
    for (int i = 0, n = CheckedSteps(); i < n; ++i) sim->Step();
    state.counters["mismatches"] = static_cast<double>(SideIndex::mismatches());
    state.counters["checked"] = static_cast<double>(SideIndex::checkedQueries());
    state.SetItemsProcessed(state.iterations() * total);
}

void BM_CombatFixedStep(benchmark::State& state) {
    RunCombat(state, SideIndex::Mode::Index);
}
void BM_CombatFixedStepLinearScan(benchmark::State& state) {
    RunCombat(state, SideIndex::Mode::Linear);
}
BENCHMARK(BM_CombatFixedStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombatFixedStepLinearScan)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// As the game does: the heap on large pages where the system offers them (VEX_LARGE_PAGES=0 for
// small pages, to see what they cost).
int main(int argc, char** argv) {
    Engine::UseLargePages(argv);
    benchmark::AddCustomContext("large_pages", Engine::LargePagesAsked() ? "asked" : "no");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
