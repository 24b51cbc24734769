/*
 * Sends a log line to standard error, a file and a sink, whichever are set, in that order. The
 * settings are globals shared by all threads, and log() holds gLogMutex while it reads them and
 * writes, so lines from several threads do not mix in the file. The sink runs last, after the lock
 * is released.
 */
#include "platform/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace pf {

namespace {
std::mutex gLogMutex;
std::FILE* gLogFile = nullptr;
std::string gLogFilePath;
bool gLogFileFailed = false;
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
        // A string_view need not end in a null, so its length goes in as the precision.
        if (gToStderr) std::fprintf(stderr, "%s%.*s\n", p, int(line.size()), line.data());
        if (gLogFile && !gLogFileFailed) {
            // Flushed line by line, so a full device shows up at the line that hits it rather than
            // at some later buffer write.
            const bool ok =
                std::fprintf(gLogFile, "%s%.*s\n", p, int(line.size()), line.data()) >= 0 && std::fflush(gLogFile) == 0;
            if (!ok) {
                // Said once, on standard error, which is all that is left; the lines go on there.
                gLogFileFailed = true;
                std::fprintf(stderr, "error: the log file \"%s\" cannot be written (%s); logging to it stops\n",
                             gLogFilePath.c_str(), std::strerror(errno));
            }
        }
        // Copied under the lock, so setLogSink may replace gSink while this copy runs.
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
    gLogFilePath = path;
    gLogFileFailed = false;
    if (path.empty()) return true;
    // On failure gLogFile stays null and log() skips the file, while logFileFailed() stays false:
    // it reports failed writes alone.
    gLogFile = std::fopen(path.c_str(), "w");
    return gLogFile != nullptr;
}

const std::string& logFilePath() {
    return gLogFilePath;
}

bool logFileFailed() {
    std::lock_guard lock(gLogMutex);
    return gLogFileFailed;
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
