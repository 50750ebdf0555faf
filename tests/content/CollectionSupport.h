#pragma once
// The game booted on the mid-game test profile (level 17, 12345 coins, 89 souls, Sword at level 7
// with 4 copies), the home screens open, for the collection, hero and shop screens' tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelHero.h"
#include "game/meta/PanelShop.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"
#include "tests/game/profile/SaveTestData.h"

namespace Vexlore::Testing {

class CollectionScreensTest : public MetaScreensTest {
protected:
    // Boots on the mid-game save; `adjust` then changes the profile before the screens open.
    void BootMidGame(const std::function<void()>& adjust = {}) {
        HarnessOptions options;
        options.boot = false;
        options.beforeBoot = [adjust] {
            Profile::SetIsTutorialSelectCard(true);
            Profile::SetIsTutorialUpgradeCard(true);
            Profile::SetIsTutorialUpgradeHero(true);
            if (adjust) adjust();
        };
        game.reset();
        game = std::make_unique<GameHarness>(options);
        std::filesystem::copy_file(SaveDataPath("profile_midgame.save.dat"), game->DataFolder() / "save.dat");
        game->Boot();
        ASSERT_TRUE(game->BootToGameplay());
        ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
        CloseDailyIfShown();  // the login calendar comes up first
        game->Frame();
    }
    // Taps a tab of the bottom bar ("Card", "Hero", "Shop").
    void OpenTab(const std::string& tab) {
        ASSERT_TRUE(game->TapWidget(tab)) << tab;
        game->Frame();
    }
    PanelCollection* Collection() const {
        return game->FindComponent<PanelCollection>("PanelCollection", true);
    }
    PanelHero* Hero() const { return game->FindComponent<PanelHero>("PanelHero", true); }
    PanelShop* Shop() const { return game->FindComponent<PanelShop>("PanelShop", true); }
    int TotalCopies() const {
        int n = 0;
        for (const auto& c : Profile::ListCardInfoCurrentCards()) n += c.currentCardOwn;
        return n;
    }
};

}  // namespace Vexlore::Testing
