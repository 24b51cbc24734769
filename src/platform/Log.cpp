#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace pf {

namespace {
std::mutex gLogMutex;
std::FILE* gLogFile = nullptr;
std::function<void(LogLevel, std::string_view)> gSink;
bool gToStderr = true;

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}
} // namespace

void log(LogLevel level, std::string_view line) {
    std::function<void(LogLevel, std::string_view)> sink;
    {
        std::lock_guard lock(gLogMutex);
        const char* p = prefix(level);
        if (gToStderr) std::fprintf(stderr, "%s%.*s\n", p, int(line.size()), line.data());
        if (gLogFile) {
            std::fprintf(gLogFile, "%s%.*s\n", p, int(line.size()), line.data());
            std::fflush(gLogFile);
        }
        sink = gSink;
    }
    // Outside the lock: a sink may log again.
    if (sink) sink(level, line);
}

void logInfo(std::string_view line) {
    log(LogLevel::Info, line);
}
void logWarning(std::string_view line) {
    log(LogLevel::Warning, line);
}
void logError(std::string_view line) {
    log(LogLevel::Error, line);
}

bool setLogFile(const std::string& path) {
    std::lock_guard lock(gLogMutex);
    if (gLogFile) {
        std::fclose(gLogFile);
        gLogFile = nullptr;
    }
    if (path.empty()) return true;
    gLogFile = std::fopen(path.c_str(), "w");
    return gLogFile != nullptr;
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    std::lock_guard lock(gLogMutex);
    gSink = std::move(sink);
}

void setLogToStderr(bool on) {
    std::lock_guard lock(gLogMutex);
    gToStderr = on;
}

} // namespace pf
