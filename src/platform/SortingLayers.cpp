/*
 * Maps sorting layer names to ids and back through one shared list, where position is both the id
 * and the drawing order.
 */
#include "platform/SortingLayers.h"

#include <algorithm>

#include "platform/Log.h"

namespace pf {

void SortingLayers::reset() {
    sNames = {"Default"};
    // Forgetting the warnings lets a name that is still unknown be reported again.
    sWarned.clear();
}

int SortingLayers::add(std::string_view name) {
    for (size_t i = 0; i < sNames.size(); ++i)
        if (sNames[i] == name) return int(i);
    sNames.emplace_back(name);
    return int(sNames.size() - 1);
}

void SortingLayers::set(const std::vector<std::string>& namesAfterDefault) {
    // Starting over renumbers the layers, so ids stored earlier may now mean other layers.
    reset();
    for (const auto& n : namesAfterDefault)
        add(n);
}

int SortingLayers::id(std::string_view name) {
    for (size_t i = 0; i < sNames.size(); ++i)
        if (sNames[i] == name) return int(i);
    if (std::find(sWarned.begin(), sWarned.end(), name) == sWarned.end()) {
        sWarned.emplace_back(name);
        logWarning("sorting layer \"" + std::string(name) + "\" is not registered; using \"Default\"");
    }
    return 0;
}

bool SortingLayers::exists(std::string_view name) {
    return std::find(sNames.begin(), sNames.end(), name) != sNames.end();
}

const std::string& SortingLayers::name(int id) {
    // Ids out of range read as "Default", which reset keeps at index 0.
    if (id < 0 || id >= int(sNames.size())) return sNames[0];
    return sNames[size_t(id)];
}

} // namespace pf
