/*
 * Reads and writes a material's floats by name, sending one built-in name to the shininess field
 * and the rest to a map. The character-pointer overloads test for that name first and build a
 * string only for the others.
 */
#include "engine/visual/Material.h"

#include <cstring>

namespace Engine {

float Material::GetFloat(const std::string& property) const {
    if (property == kShininess) return shininess;
    auto it = floats_.find(property);
    // A name never set reads as 0; HasFloat tells it from a stored 0.
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
    if (property == kShininess)
        shininess = value;
    else
        floats_[property] = value;
}

namespace {
bool IsShininess(const char* property) {
    // Equal pointers settle the constant itself at once; the text comparison catches the same name
    // stored elsewhere and needs a non-null, terminated string.
    return property == Material::kShininess || std::strcmp(property, Material::kShininess) == 0;
}
}  // namespace

float Material::GetFloat(const char* property) const {
    return IsShininess(property) ? shininess : GetFloat(std::string(property));
}

void Material::SetFloat(const char* property, float value) {
    if (IsShininess(property))
        shininess = value;
    else
        SetFloat(std::string(property), value);
}

bool Material::HasFloat(const std::string& property) const {
    return property == kShininess || floats_.count(property) > 0;
}

}  // namespace Engine
