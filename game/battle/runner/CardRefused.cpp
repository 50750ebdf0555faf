// A card dropped where it cannot go (between two armies, a chicken on the player's own army while
// an enemy can take it) goes back to the hand; the shake and the red flash tell the player so.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/runner/Card.h"

namespace Vexlore {
namespace {

Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Card::EndRefusal() {
    if (!isShowingRefusal()) return;
    shake.Kill();
    flash.Kill();
    if (Engine::SpriteRenderer* face = card.get()) {
        face->transform().SetLocalPosition(faceRest_);
        face->color = faceColor_;
    }
    if (Engine::SpriteRenderer* glow = effect.get()) glow->color.a = 0;
}

void Card::ShowRefused() {
    EndRefusal();
    Engine::SpriteRenderer* face = card.get();
    if (!face) return;
    faceRest_ = face->transform().localPosition();
    faceColor_ = face->color;
    // The face alone shakes, so the hand's layout keeps the card's place.
    shake = Engine::Tweens::DOPunchPosition(face->transform(), Engine::Vec3(kRefusalShake, 0, 0),
                                            kRefusalTime, 4, 1)
                .SetLink(gameObject());
    Engine::Ref<Engine::SpriteRenderer> faceRef(face);
    Engine::Ref<Engine::SpriteRenderer> glowRef(effect);
    const Engine::Color from = faceColor_;
    const Engine::Color red = Mix(from, kRefusalRed, 0.6f);
    auto paint = [faceRef, glowRef, from, red](float t) {
        if (Engine::SpriteRenderer* f = faceRef.get()) f->color = Mix(red, from, t);
        if (Engine::SpriteRenderer* g = glowRef.get()) {
            g->color = kRefusalRed;
            g->color.a = 1 - t;
        }
    };
    paint(0);
    flash = Engine::Tweens::Float(0, 1, kRefusalTime, paint).SetLink(gameObject());
}

}  // namespace Vexlore
