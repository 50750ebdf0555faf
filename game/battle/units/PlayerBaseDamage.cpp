// Taking damage, death and the fall-back knock, contacts with projectiles and spells, and the
// highlight while the magic circle holds the unit.
#include "engine/base/Random.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/battle/circle/UsableItem.h"
#include "game/battle/effects/PooledEffect.h"
#include "game/battle/hud/InfoUi.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/Bullet.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/SpecialAbiStat.h"
#include "game/core/EventManager.h"

namespace Vexlore {
namespace {

// Sparks in the colour of the side that struck.
constexpr Engine::Color kAllySpark{0.23f, 0.51f, 0.96f, 1};
constexpr Engine::Color kEnemySpark{0.94f, 0.27f, 0.27f, 1};
// Where a hit shows: in front of the struck unit, toward the camera, and just over a small unit's
// head, so that it is seen over the crowd; a block shows round the body.
constexpr float kHitReach = 0.6f;
constexpr float kHitLift = 2.0f;
constexpr float kBodyLift = 0.8f;

void SpawnHit(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& unit, bool hitByEnemy) {
    Engine::GameObject* made = PooledEffect::SpawnFacingCamera(templ, unit, kHitReach, kHitLift);
    if (!made) return;
    const Engine::Color side = hitByEnemy ? kEnemySpark : kAllySpark;
    if (auto* sparks = made->GetComponent<Engine::ParticleBurst>()) sparks->color = side;
    // The star at the heart of the burst: the side's colour, lightened.
    Engine::Transform& t = made->transform();
    if (auto* star = t.childCount() > 0 ? t.GetChild(0)->gameObject()->GetComponent<Engine::SpriteRenderer>()
                                        : nullptr)
        star->color = {0.4f + 0.6f * side.r, 0.4f + 0.6f * side.g, 0.4f + 0.6f * side.b, star->color.a};
}

}  // namespace

void PlayerBase::TakeDamage(float dmg, bool updatePower, StatusIcon crit, SpecialAbiStat* effect,
                            PlayerBase* attacker) {
    // A hit that lands after the death (a guided shot or a delayed blow already under way) finds
    // a corpse: it has died once and nothing more happens to it.
    if (isDead()) return;
    // 1. the unit's own damage-triggered abilities (reflect, block)
    if (dmg > 0) CheckExecuteSpecial(SpecialTrigger::TakeDmg, this, attacker, dmg);
    // 2. a block absorbs the whole hit
    if (isBlock) {
        isBlock = false;
        PooledEffect::SpawnFacingCamera(BattleLinks::Get().effectBlock, transform(), kHitReach, kBodyLift);
        return;
    }
    // 3. sound and effect
    BattleLinks& links = BattleLinks::Get();
    if (Engine::Random::Range(0, 2) == 0) {
        BattleLinks::PlaySfx("hit");
        SpawnHit(links.effectHit, transform(), !isBot);
    } else {
        BattleLinks::PlaySfx("hit1");
        SpawnHit(links.effectHit2, transform(), !isBot);
    }
    // 4.-6.
    currentHealth -= dmg;
    CheckChangeState();
    if (updatePower) EventManager::Annouce(EventType::ChangePower);
    if (currentHealth <= 0) {
        currentHealth = 0;
        Dead();
    }
    // 7.
    RefreshPowerLabel();
    // 8. the change display
    const StatusIcon status = effect ? effect->dmgType : crit;
    if (dmg < 0 || isBot)
        if (InfoUi* info = curInfoUi.get()) info->ShowChange(dmg, status, effect);
    // 9.
    FlashHit();
}

void PlayerBase::FlashHit() {
    Engine::MeshRenderer* body = renderer.get();
    if (!body) return;
    body->material.shininess = holdShini;
    if (flashBody_ == body && flashFrom_ == holdShini && flashTo_ == defaultShini && flash_.IsActive()) {
        flash_.Restart();
        return;
    }
    // The tween is linked to the body, so it stops before the body goes: the plain pointer is safe.
    flash_ = Engine::Tweens::To<float>([body] { return body->material.shininess; },
                                       [body](const float& v) { body->material.shininess = v; }, defaultShini,
                                       0.2f)
                 .SetLink(body);
    flashBody_ = body;
    flashFrom_ = holdShini;
    flashTo_ = defaultShini;
}

void PlayerBase::Dead() {
    // Once per life: a second call (a UFO pull ending on a unit already killed) changes nothing.
    if (isDead()) return;
    // 1.
    HidePowerLabel();
    if (isBot)
        if (InfoUi* info = curInfoUi.get())
            info->ShowChange("+1", Engine::Color{1, 1, 1, 1}, 1, 0, StatusIcon::SOUL);
    // 2.
    BattleLinks::PlaySfx("dead");
    // Smoke for everyone; the loot in it (its child: coins and a soul) only for an enemy.
    if (Engine::GameObject* puff = PooledEffect::Spawn(BattleLinks::Get().effectEnemyDead, transform()))
        if (puff->transform().childCount() > 0) puff->transform().GetChild(0)->gameObject()->SetActive(isBot);
    // 3.
    currentPlayerState = PlayerState::Dead;
    PlayAnim("Dead");
    if (IsArcher() && animBow) animBow->Play("None");
    if (Engine::Collider* c = capsule.get()) c->SetEnabled(false);
    // 4. the soul and the spider kill count once per unit, also across pool lives
    GameController* battle = GameController::Instance();
    if (isBot) {
        if (battle) battle->RemovePlayer(this);
        if (typeChar == TypeChar::Spider && !spiderCounted_) {
            if (RunnerLink* runner = BattleLinks::Get().runner.get()) {
                runner->AddSpiderKilled(1);
                spiderCounted_ = true;
            }
        }
        if (!soulCollected) {
            if (Gameplay* gameplay = Gameplay::Instance()) {
                gameplay->SoulEarned += 1;
                soulCollected = true;
            }
        }
    } else if (battle) {
        battle->RemovePlayer(this);
    }
    // 5.
    EndCombat({});
    EventManager::Annouce(EventType::ChangePower);
}

void PlayerBase::EndCombat(const EventData& /*data*/) {
    if (!isDead()) {
        PlayAnim("Idle");
    } else {
        PlayAnim("Dead");
        ApplyKnockback();
    }
}

void PlayerBase::ApplyKnockback() {
    if (isKnockedBack) return;
    isKnockedBack = true;
    Engine::Transform& t = transform();
    const Engine::Vec3 to = t.position() - t.forward() * knockbackDistance;
    Engine::Ref<PlayerBase> self(this);
    Engine::Tweens::DOMove(t, to, knockbackDuration).SetEase(Engine::Ease::OutQuad).OnComplete([self] {
        if (self) self->isKnockedBack = false;
    });
}

void PlayerBase::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag("Bullet"))
        ContactBullet(other);
    else if (other.CompareTag("Disaster"))
        ContactDisaster(other);
}

