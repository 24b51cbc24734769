#include "story/DBQuest.h"

DBQuest::~DBQuest() {
    if (mInstance == this) mInstance = nullptr;
}

cQuestData* DBQuest::cr() {
    auto row = std::make_unique<cQuestData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cQuestData* DBQuest::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBQuest::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBQuest::resetToEmpty_ForNewGame() {
    for (auto& q : mData)
        if (q) q->resetForNewGame();
}

std::string DBQuest::getNameSafe(int indexIn) {
    const cQuestData* row = getSafe(indexIn);
    return row ? row->getName() : std::string("Null Quest");
}
