/*
 * Checks web requests from start to callback, mostly over real sockets to a LocalServer on the
 * loopback address. Get returns at once, and the answer is delivered on the main thread during a
 * platform frame, so the tests pump frames until it comes or a wall-clock limit passes. One test
 * feeds fixed texts straight to the response parser, and the last two switch to modes that answer
 * from settings or a device probe after the service delay. Those switches are shared by the whole
 * process and must be turned off again by the test that sets them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "engine/platform/detail/HttpGet.h"
#include "tests/engine/platform/LocalServer.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::LocalServer;
using Engine::Testing::PlatformTest;
using Clock = std::chrono::steady_clock;

namespace {

class WebRequestTest : public PlatformTest {
protected:
    // Pumps frames until the answer comes, for at most `limit`.
    std::optional<WebResponse> Await(const std::string& url, float timeout, double limitSeconds = 5.0) {
        std::optional<WebResponse> answer;
        WebRequest::Get(url, timeout, [&](const WebResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = r;
        });
        // The limit is in real time, as the request is. The short sleep leaves the other threads
        // time to work, and an empty result tells the caller that no answer came.
        auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!answer && Clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer;
    }
    // Taken when the fixture is built, on the same thread that runs the test body and pumps the
    // frames.
    std::thread::id mainThread = std::this_thread::get_id();
};

// Content-Length must match the body: "hello" is 5 bytes.
const std::string kOk = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello";

}  // namespace

TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOut) {
    // Nobody accepts, but the system completes the connection from the listen queue, so the client
    // connects and then waits for an answer that does not come.
    LocalServer silent("", false);
    auto start = Clock::now();
    auto r = Await(silent.Url(), 0.2f);
    ASSERT_TRUE(r);
    double took = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(r->result, WebResult::ConnectionError);
    EXPECT_EQ(r->error, "Request timeout");
    // The lower bound shows that the whole time-out was waited for; the upper one leaves room for
    // a slow machine yet stays below the 5 s limit of Await.
    EXPECT_GE(took, 0.2);
    EXPECT_LT(took, 2.0);
    EXPECT_EQ(WebRequest::InFlight(), 0u);
}

TEST_F(WebRequestTest, AnAnswerArrivesOnlyThroughUpdate) {
    LocalServer server(kOk);
    int calls = 0;
    WebResponse got;
    WebRequest::Get(server.Url("/generate_204?x=1"), 2.f, [&](const WebResponse& r) {
        ++calls;
        got = r;
    });
    server.LastRequest();  // the worker has its answer by now, or very soon
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(calls, 0) << "nothing is answered between frames";
    auto end = Clock::now() + std::chrono::seconds(5);
    while (calls == 0 && Clock::now() < end) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(got.Ok());
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "hello");
    // rfind from position 0 can match only at the very start, so this checks that the request
    // opens with this line, query included.
    EXPECT_EQ(server.LastRequest().rfind("GET /generate_204?x=1 HTTP/1.0\r\n", 0), 0u);
    // The Host header has to carry the port, because the server does not listen on the default 80.
    EXPECT_NE(server.LastRequest().find("Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n"),
              std::string::npos);
    Frames(3);
    EXPECT_EQ(calls, 1) << "exactly one answer";
}

TEST_F(WebRequestTest, AnswersThatAreNotSuccess) {
    // The status stays 0 when the answer cannot be used, even if its first line said 200: the
    // cut-short body promises 10 bytes and brings 3. An empty answer means the server closes
    // without sending a byte. A 302 is handed over as it is.
    struct Case {
        const char* what;
        std::string answer;
        WebResult result;
        int status;
    } cases[] = {
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", WebResult::ProtocolError, 404},
        {"not http", "SSH-2.0-OpenSSH\r\n\r\n", WebResult::DataProcessingError, 0},
        {"closed at once", "", WebResult::DataProcessingError, 0},
        {"body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", WebResult::DataProcessingError,
         0},
        {"redirect counts as an answer", "HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 0\r\n\r\n",
         WebResult::Success, 302},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalServer server(c.answer);
        auto r = Await(server.Url(), 2.f);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, c.result) << r->error;
        EXPECT_EQ(r->status, c.status);
        // An error text must be there exactly when the result is not a success.
        EXPECT_EQ(r->error.empty(), c.result == WebResult::Success);
    }
}

TEST_F(WebRequestTest, AddressesThatCannotBeReached) {
    // The temporary server lasts until the end of the next statement. Its destructor closes the
    // socket, which leaves a port number that was free a moment ago.
    int closedPort;
    { closedPort = LocalServer("", false).Port(); }  // nobody listens there any more
    // 99999 is above the highest port, 65535. A blank or a line break in the path would spoil the
    // request line, and the latter could add a header of its own, so both are refused as
    // malformed.
    struct Case {
        std::string url;
        const char* error;
    } cases[] = {
        {"https://www.example.com/", "Not connected"},
        {"ftp://example.com/", "Malformed URL"},
        {"http://", "Malformed URL"},
        {"http://127.0.0.1:99999/", "Malformed URL"},
        {"http://127.0.0.1/a b", "Malformed URL"},
        {"http://127.0.0.1/\r\nX-Injected: 1", "Malformed URL"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "Cannot connect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = Await(c.url, 1.f);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->result, WebResult::ConnectionError);
        EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
    }
}

TEST_F(WebRequestTest, ACallbackMayStartTheNextRequest) {
    LocalServer server(kOk);
    int answered = 0;
    WebRequest::Get(server.Url(), 2.f, [&](const WebResponse&) {
        ++answered;
        // The sum tells the outcomes apart: 11 is one outer and one good inner answer, 101 means
        // the inner request failed, and 1 that it was never answered.
        WebRequest::Get(server.Url(), 2.f, [&](const WebResponse& r) { answered += r.Ok() ? 10 : 100; });
    });
    auto end = Clock::now() + std::chrono::seconds(5);
    while (answered < 11 && Clock::now() < end) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(answered, 11);
}

TEST_F(WebRequestTest, ResetStopsRequestsWithoutAnswering) {
    LocalServer silent("", false);
    bool answered = false;
    // The time-out of 30 s is far above the 1 s allowed for the reset, so a reset that sat it out
    // would fail the check.
    WebRequest::Get(silent.Url(), 30.f, [&](const WebResponse&) { answered = true; });
    auto start = Clock::now();
    Platform::Reset();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
    // Two more frames give a wrongly kept answer the chance to show up.
    Frames(2);
    EXPECT_FALSE(answered);
    EXPECT_EQ(WebRequest::InFlight(), 0u);
}

// Needs neither the fixture nor a socket, since the parser works on text alone.
TEST(HttpResponseTest, ReadsBodiesByLengthChunksOrClose) {
    using Detail::ParseHttpResponse;
    // The chunk sizes 5 and 6 count "hello" and " world" with its leading blank; ";ext=1" is a
    // chunk extension to be skipped, and size 0 ends the body.
    auto chunked = ParseHttpResponse(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;ext=1\r\n world\r\n0\r\n\r\n",
        true);
    EXPECT_TRUE(chunked.Ok()) << chunked.error;
    EXPECT_EQ(chunked.body, "hello world");
    // The header name is matched whatever its case, and bytes after the announced length are left
    // out.
    auto byLength = ParseHttpResponse("HTTP/1.0 200 OK\r\ncontent-length: 2\r\n\r\nhiEXTRA", true);
    EXPECT_EQ(byLength.body, "hi");
    auto byClose = ParseHttpResponse("HTTP/1.0 204 No Content\r\n\r\n", true);
    EXPECT_TRUE(byClose.Ok());
    EXPECT_EQ(byClose.status, 204);
    // "zz" is no hexadecimal chunk size and "ten" below is no length, so both answers are unusable
    // despite their 200.
    auto badChunk = ParseHttpResponse("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", true);
    EXPECT_EQ(badChunk.result, WebResult::DataProcessingError);
    auto badLength = ParseHttpResponse("HTTP/1.1 200 OK\r\nContent-Length: ten\r\n\r\n", true);
    EXPECT_EQ(badLength.result, WebResult::DataProcessingError);
    auto server = ParseHttpResponse("HTTP/1.1 503 Service Unavailable\r\n\r\n", true);
    EXPECT_EQ(server.result, WebResult::ProtocolError);
    EXPECT_EQ(server.error, "HTTP/1.1 503 Service Unavailable");
}

// Fixed-step runs: a request to an address that would hang answers after the service delay on
// the frames' clock, however slow or fast the machine is, and the network setting picks the answer.
TEST_F(WebRequestTest, OnTheGameClockAnAnswerComesAfterTheServiceDelayOfGameTime) {
    struct Case {
        bool reachable;
        WebResult result;
        int status;
    };
    for (const Case& c : {Case{true, WebResult::Success, 204}, Case{false, WebResult::ConnectionError, 0}}) {
        SCOPED_TRACE(c.reachable ? "network reachable" : "no network");
        Settings::Mutable().networkReachable = c.reachable;
        Settings::Mutable().serviceDelaySeconds = 0.45f;
        LocalServer silent("", false);
        WebRequest::UseGameClock(true);
        std::optional<WebResponse> answer;
        WebRequest::Get(silent.Url(), 10.f, [&](const WebResponse& r) { answer = r; });
        // Nothing is in flight although the answer is still owed: in this mode it is held for
        // later frames and no network request is running.
        EXPECT_EQ(WebRequest::InFlight(), 0u);
        Frames(4, 0.1f);                                              // 0.4 s of game time
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // wall time does not count
        // A frame of zero length gives a late answer a chance to arrive without moving the clock,
        // which stays at 0.4 s of the 0.45 s; the next frame makes 0.5 s.
        Frames(1, 0.f);
        EXPECT_FALSE(answer);
        Frames(1, 0.1f);
        // Switched off before the assertion, which leaves the test when it fails and would
        // otherwise pass this mode on to later tests.
        WebRequest::UseGameClock(false);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, c.result);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(silent.Requests(), 0) << "the network was used";
    }
}

// The browser page: requests never go out; the browser's online flag (the probe) picks the answer
// and outranks the setting, and the answer still comes on a later frame.
TEST_F(WebRequestTest, AnsweredFromTheDeviceTheProbeDecidesAndTheNetworkIsNotUsed) {
    struct Case {
        bool online;
        WebResult result;
        int status;
    };
    for (const Case& c : {Case{true, WebResult::Success, 204}, Case{false, WebResult::ConnectionError, 0}}) {
        SCOPED_TRACE(c.online ? "online" : "offline");
        // The setting is made the opposite of the probe, so the result shows which of them was
        // asked.
        Settings::Mutable().networkReachable = !c.online;
        Settings::Mutable().serviceDelaySeconds = 0.2f;
        // The probe refers to the loop's current case, so it must be removed before this pass
        // ends.
        Device::SetReachabilityProbe([&c] { return c.online; });
        EXPECT_EQ(Device::NetworkReachable(), c.online);
        LocalServer silent("", false);
        WebRequest::AnswerFromDevice(true);
        std::optional<WebResponse> answer;
        WebRequest::Get(silent.Url(), 10.f, [&](const WebResponse& r) { answer = r; });
        Frames(1, 0.f);
        EXPECT_FALSE(answer) << "answered before the service delay";
        // Three frames of 0.1 s make 0.3 s, past the 0.2 s delay.
        Frames(3, 0.1f);
        // Mode and probe are both undone ahead of the assertion, so a failure cannot leave either
        // in place for the next test.
        WebRequest::AnswerFromDevice(false);
        Device::SetReachabilityProbe(nullptr);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, c.result);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(silent.Requests(), 0) << "the network was used";
        EXPECT_EQ(Device::NetworkReachable(), !c.online) << "without a probe the setting answers again";
    }
}
