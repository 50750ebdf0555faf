/*
 * Builds widget tweens from the generic ones that work on a getter and a setter. Each shortcut
 * says what to read and write on its widget, and Own ties the tween to the component's lifetime.
 * Colour and fade of a Graphic reuse the generic DOColor and DOFade, while the rest go through
 * Value.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweens {
namespace {

// The target is the component and the link is its object, so a kill by either finds the tween. The
// Ref in the check turns null once the component is gone; the getters and setters hold raw
// pointers and rely on the tween stopping then.
template <class C>
Tween Own(C& c, Tween t) {
    return t.SetTarget(&c).SetLink(static_cast<const void*>(c.gameObject()),
                                   [ref = Ref<C>(&c)] { return ref.get() != nullptr; });
}

// get and set receive the widget as an argument, so the callers' lambdas capture nothing; the
// pointer is bound here.
template <class C, class T, class Get, class Set>
Tween Value(C& c, Get get, Set set, const T& to, float duration) {
    C* p = &c;
    return Own(c, To<T>([p, get] { return get(*p); }, [p, set](const T& v) { set(*p, v); }, to, duration));
}

}  // namespace

// Moves the graphic's own colour, not its tint, so a control that pushes its state colour every
// frame does not overwrite the animation.
Tween DOColor(Graphic& g, Color to, float duration) {
    Graphic* p = &g;
    return Own(
        g, Tweens::DOColor([p] { return p->color; }, [p](const Color& c) { p->color = c; }, to, duration));
}

Tween DOFade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    return Own(
        g, Tweens::DOFade([p] { return p->color; }, [p](const Color& c) { p->color = c; }, alpha, duration));
}

// Fades everything below the group at once: the widget walk multiplies this alpha into what the
// graphics inherit, and their own colours stay as they are.
Tween DOFade(CanvasGroup& group, float alpha, float duration) {
    return Value<CanvasGroup, float>(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; }, alpha,
        duration);
}

Tween DOFillAmount(Image& image, float to, float duration) {
    return Value<Image, float>(
        image, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.fillAmount = v; }, to,
        duration);
}

// Writes both coordinates at each step, so it contends with an X or Y tween running on the same
// rectangle.
Tween DOAnchorPos(RectTransform& rect, Vec2 to, float duration) {
    return Value<RectTransform, Vec2>(
        rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vec2& v) { r.SetAnchoredPosition(v); }, to, duration);
}

// The other coordinate is read back at each step instead of being captured at the start, so an X
// and a Y tween can run together on one rectangle.
Tween DOAnchorPosX(RectTransform& rect, float to, float duration) {
    return Value<RectTransform, float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition(Vec2(v, r.anchoredPosition().y)); }, to,
        duration);
}

Tween DOAnchorPosY(RectTransform& rect, float to, float duration) {
    return Value<RectTransform, float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition(Vec2(r.anchoredPosition().x, v)); }, to,
        duration);
}

Tween DOSizeDelta(RectTransform& rect, Vec2 to, float duration) {
    return Value<RectTransform, Vec2>(
        rect, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, const Vec2& v) { r.SetSizeDelta(v); }, to, duration);
}

// Steps go through SetValue, so listeners are called whenever the clamped value changes. With
// wholeNumbers, a tween from 0 to 3 can show only 0, 1, 2 and 3 and is silent in between.
Tween DOValue(Slider& slider, float to, float duration) {
    return Value<Slider, float>(
        slider, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); }, to, duration);
}

Tween DONormalizedPos(ScrollRect& scroll, Vec2 to, float duration) {
    return Value<ScrollRect, Vec2>(
        scroll, [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, const Vec2& v) { s.SetNormalizedPosition(v); }, to, duration);
}

Tween DOVerticalNormalizedPos(ScrollRect& scroll, float to, float duration) {
    return Value<ScrollRect, float>(
        scroll, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, to, duration);
}

}  // namespace Engine::Tweens
