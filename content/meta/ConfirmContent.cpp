// The yes / no popups: a question, a line on what it means, "Yes" and "No".
#include <string>

#include "content/UiKit.h"
#include "content/meta/MetaPanels.h"
#include "content/meta/MetaWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/navigation/PopupPoppingAnimation.h"
#include "game/meta/QuitGameUI.h"
#include "game/meta/RestartLevelUI.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using Engine::Vec2;

// Over every screen and over the popup shield, like the settings popup.
constexpr int kPopupOrder = 100;

// Fills a popup's canvas with the box, the two texts and the buttons, and stores in `popup` the
// parts its code works with. What Yes and No do is not set here, which lets both popups share one
// layout.
void BuildQuestion(ConfirmPopup& popup, Engine::Canvas& canvas, const std::string& question,
                   const std::string& line) {
    Engine::Image* box = Box("Box", &canvas.transform(), kPanel, Vec2(0, 0), Vec2(860, 560));
    box->sprite = "rounded:0.08";
    auto* popping = box->gameObject()->AddComponent<PopupPoppingAnimation>();
    // The popup and its animation point at each other, so both links have to be set together.
    popping->popup = &popup;
    popup.animation = popping;
    Engine::Transform* root = &box->transform();
    popup.txtQuestion = Label("Question", root, question, 64, Vec2(0, -90), Vec2(800, 100), kTop);
    Label("Line", root, line, 38, Vec2(0, -200), Vec2(780, 100), kTop)->color = Engine::Color(1, 1, 1, 0.8f);
    popup.btnYes = MakeButton("BtnYes", root, "Yes", kGreen, Vec2(-190, 110), Vec2(320, 130), kBottom, 52);
    popup.btnNo = MakeButton("BtnNo", root, "No", kGrey, Vec2(190, 110), Vec2(320, 130), kBottom, 52);
}

}  // namespace

// The canvas takes the scene's name. The QuitGameUI has to be on it before BuildQuestion runs,
// because that writes into the popup's fields.
void BuildQuitGameUI(Engine::Scene& scene) {
    Engine::Canvas* canvas = MakeCanvas(scene.name(), kPopupOrder);
    auto* popup = canvas->gameObject()->AddComponent<QuitGameUI>();
    BuildQuestion(*popup, *canvas, "Quit the game?", "Your progress is saved.");
}

// Same order as BuildQuitGameUI: canvas, component, contents. Only the component type and the
// texts differ.
void BuildRestartLevelUI(Engine::Scene& scene) {
    Engine::Canvas* canvas = MakeCanvas(scene.name(), kPopupOrder);
    auto* popup = canvas->gameObject()->AddComponent<RestartLevelUI>();
    BuildQuestion(*popup, *canvas, "Restart the level?", "The coins of this run will be lost.");
}

}  // namespace Vexlore::Content
