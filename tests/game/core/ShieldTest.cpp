/*
 * Checks the fades of SceneShield and the spinning icon of LoadingShield. Tests build a shield by
 * hand, start a fade with Show or Hide, advance a fixed time and read colour, active state and
 * rotation. The times sit on either side of a fade's end: after 0.25 seconds it is under way,
 * after 0.55 it is done. LoadingShield is also driven through SceneManager's static calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/navigation/LoadingShield.h"
#include "game/core/navigation/SceneManager.h"
#include "tests/game/core/ShellFixture.h"

using namespace Vexlore;
using Vexlore::Testing::ShellTest;

namespace {
class ShieldTest : public ShellTest {
protected:
    // The guard holds back Awake until the function returns, so the shield wakes with its image
    // and icon already set.
    LoadingShield* MakeLoadingShield() {
        Engine::GameObject* go = Engine::GameObject::Create("LoadingShield");
        auto* image = go->AddComponent<Engine::Image>();
        Engine::GameObject* iconObject = Engine::GameObject::Create("Icon", &go->transform());
        auto* icon = iconObject->AddComponent<Engine::Image>();
        icon->color.a = 0;
        Engine::DeferredAwake defer;  // fields first, as the content does
        auto* shield = go->AddComponent<LoadingShield>();
        shield->image = image;
        shield->icon = icon;
        return shield;
    }
    // How far the icon has turned from its first pose, in degrees (0..180).
    float Spin(LoadingShield* s) {
        // Taking the shorter way round makes both directions read as positive: an angle of 350
        // gives 10, the same as a turn of 10.
        const float z = Engine::ToEuler(s->icon->transform().localRotation()).z;
        return std::min(z, 360.f - z);
    }
};
}  // namespace

TEST_F(ShieldTest, FadesInToTheOpacityAndOutToInactive) {
    Engine::GameObject* go = Engine::GameObject::Create("Shield");
    auto* image = go->AddComponent<Engine::Image>();
    auto* shield = go->AddComponent<SceneShield>();
    EXPECT_EQ(image->color, (Engine::Color{0, 0, 0, 0})) << "black and clear when created";
    go->SetActive(false);

    bool shown = false;
    // The callback must wait for the full opacity; it is checked once midway and once after the
    // end.
    shield->Show(0.8f, [&] { shown = true; });
    EXPECT_TRUE(go->activeSelf());
    Engine::Time::SetTimeScale(0);  // fades run on real time
    Seconds(0.25f);
    EXPECT_GT(image->color.a, 0.1f);
    EXPECT_LT(image->color.a, 0.8f);
    EXPECT_FALSE(shown);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_TRUE(shown);

    shield->Hide();
    Seconds(0.25f);
    // The object has to stay active while it fades out, and is switched off only at the end.
    EXPECT_TRUE(go->activeSelf());
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ShieldTest, ShowingAgainStopsTheFadeOut) {
    Engine::GameObject* go = Engine::GameObject::Create("Shield");
    auto* image = go->AddComponent<Engine::Image>();
    auto* shield = go->AddComponent<SceneShield>();
    shield->Show(1.f);
    Seconds(0.6f);
    shield->Hide();
    Seconds(0.2f);
    // Comes 0.2 seconds into the fade-out. The wait below is long enough for that fade to have
    // ended and switched the object off, had it kept running.
    shield->Show(1.f);
    Seconds(0.6f);
    EXPECT_TRUE(go->activeSelf()) << "the old fade's end does not hide it";
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
}

TEST_F(ShieldTest, LoadingShieldSpinsItsIconOnlyWhileShown) {
    LoadingShield* shield = MakeLoadingShield();
    Frames(10);
    EXPECT_NEAR(Spin(shield), 0.f, 1e-3f) << "the spin is built paused";

    // The 0.7 applies to the background; the icon still fades up to full opacity.
    shield->Show(true, 0.7f);
    Seconds(0.25f);
    EXPECT_GT(Spin(shield), 30.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(shield->icon->color.a, 1.f);
    EXPECT_FLOAT_EQ(shield->image->color.a, 0.7f);

    shield->Hide();
    Seconds(0.6f);
    EXPECT_FALSE(shield->gameObject()->activeSelf());
    EXPECT_FALSE(shield->rotateTween.IsPlaying()) << "paused once the icon has faded";
}

TEST_F(ShieldTest, LoadingShieldWithoutIconAnimationHidesTheIcon) {
    LoadingShield* shield = MakeLoadingShield();
    SceneManager* manager = SceneManager::Instance();
    // The static calls work on the manager's own shield, so it is assigned before ShowLoading.
    manager->loadingShield = shield;
    SceneManager::ShowLoading();
    // Called without arguments, ShowLoading leaves out the icon and darkens the background fully,
    // to 1 rather than 0.7.
    EXPECT_FALSE(shield->icon->gameObject()->activeSelf());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(shield->image->color.a, 1.f);
    SceneManager::HideLoading();
    Seconds(0.6f);
    EXPECT_FALSE(shield->gameObject()->activeSelf());
}

TEST_F(ShieldTest, TheSpinComesBackAfterEveryAnimationWasKilled) {
    LoadingShield* shield = MakeLoadingShield();
    // The paused spin is lost here too, so Show cannot just resume it and has to get a working one
    // again.
    Engine::Tweens::KillAll();  // as the end of the Loading scene does
    shield->Show(true, 0.7f);
    Seconds(0.25f);
    EXPECT_GT(Spin(shield), 30.f);
}
