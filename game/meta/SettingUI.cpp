/*
 * Wires the settings popup to the preferences, the store page and the legal pages. Awake writes
 * the version once, while OnEnable binds the buttons and switches afresh each time the popup is
 * shown. The close button and the back key both end in SceneManager::ClosePopup.
 */
#include "game/meta/SettingUI.h"

#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "game/core/boot/AppInfo.h"
#include "game/core/navigation/SceneManager.h"
#include "game/core/sound/Preference.h"
#include "game/meta/MetaServices.h"
#include "game/meta/ToggleButton.h"

namespace Vexlore {
namespace {

// Replaces the listeners instead of adding one: OnEnable runs at every showing, and after a second
// opening a plain add would run the action twice per click. It also drops listeners that other
// code put on the button.
void BindOnly(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// The second argument is the fallback for when the setting is absent.
std::string SettingUI::PrivacyPolicyAddress() {
    return Engine::Settings::GetString("privacyPolicyUrl", "https://vexlore.example/privacy");
}

std::string SettingUI::TermsAddress() {
    return Engine::Settings::GetString("termsOfUseUrl", "https://vexlore.example/terms");
}

void SettingUI::Awake() {
    if (!versionText) return;
    std::string label = "v";
    label.append(AppInfo::Version);
    versionText->text = std::move(label);
}

void SettingUI::OnEnable() {
    BindOnly(rateButton, [] { MetaServices::OpenStorePage(); });
    BindOnly(privacyPolicyButton, [] { Engine::UrlOpener::Open(PrivacyPolicyAddress()); });
    BindOnly(termOfUseButton, [] { Engine::UrlOpener::Open(TermsAddress()); });
    // Each switch writes its preference back at once, also while it is being set up.
    if (sfxToggle)
        sfxToggle->Init(Preference::IsSfxOn(), [](bool on) {
            // The preferences are looked up at the moment of the change, not captured, so a switch
            // flipped while no instance exists changes only its own look.
            if (Preference* prefs = Preference::Instance()) prefs->SetSfxOn(on);
        });
    if (musicToggle)
        musicToggle->Init(Preference::IsMusicOn(), [](bool on) {
            if (Preference* prefs = Preference::Instance()) prefs->SetMusicOn(on);
        });
    if (vibrateToggle)
        vibrateToggle->Init(Preference::IsVibrationOn(), [](bool on) {
            if (Preference* prefs = Preference::Instance()) prefs->SetVibrationOn(on);
        });
    BindOnly(closeButton, [] { SceneManager::ClosePopup(); });
}

void SettingUI::OnBackButtonPressed() {
    SceneManager::ClosePopup();
}

}  // namespace Vexlore
