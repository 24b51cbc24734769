#include "story/DBDialogue.h"

DBDialogue::~DBDialogue() {
    if (mInstance == this) mInstance = nullptr;
}

cDialogueData* DBDialogue::cr() {
    auto row = std::make_unique<cDialogueData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cDialogueData* DBDialogue::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBDialogue::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBDialogue::resetToEmpty_ForNewGame() {
    for (auto& d : mData)
        if (d) d->mState = 0;
}
