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
    background->color = Engine::Color{0.12f, 0.16f, 0.28f, 1};
    ui->background = background;

    // The title picture: the castle the levels are fought for, the name over it.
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
        MakeImage("ProgressBg", &uiObject->transform(), Engine::Color{0.05f, 0.05f, 0.08f, 1},
                  Engine::Vec2(kBarWidth, kBarHeight), Engine::Vec2(0, -640));
    Engine::Image* bar = MakeImage("ProgressBar", &barBg->transform(), Engine::Color{0.98f, 0.78f, 0.2f, 1},
                                   Engine::Vec2(0, kBarHeight));
    // Grows to the right from the background's left edge.
    Engine::RectTransform::Require(*bar->gameObject())
        .Set(Engine::Vec2(0, 0.5f), Engine::Vec2(0, 0.5f), Engine::Vec2(0, 0.5f), Engine::Vec2(0, 0),
             Engine::Vec2(0, kBarHeight));
    ui->progressBg = Engine::RectTransform::Of(*barBg->gameObject());
    ui->progressBar = Engine::RectTransform::Of(*bar->gameObject());

    loading->loadingUi = ui;
}

}  // namespace Vexlore::Content
