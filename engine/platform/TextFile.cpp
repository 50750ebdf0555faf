/*
 * Loads a file in binary mode, so line endings stay as stored.
 */
#include "engine/platform/TextFile.h"

#include <fstream>
#include <sstream>

namespace Engine {

TextFile ReadTextFile(const std::filesystem::path& path) {
    TextFile file;
    std::ifstream in(path, std::ios::binary);
    if (!in) return file;
    std::ostringstream text;
    // An empty file sets failbit on text, not on in, so it still ends as Ok.
    text << in.rdbuf();
    if (in.bad()) {
        file.status = TextFile::Status::Unreadable;
        return file;
    }
    file.text = text.str();
    if (file.text.compare(0, 3, "\xEF\xBB\xBF") == 0) file.text.erase(0, 3);
    file.status = TextFile::Status::Ok;
    return file;
}

}  // namespace Engine
