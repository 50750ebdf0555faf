/*
 * Keeps a list of voices and a table of channel settings behind one mutex. Start appends a voice;
 * Mix looks up its channel, has Render resample the clip into the buffer at the combined gain, and
 * erases voices that have run out. Released voices can also go in Tick, which counts down their
 * grace time. Render takes no lock and relies on Mix holding it.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::shared_ptr<SoftwareMixer> SoftwareMixer::Shared() {
    static const std::shared_ptr<SoftwareMixer> shared = std::make_shared<SoftwareMixer>();
    return shared;
}

uint64_t SoftwareMixer::Start(uint64_t channel, AudioClipPtr clip, bool loop, float gain) {
    std::lock_guard lock(mutex_);
    const uint64_t id = nextVoice_++;
    // Reading samples() here makes a deferred clip build its samples now rather than in Mix. Empty
    // clips never become voices, so Render can count on at least one sample.
    if (!clip || clip->samples().empty()) return id;  // nothing to hear; the id is still a valid handle
    Voice v;
    v.id = id;
    v.channel = channel;
    v.clip = std::move(clip);
    v.gain = std::max(0.0f, gain);
    v.loop = loop;
    voices_.push_back(std::move(v));
    return id;
}

void SoftwareMixer::SetLoop(uint64_t voice, bool loop) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.id == voice) v.loop = loop;
}

void SoftwareMixer::Stop(uint64_t voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SoftwareMixer::Release(uint64_t voice, float graceSeconds) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.id == voice && !v.released) {
            // Only the first Release sets the grace time. With 0.25 s and ticks of 0.1 s, the
            // third tick removes the voice.
            v.released = true;
            v.loop = false;
            v.grace = graceSeconds;
        }
}

void SoftwareMixer::SetChannel(uint64_t channel, float volume, bool paused) {
    std::lock_guard lock(mutex_);
    channels_[channel] = Channel{std::clamp(volume, 0.0f, 1.0f), paused};
}

void SoftwareMixer::RemoveChannel(uint64_t channel) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.channel == channel; });
    channels_.erase(channel);
}

void SoftwareMixer::Tick(float seconds) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.released) v.grace -= seconds;
    std::erase_if(voices_, [](const Voice& v) { return v.released && v.grace <= 0; });
}

void SoftwareMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

size_t SoftwareMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

size_t SoftwareMixer::voiceCount(uint64_t channel) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.channel == channel; }));
}

void SoftwareMixer::Mix(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    // Cleared before the rate check, so a bad rate gives silence rather than stale data.
    std::fill(out, out + frames, 0.0f);
    if (sampleRate <= 0) return;
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Voice& v) {
        Channel channel;
        if (auto it = channels_.find(v.channel); it != channels_.end()) channel = it->second;
        // A paused voice skips Render, so it keeps its position and resumes there.
        if (channel.paused) return false;
        return !Render(v, v.gain * channel.volume * master_, out, frames, sampleRate);
    });
    // Clamped after summing: 0.8 and -0.5 give 0.3, while 0.8 and 0.7 are cut to 1.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool SoftwareMixer::Render(Voice& v, float gain, float* out, int frames, int sampleRate) {
    const std::vector<float>& s = v.clip->samples();
    const size_t n = s.size();
    const double length = static_cast<double>(n);
    // Clip samples per output frame: a 22050 Hz clip mixed at 44100 Hz steps by 0.5.
    const double step = static_cast<double>(v.clip->sampleRate()) / sampleRate;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop) return false;
            // Keeps the overshoot so the loop stays in time: with length 10, position 10.5 becomes
            // 0.5.
            v.position = std::fmod(v.position, length);
        }
        const size_t a = static_cast<size_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(a));
        // The last sample blends towards the first when looping and towards itself otherwise, so
        // nothing past the end is read.
        const float next = a + 1 < n ? s[a + 1] : (v.loop ? s[0] : s[a]);
        out[i] += gain * (s[a] + (next - s[a]) * frac);
        v.position += step;
    }
    return v.loop || v.position < length;
}

}  // namespace Engine
