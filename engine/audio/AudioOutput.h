#pragma once

namespace Engine {

// Where a sound device pulls from. Mix may be called from the device's own thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Writes `frames` mono samples in -1..1 at `sampleRate` into `out`.
    virtual void Mix(float* out, int frames, int sampleRate) = 0;
};

}  // namespace Engine
