#pragma once

#include <cstdint>
#include <vector>

class cProjectileData;

// An attack set: the rows a weapon, a body, an ability or a school of non-player spells can use, with the rule that
// picks one per attack. Row n is also the attack of tier n for the sets that have tiers.
class cProjectileData_Container {
public:
    cProjectileData* mDefaut_Melee = nullptr;
    cProjectileData* mDefault_Ranged = nullptr;
    std::vector<cProjectileData*> mData;
    // At least one row of base type 4: the AI lets such a body shoot.
    bool mContainsRanged = false;

    cProjectileData_Container() = default;
    explicit cProjectileData_Container(std::vector<cProjectileData*> dataIn) { setData(std::move(dataIn)); }

    // Stores the rows and picks the two defaults (the most probable of each kind, the earlier on a tie).
    void setData(std::vector<cProjectileData*> dataIn);
    // The row at that position (scripted attacks), none out of range.
    cProjectileData* resolve(int32_t indexIn) const;
    cProjectileData* getSafe(int32_t indexIn) const { return resolve(indexIn); }
    // The weighted pick from a random start, skipping rows of the other kind when asked to choose and never taking
    // the previous row itself; when nothing is taken, the default of the asked kind, which may be the previous row.
    bool resolve(cProjectileData*& refIn, bool chooseBetweenRangedOrMelee, bool isRanged,
                 const cProjectileData* previous_DontUseSame) const;
    // A non-player spell: any row at random; an empty set leaves refIn as it was.
    bool resolve_AsNPCSpell(cProjectileData*& refIn, int32_t npcLevelIn) const;
};
