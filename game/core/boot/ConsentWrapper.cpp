/*
 * Runs the consent step as a chain of callbacks. Begin requests an information update; its answer
 * either ends the step on an error or goes on to the form, and the form's dismissal lets the
 * caller resume. The callbacks are stored before the request goes out because the later steps
 * reach the caller through them alone.
 */
#include "game/core/boot/ConsentWrapper.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Consent.h"

namespace Vexlore {

void ConsentWrapper::Begin(std::function<void()> onComplete, std::function<void()> onPause,
                           std::function<void()> onResume) {
    onComplete_ = std::move(onComplete);
    onPause_ = std::move(onPause);
    onResume_ = std::move(onResume);
    Engine::ConsentRequest request;
    request.debug = debug;
    if (debug) request.testDeviceIds = testDeviceIds;
    // The answer may come after this component is gone; the Ref then yields null and the answer is
    // dropped.
    Engine::Ref<ConsentWrapper> self(this);
    try {
        Engine::Consent::RequestInfoUpdate(request, [self](const std::string& error) {
            if (ConsentWrapper* w = self.get()) w->OnInfoUpdated(error);
        });
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Consent information update failed: ") + e.what());
        Complete();
    }
}

void ConsentWrapper::OnInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        Engine::Log::Warning("Consent information update failed: " + error);
        Complete();
        return;
    }
    // Called before the service decides whether a form is needed, so the pause also covers loading
    // it. OnFormDismissed resumes first, whatever the outcome.
    if (onPause_) onPause_();
    Engine::Ref<ConsentWrapper> self(this);
    Engine::Consent::LoadAndShowFormIfRequired([self](const std::string& formError) {
        if (ConsentWrapper* w = self.get()) w->OnFormDismissed(formError);
    });
}

void ConsentWrapper::OnFormDismissed(const std::string& error) {
    if (onResume_) onResume_();
    if (!error.empty()) Engine::Log::Warning("Consent form: " + error);
    if (!error.empty() || Engine::Consent::CanRequestAds()) Complete();
}

void ConsentWrapper::Complete() {
    if (onComplete_) onComplete_();
}

}  // namespace Vexlore
