#pragma once
#include <cstdint>
#include <string>

// The data folder (save, preferences, settings, event lines) in the browser's persistent storage:
// an IndexedDB file system mounted at /data, read back before the game boots and written out
// after each save (the profile's hook), when the page is hidden or goes away, and once a frame
// shows that any other file changed. Syncs never overlap; a change during one is written by the
// next.
class WebStorage {
public:
    static constexpr const char* Folder = "/data";

    // Mounts the folder and reads it from the browser; `ready` runs once it is there.
    static void Mount(void (*ready)());
    // Once a frame: writes the folder out when anything in it changed since the last write.
    static void SyncIfChanged();
    // Writes the folder out now (the page is going away).
    static void SyncNow();

    // Number of syncs finished, for the page's test.
    static int syncsDone();
    // True while a write is on its way or the folder changed since the last one began.
    static bool Pending();
    // Names, sizes and times of everything in the folder, hashed: a change shows as a new value.
    static uint64_t Signature();
};
