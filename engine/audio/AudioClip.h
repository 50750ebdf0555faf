#pragma once
#include <memory>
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

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }

private:
    AudioClip(std::string name, float seconds, int sampleRate);

    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
