#pragma once
#include <functional>
#include <string>

#include "engine/platform/WebResponse.h"

namespace Vexlore {

// One request to the fixed public address of the internetCheckUrl setting. The answer comes
// back on the main thread, on a later frame.
class InternetCheck {
public:
    using Done = std::function<void(const Engine::WebResponse& response)>;

    static std::string Url();
    // The internetCheckTimeout setting unless a time-out is given.
    static void Run(Done done);
    static void Run(float timeoutSeconds, Done done);
};

}  // namespace Vexlore
