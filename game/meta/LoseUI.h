#pragma once
#include "game/meta/WinUI.h"

namespace Vexlore {

// The result screen of a lost level: the win screen with its own interstitial, 100 coins forfeited
// and its own scene closed first. No rating popup and no new-card panel.
class LoseUI : public WinUI {
public:
    static constexpr int kCoinsLost = 100;

    // The win screen's first frame, and the loss counts for a "lose battles" mission.
    void Start() override;
    void SendEvent() override;
    void SetCoinLost() override;
    void CloseScenes() override;
    bool IsWin() const override { return false; }
};

}  // namespace Vexlore
