#pragma once

#include "platform/Format.h"
#include <functional>
#include <string>
#include <string_view>

namespace pf {

enum class LogLevel { Info, Warning, Error };
using Level = LogLevel;

// The developer log: one line per call to standard error, and to the --log file when set.
void logInfo(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);
void log(LogLevel level, std::string_view line);

template <typename A, typename... Args> void logInfo(fmt::format_string<A, Args...> f, A&& a, Args&&... args) {
    logInfo(std::string_view(fmt::format(f, std::forward<A>(a), std::forward<Args>(args)...)));
}
template <typename A, typename... Args> void logWarning(fmt::format_string<A, Args...> f, A&& a, Args&&... args) {
    logWarning(std::string_view(fmt::format(f, std::forward<A>(a), std::forward<Args>(args)...)));
}
template <typename A, typename... Args> void logError(fmt::format_string<A, Args...> f, A&& a, Args&&... args) {
    logError(std::string_view(fmt::format(f, std::forward<A>(a), std::forward<Args>(args)...)));
}

// Copies every line to this file as well (started afresh). An empty path closes it. False when it cannot be opened.
bool setLogFile(const std::string& path);
// The path last given to setLogFile (empty when none).
const std::string& logFilePath();
// True once a line could not be written to the log file (a full device); said once on standard error.
bool logFileFailed();

// Tests capture lines here; the sink sees every line in addition to standard error. Pass {} to remove it.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

// Standard error can be silenced (tests that provoke many warnings); the sink and file still get the lines.
void setLogToStderr(bool on);

} // namespace pf
