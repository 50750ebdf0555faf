#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/visual/Visual.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text in the world, in the object's xy plane facing −z: card faces, gate labels, floating
// captions. `characterSize` is the height of a line in world units (before the object's scale).
// Lines break at '\n'; `<color=…>` runs and `<b>` work as in widget texts. The optional
// background is a rounded quad around the text block, drawn just behind it.
class TextMesh : public Visual {
public:
    TextMesh() : Visual(VisualKind::Text) {}
    explicit TextMesh(std::string t, Color c = {1, 1, 1, 1}, float size = 0.25f)
        : Visual(VisualKind::Text), text(std::move(t)), color(c), characterSize(size) {}

    std::string text;
    Color color{1, 1, 1, 1};
    float characterSize = 0.25f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;
    float lineSpacing = 1.0f;
    bool faceCamera = false;
    // Background: drawn when its alpha is above 0. `backgroundSize` of 0 fits the text plus
    // `backgroundPadding`; a size fixes it (a card face), centred where the text block is anchored.
    Color backgroundColor{0, 0, 0, 0};
    Vec2 backgroundSize{0, 0};
    float backgroundPadding = 0.08f;
    float backgroundCornerRadius = 0.15f;  // fraction of the shorter side
    Color outlineColor{0, 0, 0, 0};        // a dark rim makes text readable on any ground
};

}  // namespace Engine
