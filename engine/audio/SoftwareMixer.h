#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace Engine {

// Sums the voices that are sounding into one mono stream. Voices belong to channels (one per
// audio source) that carry a volume and a pause flag, so a source's volume change reaches the
// one-shots it already started. Every call is thread-safe: the game changes voices on the main
// thread while a device calls Mix on its own.
class SoftwareMixer : public AudioOutput {
public:
    // The mixer every world plays into; the windowed app hands this one to the device.
    static std::shared_ptr<SoftwareMixer> Shared();

    // Returns the voice id (never 0).
    uint64_t Start(uint64_t channel, AudioClipPtr clip, bool loop, float gain);
    void SetLoop(uint64_t voice, bool loop);
    void Stop(uint64_t voice);
    // The player is done with the voice. A device still finishes it; without one, it is dropped
    // once `graceSeconds` of Tick have passed.
    void Release(uint64_t voice, float graceSeconds = 0.25f);
    void SetChannel(uint64_t channel, float volume, bool paused);
    // Stops the channel's voices and forgets it.
    void RemoveChannel(uint64_t channel);
    // Main-thread clock for released voices.
    void Tick(float seconds);
    void SetMasterVolume(float volume);
    size_t voiceCount() const;
    size_t voiceCount(uint64_t channel) const;

    void Mix(float* out, int frames, int sampleRate) override;

private:
    struct Voice {
        uint64_t id;
        uint64_t channel;
        AudioClipPtr clip;
        double position = 0;  // in the clip's samples
        float gain = 1;
        bool loop = false;
        bool released = false;
        float grace = 0;
    };
    struct Channel {
        float volume = 1;
        bool paused = false;
    };
    // Adds the voice into out; false once a non-looping voice has run out.
    static bool Render(Voice& v, float gain, float* out, int frames, int sampleRate);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::unordered_map<uint64_t, Channel> channels_;
    uint64_t nextVoice_ = 1;
    float master_ = 1;
};

}  // namespace Engine
