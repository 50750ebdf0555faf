#include "game/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vexlore {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces in front of the outermost name, leaving template arguments alone.
    size_t end = full.find('<');
    size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace Vexlore
