#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace Engine {

// A sprite (or a plain colour when it has none) in the widget's rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::string sprite;  // a name from the sprite table
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;    // an Origin... value of the method
    float fillAmount = 1;  // 0..1 (clamped when drawn)
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Makes the rectangle the sprite's size (nothing for an unknown or missing sprite).
    void SetNativeSize();
    // The filled part in the unit square (see FillPolygon); the whole square unless Filled.
    std::vector<Vec2> VisiblePolygon() const;
};

}  // namespace Engine
