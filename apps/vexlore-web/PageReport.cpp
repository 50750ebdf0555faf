/*
 * Turns live game state into JSON that a page can act on, with positions converted to CSS pixels
 * from the canvas's top-left corner. Overlays and buttons start as rectangles in drawing-buffer
 * pixels, while cards and their targets start as world points and go through the camera. Each call
 * reads the state afresh and keeps nothing, so positions hold only for the moment of the call.
 * Parts that do not exist yet are left out or give an empty list.
 */
#include "PageReport.h"

#include "content/battle/LevelDriver.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/level/GameController.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/CardPlayBot.h"
#include "game/battle/runner/PlayerController.h"
#include "game/profile/Profile.h"
#include "nlohmann/json.hpp"
#include "render/OverlayLayout.h"

namespace {

// A rectangle in drawing-buffer pixels (origin bottom-left) in the canvas's CSS pixels (top-left).
nlohmann::json CssRect(const WebCanvas& canvas, const Engine::Rect& r) {
    // With a 400x800 CSS canvas of 800x1600 pixels both scales are 0.5. A rectangle at x 100, y
    // 200, 300 wide and 100 high becomes x 50, y (1600 - 200 - 100) * 0.5 = 650, w 150, h 50. The
    // height is subtracted because y must name the top edge after the flip.
    const double sx = static_cast<double>(canvas.cssWidth()) / canvas.pixelWidth();
    const double sy = static_cast<double>(canvas.cssHeight()) / canvas.pixelHeight();
    return {{"x", r.x * sx},
            {"y", (canvas.pixelHeight() - r.y - r.height) * sy},
            {"w", r.width * sx},
            {"h", r.height * sy}};
}

// Where a finger goes to mean a unit: the middle of its body, above its feet.
constexpr float kBodyMiddle = 0.9f;

}  // namespace

std::string PageReport::Profile() {
    const Vexlore::Profile::UserData* data = Vexlore::Profile::Record();
    if (!data) return "null";
    nlohmann::json j = {{"level", data->level},
                        {"coins", data->nCoins},
                        {"playCount", data->playCount},
                        {"firstTime", data->firstTime}};
    return j.dump();
}

std::string PageReport::Overlay() const {
    const int w = canvas_.pixelWidth(), h = canvas_.pixelHeight();
    nlohmann::json out = nlohmann::json::object();
    // The layout is asked for in drawing-buffer pixels, the unit CssRect expects.
    if (auto dialog = Render::CurrentDialogLayout(w, h)) {
        nlohmann::json buttons = nlohmann::json::array();
        for (size_t i = 0; i < dialog->buttons.size(); ++i) {
            nlohmann::json b = CssRect(canvas_, dialog->buttons[i]);
            // A button beyond the end of the labels still gets its rectangle, with an empty label.
            b["label"] = i < dialog->labels.size() ? dialog->labels[i] : "";
            buttons.push_back(b);
        }
        out["dialog"] = {{"title", dialog->title}, {"buttons", buttons}};
    }
    if (auto ad = Render::CurrentAdLayout(w, h)) {
        out["ad"] = {{"title", ad->title}, {"close", CssRect(canvas_, ad->close)}};
        if (ad->watch) out["ad"]["watch"] = CssRect(canvas_, *ad->watch);
    }
    return out.dump();
}

std::string PageReport::Level(const std::string& state) const {
    nlohmann::json out = {{"state", state}};
    Vexlore::PlayerController* runner = Vexlore::PlayerController::Instance();
    // Before a runner exists the answer holds the state alone, so a reader must expect the other
    // keys to be absent.
    if (!runner) return out.dump();
    out["holding"] = runner->isHoldCard;
    // The pointer is a point in drawing-buffer pixels, so its flip needs no height, unlike a
    // rectangle's.
    const Engine::Vec2 pointer = Engine::Input::mousePosition();
    out["pointer"] = {
        {"x", pointer.x * canvas_.cssWidth() / canvas_.pixelWidth()},
        {"y", (canvas_.pixelHeight() - pointer.y) * canvas_.cssHeight() / canvas_.pixelHeight()},
        {"down", Engine::Input::GetMouseButton(0)}};
    const Vexlore::GameController* battle = Vexlore::GameController::Instance();
    if (battle && battle->currentState() == Vexlore::GameState::Running) {
        const float lane = Vexlore::Content::LevelDriver::ChooseLane(*runner);
        // Converts a world x back to a finger x: the lane's distance from the runner's starting x,
        // divided by world units per pixel, is added to the finger's starting x. If kPixelToWorld
        // were 0.01, a lane 2 units to the right would lie 200 pixels right of firstPosX.
        const float x =
            runner->firstPosX + (lane - runner->firstPlayerPos.x) / Vexlore::PlayerController::kPixelToWorld;
        out["steerX"] = x * canvas_.cssWidth() / canvas_.pixelWidth();
    }
    const Engine::Camera* cam = runner->camera ? runner->camera.get() : Engine::Camera::main();
    // Cards can't be placed without a camera, so the "cards" key is then absent, not empty.
    if (!cam) return out.dump();
    auto css = [&](Engine::Vec3 world) {
        // Viewport coordinates run from 0 to 1 with y upward: (0.5, 0.25) on a 400x800 CSS canvas
        // gives x 200, y 600.
        const Engine::Vec3 v = cam->WorldToViewportPoint(world);
        return nlohmann::json{{"x", v.x * canvas_.cssWidth()}, {"y", (1 - v.y) * canvas_.cssHeight()}};
    };
    nlohmann::json cards = nlohmann::json::array();
    for (const Engine::Ref<Vexlore::Card>& ref : runner->listCard) {
        const Vexlore::Card* card = ref.get();
        if (!card || !card->gameObject()->activeInHierarchy()) continue;
        // The position comes from the card's face object when it has one, otherwise from the
        // card's own transform.
        const Engine::Transform& face = card->card ? card->card->transform() : card->transform();
        nlohmann::json c = css(face.position());
        if (auto target = Vexlore::CardPlayBot::SuggestTarget(card->cardType))
            c["target"] = css(*target + Engine::Vec3(0, kBodyMiddle, 0));
        cards.push_back(c);
    }
    out["cards"] = cards;
    return out.dump();
}

std::string PageReport::Buttons() const {
    nlohmann::json out = nlohmann::json::array();
    Engine::World::Current().ForEachSceneObject(false, [&](Engine::GameObject& go) {
        const Engine::Button* button = go.GetComponent<Engine::Button>();
        // The callback returns true for skipped objects as well as reported ones, so an unusable
        // button does not end the walk.
        if (!button || !button->interactable || !go.activeInHierarchy()) return true;
        if (const Engine::RectTransform* rect = Engine::RectTransform::Of(go)) {
            nlohmann::json b = CssRect(canvas_, rect->ScreenRect());
            b["name"] = go.name;
            out.push_back(b);
        }
        return true;
    });
    return out.dump();
}
