#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace Vexlore::Testing {

// A tiny HTTP server on 127.0.0.1 that answers every request with "204 No Content" (or the
// status given), for runs that need the internet check to succeed.
class TestHttpServer {
public:
    explicit TestHttpServer(int status = 204);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string Url(const std::string& path = "/generate_204") const;
    int Requests() const { return requests_.load(); }

private:
    void Serve();

    int fd_ = -1;
    int port_ = 0;
    int status_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace Vexlore::Testing
