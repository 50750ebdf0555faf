/*
 * Tracks initialisation in one process-wide flag: Init logs only when it was false, and Reset lets
 * the next Init log again.
 */
#include "engine/platform/SocialNetwork.h"

#include "engine/base/Log.h"

namespace Engine {
namespace {
bool& Flag() {
    static bool initialized = false;
    return initialized;
}
}  // namespace

void SocialNetwork::Init() {
    if (!Flag()) Log::Info("Social network SDK initialised");
    Flag() = true;
}

bool SocialNetwork::IsInitialized() {
    return Flag();
}

void SocialNetwork::Reset() {
    Flag() = false;
}

}  // namespace Engine
