// Reading a level's track objects: each kind's params, the values left out, and the errors that
// name the file and the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/battle/track/TrackObjectSpec.h"
#include "game/data/LevelTemplate.h"

namespace Vexlore {
namespace {

// Feeds hand-made track object entries to TrackObjectSpec::Read and checks the resulting values or
// the error that is thrown. Entry supplies the kind, a fixed position and the params, which
// default to an empty JSON object. Read gets the file name and the object's index only to say
// where a fault lies, while Check goes through a whole level and returns the error instead of
// throwing it.
TrackObjectData Entry(const std::string& kind, nlohmann::json params = nlohmann::json::object()) {
    TrackObjectData d;
    d.kind = kind;
    d.position = {1, 0, 20};
    d.params = std::move(params);
    return d;
}

TEST(TrackObjectSpecTest, ParamsSetTheObjectAndLeftOutOnesTakeItsUsualValue) {
    TrackObjectSpec gate = TrackObjectSpec::Read(
        "f", Entry("Gate", {{"gateType", "MinusCard"}, {"isMove", true}, {"speed", 0.3}}), 0);
    EXPECT_EQ(gate.gateType, GateType::MinusCard);
    EXPECT_TRUE(gate.isMove);
    EXPECT_FLOAT_EQ(gate.speed, 0.3f);
    // isLeft was not given. Gates and saws start leftward by default, but the coin below starts
    // rightward, so the default depends on the kind.
    EXPECT_TRUE(gate.isLeft);
    EXPECT_EQ(gate.position, Engine::Vec3(1, 0, 20));

    TrackObjectSpec saw = TrackObjectSpec::Read("f", Entry("Saw"), 0);
    EXPECT_FALSE(saw.isMove);
    EXPECT_FLOAT_EQ(saw.speed, 10);
    EXPECT_TRUE(saw.isLeft);
    TrackObjectSpec coin = TrackObjectSpec::Read("f", Entry("Coin", {{"isMove", true}}), 0);
    EXPECT_FLOAT_EQ(coin.speed, 10);
    EXPECT_FALSE(coin.isLeft);
    // An axe left without a speed gets 60, where saws and coins get 10.
    TrackObjectSpec axe = TrackObjectSpec::Read("f", Entry("Axe"), 0);
    EXPECT_FLOAT_EQ(axe.speed, 60);

    TrackObjectSpec card = TrackObjectSpec::Read("f", Entry("Card", {{"card", "Dino"}}), 0);
    EXPECT_EQ(card.card, CardType::Dino);
    EXPECT_TRUE(card.random.empty());
    // The JSON library turns a braced list into an object when every element is a pair that starts
    // with a string, and into an array otherwise. Here that gives an array of two objects, each
    // with a card and a weight.
    TrackObjectSpec random = TrackObjectSpec::Read(
        "f",
        Entry("Card", {{"random", {{{"card", "Sword"}, {"weight", 2}}, {{"card", "Axe"}, {"weight", 1}}}}}),
        0);
    ASSERT_EQ(random.random.size(), 2u);
    EXPECT_EQ(random.random[1].card, CardType::Axe);
    EXPECT_FLOAT_EQ(random.random[0].weight, 2);

    EXPECT_TRUE(TrackObjectSpec::Read("f", Entry("Sphere", {{"isBomb", true}}), 0).isBomb);
    TrackObjectSpec hand =
        TrackObjectSpec::Read("f", Entry("StealHand", {{"side", "right"}, {"coolDown", 1.5}}), 0);
    EXPECT_TRUE(hand.rightSide);
    EXPECT_FLOAT_EQ(hand.coolDown, 1.5f);
    EXPECT_FLOAT_EQ(TrackObjectSpec::Read("f", Entry("StealHand"), 0).coolDown, 2);
    // These kinds can be read with no params at all, so an empty entry must pass without an error.
    for (const char* kind :
         {"Jump", "Obstacle", "Cube", "Hammer", "Door", "Spike", "Cannon", "DoorButton", "Key"})
        EXPECT_EQ(TrackObjectSpec::Read("f", Entry(kind), 0).kind, kind);
}

TEST(TrackObjectSpecTest, BadEntriesNameTheFileAndTheField) {
    // `field` must match exactly, including the index of the object, while `message` is only a
    // part that has to occur in the error's text.
    struct Case {
        TrackObjectData entry;
        std::string field;
        std::string message;
    };
    // The rows cover unknown kinds, missing, misspelled and unexpected params, wrong types and
    // values out of range. A card needs exactly one of `card` and `random`: giving neither or both
    // is reported on params as a whole, while an empty `random` list is reported on that field.
    const std::vector<Case> cases = {
        {Entry("Trampoline"), "trackObjects[3].kind", "unknown track object \"Trampoline\""},
        {Entry("Gate"), "trackObjects[3].params.gateType", "missing"},
        {Entry("Gate", {{"gateType", "Sideways"}}), "trackObjects[3].params.gateType", "unknown value"},
        {Entry("Gate", {{"gateType", "PlusCard"}, {"card", "Plus_1"}}), "trackObjects[3].params.card",
         "unknown field"},
        {Entry("Saw", {{"speed", "fast"}}), "trackObjects[3].params.speed", ""},
        {Entry("Saw", {{"speed", -1}}), "trackObjects[3].params.speed", ""},
        {Entry("Jump", {{"height", 3}}), "trackObjects[3].params.height", "unknown field"},
        {Entry("Card"), "trackObjects[3].params", "either"},
        {Entry("Card", {{"card", "Sword"}, {"random", nlohmann::json::array()}}), "trackObjects[3].params",
         "either"},
        {Entry("Card", {{"random", nlohmann::json::array()}}), "trackObjects[3].params.random",
         "at least one"},
        {Entry("Card", {{"random", {{{"card", "Sword"}}}}}), "trackObjects[3].params.random[0].weight",
         "missing"},
        {Entry("Card", {{"card", "Sworld"}}), "trackObjects[3].params.card", "unknown value"},
        {Entry("StealHand", {{"side", "up"}}), "trackObjects[3].params.side",
         "expected \"left\" or \"right\""},
        {Entry("StealHand", {{"coolDown", 0}}), "trackObjects[3].params.coolDown", "above 0"},
        {Entry("Sphere", {{"isBomb", 1}}), "trackObjects[3].params.isBomb", ""},
    };
    for (const Case& c : cases) {
        try {
            TrackObjectSpec::Read("data/levels/L.json", c.entry, 3);
            // Reached only when Read throws nothing. The failure is recorded and the loop goes on,
            // so one accepted entry does not hide the remaining rows.
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const DataLoadFailure& failure) {
            EXPECT_EQ(failure.error.file, "data/levels/L.json");
            EXPECT_EQ(failure.error.field, c.field) << failure.error.Describe();
            EXPECT_NE(failure.error.message.find(c.message), std::string::npos) << failure.error.Describe();
        }
    }
}

TEST(TrackObjectSpecTest, ALevelIsCheckedObjectByObject) {
    LevelTemplateData level;
    level.name = "Level4";
    level.trackObjects = {Entry("Coin"), Entry("Gate", {{"gateType", "PlusCard"}})};
    // An empty message is how Check reports that every object in the level was read without an
    // error.
    EXPECT_TRUE(TrackObjectSpec::Check(level).message.empty());
    level.trackObjects.push_back(Entry("Axe", {{"spin", 1}}));
    LoadError bad = TrackObjectSpec::Check(level);
    EXPECT_EQ(bad.file, "data/levels/Level4.json");
    // Counting starts at 0, so the third object is number 2; the two good ones before it do not
    // stop the check. The file name is built from the level's name.
    EXPECT_EQ(bad.field, "trackObjects[2].params.spin");
}

}  // namespace
}  // namespace Vexlore
