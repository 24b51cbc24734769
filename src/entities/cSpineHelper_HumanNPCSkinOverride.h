/*
 * Gathers replacement entries for single slots of a human skin, then dresses a skeleton with them
 * merged over a base skin. The setters all store through put and return the object for chaining;
 * applyManualSkin does the merge at each call, so the base is left unchanged.
 */
#pragma once

#include "entities/cSpineHelper_HumanNPCSkin.h"

// One named character's changes to its body's human skin: an entry left empty keeps the body's.
class cSpineHelper_HumanNPCSkinOverride : public cSpineHelper_HumanNPCSkin {
public:
    // Leaves all nine entries empty, so nothing is overridden until a setter runs.
    cSpineHelper_HumanNPCSkinOverride();

    cSpineHelper_HumanNPCSkinOverride* setBody(const std::string& nameIn, const cColor* colIn);
    cSpineHelper_HumanNPCSkinOverride* setHair(const std::string& nameIn, const cColor* colIn);
    cSpineHelper_HumanNPCSkinOverride* setWeapB(const std::string& nameIn, const cColor* colIn);
    cSpineHelper_HumanNPCSkinOverride* setWeapF(const std::string& nameIn, const cColor* colIn);
    cSpineHelper_HumanNPCSkinOverride* setHips(const std::string& nameIn, const cColor* colIn);
    cSpineHelper_HumanNPCSkinOverride* setLegBU(const std::string& nameIn, const cColor* colIn);
    cSpineHelper_HumanNPCSkinOverride* setLegBL(const std::string& nameIn, const cColor* colIn);
    cSpineHelper_HumanNPCSkinOverride* setLegFU(const std::string& nameIn, const cColor* colIn);
    cSpineHelper_HumanNPCSkinOverride* setLegFL(const std::string& nameIn, const cColor* colIn);

    // baseIn may be null; then only the entries set here are applied.
    void applyManualSkin(const cSpineHelper_HumanNPCSkin* baseIn, cSpineHelper* helperIn) const;
    void applyManualSkin(const cSpineHelper_HumanNPCSkin* baseIn, cSpineHelper* helperIn, const cColor* colIn) const;

private:
    // slotIn indexes mData unchecked and must be 0 to 8.
    cSpineHelper_HumanNPCSkinOverride* put(int slotIn, const std::string& nameIn, const cColor* colIn);
};
