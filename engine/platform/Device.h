#pragma once
#include <string>

namespace Engine {

// What the device tells about itself (from the settings on this machine).
class Device {
public:
    static std::string AdvertisingId();
    // Whether any network is there at all; not whether the internet answers.
    static bool NetworkReachable();
};

}  // namespace Engine
