#pragma once
// Figures built from rounded primitives, described by designer data: each part is a shape with a
// size, place, turn and colour, hung on one bone of a small fixed skeleton. The renderer merges a
// model's parts into one mesh per side accent and gear tier and poses it by the bones' angles, so
// a whole figure costs one entry in a batch. Content registers the models at start-up; the table
// is shared by every world.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

enum class PartShape { Box, Sphere, Capsule, Cylinder, Cone };

// The skeleton every figure shares. Arms, legs and head swing about x (forward and back), the
// tail wags about y, wings flap about z (mirrored on the left).
enum class Bone { Body, Head, ArmL, ArmR, LegL, LegR, Tail, Wings };
constexpr int kBoneCount = 8;

// Where a part's colour comes from: its own, the side's accent (helmet, sash, ground ring), or
// the gear tier's metal (wood, iron, gold, diamond trim).
enum class PartPaint { Own, Accent, Trim };

struct ModelPart {
    PartShape shape = PartShape::Sphere;
    Vec3 size{1, 1, 1};      // full extents along the part's own axes
    Vec3 offset{0, 0, 0};    // centre in the model, metres, before posing
    Vec3 rotation{0, 0, 0};  // Euler degrees (z, then x, then y)
    Color color{1, 1, 1, 1};
    Bone bone = Bone::Body;
    PartPaint paint = PartPaint::Own;
    float glow = 0;      // share of the colour added as light of its own (eyes, orbs)
    bool round = false;  // drawn with many more facets, for a disc that must read as a circle (coins)
    int fromTier = 0;    // shown from this gear tier on
    int untilTier = 99;  // and up to this one
};

struct ModelDesc {
    std::string name;
    std::vector<ModelPart> parts;
    std::array<Vec3, kBoneCount> pivots{};                      // each bone turns about its pivot
    Vec3 handRight{0.35f, 1, 0.2f}, handLeft{-0.35f, 1, 0.2f};  // where held gear sits
    // How the animator's clips move it: "biped", "quadruped", "crawler", "flyer", "floater",
    // "roller" or "still".
    std::string gait = "biped";
};

// The angles (degrees) a figure is drawn with, per bone, and a lift of the whole figure (hops).
struct ModelPose {
    std::array<float, kBoneCount> angles{};
    float lift = 0;
    bool operator==(const ModelPose&) const = default;
};

class ModelLibrary {
public:
    static void Register(ModelDesc model);
    // Null for an unknown name.
    static const ModelDesc* Find(const std::string& name);
    static std::vector<std::string> Names();
    static void Clear();
    // Metal of a gear tier (0 wood, 1 iron, 2 gold, 3 diamond; higher tiers stay diamond).
    static Color TierMetal(int tier);
};

}  // namespace Engine
