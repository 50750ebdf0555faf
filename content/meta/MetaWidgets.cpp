/*
 * Builds the meta screens' widgets in layers. A placed rectangle is the base, an image or a text
 * is added to it, and buttons, badges, icons and dimmed panels are put together from those.
 * Widgets are parented as they are made, and the returned pointer lets the caller adjust them
 * further.
 */
#include "content/meta/MetaWidgets.h"

#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace Vexlore::Content::MetaUi {

// The same anchor is passed twice, so the rectangle hangs from a single point and keeps its size
// when the parent's size changes. With the pivot at its centre, position (0, -200) on kTop puts
// the middle 200 units below the parent's top edge.
Engine::GameObject* Node(const std::string& name, Engine::Transform* parent, Engine::Vec2 position,
                         Engine::Vec2 size, Engine::Vec2 anchor) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    Engine::RectTransform::Require(*go).Set(anchor, anchor, kCenter, position, size);
    return go;
}

Engine::GameObject* Fill(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    Engine::RectTransform::Require(*go).Stretch();
    return go;
}

Engine::Image* Box(const std::string& name, Engine::Transform* parent, Engine::Color color,
                   Engine::Vec2 position, Engine::Vec2 size, Engine::Vec2 anchor) {
    auto* image = Node(name, parent, position, size, anchor)->AddComponent<Engine::Image>();
    image->color = color;
    return image;
}

Engine::Image* DimmedPanel(const std::string& name, Engine::Transform* parent, Engine::Vec2 size,
                           Engine::Vec2 position, Engine::Color dim, Engine::Color panel) {
    Engine::Image* layer = Box(name, parent, dim, Engine::Vec2(0), Engine::Vec2(1080, 1920));
    // Stretching replaces the 1080 x 1920 given above, so the dimmer also covers a screen of
    // another shape.
    Engine::RectTransform::Of(*layer->gameObject())->Stretch();
    Engine::Image* box = Box("Box", &layer->transform(), panel, position, size);
    box->sprite = Kit::kPanel;
    return box;
}

Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, int fontSize,
                    Engine::Vec2 position, Engine::Vec2 size, Engine::Vec2 anchor) {
    auto* label = Node(name, parent, position, size, anchor)->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->outline = kTextRim;
    return label;
}

// The caption's colour follows the face's weighted brightness. kGold gives 0.299 + 0.458 + 0.023 =
// 0.78, above 0.62, and takes the dark caption; kBlue gives about 0.46 and keeps the label's own
// colour. A face with alpha 0.5 or less keeps it too, however bright, since what lies behind shows
// through.
Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, const std::string& caption,
                           Engine::Color color, Engine::Vec2 position, Engine::Vec2 size, Engine::Vec2 anchor,
                           int fontSize) {
    Engine::Image* face = Box(name, parent, color, position, size, anchor);
    face->sprite = Kit::kButton;
    auto* button = face->gameObject()->AddComponent<Engine::Button>();
    button->pressDepth = Kit::kPressDepth;
    // Disabled is drawn grey by the skin; it stays solid so the lip does not show through.
    button->colors.disabledColor = Engine::Color(0.8f, 0.8f, 0.8f, 1);
    Engine::Text* label = Label("Caption", &face->transform(), caption, fontSize, Engine::Vec2(0), size);
    // The caption fills the face from here on, so it stays centred if the button is resized later.
    Engine::RectTransform::Of(*label->gameObject())->Stretch();
    // A light face (yellow, cyan) takes a dark caption.
    if (0.299f * color.r + 0.587f * color.g + 0.114f * color.b > 0.62f && color.a > 0.5f)
        label->color = kDarkCaption;
    return button;
}

// The centre sits 8 units in from the parent's corner and the dot is 36 wide, so it reaches 10
// units past the corner on both sides.
Engine::GameObject* Badge(const std::string& name, Engine::Transform* parent) {
    Engine::Image* dot =
        Box(name, parent, kRed, Engine::Vec2(-8, -8), Engine::Vec2(36, 36), Engine::Vec2(1, 1));
    dot->sprite = "circle";
    dot->raycastTarget = false;
    Label("Mark", &dot->transform(), "!", 28, Engine::Vec2(0), Engine::Vec2(36, 36));
    return dot->gameObject();
}

// The whole string must match, so "$5" or "s" gives null, which sends Icon on to its other ways of
// drawing.
const char* CurrencyPicture(const std::string& glyph) {
    if (glyph == "$") return GamePictures::kCoin;
    if (glyph == "S") return GamePictures::kSoul;
    if (glyph == "G") return GamePictures::kGem;
    if (glyph == "K") return GamePictures::kKey;
    if (glyph == "T") return GamePictures::kHammer;
    return nullptr;
}

// The cases are tried in order: a picture, then a symbol, then a letter on a disc. `color` tints
// the last two and is ignored for a picture, which is drawn in plain white to keep its own
// colours.
Engine::Image* Icon(const std::string& name, Engine::Transform* parent, const std::string& glyph,
                    Engine::Color color, Engine::Vec2 position, float size, Engine::Vec2 anchor) {
    // Money has pictures of its own (a gold coin, a purple soul flame, a cyan gem, a gold key, a
    // grey hammer) in place of a letter on a disc.
    // A picture named outright ("icon_cards") is drawn as it is.
    const bool named = glyph.rfind("icon_", 0) == 0 || glyph.rfind("title_", 0) == 0;
    if (const char* picture = named ? glyph.c_str() : CurrencyPicture(glyph)) {
        Engine::Image* icon =
            Box(name, parent, Engine::Color{1, 1, 1, 1}, position, Engine::Vec2(size, size), anchor);
        icon->sprite = picture;
        icon->raycastTarget = false;
        return icon;
    }
    // A symbol (an arrow, a check mark, a star) is drawn in its colour as it is; only a letter or
    // digit sits on a disc.
    if (!glyph.empty() && static_cast<unsigned char>(glyph[0]) >= 0x80) {
        // A first byte of 0x80 or more means a character outside ASCII in UTF-8. The cast matters
        // because plain char may be signed, and the test would then never hold.
        Engine::Image* mark = Box(name, parent, color, position, Engine::Vec2(size, size), anchor);
        mark->sprite = "glyph:bold:" + glyph;
        mark->raycastTarget = false;
        return mark;
    }
    // Plain ASCII text that names no picture ends here, and so does an empty glyph, which leaves a
    // bare disc.
    Engine::Image* disc = Box(name, parent, color, position, Engine::Vec2(size, size), anchor);
    disc->sprite = "circle";
    disc->raycastTarget = false;
    // The letter takes 60 percent of the disc, rounded down: a size of 90 gives a font size of 54.
    Label("Glyph", &disc->transform(), glyph, static_cast<int>(size * 0.6f), Engine::Vec2(0),
          Engine::Vec2(size, size));
    return disc;
}

}  // namespace Vexlore::Content::MetaUi
