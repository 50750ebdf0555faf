/*
 * Gives a label's string as coloured runs or as bare text; with richText off, tags stay in as
 * ordinary characters.
 */
#include "engine/ui/Text.h"

namespace Engine {

std::vector<TextRun> Text::Runs() const {
    if (!richText) return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text, color}};
    return ParseRichText(text, color);
}

std::string Text::PlainText() const {
    return richText ? StripRichText(text) : text;
}

}  // namespace Engine
