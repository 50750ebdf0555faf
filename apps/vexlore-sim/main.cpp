// vexlore-sim: the game without a window. See SimCommands.h for the commands.
#include <iostream>

#include "SimCommands.h"
#include "engine/platform/Platform.h"

int main(int argc, char** argv) {
    Engine::CommandLine line = Engine::Platform::ParseCommandLine(argc, argv);
    if (!line.error.empty()) {
        std::cerr << "vexlore-sim: " << line.error << "\n";
        return 2;
    }
    return Vexlore::Sim::Dispatch(line.rest, std::cout, std::cerr);
}
