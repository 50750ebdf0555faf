/*
 * Sends each message to the installed sink or, when there is none, to standard error with a level
 * prefix. Info, Warning and Error all go through Write, and LogCapture installs a sink that stores
 * lines while it lives. The shared state sits in function-local statics, so it is ready at first
 * use, even during static start-up.
 */
#include "engine/base/Log.h"

#include <iostream>
#include <mutex>

namespace Engine {
namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}
}  // namespace

void Log::Info(const std::string& message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(const std::string& message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(const std::string& message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, const std::string& message) {
    Sink sink;
    {
        // The sink is copied under the lock and called after its release, so a sink may itself log
        // or call SetSink without deadlock.
        std::lock_guard lock(LogMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, message);
        return;
    }
    // Quiet affects standard error only; an installed sink has already had the message.
    if (Quiet()) return;
    std::lock_guard lock(LogMutex());
    std::cerr << Prefix(level) << message << '\n';
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Log::SetQuiet(bool quiet) {
    Quiet() = quiet;
}

LogCapture::LogCapture() {
    // The sink holds this until the destructor puts the previous one back, so nested captures must
    // end in reverse order.
    previous_ = Log::SetSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& fragment) const {
    return Count(fragment) > 0;
}

size_t LogCapture::Count(const std::string& fragment) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace Engine
