/*
 * Adds one coin per pass to the profile and ticks the world and the platform, until the given
 * number of passes is done or the process is killed. The starting coin count is printed first, as
 * the baseline for what is later found on disk.
 */
#include "SaveLoopCommand.h"

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/profile/Profile.h"

namespace Vexlore::Sim {

int SaveLoopCommand(const Args& args, std::ostream& out, std::ostream& err) {
    long frames = -1;
    // Without an argument frames stays -1, which the loop takes as endless; text that does not
    // start with a number parses as 0 and is refused.
    if (args.size() > 1 || (args.size() == 1 && (frames = std::strtol(args[0].c_str(), nullptr, 10)) <= 0)) {
        err << "save-loop: expected a number of frames above 0\nusage: vexlore-sim " << SaveLoopUsage << "\n";
        return 2;
    }
    Engine::WorldScope world;
    const int start = Profile::CoinAmount();
    // std::endl flushes, so a reader has this line even if the process is killed right after.
    out << "{\"command\":\"save-loop\",\"coins\":" << start << "}" << std::endl;
    for (long i = 0; frames < 0 || i < frames; ++i) {
        Profile::SetCoinAmount(Profile::CoinAmount() + 1);
        Engine::World::Current().Tick(0.001f);
        Engine::Platform::Update(0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Profile::WaitForSaves();
    return 0;
}

}  // namespace Vexlore::Sim
