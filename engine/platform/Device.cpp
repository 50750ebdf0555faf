#include "engine/platform/Device.h"

#include "engine/platform/Settings.h"

namespace Engine {

std::string Device::AdvertisingId() {
    return Settings::Get().advertisingId;
}

bool Device::NetworkReachable() {
    return Settings::Get().networkReachable;
}

}  // namespace Engine
