/*
 * Builds the status effect table in a fixed order. loadDatabase registers the particle templates,
 * sizes the table, then makes one row after another through crAction, for rows that run an action
 * on each tick, or crBuff, for rows that hold buffs. Both helpers end in DBStatus::cr and pass on
 * a reference to the row's named static pointer, which the rest of the program can then use to
 * reach the row. No id is passed in, so the order of the calls matters. The element table must be
 * filled first, because its pointers are read while the rows are made. resetAllForTest sets the
 * named pointers back to null.
 */
#include "content/DBStatusBH.h"

#include "combat/cStatusTemplates.h"
#include "content/DBElementBH.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "rules/cAction.h"
#include "text/cLanguage.h"

namespace {
// Goes in the strength cap slot. It is negative, so it can't be mistaken for the real caps in this
// table, which run from 2 to 20.
constexpr float NO_CAP = -1.0f;
// YES and NO fill the beneficial argument, so that a long row call shows at a glance whether the
// status helps or harms its bearer.
constexpr bool YES = true;
constexpr bool NO = false;
constexpr uint8_t LOOP = DBStatus::EMISSIONTYPE_LOOPEDNORMAL;
// Used by the elemental hit rows, the four defence rows and the two experience rows; nearly all
// the others use LOOP.
constexpr uint8_t EVERYTICK = DBStatus::EMISSIONTYPE_PLAYEVERYTICK;
// Only the charm row uses this type, and it is also the one row with 20 as misc max and 5
// particles. The type depends on the misc value, so change these numbers together.
constexpr uint8_t BURSTS = DBStatus::EMISSIONTYPE_EMITEVERYTICK_DEPENDINGONMISCVALUE;
// Second argument of the HP percent action. The HP regeneration rows and the creature level-up row
// set it, while the damage rows pass false in the same place.
constexpr bool HIDDEN = true;

// The four buffs a level-up and a champion share.
std::vector<cBuff> levelUpBuffs() {
    // A new vector is built on each call, so the two rows don't share one list. The element
    // pointers are read at the time of the call, which is why this is a function and not a
    // constant built at program start, when the elements may not exist yet. A change here alters
    // both rows, which otherwise differ only in effect name and length: 30 ticks for the level-up,
    // 60 for the champion.
    return {cBuff::crElementMultAttack(DBElementBH::rPhysical, 0.2f),
            cBuff::crElementMultDefence(DBElementBH::rMagical, 0.2f),
            cBuff::crElementModDefence(DBElementBH::rPhysical, 0.25f),
            cBuff::crElementModDefence(DBElementBH::rMagical, 0.25f)};
}
} // namespace

DBStatusBH::DBStatusBH() {
    // Registers this object as the shared instance. If a second one is constructed, it takes the
    // first one's place.
    mInstance = this;
}

// Makes a row whose effect is an action run on each tick. refIn is a reference to the caller's
// pointer, so the static field itself can be set and not a copy of it. Length is ticks times
// tickSeconds: the player's poison row has 10 ticks of 2 seconds, so it lasts 20 seconds and takes
// 10 x 0.02 = 0.2 of HP at strength 1.
cStatusData* DBStatusBH::crAction(cStatusData*& refIn, const std::string& prefabName, int ticks, float tickSeconds,
                                  std::shared_ptr<cAction> tickAction, bool beneficial, uint8_t emissionType,
                                  float alphaMod, float strengthCap) {
    // The buff list stays empty, and what crBuff leaves to its caller is fixed here: misc max 10,
    // one particle and not permanent. A tick-action row that needs other values can't be made
    // through this helper. The action is moved on, so tickAction is empty after this call.
    return DBStatus::cr(refIn, cLanguage::STATUS_LANGUAGE, TYPE_TICKBASEDACTION, ticks, tickSeconds,
                        std::move(tickAction), {}, beneficial, std::string(cSpawnManager::RESOURCEPATH_STATUS),
                        prefabName, emissionType, alphaMod, 10, 1, false, strengthCap);
}

