#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Short sounds made in code, so the game has something to hear without recorded assets.
namespace AudioSynth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One note: a wave whose pitch slides from startHz to endHz, with a linear attack and release.
struct Note {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.2f;
    float volume = 0.5f;
    float attack = 0.005f;
    float release = 0.05f;
    uint32_t seed = 1;  // noise is repeatable and independent of the game's random source
};

constexpr int kDefaultRate = 22050;

std::vector<float> Render(const Note& note, int sampleRate = kDefaultRate);
std::shared_ptr<AudioClip> Tone(std::string name, const Note& note, int sampleRate = kDefaultRate);
// Notes one after another.
std::shared_ptr<AudioClip> Melody(std::string name, const std::vector<Note>& notes,
                                  int sampleRate = kDefaultRate);
// The same clip as Melody, with its samples made the first time they are read.
std::shared_ptr<AudioClip> DeferredMelody(std::string name, const std::vector<Note>& notes,
                                          int sampleRate = kDefaultRate);
// The number of samples Render makes for the note.
size_t SampleCount(const Note& note, int sampleRate = kDefaultRate);
// Notes sounding together, summed and kept within -1..1.
std::shared_ptr<AudioClip> Chord(std::string name, const std::vector<Note>& notes,
                                 int sampleRate = kDefaultRate);

}  // namespace AudioSynth
}  // namespace Engine
