/*
 * Keeps the faction rows in slots allocated once, each row carrying its current relationships and
 * a default copy of them. setArraySize must come before cr, which needs the capacity both for a
 * free slot and for the length of those lists. A new game copies the defaults back over the
 * current values.
 */
#include "combat/DBFaction.h"

#include <cassert>

#include "core/cUtil.h"

DBFaction::~DBFaction() {
    if (mInstance == this) mInstance = nullptr;
}

void DBFaction::setArraySize(int sizeIn) {
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

cFactionData* DBFaction::cr(cFactionData*& refIn, std::string_view nameIn, std::string_view descriptionIn) {
    if (mTotal >= static_cast<int>(mData.size())) {
        cUtil::log("ERROR - DBFaction::cr: no free slot for faction " + std::string(nameIn) + " (capacity " +
                   std::to_string(mData.size()) + ")");
        refIn = nullptr;
        return nullptr;
    }
    auto row = std::make_unique<cFactionData>();
    row->mIndexInDatabase = mTotal;
    row->mName = nameIn;
    row->mDescription = descriptionIn;
    // Sized by capacity rather than by mTotal, so factions registered later already have an entry.
    // With 4 slots, the row with id 1 gets friendly, self, friendly, friendly.
    row->mRelationshipWithOtherFaction_Current.assign(mData.size(), cFactionData::RELATIONSHIP_FRIENDLY);
    row->mRelationshipWithOtherFaction_Current[static_cast<size_t>(mTotal)] = cFactionData::RELATIONSHIP_SELF;
    // Copied after the self entry is set, so a reset restores that entry as well.
    row->mRelationshipWithOtherFaction_NewGameDefault = row->mRelationshipWithOtherFaction_Current;
    refIn = row.get();
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    ++mTotal;
    return refIn;
}

cFactionData* DBFaction::get(int indexIn) {
    assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
    return mData[static_cast<size_t>(indexIn)].get();
}

cFactionData* DBFaction::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

void DBFaction::resetToEmpty_ForNewGame() {
    for (int i = 0; i < mTotal; ++i)
        if (cFactionData* f = mData[static_cast<size_t>(i)].get())
            f->mRelationshipWithOtherFaction_Current = f->mRelationshipWithOtherFaction_NewGameDefault;
}

void DBFaction::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mFactionData_Player = nullptr;
}
