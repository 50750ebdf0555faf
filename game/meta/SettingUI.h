#pragma once
// The settings popup: the sound, music and vibration switches, the version, and the links to
// rate the game, the privacy policy and the terms of use. Opened through the scene manager.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/navigation/Popup.h"

namespace Vexlore {

class ToggleButton;

class SettingUI : public Popup {
public:
    Engine::Ref<ToggleButton> sfxToggle, musicToggle, vibrateToggle;
    Engine::Ref<Engine::Button> rateButton, privacyPolicyButton, termOfUseButton, closeButton;
    Engine::Ref<Engine::Text> versionText;

    // The addresses the links open: the settings "privacyPolicyUrl" and "termsOfUseUrl".
    static std::string PrivacyPolicyAddress();
    static std::string TermsAddress();

    void Awake() override;
    void OnEnable() override;
    void OnBackButtonPressed() override;
};

}  // namespace Vexlore
