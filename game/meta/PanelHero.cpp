/*
 * Lists the unlocked talents as tiles and sells talent draws for souls, with a separate entry for
 * draws already paid for. All three summons work alike: gather candidates, draw into listResult,
 * hand the results to the summon panel, grant them, then refresh through AfterSummon. The tiles
 * are rebuilt from the catalogue and the profile, so they have to be refreshed after the grant.
 * While the panel is enabled, soul and coin events keep the currency texts up to date.
 */
#include "game/meta/PanelHero.h"

#include "engine/core/Objects.h"
#include "game/core/EventManager.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/CardHeroUI.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/PanelSummonCard.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/StatInfo.h"
#include "game/profile/Profile.h"
#include "game/services/Analytics.h"
#include "game/util/Utility.h"

namespace Vexlore {

using namespace PanelUtil;

namespace {}  // namespace

// Stands in an empty configuration when none is assigned, so the draws can take a reference
// without a null check.
const RollRatioConfig& PanelHero::Roll() const {
    static const RollRatioConfig empty;
    return rollRatioConfig ? *rollRatioConfig : empty;
}

void PanelHero::OnEnable() {
    UpdateCardList();
    UpdateCurrency();
    CheckSoul();
    if (statInfo) statInfo->Init();
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateNotify();
    Subscribe(true);
}

void PanelHero::OnDisable() {
    Subscribe(false);
}

void PanelHero::OnDestroy() {
    Subscribe(false);
}

void PanelHero::Subscribe(bool on) {
    // OnDisable and OnDestroy both unsubscribe; the flag lets only the first of them through.
    if (on == subscribed_) return;
    subscribed_ = on;
    const EventHandler handler(this, &PanelHero::UpdateCurrency);
    for (EventType type : {EventType::SoulAmountChanged, EventType::CoinAmountChanged}) {
        if (on)
            EventManager::Subscribe(type, handler);
        else
            EventManager::Unsubscribe(type, handler);
    }
}

int PanelHero::GetNumSoulNeed() const {
    return TalentSummon::PriceOne();
}

bool PanelHero::SummonOne() {
    refusal.clear();
    const DataHero* hero = HeroCatalogue();
    // Read once, so the check, the refusal text and the payment all use the same number.
    const int price = GetNumSoulNeed();
    if (Profile::SoulAmount() < price) {
        refusal = "not enough souls: " + std::to_string(price) + " needed, " +
                  std::to_string(Profile::SoulAmount()) + " held";
        return false;
    }
    // A missing catalogue ends as an empty list and is refused below, so *hero is reached only
    // when there is a catalogue.
    const auto candidates = hero ? TalentSummon::Candidates(*hero) : std::vector<CardHeroSummonResult>{};
    if (candidates.empty()) {
        refusal = "no talent can be summoned: every talent is at its highest level";
        return false;
    }
    Profile::SetSoulAmount(Profile::SoulAmount() - price);
    listResult = TalentSummon::Draw(1, candidates, *hero, Roll());
    // Handed over before Grant, so the summon panel receives the results while the profile does
    // not hold them yet.
    ShowResults(false);
    TalentSummon::Grant(listResult);
    // Only this single summon for souls raises the rolled count; the ten-summon and the shop's
    // draws leave it as it is.
    Profile::SetCountStatRolled(Profile::CountStatRolled() + 1);
    Analytics::LogDrawCard(Profile::Level());
    AfterSummon();
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateNotify();
    return true;
}

bool PanelHero::SummonTen() {
    refusal.clear();
    const DataHero* hero = HeroCatalogue();
    // The ten-summon has its own fixed price and does not go through GetNumSoulNeed.
    if (Profile::SoulAmount() < TalentSummon::kPriceTen) {
        refusal = "not enough souls: " + std::to_string(TalentSummon::kPriceTen) + " needed, " +
                  std::to_string(Profile::SoulAmount()) + " held";
        return false;
    }
    const auto candidates = hero ? TalentSummon::Candidates(*hero) : std::vector<CardHeroSummonResult>{};
    if (candidates.empty()) {
        refusal = "no talent can be summoned: every talent is at its highest level";
        return false;
    }
    Profile::SetSoulAmount(Profile::SoulAmount() - TalentSummon::kPriceTen);
    listResult = TalentSummon::Draw(10, candidates, *hero, Roll());
    ShowResults(false);
    TalentSummon::Grant(listResult);
    AfterSummon();
    return true;
}

// Takes no souls. The draw sees only talents of the given rarity, and listResult is emptied first,
// so a refusal leaves no earlier results behind.
bool PanelHero::SummonCardByRarity(CardRarity rarity, int count) {
    refusal.clear();
    const DataHero* hero = HeroCatalogue();
    const auto candidates =
        hero ? TalentSummon::Candidates(*hero, rarity) : std::vector<CardHeroSummonResult>{};
    listResult.clear();
    if (candidates.empty()) {
        refusal = "no " + ToString(rarity) + " talent can be summoned";
        return false;
    }
    listResult = TalentSummon::Draw(count, candidates, *hero, Roll());
    ShowResults(true);
    TalentSummon::Grant(listResult);
    Analytics::LogDrawCard(Profile::Level());
    AfterSummon();
    return true;
}

void PanelHero::ShowResults(bool grouped) {
    if (!panelSummonCard) return;
    const DataHero* hero = HeroCatalogue();
    std::vector<CardResultModel> shown;
    for (const CardHeroSummonResult& r : listResult) {
        CardResultModel m;
        // Results carry a name, and picture and text are looked up by it. A name the catalogue
        // does not know is still shown, just without them.
        if (const CardHeroConfig* talent = hero ? hero->FindTalent(r.name) : nullptr) {
            m.Sprite = ArtSprite(talent->avt);
            m.Desc = talent->desCard;
        }
        m.CardHeroTypeType = r.cardType;
        m.Name = r.name;
        shown.push_back(m);
    }
    panelSummonCard->Shows(shown, TypePanel::Hero, grouped);
}

// Needs the souls spent and the talents granted beforehand: the list is rebuilt from what the
// profile has unlocked, and the single-summon button is judged on the remaining souls.
void PanelHero::AfterSummon() {
    UpdateCardList();
    UpdateCardsInfo();
    UpdateCurrency();
    CheckSoul();
}

void PanelHero::CheckSoul() {
    // Exactly the price is enough: at a price of 50, 49 souls grey the button out and 50 enable
    // it.
    const bool short_ = Profile::SoulAmount() < GetNumSoulNeed();
    ShowOverlay(x1, short_);
    Enable(x1, !short_);
}

void PanelHero::UpdateCurrency(const EventData&) {
    SetText(soulTxt, Utility::Convert(Profile::SoulAmount()));
    SetText(txtSoul, Utility::Convert(Profile::SoulAmount()));
    SetText(txtGold, Utility::Convert(Profile::CoinAmount()));
}

void PanelHero::UpdateCardList() {
    SetText(numSoulTxt, std::to_string(GetNumSoulNeed()));
    for (const auto& tile : listCardHero)
        if (tile) {
            tile->gameObject()->SetActive(false);
            // Detached at once, so the old tile is no longer a child of content when its
            // successors are created there.
            tile->transform().SetParent(nullptr, false);
            Engine::Destroy(tile->gameObject());
        }
    listCardHero.clear();
    const DataHero* hero = HeroCatalogue();
    if (!hero) return;
    for (const CardHeroConfig& talent : hero->listCardHeroConfig) {
        // Only unlocked talents get a tile, in catalogue order. The total in the label below still
        // counts the locked ones, as in "7/20".
        if (!Profile::GetUnLockStat(talent.nameCard) || !cardHeroPref || !content) continue;
        auto* tile = Engine::Instantiate(*cardHeroPref, content.get());
        tile->gameObject()->name = "TalentTile_" + talent.nameCard;
        tile->gameObject()->SetActive(true);
        tile->Init(talent, this);
        listCardHero.emplace_back(tile);
    }
    SetText(numCardTxt,
            std::to_string(listCardHero.size()) + "/" + std::to_string(hero->listCardHeroConfig.size()));
}

void PanelHero::UpdateCardsInfo() {
    for (const auto& tile : listCardHero)
        if (tile && tile->IsUnlock()) tile->Setup();
}

// Goes through the whole list without stopping at the match, because the other tiles have to lose
// their mark.
void PanelHero::OnSelectCard(const std::string& name) {
    int index = -1;
    for (size_t i = 0; i < listCardHero.size(); ++i) {
        if (!listCardHero[i]) continue;
        if (listCardHero[i]->CardHeroName() == name) {
            listCardHero[i]->ShowSelectObj();
            // Empty entries are skipped but keep their place, so the index fits listCardHero as it
            // is passed on. It stays -1 for an unknown name, and then no details open.
            index = static_cast<int>(i);
        } else {
            listCardHero[i]->HideSelectObj();
        }
    }
    if (index >= 0 && panelInfoCard) panelInfoCard->ShowHeroCard(index, listCardHero);
}

}  // namespace Vexlore
