/*
 * Keeps one process-wide table from scene id to builders and connects it to the engine's scene
 * loading. Set and Extend fill the table, and RegisterWithEngine gives the engine one callback per
 * named screen. Each callback carries only the scene id and goes through Build, which looks the
 * builders up when the scene is loaded.
 */
#include "content/SceneTable.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "game/core/navigation/SceneBase.h"

namespace Vexlore::Content {

namespace {
struct Entry {
    SceneBuilder base;
    std::vector<SceneBuilder> extensions;
};
std::map<SceneID, Entry>& Table() {
    // Created on first use, so it is ready whenever the first pack registers.
    static std::map<SceneID, Entry> table;
    return table;
}
}  // namespace

void SceneTable::Set(SceneID id, SceneBuilder builder) {
    // Indexing creates a missing entry, so Extend may come before Set for the same screen.
    Table()[id].base = std::move(builder);
}

void SceneTable::Extend(SceneID id, SceneBuilder builder) {
    Table()[id].extensions.push_back(std::move(builder));
}

void SceneTable::Clear() {
    Table().clear();
}

bool SceneTable::Has(SceneID id) {
    auto it = Table().find(id);
    // An entry holding only an empty base builder counts as absent.
    return it != Table().end() && (it->second.base || !it->second.extensions.empty());
}

void SceneTable::Build(SceneID id, Engine::Scene& scene) {
    auto it = Table().find(id);
    if (it == Table().end()) {
        Engine::Log::Error("No builder for the scene " + ToString(id));
        return;
    }
    // Copies: a builder may change the table.
    Entry entry = it->second;
    if (entry.base) entry.base(scene);
    for (auto& extra : entry.extensions)
        if (extra) extra(scene);
}

Engine::GameObject* SceneTable::ScreenRoot(Engine::Scene& scene) {
    for (Engine::GameObject* root : scene.rootObjects())
        if (auto* screen = root->GetComponentInChildren<SceneBase>(true)) return screen->gameObject();
    return nullptr;
}

void SceneTable::RegisterWithEngine() {
    for (const auto& [id, entry] : Table()) {
        // The callback captures this copy, so it stays valid after Clear; Build then logs that
        // there is no builder.
        const SceneID screen = id;
        std::string name = screen == SceneID::GameManager ? "GameManager" : SceneNames::GetSceneName(screen);
        // Ids without a scene name are left out of the engine's list.
        if (name == "InvalidScene") continue;
        Engine::Scenes::Register(name, [screen](Engine::Scene& scene) { SceneTable::Build(screen, scene); });
    }
}

}  // namespace Vexlore::Content
