/*
 * Adapts the win screen to a lost level by overriding its steps: the loss is banked right after
 * the base start-up, and the interstitial, forfeited coins and scene changes get their own
 * versions.
 */
#include "game/meta/LoseUI.h"

#include <string>

#include "game/core/navigation/SceneManager.h"
#include "game/meta/DailyMissions.h"
#include "game/meta/MetaServices.h"
#include "game/profile/Profile.h"

namespace Vexlore {

void LoseUI::Start() {
    WinUI::Start();
    DailyMissions::BankLoss();
}

void LoseUI::SendEvent() {
    MetaServices::ShowInterstitial("levellose_" + std::to_string(Profile::Level()) + "fs");
}

void LoseUI::SetCoinLost() {
    coinLost = kCoinsLost;
}

void LoseUI::CloseScenes() {
    SceneManager::CloseScene(SceneID::LoseUI);
    SceneManager::CloseScene(SceneID::HomeUI);
    SceneManager::CloseScene(SceneID::GlobalUI);
    SceneManager::ReloadScene(SceneID::Gameplay);
}

}  // namespace Vexlore
