/*
 * Fetches one http address over a non-blocking socket and turns the bytes that come back into a
 * WebResponse. HttpGet splits the address, resolves and connects, sends the request, then collects
 * bytes until LooksComplete or the server's close ends the answer, and hands them to
 * ParseHttpResponse. Connecting, sending and receiving all wait in WaitFor against one shared
 * deadline and cancel flag, so a slow step leaves less time for the next. LooksComplete and
 * ParseHttpResponse both look at chunked encoding before Content-Length and must keep agreeing on
 * where a body ends.
 */
#include "engine/platform/detail/HttpGet.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>

namespace Engine::Detail {
namespace {

using Clock = std::chrono::steady_clock;
// 4 MiB, counted over the raw answer, so headers and chunk sizes use it up too.
constexpr size_t kMaxResponseBytes = 4u << 20;
constexpr int kSliceMs = 25;  // how often a waiting worker looks at its cancel flag

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char above 0x7f can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Status stays 0 and the body empty even when a status line was already read, as for a 200 answer
// that was cut short.
WebResponse Fail(WebResult result, std::string error) {
    WebResponse r;
    r.result = result;
    r.error = std::move(error);
    return r;
}

// Owns the descriptor and closes it on leaving scope; -1 means it owns nothing.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

enum class Wait { Ready, TimedOut, Cancelled, Failed };

// Polls in slices of at most kSliceMs, so a raised cancel flag is noticed within about 25 ms even
// while the socket stays silent. A null flag means the wait cannot be cancelled. The flag is
// looked at before the deadline, so cancelling wins when both apply.
Wait WaitFor(int fd, short events, Clock::time_point deadline, const std::atomic<bool>* cancel) {
    for (;;) {
        if (cancel && cancel->load()) return Wait::Cancelled;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Counted in whole milliseconds: with less than 1 ms left the wait is already over.
        if (left <= 0) return Wait::TimedOut;
        pollfd p{fd, events, 0};
        int n = poll(&p, 1, static_cast<int>(std::min<long long>(left, kSliceMs)));
        // A hang-up or socket error counts as ready, so that the caller's next send, recv or
        // SO_ERROR query picks up the actual cause.
        if (n > 0) return (p.revents & (events | POLLHUP | POLLERR)) ? Wait::Ready : Wait::Failed;
        if (n < 0 && errno != EINTR) return Wait::Failed;
    }
}

// Where the headers end, or npos.
size_t HeaderEnd(const std::string& raw) {
    return raw.find("\r\n\r\n");
}

// Compares names without regard to case and returns the first match, trimmed of spaces and tabs. A
// header with a blank value gives an empty string, an absent one nullopt. Searching from the first
// line break skips the status line.
std::optional<std::string> HeaderValue(const std::string& headers, const std::string& name) {
    size_t pos = 0;
    std::string wanted = Lower(name) + ":";
    while ((pos = headers.find("\r\n", pos)) != std::string::npos) {
        pos += 2;
        size_t end = headers.find("\r\n", pos);
        std::string line = headers.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (Lower(line.substr(0, wanted.size())) == wanted) {
            std::string v = line.substr(wanted.size());
            size_t a = v.find_first_not_of(" \t"), b = v.find_last_not_of(" \t");
            return a == std::string::npos ? std::string() : v.substr(a, b - a + 1);
        }
    }
    return std::nullopt;
}

// Decodes a chunked body; nullopt while incomplete, and `bad` set when it cannot be decoded.
std::optional<std::string> DecodeChunked(const std::string& data, bool* bad) {
    std::string out;
    size_t pos = 0;
    for (;;) {
        // For "4;x=1\r\nWiki\r\n0\r\n" the size text is "4", the data starts at 7, pos moves on to
        // 13, and the zero size there ends the body as "Wiki".
        size_t lineEnd = data.find("\r\n", pos);
        if (lineEnd == std::string::npos) return std::nullopt;
        std::string sizeText = data.substr(pos, lineEnd - pos);
        sizeText = sizeText.substr(0, sizeText.find(';'));
        // At most eight hex digits fit in 32 bits, so stoul below cannot throw for range.
        if (sizeText.empty() || sizeText.size() > 8 ||
            sizeText.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            *bad = true;
            return std::nullopt;
        }
        size_t size = std::stoul(sizeText, nullptr, 16);
        pos = lineEnd + 2;
        if (size == 0) return out;  // trailers, if any, are not needed
        // A chunk is taken only once the line break after its data has arrived too, hence the
        // extra 2.
        if (data.size() < pos + size + 2) return std::nullopt;
        out.append(data, pos, size);
        pos += size + 2;
    }
}

// Lets the read loop stop as soon as the answer is whole, without waiting for the server to close.
bool LooksComplete(const std::string& raw) {
    size_t end = HeaderEnd(raw);
    if (end == std::string::npos) return false;
    std::string headers = raw.substr(0, end + 2);
    std::string body = raw.substr(end + 4);
    if (auto te = HeaderValue(headers, "Transfer-Encoding");
        te && Lower(*te).find("chunked") != std::string::npos) {
        bool bad = false;
        // A body that cannot be decoded also ends the reading, since more bytes would not mend it;
        // ParseHttpResponse then reports it.
        return DecodeChunked(body, &bad).has_value() || bad;
    }
    if (auto len = HeaderValue(headers, "Content-Length")) {
        char* stop = nullptr;
        unsigned long long n = std::strtoull(len->c_str(), &stop, 10);
        if (stop && *stop == '\0' && !len->empty()) return body.size() >= n;
    }
    // Without a usable length only the server's close marks the end. A Content-Length with stray
    // text also lands here, and ParseHttpResponse rejects it later.
    return false;
}

bool SendAll(int fd, const std::string& data, Clock::time_point deadline, const std::atomic<bool>* cancel,
             WebResponse* failure) {
    size_t sent = 0;
    while (sent < data.size()) {
        Wait w = WaitFor(fd, POLLOUT, deadline, cancel);
        if (w != Wait::Ready) {
            *failure = Fail(WebResult::ConnectionError, w == Wait::TimedOut    ? "Request timeout"
                                                        : w == Wait::Cancelled ? "Request aborted"
                                                                               : "Connection lost");
            return false;
        }
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE,
        // which by default ends the process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (n <= 0) {
            *failure = Fail(WebResult::ConnectionError,
                            std::string("Cannot send the request: ") + std::strerror(errno));
            return false;
        }
        // send may take only part of the data; the next round goes on from there.
        sent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// Writes `out` only on success, so a refused address leaves the caller's value as it was; `error`
// may be null.
bool ParseHttpAddress(const std::string& url, HttpAddress* out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // The target goes into the request line unescaped, where a space or line break would end it
    // early. Non-ASCII bytes are refused too.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f)
            return fail("Malformed URL: spaces and control characters are not allowed");
    std::string lower = Lower(url);
    if (lower.rfind("https://", 0) == 0)
        return fail("Not connected: https needs TLS, which this build does not have");
    if (lower.rfind("http://", 0) != 0) return fail("Malformed URL: only http:// addresses are supported");
    std::string rest = url.substr(7);
    size_t cut = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, cut);
    std::string target = cut == std::string::npos ? "/" : rest.substr(cut);
    target = target.substr(0, target.find('#'));
    if (target.empty() || target[0] != '/') target = "/" + target;
    if (authority.find('@') != std::string::npos) return fail("Malformed URL: user names are not supported");
    HttpAddress a;
    a.target = target;
    std::string portText;
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        if (close == std::string::npos) return fail("Malformed URL: unclosed [");
        // The brackets of an IPv6 address are dropped for the name lookup; HttpGet puts them back
        // in the Host header.
        a.host = authority.substr(1, close - 1);
        std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') return fail("Malformed URL: bad host");
            portText = after.substr(1);
        }
    } else {
        size_t colon = authority.find(':');
        a.host = authority.substr(0, colon);
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
    }
    if (a.host.empty()) return fail("Malformed URL: no host");
    if (!portText.empty()) {
        if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(portText) < 1 || std::stoi(portText) > 65535)
            return fail("Malformed URL: bad port");
        // Going through a number drops leading zeros, so "0080" becomes "80" and HttpGet's
        // comparison with the default port still holds.
        a.port = std::to_string(std::stoi(portText));
    }
    *out = a;
    return true;
}

