#pragma once
// The game's pictures (card and talent avatars, currency icons, the title): each name has a recipe
// that the renderer paints once into a cell of a picture atlas — a figure from the model library
// seen from the front over a coloured badge, and/or a symbol such as "+3" or "×2". Registering
// a picture also registers its sprite look, so any widget or world sprite naming it shows it.
// Shared by every world.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

struct PictureRecipe {
    std::string model;  // a figure of the model library, or empty for a symbol only
    int tier = 0;
    Color accent{0.23f, 0.51f, 0.96f, 1};
    float yaw = 28;                      // the figure turned toward the viewer's left, degrees
    float roll = 0;                      // turned in the picture's plane, degrees (a sword laid diagonally)
    float zoom = 1;                      // above 1 frames it closer
    Vec2 shift{0, 0};                    // of the figure in the cell, share of the cell
    Color back{0.12f, 0.16f, 0.27f, 1};  // the badge behind
    Color glow{0.3f, 0.4f, 0.6f, 1};     // its lighter middle
    bool badge = true;                   // false: the figure alone on a clear ground (icons)
    Color rim{1, 1, 1, 0.85f};           // the badge's frame (a card's tier)
    std::string symbol;                  // text drawn over the figure, e.g. "+3"
    Color symbolColor{1, 1, 1, 1};
    float symbolSize = 0.5f;  // glyph height, share of the cell
    Vec2 symbolAt{0.5f, 0.5f};
    // Cells per side: 2 paints a picture at twice the size (a title, an emblem shown large). Large
    // pictures take blocks from the atlas's far end.
    int span = 1;
};

class PictureBook {
public:
    // Cells per side of the atlas; a cell is kCellPixels square.
    static constexpr int kGrid = 16;
    static constexpr int kCellPixels = 128;

    // The cell of `name` (a new one, or the one it had, repainted); -1 when the atlas is full. A
    // large picture's cell is the lower-left one of its block.
    static int Register(const std::string& name, const PictureRecipe& recipe);
    // -1 for an unknown name.
    static int CellOf(const std::string& name);
    static const PictureRecipe* Find(const std::string& name);
    static std::vector<std::string> Names();
    // Bumped by every registration, so the renderer knows to repaint.
    static int version();
    // The recipe whose picture starts at this cell (null for a free cell or one inside a block).
    static const PictureRecipe* RecipeOfCell(int cell);
    // Pictures registered.
    static int count();
    static void Clear();
};

}  // namespace Engine
