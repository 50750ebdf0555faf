#pragma once
#include <functional>
#include <string>

namespace Engine {

// What the device tells about itself (from the settings on this machine).
class Device {
public:
    static std::string AdvertisingId();
    // Whether any network is there at all; not whether the internet answers.
    static bool NetworkReachable();
    // A host that knows better than the settings (a browser's own online flag) answers instead;
    // an empty probe hands the question back to the settings.
    static void SetReachabilityProbe(std::function<bool()> probe);
};

}  // namespace Engine
