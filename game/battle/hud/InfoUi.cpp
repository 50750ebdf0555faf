#include "game/battle/hud/InfoUi.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/CloneMap.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/level/GameController.h"

namespace Vexlore {

InfoUi::InfoUi() {
    ListWanted(labelWanted_);
}

InfoUi::InfoUi(const InfoUi& other)
    : Engine::Behaviour(other),
      inView_(other.inView_),
      labelWanted_(other.labelWanted_),
      activeHp(other.activeHp),
      offset(other.offset),
      health(other.health),
      power(other.power),
      dmgObj(other.dmgObj),
      target(other.target),
      mainCamera(other.mainCamera),
      labelScale_(other.labelScale_) {
    ListWanted(labelWanted_);
    ListWaiting(other.waitingSlot_ >= 0);  // out of the passes as the original is
}

InfoUi::~InfoUi() {
    ListWanted(false);
    ListWaiting(false);
}

std::vector<InfoUi*>& InfoUi::Wanted() {
    // Never destroyed: widgets of a world torn down at exit still take themselves off it.
    static auto* wanted = new std::vector<InfoUi*>();
    return *wanted;
}

void InfoUi::ListWanted(bool wanted) {
    Enlist(Wanted(), &InfoUi::wantedSlot_, wanted);
}

std::vector<InfoUi*>& InfoUi::Waiting() {
    static auto* waiting = new std::vector<InfoUi*>();  // never destroyed, as Wanted()
    return *waiting;
}

void InfoUi::ListWaiting(bool waiting) {
    Enlist(Waiting(), &InfoUi::waitingSlot_, waiting);
}

void InfoUi::Enlist(std::vector<InfoUi*>& list, int InfoUi::*slot, bool in) {
    if (in == (this->*slot >= 0)) return;
    if (in) {
        this->*slot = static_cast<int>(list.size());
        list.push_back(this);
        return;
    }
    // The last one takes the leaver's place, so leaving costs the same however long the list.
    InfoUi* last = list.back();
    list[static_cast<size_t>(this->*slot)] = last;
    last->*slot = this->*slot;
    list.pop_back();
    this->*slot = -1;
}

void InfoUi::StrategyBegins() {
    // Each comes back into Update, which switches its label on (or steps out again when the
    // battle has left the strategy view by its turn).
    std::vector<InfoUi*>& list = Waiting();
    while (!list.empty()) {
        InfoUi* widget = list.back();
        widget->ListWaiting(false);
        widget->SetIdleIn(Pass::Update, false);
    }
}

void InfoUi::StepOutWhileIdle() {
    const GameController* battle = GameController::Instance();
    const bool strategy = battle && battle->currentState() == GameState::Strategy;
    // Update does something when the label is wanted (it places it), or when it is to be switched
    // on for the strategy view.
    const bool updateIdle = !labelWanted_ && (activeHp || !strategy);
    SetIdleIn(Pass::Update, updateIdle);
    ListWaiting(updateIdle && !activeHp);
    SetIdleIn(Pass::LateUpdate, !labelWanted_);
}

bool InfoUi::LabelOnScreen() const {
    // The widget's own flags first: most widgets are hidden, and they answer without a load.
    if (!labelWanted_ || !inView_) return false;
    const CharPower* label = power.get();
    return label && label->gameObject()->activeInHierarchy();
}

Engine::Vec2 InfoUi::LabelFootprint() const {
    const CharPower* label = power.get();
    Engine::RectTransform* rect = label ? Engine::RectTransform::Of(*label->gameObject()) : nullptr;
    if (!rect) return Engine::Vec2(0);
    // The pill and the health bar under it, in screen pixels at the label's own scale of 1.
    Engine::Vec2 local(rect->rect().width, rect->rect().height);
    if (label->imgHealth)
        if (Engine::RectTransform* bar = Engine::RectTransform::Of(*label->imgHealth->gameObject()))
            local.y = 0.5f * local.y - bar->anchoredPosition().y + 0.5f * bar->rect().height + 2;
    const Engine::Vec3 scale = transform().lossyScale();
    return Engine::Vec2(local.x * scale.x, local.y * scale.y);
}

void InfoUi::LateUpdate() {
    // Only shown labels take part, so outside the strategy view this returns at once.
    if (!LabelOnScreen()) return;
    const Engine::Vec2 footprint = LabelFootprint();
    // A few pixels of green between neighbours where there is room for them.
    const Engine::Vec2 size = 1.05f * footprint;
    if (size.x <= 0 || size.y <= 0) return;
    const Engine::Vec3 at = transform().position();
    // The widgets all hang under the battle's canvas, beside each other.
    Engine::Transform* canvas = transform().parent();
    if (!canvas) return;
    // The other shown labels beside it under the canvas (kept between frames: no allocation).
    static std::vector<Engine::Vec2> others;
    others.clear();
    for (const InfoUi* other : Wanted()) {
        if (other == this || !other->LabelOnScreen()) continue;
        const Engine::Transform& there = other->transform();
        if (there.parent() != canvas || there.gameObject()->GetComponent<InfoUi>() != other) continue;
        const Engine::Vec3 p = there.position();
        others.emplace_back(p.x - at.x, p.y - at.y);
    }
    // Two labels at scale s stay apart when s * width fits across or s * height fits up between
    // their centres; both of a pair reach the same scale, so neither needs to wait for the other.
    float scale = 1;
    for (Engine::Vec2 d : others)
        scale = std::min(scale, std::max(std::abs(d.x) / size.x, std::abs(d.y) / size.y));
    labelScale_ = std::max(scale, kSmallestLabelScale);
    // Still overlapping at the smallest size: the label of the unit further back (higher on the
    // screen) steps up clear.
    float lift = 0;
    for (Engine::Vec2 d : others)
        if (d.y < 0 && std::abs(d.x) < labelScale_ * footprint.x)
            lift = std::max(lift, labelScale_ * footprint.y - std::abs(d.y));
    Engine::Transform& label = power->transform();
    label.SetLocalScale(Engine::Vec3(labelScale_, labelScale_, 1));
    const float canvasScale = transform().lossyScale().y;
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(*label.gameObject()))
        rect->SetAnchoredPosition(Engine::Vec2(0, canvasScale > 0 ? lift / canvasScale : 0));
}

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
    if (labelWanted_)
        Place();
    else
        StepOutWhileIdle();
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
    ListWanted(shown);
    // Placed at once, so it does not show for a frame where it was last left.
    if (appearing && gameObject() && gameObject()->activeInHierarchy()) Place();
    ApplyLabel();
    StepOutWhileIdle();
}

void InfoUi::ApplyLabel() {
    if (CharPower* label = power.get()) label->gameObject()->SetActive(labelWanted_ && inView_);
}

}  // namespace Vexlore
