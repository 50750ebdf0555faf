/*
 * Copies a hierarchy in two passes. Collect flattens the source into a list, parents before
 * children; Clone then walks that list, makes each object and records original-to-copy pairs in
 * the CloneMap as it goes. The copied components get OnCloned only after the loop, when the map
 * also covers objects later in the hierarchy. Awake is held back from before the first object is
 * made until after that.
 */
#include "engine/core/Instantiator.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Objects.h"

namespace Engine {

GameObject* detail::Clone(const GameObject& original, Transform* parent, const Vec3* position,
                          const Quat* rotation, CloneMap* map) {
    CloneMap local;
    return Instantiator::Clone(original, parent, position, rotation, map ? *map : local);
}

GameObject* Instantiator::Clone(const GameObject& original, Transform* parent, const Vec3* position,
                                const Quat* rotation, CloneMap& map) {
    World& world = parent ? parent->gameObject()->world() : World::Current();
    // Take the shape of the source first: the copy may land inside the source itself.
    std::vector<Node> nodes;
    Collect(original, -1, nodes);

    world.BeginDeferAwake();
    std::vector<Component*> copies;
    std::vector<GameObject*> made(nodes.size(), nullptr);
    Scene* scene = parent ? parent->gameObject()->scene() : world.CreationScene();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const GameObject& src = *nodes[i].source;
        // The parent's entry comes earlier in the list, so made[] is already filled for it. For A
        // with children B and C, and D under B, the list reads A(-1), B(0), D(1), C(0).
        Transform* under =
            nodes[i].parent < 0 ? parent : made[static_cast<size_t>(nodes[i].parent)]->transform_;
        GameObject* dst = world.NewObject(src.name, scene, under);
        made[i] = dst;
        dst->tag = src.tag;
        dst->layer = src.layer;
        dst->activeSelf_ = src.activeSelf_;
        // Needs the parent's flag to be settled first, which the list order gives. With no parent,
        // a copy made outside a scene stays inactive whatever activeSelf_ says.
        dst->activeInHierarchy_ =
            dst->activeSelf_ && (under ? under->gameObject()->activeInHierarchy_ : scene != nullptr);
        Transform& t = *dst->transform_;
        t.localPosition_ = src.transform_->localPosition_;
        t.localRotation_ = src.transform_->localRotation_;
        t.localScale_ = src.transform_->localScale_;
        map.Add(&src, dst);
        map.Add(src.transform_, dst->transform_);
        for (size_t c = 1; c < src.components_.size(); ++c) {
            const Component& comp = *src.components_[c];
            if (!comp.cloner_) {
                Log::Warning(std::string("Instantiate: a ") + typeid(comp).name() + " on '" + src.name +
                             "' cannot be copied; the copy goes without it");
                continue;
            }
            std::unique_ptr<Component> copy = comp.cloner_(comp);
            // A component without a cloner_ is skipped above, so the copy needs one to be cloned
            // in its turn.
            copy->cloner_ = comp.cloner_;
            map.Add(&comp, copy.get());
            copies.push_back(copy.get());
            dst->Attach(std::move(copy));
        }
    }
    GameObject* root = made.front();
    root->name = original.name + "(Clone)";
    // Without a parent the copy takes the source's world position, not its local one: a child at
    // local (1,0,0) under an unrotated, unscaled root at (10,0,0) is copied to (11,0,0).
    if (!parent && !position) root->transform_->SetPosition(original.transform_->position());
    if (!parent && !rotation) root->transform_->SetRotation(original.transform_->rotation());
    if (position) root->transform_->SetPosition(*position);
    if (rotation) root->transform_->SetRotation(*rotation);
    for (Component* c : copies) c->OnCloned(map);
    world.EndDeferAwake();  // Awake and OnEnable of the copy, now that it is complete
    return root;
}

void Instantiator::Collect(const GameObject& go, int parent, std::vector<Node>& out) {
    const int index = static_cast<int>(out.size());
    out.push_back(Node{&go, parent});
    for (Transform* child : go.transform_->children_) Collect(*child->gameObject(), index, out);
}

}  // namespace Engine
