#pragma once
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace Vexlore {

// Plays the music and the sound effects by clip name (exact, case counts). Effects are one-shots
// on one player, so they overlap; the music has a player of its own. Around full-screen ads
// everything is muted with Pause and brought back with Resume.
class SoundManager : public Singleton<SoundManager> {
public:
    // Every clip the game can play; filled by the content before the manager wakes.
    std::vector<Engine::AudioClipPtr> clips;

    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void Awake() override;

    // Static shortcuts: nothing happens once the manager is gone.
    static void PlaySfx(const std::string& key);
    static void PlayMusic(const std::string& key, bool loop);

    void PlaySfxClip(const std::string& key);
    void PlayMusicClip(const std::string& key, bool loop);
    bool IsMusicPlaying(const std::string& name) const;
    void ResumeMusic();
    void StopMusic();
    // Mutes every player; Resume gives them full volume again. Music keeps its place.
    void Pause();
    void Resume();

    Engine::AudioClipPtr Find(const std::string& key) const;
    Engine::AudioSource* sfxPlayer() const { return _sfxPlayer.get(); }
    Engine::AudioSource* musicPlayer() const { return _musicPlayer.get(); }

private:
    void Setup();

    std::map<std::string, Engine::AudioClipPtr> _dict;
    Engine::Ref<Engine::AudioSource> _sfxPlayer;
    Engine::Ref<Engine::AudioSource> _musicPlayer;
    std::list<Engine::Ref<Engine::AudioSource>> _playingPlayers;
    bool setUp_ = false;
    std::string _currentMusic;  // the music the game last asked for, played or not
    bool _currentMusicLoop = false;
};

}  // namespace Vexlore
