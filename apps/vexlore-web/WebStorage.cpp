/*
 * Keeps a folder of the in-memory file system in step with IndexedDB by comparing hashes of the
 * folder. Mounting reads the stored files in; then vex_storage_ready records the hash and calls
 * back to start the game. After that a changed hash or a direct call starts a write, and
 * vex_storage_written ends it.
 */
#include "WebStorage.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <system_error>

namespace {

void (*readyCallback)() = nullptr;
uint64_t lastSynced = 0;
bool syncing = false, again = false;
int finished = 0;

EM_JS(void, vex_storage_mount, (const char* folder), {
    var path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(
        true, function(err) {
            if (err) console.warn('vexlore: the saved data could not be read from the browser: ' + err);
            // Runs after a failed read too, so the game still starts.
            Module['_vex_storage_ready']();
        });
});

EM_JS(void, vex_storage_write, (), {
    FS.syncfs(
        false, function(err) {
            if (err) console.warn('vexlore: the data could not be written to the browser: ' + err);
            Module['_vex_storage_written']();
        });
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vex_storage_ready() {
    // Hashed after the read, so files just brought in don't count as changes.
    lastSynced = WebStorage::Signature();
    if (readyCallback) readyCallback();
}

extern "C" EMSCRIPTEN_KEEPALIVE void vex_storage_written() {
    syncing = false;
    ++finished;
    if (again) {
        again = false;
        WebStorage::SyncNow();
    }
}

void WebStorage::Mount(void (*ready)()) {
    readyCallback = ready;
    vex_storage_mount(Folder);
}

uint64_t WebStorage::Signature() {
    // Names, sizes and times of every file: the folder holds a handful, all in memory.
    namespace fs = std::filesystem;
    std::error_code ec;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (fs::recursive_directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        for (char c : it->path().string()) mix(static_cast<unsigned char>(c));
        std::error_code fileEc;
        if (it->is_regular_file(fileEc)) {
            mix(static_cast<uint64_t>(it->file_size(fileEc)));
            mix(static_cast<uint64_t>(it->last_write_time(fileEc).time_since_epoch().count()));
        }
    }
    return h;
}

void WebStorage::SyncIfChanged() {
    if (Signature() != lastSynced) SyncNow();
}

void WebStorage::SyncNow() {
    // Taken before the write starts: a file changed while it runs still differs from this hash and
    // gets written later.
    lastSynced = Signature();
    // A flag, not a count: three calls during one write lead to a single further write.
    if (syncing) {
        again = true;
        return;
    }
    syncing = true;
    vex_storage_write();
}

bool WebStorage::Pending() {
    return syncing || again || Signature() != lastSynced;
}

int WebStorage::syncsDone() {
    return finished;
}
