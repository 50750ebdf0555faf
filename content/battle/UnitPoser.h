#pragma once
// Moves a figure's bones by what its animator plays: idle breathing, a run cycle, the attack's
// swing (its strike at the clip's hit event, halfway), the fall of "Dead" and its reverse in
// "Rise". The figure's gait picks how (two legs, four, eight, wings, a floating body, wheels).
// Held gear follows the right arm.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/visual/MeshRenderer.h"

namespace Vexlore::Content {

class UnitPoser : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::MeshRenderer> figure;
    Engine::Ref<Engine::Transform> rightHand;  // turns with the right arm about its pivot
    Engine::Vec3 rightHandRest{0, 0, 0};
    Engine::Vec3 rightArmPivot{0, 0, 0};
    std::string gait = "biped";

    void LateUpdate() override;
    void OnCloned(const Engine::CloneMap& map) override {
        map.Remap(animator);
        map.Remap(figure);
        map.Remap(rightHand);
    }

    // The pose of a gait in a state at a phase (0..1 through the clip) and a running time (s).
    static Engine::ModelPose PoseOf(const std::string& gait, const std::string& state, float phase,
                                    float time);

private:
    float time_ = 0;
};

}  // namespace Vexlore::Content
