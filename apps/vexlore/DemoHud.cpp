/*
 * Builds the demo's screen widgets in code under one canvas, with fixed texts and amounts. The
 * helpers build on each other: Box makes a placed widget, Img and Label add a picture or text to
 * it, and Pill joins them into one piece. Two parts do something after that: a ring that fills
 * with time, and a button that opens the ad placeholder and answers with a toast.
 */
#include "DemoHud.h"

#include <cmath>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/Toast.h"
#include "engine/ui/Ui.h"

namespace Demo {

using namespace Engine;

namespace {

// Both anchors are the same point, so the size doesn't stretch with the parent, and pos leads from
// that point to the widget's centre. A 300 wide pill at anchor {0, 1} and pos {190, -90} spans 40
// to 340 from the left edge.
GameObject* Box(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* go = CreateWidget(name, parent);
    RectTransform::Of(*go)->Set(anchor, anchor, Vec2(0.5f, 0.5f), pos, size);
    return go;
}

Image* Img(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
           const std::string& sprite, Color c) {
    auto* img = Box(name, parent, anchor, pos, size)->AddComponent<Image>();
    img->sprite = sprite;
    img->color = c;
    // Pictures let presses through unless the caller turns this back on, as the Boost button does.
    img->raycastTarget = false;
    return img;
}

Text* Label(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
            const std::string& text, int fontSize, TextAnchor align, Color c = {1, 1, 1, 1}) {
    auto* t = Box(name, parent, anchor, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = c;
    t->font = "Bold";
    t->raycastTarget = false;
    return t;
}

// A currency pill: dark rounded strip, an icon and the amount.
void Pill(Transform* parent, Vec2 anchor, Vec2 pos, const std::string& icon, Color iconColor,
          const std::string& amount) {
    Image* bg = Img("Pill", parent, anchor, pos, {300, 92}, "rounded:0.5", {0.05f, 0.08f, 0.16f, 0.6f});
    Img("Icon", &bg->transform(), {0, 0.5f}, {50, 0}, {76, 76}, icon, iconColor);
    Label("Amount", &bg->transform(), {0.5f, 0.5f}, {30, 0}, {200, 80}, amount, 48, TextAnchor::MiddleCenter);
}

// Fills the cooldown ring over time so the picture moves.
class Cooldown : public Behaviour {
public:
    Image* ring = nullptr;
    void Update() override {
        // The fraction of a quarter turn per second: the ring fills in 4 s and starts again, so at
        // 5 s it stands at 0.25.
        if (ring) ring->fillAmount = std::fmod(Time::time() * 0.25f, 1.0f);
    }
};

}  // namespace

void BuildHud() {
    Canvas* canvas = CreateCanvas("Hud", 0);
    Transform* root = &canvas->transform();
    Pill(root, {0, 1}, {190, -90}, "circle", {1, 0.78f, 0.15f, 1}, "1.2K");
    Pill(root, {1, 1}, {-190, -90}, "glyph:\u2666", {0.75f, 0.35f, 1, 1}, "35");
    Label("Level", root, {0.5f, 1}, {0, -200}, {600, 100}, "Level 1", 72, TextAnchor::MiddleCenter);

    // Power bar: the allies' share of the total power in blue over the enemies' red.
    Image* bg =
        Img("PowerBg", root, {0, 0.5f}, {70, 120}, {56, 640}, "rounded:0.5", {0.9f, 0.25f, 0.2f, 0.95f});
    Image* fill =
        Img("PowerBar", &bg->transform(), {0.5f, 0.5f}, {0, 0}, {56, 640}, "rounded:0.5", {0.2f, 0.5f, 1, 1});
    // The blue bar has the same size and place as the red one and covers it; cutting its fill is
    // what lets the red show.
    fill->type = Image::Type::Filled;
    fill->fillMethod = FillMethod::Vertical;
    // 300 / (300 + 100) = 0.75, from the two power labels below. Nothing links them, so change all
    // three together.
    fill->fillAmount = 0.75f;
    Label("PlayerPower", root, {0, 0.5f}, {150, -150}, {160, 60}, "300", 44, TextAnchor::MiddleLeft,
          {0.55f, 0.75f, 1, 1});
    Label("EnemyPower", root, {0, 0.5f}, {150, 400}, {160, 60}, "100", 44, TextAnchor::MiddleLeft,
          {1, 0.6f, 0.55f, 1});
    Label("PowerChange", root, {0, 0.5f}, {150, -90}, {200, 60}, "<color=#40ff60>+40</color>", 40,
          TextAnchor::MiddleLeft);

    // Start prompt and a round button with a cooldown ring.
    Label("Start", root, {0.5f, 0}, {0, 420}, {900, 90}, "Drag to run  \u261D", 64, TextAnchor::MiddleCenter);
    Image* btn = Img("Boost", root, {1, 0}, {-150, 200}, {170, 170}, "circle", {0.15f, 0.2f, 0.35f, 0.85f});
    // The ring and the bolt on top stay off, so that a press on them still reaches the button.
    btn->raycastTarget = true;
    // Shows the rewarded-video placeholder, then a toast with the answer.
    btn->gameObject()->AddComponent<Button>()->onClick.AddListener([] {
        // When Reserve says no, nothing opens and no toast appears. The answer's callback captures
        // nothing, so it doesn't depend on these widgets still being there.
        if (!AdOverlay::Reserve()) return;
        AdOverlay::Open(AdKind::Rewarded, "demo_boost", [](AdAnswer a) {
            Toast::Show(a == AdAnswer::Watch ? "Boost earned!" : "Video closed early: no boost");
        });
    });
    Image* ring =
        Img("Ring", &btn->transform(), {0.5f, 0.5f}, {0, 0}, {170, 170}, "ring:0.12", {1, 0.8f, 0.2f, 1});
    ring->type = Image::Type::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(Origin360::Top);
    Img("Bolt", &btn->transform(), {0.5f, 0.5f}, {0, 0}, {90, 90}, "glyph:\u26A1", {1, 0.85f, 0.25f, 1});
    // The behaviour sits on the button and points to the ring, which is the button's child.
    btn->gameObject()->AddComponent<Cooldown>()->ring = ring;

    Label("Note", root, {0.5f, 0}, {0, 60}, {1000, 50}, "Renderer demo scene: the game's boot replaces it",
          30, TextAnchor::MiddleCenter, {1, 1, 1, 0.6f});
}

}  // namespace Demo
