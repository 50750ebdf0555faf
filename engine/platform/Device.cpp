/*
 * Answers device questions from Settings, except that a probe, once installed, decides
 * reachability.
 */
#include "engine/platform/Device.h"

#include "engine/platform/Settings.h"

namespace Engine {
namespace {
std::function<bool()>& Probe() {
    static std::function<bool()> probe;
    return probe;
}
}  // namespace

std::string Device::AdvertisingId() {
    return Settings::Get().advertisingId;
}

bool Device::NetworkReachable() {
    // The probe runs on each query, uncached; an empty std::function tests false and leaves the
    // settings to answer.
    return Probe() ? Probe()() : Settings::Get().networkReachable;
}

void Device::SetReachabilityProbe(std::function<bool()> probe) {
    Probe() = std::move(probe);
}

}  // namespace Engine
