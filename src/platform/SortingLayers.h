#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pf {

// The sorting layers the game registers, in drawing order (earlier is further back). "Default" is always first.
// A layer's id is its index in this list.
class SortingLayers {
public:
    SortingLayers() = delete;

    // Back to just "Default".
    static void reset();
    // Appends a layer (no-op if it exists); returns its id.
    static int add(std::string_view name);
    static void set(const std::vector<std::string>& namesAfterDefault);
    // Unknown names log one warning and give 0 ("Default").
    static int id(std::string_view name);
    static bool exists(std::string_view name);
    static const std::string& name(int id);
    static int count() { return int(sNames.size()); }
    static const std::vector<std::string>& names() { return sNames; }

private:
    inline static std::vector<std::string> sNames{"Default"};
    inline static std::vector<std::string> sWarned;
};

} // namespace pf
