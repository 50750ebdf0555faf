#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

uint64_t ContactTracker::Key(const Collider& a, const Collider& b) {
    const uint64_t lo = std::min(a.serial_, b.serial_), hi = std::max(a.serial_, b.serial_);
    return lo << 32 | hi;
}

void ContactTracker::Touch(Collider& x, Collider& y) {
    Collider& a = x.serial_ < y.serial_ ? x : y;
    Collider& b = x.serial_ < y.serial_ ? y : x;
    const uint64_t key = Key(a, b);
    auto it = contacts_.find(key);
    if (it != contacts_.end()) {
        Contact& c = it->second;
        if (c.epochA == a.enableEpoch_ && c.epochB == b.enableEpoch_) {
            c.seen = step_;
            return;
        }
        // Switched off and on since: the old contact is gone, this is a new one.
        c.epochA = a.enableEpoch_;
        c.epochB = b.enableEpoch_;
        c.seen = step_;
    } else {
        contacts_.emplace(key, Contact{&a, &b, a.enableEpoch_, b.enableEpoch_, step_});
        ++a.contacts_;
        ++b.contacts_;
    }
    enters_.push_back(Event{Ref<Collider>(&a), Ref<Collider>(&b), key, a.enableEpoch_, b.enableEpoch_});
}

void ContactTracker::Erase(std::unordered_map<uint64_t, Contact>::iterator it) {
    const Contact& c = it->second;
    if (!dead_.count(static_cast<uint32_t>(it->first >> 32))) --c.a->contacts_;
    if (!dead_.count(static_cast<uint32_t>(it->first))) --c.b->contacts_;
    contacts_.erase(it);
}

void ContactTracker::EndStep() {
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        const Contact c = it->second;
        if (c.seen == step_) {
            ++it;
            continue;
        }
        const bool gone = dead_.count(static_cast<uint32_t>(it->first >> 32)) ||
                          dead_.count(static_cast<uint32_t>(it->first));
        const bool exit = !gone && c.a->isActive() && c.b->isActive() && c.epochA == c.a->enableEpoch_ &&
                          c.epochB == c.b->enableEpoch_;
        if (exit)
            exits_.push_back(Event{Ref<Collider>(c.a), Ref<Collider>(c.b), it->first, c.epochA, c.epochB});
        auto next = std::next(it);
        Erase(it);
        it = next;
    }
    dead_.clear();
}

void ContactTracker::Forget(Collider& c) {
    if (c.contacts_ > 0) dead_.insert(c.serial_);
}

bool ContactTracker::Touching(const Collider& a, const Collider& b) const {
    auto it = contacts_.find(Key(a, b));
    return it != contacts_.end() && !dead_.count(a.serial_) && !dead_.count(b.serial_);
}

namespace {
// The behaviours that hear about `self`'s contacts: those on its object and, when its body sits
// on a parent, those on the body's object too.
// The behaviours of `go` as they stand before the first call; those of a type known to do
// nothing in the callback are left out, as a call would change nothing. Most objects have none.
void Listeners(const GameObject& go, bool enter, std::vector<Ref<Behaviour>>& out) {
    for (const auto& comp : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->HearsTrigger(enter)) out.emplace_back(b);
}

// Returns false when `self` or `other` went during the calls.
bool SendTo(const GameObject& go, const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    std::vector<Ref<Behaviour>> listeners;
    Listeners(go, enter, listeners);
    for (const auto& b : listeners) {
        if (!other || !self) return false;
        if (!b || !b->isActiveAndEnabled()) continue;
        b->SendTrigger(*other.get(), enter);
    }
    return true;
}

void Send(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    GameObject* own = self->gameObject();
    Ref<GameObject> bodyObject;
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != own)
        bodyObject = body->gameObject();
    if (!SendTo(*own, self, other, enter)) return;
    if (GameObject* go = bodyObject.get()) SendTo(*go, self, other, enter);
}
}  // namespace

void ContactTracker::Deliver(const Event& e, bool enter) {
    if (!e.a || !e.b) return;
    const bool valid =
        e.a->isActive() && e.b->isActive() && e.a->enableEpoch_ == e.epochA && e.b->enableEpoch_ == e.epochB;
    if (!valid) {
        // Switched off or deactivated by an earlier call of this step: no call, and an enter
        // that was not delivered leaves no contact behind.
        if (enter) {
            auto it = contacts_.find(e.key);
            if (it != contacts_.end() && it->second.epochA == e.epochA && it->second.epochB == e.epochB)
                Erase(it);
        }
        return;
    }
    Send(e.a, e.b, enter);
    if (e.a && e.b) Send(e.b, e.a, enter);
}

void ContactTracker::Dispatch() {
    std::vector<Event> exits, enters;
    exits.swap(exits_);
    enters.swap(enters_);
    auto byKey = [](const Event& l, const Event& r) { return l.key < r.key; };
    std::sort(exits.begin(), exits.end(), byKey);
    std::sort(enters.begin(), enters.end(), byKey);
    for (const Event& e : exits) Deliver(e, false);
    for (const Event& e : enters) Deliver(e, true);
}

}  // namespace Engine
