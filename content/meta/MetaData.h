#pragma once
#include <memory>

#include "game/meta/MetaConfig.h"

namespace Vexlore::Content {

// data/meta.json of the default assets folder, read on first use and kept for the run; null (with
// the error logged) when it cannot be read.
std::shared_ptr<const MetaConfig> DefaultMetaConfig();

// The hooks the global HUD asks of the daily screens (rollover, red dots), installed at start-up
// unless someone set their own.
void InstallMetaHooks();

}  // namespace Vexlore::Content
