#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

// A sound: mono float samples in -1..1 at a sample rate. Immutable once made and shared by
// pointer, so the mixer can keep playing it on its own thread.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    // A clip with a length and nothing to hear (tests, placeholders).
    static std::shared_ptr<AudioClip> Silent(std::string name, float seconds, int sampleRate = 22050);
    // A clip of `sampleCount` samples made by `render` the first time they are read (from any
    // thread), so that a game with many made-up sounds does not pay for them all at start-up.
    static std::shared_ptr<AudioClip> Deferred(std::string name, size_t sampleCount, int sampleRate,
                                               std::function<std::vector<float>()> render);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const {
        if (render_) std::call_once(rendered_, [this] { RenderNow(); });
        return samples_;
    }
    // Whether the samples exist yet (deferred clips make them on first read).
    bool ready() const { return !render_ || done_; }

private:
    AudioClip(std::string name, float seconds, int sampleRate);
    void RenderNow() const;
    static void Sanitize(std::vector<float>& samples);

    std::string name_;
    mutable std::vector<float> samples_;
    int sampleRate_;
    float length_;
    size_t sampleCount_ = 0;
    std::function<std::vector<float>()> render_;
    mutable std::once_flag rendered_;
    mutable bool done_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
