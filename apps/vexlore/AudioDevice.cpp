#include "AudioDevice.h"

#include <string>

#include "engine/audio/SoftwareMixer.h"
#include "engine/base/Log.h"

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Log::Warning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        Engine::Log::Warning(std::string("No sound device: ") + SDL_GetError());
        return false;
    }
    rate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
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
