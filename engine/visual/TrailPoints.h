#pragma once
// A trail's samples, oldest first: a ring that holds a short trail inside the trail itself (most
// trails, a bullet's ten or so points), so that ageing them every frame reads the memory the
// trail is in, and moves to a block of its own only when a trail grows longer.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Prefetch.h"

namespace Engine {

struct TrailPoint {
    Vec3 position;
    float age = 0;
};

class TrailPoints {
public:
    static constexpr size_t kInline = 16;  // a power of two, as every capacity is

    class Iterator {
    public:
        Iterator(const TrailPoints* points, size_t index) : points_(points), index_(index) {}
        const TrailPoint& operator*() const { return points_->At(index_); }
        const TrailPoint* operator->() const { return &points_->At(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        const TrailPoints* points_;
        size_t index_;
    };

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Oldest first: 0 is the oldest, size() - 1 the newest.
    const TrailPoint& At(size_t i) const { return Data()[(head_ + i) & (Capacity() - 1)]; }
    TrailPoint& At(size_t i) { return Data()[(head_ + i) & (Capacity() - 1)]; }
    const TrailPoint& front() const { return At(0); }
    const TrailPoint& back() const { return At(size_ - 1); }
    TrailPoint& front() { return At(0); }
    TrailPoint& back() { return At(size_ - 1); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

    void push_back(const TrailPoint& p) {
        if (size_ == Capacity()) Grow();
        ++size_;
        back() = p;
    }
    void pop_front() {
        head_ = (head_ + 1) & (Capacity() - 1);
        --size_;
    }
    void clear() {
        head_ = 0;
        size_ = 0;
    }
    // A hint for walks over many trails: a long trail's points are outside the trail.
    void PrefetchOutside() const {
        if (!outside_.empty() && size_ > 0)
            Prefetch(&front(), std::min<size_t>(size_, kInline) * sizeof(TrailPoint));
    }

private:
    size_t Capacity() const { return outside_.empty() ? kInline : outside_.size(); }
    const TrailPoint* Data() const { return outside_.empty() ? inside_ : outside_.data(); }
    TrailPoint* Data() { return outside_.empty() ? inside_ : outside_.data(); }
    void Grow() {
        std::vector<TrailPoint> bigger(Capacity() * 2);
        for (size_t i = 0; i < size_; ++i) bigger[i] = At(i);
        outside_.swap(bigger);
        head_ = 0;
    }

    TrailPoint inside_[kInline];
    std::vector<TrailPoint> outside_;
    size_t head_ = 0;
    size_t size_ = 0;
};

}  // namespace Engine
