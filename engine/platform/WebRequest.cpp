/*
 * Runs each GET on its own worker thread and delivers the answer from Pump, so those callbacks run
 * on the pumping thread. Get puts a Request in active; its worker stores a response and sets
 * finished; Pump then collects it, or answers a time-out and keeps the request in abandoned until
 * the worker ends. On the game clock or in device mode, Get starts no worker and answers through
 * Detail::AnswerLater. The lists have no lock, so Get, Pump and Shutdown belong on one thread.
 */
#include "engine/platform/WebRequest.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/HttpGet.h"
#include "engine/platform/detail/ServiceDelay.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kMaxTimeout = 60.f;
// A worker may be stuck in a name lookup that cannot be interrupted; past this grace the main
// thread answers the time-out itself and the worker's late answer is dropped.
constexpr auto kGrace = std::chrono::milliseconds(250);

// Shared between the lists and the worker, whose lambda holds its own reference, so the request
// outlives its removal from a list. The mutex guards response; the two flags are atomic so each
// side can check them without it.
struct Request {
    std::string url;
    WebRequest::Callback done;
    Clock::time_point deadline;
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    std::mutex mutex;
    std::optional<WebResponse> response;
    std::thread worker;
};

struct State {
    bool gameClock = false;
    bool fromDevice = false;
    bool withoutNetworkLogged = false;
    std::vector<std::shared_ptr<Request>> active;
    std::vector<std::shared_ptr<Request>> abandoned;  // answered by time-out, worker still running

    // Cancels every request before joining any, so the workers wind down together instead of one
    // after another. It blocks until they have all returned, and unanswered callbacks are dropped
    // without being called.
    void StopAll() {
        for (auto* list : {&active, &abandoned})
            for (auto& r : *list) r->cancel = true;
        for (auto* list : {&active, &abandoned}) {
            for (auto& r : *list)
                if (r->worker.joinable()) r->worker.join();
            list->clear();
        }
    }
    // A joinable thread must not be destroyed, even when the app forgot to shut down.
    ~State() { StopAll(); }
};

State& S() {
    static State state;
    return state;
}

void Join(Request& r) {
    if (r.worker.joinable()) r.worker.join();
}

// Logs the notice once per process, then queues the answer. The callback is moved into the queued
// function, which owns it until it runs.
void AnswerWithoutNetwork(WebRequest::Callback done) {
    State& s = S();
    if (!s.withoutNetworkLogged) {
        s.withoutNetworkLogged = true;
        Log::Info(s.gameClock
                      ? "Web requests answer on the game clock in this run; the network is not used"
                      : "Web requests answer as the device's network stands; the network is not used");
    }
    Detail::AnswerLater([done = std::move(done)] {
        WebResponse response;
        // Checked when the answer falls due, not when the request was made, so a change of network
        // in between counts.
        if (Device::NetworkReachable()) {
            response.result = WebResult::Success;
            response.status = 204;
        } else {
            response.error = "Cannot resolve destination host (no network)";
        }
        if (!done) return;
        try {
            done(response);
        } catch (const std::exception& e) {
            Log::Error(std::string("Web request callback failed: ") + e.what());
        }
    });
}

}  // namespace

const char* WebResultName(WebResult result) {
    switch (result) {
        case WebResult::Success:
            return "Success";
        case WebResult::ConnectionError:
            return "ConnectionError";
        case WebResult::ProtocolError:
            return "ProtocolError";
        case WebResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

void WebRequest::Get(const std::string& url, float timeoutSeconds, Callback done) {
    if (S().gameClock || S().fromDevice) {
        AnswerWithoutNetwork(std::move(done));
        return;
    }
    // Zero, negative, NaN and anything above 60 all become 60 seconds; the negated comparison is
    // what catches NaN.
    if (!(timeoutSeconds > 0.f) || timeoutSeconds > kMaxTimeout) timeoutSeconds = kMaxTimeout;
    auto r = std::make_shared<Request>();
    r->url = url;
    r->done = std::move(done);
    r->deadline = Clock::now() + std::chrono::microseconds(static_cast<long long>(timeoutSeconds * 1e6f));
    try {
        r->worker = std::thread([r, timeoutSeconds] {
            WebResponse response = Detail::HttpGet(r->url, timeoutSeconds, &r->cancel);
            std::lock_guard lock(r->mutex);
            r->response = std::move(response);
            // Set last, so a request seen as finished always has a response for Pump to take.
            r->finished = true;
        });
    } catch (const std::exception& e) {
        // No thread to be had: answer the failure like any other, on the next pump.
        WebResponse failure;
        failure.error = std::string("Cannot start the request: ") + e.what();
        r->response = failure;
        // The worker was never started and is not joinable, so Pump's join skips it.
        r->finished = true;
    }
    S().active.push_back(std::move(r));
}

// Counts only requests still waiting for an answer, leaving out timed-out ones with a running
// worker and those answered without the network.
size_t WebRequest::InFlight() {
    return S().active.size();
}

void WebRequest::Pump() {
    State& s = S();
    auto now = Clock::now();
    std::vector<std::pair<std::shared_ptr<Request>, WebResponse>> answers;
    for (auto it = s.active.begin(); it != s.active.end();) {
        auto& r = *it;
        if (r->finished) {
            Join(*r);
            std::lock_guard lock(r->mutex);
            // The copy in answers must come before the erase: it keeps the request alive while the
            // lock still holds its mutex.
            answers.emplace_back(r, std::move(*r->response));
            it = s.active.erase(it);
        } else if (now > r->deadline + kGrace) {
            // With a 10 second time-out this happens on the first pump after 10.25 seconds. The
            // cancel flag asks the worker to stop, but Pump does not wait for it.
            r->cancel = true;
            WebResponse timeout;
            timeout.error = "Request timeout";
            answers.emplace_back(r, std::move(timeout));
            s.abandoned.push_back(r);
            it = s.active.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = s.abandoned.begin(); it != s.abandoned.end();) {
        if ((*it)->finished) {
            // Waits only for the last moments of the thread, since finished is set at the end of
            // its work.
            Join(**it);
            it = s.abandoned.erase(it);
        } else {
            ++it;
        }
    }
    // Answered after the bookkeeping, so a callback may start a new request.
    for (auto& [r, response] : answers) {
        if (!r->done) continue;
        try {
            r->done(response);
        } catch (const std::exception& e) {
            Log::Error(std::string("Web request callback failed: ") + e.what());
        } catch (...) {
            Log::Error("Web request callback failed with an unknown exception");
        }
    }
}

// Later calls to Get still work, as only the current requests are dropped.
void WebRequest::Shutdown() {
    S().StopAll();
}

// Affects later calls to Get; requests that already have a worker still finish through Pump.
void WebRequest::UseGameClock(bool on) {
    S().gameClock = on;
}

bool WebRequest::UsingGameClock() {
    return S().gameClock;
}

void WebRequest::AnswerFromDevice(bool on) {
    S().fromDevice = on;
}

}  // namespace Engine
