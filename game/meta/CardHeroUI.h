#pragma once
// One talent tile of the hero panel: picture, level, stars and copies.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CardHeroConfig.h"

namespace Vexlore {

class PanelHero;

// A star of a talent tile, drawn in its tier's look.
class TalentStar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> starImg;
    std::vector<std::string> tierSprites;
    int curTier = -1;

    void ResetTier();
    void SetTier(int tier);
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(starImg); }

    // The tier of each star for a level (-1: hidden): with s stars, tier = level / s and r = level
    // mod s; r = 0 gives every star tier - 1, else the first r stars tier.
    static std::vector<int> TiersFor(int level, int stars);
};

struct LockCardHero {
    TypeUnlock typeUnlock = TypeUnlock::Level;
    Engine::Ref<Engine::GameObject> lockObj;
    Engine::Ref<Engine::Text> lockTxt;
};

class CardHeroUI : public Engine::Behaviour {
public:
    CardHeroConfig cardHeroConfig;
    std::string cardHeroName;
    Engine::Ref<PanelHero> panelHero;
    Engine::Ref<Engine::Image> avt, cardOwnPercent;
    bool isUnlocked = false;
    int levelI = 0;
    int currentCard = 0;
    int needToUpCard = 0;
    Engine::Ref<Engine::Text> levelCard, cardCount, txtName;
    Engine::Ref<Engine::GameObject> maxLv, imgArrowUp, selectedGO, cardInfo;
    std::vector<LockCardHero> listLock;
    std::vector<Engine::Ref<TalentStar>> talentStars;

    void Init(const CardHeroConfig& config, PanelHero* panel);
    void Setup();
    void SetUpStar(int level);
    void OnClickCard();
    void ShowSelectObj();
    void HideSelectObj();

    const std::string& CardHeroName() const { return cardHeroName; }
    bool IsUnlock() const { return isUnlocked; }
    int CurrentCard() const { return currentCard; }
    int CardNeedToUp() const { return needToUpCard; }
    int CurrentLv() const { return levelI; }

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore
