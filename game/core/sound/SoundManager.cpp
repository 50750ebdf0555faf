/*
 * Looks clips up by name and plays them on two audio sources, one for effects and one for music.
 * Setup fills the name table and picks the sources once; the play calls run it first, so they do
 * not depend on Awake having run. The static calls hand over to the instance, which checks the
 * sound preference before it plays. The last requested music and its loop flag are kept, and
 * ResumeMusic reads them to start music that was asked for while music was off.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/sound/Preference.h"

namespace Vexlore {

void SoundManager::Awake() {
    Setup();
}

void SoundManager::Setup() {
    // Awake and both play calls come through here; a second pass would put the players on the mute
    // list again.
    if (setUp_) return;
    setUp_ = true;
    std::vector<Engine::AudioSource*> players = gameObject()->GetComponents<Engine::AudioSource>();
    if (players.size() < 2) {
        // Two fresh players; a lone one already there stays attached and idle.
        players = {gameObject()->AddComponent<Engine::AudioSource>(),
                   gameObject()->AddComponent<Engine::AudioSource>()};
    }
    // Order decides the roles: the first source found plays effects and the second plays music.
    // Further sources are left unused and are not muted by Pause.
    _sfxPlayer = players[0];
    _musicPlayer = players[1];
    _playingPlayers.emplace_back(_sfxPlayer);
    _playingPlayers.emplace_back(_musicPlayer);

    for (const auto& clip : clips) {
        if (!clip) continue;
        if (_dict.count(clip->name())) {
            // Names must be unique; what follows a repeated one is not registered.
            Engine::Log::Error("Sound clip '" + clip->name() +
                               "' is listed twice; the clips after it are not registered");
            break;
        }
        _dict[clip->name()] = clip;
    }
}

Engine::AudioClipPtr SoundManager::Find(const std::string& key) const {
    auto it = _dict.find(key);
    return it == _dict.end() ? nullptr : it->second;
}

void SoundManager::PlaySfx(const std::string& key) {
    if (SoundManager* m = Instance()) m->PlaySfxClip(key);
}

void SoundManager::PlayMusic(const std::string& key, bool loop) {
    if (SoundManager* m = Instance()) m->PlayMusicClip(key, loop);
}

void SoundManager::PlaySfxClip(const std::string& key) {
    Setup();
    if (!Preference::IsSfxOn()) return;
    Engine::AudioClipPtr clip = Find(key);
    Engine::AudioSource* player = _sfxPlayer.get();
    if (!clip || !player) return;
    player->PlayOneShot(clip);
    // The callback asks the Ref for the player again when it fires, because the player may be gone
    // once the clip's length has passed.
    Engine::Ref<Engine::AudioSource> ref(player);
    Engine::Tweens::DelayedCall(clip->length(), [ref] {
        if (Engine::AudioSource* p = ref.get()) p->SetClip(nullptr);
    });
}

void SoundManager::PlayMusicClip(const std::string& key, bool loop) {
    Setup();
    // Remembered with music off too, so switching music on plays what the game plays now.
    _currentMusic = key;
    _currentMusicLoop = loop;
    if (!Preference::IsMusicOn()) return;
    Engine::AudioSource* player = _musicPlayer.get();
    if (!player) return;
    // A repeated request for the music already running only updates the loop flag, so the track
    // does not start over.
    if (IsMusicPlaying(key)) {
        player->SetLoop(loop);
        return;
    }
    // The lookup comes before Stop, so an unknown name leaves the previous music playing.
    Engine::AudioClipPtr clip = Find(key);
    if (!clip) return;
    player->Stop();
    player->SetClip(clip);
    player->SetLoop(loop);
    player->Play();
}

bool SoundManager::IsMusicPlaying(const std::string& name) const {
    Engine::AudioSource* player = _musicPlayer.get();
    return player && player->clip() && player->clip()->name() == name && player->isPlaying();
}

void SoundManager::ResumeMusic() {
    Engine::AudioSource* player = _musicPlayer.get();
    if (!player || !Preference::IsMusicOn()) return;
    if (!player->clip() && !_currentMusic.empty()) {
        // The music was asked for while music was off: it starts now.
        PlayMusicClip(_currentMusic, _currentMusicLoop);
        return;
    }
    if (player->clip() && !player->isPlaying()) player->Play();
}

void SoundManager::StopMusic() {
    if (Engine::AudioSource* player = _musicPlayer.get()) player->Stop();
}

void SoundManager::Pause() {
    for (auto& p : _playingPlayers)
        if (p) p->SetVolume(0);
}

void SoundManager::Resume() {
    for (auto& p : _playingPlayers)
        if (p) p->SetVolume(1);
}

}  // namespace Vexlore
