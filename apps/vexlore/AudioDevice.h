#pragma once
#include <SDL.h>

// The sound card, pulling mono samples from the engine's shared mixer on SDL's audio thread.
class AudioDevice {
public:
    ~AudioDevice();
    // False (and a log line) when there is no device; the game then runs silent.
    bool Open();
    void Close();

private:
    static void Callback(void* self, Uint8* stream, int len);
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 44100;
};
