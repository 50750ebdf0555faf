#pragma once
// How the spells look: the thrown object as its card's figure (a TNT bundle that blinks, a poison
// flask, a meteor with a burning trail, a flying saucer) and what each does when it lands (TNT:
// flash, shock ring and debris; meteor: a crater flash; poison: a cloud of green bubbles; UFO: a
// beam that lifts), and the glowing rune ring of a card landing on the circle.
#include "engine/core/GameObject.h"
#include "game/battle/circle/UsableItem.h"

namespace Vexlore::Content::SpellLooks {

// Gives a spell template built by SpellTemplateBuilder its figure.
void Dress(UsableItem& spell);
// The effect template of a spell kind.
Engine::GameObject* BuildEffect(TypeItem kind);
// The effect under each unit a card lands on.
Engine::GameObject* BuildCardLanding();

}  // namespace Vexlore::Content::SpellLooks
