#pragma once
// Base of the track's traps. A trap reacts only to the runner's collider (tag "Hand"): it starts the
// runner's short invincibility, takes cards from the hand, breaks with an effect and usually goes
// away. The plain obstacle keeps the card it took on show. The level lists every obstacle so that the
// track can be cleared when the runner reaches the castle.
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Vexlore {

class Card;
class PlayerController;

class Obstacle : public Engine::Behaviour {
public:
    // The card this trap took and now shows (plain obstacle only).
    Engine::Ref<Card> cardCollected;
    // The trap's display root.
    Engine::Ref<Engine::GameObject> root;
    // The trap's own collider, looked up when the object is created.
    Engine::Ref<Engine::Collider> collider;

    // Where and how a caught card sits on the plain obstacle.
    static constexpr Engine::Vec3 kCaughtRotation{-18.738f, 0, 0};
    static constexpr Engine::Vec3 kCaughtPosition{0, 0.00056f, 0.00075f};

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCloned(const Engine::CloneMap& map) override;

    // The common hit: invincibility, the cards taken, the effect, and what becomes of the trap.
    void Hit();

protected:
    // Takes this trap's cards from a non-empty hand (plain: one, kept on show).
    virtual void TakeCards(PlayerController& runner);
    // Where the break effect goes; false leaves it where it was made.
    virtual bool EffectPosition(Engine::Vec3& out) const;
    // The collider switched off by a hit.
    virtual Engine::Collider* HitCollider();
    // After the hit (plain: the trap stays).
    virtual void AfterHit() {}
    // A hit on an empty hand (only the door cube reacts).
    virtual void OnEmptyHand() {}

    // Helpers for the kinds.
    void TakeOneCard(PlayerController& runner);
    void TakeEveryCard(PlayerController& runner);
    void Deactivate() { gameObject()->SetActive(false); }
};

}  // namespace Vexlore
