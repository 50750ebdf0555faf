#pragma once
#include <string>
#include <vector>

namespace Engine {

// Opening a store page or a web address. Here it is recorded and logged; the address is never
// handed to a shell.
class UrlOpener {
public:
    static void Open(const std::string& address);
    static const std::vector<std::string>& Opened();
    static void Reset();
};

}  // namespace Engine
