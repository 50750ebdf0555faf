/*
 * Turns level files into templates and reports problems as result values instead of exceptions.
 * LoadAll calls Load for each name, Load vets the name and reads the file, and FromText parses the
 * text and fills the template through JsonFields. The readers below FromText throw on the first
 * problem, and FromText catches it and returns a null template with the error.
 */
#include "game/data/LevelTemplateLoader.h"

#include "engine/platform/TextFile.h"
#include "game/data/DataReaders.h"
#include "game/data/JsonFields.h"
#include "game/data/LevelTemplate.h"

namespace Vexlore {
namespace {

RosterEntryData ReadRosterEntry(JsonFields& f, const LevelTemplateLoader::ModelCheck& knownModel) {
    RosterEntryData e;
    e.hp = f.Float("hp");
    e.atk = f.Float("atk");
    e.isBot = f.Bool("isBot");
    e.position = f.Vec3("position");
    e.scale = f.Vec3("scale");
    // A unit scaled to nothing has no body to hit and nothing to see.
    for (int i = 0; i < 3; ++i)
        if (!(e.scale[i] > 0)) f.Fail("scale", "every component must be above 0");
    e.rotate = f.Vec3("rotate");
    e.model = f.NonEmptyString("model");
    // An empty std::function tests false, which skips the check; calling it would throw.
    if (knownModel && !knownModel(e.model)) f.Fail("model", "no unit template named \"" + e.model + "\"");
    e.IsRotate = f.Bool("IsRotate");
    e.sword = f.Int("sword");
    e.shield = f.Int("shield");
    e.helmet = f.Int("helmet");
    e.hammer = f.Int("hammer");
    e.axe = f.Int("axe");
    e.modelTier = f.Int("modelTier");
    return e;
}

// Uses Array instead of Objects because the raw element is needed to test for the optional
// "params". The field reader and its Finish call are therefore made by hand.
void ReadTrackObjects(JsonFields& top, LevelTemplateData& level) {
    top.Array("trackObjects", [&](const nlohmann::json& element, const std::string& path) {
        JsonFields f(top.File(), element, path);
        TrackObjectData t;
        t.kind = f.NonEmptyString("kind");
        t.position = f.Vec3("position");
        // Free for the track code; a missing one is an empty set.
        if (element.contains("params")) {
            // Fetched through Field so that it counts as read; taken straight from the element, it
            // would make Finish report an unknown field.
            const nlohmann::json& params = f.Field("params");
            if (!params.is_object())
                f.Fail("params", "expected an object, got " + JsonFields::TypeName(params));
            // A copy, because the parsed document is local to FromText and is gone once that
            // returns.
            t.params = params;
        }
        f.Finish();
        level.trackObjects.push_back(std::move(t));
    });
}

}  // namespace

std::string LevelTemplateLoader::FileOf(const std::string& name) {
    return "data/levels/" + name + ".json";
}

LevelTemplateResult LevelTemplateLoader::FromText(const std::string& file, const std::string& name,
                                                  const std::string& text, const ModelCheck& knownModel) {
    try {
        // Declared before the reader, which keeps a reference to it.
        const nlohmann::json root = DataReaders::ParseJson(file, text);
        JsonFields top(file, root, "");
        auto level = std::make_shared<LevelTemplateData>();
        // The name comes from the caller; a "name" field inside the file would be refused as
        // unknown.
        level->name = name;
        level->skyBox = top.Enum<SkyBox>("skyBox");
        level->castle = top.Enum<Castle>("castle");
        level->PerDifficulty = top.NonNegative("PerDifficulty");
        level->endObj = top.Vec3("endObj");
        level->castlePosition = top.Vec3("castlePosition");
        top.Objects("roster",
                    [&](JsonFields& f) { level->roster.push_back(ReadRosterEntry(f, knownModel)); });
        ReadTrackObjects(top, *level);
        top.Finish();
        return {std::move(level), {}};
    } catch (const DataLoadFailure& failure) {
        // This handler must stand before the general one, since DataLoadFailure is a
        // std::exception as well. Caught there, the field path would survive only inside the
        // message text.
        return {nullptr, failure.error};
    } catch (const std::exception& e) {
        return {nullptr, {file, "", e.what()}};
    }
}

LevelTemplateResult LevelTemplateLoader::Load(const std::string& assetsDir, const std::string& name,
                                              const ModelCheck& knownModel) {
    const std::string file = FileOf(name);
    // Names come from the level table; they must stay inside the levels folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        return {nullptr, {file, "", "the level name \"" + name + "\" is not a plain file name"}};
    // The assets folder is added only for reading; the error's file stays relative to it.
    Engine::TextFile read = Engine::ReadTextFile(assetsDir + "/" + file);
    if (read.status == Engine::TextFile::Status::Missing)
        return {nullptr, {file, "", "file not found in " + assetsDir}};
    if (!read.ok()) return {nullptr, {file, "", "could not be read"}};
    return FromText(file, name, read.text, knownModel);
}

LevelCatalogueResult LevelTemplateLoader::LoadAll(const std::string& assetsDir,
                                                  const std::vector<std::string>& names,
                                                  const ModelCheck& knownModel) {
    LevelCatalogueResult out;
    for (const std::string& name : names) {
        LevelTemplateResult one = Load(assetsDir, name, knownModel);
        if (!one.Ok()) {
            // All or nothing: if the second of three names fails, the first level is dropped, the
            // third is not read, and the error is the second's.
            out.levels.clear();
            out.error = one.error;
            return out;
        }
        // A repeated name is loaded again and replaces its own entry, so the map can be smaller
        // than the list.
        out.levels[name] = one.level;
    }
    // A flag of its own, because an empty name list succeeds with no levels.
    out.ok = true;
    return out;
}

}  // namespace Vexlore
