#pragma once
// The detail panel shared by the collection (a card: power, stats, evolutions, level-up by copies,
// the loadout's USE) and the hero panel (a talent: its value now and at the next level, stars).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CardData.h"

namespace Vexlore {

class CardHeroUI;
class CardInformationTile;
class CardEvolutionUi;
class TalentStar;

struct AssignTextSprite {
    std::string imgTxt;
};
struct CardStatUi {
    Engine::Ref<Engine::Text> statTxt;
};

class PanelInfoCard : public Engine::Behaviour {
public:
    static constexpr float kPowerCountSeconds = 0.5f;

    Engine::Ref<CardInformationTile> cardInformation;
    CardType currentCardType = CardType::Plus_1;
    bool isUnlocked = false;
    int currentLv = 0;
    int currentCardInt = 0;
    int needToUpCardInt = 0;
    int groupType = 0;
    std::vector<AssignTextSprite> cardGroupUis, rarityUis;
    // Indexed by UnitStats.
    std::vector<CardStatUi> cardStatUis;
    Engine::Ref<Engine::Text> txtPower, lv, currentCard, nameCard, des, statTxt;
    Engine::Ref<Engine::Image> avt, talentAvt, currentCardPercent, groupTypeUi, rarityUi;
    Engine::Ref<Engine::GameObject> maxLv, levelUpBar, cardInfo, talentInfo;
    Engine::Ref<Engine::Button> lvUpBtt, equipBtt, lvUpStatHeroBtt;
    // The loadout's USE: closes the panel and lights the slots for this card.
    Engine::Ref<Engine::Button> useBtt;
    Engine::Ref<CardEvolutionUi> evolution;
    // Hero mode.
    std::vector<Engine::Ref<CardHeroUI>> cardHeroUIs;
    int cardHeroUIIndex = 0;
    float statCard = 0, statCardNextLv = 0;
    std::string bonusType;
    std::vector<Engine::Ref<TalentStar>> talentStars;
    // Hero mode's talent name (what LevelUpHeroStat raises).
    std::string talentName;

    void Show(CardType type, CardInformationTile* tile, int group);
    void ShowHeroCard(int index, const std::vector<Engine::Ref<CardHeroUI>>& heroTiles);
    // The level-up button: false (and nothing changed) when the card cannot level up.
    bool LevelUp();
    bool LevelUpHeroStat(const std::string& name);
    void ChangeTalent(int step);
    void Equip();
    void Use();
    void Close();

    // Whether the card shown can level up now (unlocked, below its maximum, enough copies).
    bool CanLevelUp() const;
    // Power of the card's base stats (the shared power formula with both multipliers 1).
    static float CardPower(const CardData& data, float baseAttackCoolDown);
    // The bonus line's growth of one level step at `level`.
    static float StatBonus(float perLevel, int level);

    void OnCloned(const Engine::CloneMap& map) override;

private:
    void InitCard();
    void Init();
    void ShowStats(const CardData& data);
    void ShowHero();

    Engine::Tween powerCount_;
    float shownPower_ = 0;
};

}  // namespace Vexlore
