#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/base/Prefetch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

// The first listener needs no handle: nothing runs between finding it and calling it. Those
// after it may be taken away by an earlier call.
struct ContactTracker::Listeners {
    Behaviour* first = nullptr;
    std::vector<Ref<Behaviour>> more;
};

uint64_t ContactTracker::Key(const Collider& a, const Collider& b) {
    return Key(a.serial_, b.serial_);
}

// From the collider's start to its proxy: its object, its flags, its epoch, its serial.
void ContactTracker::PrefetchCollider(const Collider* c) {
    Prefetch(c, static_cast<size_t>(reinterpret_cast<const char*>(&c->proxy_ + 1) -
                                    reinterpret_cast<const char*>(c)));
}

bool ContactTracker::Synced(const Collider& c) {
    return c.proxy_ >= 0;
}

void ContactTracker::Touch(const Side& x, const Side& y) {
    const Side& a = x.serial < y.serial ? x : y;
    const Side& b = x.serial < y.serial ? y : x;
    const uint64_t key = Key(a.serial, b.serial);
    if (const uint32_t at = index_.Find(key); at != ContactIndex::kNone) {
        Contact& c = contacts_[at];
        c.seen = step_;
        if (c.epochA == a.epoch && c.epochB == b.epoch) return;
        // Switched off and on since: the old contact is gone, this is a new one.
        c.epochA = a.epoch;
        c.epochB = b.epoch;
    } else {
        index_.Insert(key, static_cast<uint32_t>(contacts_.size()));
        contacts_.push_back(Contact{key, a.collider, b.collider, a.epoch, b.epoch, step_});
        ++a.collider->contacts_;
        ++b.collider->contacts_;
    }
    enters_.push_back(Event{a.collider, b.collider, key, a.epoch, b.epoch});
}

void ContactTracker::EraseAt(uint32_t at) {
    const Contact c = contacts_[at];
    if (!Dead(SerialA(c.key))) --c.a->contacts_;
    if (!Dead(SerialB(c.key))) --c.b->contacts_;
    index_.Erase(c.key);
    if (at + 1 != contacts_.size()) {
        contacts_[at] = contacts_.back();
        index_.Move(contacts_[at].key, at);
    }
    contacts_.pop_back();
}

void ContactTracker::EndStep() {
    ending_.clear();
    for (uint32_t i = 0; i < contacts_.size(); ++i)
        if (contacts_[i].seen != step_) ending_.push_back(i);
    // Whether each pair parted or went silently depends on the two colliders' state. Nothing has
    // run since this step's sync, so a collider is active exactly when the sync gave it a proxy,
    // which it keeps among its own fields: only the colliders are read, asked for well ahead.
    constexpr size_t kAhead = 16;
    const size_t n = ending_.size();
    for (size_t k = 0; k < n; ++k) {
        if (k + kAhead < n) {
            const Contact& ahead = contacts_[ending_[k + kAhead]];
            PrefetchCollider(ahead.a);
            PrefetchCollider(ahead.b);
        }
        const Contact& c = contacts_[ending_[k]];
        const bool gone = Dead(SerialA(c.key)) || Dead(SerialB(c.key));
        const bool exit = !gone && Synced(*c.a) && Synced(*c.b) && c.epochA == c.a->enableEpoch_ &&
                          c.epochB == c.b->enableEpoch_;
        if (exit) exits_.push_back(Event{c.a, c.b, c.key, c.epochA, c.epochB});
    }
    // From the back, so that the contact moved into an erased place is never one still to erase.
    for (size_t k = n; k-- > 0;) EraseAt(ending_[k]);
    dead_.clear();
}

void ContactTracker::Forget(Collider& c) {
    if (c.contacts_ > 0) dead_.insert(c.serial_);
    if (dispatching_ > 0) goneDuring_.insert(c.serial_);
}

bool ContactTracker::Touching(const Collider& a, const Collider& b) const {
    return index_.Find(Key(a, b)) != ContactIndex::kNone && !dead_.count(a.serial_) &&
           !dead_.count(b.serial_);
}

