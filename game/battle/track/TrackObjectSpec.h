#pragma once
// What a level's track object is, read strictly from its designer entry: the kind names the gate,
// trap or pick-up, and its params set that object's fields. A param the kind does not know, a
// wrong type or an unknown kind is an error naming the file and the field; a param left out takes
// the object's usual value.
//
//   kind        params (all optional unless marked)
//   Coin, Key   isMove, speed (10), isLeft (false)          a pick-up that may drift sideways
//   Card        card (a card name) or random ([{card, weight}]), one of them required
//   Jump        -                                           a jump pad
//   Gate        gateType ("PlusCard"/"MinusCard", required), isMove, speed (0), isLeft (true)
//   Obstacle    -                                           keeps the card it takes on show
//   Axe         speed (60), isLeft (true)
//   Cube, Hammer, Door, Spike                               block traps
//   Saw         isMove, speed (10), isLeft (true)
//   Sphere      isBomb (false)
//   Cannon      -                                           fires rolling bombs down the track
//   StealHand   coolDown (2), side ("left"/"right", "left")
//   DoorButton  -                                           a floor button and the doors it opens
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/battle/runner/Card.h"
#include "game/battle/track/Gate.h"
#include "game/data/LoadError.h"

namespace Vexlore {

struct LevelTemplateData;
struct TrackObjectData;

struct TrackObjectSpec {
    std::string kind;
    Engine::Vec3 position{0, 0, 0};
    bool isMove = false;
    float speed = 0;
    bool isLeft = false;
    GateType gateType = GateType::PlusCard;
    CardType card = CardType::Plus_1;
    std::vector<Card::RandomCardConfig> random;
    bool isBomb = false;
    float coolDown = 2;
    bool rightSide = false;

    // Every kind a level may name, in the table's order.
    static const std::vector<std::string>& Kinds();
    // Reads entry `index` of a level's track objects; throws DataLoadFailure (file, field, why).
    static TrackObjectSpec Read(const std::string& file, const TrackObjectData& data, int index);
    // Reads every track object of the level; the first problem, or an empty message when all read.
    static LoadError Check(const LevelTemplateData& level);
};

}  // namespace Vexlore