// `complete` matters only for a body with neither chunks nor a length: it tells whether the server
// closed normally or the connection broke, which would leave the body cut off.
WebResponse ParseHttpResponse(const std::string& raw, bool complete) {
    size_t end = HeaderEnd(raw);
    if (raw.empty()) return Fail(WebResult::DataProcessingError, "Received no data in response");
    if (end == std::string::npos)
        return Fail(WebResult::DataProcessingError, "The answer has no complete header");
    std::string statusLine = raw.substr(0, raw.find("\r\n"));
    // "HTTP/1.x NNN reason"
    if (statusLine.size() < 12 || statusLine.compare(0, 5, "HTTP/") != 0 ||
        statusLine.find(' ') == std::string::npos)
        return Fail(WebResult::DataProcessingError, "Not an HTTP answer: " + statusLine.substr(0, 40));
    std::string code = statusLine.substr(statusLine.find(' ') + 1, 3);
    if (code.size() != 3 || code.find_first_not_of("0123456789") != std::string::npos)
        return Fail(WebResult::DataProcessingError, "Bad HTTP status line: " + statusLine.substr(0, 40));
    std::string headers = raw.substr(0, end + 2);
    std::string body = raw.substr(end + 4);
    WebResponse r;
    r.status = std::stoi(code);
    if (auto te = HeaderValue(headers, "Transfer-Encoding");
        te && Lower(*te).find("chunked") != std::string::npos) {
        bool bad = false;
        auto decoded = DecodeChunked(body, &bad);
        if (!decoded)
            return Fail(WebResult::DataProcessingError, bad ? "Bad chunked body" : "The answer ended early");
        body = *decoded;
    } else if (auto len = HeaderValue(headers, "Content-Length")) {
        char* stop = nullptr;
        unsigned long long n = std::strtoull(len->c_str(), &stop, 10);
        if (len->empty() || !stop || *stop != '\0')
            return Fail(WebResult::DataProcessingError, "Bad Content-Length");
        if (body.size() < n) return Fail(WebResult::DataProcessingError, "The answer ended early");
        // Bytes past the announced length are dropped.
        body.resize(n);
    } else if (!complete) {
        return Fail(WebResult::DataProcessingError, "The answer ended early");
    }
    r.body = std::move(body);
    // A status of 400 or more keeps its body, so callers can still read the server's explanation.
    // Redirects are not followed; a 302 comes back as a success.
    if (r.status >= 400) {
        r.result = WebResult::ProtocolError;
        r.error = "HTTP/1.1 " + statusLine.substr(statusLine.find(' ') + 1);
    } else {
        r.result = WebResult::Success;
    }
    return r;
}

