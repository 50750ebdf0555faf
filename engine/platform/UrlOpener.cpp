/*
 * Logs each address and keeps it in a process-wide list, which Opened exposes by reference.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/base/Log.h"

namespace Engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void UrlOpener::Open(const std::string& address) {
    Log::Info("Open URL: " + address);
    auto& list = List();
    list.push_back(address);
    // The 65th address pushes out the oldest, leaving 64.
    if (list.size() > 64) list.erase(list.begin());
}

const std::vector<std::string>& UrlOpener::Opened() {
    return List();
}

void UrlOpener::Reset() {
    List().clear();
}

}  // namespace Engine
