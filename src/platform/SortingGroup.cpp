/*
 * Counts live groups, so sortKey can skip its search at zero, and touches TreeVersion on creation
 * and destruction so cached group pointers are looked up again.
 */
#include "platform/SortingGroup.h"

#include "platform/SortingLayers.h"
#include "platform/TreeVersion.h"

namespace pf {

SortingGroup::SortingGroup() {
    ++sLive;
    TreeVersion::touch();
}
SortingGroup::~SortingGroup() {
    --sLive;
    TreeVersion::touch();
}
void SortingGroup::setSortingLayer(std::string_view name) {
    mSortingLayer = SortingLayers::id(name);
}
const std::string& SortingGroup::sortingLayerName() const {
    return SortingLayers::name(mSortingLayer);
}

} // namespace pf
