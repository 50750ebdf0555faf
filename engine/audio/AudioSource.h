#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioSystem;

// Plays one clip (Play, optionally looping) and any number of overlapping one-shots. Playback
// runs on unscaled time: the game's time scale does not slow sound, and a non-looping clip stops
// after its length in real seconds. Volume and mute apply at once to everything it is playing.
// Disabling the source or its object stops it; a disabled source refuses to play.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // Copies the settings, not what is playing.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    bool playOnAwake = false;  // play the clip whenever the source becomes enabled

    const AudioClipPtr& clip() const { return clip_; }
    // Assigning another clip stops the one playing (one-shots carry on).
    void SetClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    // Turning loop off while playing lets the current pass finish.
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from the beginning (restarting it if it plays); also ends a pause.
    void Play();
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // The clip or a one-shot is sounding; false while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        uint64_t voice;
        double remaining;
    };
    bool CanPlay(const char* what) const;
    AudioSystem* System() const;
    void PushChannel();
    void EndMain(bool release);
    void Advance(double seconds);
    bool Busy() const { return playing_ || !oneShots_.empty(); }

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    uint64_t mainVoice_ = 0;
    std::vector<OneShot> oneShots_;
    int slot_ = -1;  // place in the world's list of sources with something playing
};

}  // namespace Engine
