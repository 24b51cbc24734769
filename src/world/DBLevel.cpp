/*
 * Holds the level table, the level manager's carried-over entities and the level's bounds. Rows
 * are appended through cr and read back by index, while the bounds functions keep a box inside the
 * level rectangle or tell whether it has left it sideways. All of this state is static and shared,
 * and the test resets put it back to its starting values.
 */
#include "world/DBLevel.h"

bool cLevelData::isTopdown() const {
    return mBaseType == DBLevel::BASETYPE_TOPDOWN;
}

DBLevel::~DBLevel() {
    if (mInstance == this) mInstance = nullptr;
}

void DBLevel::setArraySize(int sizeIn) {
    // This only reserves room while the table is empty; the row count stays 0 until cr adds rows.
    if (mData.empty() && sizeIn > 0) mData.reserve(static_cast<size_t>(sizeIn));
}

cLevelData* DBLevel::cr(int, int baseTypeIn, const cColor& lightingIn, const cColor& lightingInSelectorIn,
                        const std::string& nameIn, int visualNovel_ChapterIndexIn, float entitySpeedMultIn,
                        bool cameraFollowPlayerIn, float cameraOrthoSizeIn, cLock* lockIn) {
    auto row = std::make_unique<cLevelData>();
    // The first argument is ignored: a row's index is its position in the table, which getSafe
    // relies on.
    row->mIndexInDatabase = mTotal;
    row->mBaseType = baseTypeIn;
    row->mLightingColor = lightingIn;
    row->mLightingColor_InLevelSelector = lightingInSelectorIn;
    row->mName = nameIn;
    row->mVisualNovel_ChapterIndex = visualNovel_ChapterIndexIn;
    row->mEntitySpeedMult = entitySpeedMultIn;
    row->mCameraFollowPlayer = cameraFollowPlayerIn;
    row->mBaseCameraOrthoSize = cameraOrthoSizeIn;
    row->mLock = lockIn;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cLevelData* DBLevel::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

void DBLevel::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void cLevelManager::resetToEmpty_ForNewGame() {
    mCurrentLevelData = nullptr;
    mPreviousLevelData = nullptr;
}

void cLevelManager::carryOverEntityList_Add(cEntity* e) {
    // The list's size is capacity and the total is the number in use. With 3 slots filled, the
    // fourth add grows the list to 13 and writes slot 3, so readers must stop at the total.
    if (mCarryOverEntityList_Total >= static_cast<int>(mCarryOverEntityList.size()))
        mCarryOverEntityList.resize(mCarryOverEntityList.size() + 10, nullptr);
    mCarryOverEntityList[static_cast<size_t>(mCarryOverEntityList_Total++)] = e;
}

void cLevelManager::carryOverEntityList_Add_CopyFromArray(cEntity* const* entitiesIn, int countIn) {
    // The old list is emptied first, and null entries are skipped, so the copy has no gaps.
    carryOverEntityList_Reset();
    for (int i = 0; i < countIn; ++i)
        if (entitiesIn[i]) carryOverEntityList_Add(entitiesIn[i]);
}

void cLevelManager::resetAllForTest() {
    mCurrentLevelIndex = 0;
    mCurrentLevelData = mPreviousLevelData = nullptr;
    mChangingMapWithFade_TargetLevelIndex = -1;
    mCarryOverEntityList.assign(3, nullptr);
    mCarryOverEntityList_Total = 0;
    mCurrentPlayerSpawnPosition = {};
    mEntityList_GameObjects.clear();
    mEntityList_cEntity.clear();
}

void cLevelBoundManager::set_TopLet(pf::Vec2 p) {
    mLevelBoundary_TOPLEFT = p;
    // Either corner alone switches the bounds checks on, so set both before relying on them.
    mHasBeenSet = true;
}

void cLevelBoundManager::set_BottomRight(pf::Vec2 p) {
    mLevelBoundary_BOTTOMRIGHT = p;
    mHasBeenSet = true;
}

pf::Vec2 cLevelBoundManager::levelBounds_EnsureWithin(pf::Vec2 p, float halfW, float halfH) {
    if (!mHasBeenSet) return p;
    // The position is the box's centre. With a left edge of 0, a right edge of 10 and a half width
    // of 1, x 0.5 becomes 1 and x 9.5 becomes 9. The left edge is tested first, so it wins for a
    // box wider than the level.
    if (p.x - halfW < mLevelBoundary_TOPLEFT.x)
        p.x = mLevelBoundary_TOPLEFT.x + halfW;
    else if (p.x + halfW > mLevelBoundary_BOTTOMRIGHT.x)
        p.x = mLevelBoundary_BOTTOMRIGHT.x - halfW;
    // Scene y grows upwards: the top-left corner has the larger y.
    if (p.y + halfH > mLevelBoundary_TOPLEFT.y)
        p.y = mLevelBoundary_TOPLEFT.y - halfH;
    else if (p.y - halfH < mLevelBoundary_BOTTOMRIGHT.y)
        p.y = mLevelBoundary_BOTTOMRIGHT.y + halfH;
    return p;
}

bool cLevelBoundManager::levelBounds_IsOutOfBoundsX(float x, float halfW) {
    if (!mHasBeenSet) return false;
    // Out means wholly past an edge: with a left edge of 0 and a half width of 1, x -1 still
    // touches and counts as inside, while -1.5 is out.
    return x + halfW < mLevelBoundary_TOPLEFT.x || x - halfW > mLevelBoundary_BOTTOMRIGHT.x;
}

void cLevelBoundManager::resetAllForTest() {
    mHasBeenSet = false;
    mLevelBoundary_TOPLEFT = mLevelBoundary_BOTTOMRIGHT = {};
}
