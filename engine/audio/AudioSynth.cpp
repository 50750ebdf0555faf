/*
 * Synthesizes clips from notes. Render turns one note into samples by stepping a wave phase at a
 * gliding pitch and shaping it with an attack and release envelope. The other functions join such
 * parts end to end or sum them into one clip. SampleCount is shared by Render and DeferredMelody,
 * so a deferred clip's promised length agrees with what is rendered later.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::AudioSynth {

size_t SampleCount(const Note& note, int sampleRate) {
    // Written as a negated comparison so that a NaN length also gives 0.
    if (sampleRate <= 0 || !(note.seconds > 0)) return 0;
    return static_cast<size_t>(std::lround(static_cast<double>(note.seconds) * sampleRate));
}

std::vector<float> Render(const Note& note, int sampleRate) {
    const size_t n = SampleCount(note, sampleRate);
    if (n == 0) return {};
    std::vector<float> out(n);
    double phase = 0;  // in cycles
    // The xorshift steps below map 0 to 0 for good, so a zero seed is replaced.
    uint32_t noise = note.seed ? note.seed : 1;
    const double attack = std::max(0.0f, note.attack) * sampleRate;
    const double release = std::max(0.0f, note.release) * sampleRate;
    for (size_t i = 0; i < n; ++i) {
        // Runs from 0 on the first sample to 1 on the last, so endHz is reached exactly; a single
        // sample would divide by zero.
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        const double hz = note.startHz + (note.endHz - note.startHz) * t;
        const double frac = phase - std::floor(phase);
        double v = 0;
        switch (note.wave) {
            case Wave::Sine:
                v = std::sin(2 * std::numbers::pi * frac);
                break;
            case Wave::Square:
                v = frac < 0.5 ? 1 : -1;
                break;
            case Wave::Triangle:
                // Rises from -1 at frac 0 through 0 at 0.25 to 1 at 0.5, then falls back.
                v = 1 - 4 * std::abs(frac - 0.5);
                break;
            case Wave::Saw:
                v = 2 * frac - 1;
                break;
            case Wave::Noise:
                // Noise takes a new value each sample and ignores the pitch.
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                // Scales the 32-bit value, which is never 0, to between -1 and 1.
                v = noise / 2147483648.0 - 1;
                break;
        }
        double env = 1;
        // Attack and release are in samples here. With an attack of 100, sample 0 is silent and
        // sample 50 is at half level.
        if (attack > 0 && i < attack) env = i / attack;
        const double left = static_cast<double>(n - 1 - i);
        // Counted back from the last sample, which ends at 0. Where attack and release overlap in
        // a short note, the lower level wins.
        if (release > 0 && left < release) env = std::min(env, left / release);
        out[i] = static_cast<float>(std::clamp(v * env * note.volume, -1.0, 1.0));
        // Adding up the phase step by step keeps the wave continuous while the pitch glides.
        phase += hz / sampleRate;
    }
    return out;
}

std::shared_ptr<AudioClip> Tone(std::string name, const Note& note, int sampleRate) {
    return std::make_shared<AudioClip>(std::move(name), Render(note, sampleRate), sampleRate);
}

std::shared_ptr<AudioClip> Melody(std::string name, const std::vector<Note>& notes, int sampleRate) {
    std::vector<float> out;
    for (const Note& n : notes) {
        std::vector<float> part = Render(n, sampleRate);
        out.insert(out.end(), part.begin(), part.end());
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(out), sampleRate);
}

std::shared_ptr<AudioClip> DeferredMelody(std::string name, const std::vector<Note>& notes, int sampleRate) {
    size_t count = 0;
    // Rounded note by note, as Render does; rounding the total seconds could differ by some
    // samples.
    for (const Note& n : notes) count += SampleCount(n, sampleRate);
    // The notes are captured by copy because the render may run long after the caller's vector is
    // gone.
    return AudioClip::Deferred(std::move(name), count, sampleRate, [notes, sampleRate] {
        std::vector<float> out;
        for (const Note& n : notes) {
            std::vector<float> part = Render(n, sampleRate);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    });
}

std::shared_ptr<AudioClip> Chord(std::string name, const std::vector<Note>& notes, int sampleRate) {
    std::vector<float> out;
    for (const Note& n : notes) {
        std::vector<float> part = Render(n, sampleRate);
        // The chord lasts as long as its longest note; shorter ones simply stop adding.
        if (part.size() > out.size()) out.resize(part.size(), 0.0f);
        for (size_t i = 0; i < part.size(); ++i) out[i] += part[i];
    }
    // Clamped only after all notes are summed, so 0.7 + 0.6 - 0.5 gives 0.8 and not the 0.5 that
    // clamping midway would.
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
    return std::make_shared<AudioClip>(std::move(name), std::move(out), sampleRate);
}

}  // namespace Engine::AudioSynth
