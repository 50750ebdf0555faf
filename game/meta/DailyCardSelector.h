#pragma once
// The shop's three daily picks, made once a day from the player's own cards: a common card and a
// rare card to summon, and a talent rarity. They share one date stamp (LastRandomDate).
#include <vector>

#include "game/data/CardEnums.h"
#include "game/data/DataConfig.h"

namespace Vexlore {

class DailyCardSelector {
public:
    struct RandomCard {
        float rarity = 0;  // weight
        CardRarity cardRarity = CardRarity::Common;
    };
    static const std::vector<RandomCard>& listCardRarity();

    // Each pick on its own: the stored pick when the stamp is today's and the pick was made before,
    // else a new pick, a cleared bought flag and today's stamp.
    static CardType GetDailyCommonCard(const DataConfig& config);
    static CardType GetDailyRareCard(const DataConfig& config);
    static CardRarity GetDailyRarityTanlent();

    // The three picks as the shop takes them. The day is tested once for all three before any of
    // them stamps the date, so on a new day every pick (and its bought flag) is renewed.
    struct Picks {
        CardType common = CardType::Plus_1;
        CardType rare = CardType::Plus_1;
        CardRarity talent = CardRarity::Common;
    };
    static Picks TakePicks(const DataConfig& config);

    // The rarity for a draw r in 0..99: the first row whose running weight exceeds r.
    static CardRarity RarityForDraw(int r);

private:
    static bool SameDay();
    static CardType PickCard(const DataConfig& config, CardRarity rarity, bool newDay, bool firstOpen,
                             CardType stored, void (*clearFlags)(), void (*store)(CardType));
    static CardRarity PickRarity(bool newDay);
};

}  // namespace Vexlore
