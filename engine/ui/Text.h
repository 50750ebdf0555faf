#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// A label. The renderer lays the runs out in the rectangle by alignment, wrapping at its width.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 36;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    std::string font;  // empty: the default font
    float lineSpacing = 1;
    // A rim round the letters (alpha 0: none), so light text reads over the 3D scene; the
    // renderer leaves it off dark text.
    Color outline{0, 0, 0, 0};

    // The text split into coloured runs (one run in the text's colour without rich text).
    std::vector<TextRun> Runs() const;
    // What shows, tags removed.
    std::string PlainText() const;
};

}  // namespace Engine
