#pragma once
// A folder of its own under the system's temporary folder, for a test's files; removed with
// everything in it when the folder object goes.
//
//   Vexlore::Testing::ScratchFolder dir("save-tool");   // /tmp/vexlore-save-tool-Ab12Cd
//   const std::string file = dir.Write("data/settings.json", "{}");
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Vexlore::Testing {

class ScratchFolder {
public:
    // A new, empty folder named "vexlore-<purpose>-" and six random characters.
    explicit ScratchFolder(const std::string& purpose) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("vexlore-" + purpose + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder: " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    // Writes `content` to the file `name` in the folder (making the folders on its way) and returns
    // the file's path.
    std::string Write(const std::filesystem::path& name, const std::string& content) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

}  // namespace Vexlore::Testing
