/*
 * Builds the loading screen in code: one canvas holding a LoadingScene, with a full-screen
 * LoadingUi object below it that parents the background, title art, texts and progress bar.
 * Siblings are created back to front, from background to glow, hill, picture and texts. LoadingUi
 * is given the background and the two bar rectangles, and LoadingScene is given the finished
 * LoadingUi at the end.
 */
#include <string>

#include "content/Content.h"
#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "content/shell/ShellContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/boot/LoadingScene.h"
#include "game/core/boot/LoadingUi.h"

namespace Vexlore::Content {

namespace {
constexpr int kLoadingSortingOrder = 500;  // over every screen of the game
// Size of the full bar; the fill shares the height but starts with no width.
constexpr float kBarWidth = 800;
constexpr float kBarHeight = 40;
}  // namespace

void BuildLoadingScene(Engine::Scene& /*scene*/) {
    Engine::Canvas* canvas = MakeCanvas("Loading", kLoadingSortingOrder);
    auto* loading = canvas->gameObject()->AddComponent<LoadingScene>();

    Engine::GameObject* uiObject = MakeFullScreen("LoadingUi", &canvas->transform());
    auto* ui = uiObject->AddComponent<LoadingUi>();
    ui->fakeLoadTime = kFakeLoadTime;

    Engine::GameObject* bgObject = MakeFullScreen("Background", &uiObject->transform());
    auto* background = bgObject->AddComponent<Engine::Image>();
    background->color = Engine::Color{0.1f, 0.14f, 0.3f, 1};
    background->sprite = Kit::kSky;
    ui->background = background;

    // The title picture: the castle the levels are fought for on its hill in a glow, the name
    // over it.
    // Rings of faint light, brighter to the middle: a soft glow without a blurred picture.
    for (int i = 0; i < 4; ++i) {
        // Sides run 980, 830, 680, 530 around one centre. Each disc has alpha 0.06, so the outer
        // rim shows one layer while the middle stacks four, about 0.22 in total with ordinary
        // alpha blending.
        const float side = 980.f - 150.f * static_cast<float>(i);
        Engine::Image* glow =
            MakeImage("TitleGlow" + std::to_string(i), &uiObject->transform(),
                      Engine::Color{0.55f, 0.7f, 1, 0.06f}, Engine::Vec2(side, side), Engine::Vec2(0, 40));
        glow->sprite = "circle";
        glow->raycastTarget = false;
    }
    // A circle sprite stretched to 820 by 200 gives a flat ellipse. Its centre at -250 puts its
    // top at -150, while the picture reaches down to 40 - 320 = -280, so the castle's foot
    // overlaps the hill. It is created before the picture to stay behind it.
    Engine::Image* hill = MakeImage("TitleHill", &uiObject->transform(), Engine::Color{0.3f, 0.62f, 0.3f, 1},
                                    Engine::Vec2(820, 200), Engine::Vec2(0, -250));
    hill->sprite = "circle";
    hill->raycastTarget = false;
    Engine::Image* picture = MakeImage("TitlePicture", &uiObject->transform(), Engine::Color{1, 1, 1, 1},
                                       Engine::Vec2(640, 640), Engine::Vec2(0, 40));
    picture->sprite = GamePictures::kTitle;
    picture->raycastTarget = false;
    Engine::Text* title = MakeText("Title", &uiObject->transform(), "VEXLORE", 150, Engine::Vec2(1000, 200),
                                   Engine::Vec2(0, 480));
    title->font = "Bold";
    title->color = Engine::Color{0.98f, 0.8f, 0.2f, 1};
    title->outline = Engine::Color{0.1f, 0.06f, 0.02f, 0.9f};
    MakeText("Hint", &uiObject->transform(), "Loading...", 48, Engine::Vec2(800, 80), Engine::Vec2(0, -560));

    Engine::Image* barBg =
        MakeImage("ProgressBg", &uiObject->transform(), Engine::Color{0.04f, 0.05f, 0.1f, 0.9f},
                  Engine::Vec2(kBarWidth, kBarHeight), Engine::Vec2(0, -640));
    barBg->sprite = Kit::kBar;
    // A child of the background, so its position and width are measured against that. It starts 0
    // wide; with anchor and pivot both at the left middle, a width of 400 would fill the left half
    // of the 800.
    Engine::Image* bar = MakeImage("ProgressBar", &barBg->transform(), Engine::Color{0.98f, 0.78f, 0.2f, 1},
                                   Engine::Vec2(0, kBarHeight));
    bar->sprite = "rounded:0.5";
    // Grows to the right from the background's left edge.
    Engine::RectTransform::Require(*bar->gameObject())
        .Set(Engine::Vec2(0, 0.5f), Engine::Vec2(0, 0.5f), Engine::Vec2(0, 0.5f), Engine::Vec2(0, 0),
             Engine::Vec2(0, kBarHeight));
    ui->progressBg = Engine::RectTransform::Of(*barBg->gameObject());
    ui->progressBar = Engine::RectTransform::Of(*bar->gameObject());

    loading->loadingUi = ui;
}

}  // namespace Vexlore::Content
