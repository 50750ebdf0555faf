#include "game/battle/hud/InfoUi.h"

#include "engine/camera/Camera.h"
#include "engine/core/CloneMap.h"
#include "game/battle/level/GameController.h"

namespace Vexlore {

void InfoUi::Start() {
    ShowPowerLabel(false);
    mainCamera = Engine::Camera::main();
}

void InfoUi::Update() {
    GameController* battle = GameController::Instance();
    if (!activeHp && battle && battle->currentState() == GameState::Strategy) {
        activeHp = true;
        ShowPowerLabel(true);
        return;
    }
    // Nothing of the widget shows while its label is hidden: it follows its unit only when shown.
    if (labelWanted_) Place();
}

void InfoUi::Place() {
    Engine::Transform* t = target.get();
    if (!t) return;
    if (!mainCamera) mainCamera = Engine::Camera::main();
    Engine::Camera* cam = mainCamera.get();
    if (!cam) return;
    const Engine::Vec3 screen = cam->WorldToScreenPoint(t->position() + offset);
    transform().SetPosition(Engine::Vec3(screen.x, screen.y, 0));
    const bool front = screen.z >= 0;
    if (front == inView_) return;
    inView_ = front;
    CharPower* label = power.get();
    for (Engine::Transform* child : transform().children())
        if (!label || child->gameObject() != label->gameObject()) child->gameObject()->SetActive(front);
    ApplyLabel();
}

void InfoUi::OnCloned(const Engine::CloneMap& map) {
    map.Remap(health);
    map.Remap(power);
    map.Remap(dmgObj);
    map.Remap(target);
}

void InfoUi::ShowChange(float, StatusIcon, const SpecialAbiStat*) {}

void InfoUi::ShowChange(const std::string&, Engine::Color, float, float, StatusIcon) {}

void InfoUi::ShowPowerLabel(bool shown) {
    const bool appearing = shown && !labelWanted_;
    labelWanted_ = shown;
    // Placed at once, so it does not show for a frame where it was last left.
    if (appearing && gameObject() && gameObject()->activeInHierarchy()) Place();
    ApplyLabel();
}

void InfoUi::ApplyLabel() {
    if (CharPower* label = power.get()) label->gameObject()->SetActive(labelWanted_ && inView_);
}

}  // namespace Vexlore
