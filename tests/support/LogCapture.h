#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace testsupport {

// Collects the developer log's lines written while it lives, and keeps them off standard error. The one way
// tests read the log. Captures nest: the newest one gets the lines, and the one it hid gets them again once it
// goes.
class LogCapture {
public:
    std::vector<std::pair<pf::LogLevel, std::string>> lines;

    LogCapture() : mOuter(top()) {
        top() = this;
        pf::setLogToStderr(false);
        pf::setLogSink([](pf::LogLevel l, std::string_view s) {
            if (top()) top()->lines.emplace_back(l, std::string(s));
        });
    }
    ~LogCapture() {
        top() = mOuter;
        if (mOuter) return;
        pf::setLogSink({});
        pf::setLogToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines holding the text anywhere.
    size_t countHolding(std::string_view textIn) const {
        size_t n = 0;
        for (const auto& l : lines)
            n += l.second.find(textIn) != std::string::npos;
        return n;
    }
    bool contains(std::string_view textIn) const { return countHolding(textIn) > 0; }
    // Lines that are exactly the text, for a line the game must write as it stands.
    size_t countExactly(std::string_view textIn) const {
        size_t n = 0;
        for (const auto& l : lines)
            n += l.second == textIn;
        return n;
    }
    // Lines of that level.
    size_t count(pf::LogLevel levelIn) const {
        size_t n = 0;
        for (const auto& l : lines)
            n += l.first == levelIn;
        return n;
    }
    // The lines so far, one a line, for a failure message or a search across lines.
    std::string text() const {
        std::string out;
        for (const auto& l : lines)
            out += l.second + "\n";
        return out;
    }
    void clear() { lines.clear(); }

private:
    static LogCapture*& top() {
        static LogCapture* current = nullptr;
        return current;
    }
    LogCapture* mOuter;
};

} // namespace testsupport
