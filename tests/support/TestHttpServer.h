#pragma once
#include <string>

#include "tests/engine/platform/LocalServer.h"

namespace Vexlore::Testing {

// A tiny HTTP server on 127.0.0.1 that answers every request with "204 No Content" (or the
// status given), for runs that need the internet check to succeed.
class TestHttpServer {
public:
    explicit TestHttpServer(int status = 204);
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string Url(const std::string& path = "/generate_204") const { return server_.Url(path); }
    int Requests() const { return server_.Requests(); }

private:
    Engine::Testing::LocalServer server_;
};

}  // namespace Vexlore::Testing
