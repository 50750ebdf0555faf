#pragma once
// Shortcuts that animate widgets. Each targets the widget's component (Tweens::Kill(&image)) and is
// linked to its object (Tweens::Kill(gameObject)); it stops by itself once the component is gone.
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
}  // namespace Engine

namespace Engine::Tweens {

// Colour of an image or text; DOFade moves its alpha only.
Tween DOColor(Graphic& graphic, Color to, float duration);
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOFade(CanvasGroup& group, float alpha, float duration);
Tween DOFillAmount(Image& image, float to, float duration);
Tween DOAnchorPos(RectTransform& rect, Vec2 to, float duration);
Tween DOAnchorPosX(RectTransform& rect, float to, float duration);
Tween DOAnchorPosY(RectTransform& rect, float to, float duration);
Tween DOSizeDelta(RectTransform& rect, Vec2 to, float duration);
Tween DOValue(Slider& slider, float to, float duration);
Tween DONormalizedPos(ScrollRect& scroll, Vec2 to, float duration);
Tween DOVerticalNormalizedPos(ScrollRect& scroll, float to, float duration);

}  // namespace Engine::Tweens
