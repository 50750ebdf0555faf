#pragma once
// Small builders for the widgets the content scenes are made of.
#include <string>

#include "engine/base/Math.h"

namespace Engine {
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Vexlore::Content {

// A root canvas (or one under `parent`), matching the 1080 x 1920 reference on its width.
Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder, Engine::Transform* parent = nullptr);
// A widget filling its parent.
Engine::GameObject* MakeFullScreen(const std::string& name, Engine::Transform* parent);
Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, Engine::Color color,
                         Engine::Vec2 size = Engine::Vec2(100, 100),
                         Engine::Vec2 position = Engine::Vec2(0, 0));
Engine::Text* MakeText(const std::string& name, Engine::Transform* parent, const std::string& text,
                       int fontSize, Engine::Vec2 size, Engine::Vec2 position = Engine::Vec2(0, 0));

}  // namespace Vexlore::Content
