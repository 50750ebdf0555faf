#pragma once
// The figures of assets/models/units.json and props.json: read once, checked strictly (a misspelt field or an
// unknown shape, bone or paint is an error naming the file and the field) and registered with
// the engine's model library for the renderer.
#include <string>

#include "engine/visual/ModelLibrary.h"
#include "game/data/LoadError.h"

namespace Vexlore::Content {

struct UnitModelsResult {
    bool ok = false;
    LoadError error;
    int count = 0;
};

class UnitModels {
public:
    // Reads and registers the figures of `file` (JSON text) under `fileName` for messages.
    static UnitModelsResult Register(const std::string& text, const std::string& fileName);
    // The game's own figures from the assets folder, once per process.
    static const UnitModelsResult& EnsureLoaded();
    // The figure of a unit kind's name ("Dino") or template ("MuntantZombie").
    static const Engine::ModelDesc* Find(const std::string& name) { return Engine::ModelLibrary::Find(name); }
};

}  // namespace Vexlore::Content
