#pragma once
// Poses a figure just before it is drawn. The renderer asks every listed poser whose figure it is
// about to draw in a frame, and only those, so a figure off screen or hidden costs nothing in the
// frame, and nothing at all in the fixed step. A poser lists itself with the world's
// VisualRegistry while it is active and enabled.
namespace Engine {

class MeshRenderer;

class FigurePoser {
public:
    // The figure whose pose this sets (null: nothing to pose).
    virtual MeshRenderer* posedFigure() const = 0;
    // Sets the figure's pose (and whatever follows it, held gear) for the frame being drawn.
    virtual void PoseForDraw() = 0;

protected:
    FigurePoser() = default;
    // A copy is not listed until it is enabled itself.
    FigurePoser(const FigurePoser&) {}
    FigurePoser& operator=(const FigurePoser&) { return *this; }
    ~FigurePoser() = default;
    friend class VisualRegistry;
    int poserSlot_ = -1;
};

}  // namespace Engine
