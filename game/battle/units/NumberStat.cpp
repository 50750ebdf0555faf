/*
 * Replaces one unit by copies of another unit's kind, either as a passive ability or through the
 * static call. Each pass of the loop makes one copy at the original's spot, slides it to its place
 * on the ring, ties it into the original's group, gives it the collected equipment and enters it
 * in the list of its side. The original is switched off during the first pass but stays the source
 * of group, side and range for the later ones, which works because PlayerBase::ResetAll does not
 * set those fields.
 */
#include "game/battle/units/NumberStat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/SideQueries.h"

namespace Vexlore {

// The count is rounded down: 2.9 makes two copies, while 0.5 passes the test here but becomes 0,
// and CreateNumberChar then returns an empty list.
void NumberStat::Execute(PlayerBase* baseChar, PlayerBase* newChar, float num) {
    if (num > 0 && baseChar) CreateNumberChar(baseChar, newChar, static_cast<int>(std::floor(num)));
}

// Copy 0 lands at (0, 0, 0.5) from the centre, copy 1 at about (0.43, 0, 0.25) and copy 3 at (0,
// 0, -0.5). Copy 6 would be at 360 degrees, on top of copy 0.
Engine::Vec3 NumberStat::RingPosition(Engine::Vec3 center, int i) {
    if (i > 5) return center;
    const float a = static_cast<float>(i) * 60.f * Engine::kDeg2Rad;
    return center + Engine::Vec3(std::sin(a) * 0.5f, 0, std::cos(a) * 0.5f);
}

namespace {

void SetCapsule(PlayerBase* unit, bool on) {
    if (unit && unit->capsule) unit->capsule->SetEnabled(on);
}

// Does nothing when the unit is not listed, so the later passes of the copy loop may ask for the
// same unit again.
void RemoveFrom(UnitList& list, const PlayerBase* unit) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& u) { return u.get() == unit; }),
               list.end());
}

// A unit of newChar's kind for item's side: from the unit pool when it has the template, else a
// copy of newChar itself.
PlayerBase* MakeCopy(PlayerBase* item, PlayerBase* newChar) {
    Engine::Transform& at = item->transform();
    const Engine::Vec3 pos = at.position();
    const Engine::Quat rot = at.rotation();
    Level* level = Level::Instance();
    Engine::Transform* parent = level ? &level->transform() : nullptr;
    UnitPoolLink* pool = BattleLinks::Get().unitPool.get();
    if (pool && pool->TryGetPrefab(newChar->typeChar, item->isBot)) {
        if (PlayerBase* copy = pool->GetPrefab(newChar->typeChar, item->isBot)) {
            copy->transform().SetParent(parent);
            copy->transform().SetPositionAndRotation(pos, rot);
            copy->isBot = item->isBot;
            copy->isRanged = item->isRanged;
            return copy;
        }
    }
    PlayerBase* copy = Engine::Instantiate(*newChar, pos, rot, parent);
    if (!copy) return nullptr;
    // A clone of an inactive unit starts inactive, as happens from the second pass on when newChar
    // is item itself. It must be active before Init, which starts the widget routine only on an
    // active unit.
    if (!copy->gameObject()->activeSelf()) copy->gameObject()->SetActive(true);
    copy->isRanged = item->isRanged;
    if (item->isRanged) copy->attackRange = item->attackRange;
    // The side has to be set before Init, which picks the opposing list from it.
    copy->isBot = item->isBot;
    copy->Init();
    return copy;
}

}  // namespace

std::vector<PlayerBase*> NumberStat::CreateNumberChar(PlayerBase* item, PlayerBase* newChar, int num) {
    std::vector<PlayerBase*> copies;
    if (!item || !newChar || num < 1) return copies;
    SetCapsule(item, false);
    // Read before the loop, because switching item off runs ResetAll, which clears its counts.
    const EquipmentCounts collected = item->Equipment();
    const bool sameKind = item->typeChar == newChar->typeChar;
    const Engine::Vec3 center = item->transform().position();
    GameController* battle = GameController::Instance();

    for (int i = 0; i < num; ++i) {
        PlayerBase* copy = MakeCopy(item, newChar);
        if (!copy) break;
        copies.push_back(copy);
        copy->isPlusClone = true;

        if (i <= 5) {
            Engine::Ref<PlayerBase> ref(copy);
            Engine::Tweens::DOMove(copy->transform(), RingPosition(center, i), 0.2f).OnComplete([ref] {
                if (ref) SetCapsule(ref.get(), true);
            });
        }

        copy->isBase = item->isBase;
        if (item->isBase) {
            // Each pass overwrites the link, so after three copies these members follow the third.
            for (const auto& member : item->adj)
                if (member) member->basePlayer = copy;
        } else {
            copy->basePlayer = item->basePlayer;
        }

        // A pooled copy has only been given isRanged so far, not the range; for a clone this
        // repeats the same values.
        copy->isRanged = item->isRanged;
        if (item->isRanged) copy->attackRange = item->attackRange;
        copy->TakeCardCollected(collected);
        copy->CalculateStats();

        if (sameKind) {
            copy->numChar += 1;
            item->CheckReOutFit(-1);
        } else {
            copy->numChar = 0;
        }
        copy->CheckReOutFit(-1);

        Engine::Ref<PlayerBase> later(copy);
        Engine::Tweens::DelayedCall(0.1f, [later] {
            if (later) later->CalculateStats();
        }).SetLink(copy->gameObject());

        if (battle) {
            // Init has already registered a cloned copy, so it is taken out first and cannot stand
            // in the list twice.
            battle->RemovePlayer(copy);
            UnitList& own = copy->isBot ? battle->listEnemy : battle->listPlayer;
            own.emplace_back(copy);
            copy->listEnemy = OpposingList{Engine::Ref<GameController>(battle), !copy->isBot};
        }

        // Reached only once a copy exists: if the first one cannot be made, item stays active and
        // listed.
        item->gameObject()->SetActive(false);
        if (battle) {
            UnitList& side = item->isBot ? battle->listEnemy : battle->listPlayer;
            RemoveFrom(side, item);
            SideQueries::AppendMissing(item->adj, side);
        }
    }

    if (sameKind) {
        item->numChar += 1;
        item->CheckReOutFit(-1);
    }
    return copies;
}

}  // namespace Vexlore
