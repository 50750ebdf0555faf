#pragma once
#include <SDL.h>

#include <string>

// The sound card, pulling mono samples from the engine's shared mixer on SDL's audio thread.
class AudioDevice {
public:
    ~AudioDevice();
    // False (and a log line) when there is no device; the game then runs silent.
    bool Open();
    void Close();

private:
    // Empty when the device is open, else what went wrong.
    std::string OpenDevice();
    static void Callback(void* self, Uint8* stream, int len);
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 44100;
};
