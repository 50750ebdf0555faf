#include "engine/pool/TemplatePool.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct Link {
    Ref<GameObject> instance;
    Ref<const GameObject> original;
    bool spawned;
};

struct Shelf {
    Ref<const GameObject> original;
    std::vector<Ref<GameObject>> waiting;
    int made = 0;
    std::optional<int> idleLimit;  // this template's own, over the pool's
};

// Per-world bookkeeping. Keyed by address but always checked through a Ref, so an address reused
// by a later object is never mistaken for the old one.
struct PoolState {
    std::unordered_map<const GameObject*, Shelf> shelves;
    std::unordered_map<const GameObject*, Link> links;
    Ref<GameObject> holder;
    size_t purgeAt = 64;
    int idleLimit = -1;

    // The shelf of this template; a shelf left by a destroyed template at the same address starts over.
    Shelf& ShelfOf(const GameObject& original) {
        Shelf& shelf = shelves[&original];
        if (shelf.original.get() != &original) shelf = Shelf{Ref<const GameObject>(&original), {}, 0, {}};
        return shelf;
    }

    void Remember(GameObject* go, const GameObject& original) {
        if (links.size() >= purgeAt) {
            std::erase_if(links, [](const auto& kv) { return !kv.second.instance; });
            purgeAt = 2 * links.size() + 64;
        }
        links[go] = Link{Ref<GameObject>(go), Ref<const GameObject>(&original), true};
        ShelfOf(original).made++;
    }

    Transform& Holder() {
        if (!holder) {
            GameObject* h = GameObject::Create("TemplatePool");
            KeepAcrossScenes(h);
            holder = h;
        }
        return holder->transform();
    }

    Link* Find(const GameObject* instance) {
        auto it = links.find(instance);
        if (it == links.end()) return nullptr;
        if (it->second.instance.get() != instance) {  // the old one is gone; this is someone else
            links.erase(it);
            return nullptr;
        }
        return &it->second;
    }

    GameObject* TakeWaiting(const GameObject& original) {
        auto& waiting = ShelfOf(original).waiting;
        while (!waiting.empty()) {
            GameObject* go = waiting.back().get();
            waiting.pop_back();
            if (go) return go;
        }
        return nullptr;
    }
};

PoolState& State() {
    return World::Current().Extension<PoolState>();
}

// A copy is named after its template; one taken from the shelf mostly has that name already.
void SetCloneName(GameObject& go, const GameObject& original) {
    static constexpr std::string_view kSuffix = "(Clone)";
    const std::string& from = original.name;
    std::string& name = go.name;
    if (name.size() == from.size() + kSuffix.size() && name.compare(0, from.size(), from) == 0 &&
        name.compare(from.size(), kSuffix.size(), kSuffix) == 0)
        return;
    name = from + std::string(kSuffix);
}

// A copy under its new parent, placed and named as a fresh one would be, is woken.
void PlaceAndWake(PoolState& s, GameObject& go, const GameObject& original, const Vec3* position,
                  const Quat* rotation) {
    Transform& t = go.transform();
    const Transform& src = original.transform();
    t.SetLocalScale(src.localScale());
    if (position) {
        t.SetPositionAndRotation(*position, *rotation);
    } else {
        t.SetLocalPosition(src.localPosition());
        t.SetLocalRotation(src.localRotation());
    }
    SetCloneName(go, original);
    if (Link* link = s.Find(&go)) link->spawned = true;
    go.SetActive(original.activeSelf());
}

GameObject* SpawnImpl(const GameObject& original, const Vec3* position, const Quat* rotation,
                      Transform* parent) {
    PoolState& s = State();
    if (GameObject* go = s.TakeWaiting(original)) {
        Transform& t = go->transform();
        if (parent) {
            t.SetParent(parent, false);
        } else {
            t.SetParent(nullptr, false);
            if (Scene* active = Scenes::Active(); active && go->scene() != active)
                Scenes::MoveToScene(go, *active);
        }
        PlaceAndWake(s, *go, original, position, rotation);
        return go;
    }
    GameObject* go =
        position ? Instantiate(original, *position, *rotation, parent) : Instantiate(original, parent);
    if (!go) return nullptr;
    s.Remember(go, original);
    return go;
}

}  // namespace

