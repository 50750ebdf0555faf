#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Vexlore {

// Dims the whole screen but a hole over one widget, so the player sees the button a lesson points
// at and presses that very button through the hole. Sits on a rectangle that fills the screen; its
// four dim pieces frame the hole, and its marks (a frame, a hand, a hint) are laid round the hole.
class TutorialSpotlight : public Engine::Behaviour {
public:
    struct Mark {
        enum class Place { OnHole, AboveHole, RowAboveHole };
        // Centre-anchored, in a rectangle that fills this object.
        Engine::Ref<Engine::RectTransform> rect;
        Place place = Place::OnHole;
        // Room between the hole's top and the mark's bottom (above), or round the hole (on it).
        float gap = 0;
    };

    // Top, bottom, left and right of the hole; children of this object, anchored at its centre.
    std::array<Engine::Ref<Engine::RectTransform>, 4> pieces;
    // What the hole shows; none dims everything.
    Engine::Ref<Engine::RectTransform> target;
    std::vector<Mark> marks;
    // Room left round the target, in canvas units.
    float padding = 14;

    void LateUpdate() override;
    // Lays the pieces and marks round the target now.
    void Place();
    // The hole, in this object's local units (empty when there is no target).
    Engine::Rect Hole() const;

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore
