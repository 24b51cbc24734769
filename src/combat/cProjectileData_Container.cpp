#include "combat/cProjectileData_Container.h"

#include "combat/cProjectileData.h"
#include "core/cUtil.h"

void cProjectileData_Container::setData(std::vector<cProjectileData*> dataIn) {
    mData = std::move(dataIn);
    mContainsRanged = false;
    mContainsMelee = false;
    for (const cProjectileData* p : mData) {
        if (!p) continue;
        if (p->mIsRanged)
            mContainsRanged = true;
        else
            mContainsMelee = true;
    }
}

cProjectileData* cProjectileData_Container::getSafe(int indexIn) const {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn];
}

bool cProjectileData_Container::resolve(cProjectileData*& refIn, bool chooseBetweenRangedOrMelee, bool isRanged,
                                        const cProjectileData* previous_DontUseSame) const {
    std::vector<cProjectileData*> fits;
    for (cProjectileData* p : mData)
        if (p && (!chooseBetweenRangedOrMelee || p->mIsRanged == isRanged)) fits.push_back(p);
    if (fits.empty()) return false;
    if (fits.size() > 1 && previous_DontUseSame) {
        std::vector<cProjectileData*> others;
        for (cProjectileData* p : fits)
            if (p != previous_DontUseSame) others.push_back(p);
        if (!others.empty()) fits = others;
    }
    refIn = fits.size() == 1 ? fits[0] : fits[cUtil::randomInt(0, static_cast<int>(fits.size()))];
    return true;
}
