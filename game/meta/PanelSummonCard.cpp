/*
 * Shows what a summon drew and then what it changed. Both forms of Shows begin with Open, which
 * clears the last results and hides the controls, then make the tiles and let ShowCloseLater bring
 * the controls back. ShowContinuce replaces the tiles with the collection bar or the hero's stats
 * and moves _stateSummon to Continuce. Close hides the panel and announces the event that fits
 * typePanel, which Open stored.
 */
#include "game/meta/PanelSummonCard.h"

#include <algorithm>
#include <map>

#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"
#include "game/meta/CardResultUI.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/ProcessBarPanelSummon.h"
#include "game/meta/StatInfo.h"

namespace Vexlore {

using namespace PanelUtil;

void PanelSummonCard::Open(TypePanel type) {
    typePanel = type;
    _stateSummon = StateSummon::ShowCard;
    ClearTiles();
    gameObject()->SetActive(true);
    PanelUtil::Show(x5, true);
    ShowOf(statInfo, false);
    ShowOf(processBarPanelSummon, false);
    PanelUtil::Show(closeBtt, false);
    PanelUtil::Show(continueBtt, false);
}

void PanelSummonCard::ClearTiles() {
    if (!x5) return;
    // Collected before detaching, because SetParent takes children out of x5 and would shift the
    // indices under a running loop.
    std::vector<Engine::GameObject*> children;
    for (int i = 0; i < x5->transform().childCount(); ++i)
        children.push_back(x5->transform().GetChild(i)->gameObject());
    for (Engine::GameObject* child : children) {
        child->SetActive(false);
        // Detached so that x5 stops counting the tile, whenever the destruction itself takes
        // effect; Tiles then lists new results only.
        child->transform().SetParent(nullptr, false);
        Engine::Destroy(child);
    }
}

CardResultUI* PanelSummonCard::MakeTile() {
    if (!baseCardResultUi || !x5) return nullptr;
    auto* tile = Engine::Instantiate(*baseCardResultUi, &x5->transform());
    tile->gameObject()->SetActive(true);
    return tile;
}

void PanelSummonCard::ShowCloseLater() {
    Engine::Ref<PanelSummonCard> self(this);
    // The controls come after 1 second and delayed tiles after 0.2, so the results are up first.
    Engine::Tweens::DelayedCall(kCloseDelay, [self] {
        if (!self) return;
        PanelUtil::Show(self->closeBtt, true);
        PanelUtil::Show(self->continueBtt, true);
    });
}

void PanelSummonCard::Shows(const std::vector<CardResultCollection>& results, TypePanel type) {
    Open(type);
    std::vector<CardType> order;
    std::map<CardType, int> counts;
    std::map<CardType, CardResultCollection> first;
    for (const CardResultCollection& r : results) {
        const CardType t = r.cardInfo.cardType;
        // A new type starts at 0 in the map, so this holds just for its first draw. Draws A, B, A
        // give order A, B with counts 2 and 1; order keeps the draw sequence, which the map would
        // sort by enum value.
        if (counts[t]++ == 0) {
            order.push_back(t);
            first[t] = r;
        }
    }
    Engine::Ref<PanelSummonCard> self(this);
    // The tallies are captured by copy since the locals are gone when the call runs; at() is
    // needed because the copies are const inside the lambda.
    Engine::Tweens::DelayedCall(kTilesDelay, [self, order, counts, first] {
        if (!self) return;
        for (CardType t : order)
            if (CardResultUI* tile = self->MakeTile()) tile->InitCard(first.at(t), counts.at(t));
    });
    ShowCloseLater();
}

void PanelSummonCard::Shows(const std::vector<CardResultModel>& results, TypePanel type, bool grouped) {
    Open(type);
    // Ungrouped, each draw gets its own tile at once, repeats included.
    if (!grouped) {
        for (const CardResultModel& r : results)
            if (CardResultUI* tile = MakeTile()) tile->InitTalent(r);
        ShowCloseLater();
        return;
    }
    std::vector<CardHeroType> order;
    std::map<CardHeroType, int> counts;
    std::map<CardHeroType, CardResultModel> first;
    for (const CardResultModel& r : results)
        if (counts[r.CardHeroTypeType]++ == 0) {
            order.push_back(r.CardHeroTypeType);
            first[r.CardHeroTypeType] = r;
        }
    Engine::Ref<PanelSummonCard> self(this);
    Engine::Tweens::DelayedCall(kTilesDelay, [self, order, counts, first] {
        if (!self) return;
        for (CardHeroType t : order)
            if (CardResultUI* tile = self->MakeTile()) tile->InitTalentCounted(first.at(t), counts.at(t));
    });
    ShowCloseLater();
}

void PanelSummonCard::ShowContinuce() {
    ClearTiles();
    PanelUtil::Show(continueBtt, false);
    if (typePanel == TypePanel::Collection) {
        if (processBarPanelSummon) processBarPanelSummon->ShowWithAnim();
        _stateSummon = StateSummon::Continuce;
        return;
    }
    // Without stats to animate, the step is finished immediately.
    if (!statInfo) {
        _stateSummon = StateSummon::Continuce;
        return;
    }
    statInfo->gameObject()->SetActive(true);
    Engine::Transform& t = statInfo->transform();
    t.SetLocalScale(Engine::Vec3(0));
    Engine::Ref<PanelSummonCard> self(this);
    // Grows past full size in 0.3 s and settles in 0.2 s; the stats are filled in and the state
    // changes only after both, half a second in all.
    Engine::Tweens::DOScale(t, 1.2f, 0.3f).OnComplete([self] {
        if (!self || !self->statInfo) return;
        Engine::Tweens::DOScale(self->statInfo->transform(), 1.f, 0.2f).OnComplete([self] {
            if (!self || !self->statInfo) return;
            self->statInfo->Init();
            self->_stateSummon = StateSummon::Continuce;
        });
    });
}

void PanelSummonCard::Close() {
    gameObject()->SetActive(false);
    PanelUtil::Show(closeBtt, false);
    // Announced after the object is deactivated, so listeners find the panel already closed.
    EventManager::Annouce(typePanel == TypePanel::Hero ? EventType::HeroBuffUpgrade
                                                       : EventType::SummonCardClose);
}

std::vector<CardResultUI*> PanelSummonCard::Tiles() const {
    std::vector<CardResultUI*> out;
    if (!x5) return out;
    // Children without a CardResultUI are skipped.
    for (int i = 0; i < x5->transform().childCount(); ++i)
        if (auto* tile = x5->transform().GetChild(i)->gameObject()->GetComponent<CardResultUI>())
            out.push_back(tile);
    return out;
}

}  // namespace Vexlore
