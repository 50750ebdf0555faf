#pragma once
// What the catalogues need to know about the player: the level of a card and the talent records.
// The profile owns that state and installs itself here; the catalogues cannot see the profile, which
// is built on top of them. With nothing installed every card is at level 1 and there are no talents,
// the same answers the profile gives for a player without records.
#include <functional>
#include <memory>
#include <string_view>

#include "game/data/CardEnums.h"
#include "game/data/HeroEnums.h"

namespace Vexlore {

struct TalentProgress {
    CardHeroType cardType = CardHeroType::Attack;
    std::string_view cardName;
    bool isUnlock = false;
    int currentLevel = 0;
};

class PlayerProgress {
public:
    virtual ~PlayerProgress() = default;

    // The player's level of a card: the stored level, or 1 without a record.
    virtual int TakeDataCharacter(CardType type) const = 0;
    // Every talent record, in the profile's order.
    virtual void ForEachTalent(const std::function<void(const TalentProgress&)>& visit) const = 0;

    // The source the catalogues read; a null source puts back the default.
    static void Install(std::shared_ptr<const PlayerProgress> source);
    static const PlayerProgress& Current();
};

}  // namespace Vexlore