ContactTracker::Kind ContactTracker::KindOf(const std::type_info& type, const Component& c) {
    const size_t mask = kinds_.size() - 1;
    const auto home = [&](const std::type_info* t) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull >> 40) &
               mask;
    };
    if (!kinds_.empty())
        for (size_t i = home(&type);; i = (i + 1) & mask) {
            if (kinds_[i].type == &type) return kinds_[i].kind;
            if (!kinds_[i].type) break;
        }
    // A type met for the first time. Rigidbody is final, so its own type is the only one.
    const Kind kind = type == typeid(Rigidbody)            ? Kind::Body
                      : dynamic_cast<const Behaviour*>(&c) ? Kind::Behaviour
                                                           : Kind::Other;
    size_t used = 1;
    for (const TypeKind& k : kinds_) used += k.type != nullptr;
    if (used * 2 > kinds_.size()) {
        std::vector<TypeKind> old;
        old.swap(kinds_);
        kinds_.assign(old.empty() ? 64 : old.size() * 2, TypeKind{nullptr, Kind::Other});
        old.push_back(TypeKind{&type, kind});
        const size_t grown = kinds_.size() - 1;
        for (const TypeKind& k : old) {
            if (!k.type) continue;
            size_t i = static_cast<size_t>(
                           (reinterpret_cast<uintptr_t>(k.type) >> 4) * 0x9E3779B97F4A7C15ull >> 40) &
                       grown;
            while (kinds_[i].type) i = (i + 1) & grown;
            kinds_[i] = k;
        }
        return kind;
    }
    size_t i = home(&type);
    while (kinds_[i].type) i = (i + 1) & mask;
    kinds_[i] = TypeKind{&type, kind};
    return kind;
}

// The behaviours of `go` that may hear the call, in their order on the object; those of a type
// known to do nothing in the callback are left out, as a call would change nothing. With
// `body`, also the first body on the object.
void ContactTracker::Collect(const GameObject& go, bool enter, Listeners& out, Rigidbody** body) {
    for (const auto& comp : go.components()) {
        Component* c = comp.get();
        switch (KindOf(typeid(*c), *c)) {
            case Kind::Behaviour: {
                auto* b = static_cast<Behaviour*>(c);
                if (!b->HearsTrigger(enter)) break;
                if (!out.first)
                    out.first = b;
                else
                    out.more.emplace_back(b);
                break;
            }
            case Kind::Body:
                if (body && !*body) *body = static_cast<Rigidbody*>(c);
                break;
            case Kind::Other:
                break;
        }
    }
}

// Returns false when `self` or `other` went during the calls.
bool ContactTracker::SendTo(const GameObject&, uint32_t selfSerial, Collider& other, uint32_t otherSerial,
                            bool enter, const Listeners& listeners) {
    const auto call = [&](Behaviour* b) {
        if (!Alive(otherSerial) || !Alive(selfSerial)) return false;
        if (b && b->isActiveAndEnabled()) b->SendTrigger(other, enter);
        return true;
    };
    if (!listeners.first) return true;
    if (!call(listeners.first)) return false;
    for (const Ref<Behaviour>& b : listeners.more)
        if (!call(b.get())) return false;
    return true;
}

// The behaviours that hear about `self`'s contacts: those on its object and, when its body sits
// on a parent, those on the body's object too.
void ContactTracker::Keep(Collider& c, const GameObject& go) {
    Collider::HeardBy& kept = c.heardBy_;
    kept = Collider::HeardBy{};
    kept.known = true;
    kept.version = go.componentsVersion();
    for (const auto& comp : go.components()) {
        Component* k = comp.get();
        switch (KindOf(typeid(*k), *k)) {
            case Kind::Behaviour: {
                auto* b = static_cast<Behaviour*>(k);
                for (const bool enter : {true, false}) {
                    if (!b->HearsTrigger(enter)) continue;
                    uint8_t& n = enter ? kept.enters : kept.exits;
                    if (n == Collider::HeardBy::kKept) {
                        kept.crowded = true;
                        return;
                    }
                    (enter ? kept.enter : kept.exit)[n++] = b;
                }
                break;
            }
            case Kind::Body:
                if (!kept.body) kept.body = static_cast<Rigidbody*>(k);
                break;
            case Kind::Other:
                break;
        }
    }
}

void ContactTracker::Listen(Collider& c, bool enter, Listeners& out) {
    Collider::HeardBy& kept = c.heardBy_;
    Behaviour** list = enter ? kept.enter : kept.exit;
    uint8_t& n = enter ? kept.enters : kept.exits;
    uint8_t still = 0;
    for (uint8_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b->HearsTrigger(enter)) continue;
        list[still++] = b;
        if (!out.first)
            out.first = b;
        else
            out.more.emplace_back(b);
    }
    n = still;
}

