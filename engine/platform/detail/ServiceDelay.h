#pragma once
#include <cstdint>
#include <functional>

namespace Engine::Detail {

// Schedules a stand-in's answer after the configured service delay (serviceDelaySeconds and
// serviceDelayFrames), so answers always arrive on a later frame, as from a real service.
uint64_t AnswerLater(std::function<void()> answer);

// Runs a game callback, logging instead of letting an exception escape into the stand-in.
template <typename F, typename... Args>
void Notify(const F& callback, Args&&... args);

}  // namespace Engine::Detail

#include "engine/platform/detail/ServiceDelay.inl"
