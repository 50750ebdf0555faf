/*
 * Loads the designer data once for the run and gives the meta hooks their default answers. The
 * mission hook goes through that loaded data, while the others ask the daily missions, the profile
 * or the live HUD directly.
 */
#include "content/meta/MetaData.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/data/DataLoader.h"
#include "game/meta/DailyMissions.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaHooks.h"
#include "game/meta/PanelCollection.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {

std::shared_ptr<const MetaConfig> DefaultMetaConfig() {
    static std::once_flag once;
    static std::shared_ptr<const MetaConfig> config;
    // The first caller loads while concurrent callers wait. A failed load is not tried again: the
    // null stays for the run, so callers must check for it.
    std::call_once(once, [] {
        LoadError error;
        config = MetaConfig::LoadFromAssets(DataLoader::DefaultAssetsDir(), error);
        if (!config) Engine::Log::Error("Designer data not loaded: " + error.Describe());
    });
    return config;
}

void InstallMetaHooks() {
    MetaHooks& hooks = MetaHooks::Get();
    // A hook is filled in just when it is empty, so an earlier one survives and a second call
    // changes nothing.
    if (!hooks.dailyRollover) hooks.dailyRollover = [] { DailyMissions::DailyRollover(); };
    if (!hooks.anyMissionFinished)
        hooks.anyMissionFinished = []() -> std::optional<bool> {
            const auto config = DefaultMetaConfig();
            // Without designer data the answer is "unknown", kept apart from "no mission
            // finished".
            if (!config) return std::nullopt;
            return DailyMissions::AnyMissionFinished(*config);
        };
    if (!hooks.freeSpinReady) hooks.freeSpinReady = [] { return Profile::CheckTimeSpinWheel() > 0; };
    // The HUD asks the collection's locked tiles to re-check their prices when it opens and after
    // a purchase.
    if (!hooks.recheckLockedTiles)
        hooks.recheckLockedTiles = [] {
            // The HUD is looked up at the time of the call, so the hook can be installed before
            // one exists; without a HUD or its collection panel it does nothing.
            if (GlobalUI* ui = GlobalUI::Instance(); ui && ui->panelCollection)
                if (auto* c = ui->panelCollection->GetComponent<PanelCollection>()) c->RecheckLockedTiles();
        };
}

}  // namespace Vexlore::Content