// The behaviours that hear about `self`'s contacts: those on its object and, when its body sits
// on a parent, those on the body's object too.
void ContactTracker::Send(Collider& self, uint32_t selfSerial, Collider& other, uint32_t otherSerial,
                          bool enter) {
    GameObject* own = self.gameObject();
    Listeners heard;
    Rigidbody* body = nullptr;
    // What is kept for the object stands while no component came or went on it since.
    if (!self.heardBy_.known || self.heardBy_.version != own->componentsVersion()) Keep(self, *own);
    if (self.heardBy_.crowded) {
        Collect(*own, enter, heard, &body);
    } else {
        body = self.heardBy_.body;
        Listen(self, enter, heard);
    }
    // No body on the object itself: the nearest parent's, as attachedRigidbody finds it, and
    // that parent's behaviours hear too.
    Ref<GameObject> bodyObject;
    for (const Transform* t = own->transform().parent(); t && !body; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (KindOf(typeid(*comp), *comp) == Kind::Body) {
                body = static_cast<Rigidbody*>(comp.get());
                bodyObject = t->gameObject();
                break;
            }
    if (!SendTo(*own, selfSerial, other, otherSerial, enter, heard)) return;
    if (GameObject* go = bodyObject.get()) {
        Listeners onBody;
        Collect(*go, enter, onBody, nullptr);
        SendTo(*go, selfSerial, other, otherSerial, enter, onBody);
    }
}

void ContactTracker::Deliver(const Event& e, bool enter) {
    const uint32_t sa = SerialA(e.key), sb = SerialB(e.key);
    if (!Alive(sa) || !Alive(sb)) return;
    const bool valid =
        e.a->isActive() && e.b->isActive() && e.a->enableEpoch_ == e.epochA && e.b->enableEpoch_ == e.epochB;
    if (!valid) {
        // Switched off or deactivated by an earlier call of this step: no call, and an enter
        // that was not delivered leaves no contact behind.
        if (enter) {
            const uint32_t at = index_.Find(e.key);
            if (at != ContactIndex::kNone && contacts_[at].epochA == e.epochA &&
                contacts_[at].epochB == e.epochB)
                EraseAt(at);
        }
        return;
    }
    Send(*e.a, sa, *e.b, sb, enter);
    if (Alive(sa) && Alive(sb)) Send(*e.b, sb, *e.a, sa, enter);
}

void ContactTracker::PrefetchEvent(const Event& e, int stage) const {
    for (const Collider* c : {e.a, e.b}) {
        // Only what is still there is read; a collider there has its object.
        if (!Alive(c == e.a ? SerialA(e.key) : SerialB(e.key))) continue;
        if (stage == 0) {
            // Up to the end of what the calls keep for it.
            Prefetch(c, static_cast<size_t>(reinterpret_cast<const char*>(&c->heardBy_ + 1) -
                                            reinterpret_cast<const char*>(c)));
            continue;
        }
        if (stage == 1) {
            PrefetchOwner(*c);
            continue;
        }
        if (!c->gameObject()) continue;
        const Collider::HeardBy& kept = c->heardBy_;
        if (kept.known && !kept.crowded) {
            if (stage == 2) {
                for (uint8_t i = 0; i < kept.enters; ++i) Prefetch(kept.enter[i], 128);
                for (uint8_t i = 0; i < kept.exits; ++i) Prefetch(kept.exit[i], 128);
            }
            continue;
        }
        const auto& components = c->gameObject()->components();
        if (stage == 2)
            Prefetch(components.data(), components.size() * sizeof(components[0]));
        else
            for (const auto& comp : components) Prefetch(comp.get(), 128);
    }
}

void ContactTracker::PrefetchOwner(const Collider& c) {
    if (const GameObject* go = c.gameObject()) {
        Prefetch(go, 64);
        Prefetch(&go->components(), sizeof(go->components()) + sizeof(uint32_t));
        Prefetch(&c.transform(), 128);
    }
}

void ContactTracker::Dispatch() {
    std::vector<Event> exits, enters;
    exits.swap(exits_);
    enters.swap(enters_);
    auto byKey = [](const Event& l, const Event& r) { return l.key < r.key; };
    std::sort(exits.begin(), exits.end(), byKey);
    std::sort(enters.begin(), enters.end(), byKey);
    ++dispatching_;
    // Some events between stages: most call nothing, so they go by quickly.
    constexpr int kStages = 4, kSpacing = 2;
    for (const std::vector<Event>* list : {&exits, &enters}) {
        const std::vector<Event>& events = *list;
        const bool enter = list == &enters;
        for (size_t i = 0; i < events.size(); ++i) {
            for (int stage = 0; stage < kStages; ++stage)
                if (const size_t ahead = i + static_cast<size_t>((kStages - stage) * kSpacing);
                    ahead < events.size())
                    PrefetchEvent(events[ahead], stage);
            Deliver(events[i], enter);
        }
    }
    if (--dispatching_ == 0) goneDuring_.clear();
    // Keep the lists' room for the next step.
    exits.clear();
    enters.clear();
    if (exits_.empty()) exits_.swap(exits);
    if (enters_.empty()) enters_.swap(enters);
}

}  // namespace Engine
