/*
 * Turns a designer entry into a TrackObjectSpec. Read checks the kind against Kinds, then the
 * branch for that kind pulls its params through JsonFields; params left out keep the default of
 * the branch or of the struct. Problems travel as DataLoadFailure, which Check turns into a
 * returned LoadError for a whole level.
 */
#include "game/battle/track/TrackObjectSpec.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/data/JsonFields.h"
#include "game/data/LevelTemplate.h"
#include "game/data/LevelTemplateLoader.h"

namespace Vexlore {
namespace {

bool Has(const nlohmann::json& params, const char* key) {
    return params.contains(key);
}

// The caller's speed and isLeft go in first and are overwritten only by params that are present.
// isMove has no such argument, so it stays false unless given.
void ReadMover(JsonFields& f, const nlohmann::json& p, TrackObjectSpec& s, float speed, bool isLeft) {
    s.speed = speed;
    s.isLeft = isLeft;
    if (Has(p, "isMove")) s.isMove = f.Bool("isMove");
    if (Has(p, "speed")) s.speed = f.NonNegative("speed");
    if (Has(p, "isLeft")) s.isLeft = f.Bool("isLeft");
}

}  // namespace

// Keep this list in step with the branches in Read: a branch for a kind missing here is never
// reached, while a listed kind without a branch takes only its position.
const std::vector<std::string>& TrackObjectSpec::Kinds() {
    static const std::vector<std::string> kinds = {
        "Coin",   "Key",  "Card",  "Jump", "Gate",   "Obstacle", "Axe",       "Cube",
        "Hammer", "Door", "Spike", "Saw",  "Sphere", "Cannon",   "StealHand", "DoorButton"};
    return kinds;
}

TrackObjectSpec TrackObjectSpec::Read(const std::string& file, const TrackObjectData& data, int index) {
    const std::string path = "trackObjects[" + std::to_string(index) + "]";
    TrackObjectSpec s;
    s.kind = data.kind;
    s.position = data.position;
    const auto& kinds = Kinds();
    if (std::find(kinds.begin(), kinds.end(), data.kind) == kinds.end())
        throw DataLoadFailure({file, path + ".kind", "unknown track object \"" + data.kind + "\""});
    const nlohmann::json& p = data.params;
    JsonFields f(file, p, path + ".params");
    const std::string& k = s.kind;
    if (k == "Coin" || k == "Key") {
        ReadMover(f, p, s, 10, false);
    } else if (k == "Card") {
        // The two flags are equal when both params are present or both are absent, so one test
        // rejects both mistakes.
        if (Has(p, "card") == Has(p, "random")) f.FailHere("needs either \"card\" or \"random\"");
        if (Has(p, "card")) s.card = f.Enum<CardType>("card");
        if (Has(p, "random")) {
            f.Objects("random", [&](JsonFields& entry) {
                Card::RandomCardConfig c;
                c.card = entry.Enum<CardType>("card");
                c.weight = entry.NonNegative("weight");
                s.random.push_back(c);
            });
            // An empty list passes the loop without error, so it is caught here; otherwise the
            // card would have nothing to draw from.
            if (s.random.empty()) f.Fail("random", "must list at least one card");
        }
    } else if (k == "Gate") {
        s.gateType = f.Enum<GateType>("gateType");
        ReadMover(f, p, s, 0, true);
    } else if (k == "Axe") {
        s.speed = Has(p, "speed") ? f.NonNegative("speed") : 60;
        s.isLeft = Has(p, "isLeft") ? f.Bool("isLeft") : true;
    } else if (k == "Saw") {
        ReadMover(f, p, s, 10, true);
    } else if (k == "Sphere") {
        if (Has(p, "isBomb")) s.isBomb = f.Bool("isBomb");
    } else if (k == "StealHand") {
        if (Has(p, "coolDown")) {
            s.coolDown = f.NonNegative("coolDown");
            // NonNegative lets 0 through, but a cooldown of 0 is refused as well.
            if (!(s.coolDown > 0)) f.Fail("coolDown", "must be above 0");
        }
        if (Has(p, "side")) {
            const std::string side = f.String("side");
            if (side != "left" && side != "right")
                f.Fail("side", "expected \"left\" or \"right\", got \"" + side + "\"");
            s.rightSide = side == "right";
        }
    }
    // Must come after the branches, once the kind's known params have been read, so that a param
    // left over can be told apart and reported.
    f.Finish();
    return s;
}

// The specs are thrown away; only success or failure matters. Reading stops at the first bad
// entry, so later ones go unreported until it is corrected.
LoadError TrackObjectSpec::Check(const LevelTemplateData& level) {
    const std::string file = LevelTemplateLoader::FileOf(level.name);
    try {
        for (size_t i = 0; i < level.trackObjects.size(); ++i)
            Read(file, level.trackObjects[i], static_cast<int>(i));
    } catch (const DataLoadFailure& failure) {
        return failure.error;
    }
    return {};
}

}  // namespace Vexlore
