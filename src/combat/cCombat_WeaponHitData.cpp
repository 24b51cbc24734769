/*
 * Gathers the attack values and on-hit actions of a weapon hit and copies them from one record to
 * another. The main and second weapon each have their own part; the outer class picks the part by
 * asMain or runs both. Actions live in a pool where mOnHitActions_Total marks how many records are
 * in use, so reset lowers the count and later adds overwrite the old records.
 */
#include "combat/cCombat_WeaponHitData.h"

#include "rules/cAction.h"

cCombat_WeaponHitData_Sub::cCombat_WeaponHitData_Sub() {
    mOnHitActions.resize(ONHITACTIONS_START);
}

cCombat_WeaponHitData_Sub::~cCombat_WeaponHitData_Sub() = default;

void cCombat_WeaponHitData_Sub::reset() {
    mElementStats_Attack.reset();
    mOnHitActions_Total = 0;
    mItemDataBasedOn = nullptr;
    mItemDataAmmo = nullptr;
}

// Replaces what this record held, then adds the base statistics, multipliers included, on top.
// copyIn must be another record, as the count here is zeroed before copyIn's is read.
void cCombat_WeaponHitData_Sub::copy(const cCombat_WeaponHitData_Sub& copyIn,
                                     const cElementStats* baseEntityElementStatsIn) {
    mElementStats_Attack.set(copyIn.mElementStats_Attack);
    if (baseEntityElementStatsIn) mElementStats_Attack.add(*baseEntityElementStatsIn);
    mOnHitActions_Total = 0;
    for (int i = 0; i < copyIn.mOnHitActions_Total; ++i)
        if (const cAction* a = copyIn.mOnHitActions[static_cast<size_t>(i)].get()) addOnHitAction(*a);
    mItemDataBasedOn = copyIn.mItemDataBasedOn;
    mItemDataAmmo = copyIn.mItemDataAmmo;
}

void cCombat_WeaponHitData_Sub::addElementStat(int elementIndexIn, float valueIn) {
    if (elementIndexIn < 0 || elementIndexIn >= cElementStats::TOTAL) return;
    mElementStats_Attack.mStat[elementIndexIn] += valueIn;
}

void cCombat_WeaponHitData_Sub::addElementStat_MULT(int elementIndexIn, float valueIn) {
    if (elementIndexIn < 0 || elementIndexIn >= cElementStats::TOTAL) return;
    mElementStats_Attack.mStat_MULT[elementIndexIn] += valueIn;
}

void cCombat_WeaponHitData_Sub::addOnHitAction(const cAction& a) {
    // The pool grows from 2 to 6 to 10 slots. New slots stay empty until an action first needs
    // them, and growing moves just the pointers, so existing records keep their addresses.
    if (mOnHitActions_Total >= static_cast<int>(mOnHitActions.size()))
        mOnHitActions.resize(mOnHitActions.size() + ONHITACTIONS_GROWBY);
    auto& slot = mOnHitActions[static_cast<size_t>(mOnHitActions_Total)];
    if (!slot) slot = std::make_unique<cAction>(0, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    slot->set(a);
    ++mOnHitActions_Total;
}

void cCombat_WeaponHitData::reset_FromPlayerRecalc() {
    mWeapon_Main.reset();
    mWeapon_Secondary.reset();
}

void cCombat_WeaponHitData::copy(const cCombat_WeaponHitData& copyIn, const cElementStats* baseEntityElementStatsIn) {
    mWeapon_Main.copy(copyIn.mWeapon_Main, baseEntityElementStatsIn);
    mWeapon_Secondary.copy(copyIn.mWeapon_Secondary, baseEntityElementStatsIn);
}

void cCombat_WeaponHitData::addElementStat(int elementIndexIn, float valueIn, bool asMain) {
    (asMain ? mWeapon_Main : mWeapon_Secondary).addElementStat(elementIndexIn, valueIn);
}

void cCombat_WeaponHitData::addElementStat_MULT(int elementIndexIn, float valueIn, bool asMain) {
    (asMain ? mWeapon_Main : mWeapon_Secondary).addElementStat_MULT(elementIndexIn, valueIn);
}

void cCombat_WeaponHitData::addOnHitAction(const cAction& a, bool asMain) {
    (asMain ? mWeapon_Main : mWeapon_Secondary).addOnHitAction(a);
}
