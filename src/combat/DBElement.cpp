/*
 * Fills a fixed set of slots with element rows and hands them out by id. setArraySize has to run
 * before the first cr, because without slots cr refuses the row. The slots own the rows, while
 * callers keep plain pointers that last until the slots are cleared.
 */
#include "combat/DBElement.h"

#include <cassert>

#include "core/cUtil.h"

DBElement::~DBElement() {
    if (mInstance == this) mInstance = nullptr;
}

void DBElement::setArraySize(int sizeIn) {
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

cElementData* DBElement::cr(cElementData*& refIn, std::span<cLanguageContainer> languageArrayIn,
                            std::optional<cColor> glowColorIn, std::span<const float> attributeMultsIn) {
    if (mTotal >= static_cast<int>(mData.size())) {
        cUtil::log("ERROR - DBElement::cr: no free slot for another element (capacity " + std::to_string(mData.size()) +
                   ")");
        refIn = nullptr;
        return nullptr;
    }
    auto row = std::make_unique<cElementData>();
    // The row points into the caller's array, so that array must outlive the row. An id beyond its
    // end leaves mLanguage as constructed.
    if (mTotal < static_cast<int>(languageArrayIn.size()))
        row->mLanguage = &languageArrayIn[static_cast<size_t>(mTotal)];
    row->mIndexInDatabase = mTotal;
    row->mGlowColor = glowColorIn;
    // Stops at the shorter of the two arrays, so surplus multipliers are dropped.
    for (size_t i = 0; i < attributeMultsIn.size() && i < row->mAttributeBonusMults.size(); ++i)
        row->mAttributeBonusMults[i] = attributeMultsIn[i];
    refIn = row.get();
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    ++mTotal;
    return refIn;
}

cElementData* DBElement::get(int indexIn) {
    assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
    return mData[static_cast<size_t>(indexIn)].get();
}

cElementData* DBElement::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

void DBElement::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}
