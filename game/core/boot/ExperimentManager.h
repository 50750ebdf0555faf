#pragma once
#include <array>
#include <string>

namespace Vexlore {

enum class ExperimentType { Origin = 0, NewFeature = 1 };

const char* ToString(ExperimentType type);

// The player's A/B group, drawn once per app version and kept in the preference store under
// "AB_" + the version. The group is only reported (and switched by a debug selector); no game
// rule reads it.
class ExperimentManager {
public:
    static constexpr std::array<ExperimentType, 2> Experiments = {ExperimentType::Origin,
                                                                  ExperimentType::NewFeature};

    // Made on first use in each run.
    static ExperimentManager& Instance();
    static std::string Key();

    ExperimentType ActiveExperiment() const { return _activeExperiment; }
    // Debug selector: keeps the new group, reloads the level list and starts the level afresh.
    void SetActiveExperiment(ExperimentType type);

    ExperimentManager();

private:
    ExperimentType _activeExperiment = ExperimentType::Origin;
};

}  // namespace Vexlore