WebResponse HttpGet(const std::string& url, double timeoutSeconds, const std::atomic<bool>* cancel) {
    HttpAddress address;
    std::string error;
    if (!ParseHttpAddress(url, &address, &error)) return Fail(WebResult::ConnectionError, error);
    // Set before the name lookup, so the time spent there counts as well.
    auto deadline = Clock::now() + std::chrono::microseconds(static_cast<long long>(timeoutSeconds * 1e6));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found) != 0 || !found)
        return Fail(WebResult::ConnectionError, "Cannot resolve destination host " + address.host);
    // Frees the whole list on every return below; the loop walks its entries, so it must outlive
    // the loop.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, &freeaddrinfo);

    Socket sock;
    std::string connectError = "Cannot connect to destination host";
    // Tries the resolved addresses in turn until one connects. They share the deadline, so a
    // time-out ends the request instead of moving on to the next address.
    for (addrinfo* ai = found; ai && sock.fd < 0; ai = ai->ai_next) {
        int fd = socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0) continue;
        Socket attempt{fd};
        if (connect(fd, ai->ai_addr, ai->ai_addrlen) != 0) {
            if (errno != EINPROGRESS) continue;
            Wait w = WaitFor(fd, POLLOUT, deadline, cancel);
            if (w == Wait::TimedOut) return Fail(WebResult::ConnectionError, "Request timeout");
            if (w == Wait::Cancelled) return Fail(WebResult::ConnectionError, "Request aborted");
            // Writable only means the attempt has finished; SO_ERROR says whether it worked.
            int soError = 0;
            socklen_t len = sizeof soError;
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
                if (soError)
                    connectError =
                        "Cannot connect to destination host: " + std::string(std::strerror(soError));
                continue;
            }
        }
        // Hands the descriptor over; without the reset to -1, `attempt` would close the connected
        // socket at the end of this round.
        sock.fd = attempt.fd;
        attempt.fd = -1;
    }
    if (sock.fd < 0) return Fail(WebResult::ConnectionError, connectError);

    std::string host = address.host.find(':') != std::string::npos ? "[" + address.host + "]" : address.host;
    if (address.port != "80") host += ":" + address.port;
    // HTTP/1.0 with "Connection: close" asks the server to close after answering, which ends a
    // body sent without a length.
    std::string request = "GET " + address.target + " HTTP/1.0\r\nHost: " + host +
                          "\r\nUser-Agent: vexlore\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    WebResponse failure;
    if (!SendAll(sock.fd, request, deadline, cancel, &failure)) return failure;

    std::string raw;
    char buffer[8192];
    for (;;) {
        if (LooksComplete(raw)) return ParseHttpResponse(raw, true);
        Wait w = WaitFor(sock.fd, POLLIN, deadline, cancel);
        if (w == Wait::TimedOut) return Fail(WebResult::ConnectionError, "Request timeout");
        if (w == Wait::Cancelled) return Fail(WebResult::ConnectionError, "Request aborted");
        ssize_t n = recv(sock.fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        // Bytes received before the error may still hold an answer, but one without a stated
        // length is then refused as ended early.
        if (n < 0) {
            if (raw.empty())
                return Fail(WebResult::ConnectionError,
                            std::string("Connection lost: ") + std::strerror(errno));
            return ParseHttpResponse(raw, false);
        }
        if (n == 0) return ParseHttpResponse(raw, true);
        raw.append(buffer, static_cast<size_t>(n));
        // Checked before the next LooksComplete, so even a whole answer above the limit is
        // refused.
        if (raw.size() > kMaxResponseBytes)
            return Fail(WebResult::DataProcessingError, "The answer is too large");
    }
}

}  // namespace Engine::Detail
