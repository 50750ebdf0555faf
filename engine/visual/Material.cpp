#include "engine/visual/Material.h"

namespace Engine {

float Material::GetFloat(const std::string& property) const {
    if (property == kShininess) return shininess;
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
    if (property == kShininess)
        shininess = value;
    else
        floats_[property] = value;
}

bool Material::HasFloat(const std::string& property) const {
    return property == kShininess || floats_.count(property) > 0;
}

}  // namespace Engine
