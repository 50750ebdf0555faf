#pragma once
// One day of the login calendar: what it shows (the designer's slot) and whether it is today's,
// claimed or to come.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaConfig.h"

namespace Vexlore {

class DailyReward : public Engine::Behaviour {
public:
    using TypeReward = Vexlore::TypeReward;

    int id = 0;
    TypeReward typeReward = TypeReward::Money;
    float amountIncome = 0;
    CardType cardRewardType = CardType::Plus_1;
    Engine::Ref<Engine::Text> txtDay, txtMoney, txtGem, txtCard;
    Engine::Ref<Engine::GameObject> imgCollected, imgBorder, imgRewardCard, imgRewardMoney, imgRewardGem;

    void Setup(const DailyRewardSlot& slot);
    DailyRewardSlot Slot() const { return {id, typeReward, amountIncome, cardRewardType}; }

    void OnEnable() override;
    // Today's claim, once (or with multiBonus 2 after the video).
    void OnClickDailyReward(int multiBonus = 1);
    void NextDayReward();
};

}  // namespace Vexlore
