#pragma once
#include <atomic>
#include <string>

#include "engine/platform/WebResponse.h"

namespace Engine::Detail {

struct HttpAddress {
    std::string host;
    std::string port = "80";
    std::string target = "/";  // path and query
};

// Splits a plain http address. Fills `error` and returns false for anything else; an https address
// gets its own error, since this build speaks no TLS.
bool ParseHttpAddress(const std::string& url, HttpAddress* out, std::string* error);

// A blocking HTTP/1.0 GET that gives up after `timeoutSeconds` or as soon as `cancel` turns true.
WebResponse HttpGet(const std::string& url, double timeoutSeconds, const std::atomic<bool>* cancel);

// Reads a whole raw HTTP answer (status line, headers, body).
WebResponse ParseHttpResponse(const std::string& raw, bool complete);

}  // namespace Engine::Detail
