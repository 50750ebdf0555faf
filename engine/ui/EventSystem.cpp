/*
 * Turns each frame's pointer states into calls on the behaviours under them. Process runs as a
 * world system in the input stage: it lays the canvases out once, then takes every pointer through
 * Press, Move and Release as its state asks. These share one record per pointer id, which
 * remembers the objects chosen at the press until the pointer goes up. Targets come from a
 * raycast, then a climb to the nearest parent that can handle the event, and are called through
 * Execute.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine {
namespace {

template <class I>
bool Handles(const GameObject& go) {
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled() && dynamic_cast<I*>(b))
            return true;
    return false;
}

// The object itself or its nearest parent with an active behaviour implementing I.
template <class... I>
GameObject* FindHandler(GameObject* go) {
    // An inactive object is passed over and the climb goes on. With several interfaces, an object
    // that implements just one of them is enough.
    for (; go; go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr)
        if (go->activeInHierarchy() && (Handles<I>(*go) || ...)) return go;
    return nullptr;
}

// Calls every active behaviour on `go` that implements I. The list is taken first: a handler may
// add, remove, disable or destroy behaviours.
template <class I>
void Execute(const Ref<GameObject>& target, PointerEventData& data, void (I::*method)(PointerEventData&)) {
    GameObject* go = target.get();
    if (!go || !go->activeInHierarchy()) return;
    std::vector<Ref<Behaviour>> handlers;
    for (const auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<I*>(b)) handlers.emplace_back(b);
    for (auto& h : handlers) {
        Behaviour* b = h.get();
        // Checked again right before each call, because an earlier handler in this list may have
        // destroyed or disabled this behaviour.
        if (!b || !b->isActiveAndEnabled()) continue;
        (dynamic_cast<I*>(b)->*method)(data);
    }
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    world.Extension<InputState>();  // its input step must run before this one
    // The callback keeps `this`, so the system must stay at the same address for as long as the
    // world can run the step.
    world.AddSystem(TickStage::Input, [this] { Process(); });
}

EventSystem& EventSystem::Of(World& world) {
    return world.Extension<EventSystem>();
}
EventSystem& EventSystem::Current() {
    return Of(World::Current());
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const {
    Canvas::UpdateAll(world_);
    return Hits(screen);
}

std::vector<GameObject*> EventSystem::Hits(Vec2 screen) const {
    std::vector<GameObject*> hits;
    detail::WalkWidgets(world_, false, [&](Graphic& g, const Canvas&, const detail::WidgetContext& ctx) {
        if (!g.raycastTarget || !ctx.blocks) return;
        if (ctx.clipped && !ctx.clip.Contains(screen)) return;
        const RectTransform* rt = g.rectTransform();
        if (rt && RectTransform::QuadContains(rt->WorldCornersFor(ctx.world), screen))
            hits.push_back(g.gameObject());
    });
    // The walk goes from the bottom widget to the top one, so reversing puts the top-most first.
    // unique drops neighbouring repeats only: an object with two hit graphics in a row is listed
    // once.
    std::reverse(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}

GameObject* EventSystem::RaycastTop(Vec2 screen) const {
    Canvas::UpdateAll(world_);
    return Top(screen);
}

GameObject* EventSystem::Top(Vec2 screen) const {
    const auto hits = Hits(screen);
    return hits.empty() ? nullptr : hits.front();
}

// A pointer the input knows is tested at its own position. Id 0 falls back to the mouse position,
// so hovering works with no button held; another unknown id gives false. Each call lays out and
// raycasts afresh.
bool EventSystem::IsPointerOverWidget(int pointerId) const {
    const InputState& input = world_.Extension<InputState>();
    if (const PointerState* p = input.Find(pointerId)) return RaycastTop(p->position) != nullptr;
    return pointerId == 0 && RaycastTop(input.mousePosition()) != nullptr;
}

// The result points into the map, so it must not be kept across frames: Process erases the record.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::Process() {
    // Last frame's releases are over.
    std::erase_if(pointers_, [](const auto& kv) { return kv.second.released; });
    const InputState& input = world_.Extension<InputState>();
    std::erase_if(pointers_, [&](const auto& kv) { return input.Find(kv.first) == nullptr; });
    if (!enabled) {
        // Presses and drags in progress are forgotten without a pointer-up or end-drag call. A
        // pointer still held when this is enabled again gets an empty record, so it reaches no
        // handler until its next press.
        pointers_.clear();
        return;
    }
    Canvas::UpdateAll(world_);
    // A copy, so a handler that changes the input's own list does not disturb this loop.
    const std::vector<PointerState> states = input.pointers();
    for (const PointerState& s : states) {
        Pointer& p = pointers_[s.id];
        p.data.pointerId = s.id;
        p.data.position = s.position;
        p.data.delta = s.delta;
        // The order matters when several things happen in one frame. A quick tap has down and up
        // together and still clicks, and movement in the release frame is handled first, so a drag
        // sees its last position before it ends.
        if (s.down) Press(p);
        if (!s.down && s.delta != Vec2(0, 0)) Move(p);
        if (s.up) Release(p, s.canceled);
    }
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    PointerEventData fresh;
    fresh.pointerId = d.pointerId;
    fresh.position = fresh.pressPosition = d.position;
    // Starts from a clean record, so no target, drag or click count of an earlier press is left.
    d = fresh;
    p.released = false;
    GameObject* hit = Top(d.position);
    d.pointerEnter = hit;
    d.rawPointerPress = hit;
    d.eligibleForClick = true;
    if (!hit) return;
    // Targets are chosen before any handler runs, so a handler that hides its widget does not
    // move the press elsewhere.
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    GameObject* drag = FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
    // A widget with only a click handler must still count as pressed, because Release looks for a
    // click only when pointerPress is set.
    d.pointerPress = down ? down : click;
    d.pointerDrag = drag;
    // Kept apart from pointerPress, which may be another object: a child that hears the press
    // inside a parent that hears the click.
    p.clickAtPress = click;
    if (down) Execute(d.pointerPress, d, &IPointerDownHandler::OnPointerDown);
    if (drag) Execute(d.pointerDrag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(Pointer& p) {
    PointerEventData& d = p.data;
    d.pointerEnter = Top(d.position);
    if (!d.pointerDrag) return;
    // Measured from the press point, not from the last frame. At the default 10, a move of (6, 7)
    // is about 9.2 and does nothing, while (6, 8) is exactly 10 and begins the drag.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= pixelDragThreshold) {
        d.dragging = true;
        Execute(d.pointerDrag, d, &IBeginDragHandler::OnBeginDrag);
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            Execute(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
            d.eligibleForClick = false;
            // Cleared so that Release does not send a second pointer-up. When the same object
            // takes both press and drag, the press stays and may still end in a click.
            d.pointerPress.Reset();
        }
    }
    if (d.dragging) Execute(d.pointerDrag, d, &IDragHandler::OnDrag);
}

void EventSystem::Release(Pointer& p, bool canceled) {
    PointerEventData& d = p.data;
    p.released = true;
    d.pointerEnter = canceled ? nullptr : Top(d.position);
    if (d.pointerPress) {
        Execute(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
        // Looked up after the pointer-up handlers have run, so a widget they deactivated is no
        // longer clicked. A cancelled pointer has no pointerEnter and so no click, but it still
        // hears pointer-up and end-drag.
        GameObject* now = d.pointerEnter ? FindHandler<IPointerClickHandler>(d.pointerEnter.get()) : nullptr;
        if (!canceled && d.eligibleForClick && now && p.clickAtPress == now) {
            ++d.clickCount;
            Execute(p.clickAtPress, d, &IPointerClickHandler::OnPointerClick);
        }
    }
    if (d.dragging) Execute(d.pointerDrag, d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
}

}  // namespace Engine
