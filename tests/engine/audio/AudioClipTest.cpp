/*
 * Checks the clip type, the clip registry, the WAV reader and writer, and the tone synthesiser,
 * with no playback involved. The WAV tests build files in memory byte by byte, parse them and
 * compare samples or the error text; one test goes through a real file on disk. The registry test
 * runs inside a WorldScope, because it works on the current AudioClips. The synthesiser tests
 * compare sample counts and levels, then check that a deferred melody yields the same samples as
 * an eager one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// A WAV header for `dataBytes` of sample data, followed by those bytes.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // Writes the low `n` bytes of `v`, least significant first, as WAV requires: 8000 (0x1F40) in
    // four bytes becomes 40 1F 00 00.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // Copies exactly four characters and leaves out the literal's terminator. A tag must therefore
    // be four long, which is why "fmt " keeps its trailing space.
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts what follows the first 8 bytes: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    put(36 + static_cast<uint32_t>(data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, then bytes per frame. For 8-bit stereo at 8000 Hz that is 16000 and 2. The
    // division drops fractions, so 12-bit mono gets a block size of 1.
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    tag("data");
    put(static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace

TEST(AudioClip, LengthComesFromSamplesAndBadSamplesAreTamed) {
    // Four samples at 4 Hz last one second. Values past full scale are pulled back to 1 and -1,
    // and NaN becomes 0 so that it cannot spread through a mix.
    AudioClip clip("beep", {0.5f, 2.0f, -3.0f, NAN}, 4);
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
    EXPECT_EQ(clip.samples(), (std::vector<float>{0.5f, 1.0f, -1.0f, 0.0f}));
    // A silent clip has a length but no samples, so its length cannot be derived from them as it
    // is above. A negative length counts as zero.
    EXPECT_FLOAT_EQ(AudioClip::Silent("pause", 0.75f)->length(), 0.75f);
    EXPECT_TRUE(AudioClip::Silent("pause", 0.75f)->samples().empty());
    EXPECT_FLOAT_EQ(AudioClip::Silent("broken", -1)->length(), 0.0f);
}

TEST(AudioClips, FindsByExactNameAndKeepsTheFirstOfADuplicate) {
    WorldScope scope;
    auto tnt = std::make_shared<AudioClip>("TNT", std::vector<float>(4, 0.1f), 8);
    auto other = std::make_shared<AudioClip>("TNT", std::vector<float>(8, 0.1f), 8);
    // Differs from "TNT" in case alone, so it must register as a clip of its own, while a lookup
    // of "tnt" matches neither.
    auto lower = std::make_shared<AudioClip>("Tnt", std::vector<float>(2, 0.1f), 8);
    AudioClips& clips = AudioClips::Current();
    // The capture has to exist before the duplicate is added, or the warning checked below would
    // be missed.
    LogCapture capture;
    EXPECT_TRUE(clips.Add(tnt));
    EXPECT_FALSE(clips.Add(other));
    EXPECT_TRUE(clips.Add(lower));
    EXPECT_FALSE(clips.Add(nullptr));
    EXPECT_TRUE(capture.Contains("'TNT' is already registered"));
    EXPECT_EQ(clips.Find("TNT"), tnt);
    EXPECT_EQ(clips.Find("Tnt"), lower);
    EXPECT_EQ(clips.Find("tnt"), nullptr);
    // The refused duplicate and the null clip leave no trace: just `tnt` and `lower` are counted.
    EXPECT_EQ(clips.size(), 2u);
}

TEST(WavFile, SixteenBitRoundTrip) {
    AudioClip clip("cannon", {0.0f, 0.5f, -0.5f, 1.0f, -1.0f}, 22050);
    const std::vector<uint8_t> bytes = EncodeWav16(clip);
    std::string error;
    auto back = ParseWav("cannon", bytes.data(), bytes.size(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate(), 22050);
    ASSERT_EQ(back->samples().size(), 5u);
    // Rounding to 16 bits loses a fraction of a step, so the samples are compared within one step
    // of 1/32767 and not for equality.
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(back->samples()[i], clip.samples()[i], 1.0 / 32767);
}

TEST(WavFile, ReadsOtherEncodingsAndMixesChannelsDown) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<float> expected;
    };
    float f[2] = {0.25f, -0.75f};
    // The float case needs raw bytes, so the two values are copied as they lie in memory. This
    // matches the file's byte order on a little-endian host.
    std::vector<uint8_t> floats(8);
    std::memcpy(floats.data(), f, 8);
    // 8-bit samples are unsigned around 128 and channels are averaged: the frame 255, 128 gives
    // (127/128 + 0) / 2 = 127/256, and 0, 128 gives -0.5. 24-bit samples are signed, low byte
    // first: 0x400000 / 2^23 = 0.5, and 0xC00000 is -0.5.
    const Case cases[] = {
        {"8-bit stereo", Wav(1, 2, 8000, 8, {255, 128, 0, 128}), {127 / 256.0f, -0.5f}},
        {"24-bit mono", Wav(1, 1, 8000, 24, {0, 0, 0x40, 0, 0, 0xC0}), {0.5f, -0.5f}},
        {"32-bit float mono", Wav(3, 1, 8000, 32, floats), {0.25f, -0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto clip = ParseWav("x", c.file.data(), c.file.size(), &error);
        ASSERT_TRUE(clip) << error;
        ASSERT_EQ(clip->samples().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->samples()[i], c.expected[i], 1e-6);
    }
}

TEST(WavFile, BrokenFilesGiveAReasonNotACrash) {
    // The broken files are cut or patched from this one, so the offsets below rest on its layout:
    // 12 bytes of RIFF header, 24 of format chunk, 8 of data header, then the samples. The first
    // 36 bytes thus end just before the data chunk, and byte 16 is the low byte of the format
    // chunk's size.
    std::vector<uint8_t> good = Wav(1, 1, 8000, 16, {0, 0, 0, 0x40});
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
    std::vector<uint8_t> shortFormat = good;
    shortFormat[16] = 8;  // fmt chunk claims 8 bytes
    std::vector<uint8_t> badBlock = good;
    // Byte 32 is the low byte of the block size, which is 2 for 16-bit mono.
    badBlock[32] = 7;
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const char* reason;
    };
    // Each reason is matched as a part of the message. The compressed file has an odd sample size
    // as well, so its expected reason also fixes the order of checks: encoding before sample size.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12), "no format chunk"},
        {"no data", noData, "no data chunk"},
        {"short format", shortFormat, "format chunk too short"},
        {"compressed", Wav(2, 1, 8000, 4, {0, 0}), "unsupported encoding 2"},
        {"12-bit", Wav(1, 1, 8000, 12, {0, 0}), "unsupported sample size 12"},
        {"no channels", Wav(1, 0, 8000, 16, {0, 0}), "bad channel count 0"},
        {"no rate", Wav(1, 1, 0, 16, {0, 0}), "bad sample rate 0"},
        {"bad block", badBlock, "block size does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(ParseWav("broken", c.file.data(), c.file.size(), &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A data chunk cut short keeps the whole frames that are there.
    std::vector<uint8_t> cut = Wav(1, 1, 8000, 16, {0, 0x40, 0, 0x40, 0, 0x40});
    // The header still promises 6 bytes but 5 remain. That is two whole 16-bit frames, and the odd
    // byte is dropped.
    cut.pop_back();
    // Without the last argument no reason is reported; the error string is optional.
    auto clip = ParseWav("cut", cut.data(), cut.size());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples().size(), 2u);
}

TEST(WavFile, LoadsFromDiskUnderTheFileName) {
    const auto path = std::filesystem::temp_directory_path() / "vex_anim_audio_forge.wav";
    AudioClip clip("ignored", {0.25f, -0.25f}, 11025);
    {
        // The inner block closes the stream, so the bytes are on disk before LoadWav opens the
        // file.
        const std::vector<uint8_t> bytes = EncodeWav16(clip);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto loaded = LoadWav(path.string());
    // Removed before the assertions, so a failed load leaves no file behind. The second LoadWav
    // below also depends on the file being gone.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    // The name comes from the file name without its extension; the "ignored" given to the clip is
    // not carried over.
    EXPECT_EQ(loaded->name(), "vex_anim_audio_forge");
    EXPECT_EQ(loaded->sampleRate(), 11025);
    std::string error;
    EXPECT_EQ(LoadWav(path.string(), &error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(AudioSynth, NotesHaveTheirLengthLevelAndEnvelope) {
    AudioSynth::Note note;
    note.seconds = 0.5f;
    note.volume = 0.4f;
    for (auto wave : {AudioSynth::Wave::Sine, AudioSynth::Wave::Square, AudioSynth::Wave::Triangle,
                      AudioSynth::Wave::Saw, AudioSynth::Wave::Noise}) {
        note.wave = wave;
        auto clip = AudioSynth::Tone("coin", note, 8000);
        // 0.5 s at 8000 Hz is 4000 samples, whatever the wave.
        EXPECT_EQ(clip->samples().size(), 4000u);
        EXPECT_FLOAT_EQ(clip->length(), 0.5f);
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
        // The volume is a ceiling on the peak, with a little room for rounding. The lower bound of
        // half the volume makes sure that the wave is not just silence.
        EXPECT_LE(peak, 0.4f + 1e-6f);
        EXPECT_GT(peak, 0.2f);
        EXPECT_FLOAT_EQ(clip->samples().front(), 0.0f);  // fades in and out: no clicks
        EXPECT_FLOAT_EQ(clip->samples().back(), 0.0f);
    }
    note.wave = AudioSynth::Wave::Noise;
    // Noise is drawn from the note's seed, so the same note renders the same samples each time and
    // another seed gives others.
    EXPECT_EQ(AudioSynth::Render(note, 8000), AudioSynth::Render(note, 8000));
    note.seed = 7;
    auto other = AudioSynth::Render(note, 8000);
    note.seed = 1;
    EXPECT_NE(other, AudioSynth::Render(note, 8000));

    // The notes last 0.25 s and 0.5 s. A melody plays them one after the other, 2000 + 4000
    // samples; a chord lays them over each other and lasts as long as the longer one, 4000.
    AudioSynth::Note a = note, b = note;
    a.seconds = 0.25f;
    EXPECT_EQ(AudioSynth::Melody("tune", {a, b}, 8000)->samples().size(), 6000u);
    EXPECT_EQ(AudioSynth::Chord("chord", {a, b}, 8000)->samples().size(), 4000u);
}

// A deferred melody knows its length at once and makes the very samples of Melody on first read,
// even when two threads read it together.
TEST(AudioSynth, ADeferredMelodyMakesTheSameSamplesOnlyWhenRead) {
    using namespace Engine::AudioSynth;
    Note a;
    a.wave = Wave::Noise;
    a.seconds = 0.13f;
    Note b;
    b.wave = Wave::Triangle;
    b.startHz = 300;
    b.seconds = 0.21f;
    b.volume = 2;  // past full scale: tamed like any clip
    auto eager = Melody("tune", {a, b});
    auto lazy = DeferredMelody("tune", {a, b});
    // These checks must come before the first call to samples(), which is what makes the melody.
    EXPECT_FALSE(lazy->ready());
    EXPECT_FLOAT_EQ(lazy->length(), eager->length());
    EXPECT_FALSE(lazy->ready()) << "the length alone makes nothing";
    // Each thread stores the address it was given. Equal addresses show that both read one shared
    // buffer and that neither got a second rendering.
    const std::vector<float>* seen[2] = {};
    std::thread other([&] { seen[1] = &lazy->samples(); });
    seen[0] = &lazy->samples();
    // The join has to come before seen[1] is read, since the other thread writes it.
    other.join();
    EXPECT_TRUE(lazy->ready());
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(lazy->samples(), eager->samples());
}
