#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

class Animator;
class World;

// The world's list of enabled animators, moved once per frame after Update and the routines
// (World::Extension<AnimatorSystem>(), made by the first animator that is enabled).
class AnimatorSystem {
public:
    explicit AnimatorSystem(World& world);
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    // Animators enabled during the update wait for the next one.
    void Update(float scaledDt, float unscaledDt);
    size_t count() const { return animators_.size() - holes_; }

private:
    void Compact();

    std::vector<Animator*> animators_;
    size_t holes_ = 0;
    int updating_ = 0;
};

}  // namespace Engine
