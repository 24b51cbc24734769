/*
 * Builds the skill table in one pass of row creation followed by two passes of finishing touches.
 * Each crS call creates a row, stores it in a static pointer and sets its three sounds, all of
 * them null at first. The craft rows then get their real sounds through those pointers, and three
 * of them get a recipe sorting flag, so both steps have to come after the rows exist. The reset at
 * the end clears the same pointers, so that a test can start without rows left from an earlier
 * load.
 */
#include "content/DBSkillBH.h"

#include <iterator>

#include "ambience/cAudioSFXBH.h"
#include "core/cUtil.h"
#include "text/cLanguage.h"

// Only records this object as the instance; no row exists until loadDatabase runs.
DBSkillBH::DBSkillBH() {
    mInstance = this;
}

// Creates one row and hands it back through rowOut, a reference to the caller's pointer, so the
// static member itself is set. A null colour pointer selects pure red.
void DBSkillBH::crS(cSkillData*& rowOut, int skillTypeIn, float minigameValueIn, const cColor* reticuleColorOrNull,
                    cAudioClipGroup* startCraftIn, cAudioClipGroup* useToolIn, cAudioClipGroup* ambienceIn) {
    cr(rowOut, cLanguage::SKILL_LANGUAGE, skillTypeIn, minigameValueIn,
       reticuleColorOrNull ? *reticuleColorOrNull : cColor::mColor_RedPure);
    // The sounds are written through rowOut, so cr has to have set it by now. Null is stored as it
    // is, with no default put in its place.
    rowOut->mSFX_StartCraft = startCraftIn;
    rowOut->mSFX_UseTool = useToolIn;
    rowOut->mSFX_Ambience = ambienceIn;
}

