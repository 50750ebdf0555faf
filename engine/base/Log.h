#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to standard error unless a sink is installed;
// tests install a capture to read what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // Installs a sink and returns the one it replaces (empty means standard error).
    static Sink SetSink(Sink sink);
    static void SetQuiet(bool quiet);
};

// Collects log lines for as long as it lives, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    size_t Count(const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace Engine