GameObject* TemplatePool::Spawn(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return SpawnImpl(original, &position, &rotation, parent);
}

GameObject* TemplatePool::Spawn(const GameObject& original, Transform* parent) {
    return SpawnImpl(original, nullptr, nullptr, parent);
}

void TemplatePool::Despawn(GameObject* instance) {
    if (!instance) return;
    PoolState& s = State();
    Link* link = s.Find(instance);
    if (!link) {
        Destroy(instance);  // not one of ours: nothing to keep it for
        return;
    }
    if (!link->spawned) {
        Log::Warning("TemplatePool: '" + instance->name + "' was despawned twice");
        return;
    }
    const GameObject* original = link->original.get();
    if (!original) {  // its template is gone, so it can never be handed out again
        s.links.erase(instance);
        Destroy(instance);
        return;
    }
    Shelf& shelf = s.ShelfOf(*original);
    auto& waiting = shelf.waiting;
    std::erase_if(waiting, [](const Ref<GameObject>& r) { return !r; });
    const int limit = shelf.idleLimit.value_or(s.idleLimit);
    if (limit >= 0 && static_cast<int>(waiting.size()) >= limit) {
        s.links.erase(instance);
        instance->SetActive(false);
        Destroy(instance);
        return;
    }
    link->spawned = false;
    instance->SetActive(false);
    instance->transform().SetParent(&s.Holder(), false);
    waiting.emplace_back(instance);
}

GameObject* TemplatePool::Respawn(GameObject& instance, const GameObject& original, Vec3 position,
                                  Quat rotation, Transform* parent) {
    PoolState& s = State();
    Link* link = s.Find(&instance);
    Transform& t = instance.transform();
    bool direct =
        link && link->spawned && link->original.get() == &original && parent && !parent->IsChildOf(t);
    if (direct) {
        // Despawn would keep it only below the idle limit; past it the long way makes a new one.
        Shelf& shelf = s.ShelfOf(original);
        std::erase_if(shelf.waiting, [](const Ref<GameObject>& r) { return !r; });
        const int limit = shelf.idleLimit.value_or(s.idleLimit);
        direct = !(limit >= 0 && static_cast<int>(shelf.waiting.size()) >= limit);
    }
    if (!direct) {
        Despawn(&instance);
        return Spawn(original, position, rotation, parent);
    }
    s.Holder();  // made when the long way would have made it
    instance.SetActive(false);
    // Into the holder's list and out again leaves it last among the new parent's children.
    if (t.parent() == parent)
        t.SetAsLastSibling();
    else
        t.SetParent(parent, false);
    PlaceAndWake(s, instance, original, &position, &rotation);
    return &instance;
}

void TemplatePool::Despawn(Component* instanceComponent) {
    if (instanceComponent) Despawn(instanceComponent->gameObject());
}

void TemplatePool::SetIdleLimit(int count) {
    State().idleLimit = count;
}

void TemplatePool::SetIdleLimit(const GameObject& original, int count) {
    State().ShelfOf(original).idleLimit = count;
}

int TemplatePool::IdleLimit() {
    return State().idleLimit;
}

bool TemplatePool::IsSpawned(const GameObject* instance) {
    Link* link = State().Find(instance);
    return link && link->spawned;
}

int TemplatePool::DespawnedCount(const GameObject& original) {
    const auto& waiting = State().ShelfOf(original).waiting;
    return static_cast<int>(std::count_if(waiting.begin(), waiting.end(),
                                          [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

int TemplatePool::InstanceCount(const GameObject& original) {
    return State().ShelfOf(original).made;
}

}  // namespace Engine
