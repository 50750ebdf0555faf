// Activation, wake-up and destruction of objects and behaviours.
#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

// Turns changes of state into behaviour callbacks and frees objects when their time comes.
// Attaching a component, toggling a behaviour and changing activity in a hierarchy all lead to
// RefreshBehaviour, which compares flags kept on the behaviour with its present state and makes
// the calls still owed. While deferDepth_ is above zero that work gathers in pendingRefresh_, and
// the end of the outermost deferral flushes it. Destruction is queued by MarkForDestroy and
// carried out by DestroyNow, which runs the callbacks before it frees memory. Callbacks may
// destroy other things, so the loops here hold Refs or check a behaviour's slot before touching
// it.
GameObject* World::NewObject(std::string name, Scene* scene, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    go->slot_ = static_cast<int>(objects_.size());
    ++objectsMade_;
    objects_.push_back(std::move(owned));
    go->scene_ = scene;
    go->transform_->parent_ = parent;
    if (parent)
        parent->children_.push_back(go->transform_);
    else if (scene)
        scene->roots_.push_back(go);
    // A root is active only if it has a scene; with neither parent nor scene the object stays
    // inactive until it is placed.
    go->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : scene != nullptr;
    return go;
}

void World::ReleaseObjectSlot(GameObject& go) {
    const size_t slot = static_cast<size_t>(go.slot_);
    // The last object fills the gap, so release takes constant time but objects_ does not keep
    // creation order. With five objects, releasing slot 1 moves the one in slot 4 there and sets
    // its slot_ to 1.
    if (slot != objects_.size() - 1) {
        std::swap(objects_[slot], objects_.back());
        objects_[slot]->slot_ = static_cast<int>(slot);
    }
    objects_.pop_back();  // frees the object and its components
}

void World::OnComponentAttached(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    c.isBehaviour_ = true;
    b->slot_ = static_cast<int>(behaviours_.size());
    b->order_ = nextBehaviourOrder_++;
    if (auto it = emptyCallbacksByType_.find(std::type_index(typeid(*b))); it != emptyCallbacksByType_.end())
        b->emptyCallbacks_ = it->second;
    // Registered before the refresh, because RefreshBehaviour looks for b in this list after Awake
    // and would otherwise take it for destroyed and stop.
    behaviours_.push_back(b);
    RefreshBehaviour(*b);
}

void World::NoteEmptyCallback(const Behaviour& b, uint8_t bit) {
    emptyCallbacksByType_[std::type_index(typeid(b))] |= bit;
}

void World::UnregisterBehaviour(Behaviour& b) {
    if (b.slot_ < 0) return;
    // Kept up to date during teardown as well: StillRegistered answers from this list.
    if (!tearingDown_)
        for (int k = 0; k < kPassCount; ++k)
            if (b.passSlot_[k] != -1) LeavePass(static_cast<PassKind>(k), b);
    // Emptied rather than erased: erasing would shift the later entries and make their slot_
    // values wrong.
    behaviours_[static_cast<size_t>(b.slot_)] = nullptr;
    b.slot_ = -1;
    ++deadBehaviourSlots_;
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
    RefreshBehaviour(b);
}

