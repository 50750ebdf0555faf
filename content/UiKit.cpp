/*
 * Holds the look of the interface as a table of skins and offers helpers that build single
 * widgets. RegisterSkins turns each table row into a SpriteLook filed under the skin's name, which
 * an Image then refers to as its sprite. The Make functions create a widget under the given
 * parent, set it up and return a pointer to the new object or to the component added to it.
 */
#include "content/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/visual/SpriteLooks.h"

namespace Vexlore::Content {

namespace Kit {
namespace {

// One row of the skin table. The two flags come last and default to false, so most rows end at
// gloss; the order of the fields must match the columns below.
struct SkinSpec {
    const char* name;
    // For example, 0.26 on a button of 300 by 100 rounds the corners by 26 units, and 0.5 gives
    // fully round ends.
    float corner;  // share of the shorter side
    float shadow, border, borderAlpha, lip, gloss;
    bool frameOnly = false;
    bool round = false;  // a disc rather than a rounded rectangle
};

// The look of the screens: dark navy panels with a thin light rim, raised buttons that sink when
// pressed. Canvas units of the 1080 x 1920 reference.
constexpr SkinSpec kSkins[] = {
    // name     corner  shadow border rim   lip  gloss
    {kButton, 0.26f, 8, 3, 0.32f, 12, 0.24f},
    {kPill, 0.5f, 6, 3, 0.32f, 10, 0.24f},
    {kPanel, 0.045f, 18, 3, 0.16f, 0, 0.07f},
    {kTile, 0.12f, 7, 3, 0.2f, 0, 0.12f},
    {kInset, 0.06f, 0, 2, 0.08f, 0, 0},
    {kBar, 0.5f, 0, 2, 0.14f, 0, 0.05f},
    {kFrame, 0.12f, 0, 8, 1, 0, 0.3f, true},
    {kRound, 0, 6, 3, 0.32f, 10, 0.24f, false, true},
    {kSky, 0, 0, 0, 0, 0, 0.3f},
};

}  // namespace

void RegisterSkins() {
    for (const SkinSpec& spec : kSkins) {
        Engine::SpriteLook look;
        // A round skin becomes a circle and its corner value is not read, which is why the kRound
        // row can leave it at 0.
        look.shape = spec.round ? Engine::SpriteShape{Engine::SpriteShape::Kind::Circle}
                                : Engine::SpriteShape::Rounded(spec.corner);
        look.skin.on = true;
        look.skin.shadow = spec.shadow;
        look.skin.border = spec.border;
        // The rim is white in each skin and only its strength differs, from 0 for kSky to fully
        // opaque for kFrame.
        look.skin.borderColor = Engine::Color(1, 1, 1, spec.borderAlpha);
        look.skin.lip = spec.lip;
        look.skin.gloss = spec.gloss;
        look.skin.frameOnly = spec.frameOnly;
        Engine::SpriteLooks::Register(spec.name, look);
    }
}

}  // namespace Kit

// Without a parent the canvas becomes a root of its own.
Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Engine::GameObject* MakeFullScreen(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    Engine::RectTransform::Require(*go).Stretch();
    return go;
}

Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, Engine::Color color,
                         Engine::Vec2 size, Engine::Vec2 position) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    auto& rect = Engine::RectTransform::Require(*go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto* image = go->AddComponent<Engine::Image>();
    // No sprite is set here. A caller that wants a kit skin assigns one of the Kit names to the
    // returned image, and this colour applies to it.
    image->color = color;
    return image;
}

Engine::Text* MakeText(const std::string& name, Engine::Transform* parent, const std::string& text,
                       int fontSize, Engine::Vec2 size, Engine::Vec2 position) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    auto& rect = Engine::RectTransform::Require(*go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto* label = go->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    // Lets presses pass through the label to what lies beneath; otherwise a caption could catch
    // the taps meant for its button.
    label->raycastTarget = false;
    // A dark, partly transparent outline keeps light text readable on bright plates.
    label->outline = Engine::Color(0.04f, 0.05f, 0.12f, 0.55f);
    return label;
}

}  // namespace Vexlore::Content
