/*
 * Decorates a result panel that already has its title: a burst of rays with a glow, an emblem, and
 * a ribbon with two tails. The win flag picks the colours and the emblem's picture. Draw order
 * follows sibling order, so the burst is moved to the front of the child list and the title to its
 * end, with the ribbon parts created between the two moves.
 */
#include "content/meta/ResultScreenArt.h"

#include <string>

#include "content/GamePictures.h"
#include "content/meta/MetaWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vexlore::Content {

using namespace MetaUi;
using Engine::Vec2;

namespace {

constexpr int kRays = 12;
constexpr float kEmblemSize = 300;
// The emblem stands on the panel's top edge, mostly above it.
constexpr float kEmblemAt = 40;

// Anchors the piece to the top of its parent and keeps it from catching the pointer, so decoration
// does not take taps meant for buttons.
Engine::Image* Shape(const std::string& name, Engine::Transform* parent, Engine::Color color, Vec2 at,
                     Vec2 size, const char* sprite) {
    Engine::Image* image = Box(name, parent, color, at, size, kTop);
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

}  // namespace

void DressResultPanel(Engine::Image& panel, Engine::Text& title, bool win) {
    Engine::Transform* p = &panel.transform();
    const Engine::Color light = win ? Engine::Color(1, 0.85f, 0.3f, 1) : Engine::Color(0.6f, 0.65f, 0.75f, 1);

    // The burst: soft rays round a glow, behind everything else on the panel.
    Engine::GameObject* burst = Node("Burst", p, Vec2(0, kEmblemAt), Vec2(10, 10), kTop);
    burst->transform().SetAsFirstSibling();
    for (int i = 0; i < kRays; ++i) {
        Engine::Image* ray = Shape("Ray" + std::to_string(i), &burst->transform(),
                                   Engine::Color(light.r, light.g, light.b, win ? 0.16f : 0.08f), Vec2(0),
                                   Vec2(620, 44), "rounded:0.5");
        // Shape anchors to the top edge; the rays need the middle of the burst node instead.
        Engine::RectTransform::Of(*ray->gameObject())->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        // Half a turn is shared out, 180 / 12 = 15 degrees a step, from 0 to 165; a bar turned by
        // 180 would lie along the first one again.
        ray->transform().SetLocalEulerAngles(Engine::Vec3(0, 0, 180.f / kRays * static_cast<float>(i)));
    }
    Engine::Image* glow = Shape("Glow", &burst->transform(), Engine::Color(light.r, light.g, light.b, 0.22f),
                                Vec2(0), Vec2(420, 420), "circle");
    Engine::RectTransform::Of(*glow->gameObject())->SetAnchors(Vec2(0.5f), Vec2(0.5f));

    Engine::Image* emblem =
        Shape("Emblem", p, Engine::Color(1, 1, 1, 1), Vec2(0, kEmblemAt), Vec2(kEmblemSize, kEmblemSize),
              win ? GamePictures::kTrophy : GamePictures::kDefeat);
    if (!win) emblem->material = "Grayscale";

    // The ribbon behind the title, with its two tails folded behind.
    const Engine::RectTransform* titleRect = title.rectTransform();
    // The shapes use the top anchor, so the title must use it too for the ribbon to land behind
    // it.
    const Vec2 at = titleRect ? titleRect->anchoredPosition() + Vec2(0, 0) : Vec2(0, -100);
    const Engine::Color band =
        win ? Engine::Color(0.86f, 0.15f, 0.15f, 1) : Engine::Color(0.3f, 0.33f, 0.42f, 1);
    const Engine::Color fold(band.r * 0.6f, band.g * 0.6f, band.b * 0.6f, 1);
    // Each tail spans 285 to 405 from the middle and the ribbon reaches 320, so 35 units are
    // tucked under it. The tails are created first for that reason.
    for (int side : {-1, 1})
        Shape(side < 0 ? "RibbonTailL" : "RibbonTailR", p, fold,
              at + Vec2(345.f * static_cast<float>(side), -26), Vec2(120, 92), "rounded:0.12");
    Shape("Ribbon", p, band, at, Vec2(640, 130), "rounded:0.18");
    // The title is older than the ribbon and would be covered by it without this move.
    title.transform().SetAsLastSibling();
    title.outline = Engine::Color(0.25f, 0.05f, 0.02f, 0.85f);
    title.font = "Bold";
}

}  // namespace Vexlore::Content