// Makes a row whose effect is a list of buffs held while the status lasts. The list may be empty,
// as in the charm and pacified rows: such a row brings no buff, and only its presence, its length
// and its visual effect count. The arguments from alphaMod to strengthCap are mostly plain numbers
// that convert into one another, so the compiler won't notice two of them swapped.
cStatusData* DBStatusBH::crBuff(cStatusData*& refIn, const std::string& prefabName, std::vector<cBuff> buffs, int ticks,
                                float tickSeconds, bool beneficial, uint8_t emissionType, float alphaMod, float miscMax,
                                int maxParticles, bool permanent, float strengthCap) {
    // The null is the tick action, the counterpart of the empty buff list in crAction. The type
    // constant must match the slot that is filled.
    return DBStatus::cr(refIn, cLanguage::STATUS_LANGUAGE, TYPE_BUFFBASED, ticks, tickSeconds, nullptr,
                        std::move(buffs), beneficial, std::string(cSpawnManager::RESOURCEPATH_STATUS), prefabName,
                        emissionType, alphaMod, miscMax, maxParticles, permanent, strengthCap);
}

void DBStatusBH::loadDatabase() {
    // The particle templates come first: each row takes its own when it is made.
    cStatusTemplates::registerAll();
    // Must come before the first row. The size covers ids 0 to 46, so a new row needs a higher
    // ROWS_TOTAL, a pointer in the header and an entry in resetAllForTest. Add it at the end: a
    // row put in the middle shifts the id of each row after it.
    setArraySize(ROWS_TOTAL);
    using A = cAction;
    // These are copies of the element pointers as they stand now, and the actions below are built
    // from them. If the element table were loaded or rebuilt later, the rows would keep the old
    // values.
    const auto* fire = DBElementBH::rFire;
    const auto* ice = DBElementBH::rIce;
    const auto* earth = DBElementBH::rEarth;
    // The rows against players take a share of HP and have a strength cap, while those against
    // enemies take flat amounts and have none. A fire hit on a player is 0.02 on each of 10 ticks,
    // 3 seconds apart; on an enemy it is 50 on each of 10 ticks, 1 second apart. Enemy bleeding
    // adds up to 3 x 500 = 1500 HP at strength 1.
    const auto* dark = DBElementBH::rDark;
    const auto* light = DBElementBH::rLight;

    // Tick-action rows: amounts per tick at strength 1.
    /* 0 */ crAction(rRegen_HP_Food, "sRegenHPFood", 10, 1, A::crModHP_Percent(0.022f, HIDDEN, nullptr), YES, LOOP, 0,
                     NO_CAP);
    /* 1 */ crAction(rRegen_HP_Medicine, "sRegenHPMedicine", 40, 1, A::crModHP_Percent(0.009f, HIDDEN, nullptr), YES,
                     LOOP, 0, NO_CAP);
    /* 2 */ crAction(rRegen_HP_Magical, "sRegenHPSpell", 160, 1, A::crModHP_Percent(0.03f, HIDDEN, nullptr), YES, LOOP,
                     0, NO_CAP);
    /* 3 */ crAction(rRegen_MP_Food, "sRegenMPFood", 10, 1, A::crModMP_Percent(0.05f, nullptr), YES, LOOP, 0, NO_CAP);
    /* 4 */ crAction(rRegen_MP_Magical, "sRegenMPSpell", 30, 1, A::crModMP_Percent(0.02f, nullptr), YES, LOOP, 0,
                     NO_CAP);
    /* 5 */ crAction(rRegen_SP_Drink, "sRegenSPDrink", 5, 1, A::crModSP_Percent(0.05f, nullptr), YES, LOOP, 0, NO_CAP);
    /* 6 */ crAction(rRegen_SP_Magical, "sRegenSPSpell", 30, 1, A::crModSP_Percent(0.02f, nullptr), YES, LOOP, 0,
                     NO_CAP);
    /* 7 */ crAction(rDeplete_HP_Bleeding_ToPlayer, "sBleeding", 5, 2, A::crModHP_Percent(-0.05f, false, nullptr), NO,
                     LOOP, 0, 3);
    /* 8 */ crAction(rDeplete_HP_Poison_ToPlayer, "sPoison", 10, 2, A::crModHP_Percent(-0.02f, false, nullptr), NO,
                     LOOP, 0, 5);
    /* 9 */ crAction(rDeplete_HP_And_MP_Disease_ToPlayer, "sDisease", 10, 3,
                     A::crModHP_Percent(-0.03f, false, A::crModMP_Percent(-0.05f, nullptr)), NO, LOOP, 0, 4);
    /* 10 */ crAction(rDeplete_MP_ManaBurn_ToPlayer, "sManaBurn", 3, 0.5f, A::crModMP_Percent(-0.02f, nullptr), NO,
                      LOOP, 0, 5);
    /* 11 */ crAction(rDeplete_SP_Drain_ToPlayer, "sDrain", 6, 0.5f, A::crModSP_Percent(-0.1f, nullptr), NO, LOOP, 0,
                      6);
    /* 12 */ crAction(rDeplete_HP_Element_Fire_ToPlayer, "sElemHitFire", 10, 3,
                      A::cr_Elemental_Hit_THP_Percent(fire, 0.02f, false, nullptr), NO, EVERYTICK, 0, 5);
    /* 13 */ crAction(rDeplete_HP_Element_Ice_ToPlayer, "sElemHitIce", 10, 3,
                      A::cr_Elemental_Hit_THP_Percent(ice, 0.02f, false, nullptr), NO, EVERYTICK, 0, 5);
    /* 14 */ crAction(rDeplete_HP_Element_Earth_ToPlayer, "sElemHitEarth", 10, 3,
                      A::cr_Elemental_Hit_THP_Percent(earth, 0.02f, false, nullptr), NO, EVERYTICK, 0, 5);
    /* 15 */ crAction(rDeplete_HP_Element_Dark_ToPlayer, "sElemHitDark", 10, 3,
                      A::cr_Elemental_Hit_THP_Percent(dark, 0.02f, false, nullptr), NO, EVERYTICK, 0, 5);
    /* 16 */ crAction(rDeplete_HP_Element_Light_ToPlayer, "sElemHitLight", 10, 3,
                      A::cr_Elemental_Hit_THP_Percent(light, 0.02f, false, nullptr), NO, EVERYTICK, 0, 5);
    /* 17 */ crAction(rDeplete_HP_Bleeding_ToEnemy, "sBleeding", 3, 1, A::crModHP(-500, false, nullptr), NO, LOOP, 0,
                      NO_CAP);
    /* 18 */ crAction(rDeplete_HP_Poison_ToEnemy, "sPoison", 15, 1, A::crModHP(-400, false, nullptr), NO, LOOP, 0,
                      NO_CAP);
    /* 19 */ crAction(rDeplete_HP_And_MP_Disease_ToEnemy, "sDisease", 30, 3, A::crModHP(-260, false, nullptr), NO, LOOP,
                      0, NO_CAP);
    /* 20 */ crAction(rDeplete_HP_Element_Fire_ToEnemy, "sElemHitFire", 10, 1,
                      A::cr_Elemental_Hit(fire, 50, false, nullptr), NO, EVERYTICK, 0, NO_CAP);
    /* 21 */ crAction(rDeplete_HP_Element_Ice_ToEnemy, "sElemHitIce", 10, 1,
                      A::cr_Elemental_Hit(ice, 50, false, nullptr), NO, EVERYTICK, 0, NO_CAP);
    /* 22 */ crAction(rDeplete_HP_Element_Earth_ToEnemy, "sElemHitEarth", 10, 1,
                      A::cr_Elemental_Hit(earth, 50, false, nullptr), NO, EVERYTICK, 0, NO_CAP);
    /* 23 */ crAction(rDeplete_HP_Element_Dark_ToEnemy, "sElemHitDark", 10, 1,
                      A::cr_Elemental_Hit(dark, 50, false, nullptr), NO, EVERYTICK, 0, NO_CAP);
    /* 24 */ crAction(rDeplete_HP_Element_Light_ToEnemy, "sElemHitLight", 10, 1,
                      A::cr_Elemental_Hit(light, 50, false, nullptr), NO, EVERYTICK, 0, NO_CAP);

    // Buff rows: (reference, effect, buffs, ticks, s/tick, beneficial, emission, alpha, misc max, particles,
    // permanent, strength cap).
    const auto* physical = DBElementBH::rPhysical;
    // Bonus and weakness rows use the same factory with opposite signs: physical attack is +1
    // against -1, magical attack 0.7 against -0.5. Speed works the same way, with 0.2 for the
    // bonus, -0.45 for slowed, -0.93 for frozen and -20.95 for the stun. Slowed and frozen last a
    // single tick of 0.3 and 0.5 seconds, so a lasting slow needs them applied again and again.
    // Stealth and the friendly NPC row are the two marked permanent, though they too carry a tick
    // count.
    const auto* magical = DBElementBH::rMagical;
    /* 25 */ crBuff(rCombat_Physical_Attack_Bonus, "sPhysicalAttackUp", {cBuff::crElementMultAttack(physical, 1)}, 120,
                    1, YES, LOOP, 0, 10, 1, false, NO_CAP);
    /* 26 */ crBuff(rCombat_Physical_Attack_Weakness, "sPhysicalAttackDown", {cBuff::crElementMultAttack(physical, -1)},
                    40, 1, NO, LOOP, 0, 5, 1, false, 2);
    /* 27 */ crBuff(rCombat_Magical_Attack_Bonus, "sMagicalAttackUp", {cBuff::crSpellAttackUp(0.7f)}, 120, 1, YES, LOOP,
                    0, 10, 1, false, 5);
    // A spell that gives it is not boosted again by the caster's spell multiplier.
    rCombat_Magical_Attack_Bonus->mUseSpellMultFromBuild = false;
    /* 28 */ crBuff(rCombat_Magical_Attack_Weakness, "sMagicalAttackDown", {cBuff::crSpellAttackUp(-0.5f)}, 40, 1, NO,
                    LOOP, 0, 5, 1, false, 2);
    /* 29 */ crBuff(rCombat_Physical_Defence_Bonus, "sPhysicalDefenceUp", {cBuff::crElementMultDefence(physical, 1)},
                    120, 1, YES, EVERYTICK, 0, 10, 1, false, 20);
    /* 30 */ crBuff(rCombat_Physical_Defence_Weakness, "sPhysicalDefenceDown",
                    {cBuff::crElementMultDefence(physical, -1)}, 120, 1, NO, EVERYTICK, 0, 10, 1, false, 5);
    /* 31 */ crBuff(rCombat_Magical_Defence_Bonus, "sMagicalDefenceUp", {cBuff::crElementMultDefence(magical, 1)}, 120,
                    1, YES, EVERYTICK, 0, 10, 1, false, 20);
    /* 32 */ crBuff(rCombat_Magical_Defence_Weakness, "sMagicalDefenceDown", {cBuff::crElementMultDefence(magical, -1)},
                    120, 1, NO, EVERYTICK, 0, 10, 1, false, 5);
    /* 33 */ crBuff(rExperience_Bonus, "sExperience", {cBuff::crEXPBoost(0.1f)}, 300, 1, YES, EVERYTICK, 0, 10, 1,
                    false, NO_CAP);
    /* 34 */ crBuff(rSkillExperience_Bonus, "sExperienceSkill", {cBuff::crSkillEXPBoost(0.1f)}, 300, 1, YES, EVERYTICK,
                    0, 10, 1, false, NO_CAP);
    /* 35 */ crBuff(rMovementSpeed_Bonus, "sMovementSpeedBonus", {cBuff::crMovementSpeed(0.2f)}, 30, 1, YES, LOOP, 0,
                    10, 1, false, NO_CAP);
    /* 36 */ crBuff(rMovementSpeed_Slowed, "sMovementSpeedSlow", {cBuff::crMovementSpeed(-0.45f)}, 1, 0.3f, NO, LOOP, 0,
                    10, 1, false, 5);
    /* 37 */ crBuff(rMovementSpeed_Frozen, "sMovementSpeedFrozen", {cBuff::crMovementSpeed(-0.93f)}, 1, 0.5f, NO, LOOP,
                    0, 10, 1, false, 5);
    /* 38 */ crBuff(rConfusion, "sConfusion", {cBuff::crConfusion()}, 5, 1, NO, LOOP, 0, 10, 1, false, 5);
    /* 39 */ crBuff(rLevelUp, "sLevelUp", levelUpBuffs(), 30, 1, YES, LOOP, 0, 10, 1, false, NO_CAP);
    /* 40 */ crBuff(rChampion, "sChampion", levelUpBuffs(), 60, 1, YES, LOOP, 0, 10, 1, false, NO_CAP);
    /* 41 */ crBuff(rStealth_CanBeNull, "sStealth", {cBuff::crStealth(0.9f)}, 120, 1, YES, LOOP, -0.7f, 10, 1, true,
                    NO_CAP);
    /* 42 */ crBuff(rCreature_Charm, "sCreatureCharm", {}, 45, 1, YES, BURSTS, 0, 20, 5, false, NO_CAP);
    /* 43 */ crBuff(rCreature_Pacified, "sCreaturePacified", {}, 60, 1, YES, LOOP, 0, 10, 1, false, NO_CAP);
    /* 44 */ crAction(rCreature_LeveledUp, "sCreatureLeveledUp", 1, 4, A::crModHP_Percent(1.0f, HIDDEN, nullptr), YES,
                      LOOP, 0, NO_CAP);
    /* 45 */ crBuff(rHitFriendlyNPCs, "sHitFriendlyNPCs", {cBuff(cBuff::TYPE_KILLFRIENDLYNPC, 1, 0, nullptr)}, 60, 1,
                    NO, LOOP, 0, 10, 1, true, NO_CAP);
    // The stun shares the slowed row's effect and icon.
    /* 46 */ crBuff(rMovementSpeed_Stun, "sMovementSpeedSlow", {cBuff::crMovementSpeed(-20.95f)}, 5, 1, NO, LOOP, 0, 15,
                    1, false, 5);

    // Has to follow the row that fills rCreature_LeveledUp. This copies the pointer's value, so
    // any earlier it would take whatever the field held before that row was made.
    mStatusDataDefault_CreatureLeveledUp = rCreature_LeveledUp;
    cUtil::log("Database status BH loaded! Total=" + std::to_string(mTotal));
}

