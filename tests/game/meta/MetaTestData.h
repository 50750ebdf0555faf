#pragma once
// The meta screens' designer data as the game reads it, for the rules' tests.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/DataLoader.h"
#include "game/meta/MetaConfig.h"

namespace Vexlore::Testing {

inline const MetaConfig& ShippedMetaConfig() {
    static const std::shared_ptr<const MetaConfig> config = [] {
        LoadError error;
        auto loaded = MetaConfig::LoadFromAssets(DataLoader::DefaultAssetsDir(), error);
        EXPECT_NE(loaded, nullptr) << error.Describe();
        return loaded ? loaded : std::make_shared<const MetaConfig>();
    }();
    return *config;
}

}  // namespace Vexlore::Testing
