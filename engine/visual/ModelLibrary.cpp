/*
 * Keeps one process-wide table of models by name, built on first use, with a mutex held through
 * each operation on it. Find returns a pointer into that table, so its caller reads the model
 * after the lock is released.
 */
#include "engine/visual/ModelLibrary.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Engine {

namespace {
struct Table {
    std::mutex mutex;
    std::map<std::string, ModelDesc> models;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

void ModelLibrary::Register(ModelDesc model) {
    std::lock_guard lock(T().mutex);
    std::string name = model.name;
    // Registering a name again overwrites the entry in place, so pointers handed out earlier by
    // Find then show the new model.
    T().models[name] = std::move(model);
}

const ModelDesc* ModelLibrary::Find(const std::string& name) {
    std::lock_guard lock(T().mutex);
    auto it = T().models.find(name);
    // Entries are never erased except by Clear, so the pointer stays good while it is registered.
    return it == T().models.end() ? nullptr : &it->second;
}

std::vector<std::string> ModelLibrary::Names() {
    std::lock_guard lock(T().mutex);
    std::vector<std::string> out;
    for (const auto& [name, model] : T().models) out.push_back(name);
    return out;
}

void ModelLibrary::Clear() {
    std::lock_guard lock(T().mutex);
    T().models.clear();
}

Color ModelLibrary::TierMetal(int tier) {
    static const Color kMetals[] = {{0.63f, 0.38f, 0.03f, 1},
                                    {0.61f, 0.64f, 0.69f, 1},
                                    {0.92f, 0.70f, 0.03f, 1},
                                    {0.40f, 0.91f, 0.98f, 1}};
    // Clamping keeps the index inside the four entries: tier -1 gives the first, tier 7 the last.
    return kMetals[std::clamp(tier, 0, 3)];
}

}  // namespace Engine
