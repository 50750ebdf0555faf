/*
 * Assigns the player to an experiment group and keeps it. The constructor reads the stored index,
 * draws and stores a new one if that is unusable, and reports the group. The instance belongs to
 * the current World, while the preference store carries the group from one run to the next.
 */
#include "game/core/boot/ExperimentManager.h"

#include <memory>

#include "engine/base/Random.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/boot/AppInfo.h"
#include "game/core/boot/LevelManager.h"
#include "game/core/boot/ShellLinks.h"
#include "game/core/navigation/SceneManager.h"

namespace Vexlore {

namespace {
struct ExperimentSlot {
    std::unique_ptr<ExperimentManager> _instance;
};
constexpr int kCount = static_cast<int>(ExperimentManager::Experiments.size());
}  // namespace

const char* ToString(ExperimentType type) {
    switch (type) {
        case ExperimentType::Origin:
            return "Origin";
        case ExperimentType::NewFeature:
            return "NewFeature";
    }
    return "Unknown";
}

std::string ExperimentManager::Key() {
    return "AB_" + std::string(AppInfo::Version);
}

ExperimentManager& ExperimentManager::Instance() {
    auto& slot = Engine::World::Current().Extension<ExperimentSlot>();
    if (!slot._instance) slot._instance = std::make_unique<ExperimentManager>();
    return *slot._instance;
}

ExperimentManager::ExperimentManager() {
    const std::string key = Key();
    auto& prefs = Engine::PreferenceStore::Main();
    int index = prefs.GetInt(key, -1);
    // -1 means nothing is stored. The upper test guards the subscript below: with two experiments,
    // a stored 2 is drawn again.
    if (index < 0 || index >= kCount) {
        index = Engine::Random::Range(0, kCount);
        prefs.SetInt(key, index);
    }
    _activeExperiment = Experiments[static_cast<size_t>(index)];
    if (auto& log = ShellLinks::Get().logEvent) log(key + "_" + ToString(_activeExperiment));
}

void ExperimentManager::SetActiveExperiment(ExperimentType type) {
    _activeExperiment = type;
    // Stores the enum value where the constructor reads an index into Experiments, so the table's
    // order must match the enum: NewFeature is 1 in both.
    Engine::PreferenceStore::Main().SetInt(Key(), static_cast<int>(type));
    LevelManager::LoadLevels();
    SceneManager::CloseScenes();
    SceneManager::OpenScene(SceneID::Gameplay);
}

}  // namespace Vexlore
