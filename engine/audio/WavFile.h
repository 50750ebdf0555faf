#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// RIFF/WAVE reading: integer PCM of 8, 16, 24 or 32 bits and 32/64-bit float, any channel count
// (mixed down to mono). A bad file gives null and a reason in `error`, never a crash.
std::shared_ptr<AudioClip> ParseWav(std::string name, const uint8_t* data, size_t size,
                                    std::string* error = nullptr);
// The clip is named after the file without folder and extension.
std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string* error = nullptr);
// 16-bit mono PCM bytes of a clip (tools and tests write sounds with it).
std::vector<uint8_t> EncodeWav16(const AudioClip& clip);

}  // namespace Engine