// Brings one behaviour's calls in line with its state: Awake once its object is first active,
// OnEnable/OnDisable as it becomes active and enabled or stops being so. Re-reads the state after
// every call, since a callback may change it.
void World::RefreshBehaviour(Behaviour& b) {
    // Done even while calls are deferred, so a behaviour that was switched off leaves its passes
    // at once although its OnDisable still waits.
    SyncPasses(b);
    if (deferDepth_ > 0) {
        // One entry is enough however often the state changes, since the flush compares only the
        // final state. A running behaviour disabled and enabled again within one deferral gets
        // neither OnDisable nor OnEnable.
        if (!b.refreshQueued_) {
            b.refreshQueued_ = true;
            pendingRefresh_.emplace_back(&b);
        }
        return;
    }
    // Copied because b may be freed by its own callback; the check then uses the address and this
    // number without reading b.
    const int slot = b.slot_;
    auto alive = [&] { return StillRegistered(&b, slot); };
    auto objectActive = [&] {
        return b.owner_->activeInHierarchy_ && !b.owner_->destroying_ && !b.destroying_;
    };
    if (objectActive() && !b.awoken_) {
        // Each flag is set before its call, so a callback that leads back here for the same
        // behaviour does not repeat it.
        b.awoken_ = true;
        b.Awake();
        if (!alive()) return;
    }
    // Worked out after Awake: a behaviour that disables itself there gets no OnEnable and is not
    // queued for Start.
    const bool want = objectActive() && b.enabled_;
    if (want && !b.enableCalled_) {
        b.enableCalled_ = true;
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            starts_.emplace_back(&b);
        }
        b.OnEnable();
        if (!alive()) return;
    } else if (!want && b.enableCalled_) {
        b.enableCalled_ = false;
        b.OnDisable();
        if (!alive()) return;
    }
    // Routines end with their object's activity, not with the behaviour's enabled flag.
    if (!b.owner_->activeInHierarchy_ && b.routines_ > 0) routines_->StopAll(b);
    SyncPasses(b);
}

void World::EndDeferAwake() {
    if (--deferDepth_ == 0) FlushPendingRefresh();
}

void World::FlushPendingRefresh() {
    if (deferDepth_ > 0) return;
    while (!pendingRefresh_.empty()) {
        // Taken out of the member first, since a callback may open and close a deferral of its
        // own, which fills and flushes pendingRefresh_ during this loop.
        auto batch = std::move(pendingRefresh_);
        pendingRefresh_.clear();
        for (auto& r : batch)
            if (Behaviour* b = r.get()) {
                b->refreshQueued_ = false;
                RefreshBehaviour(*b);
            }
    }
}

void World::UpdateActive(GameObject& go, bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = go.activeSelf_ && parentActive && go.scene_ != nullptr;
    if (now == go.activeInHierarchy_) return;  // children depend only on this: unchanged too
    go.activeInHierarchy_ = now;
    changed.push_back(&go);
    for (Transform* child : go.transform_->children_) UpdateActive(*child->gameObject(), now, changed);
}

void World::RefreshHierarchy(GameObject& root) {
    if (refreshDepth_ == refreshLists_.size()) refreshLists_.push_back(std::make_unique<RefreshLists>());
    // The lists are held by pointer, so this reference stays valid when a nested call grows
    // refreshLists_.
    RefreshLists& lists = *refreshLists_[refreshDepth_++];
    // Gives the nesting level back on every way out, the early return included.
    struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{refreshDepth_};
    std::vector<GameObject*>& changed = lists.changed;
    std::vector<std::pair<Behaviour*, int>>& affected = lists.affected;
    changed.clear();
    affected.clear();
    Transform* parent = root.transform_->parent_;
    UpdateActive(root, parent ? parent->gameObject()->activeInHierarchy_ : true, changed);
    if (changed.empty()) return;
    // Only the physics' wake-ups run here (they destroy nothing); the behaviours' calls come after,
    // and any of them may destroy what is still to come.
    for (GameObject* go : changed)
        for (const auto& c : go->components_) {
            if (c->isBehaviour_) {
                auto* b = static_cast<Behaviour*>(c.get());
                affected.emplace_back(b, b->slot_);
            } else if (go->activeInHierarchy_) {
                c->OnActivatedInHierarchy();
            }
        }
    for (const auto& [b, slot] : affected)
        if (StillRegistered(b, slot)) RefreshBehaviour(*b);
}

void World::MarkForDestroy(GameObject& go) {
    // Only the top object is queued; DestroyNow gathers what lies below it when the queue is
    // processed.
    if (go.markedForDestroy_ || go.destroying_) return;
    go.markedForDestroy_ = true;
    destroyObjects_.emplace_back(&go);
}

