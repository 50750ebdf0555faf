/*
 * Shared helpers of the fuzz targets; the log sink and the designer texts are each set up once, by
 * a function-local static, because a target runs its entry point many times in one process.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "game/data/DataLoader.h"
#include "vex/SourceDir.h"

namespace Vexlore::Fuzz {

void QuietLog() {
    static const bool once = [] {
        Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)once;
}

const std::map<std::string, std::string>& ShippedDesignerFiles() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> texts;
        for (const std::string& file : DataLoader::Files()) {
            // Read as binary so the text keeps its exact bytes; a file that does not open is
            // stored as an empty text.
            std::ifstream in(std::string(VEX_SOURCE_DIR) + "/assets/" + file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            texts[file] = text.str();
        }
        return texts;
    }();
    return files;
}

void Finding(const std::string& what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

}  // namespace Vexlore::Fuzz
