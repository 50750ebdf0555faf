#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vexlore {

class Popup;

// How a popup comes and goes. The base reports at once; every animation reports to the scene
// manager when it is done, naming `popup`.
class PopupAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Popup> popup;

    virtual void AnimateIn();
    virtual void AnimateOut();
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void ReportIn();
    void ReportOut();
};

}  // namespace Vexlore
