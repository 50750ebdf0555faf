#pragma once
// A level template as the designer writes it in assets/data/levels/<name>.json: the sky, the castle,
// the end-of-track marker, the roster of pre-placed units and the objects along the track. content/
// builds the level's scene template from it; unit templates are named, not held.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/data/LevelScenery.h"

namespace Vexlore {

// One pre-placed unit: the roster entry's fields in their order, the unit template by name.
struct RosterEntryData {
    float hp = 0;   // applied only above 0
    float atk = 0;  // applied only above 0
    bool isBot = false;
    Engine::Vec3 position{0, 0, 0};
    Engine::Vec3 scale{1, 1, 1};
    Engine::Vec3 rotate{0, 0, 0};  // degrees
    std::string model;             // name of a unit template
    bool IsRotate = false;
    int sword = 0;
    int shield = 0;
    int helmet = 0;  // armour kind + 1
    int hammer = 0;
    int axe = 0;
    int modelTier = 0;
};

// An object along the track (gate, trap, pick-up). The track code reads `kind` and `params`; the
// level only places it.
struct TrackObjectData {
    std::string kind;
    Engine::Vec3 position{0, 0, 0};
    nlohmann::json params = nlohmann::json::object();
};

struct LevelTemplateData {
    std::string name;  // the file's name, as the "Levels" table lists it
    SkyBox skyBox = SkyBox::Cloud;
    Castle castle = Castle::YellowCastle;
    float PerDifficulty = 0.5f;
    Engine::Vec3 endObj{0, 0, 0};          // end-of-track marker, in the level's space
    Engine::Vec3 castlePosition{0, 0, 0};  // where the castle stands
    std::vector<RosterEntryData> roster;   // spawn order
    std::vector<TrackObjectData> trackObjects;
};

}  // namespace Vexlore
