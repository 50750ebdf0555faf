#pragma once
// The traps of a level's track, each drawn as what it does: a board that keeps the card it takes,
// a swinging axe, crates, hammers, doors and spikes, a spinning saw, spiked and bomb balls, a
// cannon, a stealing hand and the button that opens a pair of doors.
#include "engine/core/GameObject.h"
#include "game/battle/track/TrackObjectSpec.h"

namespace Vexlore::Content::TrackTraps {

Engine::GameObject* BuildPlainObstacle(const TrackObjectSpec& s, Engine::Transform& track);
Engine::GameObject* BuildAxe(const TrackObjectSpec& s, Engine::Transform& track);
Engine::GameObject* BuildCube(const TrackObjectSpec& s, Engine::Transform& track);
Engine::GameObject* BuildSaw(const TrackObjectSpec& s, Engine::Transform& track);
Engine::GameObject* BuildSphere(const TrackObjectSpec& s, Engine::Transform& track);
Engine::GameObject* BuildCannon(const TrackObjectSpec& s, Engine::Transform& track);
Engine::GameObject* BuildStealHand(const TrackObjectSpec& s, Engine::Transform& track);
Engine::GameObject* BuildDoorButton(const TrackObjectSpec& s, Engine::Transform& track);

}  // namespace Vexlore::Content::TrackTraps
