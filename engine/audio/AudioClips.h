#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Clips by name, matched exactly (case counts). The world has one (World::Extension), filled by
// whoever builds the content; a fresh world starts empty.
class AudioClips {
public:
    static AudioClips& Current();

    // False, with a warning, for a clip without a name or one whose name is taken (the first
    // one registered under a name stays).
    bool Add(AudioClipPtr clip);
    AudioClipPtr Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return byName_.count(name) > 0; }
    // In the order they were added.
    const std::vector<AudioClipPtr>& all() const { return clips_; }
    size_t size() const { return clips_.size(); }
    void Clear();

private:
    std::vector<AudioClipPtr> clips_;
    std::unordered_map<std::string, AudioClipPtr> byName_;
};

}  // namespace Engine
