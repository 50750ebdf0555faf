/*
 * Turns play, pause and volume requests into mixer calls and keeps its own clock to decide when a
 * sound is over. The mixer's channel, keyed by instanceId, carries volume and pause for the whole
 * source, while each sound has its own voice id. Starting a sound puts the source on the
 * AudioSystem's tracked list. Advance then counts the time, releases finished voices and takes the
 * source off the list when nothing is left.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Frame times summed in floats land a hair short of a clip's length.
constexpr double kEndSlack = 1e-6;

// Clamping alone would let NaN through, so non-finite values become 0.
float Unit(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
    if (!gameObject()) return;
    // Looks the system up without requiring it to exist, since a source that made no sound may be
    // in a world without one.
    if (auto* system = gameObject()->world().FindExtension<AudioSystem>()) {
        system->Untrack(*this);
        system->mixer().RemoveChannel(instanceId());
    }
}

AudioSystem* AudioSource::System() const {
    return gameObject() ? &gameObject()->world().Extension<AudioSystem>() : nullptr;
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("Cannot ") + what + ": audio source on '" +
                 (gameObject() ? gameObject()->name : std::string()) + "' is disabled");
    return false;
}

// Mute is sent as volume 0 and volume_ is left alone, so unmuting brings the old level back.
void AudioSource::PushChannel() {
    if (auto* system = System()) system->mixer().SetChannel(instanceId(), mute_ ? 0.0f : volume_, paused_);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Compared by pointer: assigning the clip already held does not interrupt it.
    if (clip == clip_) return;
    if (playing_) EndMain(false);
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    // A mainVoice_ of 0 means no voice. Advance keeps time_ wrapped while looping, so a 2 s clip
    // at 0.5 s into its pass ends 1.5 s after loop is turned off.
    if (mainVoice_)
        if (auto* system = System()) system->mixer().SetLoop(mainVoice_, loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Unit(volume);
    // An idle source only stores the value; Play and PlayOneShot send it when they start
    // something.
    if (Busy()) PushChannel();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (Busy()) PushChannel();
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    // Cleared before PushChannel so the channel is sent as running. One-shots held by the pause
    // resume too.
    paused_ = false;
    EndMain(false);
    PushChannel();
    if (!clip_) return;
    AudioSystem& system = *System();
    playing_ = true;
    time_ = 0;
    mainVoice_ = system.mixer().Start(instanceId(), clip_, loop_, 1);
    system.Track(*this);
    system.Record(*this, clip_->name(), false, loop_, mute_ ? 0.0f : volume_);
}

// Leaves a pause in force: a one-shot started on a paused source is not counted down until UnPause
// or Play. The scale has a floor of 0 but no upper limit here.
void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was given no clip");
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    AudioSystem& system = *System();
    PushChannel();
    const uint64_t voice = system.mixer().Start(instanceId(), clip, false, scale);
    oneShots_.push_back({voice, clip->length()});
    system.Track(*this);
    // Records the effective level: volume 0.5 with scale 0.4 gives 0.2, and a muted source gives
    // 0.
    system.Record(*this, clip->name(), true, false, (mute_ ? 0.0f : volume_) * scale);
}

// Advance passes true when the clip reaches its end; Play, Stop and SetClip pass false to cut it
// short. One-shots, the pause and the tracking are left to the caller.
void AudioSource::EndMain(bool release) {
    if (mainVoice_) {
        if (auto* system = System()) {
            if (release)
                system->mixer().Release(mainVoice_);
            else
                system->mixer().Stop(mainVoice_);
        }
    }
    mainVoice_ = 0;
    playing_ = false;
    time_ = 0;
}

void AudioSource::Stop() {
    EndMain(false);
    if (!oneShots_.empty())
        if (auto* system = System())
            for (const auto& s : oneShots_) system->mixer().Stop(s.voice);
    oneShots_.clear();
    // The channel is shared by later sounds, so the pause must be lifted there as well as in the
    // flag.
    if (paused_) {
        paused_ = false;
        PushChannel();
    }
    if (slot_ >= 0) System()->Untrack(*this);
}

void AudioSource::Pause() {
    if (!Busy() || paused_) return;
    paused_ = true;
    PushChannel();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    PushChannel();
}

bool AudioSource::isPlaying() const {
    return !paused_ && Busy();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(double seconds) {
    if (paused_) return;
    AudioSystem& system = *System();
    if (playing_) {
        time_ += seconds;
        const double length = clip_ ? clip_->length() : 0;
        // A 2 s loop at 1.9 s moved by 0.3 s wraps to 0.2 s. A loop of zero length takes the other
        // branch and ends, which avoids fmod by zero.
        if (loop_ && length > 0)
            time_ = std::fmod(time_, length);
        else if (time_ >= length - kEndSlack)
            EndMain(true);
    }
    // The predicate also does the countdown, relying on erase_if calling it once per element. A
    // 0.5 s one-shot survives a step of 0.3 s and is released by the next.
    std::erase_if(oneShots_, [&](OneShot& s) {
        s.remaining -= seconds;
        if (s.remaining > kEndSlack) return false;
        system.mixer().Release(s.voice);
        return true;
    });
    if (!Busy()) system.Untrack(*this);
}

}  // namespace Engine
