/*
 * Sends one web request to the configured address and passes the response to the caller's
 * callback; both Run forms end in the same call.
 */
#include "game/core/boot/InternetCheck.h"

#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"

namespace Vexlore {

std::string InternetCheck::Url() {
    return Engine::Settings::Get().internetCheckUrl;
}

void InternetCheck::Run(Done done) {
    Run(Engine::Settings::Get().internetCheckTimeout, std::move(done));
}

void InternetCheck::Run(float timeoutSeconds, Done done) {
    Engine::WebRequest::Get(Url(), timeoutSeconds, std::move(done));
}

}  // namespace Vexlore
