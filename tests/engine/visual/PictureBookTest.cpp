// Cells of the picture atlas: small pictures from the first cell on, large ones in blocks from the
// far end, the two never overlapping, and a picture found again under its name.
#include <gtest/gtest.h>

#include <set>

#include "engine/visual/PictureBook.h"
#include "engine/visual/SpriteLooks.h"

namespace {

using Engine::PictureBook;
using Engine::PictureRecipe;

class PictureBookTest : public ::testing::Test {
protected:
    void SetUp() override { PictureBook::Clear(); }
    void TearDown() override { PictureBook::Clear(); }
    static PictureRecipe Large() {
        PictureRecipe r;
        r.span = 2;
        return r;
    }
};

TEST_F(PictureBookTest, LargePicturesTakeBlocksFromTheFarEndAndSmallOnesNeverRunIntoThem) {
    const int grid = PictureBook::kGrid;
    EXPECT_EQ(PictureBook::Register("a", {}), 0);
    const int big = PictureBook::Register("big", Large());
    // The lower-left cell of the block in the last two rows, right-hand corner.
    EXPECT_EQ(big, (grid - 2) * grid + grid - 2);
    EXPECT_EQ(PictureBook::RecipeOfCell(big)->span, 2);
    EXPECT_EQ(PictureBook::RecipeOfCell(big + 1), nullptr);  // inside the block
    EXPECT_EQ(Engine::SpriteLooks::Find("big").shape.picture, big);
    EXPECT_EQ(PictureBook::Register("big2", Large()), (grid - 2) * grid + grid - 4);

    // Fill every other cell with small pictures: none lands inside a block.
    std::set<int> small;
    for (int i = 0;; ++i) {
        const int cell = PictureBook::Register("s" + std::to_string(i), {});
        if (cell < 0) break;
        small.insert(cell);
    }
    const std::set<int> blocks = {big, big + 1, big + grid, big + grid + 1};
    for (int c : blocks) EXPECT_FALSE(small.count(c)) << c;
    EXPECT_EQ(static_cast<int>(small.size()) + 1 + 8, grid * grid);  // "a", then two blocks of four
    // Full: neither size fits any more, and a name already there keeps its cell.
    EXPECT_EQ(PictureBook::Register("big3", Large()), -1);
    EXPECT_EQ(PictureBook::Register("a", {}), 0);
    EXPECT_EQ(PictureBook::Register("big", Large()), big);
    EXPECT_EQ(PictureBook::Register("a", Large()), -1);  // a picture keeps its size
}

}  // namespace
