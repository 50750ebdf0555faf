/*
 * Keeps three switches in memory and in the platform's preference store. Awake or the first static
 * read loads them, whichever comes first; after that, reads come from memory and the setters write
 * to both.
 */
#include "game/core/sound/Preference.h"

#include <string>

#include "engine/platform/PreferenceStore.h"
#include "game/core/sound/SoundManager.h"

namespace Vexlore {

namespace {
bool Read(std::string_view key) {
    // A missing key reads as 1, and so as on.
    return Engine::PreferenceStore::Main().GetInt(std::string(key), 1) > 0;
}
}  // namespace

void Preference::Awake() {
    Load();
}

void Preference::Load() {
    // Called before every static read, so only the first call goes to the store; later ones leave
    // the values in memory alone.
    if (loaded_) return;
    loaded_ = true;
    _sfxOn = Read(OptionSfx);
    _musicOn = Read(OptionMusic);
    _vibrationOn = Read(OptionVibration);
}

void Preference::Store(std::string_view key, bool on) {
    Engine::PreferenceStore::Main().SetInt(std::string(key), on ? 1 : 0);
}

void Preference::SetSfxOn(bool on) {
    _sfxOn = on;
    Store(OptionSfx, on);
}

void Preference::SetMusicOn(bool on) {
    _musicOn = on;
    Store(OptionMusic, on);
    // Follows the change of the switch, so whatever asks for it while the music resumes or stops
    // gets the new value.
    if (SoundManager* sound = SoundManager::Instance()) {
        if (on)
            sound->ResumeMusic();
        else
            sound->StopMusic();
    }
}

void Preference::SetVibrationOn(bool on) {
    _vibrationOn = on;
    Store(OptionVibration, on);
}

// Read before the instance woke (while its scene is being built) the store is read at once.
Preference* Preference::Loaded() {
    Preference* p = Instance();
    if (p) p->Load();
    return p;
}

bool Preference::IsSfxOn() {
    Preference* p = Loaded();
    return p ? p->_sfxOn : true;
}

bool Preference::IsMusicOn() {
    Preference* p = Loaded();
    return p ? p->_musicOn : true;
}

bool Preference::IsVibrationOn() {
    Preference* p = Loaded();
    return p ? p->_vibrationOn : true;
}

}  // namespace Vexlore
