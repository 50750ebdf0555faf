// What a save costs the game's frame, and what the writer thread does with it. The mid-game record
// of the test data, saved into a scratch data folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "game/profile/Profile.h"
#include "game/profile/crypto/SaveCipher.h"
#include "game/profile/record/UserData.h"
#include "game/profile/store/SaveFileSet.h"
#include "vex/SourceDir.h"

namespace {

using namespace Vexlore;

std::string MidGameJson() {
    std::ifstream in(std::string(VEX_SOURCE_DIR) + "/tests/data/save/profile_midgame.json", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlore-bench-save-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
        Engine::DataFolder::SetOverride(path.string());
        Engine::Platform::Reset();
    }
    ~ScratchFolder() {
        Engine::DataFolder::SetOverride("");
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// The game's frame: a change, and the frame that hands the save to the writer.
void BM_SaveOnTheGamesThread(benchmark::State& state) {
    ScratchFolder folder;
    Engine::WorldScope world;
    *Profile::Record() = UserData::FromJson(MidGameJson()).Value();
    int coins = 0;
    for (auto _ : state) {
        Profile::SetCoinAmount(++coins);
        world.world().Tick(0.02f);
        state.PauseTiming();
        Profile::WaitForSaves();  // the writer's time is measured below, not here
        state.ResumeTiming();
    }
}
// A fixed count: each iteration also waits, untimed, for the disk.
BENCHMARK(BM_SaveOnTheGamesThread)->Iterations(100)->Unit(benchmark::kMicrosecond);

// The writer's part: encipher (the key derived once) and write the file, its digest and backup.
void BM_SaveWriterJob(benchmark::State& state) {
    ScratchFolder folder;
    const std::string json = MidGameJson();
    const std::string save = (folder.path / "save.dat").string();
    for (auto _ : state) {
        auto text = SaveCipher::Encrypt(json, "Rovu5816");
        auto outcome = SaveFileSet::Write(save, text.Value());
        if (!outcome.saved) state.SkipWithError(outcome.problem.c_str());
    }
}
BENCHMARK(BM_SaveWriterJob)->Unit(benchmark::kMicrosecond);

// The cipher alone, with and without a fresh key derivation, to show what deriving once saves.
void BM_EncipherWithSessionKey(benchmark::State& state) {
    const std::string json = MidGameJson();
    for (auto _ : state) benchmark::DoNotOptimize(SaveCipher::Encrypt(json, "Rovu5816"));
}
BENCHMARK(BM_EncipherWithSessionKey)->Unit(benchmark::kMicrosecond);

void BM_EncipherWithFreshSalt(benchmark::State& state) {
    const std::string json = MidGameJson();
    SaveCipher::Bytes32 salt{}, iv{};
    uint8_t n = 0;
    for (auto _ : state) {
        salt[0] = ++n;
        salt[1] = static_cast<uint8_t>(n >> 8 ^ state.iterations());
        salt[2] = static_cast<uint8_t>(state.iterations() >> 8);
        benchmark::DoNotOptimize(SaveCipher::Encrypt(json, "Rovu5816", salt, iv));
    }
}
BENCHMARK(BM_EncipherWithFreshSalt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
