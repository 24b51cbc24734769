#include "platform/SortingGroup.h"

#include "platform/SortingLayers.h"

namespace pf {

SortingGroup::SortingGroup() {
    ++sLive;
}
SortingGroup::~SortingGroup() {
    --sLive;
}
void SortingGroup::setSortingLayer(std::string_view name) {
    mSortingLayer = SortingLayers::id(name);
}
const std::string& SortingGroup::sortingLayerName() const {
    return SortingLayers::name(mSortingLayer);
}

} // namespace pf
