/*
 * Turns JSON text into figure descriptions and hands them to the engine's model library. Register
 * parses the text, reads the palette, then each model through ReadModel and its parts through
 * ReadPart, with JsonFields carrying the file name and field path for messages. A DataLoadFailure
 * raised on the way becomes the error in the result instead of reaching the caller. EnsureLoaded
 * runs this once over the game's own files and shares one static result.
 */
#include "content/battle/UnitModels.h"

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/data/DataLoader.h"
#include "game/data/JsonFields.h"

namespace Vexlore::Content {

namespace {

using nlohmann::json;

// Turns a name into the enum value equal to its index in names, so each table must stay in the
// order of its enum: "capsule" is index 2 in kShapes. A null gives the fallback; any other
// non-string, or a name not in the table, fails. No value is returned after Fail, so the code
// relies on Fail not returning.
template <class E, size_t N>
E Named(JsonFields& f, const std::string& key, const char* const (&names)[N], E fallback) {
    if (!f.Field(key).is_string()) {
        if (f.Field(key).is_null()) return fallback;
        f.Fail(key, "expected a name");
    }
    const std::string v = f.Field(key).get<std::string>();
    for (size_t i = 0; i < N; ++i)
        if (v == names[i]) return static_cast<E>(i);
    f.Fail(key, "unknown value \"" + v + "\"");
}

const char* const kShapes[] = {"box", "sphere", "capsule", "cylinder", "cone"};
const char* const kBones[] = {"body", "head", "armL", "armR", "legL", "legR", "tail", "wings"};
const char* const kPaints[] = {"own", "accent", "trim"};
const char* const kGaits[] = {"biped", "quadruped", "crawler", "flyer", "floater", "roller", "still"};

bool Has(const json& o, const char* key) {
    return o.is_object() && o.contains(key);
}

// "#RRGGBB" or "#RRGGBBAA".
Engine::Color ColorOf(JsonFields& f, const std::string& key) {
    const json& v = f.Field(key);
    if (!v.is_string()) f.Fail(key, "expected a colour such as \"#3B82F6\"");
    const std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) f.Fail(key, "expected #RRGGBB or #RRGGBBAA, got \"" + s + "\"");
    if (s[0] != '#') f.Fail(key, "expected #RRGGBB or #RRGGBBAA, got \"" + s + "\"");
    float c[4] = {1, 1, 1, 1};
    // Two digits per channel: a 7-character string stops after k = 2 and leaves alpha at 1, a
    // 9-character one also reads k = 3. In #3B82F6 the first pair is 59, so red is 59 / 255, about
    // 0.23.
    for (size_t k = 0; 1 + 2 * k + 1 < s.size(); ++k) {
        const std::string hex = s.substr(1 + 2 * k, 2);
        // stoi alone would accept a pair such as "+5", and on "zz" it would throw an exception
        // type that Register does not catch.
        if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            f.Fail(key, "not a hex colour: \"" + s + "\"");
        c[k] = static_cast<float>(std::stoi(hex, nullptr, 16)) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

// A string that does not start with # is looked up in the palette; everything else, empty strings
// and non-strings included, goes to ColorOf, which reads or rejects it.
Engine::Color Paint(JsonFields& f, const std::string& key,
                    const std::map<std::string, Engine::Color>& palette) {
    const json& v = f.Field(key);
    if (v.is_string() && !v.get<std::string>().empty() && v.get<std::string>()[0] != '#') {
        auto it = palette.find(v.get<std::string>());
        if (it == palette.end()) f.Fail(key, "no colour \"" + v.get<std::string>() + "\" in the palette");
        return it->second;
    }
    return ColorOf(f, key);
}

Engine::Bone Mirrored(Engine::Bone b) {
    switch (b) {
        case Engine::Bone::ArmL:
            return Engine::Bone::ArmR;
        case Engine::Bone::ArmR:
            return Engine::Bone::ArmL;
        case Engine::Bone::LegL:
            return Engine::Bone::LegR;
        case Engine::Bone::LegR:
            return Engine::Bone::LegL;
        default:
            return b;
    }
}

// One part, or two with "mirror": the second on the other side of x = 0 with the other limb.
void ReadPart(JsonFields& f, const json& raw, const std::map<std::string, Engine::Color>& palette,
              std::vector<Engine::ModelPart>& out) {
    Engine::ModelPart p;
    p.shape = Named(f, "shape", kShapes, Engine::PartShape::Sphere);
    p.size = f.Vec3("size");
    if (p.size.x <= 0 || p.size.y <= 0 || p.size.z <= 0) f.Fail("size", "every extent must be above 0");
    p.offset = f.Vec3("at");
    // From here on fields are optional: they are read only when present, so an absent one keeps
    // the default of ModelPart.
    if (Has(raw, "turn")) p.rotation = f.Vec3("turn");
    if (Has(raw, "color")) p.color = Paint(f, "color", palette);
    if (Has(raw, "bone")) p.bone = Named(f, "bone", kBones, Engine::Bone::Body);
    if (Has(raw, "paint")) p.paint = Named(f, "paint", kPaints, Engine::PartPaint::Own);
    if (Has(raw, "glow")) p.glow = f.NonNegative("glow");
    if (Has(raw, "round")) p.round = f.Bool("round");
    if (Has(raw, "tiers")) {
        const json& t = f.Field("tiers");
        if (!t.is_array() || t.size() != 2) f.Fail("tiers", "expected [from, until]");
        p.fromTier = JsonFields::IntAt(f.File(), t[0], f.PathOf("tiers") + "[0]");
        p.untilTier = JsonFields::IntAt(f.File(), t[1], f.PathOf("tiers") + "[1]");
        // Equal bounds pass, so [1, 1] is accepted and [2, 1] fails.
        if (p.untilTier < p.fromTier) f.Fail("tiers", "until comes before from");
    }
    const bool mirror = Has(raw, "mirror") && f.Bool("mirror");
    f.Finish();
    out.push_back(p);
    if (!mirror) return;
    Engine::ModelPart m = p;
    m.offset.x = -m.offset.x;
    // A reflection across x = 0 keeps the turn about x and reverses those about y and z: (10, 20,
    // 30) becomes (10, -20, -30).
    m.rotation = {m.rotation.x, -m.rotation.y, -m.rotation.z};
    m.bone = Mirrored(m.bone);
    out.push_back(m);
}

Engine::ModelDesc ReadModel(JsonFields& f, const json& raw,
                            const std::map<std::string, Engine::Color>& palette) {
    Engine::ModelDesc d;
    d.name = f.NonEmptyString("name");
    // Named works on an int here, so it checks the name and gives back its index, and the gait is
    // stored in the table's own spelling. The fallback 0 is biped.
    d.gait = kGaits[static_cast<int>(Named(f, "gait", kGaits, 0))];
    if (Has(raw, "pivots")) {
        JsonFields pivots = f.Object("pivots");
        const json& rp = raw["pivots"];
        // The bone's number picks both its name and its slot in pivots, so kBones needs at least
        // kBoneCount names, in enum order.
        for (int b = 0; b < Engine::kBoneCount; ++b)
            if (Has(rp, kBones[b])) d.pivots[static_cast<size_t>(b)] = pivots.Vec3(kBones[b]);
        pivots.Finish();
    }
    if (Has(raw, "hands")) {
        JsonFields hands = f.Object("hands");
        d.handRight = hands.Vec3("right");
        d.handLeft = hands.Vec3("left");
        hands.Finish();
    }
    const json& parts = f.Field("parts");
    if (!parts.is_array() || parts.empty()) f.Fail("parts", "expected a list of parts");
    for (size_t i = 0; i < parts.size(); ++i) {
        JsonFields part(f.File(), parts[i], f.PathOf("parts") + "[" + std::to_string(i) + "]");
        ReadPart(part, parts[i], palette, d.parts);
    }
    f.Finish();
    return d;
}

}  // namespace

UnitModelsResult UnitModels::Register(const std::string& text, const std::string& fileName) {
    UnitModelsResult out;
    try {
        json root;
        try {
            root = json::parse(text);
        } catch (const json::parse_error& e) {
            // Rethrown as the load failure type so that the outer catch handles syntax errors and
            // bad fields alike.
            throw DataLoadFailure({fileName, "", std::string("not valid JSON: ") + e.what()});
        }
        JsonFields top(fileName, root, "");
        std::map<std::string, Engine::Color> palette;
        if (Has(root, "palette")) {
            JsonFields colours = top.Object("palette");
            for (const auto& [name, value] : root["palette"].items()) palette[name] = ColorOf(colours, name);
            colours.Finish();
        }
        const json& models = top.Field("models");
        if (!models.is_array()) top.Fail("models", "expected a list of models");
        std::vector<Engine::ModelDesc> read;
        for (size_t i = 0; i < models.size(); ++i) {
            JsonFields model(fileName, models[i], "models[" + std::to_string(i) + "]");
            read.push_back(ReadModel(model, models[i], palette));
        }
        top.Finish();
        // Only a file that reads whole is registered.
        for (Engine::ModelDesc& d : read) Engine::ModelLibrary::Register(std::move(d));
        out.count = static_cast<int>(read.size());
        out.ok = true;
    } catch (const DataLoadFailure& e) {
        out.error = e.error;
    }
    return out;
}

const UnitModelsResult& UnitModels::EnsureLoaded() {
    static std::once_flag once;
    static UnitModelsResult result;
    // Returning early still counts as done for call_once, so a failed load is not tried again in
    // this process and later calls get the stored result.
    std::call_once(once, [] {
        // The units' figures, then the world's props (traps, gates, pick-ups, the castle).
        int count = 0;
        for (const char* name : {"models/units.json", "models/props.json"}) {
            const std::string path = DataLoader::DefaultAssetsDir() + "/" + name;
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                result.error = {path, "", "cannot be read"};
                return;
            }
            std::stringstream text;
            text << in.rdbuf();
            result = Register(text.str(), name);
            if (!result.ok) return;
            // Register's return value replaces the whole result for each file, so the sum is kept
            // apart and written back after the last one.
            count += result.count;
        }
        result.count = count;
    });
    return result;
}

}  // namespace Vexlore::Content
