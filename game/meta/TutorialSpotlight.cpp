/*
 * Each LateUpdate lays four dim pieces round a hole over the target and sets the marks from the
 * hole's edges. Hole() turns the target's screen rectangle into this object's local units, and
 * Place() shares out the rest of the area. Nothing is kept between passes, so a target that moves
 * or hides is followed on the next one; a caller that changes the target can call Place() to skip
 * the wait.
 */
#include "game/meta/TutorialSpotlight.h"

#include "engine/core/GameObject.h"

namespace Vexlore {
namespace {

// Corners come in the spotlight's local units; taking origin off makes them offsets from its
// centre, where the pieces are anchored.
void Put(const Engine::Ref<Engine::RectTransform>& piece, Engine::Vec2 min, Engine::Vec2 max,
         Engine::Vec2 origin) {
    if (!piece) return;
    const Engine::Vec2 size = glm::max(max - min, Engine::Vec2(0));
    piece->SetSizeDelta(size);
    piece->SetAnchoredPosition((min + max) * 0.5f - origin);
}

}  // namespace

void TutorialSpotlight::LateUpdate() {
    Place();
}

Engine::Rect TutorialSpotlight::Hole() const {
    Engine::RectTransform* self = Engine::RectTransform::Of(*gameObject());
    if (!self || !target || !target->gameObject()->activeInHierarchy()) return {};
    const Engine::Rect screen = target->ScreenRect();
    Engine::Vec2 lo, hi;
    if (!self->ScreenPointToLocal(screen.min(), lo) || !self->ScreenPointToLocal(screen.max(), hi)) return {};
    const Engine::Rect area = self->rect();
    const Engine::Vec2 pad(padding);
    // The converted corners are sorted, padded and clamped to the area: with padding 14, a target
    // from 100 to 200 gets a hole from 86 to 214. A target wholly outside collapses to no width or
    // height, which Place() treats as no hole.
    const Engine::Vec2 min = glm::clamp(glm::min(lo, hi) - pad, area.min(), area.max());
    const Engine::Vec2 max = glm::clamp(glm::max(lo, hi) + pad, area.min(), area.max());
    return Engine::Rect::MinMax(min, max);
}

void TutorialSpotlight::Place() {
    Engine::RectTransform* self = Engine::RectTransform::Of(*gameObject());
    if (!self) return;
    const Engine::Rect area = self->rect();
    const Engine::Vec2 origin = area.center();
    const Engine::Rect hole = Hole();
    // Without a hole the first piece covers everything and the others shrink to nothing.
    if (hole.width <= 0 || hole.height <= 0) {
        Put(pieces[0], area.min(), area.max(), origin);
        for (size_t i = 1; i < pieces.size(); ++i) Put(pieces[i], origin, origin, origin);
        return;
    }
    const Engine::Vec2 a = area.min(), b = area.max(), lo = hole.min(), hi = hole.max();
    // Top and bottom take the full width, left and right just the hole's height, so no corner is
    // dimmed twice.
    Put(pieces[0], Engine::Vec2(a.x, hi.y), b, origin);                         // above
    Put(pieces[1], a, Engine::Vec2(b.x, lo.y), origin);                         // below
    Put(pieces[2], Engine::Vec2(a.x, lo.y), Engine::Vec2(lo.x, hi.y), origin);  // left
    Put(pieces[3], Engine::Vec2(hi.x, lo.y), Engine::Vec2(b.x, hi.y), origin);  // right
    for (const Mark& mark : marks) {
        if (!mark.rect) continue;
        const Engine::Vec2 size = mark.rect->sizeDelta();
        switch (mark.place) {
            case Mark::Place::OnHole:
                mark.rect->SetSizeDelta(hole.size() + Engine::Vec2(2 * mark.gap));
                mark.rect->SetAnchoredPosition(hole.center() - origin);
                break;
            case Mark::Place::AboveHole:
                // Positions are centres, hence half the mark's height: hole top 50, gap 10 and
                // height 40 give 80.
                mark.rect->SetAnchoredPosition(Engine::Vec2(hole.center().x, hi.y + mark.gap + size.y / 2) -
                                               origin);
                break;
            case Mark::Place::RowAboveHole:
                // Across the middle of the screen, whichever side the hole is on.
                mark.rect->SetAnchoredPosition(Engine::Vec2(origin.x, hi.y + mark.gap + size.y / 2) - origin);
                break;
        }
    }
}

void TutorialSpotlight::OnCloned(const Engine::CloneMap& map) {
    for (auto& piece : pieces) map.Remap(piece);
    map.Remap(target);
    for (Mark& mark : marks) map.Remap(mark.rect);
}

}  // namespace Vexlore
