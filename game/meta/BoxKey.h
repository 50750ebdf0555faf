#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vexlore {

class PanelOpenBox;

// One chest of the chest panel.
class BoxKey : public Engine::Behaviour {
public:
    int id = 0;
    // Gems inside.
    int count = 0;
    Engine::Ref<Engine::Text> countTxt;
    Engine::Ref<Engine::GameObject> gift, alphabet, chest;
    Engine::Ref<Engine::Image> imgBestReward;
    Engine::Ref<Engine::Text> moreGemTxt;
    Engine::Ref<PanelOpenBox> panelOpenBox;

    // Draws the gems (10, 20, 30 or 40) and shows the chest closed.
    void Init(int id, PanelOpenBox* panel);
    // The chest's button: opens it when a key and a chest are left.
    void OpenChest();
    // The best reward of that index: Spider2099, then SpiderGwen, then 200 gems each time.
    void ReceiveCard(int index);
    bool opened() const { return opened_; }

    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool opened_ = false;
    int clickListener_ = 0;
};

}  // namespace Vexlore
