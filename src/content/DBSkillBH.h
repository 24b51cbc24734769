/*
 * Declares the skill types and one static pointer for each of the 38 skill rows, through which
 * other code reaches a skill by name. The pointers are null until loadDatabase creates the rows,
 * and the program shares a single set of them. They are listed in row order, grouped by skill
 * type.
 */
#pragma once

#include "entities/DBSkill.h"

// This game's skill table, in creation order (saves store skill progress in row order).
class DBSkillBH : public DBSkill {
public:
    // Each row is created with one of these values as its type.
    static constexpr int SKILL_TYPE_COMBAT_MELEE = 0;
    static constexpr int SKILL_TYPE_COMBAT_RANGED = 1;
    static constexpr int SKILL_TYPE_COMBAT_MAGIC = 2;
    static constexpr int SKILL_TYPE_DEFENSIVE = 3;
    static constexpr int SKILL_TYPE_CRAFTING = 4;
    static constexpr int SKILL_TYPE_MISC = 5;
    // One past the highest type, so valid types run from 0 to 5. A new type has to raise it.
    static constexpr int SKILL_MAXTYPES = 6;

    inline static cSkillData* rMelee = nullptr;
    inline static cSkillData* rLongSwords = nullptr;
    inline static cSkillData* rGreatSwords = nullptr;
    inline static cSkillData* rAxes = nullptr;
    inline static cSkillData* rGreatAxes = nullptr;
    inline static cSkillData* rPolearms = nullptr;
    inline static cSkillData* rBlunts = nullptr;
    inline static cSkillData* rGreatBlunts = nullptr;
    inline static cSkillData* rDaggers = nullptr;
    // The ranged skills are rows 9 to 11; the magic ones follow as rows 12 to 19.
    inline static cSkillData* rMarksmanship = nullptr;
    inline static cSkillData* rBows = nullptr;
    inline static cSkillData* rCrossbows = nullptr;
    inline static cSkillData* rMagicalStaves = nullptr;
    inline static cSkillData* rMagicRestoration = nullptr;
    inline static cSkillData* rMagicDestruction = nullptr;
    inline static cSkillData* rMagicElement_Fire = nullptr;
    inline static cSkillData* rMagicElement_Ice = nullptr;
    inline static cSkillData* rMagicElement_Earth = nullptr;
    inline static cSkillData* rMagicElement_Dark = nullptr;
    inline static cSkillData* rMagicElement_Light = nullptr;
    // Rows 20 to 24, armour included, share the defensive type.
    inline static cSkillData* rArmourAgile = nullptr;
    inline static cSkillData* rArmourHeavy = nullptr;
    inline static cSkillData* rArmourMagic = nullptr;
    inline static cSkillData* rDefensivePhysical = nullptr;
    inline static cSkillData* rDefensiveMagical = nullptr;
    // Crafting covers rows 25 to 33, and the last four rows, 34 to 37, are of the miscellaneous
    // type.
    inline static cSkillData* rCraft_Cooking = nullptr;
    inline static cSkillData* rCraft_Fishing = nullptr;
    inline static cSkillData* rCraft_Mining = nullptr;
    inline static cSkillData* rCraft_Smelting = nullptr;
    inline static cSkillData* rCraft_JewelSmith = nullptr;
    inline static cSkillData* rCraft_WeaponSmith = nullptr;
    inline static cSkillData* rCraft_ArmourSmith = nullptr;
    inline static cSkillData* rCraft_MagicWeaving = nullptr;
    inline static cSkillData* rCraft_Alchemy = nullptr;
    inline static cSkillData* rMonster_Capturing = nullptr;
    inline static cSkillData* rMonster_Rearing = nullptr;
    inline static cSkillData* rStealth = nullptr;
    inline static cSkillData* rBartering = nullptr;

    DBSkillBH();
    // Assigns the pointers above, so code that uses them has to run after it.
    void loadDatabase() override;

private:
    static cSkillData* crS(cSkillData*& refIn, int skillTypeIn, float minigameValueIn);
};
