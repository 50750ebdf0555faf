// The settings popup: sound, music and vibration switches, the version and three links.
#include <string>

#include "content/UiKit.h"
#include "content/meta/MetaPanels.h"
#include "content/meta/MetaWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/navigation/PopupPoppingAnimation.h"
#include "game/meta/SettingUI.h"
#include "game/meta/ToggleButton.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using Engine::Vec2;

// Popups draw over every screen and over the popup shield.
constexpr int kPopupOrder = 100;

// Builds one row with a caption on the left and a switch on the right. The ToggleButton sits on
// the row and is given the button, its face image and the state text. `y` is measured from the top
// of the parent, so lower rows have more negative values.
ToggleButton* SwitchRow(const std::string& name, Engine::Transform* parent, const std::string& caption,
                        const std::string& glyph, float y) {
    Engine::GameObject* row = Node(name, parent, Vec2(0, y), Vec2(800, 140), kTop);
    // The caption spans -380 to 40 and the switch 90 to 370, both within the row's 800 units.
    Label("Caption", &row->transform(), caption, 48, Vec2(-170, 0), Vec2(420, 80))->alignment =
        Engine::TextAnchor::MiddleLeft;
    Engine::Button* button =
        MakeButton("Switch", &row->transform(), "", kGreen, Vec2(230, 0), Vec2(280, 120));
    auto* toggle = row->AddComponent<ToggleButton>();
    toggle->button = button;
    // The toggle is given the button's own face, so that image has to stay on the same object as
    // the Button.
    toggle->image = button->GetComponent<Engine::Image>();
    Icon("Icon", &button->transform(), glyph, kWhite, Vec2(-70, 0), 80)->color =
        Engine::Color(1, 1, 1, 0.25f);
    // "ON" and the green face are only what the row is built with; no setting is read here.
    toggle->stateText = Label("State", &button->transform(), "ON", 44, Vec2(50, 0), Vec2(140, 80));
    return toggle;
}

}  // namespace

// The SettingUI sits on the canvas and the animation on the box inside it. Each needs a reference
// to the other, so the links are set both ways before the rest is built.
void BuildSettingUI(Engine::Scene& scene) {
    Engine::Canvas* canvas = MakeCanvas(scene.name(), kPopupOrder);
    auto* popup = canvas->gameObject()->AddComponent<SettingUI>();
    Engine::Image* box = Box("Box", &canvas->transform(), kPanel, Vec2(0, 0), Vec2(900, 1200));
    box->sprite = Kit::kPanel;
    auto* popping = box->gameObject()->AddComponent<PopupPoppingAnimation>();
    popping->popup = popup;
    popup->animation = popping;
    Engine::Transform* root = &box->transform();
    Label("Title", root, "SETTINGS", 68, Vec2(0, -80), Vec2(800, 100), kTop);
    // Anchored to the top right corner, so the negative offsets bring it inside the box.
    popup->closeButton =
        MakeButton("BtnCloseSettings", root, "\u2716", kRed, Vec2(-70, -70), Vec2(100, 100), Vec2(1, 1));
    // Rows are 140 high and 160 apart, which leaves 20 units between them.
    popup->sfxToggle = SwitchRow("Sound", root, "Sound", "\u266A", -230);
    popup->musicToggle = SwitchRow("Music", root, "Music", "\u266B", -390);
    popup->vibrateToggle = SwitchRow("Vibration", root, "Vibration", "~", -550);
    popup->rateButton =
        MakeButton("BtnRate", root, "RATE US", kGold, Vec2(0, -740), Vec2(600, 120), kTop, 46);
    popup->privacyPolicyButton =
        MakeButton("BtnPrivacy", root, "Privacy policy", kGrey, Vec2(-160, 200), Vec2(300, 100), kBottom, 34);
    popup->termOfUseButton =
        MakeButton("BtnTerms", root, "Terms of use", kGrey, Vec2(160, 200), Vec2(300, 100), kBottom, 34);
    // Left empty here; the text is reached through `versionText`.
    popup->versionText = Label("Version", root, "", 32, Vec2(0, 70), Vec2(400, 50), kBottom);
}

}  // namespace Vexlore::Content
