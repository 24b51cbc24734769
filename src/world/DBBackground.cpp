#include "world/DBBackground.h"

#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/Resources.h"

DBBackground::~DBBackground() {
    if (mInstance == this) mInstance = nullptr;
}

void DBBackground::setArraySize(int sizeIn) {
    if (mData.empty() && sizeIn > 0) mData.reserve(static_cast<size_t>(sizeIn));
}

cBackgroundData* DBBackground::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cBackgroundData* DBBackground::getFromFileName(const std::string& fileNameIn) {
    for (auto& row : mData)
        if (row && row->mFileName == fileNameIn) return row.get();
    return nullptr;
}

cBackgroundData* DBBackground::cr(const std::string& fileNameIn) {
    auto row = std::make_unique<cBackgroundData>();
    row->mIndexInDatabase = mTotal;
    row->mFileName = fileNameIn;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

void DBBackground::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void cBackgroundManager::resetAllFromGameExit() {
    mSpriteRenderer = nullptr;
    mCurrentBackground = nullptr;
}

void cBackgroundManager::resetAllFromLevelChange() {
    resetAllFromGameExit();
}

void cBackgroundManager::requestBackground(const std::string& nameIn, bool unloadAndScreenFadeIfNotCurrent,
                                           bool isFromDiaScriptNow) {
    if (unloadAndScreenFadeIfNotCurrent && mCurrentBackground) {
        mQueuedBackgroundRequest = nameIn;
        return;
    }
    setBackground(DBBackground::getFromFileName(nameIn), isFromDiaScriptNow);
}

void cBackgroundManager::setBackground(cBackgroundData* rowIn, bool) {
    mQueuedBackgroundRequest.clear();
    mCurrentBackground = rowIn;
    if (!rowIn) return;
    // The picture itself needs a scene object named "BackgroundSpriteRenderer", which only level scenes have; this
    // game has none, so a row is remembered and nothing is drawn. LATER(world)
    if (!mSpriteRenderer) mSpriteRenderer = pf::Object::find("BackgroundSpriteRenderer");
    if (!pf::Resources::exists(rowIn->mFileName)) cUtil::log("BACKGROUND FILE NOT FOUND! Path=" + rowIn->mFileName);
}
