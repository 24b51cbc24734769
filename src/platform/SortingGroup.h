#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace pf {

// Makes every renderer on this object and below it sort as one unit, at the group's layer and order; inside the
// group they sort among themselves as usual.
class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    int sortingLayer() const { return mSortingLayer; }
    void setSortingLayer(int id) { mSortingLayer = id; }
    void setSortingLayer(std::string_view name);
    const std::string& sortingLayerName() const;
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int order) { mSortingOrder = order; }

    static int liveCount() { return sLive; }

private:
    int mSortingLayer = 0;
    int mSortingOrder = 0;
    inline static int sLive = 0;
};

} // namespace pf
