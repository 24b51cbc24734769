/*
 * Turns a map object's base type into the crafting view to open, as the return value, and the
 * matching craft skill, through the reference.
 */
#include "content/DBMapObjectBH.h"
#include "content/DBSkillBH.h"
#include "world/cMapObjectData.h"

int DBMapObjectBH::getAssociatedCraftWindow(cWindow_Crafting*, const cMapObjectData* d, cSkillData*& skillOut) {
    // -1 means no crafting view. Neither this path nor the default case writes skillOut, so a
    // caller must test the result, or preset the pointer, before reading the skill.
    if (!d) return -1;
    switch (d->mBaseType) {
    case BASETYPE_COOKER:
        skillOut = DBSkillBH::rCraft_Cooking;
        return CRAFTVIEW_COOKING;
    case BASETYPE_ALCHEMYBENCH:
        skillOut = DBSkillBH::rCraft_Alchemy;
        return CRAFTVIEW_ALCHEMY;
    case BASETYPE_SMELTING:
        skillOut = DBSkillBH::rCraft_Smelting;
        return CRAFTVIEW_SMELTING;
    case BASETYPE_WEAPONSMITH:
        skillOut = DBSkillBH::rCraft_WeaponSmith;
        return CRAFTVIEW_WEAPONSMITH;
    case BASETYPE_ARMOURSMITH:
        skillOut = DBSkillBH::rCraft_ArmourSmith;
        return CRAFTVIEW_ARMOURSMITH;
    case BASETYPE_JEWELCRAFT:
        skillOut = DBSkillBH::rCraft_JewelSmith;
        return CRAFTVIEW_JEWELCRAFT;
    case BASETYPE_MAGICWEAVING:
        skillOut = DBSkillBH::rCraft_MagicWeaving;
        return CRAFTVIEW_MAGICWEAVING;
    default:
        return -1;
    }
}
