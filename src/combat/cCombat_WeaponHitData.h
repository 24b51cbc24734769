#pragma once

#include <memory>
#include <vector>

#include "combat/cElementStats.h"

class cAction;
class cItemData;

// What one weapon hit carries: element attack values and multipliers, the on-hit actions and the items the hit came
// from. Also the type of a projectile row's own hit data and of every live projectile's hit record. The action
// records are pooled: they are copied into, reused and never released, so an attack allocates nothing once warm.
class cCombat_WeaponHitData_Sub {
public:
    static constexpr int ONHITACTIONS_START = 2;
    static constexpr int ONHITACTIONS_GROWBY = 4;

    cElementStats mElementStats_Attack;
    std::vector<std::unique_ptr<cAction>> mOnHitActions;
    int mOnHitActions_Total = 0;
    cItemData* mItemDataBasedOn = nullptr;
    cItemData* mItemDataAmmo = nullptr;

    cCombat_WeaponHitData_Sub();
    ~cCombat_WeaponHitData_Sub();
    cCombat_WeaponHitData_Sub(const cCombat_WeaponHitData_Sub&) = delete;
    cCombat_WeaponHitData_Sub& operator=(const cCombat_WeaponHitData_Sub&) = delete;

    // Element statistics to 0, no actions in use, no items; the pooled records stay.
    void reset();
    // copyIn's values (plus the base statistics entry by entry when given), its in-use actions in order and its
    // items.
    void copy(const cCombat_WeaponHitData_Sub& copyIn, const cElementStats* baseEntityElementStatsIn);
    void addElementStat(int elementIndexIn, float valueIn);
    void addElementStat_MULT(int elementIndexIn, float valueIn);
    // Copies the action's values into the next pooled record; a reference to a is never kept.
    void addOnHitAction(const cAction& a);
};

// The hit values of a player's main and second weapon, rebuilt by every recalculation (and the snapshot taken when
// an attack starts).
class cCombat_WeaponHitData {
public:
    cCombat_WeaponHitData_Sub mWeapon_Main;
    cCombat_WeaponHitData_Sub mWeapon_Secondary;

    // Both parts reset.
    void reset_FromPlayerRecalc();
    void copy(const cCombat_WeaponHitData& copyIn, const cElementStats* baseEntityElementStatsIn);
    void addElementStat(int elementIndexIn, float valueIn, bool asMain);
    void addElementStat_MULT(int elementIndexIn, float valueIn, bool asMain);
    void addOnHitAction(const cAction& a, bool asMain);
};
