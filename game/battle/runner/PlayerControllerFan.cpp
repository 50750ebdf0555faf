// The fan the hand is laid out in: cards spread along an arc, tilted away from the middle, the
// right-hand ones drawn on top.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/EulerAngles.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/runner/PlayerController.h"

namespace Vexlore {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// `spacing`: how far apart the fan sets its cards, in the hand's units.
void SetSortingOrder(Card& card, int order, int count, float spacing) {
    if (Engine::SpriteRenderer* face = card.card.get()) face->sortingOrder = order;
    if (Engine::SpriteRenderer* avatar = card.picture.get()) avatar->sortingOrder = order;
    if (Engine::TextMesh* text = card.label.get()) text->sortingOrder = order;
    // Every card but the top one has its right-hand part under the next; what shows of it is the
    // spacing, in the card's own units (a card of the hand is shown at full size in the battle).
    card.SetLabelCovered(order < count, spacing);
}

float Spacing(const std::vector<PlayerController::FanSlot>& slots) {
    return slots.size() < 2 ? 0.f : std::abs(slots[1].offset.x - slots[0].offset.x);
}

void PlaceInSlot(Engine::Transform& t, Engine::Vec3 first, const PlayerController::FanSlot& slot) {
    t.SetLocalPosition(first + slot.offset);
    t.SetLocalEulerAngles(Engine::Vec3(0, 0, slot.angle));
}
}  // namespace

float PlayerController::VisibleWidth() {
    const Engine::Camera* cam = Engine::Camera::main();
    if (!cam) return 0;
    if (cam->orthographic)
        return 2 * cam->orthographicSize * static_cast<float>(Engine::Screen::width()) /
               static_cast<float>(Engine::Screen::height());
    // A width is never negative: the camera may stand behind the world's origin.
    return std::tan(cam->fieldOfView / 2 * kDegToRad) * std::abs(cam->transform().position().z) * 2;
}

std::vector<PlayerController::FanSlot> PlayerController::FanLayout(int count, float visibleWidth,
                                                                   float lengthRatio, float angle) {
    std::vector<FanSlot> out;
    if (count <= 0) return out;
    const float n = static_cast<float>(count);
    const float s = lengthRatio * (count < 6 ? std::min(visibleWidth * 0.7f / n, 0.5f) : 2.5f / n);
    const float h = s / 2;
    const float a = angle * n > 60 ? 60 / n : angle;
    const bool odd = count % 2 == 1;
    for (int i = 0; i < count; ++i) {
        const int g = i - count / 2;
        const float fg = static_cast<float>(g);
        FanSlot slot;
        const float x = odd ? s * fg : s * fg + h;
        const float y =
            g == 0 ? 0.f
                   : -std::abs(x / std::tan((180 - a * static_cast<float>(std::abs(g))) / 2 * kDegToRad));
        slot.offset = Engine::Vec3(x, y, -0.01f * static_cast<float>(i));
        slot.angle = odd ? -a * fg : -a / 2 - a * fg;
        out.push_back(slot);
    }
    return out;
}

void PlayerController::KillLayoutTweens() {
    for (auto* list : {&move1, &rotate1, &move2, &rotate2}) {
        for (const Engine::Tween& t : *list) t.Kill();
        list->clear();
    }
}

std::vector<PlayerController::FanSlot> PlayerController::FanSlots() {
    KillLayoutTweens();
    std::erase_if(listCard, [](const Engine::Ref<Card>& c) { return !c; });
    if (listCard.empty()) return {};
    return FanLayout(static_cast<int>(listCard.size()), VisibleWidth(), cardLengthRatio, cardAngle);
}

Engine::Vec3 PlayerController::FanOrigin() const {
    return cardFirstPos ? cardFirstPos->localPosition() : Engine::Vec3(0);
}

void PlayerController::UpdateListPos2() {
    const auto slots = FanSlots();
    const int n = static_cast<int>(slots.size());
    const Engine::Vec3 first = FanOrigin();
    for (int i = 0; i < n; ++i) {
        Card& card = *listCard[static_cast<size_t>(i)];
        PlaceInSlot(card.transform(), first, slots[static_cast<size_t>(i)]);
        SetSortingOrder(card, i + 1, n, Spacing(slots));
    }
}

void PlayerController::UpdateListPos() {
    const auto slots = FanSlots();
    const int n = static_cast<int>(slots.size());
    const Engine::Vec3 first = FanOrigin();
    for (int i = 0; i < n; ++i) {
        Card& card = *listCard[static_cast<size_t>(i)];
        const FanSlot& slot = slots[static_cast<size_t>(i)];
        Engine::Transform& t = card.transform();
        SetSortingOrder(card, i + 1, n, Spacing(slots));
        if (i < n - 1) {
            PlaceInSlot(t, first, slot);
            continue;
        }
        // The newest card grows, spins twice and rises, then drops into its place.
        Engine::Sequence seq = Engine::Tweens::NewSequence();
        seq.Append(Engine::Tweens::DOScale(t, 1.f, 0.6f));
        seq.Join(Engine::Tweens::DOLocalRotate(t, Engine::Vec3(0, 720, 0), 0.6f,
                                               Engine::RotateMode::LocalAxisAdd));
        seq.Join(Engine::Tweens::DOLocalMoveY(t, 1.f, 0.6f).SetRelative());
        seq.Append(Engine::Tweens::DOLocalMove(t, first + slot.offset, 0.25f));
        seq.Join(Engine::Tweens::DOLocalRotate(t, Engine::Vec3(0, 0, slot.angle), 0.25f));
        seq.SetLink(card.gameObject());
        move1.push_back(seq);
    }
}

}  // namespace Vexlore