void World::MarkForDestroy(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its object '" + c.gameObject()->name +
                   "'");
        return;
    }
    if (c.markedForDestroy_ || c.destroying_) return;
    c.markedForDestroy_ = true;
    destroyComponents_.emplace_back(&c);
}

void World::CollectSubtree(GameObject& go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&go);
    for (Transform* child : go.transform_->children_) CollectSubtree(*child->gameObject(), out);
}

void World::DestroyNow(GameObject& go) {
    if (go.destroying_) return;
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(go, subtree);
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& r : subtree) {
        // The whole subtree is flagged before the first callback, so a nested DestroyNow on part
        // of it returns at once and RefreshBehaviour wakes nothing in it.
        r->destroying_ = true;
        for (const auto& c : r->components_)
            if (c->isBehaviour_) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    }
    // Every OnDisable owed comes before the first OnDestroy, so a behaviour's OnDestroy finds the
    // others in the subtree already disabled.
    for (auto& r : behaviours) {
        Behaviour* b = r.get();
        if (!b) continue;
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            b->OnDisable();
        }
        // Read from the Ref again, because OnDisable may have freed the behaviour.
        if ((b = r.get()) && b->routines_ > 0) routines_->StopAll(*b);
    }
    for (auto& r : behaviours)
        if (Behaviour* b = r.get(); b && b->awoken_) b->OnDestroy();
    // Stopped a second time, since OnDisable and OnDestroy can start routines after the first
    // stop.
    for (auto& r : behaviours)
        if (Behaviour* b = r.get(); b && b->routines_ > 0) routines_->StopAll(*b);

    GameObject* root = subtree.front().get();
    if (!root) return;  // freed by its own callbacks
    if (Transform* parent = root->transform_->parent_)
        std::erase(parent->children_, root->transform_);
    else if (root->scene_)
        std::erase(root->scene_->roots_, root);
    root->transform_->parent_ = nullptr;
    root->transform_->Moved();
    // Gathered anew because the callbacks may have changed the tree since the first walk.
    std::vector<Ref<GameObject>> doomed;
    CollectSubtree(*root, doomed);
    // Parents precede their children in the list, so going backwards frees the children first: A,
    // B, C from root to leaf are released as C, B, A.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        if (GameObject* g = it->get()) ReleaseObjectSlot(*g);
}

void World::DestroyNow(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        MarkForDestroy(c);  // logs the refusal
        return;
    }
    if (c.destroying_) return;
    c.destroying_ = true;
    // Turns null if a callback frees the component, so it is tested before each further use of b
    // or c.
    Ref<Component> self(&c);
    if (c.isBehaviour_) {
        auto* b = static_cast<Behaviour*>(&c);
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            b->OnDisable();
        }
        if (self && b->routines_ > 0) routines_->StopAll(*b);
        if (self && b->awoken_) b->OnDestroy();
        if (self && b->routines_ > 0) routines_->StopAll(*b);
    }
    if (!self) return;
    GameObject& owner = *c.owner_;
    auto& list = owner.components_;
    // Looked up only now, as the callbacks may have added or removed components and shifted the
    // positions.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        list.erase(it);  // frees c
        ++owner.componentsVersion_;
    }
}

void World::ProcessDestroyQueue() {
    // OnDestroy may destroy more; those go in the same frame.
    for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        // Both queues are emptied into locals, so whatever callbacks mark lands in the members and
        // is taken by the next round. After 64 rounds the rest stays queued for a later call.
        auto comps = std::move(destroyComponents_);
        auto objs = std::move(destroyObjects_);
        destroyComponents_.clear();
        destroyObjects_.clear();
        // Components go before objects; those whose object is marked too are already gone when
        // DestroyNow gathers that object's behaviours.
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyNow(*c);
        for (auto& r : objs)
            if (GameObject* g = r.get()) DestroyNow(*g);
    }
}

}  // namespace Engine
