/*
 * Looks an avatar name up in SpriteLooks and then in Sprites; an empty name skips both and gets
 * the placeholder.
 */
#include "game/meta/ArtSprites.h"

#include "engine/ui/Sprites.h"
#include "engine/visual/SpriteLooks.h"

namespace Vexlore {

bool ArtResolves(const std::string& avatarName) {
    return !avatarName.empty() &&
           (Engine::SpriteLooks::IsRegistered(avatarName) || Engine::Sprites::Find(avatarName) != nullptr);
}

std::string ArtSprite(const std::string& avatarName) {
    return ArtResolves(avatarName) ? avatarName : kArtPlaceholder;
}

}  // namespace Vexlore
