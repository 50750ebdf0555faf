#pragma once
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins, by method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

// The visible part of a filled image in the unit square (0,0 lower-left to 1,1 upper-right; use
// the same points as texture coordinates). Draw it as a triangle fan around the first point.
// Horizontal and vertical fills give a rectangle; radial fills sweep from the origin clockwise
// (or counter-clockwise) around the centre (360), the middle of an edge (180) or a corner (90).
// Empty when nothing shows; the amount is clamped to 0..1.
std::vector<Vec2> FillPolygon(FillMethod method, int origin, float amount, bool clockwise);

}  // namespace Engine
