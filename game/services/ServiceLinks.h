#pragma once

namespace Vexlore {

// Hooks the application shell up to the ads, the analytics and the game's CSV reader
// (ShellLinks). Call once before boot; calling again is harmless.
class ServiceLinks {
public:
    static void Install();
};

}  // namespace Vexlore
