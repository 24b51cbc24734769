#include "story/DBCutscene.h"

DBCutscene::~DBCutscene() {
    if (mInstance == this) mInstance = nullptr;
}

cCutsceneData* DBCutscene::cr() {
    auto row = std::make_unique<cCutsceneData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cCutsceneData* DBCutscene::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBCutscene::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}
