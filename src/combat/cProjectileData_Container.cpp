/*
 * Keeps a set of attack rows and picks one per attack. setData works out the two defaults and the
 * ranged flag once, and the random resolve falls back on those defaults when its rolls take
 * nothing, so rows should be replaced through setData. The rows are not owned here.
 */
#include "combat/cProjectileData_Container.h"

#include "combat/DBProjectile.h"
#include "combat/cProjectileData.h"
#include "core/cUtil.h"

void cProjectileData_Container::setData(std::vector<cProjectileData*> dataIn) {
    mData = std::move(dataIn);
    mContainsRanged = false;
    mDefaut_Melee = nullptr;
    mDefault_Ranged = nullptr;
    for (cProjectileData* p : mData) {
        if (!p) continue;
        // Base type 6 (a player's own ranged template) counts as melee here.
        if (p->mBase_Type == DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB) {
            mContainsRanged = true;
            // The strict comparison keeps the earlier row on a tie: 0.5, 0.8, 0.8 gives the
            // second.
            if (!mDefault_Ranged || p->mBase_Probability > mDefault_Ranged->mBase_Probability) mDefault_Ranged = p;
        } else if (!mDefaut_Melee || p->mBase_Probability > mDefaut_Melee->mBase_Probability) {
            mDefaut_Melee = p;
        }
    }
}

cProjectileData* cProjectileData_Container::resolve(int32_t indexIn) const {
    if (indexIn < 0 || indexIn >= static_cast<int32_t>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)];
}

bool cProjectileData_Container::resolve(cProjectileData*& refIn, bool chooseBetweenRangedOrMelee, bool isRanged,
                                        const cProjectileData* previous_DontUseSame) const {
    const int n = static_cast<int>(mData.size());
    if (n > 0) {
        const int start = cUtil::randomInt(0, n);
        for (int k = 0; k < n; ++k) {
            // Wraps round so each position is tried at most once: with 4 rows and start 3, the
            // order is 3, 0, 1, 2.
            cProjectileData* p = mData[static_cast<size_t>((start + k) % n)];
            if (!p) continue;
            if (chooseBetweenRangedOrMelee && p->mBase_IsRangedAttack != isRanged) continue;
            // The roll comes before the comparison with the previous row, so the draws depend on the contents.
            if (cUtil::randomChance(p->mBase_Probability) && p != previous_DontUseSame) {
                refIn = p;
                return true;
            }
        }
    }
    // isRanged picks the default even when chooseBetweenRangedOrMelee is false. Without a default
    // of that kind, refIn becomes null and the result is false.
    refIn = isRanged ? mDefault_Ranged : mDefaut_Melee;
    return refIn != nullptr;
}

bool cProjectileData_Container::resolve_AsNPCSpell(cProjectileData*& refIn, int32_t) const {
    const int n = static_cast<int>(mData.size());
    // True here means the caller already had a row.
    if (n == 0) return refIn != nullptr;
    refIn = mData[static_cast<size_t>(cUtil::randomInt(0, n))];
    return true;
}
