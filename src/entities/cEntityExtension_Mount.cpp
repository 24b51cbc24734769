#include "entities/cEntityExtension_Mount.h"

#include "entities/cMount.h"
#include "entities/cMountData.h"

float cEntityExtension_Mount::getMountSpeedMult() const {
    if (mCurrentMount && mCurrentMount->mMountData) return mCurrentMount->mMountData->mSpeedMult;
    return mMountSpeedMult;
}
