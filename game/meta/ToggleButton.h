#pragma once
// A small on/off switch: a button that flips its state and an image that shows it, in its own
// material when on and in a grey one when off. Every change is told to its callback.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vexlore {

class ToggleButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    std::string grayscaleMaterial = "Grayscale";
    // Optional: says "ON" or "OFF" next to the picture.
    Engine::Ref<Engine::Text> stateText;

    // Remembers the callback and the image's material, shows `active` (telling the callback) and
    // makes a click flip the state.
    void Init(bool active, std::function<void(bool)> toggle);
    void UpdateState(bool active);
    bool Active() const { return _active; }

private:
    std::string _normalMaterial;
    bool _active = false;
    bool normalKnown_ = false;
    std::function<void(bool)> _toggle;
};

}  // namespace Vexlore
