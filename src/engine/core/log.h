#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace polvera {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. It goes to standard error unless a LogCapture takes it.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    /// Writes to standard error, past any capture.
    static void Print(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

/// Receives the log for as long as it exists. Captures nest; the newest wins.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    friend class Log;
    Sink sink;
    LogCapture* previous;
};

}  // namespace polvera
