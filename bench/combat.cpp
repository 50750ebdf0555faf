// Time of one fixed step of a combat between two armies (100, 1 000 and 10 000 units in all):
// target search, approach, crowd pushing, melee hits on clip events, bullets and the frame around
// them. The armies are tough enough to keep their size while the steps are timed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/battle/BattleSim.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "game/battle/level/GameController.h"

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

void BM_CombatFixedStep(benchmark::State& state) {
    ScratchFolder scratch;
    Engine::LogCapture quiet;
    Engine::WorldScope world;
    std::string error;
    auto sim = Content::BattleSim::Create(error);
    if (!sim) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int total = static_cast<int>(state.range(0));
    sim->StartArmies(total, {TypeChar::Human, TypeChar::Archer, TypeChar::Dino},
                     {TypeChar::Human, TypeChar::Rifle, TypeChar::Zombie}, 1000);
    // Let the armies close in before timing.
    for (int i = 0; i < 100; ++i) sim->Step();
    for (auto _ : state) sim->Step();
    GameController* battle = sim->battle();
    state.counters["units"] = static_cast<double>(battle->listPlayer.size() + battle->listEnemy.size());
    state.counters["objects"] = static_cast<double>(Engine::World::Current().objectCount());
    state.SetItemsProcessed(state.iterations() * total);
}
BENCHMARK(BM_CombatFixedStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
