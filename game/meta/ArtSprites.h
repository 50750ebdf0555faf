#pragma once
// Card and talent pictures are named by the catalogues' avatar names; the art registers a sprite
// under each name. Every screen turns an avatar name into the sprite it draws here, so the art
// plugs in at one place, and a picture the art lacks shows the placeholder instead of nothing.
#include <string>

namespace Vexlore {

inline constexpr const char* kArtPlaceholder = "art_placeholder";

// The sprite to draw for an avatar name: the name itself when the art has it, else the placeholder.
std::string ArtSprite(const std::string& avatarName);
// Whether the art has a picture under that name.
bool ArtResolves(const std::string& avatarName);

}  // namespace Vexlore
