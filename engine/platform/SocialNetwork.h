#pragma once

namespace Engine {

// The social-network SDK, which the game only initialises.
class SocialNetwork {
public:
    static void Init();
    static bool IsInitialized();
    static void Reset();
};

}  // namespace Engine