// The row pointers are static and outlive any database object, so without this a test would start
// with pointers from the test before it.
void DBStatusBH::resetAllForTest() {
    // The list holds the addresses of the fields, so the loop clears the fields themselves and not
    // copies. It is kept by hand: a row pointer missing here keeps its old value after a reset.
    for (cStatusData** r : {&rRegen_HP_Food,
                            &rRegen_HP_Medicine,
                            &rRegen_HP_Magical,
                            &rRegen_MP_Food,
                            &rRegen_MP_Magical,
                            &rRegen_SP_Drink,
                            &rRegen_SP_Magical,
                            &rDeplete_HP_Bleeding_ToPlayer,
                            &rDeplete_HP_Poison_ToPlayer,
                            &rDeplete_HP_And_MP_Disease_ToPlayer,
                            &rDeplete_MP_ManaBurn_ToPlayer,
                            &rDeplete_SP_Drain_ToPlayer,
                            &rDeplete_HP_Element_Fire_ToPlayer,
                            &rDeplete_HP_Element_Ice_ToPlayer,
                            &rDeplete_HP_Element_Earth_ToPlayer,
                            &rDeplete_HP_Element_Dark_ToPlayer,
                            &rDeplete_HP_Element_Light_ToPlayer,
                            &rDeplete_HP_Bleeding_ToEnemy,
                            &rDeplete_HP_Poison_ToEnemy,
                            &rDeplete_HP_And_MP_Disease_ToEnemy,
                            &rDeplete_HP_Element_Fire_ToEnemy,
                            &rDeplete_HP_Element_Ice_ToEnemy,
                            &rDeplete_HP_Element_Earth_ToEnemy,
                            &rDeplete_HP_Element_Dark_ToEnemy,
                            &rDeplete_HP_Element_Light_ToEnemy,
                            &rCombat_Physical_Attack_Bonus,
                            &rCombat_Physical_Attack_Weakness,
                            &rCombat_Magical_Attack_Bonus,
                            &rCombat_Magical_Attack_Weakness,
                            &rCombat_Physical_Defence_Bonus,
                            &rCombat_Physical_Defence_Weakness,
                            &rCombat_Magical_Defence_Bonus,
                            &rCombat_Magical_Defence_Weakness,
                            &rExperience_Bonus,
                            &rSkillExperience_Bonus,
                            &rMovementSpeed_Bonus,
                            &rMovementSpeed_Slowed,
                            &rMovementSpeed_Frozen,
                            &rConfusion,
                            &rLevelUp,
                            &rChampion,
                            &rStealth_CanBeNull,
                            &rCreature_Charm,
                            &rCreature_Pacified,
                            &rCreature_LeveledUp,
                            &rHitFriendlyNPCs,
                            &rMovementSpeed_Stun})
        *r = nullptr;
    // Runs last, so no named pointer still refers to a row when the base clears its own state. The
    // class name in front is needed, because this method hides the base one and a bare call would
    // call itself without end.
    DBStatus::resetAllForTest();
}
