#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

// How often what occurs in text, overlaps included: tests count log lines this way.
inline size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace testsupport
