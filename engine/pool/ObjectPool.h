#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace Engine {

// A generic pool of reusable items. Get hands out a released item (or makes one with create);
// Release keeps the item for reuse, or hands it to destroy when maxSize are already kept.
// Destroying the pool calls no callbacks (items may already be gone with their scene); call
// Clear to destroy the kept items explicitly.
template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Create create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {},
                        bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : create_(std::move(create)),
          onGet_(std::move(onGet)),
          onRelease_(std::move(onRelease)),
          onDestroy_(std::move(onDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize) {
        if (maxSize_ <= 0) {
            Log::Error("ObjectPool: the maximum size must be above 0; using 1");
            maxSize_ = 1;
        }
        free_.reserve(static_cast<size_t>(std::clamp(defaultCapacity, 0, maxSize_)));
    }

    T Get() {
        T item;
        if (free_.empty()) {
            item = create_();
            ++countAll_;
        } else {
            item = std::move(free_.back());
            free_.pop_back();
        }
        if (onGet_) onGet_(item);
        return item;
    }

    void Release(T item) {
        if (collectionCheck_ && std::find(free_.begin(), free_.end(), item) != free_.end()) {
            Log::Error("ObjectPool: an item was released that is already in the pool");
            return;
        }
        if (onRelease_) onRelease_(item);
        if (static_cast<int>(free_.size()) < maxSize_) {
            free_.push_back(std::move(item));
        } else {
            if (onDestroy_) onDestroy_(item);
            --countAll_;
        }
    }

    // Destroys every kept item.
    void Clear() {
        auto items = std::move(free_);
        free_.clear();
        for (T& item : items) {
            if (onDestroy_) onDestroy_(item);
            --countAll_;
        }
    }

    // Items made and not destroyed, handed out or kept.
    int countAll() const { return countAll_; }
    int countActive() const { return countAll_ - countInactive(); }
    int countInactive() const { return static_cast<int>(free_.size()); }
    int maxSize() const { return maxSize_; }

private:
    Create create_;
    Action onGet_, onRelease_, onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> free_;
};

}  // namespace Engine
