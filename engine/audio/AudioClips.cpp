/*
 * Keeps every registered clip in two containers, a list for the order and a map for lookup by
 * name. Add refuses a clip before touching the list, so the two hold the same clips.
 */
#include "engine/audio/AudioClips.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Engine {

AudioClips& AudioClips::Current() {
    return World::Current().Extension<AudioClips>();
}

bool AudioClips::Add(AudioClipPtr clip) {
    if (!clip || clip->name().empty()) {
        Log::Warning("Audio clip without a name not registered");
        return false;
    }
    // The map takes a copy of the pointer because the list takes the original below; emplace
    // leaves an existing entry untouched.
    if (!byName_.emplace(clip->name(), clip).second) {
        Log::Warning("Audio clip '" + clip->name() + "' is already registered");
        return false;
    }
    clips_.push_back(std::move(clip));
    return true;
}

AudioClipPtr AudioClips::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void AudioClips::Clear() {
    clips_.clear();
    byName_.clear();
}

}  // namespace Engine
