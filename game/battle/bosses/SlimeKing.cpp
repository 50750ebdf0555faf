#include "game/battle/bosses/SlimeKing.h"

#include "engine/base/Random.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/level/Level.h"
#include "game/battle/units/AnimationAttackEvent.h"

namespace Vexlore {

void SlimeKing::OnCloned(const Engine::CloneMap& map) {
    BossBase::OnCloned(map);
    map.Remap(_slimeKingPrefab);
    children_.clear();
    hasSplit_ = false;
}

void SlimeKing::OnDisable() {
    BossBase::OnDisable();
    hasSplit_ = false;
}

void SlimeKing::Attack() {
    // 1.-2. one critical roll for the whole swing
    const float r = Engine::Random::Range(0.f, 100.f);
    const bool crit = r <= critChange;
    const float hit = crit ? damage * critDmg * 0.01f : damage;
    // 3. the box grows with the slime
    const Engine::Vec3 s = transform().localScale();
    const std::vector<PlayerBase*> struck = OpponentsInBox(boxDmgSize * s, boxDmgOffset * s);
    // 4. split over the swing's hit events
    int n = animationAttackEvent ? animationAttackEvent->numHitPerAttack : 1;
    if (n < 1) n = 1;
    std::vector<Engine::Ref<PlayerBase>> refs(struck.begin(), struck.end());
    for (const auto& ref : refs)
        if (PlayerBase* unit = ref.get())
            unit->TakeDamage(hit / static_cast<float>(n), false, crit ? StatusIcon::CRIT : StatusIcon::NONE,
                             nullptr, this);
}

void SlimeKing::EndCombat(const EventData& event) {
    BossBase::EndCombat(event);
    Split();
}

void SlimeKing::Split() {
    // One split per slime, by a Split phase or by its death, whichever comes first: the children
    // carry the remaining splits, so a king of 2 splits makes at most 2 children and 4 grandchildren.
    if (hasSplit_ || numSplitCount <= 0 || numPerSplit <= 0) return;
    SlimeKing* templ = _slimeKingPrefab.get();
    if (!templ) return;
    Level* level = Level::Instance();
    Engine::Transform& parent = transform();
    const Engine::Vec3 from = parent.position();
    const Engine::Vec3 parentScale = parent.localScale();
    const int childSplits = numSplitCount - 1;
    hasSplit_ = true;
    for (int i = 0; i < numPerSplit; ++i) {
        // 1.
        SlimeKing* child = Engine::Instantiate(*templ, from, parent.rotation());
        if (!child) continue;
        if (Engine::Collider* c = child->capsule.get()) c->SetEnabled(false);
        if (level) child->transform().SetParent(&level->transform(), true);
        // 2.
        Engine::Transform& t = child->transform();
        t.SetLocalScale(t.localScale() * (1.f / static_cast<float>(numPerSplit)));
        // 3. A copy of a dying parent would come with its death; it starts afresh, full of its
        // new health, so that nothing kills it while it lands.
        child->isBot = true;
        child->numSplitCount = childSplits;
        child->atkBase *= 0.5f;
        child->hpBase *= 0.5f;
        child->currentPlayerState = PlayerState::Idle;
        child->currentHealth = child->maxHP = child->hpBase;
        child->damage = child->atkBase;
        child->isKnockedBack = false;
        child->_curPhaseIndex = 0;
        child->soulCollected = false;
        child->hasSplit_ = false;
        // 4.
        child->Init();
        child->ShowPowerLabelNow();
        children_.emplace_back(child);
        // 5.
        const float dx = Engine::Random::Range(-childRndPos * parentScale.x, childRndPos * parentScale.x);
        const float dz = Engine::Random::Range(-childRndPos * parentScale.z, childRndPos * parentScale.z);
        Engine::Ref<SlimeKing> ref(child);
        Engine::Tweens::DOMove(t, from + Engine::Vec3(dx, 0, dz), kChildMoveTime).OnComplete([ref] {
            if (SlimeKing* c = ref.get()) {
                if (Engine::Collider* body = c->capsule.get()) body->SetEnabled(true);
                c->ShowStats();
            }
        });
    }
}

}  // namespace Vexlore
