#pragma once
#include <string>
#include <typeinfo>

namespace Vexlore {

// The readable name of a type without its namespaces: "EventManager" for Vexlore::EventManager.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = ReadableTypeName(typeid(T));
    return name;
}

}  // namespace Vexlore
