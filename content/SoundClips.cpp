/*
 * Makes the game's sounds from short lists of synthesised notes instead of audio files. SoundKeys
 * fixes the keys and their order, and SoundClips walks that list once, so the clip at an index
 * belongs to the key at the same index. The music key goes to MakeMusic and the others to Make,
 * which looks up the notes.
 */
#include "content/SoundClips.h"

#include <map>

#include "engine/audio/AudioSynth.h"

namespace Vexlore::Content {

namespace {
using Engine::AudioSynth::Note;
using Engine::AudioSynth::Wave;

// Different start and end frequencies make the pitch glide, 660 to 880 rising and 300 to 90
// falling; equal ones hold it steady.
Note N(Wave wave, float startHz, float endHz, float seconds, float volume = 0.4f) {
    Note n;
    n.wave = wave;
    n.startHz = startHz;
    n.endHz = endHz;
    n.seconds = seconds;
    n.volume = volume;
    return n;
}

// One short sound per key: a rising chime for gains, a falling one for losses, noise for blasts.
Engine::AudioClipPtr Make(const std::string& key) {
    using namespace Engine::AudioSynth;
    // Built on the first call and reused for the other keys. Lookup is by exact text, so case and
    // spaces must match SoundKeys, as in "TNT bomb" or "dino".
    static const std::map<std::string, std::vector<Note>> melodies = {
        {"card", {N(Wave::Triangle, 660, 880, 0.08f)}},
        {"castle", {N(Wave::Noise, 120, 60, 0.6f, 0.5f), N(Wave::Saw, 110, 55, 0.4f)}},
        {"dead", {N(Wave::Square, 300, 90, 0.25f, 0.3f)}},
        {"hit", {N(Wave::Noise, 800, 400, 0.06f, 0.3f)}},
        {"hit1", {N(Wave::Noise, 600, 300, 0.07f, 0.3f)}},
        {"lose",
         {N(Wave::Triangle, 440, 440, 0.2f), N(Wave::Triangle, 392, 392, 0.2f),
          N(Wave::Triangle, 330, 330, 0.4f)}},
        {"win",
         {N(Wave::Triangle, 523, 523, 0.15f), N(Wave::Triangle, 659, 659, 0.15f),
          N(Wave::Triangle, 784, 784, 0.35f)}},
        {"bee", {N(Wave::Saw, 220, 240, 0.3f, 0.25f)}},
        {"spider", {N(Wave::Square, 180, 140, 0.2f, 0.25f)}},
        {"TNT", {N(Wave::Noise, 200, 80, 0.35f, 0.5f)}},
        {"TNT bomb", {N(Wave::Noise, 160, 50, 0.5f, 0.55f)}},
        {"Poison", {N(Wave::Sine, 300, 200, 0.3f)}},
        {"Meteor", {N(Wave::Noise, 400, 60, 0.6f, 0.5f)}},
        {"UFO", {N(Wave::Sine, 500, 1200, 0.5f, 0.3f)}},
        {"cannon", {N(Wave::Noise, 150, 60, 0.3f, 0.5f)}},
        {"evolve", {N(Wave::Sine, 440, 880, 0.15f), N(Wave::Sine, 880, 1320, 0.1f)}},
        {"forge", {N(Wave::Square, 1200, 900, 0.05f, 0.25f), N(Wave::Noise, 3000, 2000, 0.05f, 0.2f)}},
        {"losecard", {N(Wave::Triangle, 500, 250, 0.2f)}},
        {"upgrade", {N(Wave::Sine, 523, 523, 0.1f), N(Wave::Sine, 784, 784, 0.15f)}},
        {"dino", {N(Wave::Saw, 120, 80, 0.4f, 0.35f)}},
        {"Turtle", {N(Wave::Sine, 200, 160, 0.25f)}},
        {"Squid", {N(Wave::Sine, 350, 250, 0.25f)}},
        {"Golem", {N(Wave::Saw, 90, 70, 0.4f, 0.4f)}},
        {"Dragon", {N(Wave::Saw, 160, 90, 0.5f, 0.4f)}},
        {"Horse", {N(Wave::Square, 400, 300, 0.25f, 0.25f)}},
        {"zombie", {N(Wave::Saw, 140, 110, 0.45f, 0.3f)}},
        {"gun", {N(Wave::Noise, 1500, 500, 0.08f, 0.4f)}},
        {"Bow", {N(Wave::Triangle, 900, 300, 0.12f)}},
        {"chicken", {N(Wave::Square, 900, 1100, 0.12f, 0.2f), N(Wave::Square, 1100, 900, 0.1f, 0.2f)}},
        {"fox", {N(Wave::Triangle, 700, 1000, 0.2f)}},
    };
    // A key without notes gets a plain 440 Hz beep of 0.1 seconds, so a key added only to
    // SoundKeys still yields a clip.
    auto it = melodies.find(key);
    // Made on first play: most sounds of a session are never heard at all.
    if (it == melodies.end()) return DeferredMelody(key, {N(Wave::Sine, 440, 440, 0.1f)});
    return DeferredMelody(key, it->second);
}

// A short looping tune for the levels.
Engine::AudioClipPtr MakeMusic() {
    using namespace Engine::AudioSynth;
    std::vector<Note> notes;
    // Sixteen pitches in Hz, one note each. At 0.25 seconds a note they add up to 4 seconds.
    const float bar[] = {262, 330, 392, 330, 294, 349, 440, 349, 262, 330, 392, 523, 494, 392, 330, 294};
    for (float hz : bar) {
        Note n = N(Wave::Triangle, hz, hz, 0.25f, 0.25f);
        // Set for the music only; the notes in Make keep the default release.
        n.release = 0.08f;
        notes.push_back(n);
    }
    return DeferredMelody(MusicOrigin, notes);
}
}  // namespace

const std::vector<std::string>& SoundKeys() {
    // Each key except the music has its notes in Make. A new sound needs an entry in both places.
    static const std::vector<std::string> keys = {
        MusicOrigin, "card",   "castle",   "dead",     "hit",    "hit1",    "lose",  "win",
        "bee",       "spider", "TNT",      "TNT bomb", "Poison", "Meteor",  "UFO",   "cannon",
        "evolve",    "forge",  "losecard", "upgrade",  "dino",   "Turtle",  "Squid", "Golem",
        "Dragon",    "Horse",  "zombie",   "gun",      "Bow",    "chicken", "fox"};
    return keys;
}

const std::vector<Engine::AudioClipPtr>& SoundClips() {
    // The lambda runs once, on the first call. Later calls return the same vector, so the clips
    // are shared and live until the process ends.
    static const std::vector<Engine::AudioClipPtr> clips = [] {
        std::vector<Engine::AudioClipPtr> out;
        // key is a std::string, so this compares the text and not the pointers.
        for (const auto& key : SoundKeys()) out.push_back(key == MusicOrigin ? MakeMusic() : Make(key));
        return out;
    }();
    return clips;
}

}  // namespace Vexlore::Content
