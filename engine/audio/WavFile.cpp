/*
 * Turns WAV bytes into mono float clips, and clips back into 16-bit WAV bytes. ParseWav first
 * walks the chunks, noting the format fields and where the samples lie, then checks those fields,
 * and only then decodes each frame through ReadSample and averages its channels. LoadWav reads a
 * whole file and hands the bytes to ParseWav; both report failure through Fail, which returns
 * null.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

uint32_t U16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

std::shared_ptr<AudioClip> Fail(std::string* error, const std::string& name, const std::string& why) {
    if (error) *error = "'" + name + "': " + why;
    return nullptr;
}

// Expects a format and sample size that ParseWav has accepted: a float size other than 32 is read
// as 64 bits, and an integer size other than 8, 16 or 24 as 32.
float ReadSample(const uint8_t* p, uint32_t format, uint32_t bits) {
    if (format == 3) {
        if (bits == 32) {
            float f;
            // Copied because the sample may start at an address not aligned for a float.
            std::memcpy(&f, p, 4);
            return f;
        }
        double d;
        std::memcpy(&d, p, 8);
        return static_cast<float>(d);
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
            // 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            int32_t v = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Carries the sign over from bit 23: 0xFFFFFF is 16777215, and less 16777216 that is
            // -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        default:
            return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
    }
}

}  // namespace

std::shared_ptr<AudioClip> ParseWav(std::string name, const uint8_t* data, size_t size, std::string* error) {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, name, "not a RIFF/WAVE file");
    uint32_t format = 0, channels = 0, rate = 0, block = 0, bits = 0;
    bool haveFormat = false;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    size_t at = 12;
    // A pass needs a full 8-byte chunk header, which also keeps size - at - 8 from wrapping below
    // zero.
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        const size_t declared = U32(chunk + 4);
        const size_t body = std::min(declared, size - at - 8);  // writers that stream leave sizes wrong
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (body < 16) return Fail(error, name, "format chunk too short");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            block = U16(chunk + 20);
            bits = U16(chunk + 22);
            if (format == 0xFFFE) {
                if (body < 40) return Fail(error, name, "extensible format chunk too short");
                // The extensible form keeps the actual encoding in the first two bytes of its
                // sub-format field, 24 bytes into the chunk body.
                format = U16(chunk + 32);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = chunk + 8;
            sampleBytes = body;
        }
        // A chunk that claims more than is left has to be the last; the bytes it does have are
        // already noted.
        if (declared > size - at - 8) break;
        // An odd-sized chunk is followed by a pad byte: a 5-byte body advances by 8 + 5 + 1 = 14.
        at += 8 + declared + (declared & 1);
    }
    if (!haveFormat) return Fail(error, name, "no format chunk");
    if (!samples) return Fail(error, name, "no data chunk");
    if (format != 1 && format != 3)
        return Fail(error, name, "unsupported encoding " + std::to_string(format));
    const bool bitsOk =
        format == 1 ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
    if (!bitsOk) return Fail(error, name, "unsupported sample size " + std::to_string(bits));
    if (channels == 0 || channels > 32)
        return Fail(error, name, "bad channel count " + std::to_string(channels));
    if (rate == 0 || rate > 768000) return Fail(error, name, "bad sample rate " + std::to_string(rate));
    // Stereo 16-bit needs 2 * 16 / 8 = 4. Passing this also means block is at least 1, which the
    // division below needs.
    if (block != channels * bits / 8) return Fail(error, name, "block size does not match the format");

    // Rounds down, so a cut-off last frame is dropped: 10 bytes at 4 per frame give 2 frames.
    const size_t frames = sampleBytes / block;
    const size_t width = bits / 8;
    std::vector<float> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (uint32_t c = 0; c < channels; ++c)
            sum += ReadSample(samples + f * block + c * width, format, bits);
        mono[f] = static_cast<float>(sum / channels);
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(mono), static_cast<int>(rate));
}

std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string* error) {
    const std::string name = std::filesystem::path(path).stem().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, name, "cannot open " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseWav(name, bytes.data(), bytes.size(), error);
}

std::vector<uint8_t> EncodeWav16(const AudioClip& clip) {
    const auto& s = clip.samples();
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    const uint32_t rate = static_cast<uint32_t>(clip.sampleRate());
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    // Scaling by 32767 keeps 1.0 within 16 bits; 0.5 becomes 16383.5 and rounds to 16384. Louder
    // samples are clamped first, as they would not fit.
    for (float v : s)
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))),
            2);
    return out;
}

}  // namespace Engine
