#pragma once
// A meta panel shown the way its tab shows it (the panel sets itself up as it is enabled), for
// tools that drive the panels' own buttons. Put away again when the visit ends if it was hidden
// before; `Show` alone leaves it up, as a tab does.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vexlore::Content {

class OpenPanel {
public:
    explicit OpenPanel(const Engine::Ref<Engine::GameObject>& panel) : panel_(panel) {
        if (panel_ && !panel_->activeSelf()) {
            Show(*panel_);
            opened_ = true;
        }
    }
    ~OpenPanel() {
        if (opened_ && panel_) panel_->SetActive(false);
    }
    OpenPanel(const OpenPanel&) = delete;
    OpenPanel& operator=(const OpenPanel&) = delete;

    static void Show(Engine::GameObject& panel) { panel.SetActive(true); }

private:
    Engine::Ref<Engine::GameObject> panel_;
    bool opened_ = false;
};

}  // namespace Vexlore::Content
