/*
 * Drives an AudioSource through the fixture and checks three views of the same playback: the
 * source's own state, the log of plays kept by the audio system, and the voices in the mixer. Step
 * moves the game on in frames of 0.125 s, while Mix pulls samples as a device would; the two
 * clocks are independent. The clips hold one constant value, so loudness can be read straight from
 * a mixed sample.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace Engine;

TEST_F(AudioTest, OneShotsAreLoggedAndEachEndsAfterItsLength) {
    auto* sfx = Source("Sfx");
    sfx->SetVolume(0.8f);
    // One frame first, so that the log's frame and time have values other than zero to show.
    Step(1);
    sfx->PlayOneShot(Flat("hit", 0.1f, 0.25f), 0.5f);
    sfx->PlayOneShot(Flat("evolve", 0.1f, 0.5f));
    ASSERT_EQ(Audio().log().size(), 2u);
    const AudioPlayRecord& first = Audio().log()[0];
    EXPECT_EQ(first.clip, "hit");
    EXPECT_EQ(first.source, "Sfx");
    EXPECT_TRUE(first.oneShot);
    // The log holds the volume in effect: the source's 0.8 times the scale 0.5. The second shot
    // gives no scale and is logged at 0.8.
    EXPECT_FLOAT_EQ(first.volume, 0.4f);
    EXPECT_EQ(first.frame, 1);
    EXPECT_DOUBLE_EQ(first.time, 0.125);
    EXPECT_FLOAT_EQ(Audio().log()[1].volume, 0.8f);
    EXPECT_EQ(Audio().CountPlayed("hit"), 1);

    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_EQ(sfx->oneShotCount(), 2);
    Step(2);  // 0.25 s later "hit" is over
    EXPECT_EQ(sfx->oneShotCount(), 1);
    EXPECT_TRUE(sfx->isPlaying());
    // Four frames make 0.5 s, the length of "evolve". With no clip set, the one-shots alone kept
    // isPlaying true.
    Step(2);
    EXPECT_EQ(sfx->oneShotCount(), 0);
    EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeWhateverTheTimeScale) {
    // Scale 0 is a frozen game. The 0.5 s clip must still end on the fourth frame: 3 x 0.125 =
    // 0.375 s is inside it, 4 x 0.125 is its end.
    for (float scale : {0.0f, 0.5f, 1.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        auto* music = Source("Music");
        music->SetClip(Flat("OST", 0.2f, 0.5f));
        music->Play();
        Step(3);
        EXPECT_TRUE(music->isPlaying());
        EXPECT_FLOAT_EQ(music->time(), 0.375f);
        Step(1);
        EXPECT_FALSE(music->isPlaying());
        Destroy(music->gameObject());
    }
}

TEST_F(AudioTest, StopEndsTheClipAndEveryOneShot) {
    auto* source = Source();
    source->SetClip(Flat("music", 0.2f, 4.0f));
    source->Play();
    source->PlayOneShot(Flat("a", 0.1f, 2.0f));
    source->PlayOneShot(Flat("b", 0.1f, 2.0f));
    // One voice for the clip and one for each of the two one-shots.
    EXPECT_EQ(mixer->voiceCount(source->instanceId()), 3u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_EQ(mixer->voiceCount(), 0u);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Audio().log().size(), 3u);  // what was played stays in the log
    // A further frame must not bring the stopped clip back.
    Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingClipPlaysOnUntilToldToFinish) {
    auto* source = Source();
    source->SetClip(Flat("OST Origin", 0.2f, 1.0f));
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(Audio().log().back().loop);
    Step(26);  // 3.25 s
    EXPECT_TRUE(source->isPlaying());
    // 3.25 s into a 1 s loop is three full passes and 0.25 s of the fourth.
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_EQ(mixer->voiceCount(), 1u);
    source->SetLoop(false);  // the pass under way still finishes
    // The pass stands at 0.25 s, so five frames bring it to 0.875 s and the sixth to its end.
    Step(5);
    EXPECT_TRUE(source->isPlaying());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
    // Passes of a loop are not plays of their own; the log has one entry for the single Play.
    EXPECT_EQ(Audio().CountPlayed("OST Origin"), 1);
}

TEST_F(AudioTest, PlayRestartsAndSettingAnotherClipStopsOnlyTheClip) {
    auto* source = Source();
    source->SetClip(Flat("one", 0.2f, 1.0f));
    source->Play();
    source->PlayOneShot(Flat("shot", 0.1f, 1.0f));
    Step(3);
    // Play on a playing source starts the clip from the beginning and is logged again. The
    // one-shot is left alone.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Audio().CountPlayed("one"), 2);
    source->SetClip(nullptr);  // what the sound manager does after an effect
    EXPECT_EQ(source->oneShotCount(), 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(mixer->voiceCount(source->instanceId()), 1u);
}

TEST_F(AudioTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    auto* source = Source();
    source->SetClip(Flat("music", 0.5f, 1.0f));
    source->Play();
    Step(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Ten frames are more than the 0.75 s still to play, so a pause that let time run on would end
    // the clip here.
    Step(10);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    // Mix fills its buffer with -9 beforehand, so zeros mean the mixer really wrote silence.
    EXPECT_EQ(Mix(4), (std::vector<float>(4, 0.0f)));
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Mix(2), (std::vector<float>(2, 0.5f)));
    // 0.25 s before the pause and six frames after it make the full second. The samples mixed in
    // between do not move the source's time.
    Step(6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, VolumeAndMuteReachWhatIsAlreadyPlaying) {
    auto* source = Source();
    source->SetClip(Flat("music", 0.5f, 2.0f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Flat("shot", 0.25f, 2.0f), 0.5f);
    // Clip plus scaled one-shot: 0.5 + 0.25 x 0.5 = 0.625.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.625f);
    source->SetVolume(0);  // the ads pause mutes by volume
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // A shot started at volume 0 still gets a voice and a log entry. It is heard once the volume
    // is raised, which is why the last mix is 0.5 + 0.125 + 0.25 = 0.875.
    source->PlayOneShot(Flat("silent", 0.25f, 1.0f));
    EXPECT_FLOAT_EQ(Audio().log().back().volume, 0.0f);
    source->SetVolume(1);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.875f);
    source->SetVolume(7);  // volume stays within 0..1
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioTest, DisabledSourceRefusesToPlayAndDisablingStopsIt) {
    auto* source = Source();
    source->SetClip(Flat("music", 0.5f, 2.0f));
    source->Play();
    source->PlayOneShot(Flat("shot", 0.1f, 2.0f));
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer->voiceCount(), 0u);
    LogCapture capture;
    source->Play();
    source->PlayOneShot(Flat("shot", 0.1f, 2.0f));
    EXPECT_FALSE(source->isPlaying());
    // Both refused calls warn, and neither adds to the two plays logged before.
    EXPECT_EQ(capture.Count("is disabled"), 2u);
    EXPECT_EQ(Audio().log().size(), 2u);

    source->SetEnabled(true);
    source->Play();
    // Switching off the game object must stop the clip just as disabling the component did.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer->voiceCount(), 0u);
}

TEST_F(AudioTest, PlayWithoutAClipDoesNothing) {
    auto* source = Source();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Audio().log().empty());
    LogCapture capture;
    // A null one-shot is refused with a message and leaves the log empty.
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(Audio().log().empty());
    EXPECT_TRUE(capture.Contains("no clip"));
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndCloneCopiesSettingsOnly) {
    auto* source = Source();
    source->SetClip(Flat("ambient", 0.2f, 2.0f));
    source->SetLoop(true);
    source->SetVolume(0.3f);
    source->Play();
    // The copy is made while the original plays: the clip, loop flag and volume carry over, the
    // running playback does not.
    GameObject* copy = Instantiate(*source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->clip(), source->clip());
    EXPECT_TRUE(copied->loop());
    EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
    EXPECT_FALSE(copied->isPlaying());

    // The template itself stays silent although playOnAwake is set; the instance made from it
    // starts at once.
    auto* go = GameObject::CreateTemplate("Torch");
    auto* torch = go->AddComponent<AudioSource>();
    torch->playOnAwake = true;
    torch->SetClip(Flat("fire", 0.2f, 2.0f));
    auto* lit = Instantiate(*go)->GetComponent<AudioSource>();
    EXPECT_TRUE(lit->isPlaying());
    EXPECT_FALSE(torch->isPlaying());
}

TEST_F(AudioTest, DestroyedSourceLeavesNoVoices) {
    auto* source = Source();
    source->SetClip(Flat("music", 0.5f, 2.0f));
    source->SetLoop(true);
    source->Play();
    DestroyImmediate(source->gameObject());
    EXPECT_EQ(mixer->voiceCount(), 0u);
    // Frames after the destruction, to show that the audio system copes with the source being
    // gone.
    Step(2);
}

TEST_F(AudioTest, LogKeepsTheNewestEntriesUpToItsCapacity) {
    Audio().logCapacity = 3;
    auto* source = Source();
    // Five plays into room for three: "a" and "b" drop out, so "c" is the oldest left, while
    // totalPlayed still counts five.
    for (const char* name : {"a", "b", "c", "d", "e"}) source->PlayOneShot(Flat(name, 0.1f, 0.5f));
    ASSERT_EQ(Audio().log().size(), 3u);
    EXPECT_EQ(Audio().log().front().clip, "c");
    EXPECT_EQ(Audio().totalPlayed(), 5u);
}
