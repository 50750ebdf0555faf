/*
 * Builds the small UI pieces that panels are put together from: pictures, bars, button overlays,
 * dimmed layers, scroll views and grids. Each function creates its nodes under the given parent,
 * sets up their components and hands back the part the caller goes on to use. That part is not
 * always the outermost node: a bar returns the fill inside its track, and a scroll view the
 * content inside its view. Nothing is remembered here between calls.
 */
#include "content/meta/PanelWidgets.h"

#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Widgets.h"
#include "engine/visual/SpriteLooks.h"

namespace Vexlore::Content::PanelUi {

using namespace MetaUi;
using Engine::Vec2;

Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Color color, Vec2 position,
                       Vec2 size, Vec2 anchor) {
    Engine::Image* image = Box(name, parent, color, position, size, anchor);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Engine::Image* Bar(const std::string& name, Engine::Transform* parent, Engine::Color fillColor, Vec2 position,
                   Vec2 size, Vec2 anchor) {
    Engine::Image* track = Box(name, parent, kTrack, position, size, anchor);
    track->sprite = "rounded:0.5";
    track->raycastTarget = false;
    // Created at the track's size, then stretched to it with an inset of 4 units on each side: a
    // 300 x 40 track gets a 292 x 32 fill.
    Engine::Image* fill = Box("Fill", &track->transform(), fillColor, Vec2(0), size);
    Engine::RectTransform::Of(*fill->gameObject())->Stretch(Vec2(4, 4), Vec2(-4, -4));
    fill->sprite = "rounded:0.5";
    fill->type = Engine::Image::Type::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    // Starts empty. Progress is shown by setting fillAmount, from 0 to 1, on the returned image,
    // not by resizing it.
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    return fill;
}

Engine::GameObject* ButtonOverlay(Engine::Button& button) {
    Engine::Image* overlay =
        Box("Overlay", &button.transform(), Engine::Color(0.1f, 0.1f, 0.12f, 0.6f), Vec2(0), Vec2(10));
    // The overlay now takes the button's size; the 10 x 10 it was created with is only a starting
    // value.
    Engine::RectTransform::Of(*overlay->gameObject())->Stretch();
    overlay->sprite = "rounded:0.25";
    overlay->raycastTarget = false;
    overlay->transform().SetAsFirstSibling();
    // Drawn over the face but under the caption: the caption stays readable, greyed by the overlay.
    overlay->gameObject()->SetActive(false);
    return overlay->gameObject();
}

Engine::Image* Dim(const std::string& name, Engine::Transform* parent) {
    Engine::Image* dim = Box(name, parent, kDim, Vec2(0), Vec2(1080, 1920));
    Engine::RectTransform::Of(*dim->gameObject())->Stretch();
    dim->gameObject()->SetActive(false);
    return dim;
}

Engine::Transform* VerticalScroll(const std::string& name, Engine::Transform* parent, Vec2 position,
                                  Vec2 size, Engine::ScrollRect** scroll, float spacing, Vec2 anchor) {
    Engine::Image* view = Box(name, parent, Engine::Color(0, 0, 0, 0.18f), position, size, anchor);
    view->sprite = Kit::kInset;
    view->gameObject()->AddComponent<Engine::RectMask2D>();
    Engine::GameObject* content = Engine::CreateWidget("Content", &view->transform());
    auto& rect = Engine::RectTransform::Require(*content);
    // Anchored and pivoted at the top edge, so that the content grows downwards and the first row
    // stays in place when the fitter changes the height. The width follows the view.
    rect.Set(Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0, size.y));
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = {20, 20, 16, 16};
    layout->childAlignment = Engine::TextAnchor::UpperCenter;
    auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
    // The height comes from the rows: three rows of 100 with a spacing of 16 need 332, plus the
    // padding.
    fitter->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* s = view->gameObject()->AddComponent<Engine::ScrollRect>();
    s->content = &rect;
    s->horizontal = false;
    s->movementType = Engine::ScrollRect::MovementType::Clamped;
    // `scroll` may be null when the caller only needs the content.
    if (scroll) *scroll = s;
    return &content->transform();
}

Engine::Transform* Grid(const std::string& name, Engine::Transform* parent, float width, Vec2 cell,
                        Vec2 spacing, int columns) {
    Engine::GameObject* grid = Node(name, parent, Vec2(0), Vec2(width, cell.y));
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->cellSize = cell;
    layout->spacing = spacing;
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // The column count is fixed, so cells do not wrap to fit `width`: three columns of 240 with
    // gaps of 30 need 780.
    layout->constraintCount = columns;
    layout->childAlignment = Engine::TextAnchor::UpperLeft;
    auto* fitter = grid->AddComponent<Engine::ContentSizeFitter>();
    fitter->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    return &grid->transform();
}

}  // namespace Vexlore::Content::PanelUi