void DBSkillBH::loadDatabase() {
    // Comes before the first row is created; keep it ahead of the crS calls.
    setArraySize(ARRAY_SIZE);
    cAudioClipGroup* const none = nullptr;
    // Despite its name this is a null pointer and not a colour: crS turns it into mColor_RedPure.
    const cColor* const red = nullptr;
    const cColor* const tool = &cColor::mColor_Blue_Light; // fishing rod and pickaxe
    // Short names for the skill types, to keep the rows below in columns. G, for example, is 2, so
    // rows 12 to 19 are all created with type 2.
    constexpr int M = SKILL_TYPE_COMBAT_MELEE, R = SKILL_TYPE_COMBAT_RANGED, G = SKILL_TYPE_COMBAT_MAGIC,
                  D = SKILL_TYPE_DEFENSIVE, C = SKILL_TYPE_CRAFTING, X = SKILL_TYPE_MISC;
    // The order of these calls decides the row numbers. A skill inserted before rBows would take
    // row 10 and push rBows to 11, and progress saved by row order would then land on the wrong
    // skills. New skills belong after the last row.
    crS(rMelee, M, 0, red, none, none, none);                 // 0
    crS(rLongSwords, M, 0, red, none, none, none);            // 1
    crS(rGreatSwords, M, 0, red, none, none, none);           // 2
    crS(rAxes, M, 0, red, none, none, none);                  // 3
    crS(rGreatAxes, M, 0, red, none, none, none);             // 4
    crS(rPolearms, M, 0, red, none, none, none);              // 5
    crS(rBlunts, M, 0, red, none, none, none);                // 6
    crS(rGreatBlunts, M, 0, red, none, none, none);           // 7
    crS(rDaggers, M, 0, red, none, none, none);               // 8
    crS(rMarksmanship, R, 0, red, none, none, none);          // 9
    crS(rBows, R, 0, red, none, none, none);                  // 10
    crS(rCrossbows, R, 0, red, none, none, none);             // 11
    crS(rMagicalStaves, G, 0, red, none, none, none);         // 12
    crS(rMagicRestoration, G, 0, red, none, none, none);      // 13
    crS(rMagicDestruction, G, 0, red, none, none, none);      // 14
    crS(rMagicElement_Fire, G, 0, red, none, none, none);     // 15
    crS(rMagicElement_Ice, G, 0, red, none, none, none);      // 16
    crS(rMagicElement_Earth, G, 0, red, none, none, none);    // 17
    crS(rMagicElement_Dark, G, 0, red, none, none, none);     // 18
    crS(rMagicElement_Light, G, 0, red, none, none, none);    // 19
    crS(rArmourAgile, D, 0, red, none, none, none);           // 20
    crS(rArmourHeavy, D, 0, red, none, none, none);           // 21
    crS(rArmourMagic, D, 0, red, none, none, none);           // 22
    crS(rDefensivePhysical, D, 0, red, none, none, none);     // 23
    crS(rDefensiveMagical, D, 0, red, none, none, none);      // 24
    // The third argument is the minigame value. It is above zero for six craft rows only, from 0.1
    // for smelting to 0.6 for alchemy.
    crS(rCraft_Cooking, C, 0.2f, red, none, none, none);      // 25
    // Fishing and mining are the two rows with the light blue reticule. They are also the craft
    // rows missing from the sound list below, so their three sounds stay null.
    crS(rCraft_Fishing, C, 0, tool, none, none, none);        // 26
    crS(rCraft_Mining, C, 0, tool, none, none, none);         // 27
    crS(rCraft_Smelting, C, 0.1f, red, none, none, none);     // 28
    crS(rCraft_JewelSmith, C, 0, red, none, none, none);      // 29
    crS(rCraft_WeaponSmith, C, 0.2f, red, none, none, none);  // 30
    crS(rCraft_ArmourSmith, C, 0.2f, red, none, none, none);  // 31
    crS(rCraft_MagicWeaving, C, 0.2f, red, none, none, none); // 32
    crS(rCraft_Alchemy, C, 0.6f, red, none, none, none);      // 33
    crS(rMonster_Capturing, X, 0, red, none, none, none);     // 34
    crS(rMonster_Rearing, X, 0, red, none, none, none);       // 35
    crS(rStealth, X, 0, red, none, none, none);               // 36
    crS(rBartering, X, 0, red, none, none, none);             // 37
    // The craft rows' sounds, in the sound table's craft order.
    cSkillData* crafts[] = {rCraft_Cooking,     rCraft_Alchemy,    rCraft_Smelting,    rCraft_WeaponSmith,
                            rCraft_ArmourSmith, rCraft_JewelSmith, rCraft_MagicWeaving};
    // The index k ties a skill to its sounds, and the list order differs from the row order:
    // alchemy is row 33 but k = 1, so it takes entry 1 of each sound array. Reordering the list
    // would swap sounds between crafts. Each array needs at least seven entries.
    for (size_t k = 0; k < std::size(crafts); k++) {
        // Replaces the nulls set by crS. The entries are read once, here, so the sound arrays must
        // be filled before this table is loaded.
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

void DBSkillBH::resetAllForTest() {
    DBSkill::resetAllForTest();
    // The list holds the addresses of the static pointers, because looping over their values would
    // clear only copies. It is written out by hand: a new skill has to be added here too, or its
    // pointer would keep its old value after a reset.
    for (cSkillData** r : {&rMelee,
                           &rLongSwords,
                           &rGreatSwords,
                           &rAxes,
                           &rGreatAxes,
                           &rPolearms,
                           &rBlunts,
                           &rGreatBlunts,
                           &rDaggers,
                           &rMarksmanship,
                           &rBows,
                           &rCrossbows,
                           &rMagicalStaves,
                           &rMagicRestoration,
                           &rMagicDestruction,
                           &rMagicElement_Fire,
                           &rMagicElement_Ice,
                           &rMagicElement_Earth,
                           &rMagicElement_Dark,
                           &rMagicElement_Light,
                           &rArmourAgile,
                           &rArmourHeavy,
                           &rArmourMagic,
                           &rDefensivePhysical,
                           &rDefensiveMagical,
                           &rCraft_Cooking,
                           &rCraft_Fishing,
                           &rCraft_Mining,
                           &rCraft_Smelting,
                           &rCraft_JewelSmith,
                           &rCraft_WeaponSmith,
                           &rCraft_ArmourSmith,
                           &rCraft_MagicWeaving,
                           &rCraft_Alchemy,
                           &rMonster_Capturing,
                           &rMonster_Rearing,
                           &rStealth,
                           &rBartering})
        *r = nullptr;
}
