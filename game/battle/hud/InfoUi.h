#pragma once
// The widget that floats over a unit: its power label, placed each frame over the point it follows
// while it shows (a hidden label costs nothing but the check). The change display (damage, heal,
// block and reward numbers) is deliberately silent: nothing is shown over units.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/hud/CharPower.h"
#include "game/data/CardEnums.h"

namespace Engine {
class Camera;
}

namespace Vexlore {

class SpecialAbiStat;

class InfoUi : public Engine::Behaviour {
    // What every frame's Update and LateUpdate read, first, so it shares the widget's first cache
    // lines with what the passes read of every behaviour.
    bool inView_ = true;
    bool labelWanted_ = true;

public:
    // The power label has been switched on.
    bool activeHp = false;

    InfoUi();
    // A copy wants its label as the original does, and is listed with the wanted labels on its own.
    InfoUi(const InfoUi& other);
    InfoUi& operator=(const InfoUi&) = delete;
    ~InfoUi() override;

    Engine::Vec3 offset{0, 0.7f, 0};
    // The health bar part of the template; nothing updates it during play.
    Engine::Ref<Engine::GameObject> health;
    Engine::Ref<CharPower> power;
    // Number template of the change display.
    Engine::Ref<Engine::GameObject> dmgObj;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Camera> mainCamera;

    void Start() override;
    void Update() override;
    // Once every label has been placed: shrinks this label as far as its closest neighbour needs.
    void LateUpdate() override;
    void OnCloned(const Engine::CloneMap& map) override;

    // Change displays; both end at once and show nothing.
    void ShowChange(float dmg, StatusIcon statusType, const SpecialAbiStat* effect);
    void ShowChange(const std::string& content, Engine::Color textColor, float duration, float height,
                    StatusIcon statusType);

    void ShowPowerLabel(bool shown);
    // The battle has entered the strategy view: widgets waiting for it come back to their Update.
    static void StrategyBegins();
    bool PowerLabelShown() const { return labelWanted_; }
    // Whether the followed point was in front of the camera at the last placement.
    bool inView() const { return inView_; }
    // The label's scale from its neighbours' spacing: 1 when it stands clear, never below this.
    static constexpr float kSmallestLabelScale = 0.76f;
    float labelScale() const { return labelScale_; }

private:
    // Over the followed point, and the parts that need it shown or hidden by whether the point is
    // in front of the camera.
    void Place();
    void ApplyLabel();
    bool LabelOnScreen() const;
    // The screen size of the label with its health bar at scale 1.
    Engine::Vec2 LabelFootprint() const;

    // Every widget whose label is wanted, kept by the widgets themselves, so that spacing a label
    // visits the few wanted ones instead of every widget under the canvas.
    void ListWanted(bool wanted);
    static std::vector<InfoUi*>& Wanted();
    // Takes the widget out of the passes while it has nothing to do there: hidden, it neither
    // follows its unit nor spaces its label; before its label is first switched on it waits for the
    // strategy view, listed with the widgets StrategyBegins() brings back.
    void StepOutWhileIdle();
    void ListWaiting(bool waiting);
    // Puts this widget on `list` or takes it off, keeping its place there in `slot`.
    void Enlist(std::vector<InfoUi*>& list, int InfoUi::*slot, bool in);
    static std::vector<InfoUi*>& Waiting();

    float labelScale_ = 1;
    int wantedSlot_ = -1;   // place in Wanted() while the label is wanted
    int waitingSlot_ = -1;  // place in Waiting() while out of Update until the strategy view
};

}  // namespace Vexlore
