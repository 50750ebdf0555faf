/*
 * Reads and replaces files so that a caller gets either the whole content or an error. Reading
 * accepts only regular files up to a size limit. Replacing writes a temporary file beside the
 * target, syncs it, lets an optional hook run, and renames it over the target, so the old file
 * stays in place until the new one is complete. RemoveStaleTemporaries clears what interrupted
 * replacements left behind and relies on the process id in the names built by ReplaceAtomically.
 */
#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string SystemError(int code) {
    return std::error_code(code, std::generic_category()).message();
}

// One write may take fewer bytes than asked: if 4096 of 10000 are taken, the loop goes on with the
// other 5904. On failure errno is left for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; best effort, as some file systems refuse it for folders.
void SyncFolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SafeFile::Read SafeFile::ReadRegular(const std::string& path, size_t maxSize) {
    Read r;
    struct stat st {};
    // lstat looks at a link itself, so a link whose target is gone passes here and fails at the
    // open. It is reported as Unreadable, not as a path that does not exist.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.status = Read::Status::Unreadable;
        r.error = SystemError(errno);
        return r;
    }
    // Refusals from here on return this status; it becomes Ok only once the last byte is read.
    r.status = Read::Status::Unreadable;
    if (S_ISDIR(st.st_mode)) {
        r.error = "is a directory";
        return r;
    }
    // A link is followed only to a regular file; O_NONBLOCK keeps a FIFO that slipped in between
    // the check and the open from blocking, and the descriptor is checked again below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.error = errno == ENXIO ? "is not a regular file" : SystemError(errno);
        return r;
    }
    // fstat describes the file actually opened, even if the path was changed after the first
    // check.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = S_ISDIR(st.st_mode) ? "is a directory" : "is not a regular file";
        ::close(fd);
        return r;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxSize) {
        r.error = "too large (" + std::to_string(st.st_size) + " bytes)";
        ::close(fd);
        return r;
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = "read failed: " + SystemError(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        // The file can grow after its size was checked, so the limit is applied again to the bytes
        // read. Exactly maxSize bytes are still accepted.
        if (bytes.size() > maxSize) {
            r.error = "too large";
            ::close(fd);
            return r;
        }
    }
    ::close(fd);
    r.status = Read::Status::Ok;
    r.bytes = std::move(bytes);
    return r;
}

std::string SafeFile::TempPrefix(const std::string& path) {
    return path + ".tmp-";
}

bool SafeFile::ReplaceAtomically(const std::string& path, std::string_view bytes, std::string& error,
                                 const ReplaceHook& beforeReplace) {
    static std::atomic<unsigned> counter{0};
    // For a.json, process 412 and counter 3 this gives a.json.tmp-412-3. The process id and the
    // counter keep simultaneous writers apart, and staying in the same folder keeps the rename
    // within one file system.
    const std::string temp =
        TempPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    // The error code comes in as an argument because unlink may change errno.
    auto fail = [&](const std::string& what, int code) {
        ::unlink(temp.c_str());
        error = what + ": " + SystemError(code);
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // No unlink here: O_EXCL also fails when the name already exists, and that file does not
    // belong to this call.
    if (fd < 0) {
        error = temp + ": " + SystemError(errno);
        return false;
    }
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(temp, code);
    }
    if (::close(fd) != 0) return fail(temp, errno);
    if (beforeReplace) {
        std::error_code ec;
        beforeReplace(temp, path, ec);
        // An error set by the hook cancels the replacement, and the target keeps its old content.
        if (ec) return fail(path, ec.value());
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path, errno);
    SyncFolderOf(path);
    return true;
}

int SafeFile::RemoveStaleTemporaries(const std::string& path) {
    std::error_code ec;
    const fs::path folder =
        fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
    const std::string prefix = fs::path(TempPrefix(path)).filename().string();
    const std::string legacy =
        fs::path(path).filename().string() + ".tmp";  // the single name of older builds
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        bool stale = name == legacy;
        if (!stale && name.rfind(prefix, 0) == 0) {
            // Parsing stops at the dash after the process id, so "412-3" gives 412.
            const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
            // Signal 0 only asks whether the process exists. ESRCH means it is gone; a refusal for
            // lack of permission means it is alive, so its file stays. Ids of 0 or below are
            // caught first, as kill would take them for process groups.
            stale = pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        }
        if (stale && fs::remove(it->path(), ec)) ++removed;
        // The loop ends on an error, so one file that cannot be removed must not leave its code
        // behind.
        ec.clear();
    }
    return removed;
}

}  // namespace Engine
