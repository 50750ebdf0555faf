#pragma once
// Names of the battle templates that are not one of the units' kind-and-side templates.

namespace Vexlore::Content {

inline constexpr const char* kMuntantZombie = "MuntantZombie";
inline constexpr const char* kNecromancerBoss = "NecromancerBoss";
inline constexpr const char* kSlimeKing = "SlimeKing";
inline constexpr const char* kNecromancerMini = "NecromancerMini";
inline constexpr const char* kBossTemplateNames[] = {kMuntantZombie, kNecromancerBoss, kSlimeKing,
                                                     kNecromancerMini};

}  // namespace Vexlore::Content
