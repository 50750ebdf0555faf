#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
int SaneRate(int rate) {
    return rate > 0 ? rate : 1;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(SaneRate(sampleRate)) {
    // Out-of-range or broken samples would poison the whole mix.
    for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    length_ = static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

AudioClip::AudioClip(std::string name, float seconds, int sampleRate)
    : name_(std::move(name)),
      sampleRate_(SaneRate(sampleRate)),
      length_(std::isfinite(seconds) && seconds > 0 ? seconds : 0) {}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds, int sampleRate) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), seconds, sampleRate));
}

}  // namespace Engine
