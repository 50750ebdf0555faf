/*
 * Coordinates the bottom tabs: a tapped button reports its type here, the others are reset, and
 * the tapped one then selects itself. Start has to index the tab data before it initialises the
 * buttons, because each Init fetches its entry through DataFor.
 */
#include "game/meta/BotBgButtonController.h"

#include "engine/core/GameObject.h"
#include "game/meta/BotButton.h"
#include "game/meta/MetaServices.h"

namespace Vexlore {

void BotBgButtonController::Start() {
    itemDictionary.clear();
    for (const ButtonBotData& data : listData) itemDictionary[data.bttBotType] = data;
    listBotButton.clear();
    for (BotButton* button : gameObject()->GetComponentsInChildren<BotButton>(true))
        listBotButton.emplace_back(button);
    for (const auto& button : listBotButton)
        if (button) button->Init(this);
    // Uses the normal click path, so the allies are recalculated and the other tabs reset. It
    // comes after every Init, since the click depends on isLock and the controller set there; a
    // locked tab ignores it.
    if (BotButton* battle = GetButtonByType(BttBotType::Battle)) battle->OnClickButton();
}

BotButton* BotBgButtonController::GetButtonByType(BttBotType type) const {
    for (const auto& button : listBotButton)
        if (button && button->bttType == type) return button.get();
    return nullptr;
}

const ButtonBotData* BotBgButtonController::DataFor(BttBotType type) const {
    auto it = itemDictionary.find(type);
    return it == itemDictionary.end() ? nullptr : &it->second;
}

void BotBgButtonController::OnBttClickHandle(BttBotType type) {
    if (type == BttBotType::Battle) MetaServices::RecalculateAllies();
    for (const auto& button : listBotButton)
        if (button && button->bttType != type) button->OnNormalState();
}

}  // namespace Vexlore
