#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/visual/FigurePoser.h"
#include "engine/visual/Visual.h"

namespace Engine {

class World;

// The world's visuals that are enabled on active objects, by kind, in the order they were
// switched on (World::Extension<VisualRegistry>(), made by the first visual enabled). It also runs
// the visuals that move on their own: particle bursts after Update, trails at the end of the frame.
class VisualRegistry {
public:
    explicit VisualRegistry(World& world);
    ~VisualRegistry();
    VisualRegistry(const VisualRegistry&) = delete;
    VisualRegistry& operator=(const VisualRegistry&) = delete;

    // The current world's registry, or null when no visual was ever enabled in it.
    static VisualRegistry* Find();

    void Add(Visual& v);
    void Remove(Visual& v);

    // Enabled visuals of one kind (no gaps). Read it between frames, not while the world ticks.
    const std::vector<Visual*>& Items(VisualKind kind);
    template <class T>
    std::vector<T*> All(VisualKind kind) {
        std::vector<T*> out;
        for (Visual* v : Items(kind)) out.push_back(static_cast<T*>(v));
        return out;
    }
    size_t count(VisualKind kind) const;

    // Figure posers that are active and enabled, in no particular order.
    void AddPoser(FigurePoser& p);
    void RemovePoser(FigurePoser& p);
    const std::vector<FigurePoser*>& posers() const { return posers_; }

    // One step of the self-moving visuals; the world calls these, tools may too.
    void SimulateParticles(float scaledDt, float unscaledDt);
    void RecordTrails(float scaledDt, float unscaledDt);

private:
    static constexpr size_t kKinds = 6;
    struct List {
        std::vector<Visual*> items;
        size_t holes = 0;
    };
    void Compact(List& list);

    std::array<List, kKinds> lists_;
    std::vector<FigurePoser*> posers_;
    int iterating_ = 0;
};

}  // namespace Engine
