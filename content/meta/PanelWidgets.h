#pragma once
// Widgets the collection, hero, shop and summon screens share, in the 1080 x 1920 reference canvas.
#include <string>

#include "content/meta/MetaWidgets.h"

namespace Engine {
class ScrollRect;
}

namespace Vexlore::Content::PanelUi {

inline const Engine::Color kTrack{0.05f, 0.06f, 0.1f, 0.9f};
inline const Engine::Color kCardFace{0.22f, 0.27f, 0.42f, 1};
inline const Engine::Color kAvatar{1, 1, 1, 1};
inline const Engine::Color kTalentAvatar{1, 1, 1, 1};

// A picture box: keeps its aspect, does not catch the pointer.
Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Color color,
                       Engine::Vec2 position, Engine::Vec2 size, Engine::Vec2 anchor = MetaUi::kCenter);
// A horizontal bar: a dark track and the filled image (returned), filling from the left.
Engine::Image* Bar(const std::string& name, Engine::Transform* parent, Engine::Color fillColor,
                   Engine::Vec2 position, Engine::Vec2 size, Engine::Vec2 anchor = MetaUi::kCenter);
// The "not available" overlay of a button, made its first child.
Engine::GameObject* ButtonOverlay(Engine::Button& button);
// A full-screen dimmed layer (hidden), for the panels that open over the screen.
Engine::Image* Dim(const std::string& name, Engine::Transform* parent);
// A vertical scroll view filling a rectangle of `parent`; its content (returned) grows with its rows.
Engine::Transform* VerticalScroll(const std::string& name, Engine::Transform* parent, Engine::Vec2 position,
                                  Engine::Vec2 size, Engine::ScrollRect** scroll, float spacing = 16,
                                  Engine::Vec2 anchor = MetaUi::kCenter);
// A grid whose height follows its cells.
Engine::Transform* Grid(const std::string& name, Engine::Transform* parent, float width, Engine::Vec2 cell,
                        Engine::Vec2 spacing, int columns);

}  // namespace Vexlore::Content::PanelUi
