#pragma once
// Moves a figure's bones by what its animator plays: idle breathing, a run cycle, the attack's
// swing (its strike at the clip's hit event, halfway), the fall of "Dead" and its reverse in
// "Rise". The figure's gait picks how (two legs, four, eight, wings, a floating body, wheels).
// Held gear follows the right arm. The pose is set when the renderer draws the figure, so a unit
// costs nothing for it in the fixed step, nor in a frame where it is off screen.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/visual/FigurePoser.h"
#include "engine/visual/MeshRenderer.h"

namespace Vexlore::Content {

class UnitPoser : public Engine::Behaviour, public Engine::FigurePoser {
public:
    UnitPoser() = default;
    UnitPoser(const UnitPoser&) = default;
    ~UnitPoser() override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::MeshRenderer> figure;
    Engine::Ref<Engine::Transform> rightHand;  // turns with the right arm about its pivot
    Engine::Vec3 rightHandRest{0, 0, 0};
    Engine::Vec3 rightArmPivot{0, 0, 0};
    std::string gait = "biped";

    void OnEnable() override;
    void OnDisable() override;
    Engine::MeshRenderer* posedFigure() const override { return figure.get(); }
    void PoseForDraw() override;
    void OnCloned(const Engine::CloneMap& map) override {
        map.Remap(animator);
        map.Remap(figure);
        map.Remap(rightHand);
    }

    // The pose of a gait in a state at a phase (0..1 through the clip) and a running time (s).
    static Engine::ModelPose PoseOf(const std::string& gait, const std::string& state, float phase,
                                    float time);

    // Seconds of game time this poser has been active and enabled: the idle's and wings' clock.
    float runningTime() const;

private:
    void Unlist();
    float time_ = 0;  // running time up to the last time it was switched off
    float enabledAt_ = 0;
    bool running_ = false;
};

}  // namespace Vexlore::Content
