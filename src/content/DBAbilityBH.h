/*
 * Holds the ability table as static pointers, so that other code names a row directly instead of
 * looking it up by id. The row objects are created empty while the program's static variables are
 * initialised; loadDatabase and the row builders then fill and register them. The builders depend
 * on the order of calls, because skill, category and the last description are kept in members from
 * one row to the next. Rows, categories, targeting rule sets and the coin total are shared by the
 * whole program, while the builder state belongs to one instance.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/DBAbility.h"
#include "combat/cAbilityTargetingData.h"

// Appears below only as a pointer parameter, so this declaration is enough and files including
// this header do not need the full definition.
class cAudioClipGroup;

// The game's ability table, built in code: 7 categories on 12 pages, 118 abilities in 39 upgrade chains,
// their coin costs and requirements, the targeting rule sets and the companion's spell lists. Every row
// exists (empty) before the table is built, so other code may point at a row at any time; ids follow
// the registration order of loadDatabase, which saves depend on.
class DBAbilityBH : public DBAbility {
    // The rows live for the whole program; loading fills and registers them.
    static cAbilityData* newRow() {
        // Being local to the function, the vector is constructed on the first call, so it is ready
        // for the first row pointer whatever order the static variables of other source files are
        // initialised in. Nothing outside newRow can reach it to remove or replace a row object.
        static std::vector<std::unique_ptr<cAbilityData>> rows;
        // Each row has its own heap allocation. The vector moves its unique_ptrs when it grows,
        // but the row objects stay where they are, so the pointer handed out for the first row is
        // still valid after the last one is added. A vector of plain cAbilityData would leave
        // earlier pointers dangling.
        rows.push_back(std::make_unique<cAbilityData>());
        // The caller gets a plain pointer without ownership and must not delete it; the vector
        // frees the row at program exit.
        return rows.back().get();
    }

public:
    // Unlike the rows, the categories start as null, so code that runs before they are set can
    // keep a row pointer but must not follow one of these.
    inline static cAbilityCategory* mCategory_Physical = nullptr;
    inline static cAbilityCategory* mCategory_Rogue = nullptr;
    inline static cAbilityCategory* mCategory_Passive = nullptr;
    inline static cAbilityCategory* mCategory_Spells_Generic = nullptr;
    inline static cAbilityCategory* mCategory_Spells_Restorative = nullptr;
    inline static cAbilityCategory* mCategory_Spells_Destructive = nullptr;
    inline static cAbilityCategory* mCategory_Spells_Creature = nullptr;

    // The rows, in id order.
    inline static cAbilityData* mFortifyHealth1 = newRow();           // 0
    // The tiers of one ability stand next to each other, lowest first, so a tier's id is the first
    // id plus the tier minus one: tier 2 here is 0 + 2 - 1 = 1. newRow gives a row no number; the
    // numbers at the line ends are notes and have to be kept in step with the order of
    // registration.
    inline static cAbilityData* mFortifyHealth2 = newRow();           // 1
    inline static cAbilityData* mFortifyHealth3 = newRow();           // 2
    inline static cAbilityData* mFortifyHealth4 = newRow();           // 3
    inline static cAbilityData* mFortifyStrength1 = newRow();         // 4
    inline static cAbilityData* mFortifyStrength2 = newRow();         // 5
    inline static cAbilityData* mFortifyStrength3 = newRow();         // 6
    inline static cAbilityData* mFortifyStrength4 = newRow();         // 7
    inline static cAbilityData* mFortifyDefence1 = newRow();          // 8
    inline static cAbilityData* mFortifyDefence2 = newRow();          // 9
    inline static cAbilityData* mFortifyDefence3 = newRow();          // 10
    inline static cAbilityData* mFortifyDefence4 = newRow();          // 11
    inline static cAbilityData* mMovementSpeed1 = newRow();           // 12
    inline static cAbilityData* mMovementSpeed2 = newRow();           // 13
    inline static cAbilityData* mMovementSpeed3 = newRow();           // 14
    inline static cAbilityData* mMovementSpeed4 = newRow();           // 15
    inline static cAbilityData* mCreatureSpeak1 = newRow();           // 16
    inline static cAbilityData* mCreatureSpeak2 = newRow();           // 17
    inline static cAbilityData* mCreatureSpeak3 = newRow();           // 18
    inline static cAbilityData* mCreatureRaising1 = newRow();         // 19
    inline static cAbilityData* mCreatureRaising2 = newRow();         // 20
    inline static cAbilityData* mCreatureRaising3 = newRow();         // 21
    // Four tiers again, after two abilities with three, so ids 22 to 25 belong together and a
    // fixed step of three does not work in this part of the table.
    inline static cAbilityData* mCraftmanship1 = newRow();            // 22
    inline static cAbilityData* mCraftmanship2 = newRow();            // 23
    inline static cAbilityData* mCraftmanship3 = newRow();            // 24
    inline static cAbilityData* mCraftmanship4 = newRow();            // 25
    // A single row without further tiers, like mCallMount further down: the next id already
    // belongs to another ability.
    inline static cAbilityData* mAutoIdentifyItem = newRow();         // 26
    inline static cAbilityData* mMightyStrength1 = newRow();          // 27
    inline static cAbilityData* mMightyStrength2 = newRow();          // 28
    inline static cAbilityData* mMightyStrength3 = newRow();          // 29
    inline static cAbilityData* mDesperateDefence1 = newRow();        // 30
    inline static cAbilityData* mDesperateDefence2 = newRow();        // 31
    inline static cAbilityData* mDesperateDefence3 = newRow();        // 32
    inline static cAbilityData* mPowerThrow1 = newRow();              // 33
    inline static cAbilityData* mPowerThrow2 = newRow();              // 34
    inline static cAbilityData* mPowerThrow3 = newRow();              // 35
    inline static cAbilityData* mAOEStun1 = newRow();                 // 36
    inline static cAbilityData* mAOEStun2 = newRow();                 // 37
    inline static cAbilityData* mAOEStun3 = newRow();                 // 38
    inline static cAbilityData* mStealth1 = newRow();                 // 39
    inline static cAbilityData* mStealth2 = newRow();                 // 40
    inline static cAbilityData* mStealth3 = newRow();                 // 41
    // Start of the range given for knowsAnySpell. It runs from id 42 to id 117, which is 76 rows,
    // and takes in whatever is registered between them, mCallMount included. A row added inside
    // the range would count as a spell there.
    inline static cAbilityData* mMagicAttackBuff1 = newRow();         // 42
    inline static cAbilityData* mMagicAttackBuff2 = newRow();         // 43
    inline static cAbilityData* mMagicAttackBuff3 = newRow();         // 44
    inline static cAbilityData* mMagicDefenceBuff1 = newRow();        // 45
    inline static cAbilityData* mMagicDefenceBuff2 = newRow();        // 46
    inline static cAbilityData* mMagicDefenceBuff3 = newRow();        // 47
    inline static cAbilityData* mTimeSlow1 = newRow();                // 48
    inline static cAbilityData* mTimeSlow2 = newRow();                // 49
    inline static cAbilityData* mTimeSlow3 = newRow();                // 50
    inline static cAbilityData* mCallMount = newRow();                // 51
    // From here to the end every ability has three tiers, 22 abilities in 66 rows. For these ids
    // (id - 52) / 3 gives the ability and the remainder gives the tier, both counted from zero: id
    // 86 gives 34 / 3 = 11 remainder 1, the second tier of the twelfth ability, mAOE_Dark2.
    inline static cAbilityData* mHealthBoost1 = newRow();             // 52
    inline static cAbilityData* mHealthBoost2 = newRow();             // 53
    inline static cAbilityData* mHealthBoost3 = newRow();             // 54
    inline static cAbilityData* mHealthRegen1 = newRow();             // 55
    inline static cAbilityData* mHealthRegen2 = newRow();             // 56
    inline static cAbilityData* mHealthRegen3 = newRow();             // 57
    // DBAchievementBH::notify_SpellUsed compares the used ability with the three revive pointers
    // one by one. A further tier would need its own comparison there, or using it would not unlock
    // the revive achievement.
    inline static cAbilityData* mRevive1 = newRow();                  // 58
    inline static cAbilityData* mRevive2 = newRow();                  // 59
    inline static cAbilityData* mRevive3 = newRow();                  // 60
    inline static cAbilityData* mManaRegen1 = newRow();               // 61
    inline static cAbilityData* mManaRegen2 = newRow();               // 62
    inline static cAbilityData* mManaRegen3 = newRow();               // 63
    // Five elements follow with six rows each, three mProjectile_ tiers and then three mAOE_
    // tiers. An element starts at 64 plus six times its place in the order fire, ice, earth, dark,
    // light: dark starts at 64 + 6 * 3 = 82.
    inline static cAbilityData* mProjectile_Fire1 = newRow();         // 64
    inline static cAbilityData* mProjectile_Fire2 = newRow();         // 65
    inline static cAbilityData* mProjectile_Fire3 = newRow();         // 66
    inline static cAbilityData* mAOE_Fire1 = newRow();                // 67
    inline static cAbilityData* mAOE_Fire2 = newRow();                // 68
    inline static cAbilityData* mAOE_Fire3 = newRow();                // 69
    inline static cAbilityData* mProjectile_Ice1 = newRow();          // 70
    inline static cAbilityData* mProjectile_Ice2 = newRow();          // 71
    inline static cAbilityData* mProjectile_Ice3 = newRow();          // 72
    inline static cAbilityData* mAOE_Ice1 = newRow();                 // 73
    inline static cAbilityData* mAOE_Ice2 = newRow();                 // 74
    inline static cAbilityData* mAOE_Ice3 = newRow();                 // 75
    inline static cAbilityData* mProjectile_Earth1 = newRow();        // 76
    inline static cAbilityData* mProjectile_Earth2 = newRow();        // 77
    inline static cAbilityData* mProjectile_Earth3 = newRow();        // 78
    inline static cAbilityData* mAOE_Earth1 = newRow();               // 79
    inline static cAbilityData* mAOE_Earth2 = newRow();               // 80
    inline static cAbilityData* mAOE_Earth3 = newRow();               // 81
    inline static cAbilityData* mProjectile_Dark1 = newRow();         // 82
    inline static cAbilityData* mProjectile_Dark2 = newRow();         // 83
    inline static cAbilityData* mProjectile_Dark3 = newRow();         // 84
    inline static cAbilityData* mAOE_Dark1 = newRow();                // 85
    inline static cAbilityData* mAOE_Dark2 = newRow();                // 86
    inline static cAbilityData* mAOE_Dark3 = newRow();                // 87
    inline static cAbilityData* mProjectile_Light1 = newRow();        // 88
    inline static cAbilityData* mProjectile_Light2 = newRow();        // 89
    inline static cAbilityData* mProjectile_Light3 = newRow();        // 90
    inline static cAbilityData* mAOE_Light1 = newRow();               // 91
    inline static cAbilityData* mAOE_Light2 = newRow();               // 92
    inline static cAbilityData* mAOE_Light3 = newRow();               // 93
    inline static cAbilityData* mProjectilePoison_1 = newRow();       // 94
    inline static cAbilityData* mProjectilePoison_2 = newRow();       // 95
    inline static cAbilityData* mProjectilePoison_3 = newRow();       // 96
    inline static cAbilityData* mAOEDisease_1 = newRow();             // 97
    inline static cAbilityData* mAOEDisease_2 = newRow();             // 98
    inline static cAbilityData* mAOEDisease_3 = newRow();             // 99
    // The names with All are separate upgrade chains and not higher tiers of those without:
    // mCreatureHealthBoost2 is id 101, mCreatureHealthBoostAll2 is id 107.
    inline static cAbilityData* mCreatureHealthBoost1 = newRow();     // 100
    inline static cAbilityData* mCreatureHealthBoost2 = newRow();     // 101
    inline static cAbilityData* mCreatureHealthBoost3 = newRow();     // 102
    inline static cAbilityData* mCreatureHealthRegen1 = newRow();     // 103
    inline static cAbilityData* mCreatureHealthRegen2 = newRow();     // 104
    inline static cAbilityData* mCreatureHealthRegen3 = newRow();     // 105
    inline static cAbilityData* mCreatureHealthBoostAll1 = newRow();  // 106
    inline static cAbilityData* mCreatureHealthBoostAll2 = newRow();  // 107
    inline static cAbilityData* mCreatureHealthBoostAll3 = newRow();  // 108
    inline static cAbilityData* mCreatureHealthRegenAll1 = newRow();  // 109
    inline static cAbilityData* mCreatureHealthRegenAll2 = newRow();  // 110
    inline static cAbilityData* mCreatureHealthRegenAll3 = newRow();  // 111
    inline static cAbilityData* mCreatureAttackBoostAll1 = newRow();  // 112
    inline static cAbilityData* mCreatureAttackBoostAll2 = newRow();  // 113
    inline static cAbilityData* mCreatureAttackBoostAll3 = newRow();  // 114
    inline static cAbilityData* mCreatureDefenceBoostAll1 = newRow(); // 115
    inline static cAbilityData* mCreatureDefenceBoostAll2 = newRow(); // 116
    // A new row registered after this one takes id 118 and leaves the others alone. One registered
    // earlier would shift the ids behind it, and old saves would then point at the wrong
    // abilities.
    inline static cAbilityData* mCreatureDefenceBoostAll3 = newRow(); // 117

    // The coin costs of every registered row added up.
    inline static int32_t mAbilityCointsCounter = 0;

    // Builder state, used only while loadDatabase runs.
    cSkillData* mCurrentSkillData = nullptr;
    // The row builders have no parameter for skill or category, so these members supply them. They
    // keep their value between calls and have to be changed before the first row of a new group; a
    // second skill left over from earlier rows would carry on into later ones.
    cSkillData* mCurrentSkillData_Extra = nullptr;
    cAbilityCategory* mCurrentCategory = nullptr;
    cAbilityData* mCurr = nullptr;
    // A row passed without a text takes this one over. If tier 1 brings a text and tiers 2 and 3
    // bring none, all three share it; a first tier without its own would show the text of the
    // ability built before it.
    std::string mPreviousDescription;

    DBAbilityBH();
    // Works on rows that already exist, so pointers taken earlier see the finished data once this
    // has run. Until then a row can be pointed at, but holds only what its constructor gave it.
    void loadDatabase() override;

    // The six row builders; each fills, registers and returns its row. An empty description inherits the
    // one given last.
    cAbilityData* crPassiveStat(int tierIn, cAbilityData* rowIn, int passiveTypeIn, int coinsIn, cLock* extraLockIn,
                                float potencyIn, const std::string& nameIn, const std::string& iconIn,
                                const std::string& descriptionIn, int scriptedAttackIn);
    // Has the same parameter types in the same order as crSpellStatus; only the meaning of the
    // float after the cooldown differs, stamina here and mana there. Calling the wrong one of the
    // two therefore still compiles.
    cAbilityData* crNonSpellStatus(int tierIn, cAudioClipGroup* soundIn, cAbilityData* rowIn, int coinsIn,
                                   cLock* extraLockIn, cAbilityTargetingData* targetingIn, cStatusData* statusIn,
                                   float potencyIn, const std::string& nameIn, const std::string& iconIn,
                                   const std::string& descriptionIn, float cooldownIn, float staminaIn,
                                   int scriptedAttackIn, bool removeStealthIn, bool usableOnMountIn);
    // Takes a projectile record where crNonSpellStatus takes a status, and no sound. Cooldown and
    // stamina are neighbouring floats, so the compiler does not notice when they are swapped.
    cAbilityData* crNonSpellAttack(int tierIn, cAbilityData* rowIn, int coinsIn, cLock* extraLockIn,
                                   cAbilityTargetingData* targetingIn, cProjectileData* attackIn, float potencyIn,
                                   const std::string& nameIn, const std::string& iconIn,
                                   const std::string& descriptionIn, float cooldownIn, float staminaIn,
                                   int scriptedAttackIn, bool removeStealthIn, bool usableOnMountIn);
    cAbilityData* crSpellStatus(int tierIn, cAudioClipGroup* soundIn, cAbilityData* rowIn, int coinsIn,
                                cLock* extraLockIn, cAbilityTargetingData* targetingIn, cStatusData* statusIn,
                                float potencyIn, const std::string& nameIn, const std::string& iconIn,
                                const std::string& descriptionIn, float cooldownIn, float manaIn, int scriptedAttackIn,
                                bool removeStealthIn, bool usableOnMountIn);
    // The one builder that takes both a mana and a stamina cost, in that order after the cooldown.
    // Its effect is an action instead of a status or projectile, and it has no potency parameter.
    // The shared_ptr is taken by value, so a caller may move its reference in or keep one of its
    // own.
    cAbilityData* crAction(int tierIn, cAbilityData* rowIn, int coinsIn, cLock* extraLockIn,
                           cAbilityTargetingData* targetingIn, std::shared_ptr<cAction> actionIn,
                           const std::string& nameIn, const std::string& iconIn, const std::string& descriptionIn,
                           float cooldownIn, float manaIn, float staminaIn, int scriptedAttackIn, bool removeStealthIn,
                           bool usableOnMountIn);
    // Matches crNonSpellAttack type for type, with mana in the place of stamina, so the choice
    // between the two decides which cost the number stands for.
    cAbilityData* crSpellAttack(int tierIn, cAbilityData* rowIn, int coinsIn, cLock* extraLockIn,
                                cAbilityTargetingData* targetingIn, cProjectileData* attackIn, float potencyIn,
                                const std::string& nameIn, const std::string& iconIn, const std::string& descriptionIn,
                                float cooldownIn, float manaIn, int scriptedAttackIn, bool removeStealthIn,
                                bool usableOnMountIn);

    // The ability trains restoration magic, as its skill or its extra skill.
    static bool isAbilityRestorativeSpell(const cAbilityData* a);
    // Any row from mMagicAttackBuff1 to mCreatureDefenceBoostAll3 is unlocked: the player knows a spell.
    static bool knowsAnySpell(const cPlayerData* p);
    // The rule sets the table built, kept for the whole run.
    inline static std::vector<std::unique_ptr<cAbilityTargetingData>> mTargetingData;
    // Much of the state here is static and outlives an instance, so destroying the object does not
    // give a test a fresh table. The row vector itself is out of reach from here, because it is
    // local to newRow.
    static void resetAllForTest();

private:
    // Its parameters cover what the public builders offer between them, so a builder has to supply
    // neutral values for whatever its own list lacks; crPassiveStat, for one, has no cooldown,
    // cost, status, projectile, action or sound. Potency, cooldown, mana and stamina are four
    // floats in a row, so their order needs care.
    cAbilityData* build(cAbilityData* rowIn, int baseTypeIn, int subTypeIn, cAbilityTargetingData* targetingIn,
                        int scriptedAttackIn, int tierIn, int coinsIn, cLock* extraLockIn, float potencyIn,
                        float cooldownIn, float manaIn, float staminaIn, cStatusData* statusIn,
                        cProjectileData* attackIn, const std::string& nameIn, const std::string& iconIn,
                        const std::string& descriptionIn, bool removeStealthIn, bool usableOnMountIn,
                        std::shared_ptr<cAction> actionIn, cAudioClipGroup* soundIn);
};
