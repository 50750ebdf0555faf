#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/ui/TextAnchor.h"  // the one alignment enum, shared with widget texts
#include "engine/visual/Visual.h"

namespace Engine {

// Text in the world, in the object's xy plane facing −z: card faces, gate labels, floating
// captions. `characterSize` is the font size (em height) in world units, before the object's
// scale. Lines break at '\n'; `<color=…>` runs work as in widget texts, and so do `<b>` and
// `<size=N%>`. The optional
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
