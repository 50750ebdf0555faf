#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

class VisualRegistry;

enum class VisualKind { Mesh, Sprite, Text, Particles, Line, Trail };

// Base of everything the renderer draws. A visual is listed with its world's VisualRegistry while
// it is enabled on an active object, so drawing walks only what can be seen. `visible` hides it
// without switching it off (blinks); `sortingOrder` orders see-through things (higher on top).
class Visual : public Behaviour {
public:
    explicit Visual(VisualKind kind) : kind_(kind) {}
    Visual(const Visual& other)
        : Behaviour(other), visible(other.visible), sortingOrder(other.sortingOrder), kind_(other.kind_) {}
    Visual& operator=(const Visual&) = delete;
    ~Visual() override;

    bool visible = true;
    int sortingOrder = 0;

    VisualKind kind() const { return kind_; }
    // Listed, visible and on an active object: what the renderer draws.
    bool IsDrawn() const { return visible && slot_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VisualRegistry;
    VisualKind kind_;
    int slot_ = -1;
};

}  // namespace Engine
