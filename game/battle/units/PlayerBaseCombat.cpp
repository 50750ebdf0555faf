// The automatic fight: target search, approach, melee hits and ranged shots.
#include <cmath>

#include "engine/base/Prefetch.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "game/battle/level/GameController.h"
#include "game/battle/units/AnimationAttackEvent.h"
#include "game/battle/units/BulletPool.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/SideIndex.h"
#include "game/battle/units/SpecialAbiStat.h"

namespace Vexlore {
namespace {

constexpr float kMinDirection = 0.00001f;
constexpr float kSearchBound = 1000.f;

Engine::Vec3 NormalizedOrZero(Engine::Vec3 v) {
    const float len = glm::length(v);
    return len < kMinDirection ? Engine::Vec3(0) : v / len;
}

bool InCombat() {
    GameController* battle = GameController::Instance();
    return battle && battle->currentState() == GameState::Combat;
}

}  // namespace

PlayerBase* PlayerBase::FindClosetEnemy() {
    UnitList* enemies = listEnemy.get();
    if (!enemies) return nullptr;
    // The same answer as walking the list in order and keeping each strictly nearer unit, through
    // a grid of the opposing side.
    PlayerBase* found = SideIndex::Nearest(*enemies, transform().position(), kSearchBound);
    // Most steps find the same unit again; a handle is only rebuilt when the answer changed.
    if (found && target.get() != found) target = found;
    return found;
}

void PlayerBase::Update() {
    if (!InCombat()) return;
    if (currentPlayerState == PlayerState::Idle) {
        currentPlayerState = PlayerState::Running;
        PlayAnim("Run");
    }
    if (isDead() || !isRanged) return;
    delay -= Engine::Time::deltaTime();
    if (delay <= 0) Fire();
}

void PlayerBase::ReadAhead() const {
    GameController* battle = GameController::Instance();
    if (!battle) return;
    const UnitList& own = isBot ? battle->listEnemy : battle->listPlayer;
    // Where this unit stands in its side's list: one on from the last unit that read ahead (or
    // that one's own place, when a unit before it left the list), or the first; else the pass is
    // not in the side's order here and nothing is read ahead. A guess, checked before use.
    static const UnitList* s_list = nullptr;
    static size_t s_next = 0;
    auto holdsMe = [&](size_t at) { return at < own.size() && own[at].lifeToken() == lifeToken(); };
    size_t at = 0;
    if (s_list == &own && holdsMe(s_next))
        at = s_next;
    else if (s_list == &own && s_next > 0 && holdsMe(s_next - 1))
        at = s_next - 1;
    else if (!holdsMe(0))
        return;
    s_list = &own;
    s_next = at + 1;
    // Three stages: the life of the unit 24 on; the object of the one 16 on, whose life is in by
    // now; the transform and the body's life of the one 8 on, whose object is in.
    constexpr size_t kLife = 24, kObject = 16, kParts = 8;
    if (at + kLife < own.size()) Engine::Prefetch(own[at + kLife].lifeToken().address());
    if (at + kObject < own.size())
        if (const PlayerBase* ahead = own[at + kObject].get()) Engine::Prefetch(ahead, 3 * 64);
    if (at + kParts < own.size())
        if (const PlayerBase* ahead = own[at + kParts].get()) {
            Engine::Prefetch(ahead->rb.lifeToken().address());
            Engine::Prefetch(&ahead->transform(), 128);
        }
}

void PlayerBase::FixedUpdate() {
    ReadAhead();
    Engine::Rigidbody* body = rb.get();
    if (InCombat() && !isDead()) {
        timerAttack += Engine::Time::fixedDeltaTime();
        PlayerBase* closest = FindClosetEnemy();
        if (targetEnemyBase.get() != closest) targetEnemyBase = closest;
        if (PlayerBase* foe = targetEnemyBase.get()) {
            const Engine::Vec3 here = transform().position();
            const Engine::Vec3 there = foe->transform().position();
            const Engine::Vec3 nearest = foe->capsule ? foe->capsule->ClosestPoint(here) : there;
            const float d = glm::distance(here, nearest);
            if (d > attackRange) {
                if (body) body->velocity = NormalizedOrZero(there - here) * speed;
                if (currentPlayerState == PlayerState::Attacking) {
                    currentPlayerState = PlayerState::Running;
                    PlayAnim("Run");
                }
            } else {
                if (body) {
                    body->velocity = Engine::Vec3(0);
                    body->angularVelocity = Engine::Vec3(0);
                }
                if (timerAttack >= attackCoolDown) {
                    currentPlayerState = PlayerState::Attacking;
                    PlayAnim("Attack");
                    if (IsArcher() && animBow) animBow->Play("bow_fire");
                    if (!isRanged && !animationAttackEvent)
                        StartRoutine(CoTakeDamage(Engine::Ref<PlayerBase>(foe)));
                    timerAttack = 0;
                }
            }
            transform().LookAt(there);
            return;
        }
        if (IsArcher() && animBow) animBow->Play("None");
    }
    if (body) {
        body->velocity = Engine::Vec3(0);
        body->angularVelocity = Engine::Vec3(0);
    }
}

std::pair<float, StatusIcon> PlayerBase::RollHit() const {
    const float r = Engine::Random::Range(0.f, 100.f);
    if (r <= critChange) return {damage * critDmg * 0.01f, StatusIcon::CRIT};
    return {damage, StatusIcon::NONE};
}

void PlayerBase::Attack() {
    auto [hit, crit] = RollHit();
    int n = animationAttackEvent ? animationAttackEvent->numHitPerAttack : 1;
    if (n < 1) n = 1;  // an event fired, so there is at least one
    const float share = hit / static_cast<float>(n);
    if (PlayerBase* foe = targetEnemyBase.get()) {
        CheckExecuteSpecial(SpecialTrigger::Attack, foe, this, share);
        if (PlayerBase* still = targetEnemyBase.get()) still->TakeDamage(share, false, crit, nullptr, this);
    }
}

Engine::Routine PlayerBase::CoTakeDamage(Engine::Ref<PlayerBase> enemy) {
    co_await Engine::Seconds(0.35f);
    auto [hit, crit] = RollHit();
    if (PlayerBase* foe = enemy.get()) foe->TakeDamage(hit, false, crit, nullptr, this);
}

void PlayerBase::DameAnyEnemy(PlayerBase* enemy) {
    if (!enemy || !gameObject() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(CoTakeDamage(Engine::Ref<PlayerBase>(enemy)));
}

void PlayerBase::CheckExecuteSpecial(SpecialTrigger trigger, PlayerBase* defender, PlayerBase* attacker,
                                     float val) {
    if (speSkills.empty() && speEffects.empty()) return;
    // Copies: an ability may rebuild this unit's lists (a stat assignment) while it runs.
    auto skills = speSkills;
    auto effects = speEffects;
    for (const auto& skill : skills)
        if (skill && skill->trigger == trigger) skill->Execute(defender, attacker, val);
    for (const auto& effect : effects)
        if (effect && effect->trigger == trigger) effect->Execute(defender, attacker, val);
}

void PlayerBase::Fire() {
    PlayerBase* foe = target.get();
    if (!foe) return;
    Engine::Transform& self = transform();
    const Engine::Vec3 there = foe->transform().position();
    self.LookAt(Engine::Vec3(there.x, self.position().y, there.z));

    BulletShot shot;
    bool guided = true;
    switch (typeChar) {
        case TypeChar::Dragon:
            shot.type = 3;
            guided = false;
            break;
        case TypeChar::Cannon:
            shot.type = 1;
            break;
        case TypeChar::Rifle:
        case TypeChar::Pistol:
            shot.type = 2;
            guided = false;
            break;
        case TypeChar::Necromancer:
            shot.type = 3;
            break;
        default:
            shot.type = 0;
            break;
    }
    if (guided) {
        shot.target = foe;
        shot.shooter = this;
    }
    Engine::Transform* muzzle = firePos ? firePos.get() : &self;
    if (typeChar == TypeChar::Cannon || typeChar == TypeChar::Dragon)
        shot.dir = NormalizedOrZero(there - muzzle->position());
    else
        shot.dir = muzzle->forward();
    shot.dmg = static_cast<int>(damage);
    shot.ofPlayer = !isBot;
    shot.aimAt = &foe->transform();
    shot.color = Engine::Color{1, 0, 0, 1};
    shot.startPos = muzzle->position();
    shot.scaleCoeff = 1;
    if (BulletPool* pool = BulletPool::Instance()) pool->Fire(shot);
    delay = attackCoolDown;
}

}  // namespace Vexlore
