#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// Reading and replacing the small files the game keeps in its data folder (save, preferences,
// consent, settings) so that neither a crash nor a strange file can hurt them.
class SafeFile {
public:
    struct Read {
        enum class Status { Ok, Missing, Unreadable };
        Status status = Status::Missing;
        std::string bytes;
        std::string error;  // why it is unreadable: "is a directory", "is not a regular file", ...
    };

    // The whole file. Anything but a regular file (a folder, a FIFO, a device) is unreadable without
    // being opened for a blocking read, so a pipe under the file's name cannot hang the game.
    static Read ReadRegular(const std::string& path, size_t maxSize);

    // Replaces the file's content: the bytes go to a temporary beside it whose name is unique to
    // this writer ("<path>.tmp-<pid>-<n>"), are flushed to the disk, and the temporary is renamed
    // over the file, then the folder is synced. On any failure the temporary is removed, the file is
    // as it was, and the error is the system's own ("No space left on device").
    // `beforeReplace`, when given, runs after the temporary is on disk and just before it replaces
    // the file; an error it sets fails the write there, as a refused rename or a crash would.
    using ReplaceHook =
        std::function<void(const std::string& temp, const std::string& path, std::error_code& ec)>;
    static bool ReplaceAtomically(const std::string& path, std::string_view bytes, std::string& error,
                                  const ReplaceHook& beforeReplace = {});

    // The prefix of every temporary ReplaceAtomically makes for `path`.
    static std::string TempPrefix(const std::string& path);
    // Removes temporaries left beside `path` by writers that died (kill -9, power cut); those of a
    // live process are left alone. Returns how many went.
    static int RemoveStaleTemporaries(const std::string& path);
};

}  // namespace Engine
