/*
 * Fills the seven-row element table and works on it, with random draws and the merging of an
 * entity's magic bonuses into a projectile. loadDatabase creates the rows in order and sets the
 * named pointers, so it must run before the draws, which otherwise return null.
 */
#include "content/DBElementBH.h"

#include <array>

#include "combat/cElementStats.h"
#include "core/cUtil.h"
#include "text/cLanguage.h"

DBElementBH::DBElementBH() {
    mInstance = this;
}

cElementData* DBElementBH::crE(cElementData*& e, std::optional<cColor> glowColIn,
                               std::span<const float> attributeMultsIn) {
    return cr(e, cLanguage::ELEMENT_LANGUAGE, glowColIn, attributeMultsIn);
}

void DBElementBH::loadDatabase() {
    setArraySize(ELEMENT_MAX);
    // Physical draws on strength and dexterity; every magic element on intellect and wisdom.
    constexpr std::array<float, 2> physical{0.8f, 0.2f};
    // Position picks the attribute, so the three leading zeros are needed to put 0.7 and 0.3 on
    // the fourth and fifth.
    constexpr std::array<float, 5> magic{0, 0, 0, 0.7f, 0.3f};
    crE(rPhysical, std::nullopt, physical);
    crE(rMagical, std::nullopt, magic);
    crE(rFire, cColor(true, 229, 145, 71, 255), magic);
    crE(rIce, cColor(true, 90, 196, 240, 255), magic);
    crE(rEarth, cColor(true, 160, 255, 66, 255), magic);
    crE(rDark, cColor(true, 196, 65, 70, 255), magic);
    crE(rLight, cColor(true, 245, 245, 245, 255), magic);
    cUtil::log("Database element BH loaded! Total=" + std::to_string(mTotal));
}

// Physical comes last in the draw so the magic elements keep their order of the table.
cElementData* DBElementBH::getRandomElement() {
    switch (cUtil::randomInt(0, 7)) {
    case 0:
        return rMagical;
    case 1:
        return rFire;
    case 2:
        return rIce;
    case 3:
        return rEarth;
    case 4:
        return rDark;
    case 5:
        return rLight;
    default:
        return rPhysical;
    }
}

cElementData* DBElementBH::getRandomElement_NotPhysical() {
    switch (cUtil::randomInt(0, 6)) {
    case 0:
        return rMagical;
    case 1:
        return rFire;
    case 2:
        return rIce;
    case 3:
        return rEarth;
    case 4:
        return rDark;
    default:
        return rLight;
    }
}

void DBElementBH::combine_MagicOnly(cElementStats& projectileAttackIn, const cElementStats& magicToCombine) {
    // Falls back to the fixed index while the table is not loaded and rPhysical is null.
    const int physical = rPhysical ? rPhysical->mIndexInDatabase : cElementStats::ELEMENT_PHYSICAL;
    for (int i = 0; i < mTotal && i < cElementStats::TOTAL; ++i) {
        // With fire attack 10, ice attack 0 and a bonus of 4 to both, fire becomes 14 and ice
        // stays 0; the ice multiplier bonus is skipped too.
        if (i == physical || projectileAttackIn.mStat[i] <= 0) continue;
        projectileAttackIn.mStat[i] += magicToCombine.mStat[i];
        projectileAttackIn.mStat_MULT[i] += magicToCombine.mStat_MULT[i];
    }
}
