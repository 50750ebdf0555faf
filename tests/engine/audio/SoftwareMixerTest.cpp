/*
 * Checks the samples the mixer hands to a device and how long it keeps its voices. The first tests
 * play through an AudioSource and compare whole buffers; the last two call the mixer directly,
 * once with unusable buffers and once from two threads. Mixing uses up a voice's samples, while
 * ticks let the mixer drop voices that no device has read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/engine/audio/AudioTestSupport.h"

using namespace Engine;

TEST_F(AudioTest, TwoOneShotsSumAndTheSumIsClamped) {
    struct Case {
        float a, b, scaleA, scaleB, expected;
    };
    // The sum is limited after scaling: 0.75 + 0.5 = 1.25 becomes 1, while 0.25 x 0.5 + 0.5 stays
    // 0.625.
    const Case cases[] = {
        {0.25f, 0.5f, 1, 1, 0.75f},   {0.25f, 0.5f, 0.5f, 1, 0.625f}, {0.75f, 0.5f, 1, 1, 1.0f},
        {-0.75f, -0.5f, 1, 1, -1.0f}, {0.75f, -0.25f, 1, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto* source = Source();
        source->PlayOneShot(Flat("a", c.a, 1.0f), c.scaleA);
        source->PlayOneShot(Flat("b", c.b, 1.0f), c.scaleB);
        EXPECT_EQ(Mix(4), (std::vector<float>(4, c.expected)));
        // Ends this case's voices, which have samples left after Mix(4) and would sound in the
        // next case.
        source->Stop();
    }
}

TEST_F(AudioTest, MixFollowsEachVoiceToItsEnd) {
    auto* source = Source();
    source->PlayOneShot(Flat("short", 0.25f, 0.25f));  // 2 samples at 8 Hz
    source->PlayOneShot(Flat("long", 0.5f, 0.5f));     // 4 samples
    EXPECT_EQ(Mix(6), (std::vector<float>{0.75f, 0.75f, 0.5f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer->voiceCount(), 0u);  // both ran out while the game still counts them
    // Mixing with no voices left gives silence, not an untouched buffer.
    EXPECT_EQ(Mix(2), (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(AudioTest, MixResamplesToTheDeviceRate) {
    auto* source = Source();
    source->PlayOneShot(std::make_shared<AudioClip>("ramp", std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f}, 4));
    // At twice the clip's rate every other sample lies halfway between two of the clip's.
    const std::vector<float> out = Mix(9, 8);
    // Output steps by half a clip sample. Index 7 is position 3.5, past the last sample with no
    // next one to blend towards, so 0.5 is held; index 8 is position 4, the end, and is silent.
    const std::vector<float> expected = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.5f, 0.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
}

TEST_F(AudioTest, LoopingVoiceWrapsAround) {
    auto* source = Source();
    source->SetClip(std::make_shared<AudioClip>("loop", std::vector<float>{0.1f, 0.2f, 0.3f}, 8));
    source->SetLoop(true);
    source->Play();
    const std::vector<float> out = Mix(7);
    // The sample after 0.3 is 0.1 again, with no gap at the seam.
    const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
}

TEST_F(AudioTest, MasterVolumeScalesEverything) {
    auto* source = Source();
    source->PlayOneShot(Flat("a", 0.5f, 1.0f));
    // Set after the shot has started, so it must reach voices already playing.
    mixer->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.25f);
}

TEST_F(AudioTest, WithoutADeviceFinishedVoicesAreDroppedSoon) {
    auto* source = Source();
    source->PlayOneShot(Flat("hit", 0.5f, 0.25f));
    // Nothing calls Mix here, so the voice's samples are never used up. The source ends on game
    // time after two frames, and the mixer lets go of the voice a few frames later.
    Step(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer->voiceCount(), 1u);  // a device would still be finishing it
    Step(3);
    EXPECT_EQ(mixer->voiceCount(), 0u);
}

TEST(SoftwareMixer, BadBuffersAreHarmless) {
    SoftwareMixer mixer;
    // A looping voice, so there is something to mix in each of the calls below.
    mixer.Start(1, std::make_shared<AudioClip>("x", std::vector<float>{0.5f}, 8), true, 1);
    mixer.Mix(nullptr, 16, 8);
    std::vector<float> out(4, 3.0f);
    // A rate of 0 cannot be mixed at, but the buffer is still overwritten with silence; the 3.0 it
    // held must not reach a device.
    mixer.Mix(out.data(), 4, 0);
    EXPECT_EQ(out, (std::vector<float>(4, 0.0f)));
    // No result to compare: a negative frame count has to return without writing.
    mixer.Mix(out.data(), -1, 8);
}

TEST(SoftwareMixer, DeviceThreadMixesWhileTheGameChangesVoices) {
    auto mixer = std::make_shared<SoftwareMixer>();
    auto clip = std::make_shared<AudioClip>("tick", std::vector<float>(64, 0.01f), 8000);
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<float> out(32);
        while (!done) mixer->Mix(out.data(), 32, 8000);
    });
    for (int i = 0; i < 500; ++i) {
        const uint64_t channel = 1 + i % 7;
        // Every third voice loops and would not end by itself, so the run mixes voices that end,
        // voices that are stopped and voices that go with their channel.
        const uint64_t v = mixer->Start(channel, clip, i % 3 == 0, 0.5f);
        mixer->SetChannel(channel, (i % 10) / 10.0f, i % 5 == 0);
        if (i % 2) mixer->Stop(v);
        if (i % 11 == 0) mixer->RemoveChannel(channel);
        mixer->Tick(0.01f);
    }
    // Must be set before the join, or the device thread would never leave its loop.
    done = true;
    device.join();
    // Clears the seven channels used above, taking any looping voices with them; after that no
    // voice may be left.
    for (uint64_t c = 1; c <= 7; ++c) mixer->RemoveChannel(c);
    EXPECT_EQ(mixer->voiceCount(), 0u);
}
