#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Vexlore {

// Asks the consent service whether the player must be asked, shows its form when so, and tells
// the boot through three callbacks: pause while the form is up, resume after it, and completion
// once ads may be requested (or the service failed, in which case boot goes on regardless).
class ConsentWrapper : public Engine::Behaviour {
public:
    // Use the service's test-device settings (designer switch for test builds).
    bool debug = false;
    std::vector<std::string> testDeviceIds;

    void Begin(std::function<void()> onComplete, std::function<void()> onPause,
               std::function<void()> onResume);

private:
    void OnInfoUpdated(const std::string& error);
    void OnFormDismissed(const std::string& error);
    void Complete();

    std::function<void()> onComplete_, onPause_, onResume_;
};

}  // namespace Vexlore
