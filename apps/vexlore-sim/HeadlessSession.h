#pragma once
// One headless run of the whole game, booted exactly as the app boots it, advanced with a fixed
// step. Commands build on it: boot, then Frame() or RunFor() and read the game.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class WorldScope;
}

namespace Vexlore::Sim {

struct SessionOptions {
    float frameSeconds = 1.f / 60.f;
    // Use the configured internet check address; off, the check fails at once without touching
    // the network, which keeps runs repeatable.
    bool online = false;
    // Log lines go to standard error.
    bool verbose = false;
    // Runs in the fresh world just before the game boots (the data folder is set by then).
    std::function<void()> beforeBoot;
};

class HeadlessSession {
public:
    explicit HeadlessSession(SessionOptions options = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    void Frame();
    // Whole frames for this much game time.
    void RunFor(float seconds);

    int frames() const { return frames_; }
    int errors() const;
    int warnings() const;
    float frameSeconds() const { return options_.frameSeconds; }

private:
    struct LogCounts;
    SessionOptions options_;
    std::filesystem::path scratch_;
    std::shared_ptr<LogCounts> counts_;
    std::unique_ptr<Engine::WorldScope> world_;
    int frames_ = 0;
};

}  // namespace Vexlore::Sim
