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

// The skins every screen draws its panels and buttons with (sprite names for Image::sprite).
namespace Kit {
inline constexpr const char* kButton = "kit:button";  // a raised button on a lip
inline constexpr const char* kPill = "kit:pill";      // a round-ended button
inline constexpr const char* kPanel = "kit:panel";    // a screen's or a dialog's body
inline constexpr const char* kTile = "kit:tile";      // a card or reward tile, a slot
inline constexpr const char* kInset = "kit:inset";    // a sunken area inside a panel
inline constexpr const char* kBar = "kit:bar";        // a currency counter, a label strip
inline constexpr const char* kFrame = "kit:frame";    // a selection frame round a tile
inline constexpr const char* kRound = "kit:round";    // a round button, a level badge
inline constexpr const char* kSky = "kit:sky";        // a full-screen ground, lighter at the top
// How far a kit button sinks when pressed (its lip is deeper).
inline constexpr float kPressDepth = 9;
// Registers the skins' looks (once per process is enough; again is harmless).
void RegisterSkins();
}  // namespace Kit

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