void PlayerBase::ContactBullet(Engine::Collider& other) {
    Bullet* bullet = other.gameObject()->GetComponentInParent<Bullet>(true);
    if (!bullet || bullet->ofPlayer != isBot) return;
    // A guided shot hits its own target when it lands (the shooter's blow); touching it on the
    // way in is not a second hit. Other foes it passes through are struck as usual.
    if (bullet->guided() && bullet->TargetEnemy.get() == this) return;
    bullet->gameObject()->SetActive(false);
    TakeDamage(static_cast<float>(bullet->damage), false, StatusIcon::NONE, nullptr, nullptr);
}

void PlayerBase::ContactDisaster(Engine::Collider& other) {
    UsableItem* spell = other.gameObject()->GetComponentInParent<UsableItem>(true);
    if (!spell) return;
    if (spell->typeItem == TypeItem::Meteor && !isBot) return;
    Engine::Ref<PlayerBase> self(this);
    if (spell->typeItem == TypeItem::Ufo) {
        if (Engine::Collider* c = capsule.get()) c->SetEnabled(false);
        Engine::Tweens::DOScale(transform(), 0.f, 1.f);
        Engine::Tweens::DOMove(transform(), spell->transform().position(), 1.f).OnComplete([self] {
            if (self) self->Dead();
        });
    }
    const float spellDamage = spell->damage;
    if (currentHealth > spellDamage) {
        PlayAnim("Dead");
        Engine::Tweens::DelayedCall(1.f, [self] {
            if (self) self->PlayAnim("Idle");
        }).SetLink(gameObject());
    }
    Engine::Ref<UsableItem> item(spell);
    TakeDamage(spellDamage, true, StatusIcon::NONE, nullptr, nullptr);
    if (UsableItem* still = item.get())
        still->CheckExecuteSpecial(SpecialTrigger::TakeDmg, this, this, spellDamage);
    if (RunnerLink* runner = BattleLinks::Get().runner.get()) runner->CheckWinGameAfterCard();
}

void PlayerBase::Hold() {
    if (typeChar == TypeChar::Porcupine) {
        if (Engine::MeshRenderer* body = renderer.get()) {
            MatCageHold = body->material;
            UnitPoolLink* pool = BattleLinks::Get().unitPool.get();
            if (const Engine::Material* glow = pool ? pool->materialGlowHogor() : nullptr)
                body->material = *glow;
        }
    } else {
        if (Engine::MeshRenderer* body = renderer.get())
            body->material.SetFloat(Engine::Material::kShininess, holdShini);
        if (Engine::MeshRenderer* armour = rendererLeather.get())
            armour->material.SetFloat(Engine::Material::kShininess, holdShini);
    }
    EventManager::Annouce(EventType::CheckPower);
}

void PlayerBase::CancelHold() {
    Engine::MeshRenderer* body = renderer.get();
    if (typeChar == TypeChar::Porcupine && MatCageHold && body) {
        body->material = *MatCageHold;
    } else {
        if (body) body->material.SetFloat(Engine::Material::kShininess, defaultShini);
        if (Engine::MeshRenderer* armour = rendererLeather.get())
            armour->material.SetFloat(Engine::Material::kShininess, defaultShini);
    }
    EventManager::Annouce(EventType::CheckPower);
}

}  // namespace Vexlore
