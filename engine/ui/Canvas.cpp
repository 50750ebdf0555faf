/*
 * Keeps root canvases fitted to the screen and lists them in drawing order. Enabled canvases,
 * nested ones included, sit in a registry held by their world; whether one is a root is worked out
 * from its parents each time it matters, so reparenting needs no bookkeeping. UpdateAll takes the
 * sorted roots, places each and then lays out its widgets.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/HierarchyOrder.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

struct CanvasRegistry {
    std::vector<Ref<Canvas>> canvases;
};

}  // namespace

float Canvas::scaleFactor() const {
    // Place divides by this factor, so a constant of zero or less falls back to 1.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float lw = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float lh = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes doubling and halving cancel out. A 2160x1920 screen against
    // 1080x1920 gives lw 1 and lh 0; at match 0.5 the factor is 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    // Keeps overwriting the result on the way up, so the topmost canvas wins.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::Awake() {
    RectTransform::Require(*gameObject()).MarkCanvas();
    EventSystem::Of(gameObject()->world());
    Place();
}

void Canvas::OnEnable() {
    auto& list = gameObject()->world().Extension<CanvasRegistry>().canvases;
    // Keeps a canvas from being listed twice, which would place and draw it twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
    Place();
}

void Canvas::OnDisable() {
    // Looks the registry up without creating one, and drops expired entries along the way.
    if (auto* reg = gameObject()->world().FindExtension<CanvasRegistry>())
        std::erase_if(reg->canvases, [this](const Ref<Canvas>& c) { return c == this || !c; });
}

void Canvas::Place() {
    if (!isRootCanvas()) return;
    RectTransform* rt = RectTransform::Of(*gameObject());
    if (!rt) return;
    rt->MarkCanvas();
    const float s = scaleFactor();
    const Vec2 screen = Screen::size();
    Transform& t = transform();
    t.SetPosition(Vec3(screen * 0.5f, 0));
    t.SetRotation(Quat(1, 0, 0, 0));
    Vec3 parentScale(1, 1, 1);
    if (const Transform* p = t.parent()) parentScale = p->lossyScale();
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    // Cancels the parent's scale so that the world scale comes out as s: with s 2 under a parent
    // scaled 4, the local scale is 0.5. A parent scale near zero is not divided by.
    t.SetLocalScale(Vec3(div(s, parentScale.x), div(s, parentScale.y), div(1, parentScale.z)));
    if (rt->pivot() != Vec2(0.5f, 0.5f)) rt->SetPivot(Vec2(0.5f, 0.5f));
    // The size is in canvas units: 2160 pixels at factor 2 make 1080 units.
    const Vec2 size = screen / s;
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    return RootCanvasesInDrawOrder(World::Current());
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(World& world) {
    auto* reg = world.FindExtension<CanvasRegistry>();
    if (!reg) return {};
    // Expired references must go first, because the loop below dereferences each entry unchecked.
    std::erase_if(reg->canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (auto& ref : reg->canvases) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            keyed.emplace_back(HierarchyOrder(*c->gameObject()), c);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder != b.second->sortingOrder)
            return a.second->sortingOrder < b.second->sortingOrder;
        return a.first < b.first;
    });
    std::vector<Canvas*> out;
    for (auto& k : keyed) out.push_back(k.second);
    return out;
}

void Canvas::UpdateAll() {
    UpdateAll(World::Current());
}

void Canvas::UpdateAll(World& world) {
    for (Canvas* c : RootCanvasesInDrawOrder(world)) {
        // Placing comes before layout, since it sets the rectangle the widgets are laid out in.
        c->Place();
        detail::LayoutSubtree(*c->gameObject());
    }
}

}  // namespace Engine
