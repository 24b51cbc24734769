#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cAbilityData;

// One page of an ability category: its chains one after another, each from first to last tier.
class cAbilityCategoryPage {
public:
    int32_t mPageIndex = 0;
    std::vector<cAbilityData*> mData;
};

// One category of the ability window with its pages.
class cAbilityCategory {
public:
    std::vector<std::unique_ptr<cAbilityCategoryPage>> mPages;
    int32_t mTotalPages = 0;
    std::string mName;

    // The list becomes the next page; the page store grows by 3 when full.
    cAbilityCategoryPage* addPage(std::vector<cAbilityData*> dataIn);
    const std::string& getName() const { return mName; }
    int32_t getTotalPages() const { return mTotalPages; }
};
