/*
 * Checks the stored sound switches in Preference and how SoundManager obeys them. A test gives a
 * manager silent clips, calls the static PlaySfx or PlayMusic, and reads the results from the
 * audio system's play log and the two players. Effects are one-shots that may overlap, while music
 * is a single track that is remembered when switched off. Time is advanced in frames, so clip
 * lengths decide what should still be playing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/sound/Preference.h"
#include "game/core/sound/SoundManager.h"
#include "tests/game/core/ShellFixture.h"

using namespace Vexlore;
using Vexlore::Testing::ShellTest;

namespace {
class SoundTest : public ShellTest {
protected:
    // The players are attached before the manager so that it can find them, and the guard delays
    // Awake until the clips are in place.
    SoundManager* MakeSound(std::vector<Engine::AudioClipPtr> clips, int existingPlayers = 2) {
        Engine::GameObject* go = Engine::GameObject::Create("SoundManager");
        for (int i = 0; i < existingPlayers; ++i) go->AddComponent<Engine::AudioSource>();
        Engine::DeferredAwake defer;
        auto* sound = go->AddComponent<SoundManager>();
        sound->clips = std::move(clips);
        return sound;
    }
    // A silent clip has a name and a length without needing an audio file, which is enough for
    // these tests.
    static Engine::AudioClipPtr Clip(const std::string& name, float seconds) {
        return Engine::AudioClip::Silent(name, seconds);
    }
    // Entries of the play log for a clip, oldest first.
    std::vector<Engine::AudioPlayRecord> Played(const std::string& clip) {
        std::vector<Engine::AudioPlayRecord> out;
        for (const auto& r : Engine::AudioSystem::Current().log())
            if (r.clip == clip) out.push_back(r);
        return out;
    }
};
}  // namespace

TEST_F(SoundTest, AFirstRunHasEverySwitchOnAndSwitchesAreKept) {
    auto* prefs = Preference::Instance();
    EXPECT_TRUE(prefs->SfxOn());
    EXPECT_TRUE(prefs->MusicOn());
    EXPECT_TRUE(prefs->VibrationOn());

    prefs->SetSfxOn(false);
    prefs->SetVibrationOn(false);
    auto& store = Engine::PreferenceStore::Main();
    // The fallback of -1 tells a missing key from a stored 0, so an untouched switch can be seen
    // as never written.
    EXPECT_EQ(store.GetInt("Sfx", -1), 0);
    EXPECT_EQ(store.GetInt("Music", -1), -1) << "only what was set is written";
    EXPECT_EQ(store.GetInt("Vibration", -1), 0);
    Frame();  // the store is written at the end of the frame

    // The next run reads them back; any stored number above 0 counts as on.
    world_.reset();
    // Drops the store held in memory, so the two switches must come from what the last run saved.
    // Music is set to 7 before the new Preference is made.
    Engine::PreferenceStore::ResetMain();
    Engine::PreferenceStore::Main().SetInt("Music", 7);
    world_ = std::make_unique<Engine::WorldScope>();
    auto* again = Preference::Instance();
    EXPECT_FALSE(again->SfxOn());
    EXPECT_TRUE(again->MusicOn());
    EXPECT_FALSE(again->VibrationOn());
}

TEST_F(SoundTest, EffectsOffPlayNothingAndOnAgainOnlyAffectsLaterCalls) {
    auto* sound = MakeSound({Clip("evolve", 0.2f)});
    Preference::Instance()->SetSfxOn(false);
    SoundManager::PlaySfx("evolve");
    Frame();
    EXPECT_TRUE(Played("evolve").empty());
    Preference::Instance()->SetSfxOn(true);
    // Gives an effect held back while the switch was off a chance to play late; none may.
    Frame();
    EXPECT_TRUE(Played("evolve").empty()) << "nothing is replayed";
    SoundManager::PlaySfx("evolve");
    SoundManager::PlaySfx("evolve");
    ASSERT_EQ(Played("evolve").size(), 2u);
    EXPECT_TRUE(Played("evolve")[0].oneShot);
    // Both calls come without a frame between them, so the second starts while the first is still
    // sounding and must not cut it off.
    EXPECT_EQ(sound->sfxPlayer()->oneShotCount(), 2) << "effects overlap";
}

TEST_F(SoundTest, UnknownKeysAndKeysOfAnotherCaseAreIgnored) {
    MakeSound({Clip("TNT", 0.2f)});
    // Differs from the clip's name only in case, and names are matched exactly.
    SoundManager::PlaySfx("Tnt");
    SoundManager::PlaySfx("nothing");
    SoundManager::PlayMusic("nothing", true);
    Frame();
    // The total covers effects and music alike, so none of the three calls reached a player.
    EXPECT_EQ(Engine::AudioSystem::Current().totalPlayed(), 0u);
    SoundManager::PlaySfx("TNT");
    EXPECT_EQ(Played("TNT").size(), 1u);
}

TEST_F(SoundTest, MusicCarriesOnWhenAskedAgainAndTheSwitchStopsAndRestartsIt) {
    auto* sound = MakeSound({Clip("OST Origin", 5.f)});
    SoundManager::PlayMusic("OST Origin", true);
    Seconds(1.f);
    const float time = sound->musicPlayer()->time();
    EXPECT_GT(time, 0.9f);
    SoundManager::PlayMusic("OST Origin", true);  // the next level
    Frame();
    // Two checks for the same thing: the position has moved on, and the log still has a single
    // start.
    EXPECT_GT(sound->musicPlayer()->time(), time) << "no restart";
    EXPECT_EQ(Played("OST Origin").size(), 1u);
    EXPECT_TRUE(sound->IsMusicPlaying("OST Origin"));

    Preference::Instance()->SetMusicOn(false);
    EXPECT_FALSE(sound->IsMusicPlaying("OST Origin"));
    // Asking while the switch is off is not an error; it simply starts nothing.
    SoundManager::PlayMusic("OST Origin", true);
    EXPECT_FALSE(sound->IsMusicPlaying("OST Origin")) << "music off: nothing starts";

    Preference::Instance()->SetMusicOn(true);
    EXPECT_TRUE(sound->IsMusicPlaying("OST Origin"));
    // Switching off stopped the track rather than pausing it, so it starts over instead of going
    // on from about one second.
    EXPECT_FLOAT_EQ(sound->musicPlayer()->time(), 0.f) << "from the beginning";
    EXPECT_TRUE(sound->musicPlayer()->loop());
    // Longer than the 5-second clip, so it can still be playing only if it has started over.
    Seconds(6.f);
    EXPECT_TRUE(sound->IsMusicPlaying("OST Origin")) << "it loops";
}

// A start with music off: the level asks for its music and nothing plays; switching music on plays
// that music at once, not only from the next level on.
TEST_F(SoundTest, MusicSwitchedOnAfterAStartWithMusicOffPlaysTheCurrentMusic) {
    auto* sound = MakeSound({Clip("OST Origin", 5.f)});
    Preference::Instance()->SetMusicOn(false);  // as stored by the last run
    SoundManager::PlayMusic("OST Origin", true);
    Frame();
    EXPECT_FALSE(sound->IsMusicPlaying("OST Origin"));
    EXPECT_TRUE(Played("OST Origin").empty());

    Preference::Instance()->SetMusicOn(true);
    EXPECT_TRUE(sound->IsMusicPlaying("OST Origin"));
    // The track was never started, so both its name and its loop setting must have been kept from
    // the request made while music was off.
    EXPECT_TRUE(sound->musicPlayer()->loop());
    EXPECT_EQ(Played("OST Origin").size(), 1u);
}

TEST_F(SoundTest, PausedPlayersAreSilentUntilResumed) {
    auto* sound = MakeSound({Clip("hit", 0.1f), Clip("OST Origin", 5.f)});
    SoundManager::PlayMusic("OST Origin", true);
    Seconds(0.5f);
    sound->Pause();  // a full-screen ad opened
    SoundManager::PlaySfx("hit");
    // Pausing mutes the players and does not block calls: the effect is still logged, with volume
    // 0.
    ASSERT_EQ(Played("hit").size(), 1u);
    EXPECT_FLOAT_EQ(Played("hit")[0].volume, 0.f);
    EXPECT_FLOAT_EQ(sound->musicPlayer()->volume(), 0.f);
    EXPECT_TRUE(sound->IsMusicPlaying("OST Origin")) << "the music keeps its place";
    sound->Resume();
    SoundManager::PlaySfx("hit");
    // The second record belongs to the call after Resume; the first keeps the volume it was played
    // with.
    EXPECT_FLOAT_EQ(Played("hit")[1].volume, 1.f);
    EXPECT_FLOAT_EQ(sound->musicPlayer()->volume(), 1.f);
    // The music had played for half a second before the pause, so a restart would show as a
    // position near 0.
    EXPECT_GT(sound->musicPlayer()->time(), 0.4f);
}

TEST_F(SoundTest, PlayersAreMadeWhenFewerThanTwoAreAttached) {
    // The number of players attached beforehand and the number expected once the manager is awake.
    struct Case {
        int existing;
        size_t total;
    };
    // With fewer than two players the manager adds two new ones and ignores a lone one, so 1
    // becomes 3. With two or more it adds none and uses the first two.
    for (Case c : {Case{0, 2}, Case{1, 3}, Case{2, 2}, Case{3, 3}}) {
        auto* sound = MakeSound({}, c.existing);
        auto players = sound->gameObject()->GetComponents<Engine::AudioSource>();
        EXPECT_EQ(players.size(), c.total) << c.existing;
        if (c.existing == 1) {
            EXPECT_NE(sound->sfxPlayer(), players[0]) << "the lone one stays idle";
            EXPECT_NE(sound->musicPlayer(), players[0]);
        } else {
            EXPECT_EQ(sound->sfxPlayer(), players[0]);
            EXPECT_EQ(sound->musicPlayer(), players[1]);
        }
        // Removed at once, so that no earlier manager is alive when the next round builds its own.
        Engine::DestroyImmediate(sound->gameObject());
    }
}

TEST_F(SoundTest, RegistrationStopsAtTheFirstRepeatedName) {
    auto* sound = MakeSound({Clip("a", 0.1f), Clip("b", 0.1f), Clip("a", 0.2f), Clip("c", 0.1f)});
    EXPECT_TRUE(sound->Find("a"));
    // The length tells the two clips named "a" apart: 0.1 is the first, so the repeat did not
    // replace it.
    EXPECT_FLOAT_EQ(sound->Find("a")->length(), 0.1f);
    EXPECT_TRUE(sound->Find("b"));
    // "c" has a name of its own but comes after the repeat, where registration had already
    // stopped.
    EXPECT_FALSE(sound->Find("c"));
    EXPECT_TRUE(log_.Contains("Sound clip 'a' is listed twice"));
}

TEST_F(SoundTest, TheEffectPlayersClipIsClearedAfterTheClipOnRealTime) {
    auto* sound = MakeSound({Clip("card", 0.5f)});
    // Put on the player directly so that the clearing can be seen. It lasts 1 second, so being
    // gone after 0.6 means the 0.5 seconds of "card" set the time.
    sound->sfxPlayer()->SetClip(Clip("left over", 1.f));
    // With the game clock stopped, a wait on game time would never end and the clip would stay.
    Engine::Time::SetTimeScale(0);
    SoundManager::PlaySfx("card");
    Seconds(0.4f);
    EXPECT_TRUE(sound->sfxPlayer()->clip());
    Seconds(0.2f);
    EXPECT_FALSE(sound->sfxPlayer()->clip());
}
