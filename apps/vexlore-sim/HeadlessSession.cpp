#include "HeadlessSession.h"

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "content/Content.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"

namespace Vexlore::Sim {

namespace {
constexpr float kAutoAnswerSeconds = 1.f;  // ads and the consent dialog answer themselves
}

struct HeadlessSession::LogCounts {
    std::atomic<int> errors{0};
    std::atomic<int> warnings{0};
};

HeadlessSession::HeadlessSession(SessionOptions options)
    : options_(options), counts_(std::make_shared<LogCounts>()) {
    // Without a data folder of its own the run uses a temporary one: no player's save is touched.
    if (Engine::DataFolder::Override().empty() && !getenv("VEXLORE_DATA_DIR")) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlore-sim-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            scratch_ = pattern;
            Engine::DataFolder::SetOverride(scratch_.string());
        }
    }
    auto counts = counts_;
    const bool verbose = options_.verbose;
    Engine::Log::SetSink([counts, verbose](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) ++counts->errors;
        if (level == Engine::LogLevel::Warning) ++counts->warnings;
        if (verbose) std::cerr << line << '\n';
    });

    Engine::Platform::Reset();
    auto& settings = Engine::Settings::Mutable();
    // Nobody is there to answer: let ads and the consent dialog answer themselves.
    if (settings.autoAnswerSeconds < 0) settings.autoAnswerSeconds = kAutoAnswerSeconds;
    if (!options_.online) settings.internetCheckUrl = "https://offline.invalid/generate_204";

    world_ = std::make_unique<Engine::WorldScope>();
    if (options_.beforeBoot) options_.beforeBoot();
    Content::Boot();
}

HeadlessSession::~HeadlessSession() {
    Engine::Platform::Shutdown();
    world_.reset();
    Engine::Platform::Reset();
    Engine::Log::SetSink({});
    if (!scratch_.empty()) {
        Engine::DataFolder::SetOverride("");
        std::error_code ec;
        std::filesystem::remove_all(scratch_, ec);
    }
}

void HeadlessSession::Frame() {
    // Game time runs far ahead of the clock here: a web answer on its way is waited for, as the
    // frames it would take in a real run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (Engine::WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < until) {
        Engine::WebRequest::Pump();
        if (Engine::WebRequest::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    world_->world().Tick(options_.frameSeconds);
    ++frames_;
}

void HeadlessSession::RunFor(float seconds) {
    const int n = static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-4f));
    for (int i = 0; i < n; ++i) Frame();
}

int HeadlessSession::errors() const {
    return counts_->errors.load();
}

int HeadlessSession::warnings() const {
    return counts_->warnings.load();
}

}  // namespace Vexlore::Sim
