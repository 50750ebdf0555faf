/*
 * Turns a save job into files on disk, on a worker thread where the platform has one. Submit puts
 * the job in a one-place slot and wakes Run, which takes it out, enciphers and writes it through
 * Write with the mutex released, then queues a Done for TakeFinished. The slot, the two flags and
 * the finished queue are shared between threads and are touched under mutex_. Without threads,
 * Submit does the same work itself before it returns.
 */
#include "game/profile/store/SaveWriter.h"

#include <exception>

#include "game/profile/crypto/SaveCipher.h"

namespace Vexlore {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool Threaded = false;
#else
constexpr bool Threaded = true;
#endif

}  // namespace

SaveWriter::SaveWriter() {
    // Started in the body, when every member Run uses is already built. Without threads thread_
    // stays empty, and the destructor's joinable() test skips the join.
    if constexpr (Threaded) thread_ = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that Run cannot miss it between testing its condition and going to
        // sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// Uses no members, so it can run without the mutex. An exception that left it on the worker thread
// would end the program.
SaveWriter::Done SaveWriter::Write(const Job& job) {
    Done done;
    done.path = job.path;
    try {
        auto text = SaveCipher::Encrypt(job.json, job.passphrase);
        if (!text) {
            done.outcome.problem = text.Message();
            return done;
        }
        done.outcome = SaveFileSet::Write(job.path, text.Value());
    } catch (const std::exception& e) {  // memory: still a report, never a lost thread
        done.outcome.problem = e.what();
    }
    return done;
}

void SaveWriter::Submit(std::string path, std::string json, std::string passphrase) {
    Job job{std::move(path), std::move(json), std::move(passphrase)};
    if constexpr (!Threaded) {
        Done done = Write(job);
        std::lock_guard<std::mutex> lock(mutex_);
        finished_.push_back(std::move(done));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With A being written, submitting B and then C replaces B: only A and C are written and
        // give a Done.
        pending_ = std::move(job);  // a save not yet started is overtaken by this one
    }
    wake_.notify_all();
}

void SaveWriter::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Both tests are needed: a job leaves the slot when its writing starts, and from then on busy_
    // alone stands for it.
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

std::deque<SaveWriter::Done> SaveWriter::TakeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::deque<Done> out;
    out.swap(finished_);
    return out;
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // stopping, and nothing left to write
        // The moved-from optional still counts as full, so without the reset the loop would take
        // the emptied job again. busy_ is set under the same lock, so WaitIdle never sees a gap.
        Job job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        Done done = Write(job);
        lock.lock();
        busy_ = false;
        // Queued before idle_ is notified and under the same lock, so a caller back from WaitIdle
        // finds this result in TakeFinished.
        finished_.push_back(std::move(done));
        idle_.notify_all();
    }
}

}  // namespace Vexlore
