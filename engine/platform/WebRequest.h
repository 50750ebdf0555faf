#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/platform/WebResponse.h"

namespace Engine {

// An HTTP GET on a worker thread. The answer is handed to `done` on the main thread, in
// Platform::Update, and never before the call returns. Exactly one answer per request: the
// response, or a "Request timeout" connection error once `timeoutSeconds` have passed (real time).
// Only plain http:// is spoken; an https address answers "not connected". Time-outs of 0 or less,
// or above a minute, are taken as a minute.
class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;

    static void Get(const std::string& url, float timeoutSeconds, Callback done);
    // Requests on their way to the network (game-clock answers are not counted).
    static size_t InFlight();

    // Runs that must give the same result every time (fixed-step screenshots and benches) leave
    // the network out: each request is answered after the service delay on the game's clock, as
    // connected (HTTP 204) when the device's network is reachable (the networkReachable setting),
    // else as a connection error.
    static void UseGameClock(bool on);
    static bool UsingGameClock();
    // Hosts that cannot reach the network themselves (a browser page has no sockets or threads, and
    // other sites refuse its requests) answer each request after the service delay, without the
    // network: as connected (HTTP 204) while Device::NetworkReachable() says so, else as a
    // connection error.
    static void AnswerFromDevice(bool on);

    // Delivers finished answers; Platform::Update calls it.
    static void Pump();
    // Stops every request without answering it and waits for the workers.
    static void Shutdown();
};

}  // namespace Engine
