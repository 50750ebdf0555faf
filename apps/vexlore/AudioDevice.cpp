#include "AudioDevice.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "engine/audio/SoftwareMixer.h"
#include "engine/base/Log.h"

AudioDevice::~AudioDevice() {
    Close();
}

namespace {
// The sound libraries below SDL write their own complaints to the error stream when there is no
// sound card (a dozen lines of ALSA configuration errors). SDL's error text says what matters, so
// the stream is quiet while the device opens.
class QuietErrors {
public:
    QuietErrors() {
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietErrors() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved_ = -1;
};
}  // namespace

bool AudioDevice::Open() {
    std::string error;
    {
        QuietErrors quiet;
        error = OpenDevice();
    }
    if (error.empty()) return true;
    Engine::Log::Warning("No sound (" + error + "); the game plays on without it");
    return false;
}

std::string AudioDevice::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) return SDL_GetError();
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

void AudioDevice::Close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void AudioDevice::Callback(void* self, Uint8* stream, int len) {
    auto* dev = static_cast<AudioDevice*>(self);
    Engine::SoftwareMixer::Shared()->Mix(reinterpret_cast<float*>(stream),
                                         len / static_cast<int>(sizeof(float)), dev->rate_);
}
