#pragma once

#include "combat/DBElement.h"

class cElementStats;

// The game's element table, built in code. The row order is the element id every array and save uses.
class DBElementBH : public DBElement {
public:
    static constexpr int ELEMENT_MAX = 7;

    inline static cElementData* rPhysical = nullptr;
    inline static cElementData* rMagical = nullptr;
    inline static cElementData* rFire = nullptr;
    inline static cElementData* rIce = nullptr;
    inline static cElementData* rEarth = nullptr;
    inline static cElementData* rDark = nullptr;
    inline static cElementData* rLight = nullptr;

    DBElementBH();
    void loadDatabase() override;

    static cElementData* crE(cElementData*& e, std::optional<cColor> glowColIn,
                             std::span<const float> attributeMultsIn);
    // Each of the seven with chance 1/7.
    static cElementData* getRandomElement();
    // Empties the table and forgets the named rows with it, so no caller holds a freed row.
    static void resetAllForTest() {
        DBElement::resetAllForTest();
        rPhysical = rMagical = rFire = rIce = rEarth = rDark = rLight = nullptr;
    }
    // Each of the six non-physical elements with chance 1/6.
    static cElementData* getRandomElement_NotPhysical();
    // Adds an entity's magic bonuses to the elements a projectile already deals (attack above 0);
    // the physical part and elements it does not deal stay as they are.
    static void combine_MagicOnly(cElementStats& projectileAttackIn, const cElementStats& magicToCombine);
};
