/*
 * Follows the data assets from loading to lookup through the one container object. Lookup goes by
 * asset type and works as soon as the list is set, but the assets' own row dictionaries stay empty
 * until the container's Start runs in the next frame. Code that looks up rows by key must
 * therefore wait for that frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/data/DataLoader.h"
#include "game/data/StatBarData.h"

using namespace Vexlore;

TEST(DataContainer, HandsOutTheFirstAssetOfATypeAndFilesRowsOnStart) {
    Engine::WorldScope world;
    LoadResult loaded = DataLoader::LoadAll();
    ASSERT_TRUE(loaded.Ok()) << loaded.error.Describe();

    DataContainer* container = DataContainer::Instance();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetData<DataHero>(), nullptr) << "nothing before the designer list is set";

    auto second = std::make_shared<DataHero>();
    container->listData = loaded.data->ContainerData();
    // A second asset of the same type goes at the end, so the lookup below shows that list order
    // decides.
    container->listData.push_back(second);
    EXPECT_EQ(container->GetData<DataHero>(), loaded.data->dataHero.get());
    EXPECT_EQ(container->GetData<StatBarData>(), loaded.data->statBarData.get());
    EXPECT_TRUE(container->GetData<DataHero>()->itemDictionary.empty());

    Engine::World::Current().Tick(0.02f);  // Start runs at the start of the next frame
    const DataHero* hero = container->GetData<DataHero>();
    // Several talents share a kind, and the dictionary keeps one row for each key, so its size is
    // the number of kinds and not of talents.
    EXPECT_EQ(hero->itemDictionary.size(), 5u) << "one row per talent kind";
    EXPECT_NE(hero->FindItemData<CardHeroConfig>(CardHeroType::AtkSpeed), nullptr);
    EXPECT_EQ(container->GetData<StatBarData>()->itemDictionary.size(), 5u);
    EXPECT_EQ(DataContainer::Instance(), container) << "one instance for the run";
}
