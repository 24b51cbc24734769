#pragma once

#include <memory>
#include <vector>

#include "combat/cElementStats.h"

class cAction;
class cItemData;

// The hit values of a player's main and second weapon, rebuilt by every recalculation.
class cCombat_WeaponHitData {
public:
    struct cSide {
        cItemData* mItemDataBasedOn = nullptr;
        cItemData* mItemDataAmmo = nullptr;
        cElementStats mElementStats;
        std::vector<std::shared_ptr<cAction>> mOnHitActions;
    };
    cSide mWeapon_Main;
    cSide mWeapon_Secondary;

    // Both sides: element values 0, no actions, no item kinds.
    void reset_FromPlayerRecalc();
    void addElementStat(int elementIn, float valueIn, bool mainSideIn);
    void addElementStat_MULT(int elementIn, float valueIn, bool mainSideIn);
    // Appends a copy of the action to that side.
    void addOnHitAction(const cAction& actionIn, bool mainSideIn);
};
