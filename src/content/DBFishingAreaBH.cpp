#include "content/DBFishingAreaBH.h"

#include "content/DBItemBH.h"
#include "platform/Log.h"

DBFishingAreaBH::DBFishingAreaBH() {
    mInstance = this;
}

void DBFishingAreaBH::loadDatabase() {
    using I = DBItemBH;
    // Row 0: any water outside the listed areas, on no map.
    cFishingAreaData* def = cr();
    def->mMapPosition.set(0, 0, -1);
    def->mFishItemDataArray = {I::rFish_Flounder, I::rShellfish_Prawn, I::rFrogGross};
    mDefault_Data = def;
    // The lake north-west of the town: its shallow south shore and its deep middle.
    cFishingAreaData* shore = cr();
    shore->mMapPosition.set(90.0f, 122.0f, 0);
    shore->mTileRangeHalfX = 24.0f;
    shore->mTileRangeHalfY = 6.0f;
    shore->mFishItemDataArray = {I::rFish_Flounder, I::rShellfish_Prawn, I::rShellfish_Crab, I::rFrogGross,
                                 I::rFrogKing};
    cFishingAreaData* deep = cr();
    deep->mMapPosition.set(90.0f, 88.0f, 0);
    deep->mTileRangeHalfX = 20.0f;
    deep->mTileRangeHalfY = 20.0f;
    deep->mFishItemDataArray = {I::rFish_BigJaw, I::rFish_Grouper, I::rFish_Golden, I::rFish_BlackEel,
                                I::rFish_KingCarp};
    pf::logInfo("Database fishing area BH loaded! Total={}", mTotal);
}
