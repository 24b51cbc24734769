#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

// Collects the log lines written while it lives (and keeps them off standard error).
struct LogCapture {
    std::vector<std::pair<pf::LogLevel, std::string>> lines;
    LogCapture() {
        pf::setLogToStderr(false);
        pf::setLogSink([this](pf::LogLevel l, std::string_view s) { lines.emplace_back(l, std::string(s)); });
    }
    ~LogCapture() {
        pf::setLogSink({});
        pf::setLogToStderr(true);
    }
    // Lines holding the text anywhere.
    size_t countHolding(std::string_view textIn) const {
        size_t n = 0;
        for (auto& l : lines)
            n += l.second.find(textIn) != std::string::npos;
        return n;
    }
    size_t count(pf::LogLevel level) const {
        size_t n = 0;
        for (auto& l : lines)
            n += l.first == level;
        return n;
    }
};
