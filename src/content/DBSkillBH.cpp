#include "content/DBSkillBH.h"

#include <iterator>

#include "ambience/cAudioSFXBH.h"

#include "core/cUtil.h"
#include "text/cLanguage.h"

DBSkillBH::DBSkillBH() {
    mInstance = this;
}

cSkillData* DBSkillBH::crS(cSkillData*& refIn, int skillTypeIn, float minigameValueIn) {
    return cr(refIn, cLanguage::SKILL_LANGUAGE, skillTypeIn, minigameValueIn);
}

// LATER(content): the aim-arrow colours of the rows.
void DBSkillBH::loadDatabase() {
    setArraySize(47);
    crS(rMelee, 0, 0);
    crS(rLongSwords, 0, 0);
    crS(rGreatSwords, 0, 0);
    crS(rAxes, 0, 0);
    crS(rGreatAxes, 0, 0);
    crS(rPolearms, 0, 0);
    crS(rBlunts, 0, 0);
    crS(rGreatBlunts, 0, 0);
    crS(rDaggers, 0, 0);
    crS(rMarksmanship, 1, 0);
    crS(rBows, 1, 0);
    crS(rCrossbows, 1, 0);
    crS(rMagicalStaves, 2, 0);
    crS(rMagicRestoration, 2, 0);
    crS(rMagicDestruction, 2, 0);
    crS(rMagicElement_Fire, 2, 0);
    crS(rMagicElement_Ice, 2, 0);
    crS(rMagicElement_Earth, 2, 0);
    crS(rMagicElement_Dark, 2, 0);
    crS(rMagicElement_Light, 2, 0);
    crS(rArmourAgile, 3, 0);
    crS(rArmourHeavy, 3, 0);
    crS(rArmourMagic, 3, 0);
    crS(rDefensivePhysical, 3, 0);
    crS(rDefensiveMagical, 3, 0);
    crS(rCraft_Cooking, 4, 0.2f);
    crS(rCraft_Fishing, 4, 0);
    crS(rCraft_Mining, 4, 0);
    crS(rCraft_Smelting, 4, 0.1f);
    crS(rCraft_JewelSmith, 4, 0);
    crS(rCraft_WeaponSmith, 4, 0.2f);
    crS(rCraft_ArmourSmith, 4, 0.2f);
    crS(rCraft_MagicWeaving, 4, 0.2f);
    crS(rCraft_Alchemy, 4, 0.6f);
    crS(rMonster_Capturing, 5, 0);
    crS(rMonster_Rearing, 5, 0);
    crS(rStealth, 5, 0);
    crS(rBartering, 5, 0);
    // The craft rows' sounds, in the sound table's craft order.
    cSkillData* crafts[] = {rCraft_Cooking,     rCraft_Alchemy,    rCraft_Smelting,    rCraft_WeaponSmith,
                            rCraft_ArmourSmith, rCraft_JewelSmith, rCraft_MagicWeaving};
    for (size_t k = 0; k < std::size(crafts); k++) {
        crafts[k]->mSFX_StartCraft = cAudioSFXBH::sCraft_Start[k];
        crafts[k]->mSFX_UseTool = cAudioSFXBH::sCraft_UseTool[k];
        crafts[k]->mSFX_Ambience = cAudioSFXBH::sCraft_Ambience[k];
    }
    // The recipe lists of these three are kept sorted by skill level.
    rCraft_Cooking->mRecipeData_SortedBySkillLevel_MarkAsEnabled = true;
    rCraft_ArmourSmith->mRecipeData_SortedBySkillLevel_MarkAsEnabled = true;
    rCraft_MagicWeaving->mRecipeData_SortedBySkillLevel_MarkAsEnabled = true;
    cUtil::log("Database skill BH loaded! Total=" + std::to_string(mTotal));
}
