#pragma once
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: a name and its root objects in hierarchy order. Scene objects stay valid for
// the life of the world, also after they are unloaded.
class Scene {
public:
    Scene(std::string name, int handle, bool persistent = false)
        : name_(std::move(name)), handle_(handle), persistent_(persistent) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_ && !unloading_; }
    // The scene of objects kept across scene changes; never unloaded.
    bool isPersistent() const { return persistent_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class Transform;
    friend class GameObject;
    std::string name_;
    int handle_;
    bool persistent_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace Engine
