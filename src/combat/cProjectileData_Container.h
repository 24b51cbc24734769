#pragma once

#include <vector>

class cProjectileData;

// A named set of attack rows (a body's, a weapon's, an ability's tiers): row n is the attack of tier n.
class cProjectileData_Container {
public:
    std::vector<cProjectileData*> mData;
    // The set holds ranged attacks.
    bool mContainsRanged = false;
    bool mContainsMelee = false;

    void setData(std::vector<cProjectileData*> dataIn);
    cProjectileData* getSafe(int indexIn) const;
    // Chooses an attack of the wanted kind (when asked to choose between ranged and melee) into refIn,
    // avoiding the previous one while another fits; false when the set has none of that kind.
    bool resolve(cProjectileData*& refIn, bool chooseBetweenRangedOrMelee, bool isRanged,
                 const cProjectileData* previous_DontUseSame) const;
};
