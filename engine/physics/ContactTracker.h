#pragma once
// Which trigger pairs touch, step to step, and the enter and exit calls that follow from it.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Collider;

class ContactTracker {
public:
    // Starts a step: pairs not touched again before EndStep have ended.
    void BeginStep() { ++step_; }
    // The two colliders' shapes overlap this step.
    void Touch(Collider& a, Collider& b);
    // Ends the pairs not touched this step: an exit when both colliders are still on and
    // active, silently otherwise.
    void EndStep();
    // Sends the exits, then the enters, of this step (each in creation order of the pair).
    void Dispatch();

    // A collider is going away: its pairs end silently at the next step.
    void Forget(Collider& c);
    size_t size() const { return contacts_.size(); }
    bool Touching(const Collider& a, const Collider& b) const;

private:
    struct Contact {
        Collider* a;  // the one made first
        Collider* b;
        uint32_t epochA, epochB;
        uint32_t seen;
    };
    struct Event {
        Ref<Collider> a, b;
        uint64_t key;
        uint32_t epochA, epochB;
    };
    static uint64_t Key(const Collider& a, const Collider& b);
    void Erase(std::unordered_map<uint64_t, Contact>::iterator it);
    void Deliver(const Event& e, bool enter);

    std::unordered_map<uint64_t, Contact> contacts_;
    std::unordered_set<uint32_t> dead_;  // serials of colliders gone since the last sweep
    std::vector<Event> enters_, exits_;
    uint32_t step_ = 0;
};

}  // namespace Engine
