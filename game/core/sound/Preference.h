#pragma once
#include <string_view>

#include "game/core/Singleton.h"

namespace Vexlore {

// The player's three switches, kept in the platform's preference store (not in the save file) as
// 1 for on and 0 for off. All three are on for a first run.
class Preference : public Singleton<Preference> {
public:
    static constexpr std::string_view OptionSfx = "Sfx";
    static constexpr std::string_view OptionMusic = "Music";
    static constexpr std::string_view OptionVibration = "Vibration";

    Preference() = default;
    Preference(const Preference&) = delete;
    Preference& operator=(const Preference&) = delete;

    void Awake() override;

    bool SfxOn() const { return _sfxOn; }
    void SetSfxOn(bool on);
    bool MusicOn() const { return _musicOn; }
    // Also starts or stops the music.
    void SetMusicOn(bool on);
    bool VibrationOn() const { return _vibrationOn; }
    void SetVibrationOn(bool on);

    // The switches as the rest of the game reads them; on when there is no instance any more.
    static bool IsSfxOn();
    static bool IsMusicOn();
    static bool IsVibrationOn();

private:
    static Preference* Loaded();
    void Load();
    static void Store(std::string_view key, bool on);

    bool _sfxOn = true;
    bool _musicOn = true;
    bool _vibrationOn = true;
    bool loaded_ = false;
};

}  // namespace Vexlore
