/*
 * Keeps a world's enabled visuals in one list per kind and steps its particle bursts and trails
 * from those lists. Each visual stores its own index, so listing and unlisting need no search.
 * Unlisting leaves a null hole, which keeps the others in order until Compact closes the gaps.
 * Both step methods raise iterating_ while they walk, and Remove and Items then leave the holes
 * alone, so a visual may come or go during a step without shifting the indices.
 */
#include "engine/visual/VisualRegistry.h"

#include "engine/base/Prefetch.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/TrailRenderer.h"

namespace Engine {

VisualRegistry::VisualRegistry(World& world) {
    World* w = &world;
    world.AddSystem(TickStage::AfterUpdate,
                    [this, w] { SimulateParticles(w->time().deltaTime, w->time().unscaledDeltaTime); });
    // Trails sample where things ended the frame, after LateUpdate moved the last of them.
    world.AddSystem(TickStage::EndOfFrame,
                    [this, w] { RecordTrails(w->time().deltaTime, w->time().unscaledDeltaTime); });
}

VisualRegistry::~VisualRegistry() {
    // Visuals still listed (a world torn down without disabling them) must not point back here.
    for (auto& list : lists_)
        for (Visual* v : list.items)
            if (v) v->slot_ = -1;
    for (FigurePoser* p : posers_) p->poserSlot_ = -1;
}

void VisualRegistry::AddPoser(FigurePoser& p) {
    if (p.poserSlot_ >= 0) return;
    p.poserSlot_ = static_cast<int>(posers_.size());
    posers_.push_back(&p);
}

void VisualRegistry::RemovePoser(FigurePoser& p) {
    if (p.poserSlot_ < 0) return;
    const size_t slot = static_cast<size_t>(p.poserSlot_);
    // The last poser takes the freed place: with three listed, removing slot 0 moves the one from
    // slot 2 there. If p is itself the last, these lines write it onto itself, so its own slot
    // must be reset after them.
    posers_[slot] = posers_.back();
    posers_[slot]->poserSlot_ = p.poserSlot_;
    posers_.pop_back();
    p.poserSlot_ = -1;
}

VisualRegistry* VisualRegistry::Find() {
    return World::HasCurrent() ? World::Current().FindExtension<VisualRegistry>() : nullptr;
}

void VisualRegistry::Add(Visual& v) {
    if (v.slot_ >= 0) return;
    List& list = lists_[static_cast<size_t>(v.kind())];
    v.slot_ = static_cast<int>(list.items.size());
    list.items.push_back(&v);
}

void VisualRegistry::Remove(Visual& v) {
    if (v.slot_ < 0) return;
    List& list = lists_[static_cast<size_t>(v.kind())];
    list.items[static_cast<size_t>(v.slot_)] = nullptr;
    v.slot_ = -1;
    ++list.holes;
    // Compacting only when more than half the entries are holes spreads its cost over many
    // removals: of five entries, the second removal leaves the list alone (4 > 5 fails) and the
    // third compacts it.
    if (iterating_ == 0 && list.holes * 2 > list.items.size()) Compact(list);
}

const std::vector<Visual*>& VisualRegistry::Items(VisualKind kind) {
    List& list = lists_[static_cast<size_t>(kind)];
    // During a step the list is returned as it stands, so it may hold nulls.
    if (iterating_ == 0) Compact(list);
    return list.items;
}

size_t VisualRegistry::count(VisualKind kind) const {
    const List& list = lists_[static_cast<size_t>(kind)];
    return list.items.size() - list.holes;
}

void VisualRegistry::Compact(List& list) {
    if (list.holes == 0) return;
    size_t out = 0;
    for (Visual* v : list.items) {
        if (!v) continue;
        v->slot_ = static_cast<int>(out);
        // Writing in place is sound because out never passes the entry being read.
        list.items[out++] = v;
    }
    list.items.resize(out);
    list.holes = 0;
}

void VisualRegistry::SimulateParticles(float scaledDt, float unscaledDt) {
    ++iterating_;
    auto& items = lists_[static_cast<size_t>(VisualKind::Particles)].items;
    // Bursts switched on while stepping wait for the next frame.
    const size_t n = items.size();
    // Walks by index and reads items[i] afresh, since a visual added during a step can reallocate
    // the vector.
    for (size_t i = 0; i < n; ++i) {
        if (i + kPrefetchFar < n)
            if (const Visual* ahead = items[i + kPrefetchFar]) Prefetch(ahead, sizeof(ParticleBurst));
        if (auto* p = static_cast<ParticleBurst*>(items[i]))
            p->Simulate(p->unscaledTime ? unscaledDt : scaledDt);
    }
    --iterating_;
    // Closes the holes left during the walk, for this kind only; other kinds wait for their next
    // Remove or Items.
    if (iterating_ == 0) Compact(lists_[static_cast<size_t>(VisualKind::Particles)]);
}

void VisualRegistry::RecordTrails(float scaledDt, float unscaledDt) {
    ++iterating_;
    auto& items = lists_[static_cast<size_t>(VisualKind::Trail)].items;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        // Trails are scattered in memory: ask for one a few places on, nearer for its points and
        // its transform, and nearer still for the parent its position is read through.
        if (i + kPrefetchFar < n)
            if (const Visual* ahead = items[i + kPrefetchFar])
                static_cast<const TrailRenderer*>(ahead)->PrefetchSelf();
        if (i + kPrefetchNear < n)
            if (const Visual* ahead = items[i + kPrefetchNear]) {
                // Reads the trail's own fields, which the farther hint above has already asked
                // for.
                static_cast<const TrailRenderer*>(ahead)->PrefetchPoints();
                ahead->transform().PrefetchPose();
            }
        if (i + kPrefetchNear / 2 < n)
            if (const Visual* ahead = items[i + kPrefetchNear / 2])
                if (const Transform* parent = ahead->transform().parent())
                    Prefetch(parent, sizeof(Transform));
        if (auto* t = static_cast<TrailRenderer*>(items[i]))
            t->Record(t->unscaledTime ? unscaledDt : scaledDt);
    }
    --iterating_;
    if (iterating_ == 0) Compact(lists_[static_cast<size_t>(VisualKind::Trail)]);
}

}  // namespace Engine
