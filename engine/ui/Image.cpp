#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace Engine {

void Image::SetNativeSize() {
    const SpriteInfo* info = sprite.empty() ? nullptr : Sprites::Find(sprite);
    // A picture with no size in the table (most are drawn by name at their rectangle's size)
    // keeps the rectangle as it is; that is no fault worth a warning.
    if (!info) return;
    RectTransform& rt = RectTransform::Require(*gameObject());
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, info->size.x);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, info->size.y);
}

std::vector<Vec2> Image::VisiblePolygon() const {
    if (type != Type::Filled) return {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    return FillPolygon(fillMethod, fillOrigin, fillAmount, fillClockwise);
}

}  // namespace Engine
