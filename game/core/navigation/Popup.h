#pragma once
#include "engine/core/Ref.h"
#include "game/core/navigation/SceneBase.h"

namespace Vexlore {

class PopupAnimation;

// A screen shown on top of the others, over the popup shield. Animates through its animation
// when it has one.
class Popup : public SceneBase {
public:
    Engine::Ref<PopupAnimation> animation;

    void AnimateIn() override;
    void AnimateOut() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore
