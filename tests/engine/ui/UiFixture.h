#pragma once
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Ui.h"

namespace UiTest {

using namespace Engine;

// A 1080 x 1920 screen with one canvas at scale 1, so canvas units are screen pixels.
class UiFixture : public ::testing::Test {
protected:
    WorldScope scope;
    InputSimulator sim{scope.world()};
    Canvas* canvas = CreateCanvas("Canvas");

    void Frame(int n = 1) { sim.Frames(n); }

    // A widget whose centre is at `center` (screen pixels when its parent is the canvas).
    GameObject* Widget(const std::string& name, Transform* parent, Vec2 center, Vec2 size) {
        GameObject* go = CreateWidget(name, parent ? parent : &canvas->transform());
        RectTransform::Of(*go)->Set(Vec2(0, 0), Vec2(0, 0), Vec2(0.5f, 0.5f), center, size);
        return go;
    }
    Image* Img(const std::string& name, Vec2 center, Vec2 size, Transform* parent = nullptr) {
        return Widget(name, parent, center, size)->AddComponent<Image>();
    }
    // A button with an image that counts its clicks.
    Button* Btn(const std::string& name, Vec2 center, Vec2 size, int* clicks, Transform* parent = nullptr) {
        Image* img = Img(name, center, size, parent);
        Button* b = img->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

}  // namespace UiTest
