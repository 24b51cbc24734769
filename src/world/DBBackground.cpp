/*
 * Keeps the table of background pictures and the state of the one now current. Rows are appended
 * through cr and found by index or file name; the manager then loads a row's picture and puts it
 * on a scene renderer it looks up once and caches. Table and manager state are static, so they
 * outlast scenes until a reset clears them.
 */
#include "world/DBBackground.h"

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

DBBackground::~DBBackground() {
    // Only the registered instance clears the pointer, so destroying another one leaves it valid.
    if (mInstance == this) mInstance = nullptr;
}

void DBBackground::setArraySize(int sizeIn) {
    if (mData.empty() && sizeIn > 0) mData.reserve(static_cast<size_t>(sizeIn));
}

cBackgroundData* DBBackground::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cBackgroundData* DBBackground::getByFileName(const std::string& fileNameIn) {
    for (auto& row : mData)
        if (row && row->mFileName == fileNameIn) return row.get();
    return nullptr;
}

cBackgroundData* DBBackground::cr(const std::string& fileNameIn) {
    auto row = std::make_unique<cBackgroundData>();
    // The index is taken before the push, so it equals the row's position: the first row gets 0,
    // the second 1. Rows are held by pointer, so the address returned stays good while the table
    // grows.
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
    // Dropping the cached renderer makes the next setBackground search the scene again.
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
    setBackground(DBBackground::getByFileName(nameIn), isFromDiaScriptNow);
}

void cBackgroundManager::setBackground(cBackgroundData* rowIn, bool) {
    // Any direct change, even to none, discards a remembered request.
    mQueuedBackgroundRequest.clear();
    mCurrentBackground = rowIn;
    if (!rowIn) return;
    if (!mSpriteRenderer)
        if (pf::Object* o = pf::Object::find("BackgroundSpriteRenderer"))
            mSpriteRenderer = o->getComponent<pf::SpriteRenderer>();
    pf::Sprite* sprite =
        cUtil::sprite_LoadFromResources(std::string(cGameSettings::PATH_RESOURCE_BACKGROUNDS) + rowIn->mFileName);
    if (!sprite) cUtil::log("BACKGROUND FILE NOT FOUND! Path=" + rowIn->mFileName);
    if (!mSpriteRenderer) return;
    mSpriteRenderer->setSprite(sprite);
    // A missing picture leaves the backdrop empty rather than showing the last one or the missing-sprite stand-in.
    mSpriteRenderer->setEnabled(sprite != nullptr);
    cUtil::sprite_SetScaleToFillScreen(mSpriteRenderer, true, 1, false);
}
