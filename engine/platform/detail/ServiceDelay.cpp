/*
 * Passes the answer to MainThread::After with the delay in seconds and frames that Settings holds
 * at the call.
 */
#include "engine/platform/detail/ServiceDelay.h"

#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"

namespace Engine::Detail {

uint64_t AnswerLater(std::function<void()> answer) {
    const auto& s = Settings::Get();
    return MainThread::After(s.serviceDelaySeconds, std::move(answer), s.serviceDelayFrames);
}

}  // namespace Engine::Detail
