/*
 * Rebuilds a row of card tiers by cloning a template component and an arrow into content. ShowFor
 * first removes what the previous call made, which createdUis keeps track of, then adds a
 * component and an arrow for each tier.
 */
#include "game/meta/CardEvolutionUi.h"

#include "engine/core/Objects.h"
#include "game/meta/ArtSprites.h"

namespace Vexlore {

void CardEvolutionUi::ShowFor(const CardData& data, int level) {
    for (const auto& go : createdUis)
        if (go) {
            go->SetActive(false);
            // Detaching takes the old object out of its parent right away, whether or not Destroy
            // acts at once.
            go->transform().SetParent(nullptr, false);
            Engine::Destroy(go.get());
        }
    createdUis.clear();
    // Remembers the template's own picture once, for use on tiers not yet reached.
    if (defaultSprite.empty() && baseUiCom && baseUiCom->Avt) defaultSprite = baseUiCom->Avt->sprite;
    if (!content || !baseUiCom) return;
    // Five levels make a tier: levels 1 to 5 give tier 0 and level 6 gives tier 1. Level 0 also
    // gives 0, as integer division drops the fraction.
    const int tier = (level - 1) / 5;
    for (int i = 0; i < static_cast<int>(data.info.size()); ++i) {
        auto* com = Engine::Instantiate(*baseUiCom, content.get());
        com->gameObject()->SetActive(true);
        if (tier < i) {
            if (com->Avt && !defaultSprite.empty()) com->Avt->sprite = defaultSprite;
            if (com->NameTxt) com->NameTxt->text = "?";
        } else {
            if (com->Avt) com->Avt->sprite = ArtSprite(data.GetAvtByTier(i));
            if (com->NameTxt) com->NameTxt->text = data.GetNameByTier(i);
        }
        createdUis.emplace_back(com->gameObject());
        if (baseArrow) {
            Engine::GameObject* arrow = Engine::Instantiate(*baseArrow, content.get());
            arrow->SetActive(true);
            createdUis.emplace_back(arrow);
        }
    }
    // No arrow after the last tier.
    if (baseArrow && !createdUis.empty()) {
        // Each tier adds its component and then its arrow, so the last entry is an arrow here.
        Engine::GameObject* last = createdUis.back().get();
        last->SetActive(false);
        last->transform().SetParent(nullptr, false);
        Engine::Destroy(last);
        createdUis.pop_back();
    }
}

std::vector<CardEvolutionUiComponent*> CardEvolutionUi::Components() const {
    std::vector<CardEvolutionUiComponent*> out;
    for (const auto& go : createdUis)
        if (go)
            if (auto* com = go->GetComponent<CardEvolutionUiComponent>()) out.push_back(com);
    return out;
}

}  // namespace Vexlore
