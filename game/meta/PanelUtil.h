#pragma once
// Small null-safe setters the meta screens share: a designer reference left empty is skipped, so
// every panel also runs without its screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vexlore {
struct DataHero;
}

namespace Vexlore::PanelUtil {

inline void Show(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
template <class T>
inline void ShowOf(const Engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
inline void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
inline void SetFill(const Engine::Ref<Engine::Image>& image, float amount) {
    if (image) image->fillAmount = amount;
}
// The hero catalogue, or null when the data is not loaded (a screen tested on its own).
const DataHero* HeroCatalogue();
// A stat for display: up to two decimals, trailing zeros dropped ("5", "0.5", "1.25").
std::string FormatStat(float value);
// A button's first child is its "not available" overlay.
void ShowOverlay(const Engine::Ref<Engine::Button>& button, bool shown);
// Enabled and pressable, or neither.
void Enable(const Engine::Ref<Engine::Button>& button, bool enabled);
// The shared press bounce: the button shrinks to 0.8 and back over 0.2 s when pressed.
void PressBounce(const Engine::Ref<Engine::Button>& button);
// A press that was refused (the player cannot pay): the button shakes from side to side and comes
// back to its place. A second refusal while it shakes starts again from that place.
void ShakeRefused(Engine::Button& button);
bool IsShakingRefused(const Engine::Button& button);
constexpr float kRefusedShake = 22;  // canvas units to each side
constexpr float kRefusedShakeTime = 0.4f;

}  // namespace Vexlore::PanelUtil
