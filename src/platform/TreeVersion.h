#pragma once

#include <cstdint>

namespace pf {

// Changes whenever an object changes parent, a component is destroyed or a sorting group comes or goes, so what
// is worked out from the object tree (the sorting groups above a renderer) can be kept until it does.
class TreeVersion {
public:
    TreeVersion() = delete;
    static uint64_t current() { return sVersion; }
    static void touch() { ++sVersion; }

private:
    inline static uint64_t sVersion = 1;
};

} // namespace pf
