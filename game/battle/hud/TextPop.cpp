/*
 * Plays a short scale pop when the chosen event arrives: Start() subscribes TriggerPop(), which
 * starts the Pop() routine. The routine shares popping and restScale_ with OnDisable(), which puts
 * the size back if the object is switched off midway.
 */
#include "game/battle/hud/TextPop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"

namespace Vexlore {

void TextPop::Start() {
    anim = GetComponent<Engine::Animator>();
    EventManager::Subscribe(eventTrigger, {this, &TextPop::TriggerPop});
    subscribed_ = true;
}

void TextPop::OnDestroy() {
    // An object destroyed before its Start() has not subscribed, so there is nothing to take off.
    if (subscribed_) EventManager::Unsubscribe(eventTrigger, {this, &TextPop::TriggerPop});
    subscribed_ = false;
}

void TextPop::OnDisable() {
    // The routine stops with the object; put the text back at its rest size.
    if (popping) {
        transform().SetLocalScale(restScale_);
        popping = false;
    }
}

void TextPop::TriggerPop(const EventData&) {
    if (popping || !gameObject()->activeInHierarchy()) return;
    StartRoutine(Pop());
}

Engine::Routine TextPop::Pop() {
    popping = true;
    Engine::Transform& t = transform();
    const Engine::Vec3 s = t.localScale();
    restScale_ = s;
    for (float elapsed = 0; elapsed < kHalfTime; elapsed += Engine::Time::deltaTime()) {
        t.SetLocalScale(s + (s * kGrowth - s) * std::clamp(elapsed / kHalfTime, 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    // Frame steps rarely land on kHalfTime, so the peak is set exactly: a rest scale of 2 reaches
    // 3.
    t.SetLocalScale(s * kGrowth);
    for (float elapsed = 0; elapsed < kHalfTime; elapsed += Engine::Time::deltaTime()) {
        t.SetLocalScale(s * kGrowth + (s - s * kGrowth) * std::clamp(elapsed / kHalfTime, 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    t.SetLocalScale(s);
    popping = false;
}

}  // namespace Vexlore
