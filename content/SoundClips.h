#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Vexlore::Content {

// The music "OST Origin".
inline constexpr const char* MusicOrigin = "OST Origin";

// The keys every part of the game plays, in the order the sound manager registers them.
const std::vector<std::string>& SoundKeys();
// Short clips made in code under those keys (made once, shared).
const std::vector<Engine::AudioClipPtr>& SoundClips();

}  // namespace Vexlore::Content
