/*
 * Widget helpers for the meta screens: the hero catalogue lookup, stat text, button state and two
 * button animations. The animations are kept apart by their tween key: the bounce runs on the
 * button's transform, the shake on the button itself, so stopping one leaves the other running.
 * IsShakingRefused looks for the key that ShakeRefused sets.
 */
#include "game/meta/PanelUtil.h"

#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"

namespace Vexlore::PanelUtil {

const DataHero* HeroCatalogue() {
    const DataContainer* container = DataContainer::Instance();
    return container ? container->GetData<DataHero>() : nullptr;
}

// Trailing zeros go first, then a bare point: 5 becomes "5.00", "5.", "5", while 100 keeps its own
// zeros because the point stops the loop. A tiny negative such as -0.001 prints as "-0.00" and
// ends as "0".
std::string FormatStat(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void ShowOverlay(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (!button || button->transform().childCount() == 0) return;
    button->transform().GetChild(0)->gameObject()->SetActive(shown);
}

void Enable(const Engine::Ref<Engine::Button>& button, bool enabled) {
    if (button) button->interactable = enabled;
}

void PressBounce(const Engine::Ref<Engine::Button>& button) {
    if (!button) return;
    Engine::Ref<Engine::Button> b = button;
    // Each call adds another listener, so call this once per button.
    b->onClick.AddListener([b] {
        if (!b) return;
        Engine::Transform& t = b->transform();
        // A press during a bounce starts over from full size instead of from a half-shrunk scale.
        Engine::Tweens::Kill(&t);
        t.SetLocalScale(Engine::Vec3(1));
        Engine::Tweens::DOScale(t, 0.8f, 0.1f).OnComplete([b] {
            if (b) Engine::Tweens::DOScale(b->transform(), 1.f, 0.1f);
        });
    });
}

// A running shake is completed before the new one starts; stopped midway, its offset would become
// the new resting place.
void ShakeRefused(Engine::Button& button) {
    Engine::RectTransform* rect = Engine::RectTransform::Of(*button.gameObject());
    if (!rect) return;
    // Keyed on the button, so that it leaves the press bounce on the transform alone.
    Engine::Tweens::Kill(&button, true);
    Engine::Ref<Engine::RectTransform> ref(rect);
    Engine::Tweens::Punch([ref] { return ref ? ref->anchoredPosition() : Engine::Vec2(0); },
                          [ref](const Engine::Vec2& at) {
                              if (ref) ref->SetAnchoredPosition(at);
                          },
                          Engine::Vec2(kRefusedShake, 0), kRefusedShakeTime, 5, 1)
        .SetTarget(&button)
        .SetLink(button.gameObject());
}

bool IsShakingRefused(const Engine::Button& button) {
    return Engine::Tweens::IsTweening(&button);
}

}  // namespace Vexlore::PanelUtil
