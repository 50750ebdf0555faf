#pragma once
// The chest panel of the win screen: nine closed chests, three keys, more keys for a video. Most
// chests hold 10 to 40 gems; one holds the best reward, a special card the first two times and
// 200 gems afterwards.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Vexlore {

class BoxKey;
class WinUI;

class PanelOpenBox : public Engine::Behaviour {
public:
    static constexpr int kChests = 9;
    static constexpr int kKeys = 3;
    static constexpr int kBestGems = 200;

    Engine::Ref<WinUI> winUI;
    // A BoxKey template and the container the chests go in.
    Engine::Ref<Engine::GameObject> boxPref;
    Engine::Ref<Engine::Transform> content;
    Engine::Ref<Engine::GameObject> board, canvas;
    std::vector<Engine::Ref<BoxKey>> listBoxKey;
    // Key slots; the first child of each is the key mark.
    std::vector<Engine::Ref<Engine::GameObject>> listKey;
    int keyCount = 0;
    int countBox = kChests;
    int luckyNumber = 1;
    int indexReward = 0;
    Engine::Ref<Engine::Image> imgBestReward;
    Engine::Ref<Engine::Button> getMore, notks, goNext;
    // The best reward's pictures: the first card, the second card, the gems.
    std::vector<std::string> listImgReward;

    // The panel start: chests, keys, the lucky number and the best-reward preview.
    void Start() override;

    bool CanOpenChest() const { return keyCount > 0 && countBox > 0; }
    // Spends a key on a chest and decides which buttons are left.
    void OpenChestEffect();
    void Add3Key();
    void Notks();
    void Next();

    // The picture of the best reward for a reward index (the gems from the third on).
    std::string BestRewardSprite(int rewardIndex) const;
    void RefreshKeys();

private:
    Engine::Tween previewJump_;
};

}  // namespace Vexlore
