#pragma once
// Widget builders for the meta screens, laid out in the 1080 x 1920 reference canvas. Positions are
// the pivot's offset from an anchor point of the parent (its centre unless an anchor is given).
#include <string>

#include "engine/base/Math.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Vexlore::Content::MetaUi {

inline const Engine::Vec2 kCenter{0.5f, 0.5f};
inline const Engine::Vec2 kTop{0.5f, 1.f};
inline const Engine::Vec2 kBottom{0.5f, 0.f};

// The game's colours.
inline const Engine::Color kPanel{0.12f, 0.14f, 0.22f, 0.95f};
inline const Engine::Color kDim{0, 0, 0, 0.7f};
inline const Engine::Color kGold{1.f, 0.78f, 0.2f, 1};
inline const Engine::Color kGem{0.3f, 0.85f, 1.f, 1};
inline const Engine::Color kSoul{0.7f, 0.45f, 1.f, 1};
inline const Engine::Color kHammer{0.75f, 0.75f, 0.8f, 1};
inline const Engine::Color kGreen{0.25f, 0.75f, 0.3f, 1};
inline const Engine::Color kBlue{0.2f, 0.5f, 0.95f, 1};
inline const Engine::Color kRed{0.9f, 0.2f, 0.2f, 1};
inline const Engine::Color kGrey{0.45f, 0.45f, 0.5f, 1};
inline const Engine::Color kWhite{1, 1, 1, 1};
inline const Engine::Color kClear{0, 0, 0, 0};
inline const Engine::Color kDarkCaption{0.13f, 0.11f, 0.09f, 1};
// The dark rim of light text, so it reads over the 3D scene and bright buttons.
inline const Engine::Color kTextRim{0.04f, 0.05f, 0.12f, 0.55f};

// A bare rectangle.
Engine::GameObject* Node(const std::string& name, Engine::Transform* parent, Engine::Vec2 position,
                         Engine::Vec2 size, Engine::Vec2 anchor = kCenter);
// A rectangle filling its parent.
Engine::GameObject* Fill(const std::string& name, Engine::Transform* parent);
Engine::Image* Box(const std::string& name, Engine::Transform* parent, Engine::Color color,
                   Engine::Vec2 position, Engine::Vec2 size, Engine::Vec2 anchor = kCenter);
// A full-screen dimmed layer named `name` holding a panel ("Box", returned) of `size` at `position`.
// Both stay as they are made (shown): hide the layer, the panel's parent, once its contents are in.
Engine::Image* DimmedPanel(const std::string& name, Engine::Transform* parent, Engine::Vec2 size,
                           Engine::Vec2 position = Engine::Vec2(0), Engine::Color dim = kDim,
                           Engine::Color panel = kPanel);
// A label that does not catch the pointer.
Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, int fontSize,
                    Engine::Vec2 position, Engine::Vec2 size, Engine::Vec2 anchor = kCenter);
// A coloured button with a centred caption (its Text is the first child).
Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, const std::string& caption,
                           Engine::Color color, Engine::Vec2 position, Engine::Vec2 size,
                           Engine::Vec2 anchor = kCenter, int fontSize = 44);
// A small round badge (a red dot) at the upper right of its parent.
Engine::GameObject* Badge(const std::string& name, Engine::Transform* parent);
// The picture standing for a currency's letter ("$" coins, "S" souls, "G" gems, "K" keys, "T"
// hammers), or null.
const char* CurrencyPicture(const std::string& glyph);
// An icon: a currency's picture, a picture named outright ("icon_cards"), or else a symbol of the
// font in a coloured disc.
Engine::Image* Icon(const std::string& name, Engine::Transform* parent, const std::string& glyph,
                    Engine::Color color, Engine::Vec2 position, float size, Engine::Vec2 anchor = kCenter);

}  // namespace Vexlore::Content::MetaUi
