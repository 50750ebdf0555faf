#include "content/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace Vexlore::Content {

Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Engine::GameObject* MakeFullScreen(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    Engine::RectTransform::Require(*go).Stretch();
    return go;
}

Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, Engine::Color color,
                         Engine::Vec2 size, Engine::Vec2 position) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    auto& rect = Engine::RectTransform::Require(*go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto* image = go->AddComponent<Engine::Image>();
    image->color = color;
    return image;
}

Engine::Text* MakeText(const std::string& name, Engine::Transform* parent, const std::string& text,
                       int fontSize, Engine::Vec2 size, Engine::Vec2 position) {
    Engine::GameObject* go = Engine::CreateWidget(name, parent);
    auto& rect = Engine::RectTransform::Require(*go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto* label = go->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace Vexlore::Content
