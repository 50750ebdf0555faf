#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioSource;
class SoftwareMixer;
class World;

// One entry of the play log: what a source started, and how loud.
struct AudioPlayRecord {
    std::string clip;
    std::string source;  // name of the source's object
    bool oneShot = false;
    bool loop = false;
    float volume = 0;  // what was audible at the start: source volume × scale, 0 when muted
    double time = 0;   // unscaled time of the frame it started in
    int frame = 0;
};

// The world's audio: keeps every playing source's clock (unscaled frame time, advanced at the
// start of each frame, so a clip started in one frame has played for the next frame's time),
// logs what was played, and feeds the mixer (the shared one unless SetMixer gave another).
class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current world's.
    static AudioSystem& Current();

    // Oldest first; the oldest entries go once there are more than logCapacity.
    const std::deque<AudioPlayRecord>& log() const { return log_; }
    size_t logCapacity = 2048;
    void ClearLog() { log_.clear(); }
    int CountPlayed(const std::string& clip) const;
    // Entries since the start of the run, dropped ones included.
    size_t totalPlayed() const { return totalPlayed_; }

    // Before anything plays: voices already started stay on the old mixer.
    void SetMixer(std::shared_ptr<SoftwareMixer> mixer);
    SoftwareMixer& mixer() { return *mixer_; }

    // ---- used by AudioSource ----
    void Record(const AudioSource& source, const std::string& clip, bool oneShot, bool loop, float volume);
    void Track(AudioSource& source);
    void Untrack(AudioSource& source);
    void Update(float unscaledDt);

private:
    World& world_;
    std::shared_ptr<SoftwareMixer> mixer_;
    std::deque<AudioPlayRecord> log_;
    size_t totalPlayed_ = 0;
    std::vector<AudioSource*> playing_;
    size_t holes_ = 0;
    int updating_ = 0;
};

}  // namespace Engine
