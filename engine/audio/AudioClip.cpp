/*
 * Makes clips from given samples, from a length alone, or from a function that runs on first read.
 * In each case the length is fixed at construction, so it can be read without rendering. Samples
 * pass through Sanitize before a reader gets them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// The rate divides sample counts into seconds, so zero or less becomes 1.
int SaneRate(int rate) {
    return rate > 0 ? rate : 1;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(SaneRate(sampleRate)) {
    Sanitize(samples_);
    length_ = static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

AudioClip::AudioClip(std::string name, float seconds, int sampleRate)
    : name_(std::move(name)),
      sampleRate_(SaneRate(sampleRate)),
      length_(std::isfinite(seconds) && seconds > 0 ? seconds : 0) {}

void AudioClip::Sanitize(std::vector<float>& samples) {
    // Out-of-range or broken samples would poison the whole mix.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, size_t sampleCount, int sampleRate,
                                               std::function<std::vector<float>()> render) {
    // The division below happens before the constructor could correct the rate.
    const int rate = SaneRate(sampleRate);
    auto clip = std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), static_cast<float>(static_cast<double>(sampleCount) / rate), rate));
    clip->sampleCount_ = sampleCount;
    clip->render_ = std::move(render);
    return clip;
}

// Runs inside samples()'s call_once, so concurrent first readers wait for one render. If render_
// throws, the next read tries again. With 100 samples promised, a render of 90 gains 10 zeros and
// one of 120 loses its last 20.
void AudioClip::RenderNow() const {
    samples_ = render_();
    // The length was promised before the samples were made; keep to it.
    samples_.resize(sampleCount_, 0.0f);
    Sanitize(samples_);
    done_ = true;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds, int sampleRate) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), seconds, sampleRate));
}

}  // namespace Engine
