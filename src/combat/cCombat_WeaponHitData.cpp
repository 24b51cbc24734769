#include "combat/cCombat_WeaponHitData.h"

#include "rules/cAction.h"

void cCombat_WeaponHitData::reset_FromPlayerRecalc() {
    for (cSide* s : {&mWeapon_Main, &mWeapon_Secondary}) {
        s->mItemDataBasedOn = nullptr;
        s->mItemDataAmmo = nullptr;
        s->mElementStats.reset();
        s->mOnHitActions.clear();
    }
}

void cCombat_WeaponHitData::addElementStat(int elementIn, float valueIn, bool mainSideIn) {
    if (elementIn < 0 || elementIn >= cElementStats::TOTAL) return;
    (mainSideIn ? mWeapon_Main : mWeapon_Secondary).mElementStats.mStat[elementIn] += valueIn;
}

void cCombat_WeaponHitData::addElementStat_MULT(int elementIn, float valueIn, bool mainSideIn) {
    if (elementIn < 0 || elementIn >= cElementStats::TOTAL) return;
    (mainSideIn ? mWeapon_Main : mWeapon_Secondary).mElementStats.mStat_MULT[elementIn] += valueIn;
}

void cCombat_WeaponHitData::addOnHitAction(const cAction& actionIn, bool mainSideIn) {
    (mainSideIn ? mWeapon_Main : mWeapon_Secondary).mOnHitActions.push_back(std::make_shared<cAction>(actionIn));
}
