#pragma once
// Writes saves on a thread of its own, so the game's frame never waits for the cipher or the disk.
// Saves are written one after the other in the order they were handed over; one that is overtaken
// by a newer save before its turn is skipped, as the newer one holds everything it held. Where the
// platform has no threads (the web build) each save is written at once.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/profile/store/SaveFileSet.h"

namespace Vexlore {

class SaveWriter {
public:
    struct Done {
        std::string path;
        SaveWriteOutcome outcome;
    };

    SaveWriter();
    // Finishes what was handed over, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Enciphers the record's JSON text with the pass phrase and writes the save set at `path`.
    void Submit(std::string path, std::string json, std::string passphrase);
    // Blocks until every save handed over is on disk (or failed).
    void WaitIdle();
    // The saves finished since the last call, in order. For the game's thread to log and announce.
    std::deque<Done> TakeFinished();

private:
    struct Job {
        std::string path, json, passphrase;
    };
    static Done Write(const Job& job);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::deque<Done> finished_;
    std::thread thread_;
};

}  // namespace Vexlore
