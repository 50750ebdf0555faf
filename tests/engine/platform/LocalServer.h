#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace Engine::Testing {

// A TCP listener on 127.0.0.1 for web request tests. With an answer it reads each request and
// sends the answer; without one it accepts nothing, so a request waits until its time-out.
// Header-only: the game's test support builds its server on it too.
class LocalServer {
public:
    explicit LocalServer(std::string answer = "", bool respond = true) : answer_(std::move(answer)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 16);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (respond) thread_ = std::thread([this] { Serve(); });
    }
    ~LocalServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Port() const { return port_; }
    int Requests() const { return requests_.load(); }
    std::string LastRequest() const {
        while (!served_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string req;
            char buf[1024];
            while (req.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};  // a client that sends nothing is not waited on forever
                if (poll(&q, 1, 500) <= 0) break;
                ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
            }
            request_ = req;
            ++requests_;
            send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            close(c);
            served_ = true;
        }
    }

    std::string answer_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> served_{false};
    std::atomic<int> requests_{0};
    std::string request_;
    std::thread thread_;
};

}  // namespace Engine::Testing
