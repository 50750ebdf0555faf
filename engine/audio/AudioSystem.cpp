/*
 * Keeps a list of the sources that are playing, advances their clocks in Update and writes each
 * recorded play to a bounded log. Track stores a source's index in its own slot_, so Untrack finds
 * the entry directly and only blanks it; Update closes the gaps once no walk is running.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

AudioSystem::AudioSystem(World& world) : world_(world), mixer_(SoftwareMixer::Shared()) {
    // The callback holds this, so it must not run after the system is destroyed.
    world.AddSystem(TickStage::Input, [this] { Update(world_.time().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return World::Current().Extension<AudioSystem>();
}

int AudioSystem::CountPlayed(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(log_.begin(), log_.end(), [&](const AudioPlayRecord& r) { return r.clip == clip; }));
}

void AudioSystem::SetMixer(std::shared_ptr<SoftwareMixer> mixer) {
    // Null goes back to the shared mixer, so mixer() has one to return.
    mixer_ = mixer ? std::move(mixer) : SoftwareMixer::Shared();
}

void AudioSystem::Record(const AudioSource& source, const std::string& clip, bool oneShot, bool loop,
                         float volume) {
    AudioPlayRecord r;
    r.clip = clip;
    r.source = source.gameObject() ? source.gameObject()->name : std::string();
    r.oneShot = oneShot;
    r.loop = loop;
    r.volume = volume;
    r.time = world_.time().unscaledTime;
    r.frame = world_.time().frameCount;
    log_.push_back(std::move(r));
    ++totalPlayed_;
    while (log_.size() > logCapacity && !log_.empty()) log_.pop_front();
}

void AudioSystem::Track(AudioSource& source) {
    if (source.slot_ >= 0) return;
    source.slot_ = static_cast<int>(playing_.size());
    playing_.push_back(&source);
}

void AudioSystem::Untrack(AudioSource& source) {
    if (source.slot_ < 0) return;
    // Blanked rather than erased: erasing would shift later entries, leaving their slot_ wrong and
    // upsetting a running walk.
    playing_[static_cast<size_t>(source.slot_)] = nullptr;
    source.slot_ = -1;
    ++holes_;
}

void AudioSystem::Update(float unscaledDt) {
    const double dt = unscaledDt > 0 ? unscaledDt : 0;
    mixer_->Tick(static_cast<float>(dt));
    ++updating_;
    // The count is taken before the walk, so a source tracked from inside Advance waits for the
    // next Update instead of getting this frame's time.
    const size_t n = playing_.size();
    for (size_t i = 0; i < n; ++i)
        if (AudioSource* s = playing_[i]) s->Advance(dt);
    --updating_;
    if (updating_ == 0 && holes_ > 0) {
        // With A, null, B in the list, B moves from slot 2 to slot 1.
        size_t out = 0;
        for (AudioSource* s : playing_) {
            if (!s) continue;
            s->slot_ = static_cast<int>(out);
            playing_[out++] = s;
        }
        playing_.resize(out);
        holes_ = 0;
    }
}

}  // namespace Engine
