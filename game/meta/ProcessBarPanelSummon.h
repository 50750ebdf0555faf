#pragma once
// The collection-level bar the result display shows after a card summon.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SummoningRateCollection.h"

namespace Vexlore {

class ProcessBarPanelSummon : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> txtCardLevel, txtProcess;
    Engine::Ref<Engine::Image> imgProcess;
    std::vector<Engine::Ref<Engine::Image>> imgAnim;
    std::shared_ptr<const SummoningRateCollection> summoningRateCollection;

    void ShowWithAnim();
    void UpdateUIProgressCardLevel();

    // The collection-level fill shared by this bar and the collection panel: a gained level fills
    // to the end, restarts from empty and fills to the new share.
    static Engine::Tween FillTo(Engine::Image& image, float target);

private:
    Engine::Tween fill_;
};

}  // namespace Vexlore
