#pragma once
// Booting the game headless and opening the meta screens over it, for the screens' tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "game/battle/hud/UiController.h"
#include "game/core/navigation/SceneManager.h"
#include "tests/support/GameHarness.h"

namespace Vexlore::Testing {

class MetaScreensTest : public ::testing::Test {
protected:
    // Boots to Gameplay; `beforeBoot` runs in the new world first (set the profile up there).
    void Boot(std::function<void()> beforeBoot = {}, HarnessOptions options = {}) {
        options.beforeBoot = std::move(beforeBoot);
        game.reset();  // one game at a time: the old one gives its world and folder back first
        game = std::make_unique<GameHarness>(std::move(options));
        ASSERT_TRUE(game->BootToGameplay());
    }
    // Opens the screens (those already open stay as they are) and waits until the queue is idle.
    bool Open(std::initializer_list<SceneID> ids) {
        for (SceneID id : ids) SceneManager::OpenScene(id);
        return game->RunUntil(
            [&] {
                for (SceneID id : ids)
                    if (!game->IsOpen(id)) return false;
                SceneManager* manager = SceneManager::Instance();
                // The battle HUD blocks the pointer until the screens are up and a second more.
                UiController* hud = UiController::Instance();
                const bool blocked = hud && hud->BlockCanvas && hud->BlockCanvas->activeInHierarchy();
                return manager && !manager->Busy() && manager->QueuedCount() == 0 && !blocked;
            },
            10);
    }
    // The login calendar comes up by itself from level counter 3: take today's reward as a
    // player would before doing anything else.
    void ClaimTodayIfShown() {
        if (!Active("PanelDaily")) return;
        game->TapWidget("BtnClaimDaily");
        if (Active("PanelBonusDaily")) game->TapWidget("BtnClaimBonus");
        game->Frame();
    }
    // Or close it without claiming, leaving the coins as they are.
    void CloseDailyIfShown() {
        if (!Active("PanelDaily")) return;
        game->TapWidget("BtnCloseDaily");
        game->Frame();
    }
    bool Active(const std::string& name) const {
        Engine::GameObject* go = game->Find(name, true);
        return go && go->activeInHierarchy();
    }

    std::unique_ptr<GameHarness> game;
};

}  // namespace Vexlore::Testing
