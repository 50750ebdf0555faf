#pragma once
// Which trigger pairs touch, step to step, and the enter and exit calls that follow from it.
#include <cstdint>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/physics/ContactIndex.h"

namespace Engine {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;

class ContactTracker {
public:
    // Starts a step: pairs not touched again before EndStep have ended.
    void BeginStep() { ++step_; }
    // One collider of a pair as the sync found it: its serial, and its enable epoch then (no
    // call runs between the sync and the touches, so it is the collider's own).
    struct Side {
        Collider* collider;
        uint32_t serial;
        uint32_t epoch;
    };
    // The two colliders' shapes overlap this step.
    void Touch(const Side& a, const Side& b);
    // Ends the pairs not touched this step: an exit when both colliders are still on and
    // active, silently otherwise. Right after the sync and the touches of this step, with no
    // call in between: a collider is on and active then exactly when the sync took it in.
    void EndStep();
    // Sends the exits, then the enters, of this step (each in creation order of the pair).
    void Dispatch();

    // A collider is going away: its pairs end silently at the next step, and calls still to
    // come for it in this step's dispatch are dropped.
    void Forget(Collider& c);
    size_t size() const { return contacts_.size(); }
    bool Touching(const Collider& a, const Collider& b) const;

    // Starts loading the table slot where Touch looks for the pair.
    void PrefetchLookup(const Side& a, const Side& b) const { index_.PrefetchSlot(Key(a.serial, b.serial)); }

private:
    struct Contact {
        uint64_t key;
        Collider* a;  // the one made first
        Collider* b;
        uint32_t epochA, epochB;
        uint32_t seen;
    };
    struct Event {
        Collider* a;
        Collider* b;
        uint64_t key;
        uint32_t epochA, epochB;
    };
    // What a component is to the send: found once per type instead of a cast per component.
    enum class Kind : uint8_t { Other, Behaviour, Body };
    struct TypeKind {
        const std::type_info* type;
        Kind kind;
    };
    // The behaviours that may hear a call, as they stand before the first one.
    struct Listeners;

    static uint64_t Key(const Collider& a, const Collider& b);
    static uint64_t Key(uint32_t a, uint32_t b) {
        const uint64_t lo = a < b ? a : b, hi = a < b ? b : a;
        return lo << 32 | hi;
    }
    static uint32_t SerialA(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
    static uint32_t SerialB(uint64_t key) { return static_cast<uint32_t>(key); }
    bool Dead(uint32_t serial) const { return !dead_.empty() && dead_.count(serial); }
    // Still there in this dispatch.
    bool Alive(uint32_t serial) const { return goneDuring_.empty() || !goneDuring_.count(serial); }
    void EraseAt(uint32_t at);
    void Deliver(const Event& e, bool enter);
    void Send(Collider& self, uint32_t selfSerial, Collider& other, uint32_t otherSerial, bool enter);
    bool SendTo(const GameObject& go, uint32_t selfSerial, Collider& other, uint32_t otherSerial, bool enter,
                const Listeners& listeners);
    void Collect(const GameObject& go, bool enter, Listeners& out, Rigidbody** body);
    // Finds the body and the behaviours that may hear on the collider's object again.
    void Keep(Collider& c, const GameObject& go);
    // The kept behaviours that hear the call, as Collect finds them.
    static void Listen(Collider& c, bool enter, Listeners& out);
    Kind KindOf(const std::type_info& type, const class Component& c);
    // Loads ahead what the calls for an event read, one stage per event: the colliders, then
    // their objects and transforms, then the kept behaviours (or the objects' component lists,
    // then the components, when nothing is kept).
    void PrefetchEvent(const Event& e, int stage) const;
    static void PrefetchCollider(const Collider* c);
    // Taken in by the last sync: on, and active in a live hierarchy.
    static bool Synced(const Collider& c);
    // The object and transform that isActive reads; the collider must still be there.
    static void PrefetchOwner(const Collider& c);

    std::vector<Contact> contacts_;  // in no particular order; the index finds them
    ContactIndex index_;
    std::unordered_set<uint32_t> dead_;        // serials of colliders gone since the last sweep
    std::unordered_set<uint32_t> goneDuring_;  // serials of colliders gone during a dispatch
    std::vector<Event> enters_, exits_;
    std::vector<uint32_t> ending_;  // scratch: positions of the contacts that ended
    std::vector<TypeKind> kinds_;   // small: one entry per component type met
    int dispatching_ = 0;
    uint32_t step_ = 0;
};

}  // namespace Engine
