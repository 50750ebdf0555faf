// The collection, hero and shop screens draw card and talent pictures through ArtSprite: every
// avatar the catalogues name must resolve to a picture of the art, or the screens would show the
// placeholder.
#include <gtest/gtest.h>

#include "content/GamePictures.h"
#include "content/battle/BattleData.h"
#include "game/meta/ArtSprites.h"

using namespace Vexlore;

TEST(CollectionArt, EveryCardTierAndTalentAvatarResolves) {
    Content::GamePictures::EnsureRegistered();
    const Content::BattleDataResult& loaded = Content::DefaultBattleData();
    ASSERT_TRUE(loaded.Ok()) << loaded.error.Describe();
    const GameData& data = *loaded.data->game;
    for (const CardData& card : data.dataConfig->DataConfig.collectionCard) {
        for (size_t tier = 0; tier < card.info.size(); ++tier) {
            const std::string& avatar = card.GetAvtByTier(static_cast<int>(tier));
            EXPECT_TRUE(ArtResolves(avatar)) << ToString(card.cardType) << " tier " << tier << ": " << avatar;
            EXPECT_EQ(ArtSprite(avatar), avatar);
        }
        EXPECT_TRUE(ArtResolves(card.avatar)) << ToString(card.cardType);
    }
    for (const CardHeroConfig& talent : data.dataHero->listCardHeroConfig)
        EXPECT_TRUE(ArtResolves(talent.avt)) << talent.nameCard << ": " << talent.avt;
    EXPECT_FALSE(ArtResolves("card_NoSuchCard_0"));
    EXPECT_EQ(ArtSprite("card_NoSuchCard_0"), kArtPlaceholder);
}
