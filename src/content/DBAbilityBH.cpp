/*
 * Builds the ability database. loadDatabase describes every ability as a chain of tiers in a small
 * table; the chain lambda hands each tier to a maker, the maker calls one of the cr functions, and
 * these meet in build, which fills the row through DBAbility::cr. Category, skills and the last
 * description are not passed along but read from members, so they must be set before a chain is
 * built. Once all pages are done, the rows are gathered by index range into the spell lists for
 * the player AI.
 */
#include "content/DBAbilityBH.h"

#include <functional>

#include "ambience/cAudioSFXBH.h"
#include "combat/cAbilityTargetingData.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayerData.h"
#include "rules/cAction.h"
#include "story/cLock.h"
#include "text/cLanguage.h"

namespace {
using A = DBAbilityBH;

// The requirement locks beside the coin cost; a second requirement is the first one's child.
cLock* lv(int levelIn, cLock* childIn = nullptr) {
    // The child goes along as a further requirement: lv(10, sk(S::rMelee, 10)) asks for player
    // level 10 and, beneath it, melee skill 10. The helpers that follow nest in the same way, so
    // requirements can be written from the outside in.
    return cLock::cr_PlayerLevel(levelIn, nullptr, childIn, "", "");
}
cLock* sk(cSkillData* skillIn, int levelIn, cLock* childIn = nullptr) {
    return cLock::cr_SkillReq(skillIn, levelIn, childIn);
}
cLock* dex(int v, cLock* childIn = nullptr) {
    return cLock::cr_Attribute_DEX(v, childIn);
}
cLock* itl(int v, cLock* childIn = nullptr) {
    return cLock::cr_Attribute_ITL(v, childIn);
}
cLock* wis(int v, cLock* childIn = nullptr) {
    return cLock::cr_Attribute_WIS(v, childIn);
}

// One tier of a chain: what differs from the tier before.
struct Tier {
    // The tables in loadDatabase name these fields with designated initialisers, which C++ accepts
    // only in declaration order. Moving a field here breaks the tables that use it, and a field a
    // table leaves out takes the default given here.
    int coins = 0;
    // Null leaves the coin cost as the only requirement of the tier.
    cLock* lock = nullptr;
    // Passed on by every maker but the one for actions, where the strength lies in the action's
    // own arguments.
    float potency = 1;
    float cooldown = 1;
    // Mana for spells, stamina for the others.
    float cost = 0;
    // An attack row, a scripted attack number or an action, by the chain's builder.
    cProjectileData* attack = nullptr;
    // A tier sets either this or the attack row; zero is what the builders pass when there is no
    // scripted attack.
    int scripted = 0;
    std::shared_ptr<cAction> action{};
    // Read only by the spellAttack maker, which falls back to the caster's own rule set on null.
    // Setting it in a table for another maker has no effect.
    cAbilityTargetingData* targeting = nullptr;
    // A tier with its own description (the others inherit the one before).
    std::string description{};
};

// Indexed by the tier counted from zero, so the first tier shows the bare name and the fourth ends
// in IV. A chain of five tiers would read past the end; add a numeral here first.
const char* const ROMAN[] = {"", " II", " III", " IV"};

std::string tierName(const std::string& chainNameIn, int tierIn) {
    return chainNameIn + ROMAN[tierIn];
}
// Icon numbers start at zero: the stem ab_Heal_ gives ab_Heal_0 for the first tier and ab_Heal_2
// for the third.
std::string icon(const std::string& stemIn, int tierIn) {
    return stemIn + std::to_string(tierIn);
}
} // namespace

DBAbilityBH::DBAbilityBH() {
    mPreviousDescription.clear();
    mInstance = this;
}

// loadDatabase appends to mTargetingData and does not clear it, so without this a second load
// would pile up rule sets. The description carried between tiers is not reset here, because
// loadDatabase clears it itself at its start.
void DBAbilityBH::resetAllForTest() {
    mAbilityCointsCounter = 0;
    mTargetingData.clear();
    mCategory_Physical = mCategory_Rogue = mCategory_Passive = mCategory_Spells_Generic = nullptr;
    mCategory_Spells_Restorative = mCategory_Spells_Destructive = mCategory_Spells_Creature = nullptr;
    DBAbility::resetAllForTest();
}

// The one place where a row is filled. The cr functions differ only in which of these arguments
// they fix: base type, mana or stamina, status, attack or action. Category and both skills come
// from the mCurrent members, so the same call made under another category files the row elsewhere.
cAbilityData* DBAbilityBH::build(cAbilityData* rowIn, int baseTypeIn, int subTypeIn, cAbilityTargetingData* targetingIn,
                                 int scriptedAttackIn, int tierIn, int coinsIn, cLock* extraLockIn, float potencyIn,
                                 float cooldownIn, float manaIn, float staminaIn, cStatusData* statusIn,
                                 cProjectileData* attackIn, const std::string& nameIn, const std::string& iconIn,
                                 const std::string& descriptionIn, bool removeStealthIn, bool usableOnMountIn,
                                 std::shared_ptr<cAction> actionIn, cAudioClipGroup* soundIn) {
    // An empty description means the same text as the row before. The first tier of a chain
    // therefore has to bring its own, or it would show the text of the chain built just before it.
    if (!descriptionIn.empty()) mPreviousDescription = descriptionIn;
    // The coin cost wraps the extra requirement, so a tier with a null lock still has to be
    // bought.
    cLock* lock = cLock::cr_AbilityCoinCost(coinsIn, extraLockIn);
    // A running total for the log line at the end of the load. The first chain adds 1 + 3 + 5 + 6
    // = 15.
    mAbilityCointsCounter += coinsIn;
    const cLanguageContainer texts = cLanguage::lang(nameIn, mPreviousDescription, cTextCol::gold(nameIn));
    // When cr answers false the row gets no sound and mCurr stays at the previous row. The pointer
    // is returned in both cases, so the caller can go on linking tiers without a null check.
    if (!DBAbility::cr(rowIn, baseTypeIn, subTypeIn, targetingIn, scriptedAttackIn, tierIn, mCurrentCategory,
                       mCurrentSkillData, mCurrentSkillData_Extra, texts, lock, potencyIn, cooldownIn, manaIn,
                       staminaIn, statusIn, attackIn, iconIn, removeStealthIn, usableOnMountIn, std::move(actionIn)))
        return rowIn;
    rowIn->mAudioSFX_OnUse = soundIn;
    mCurr = rowIn;
    return rowIn;
}

// The passive type travels in the sub type argument, which the other cr functions set to zero. A
// passive is not cast, so it has no rule set, no mana or stamina cost, a nominal cooldown of 1,
// and it neither ends stealth nor minds a mount.
cAbilityData* DBAbilityBH::crPassiveStat(int tierIn, cAbilityData* rowIn, int passiveTypeIn, int coinsIn,
                                         cLock* extraLockIn, float potencyIn, const std::string& nameIn,
                                         const std::string& iconIn, const std::string& descriptionIn,
                                         int scriptedAttackIn) {
    return build(rowIn, BASETYPE_PASSIVE, passiveTypeIn, nullptr, scriptedAttackIn, tierIn, coinsIn, extraLockIn,
                 potencyIn, 1, 0, 0, nullptr, nullptr, nameIn, iconIn, descriptionIn, false, true, nullptr, nullptr);
}

// The cost goes in as stamina and mana is fixed at zero. The effect comes from the status row, so
// the attack stays null, though a scripted attack number can still be given.
cAbilityData* DBAbilityBH::crNonSpellStatus(int tierIn, cAudioClipGroup* soundIn, cAbilityData* rowIn, int coinsIn,
                                            cLock* extraLockIn, cAbilityTargetingData* targetingIn,
                                            cStatusData* statusIn, float potencyIn, const std::string& nameIn,
                                            const std::string& iconIn, const std::string& descriptionIn,
                                            float cooldownIn, float staminaIn, int scriptedAttackIn,
                                            bool removeStealthIn, bool usableOnMountIn) {
    return build(rowIn, BASETYPE_ABILITY_NONMAGICAL, 0, targetingIn, scriptedAttackIn, tierIn, coinsIn, extraLockIn,
                 potencyIn, cooldownIn, 0, staminaIn, statusIn, nullptr, nameIn, iconIn, descriptionIn, removeStealthIn,
                 usableOnMountIn, nullptr, soundIn);
}

// The counterpart with an attack row in place of the status. It has no sound argument, so
// mAudioSFX_OnUse of these rows is set to null.
cAbilityData* DBAbilityBH::crNonSpellAttack(int tierIn, cAbilityData* rowIn, int coinsIn, cLock* extraLockIn,
                                            cAbilityTargetingData* targetingIn, cProjectileData* attackIn,
                                            float potencyIn, const std::string& nameIn, const std::string& iconIn,
                                            const std::string& descriptionIn, float cooldownIn, float staminaIn,
                                            int scriptedAttackIn, bool removeStealthIn, bool usableOnMountIn) {
    return build(rowIn, BASETYPE_ABILITY_NONMAGICAL, 0, targetingIn, scriptedAttackIn, tierIn, coinsIn, extraLockIn,
                 potencyIn, cooldownIn, 0, staminaIn, nullptr, attackIn, nameIn, iconIn, descriptionIn, removeStealthIn,
                 usableOnMountIn, nullptr, nullptr);
}

// Mirrors crNonSpellStatus, but the base type is a spell and the cost is paid in mana. Since the
// cost arguments stand in the same position in both, choosing the wrong function changes the
// resource without a compile error.
cAbilityData* DBAbilityBH::crSpellStatus(int tierIn, cAudioClipGroup* soundIn, cAbilityData* rowIn, int coinsIn,
                                         cLock* extraLockIn, cAbilityTargetingData* targetingIn, cStatusData* statusIn,
                                         float potencyIn, const std::string& nameIn, const std::string& iconIn,
                                         const std::string& descriptionIn, float cooldownIn, float manaIn,
                                         int scriptedAttackIn, bool removeStealthIn, bool usableOnMountIn) {
    return build(rowIn, BASETYPE_SPELL, 0, targetingIn, scriptedAttackIn, tierIn, coinsIn, extraLockIn, potencyIn,
                 cooldownIn, manaIn, 0, statusIn, nullptr, nameIn, iconIn, descriptionIn, removeStealthIn,
                 usableOnMountIn, nullptr, soundIn);
}

// Potency is fixed at 1 because the action carries its own numbers. It is the one builder here
// that takes both a mana and a stamina cost. The action is shared, so it is moved along to build
// instead of being copied at each step.
cAbilityData* DBAbilityBH::crAction(int tierIn, cAbilityData* rowIn, int coinsIn, cLock* extraLockIn,
                                    cAbilityTargetingData* targetingIn, std::shared_ptr<cAction> actionIn,
                                    const std::string& nameIn, const std::string& iconIn,
                                    const std::string& descriptionIn, float cooldownIn, float manaIn, float staminaIn,
                                    int scriptedAttackIn, bool removeStealthIn, bool usableOnMountIn) {
    return build(rowIn, BASETYPE_SPELL, 0, targetingIn, scriptedAttackIn, tierIn, coinsIn, extraLockIn, 1, cooldownIn,
                 manaIn, staminaIn, nullptr, nullptr, nameIn, iconIn, descriptionIn, removeStealthIn, usableOnMountIn,
                 std::move(actionIn), nullptr);
}

// For spells that work through an attack row or a scripted attack number. As with the stamina
// attacks, no use sound can be given here.
cAbilityData* DBAbilityBH::crSpellAttack(int tierIn, cAbilityData* rowIn, int coinsIn, cLock* extraLockIn,
                                         cAbilityTargetingData* targetingIn, cProjectileData* attackIn, float potencyIn,
                                         const std::string& nameIn, const std::string& iconIn,
                                         const std::string& descriptionIn, float cooldownIn, float manaIn,
                                         int scriptedAttackIn, bool removeStealthIn, bool usableOnMountIn) {
    return build(rowIn, BASETYPE_SPELL, 0, targetingIn, scriptedAttackIn, tierIn, coinsIn, extraLockIn, potencyIn,
                 cooldownIn, manaIn, 0, nullptr, attackIn, nameIn, iconIn, descriptionIn, removeStealthIn,
                 usableOnMountIn, nullptr, nullptr);
}

bool DBAbilityBH::isAbilityRestorativeSpell(const cAbilityData* a) {
    const cSkillData* r = DBSkillBH::rMagicRestoration;
    // Either skill is enough, so a creature heal filed under restoration and rearing counts. The
    // test of r matters: with r null, each row that has no skill would compare equal to it. What
    // counts is the skill the row is filed under, not the skills its lock asks for.
    return a && r && (a->mSkillData == r || a->mSkillData_Extra == r);
}

bool DBAbilityBH::knowsAnySpell(const cPlayerData* p) {
    if (!p) return false;
    // Walks the index range between two fixed rows and stops at the first one this player has
    // unlocked. Both end rows must already exist, since their indices are read without a check. A
    // row that is given an index inside the range counts as a spell, whatever its category; gaps
    // are skipped.
    for (int32_t id = mMagicAttackBuff1->mIndexInDatabase; id <= mCreatureDefenceBoostAll3->mIndexInDatabase; ++id)
        if (cAbilityData* a = getSafe(id); a && !a->isLocked(p)) return true;
    return false;
}

void DBAbilityBH::loadDatabase() {
    // Has to come before the rows and categories are made. Seven is the number of crCategory calls
    // below, and the chains build 118 rows in all, so look here when adding either.
    setArraySize(132, 7);
    // Start from zero on every load, or a second one would add its coins to the first total.
    mAbilityCointsCounter = 0;
    mPreviousDescription.clear();
    using S = DBSkillBH;
    using St = DBStatusBH;
    using P = DBProjectileBH;
    using Snd = cAudioSFXBH;

    // The category pointers must be filled before the pages below copy them into mCurrentCategory.
    // A page started with a null category would be lost when endPage runs.
    crCategory(mCategory_Passive, "被动");
    crCategory(mCategory_Physical, "体术");
    crCategory(mCategory_Rogue, "潜行");
    crCategory(mCategory_Spells_Generic, "通用魔法");
    crCategory(mCategory_Spells_Restorative, "恢复魔法");
    crCategory(mCategory_Spells_Destructive, "破坏魔法");
    crCategory(mCategory_Spells_Creature, "生物魔法");

    // Files the rule set in the shared list and hands the same pointer back, so it can be created
    // right where it is used.
    auto ruleSet = [](cAbilityTargetingData* t) {
        mTargetingData.emplace_back(t);
        return t;
    };
    using T = cAbilityTargetingData;
    // The rule sets are told apart by position alone. As the enemy helper below shows, the sixth
    // argument is the limit of targets and the seventh the number of shots. This one is the
    // default for abilities that name no rule set.
    cAbilityTargetingData* self =
        ruleSet(new T(true, true, false, false, false, 1, 1, 0.16f, true, false, nullptr, false, 0, 2.8f));
    // The limit of -1 stands for no limit, as in the third revive tier, so the ability reaches the
    // whole party at once.
    cAbilityTargetingData* livingParty =
        ruleSet(new T(false, false, true, true, false, -1, 1, 0, true, false, nullptr, false, 1, 2.8f));
    // Limited to one friend, with the fifth flag set, which none of the other rule sets here does.
    cAbilityTargetingData* weakestFriend =
        ruleSet(new T(false, false, true, true, true, 1, 1, 0.16f, true, false, nullptr, false, 0, 2.8f));
    // Carries the poison status row, so that the poison shard looks for an enemy without it. The
    // pointer is read at this moment, which means the status rows must be set up before this load.
    cAbilityTargetingData* unpoisonedEnemy = ruleSet(
        new T(false, true, false, false, false, 1, 1, 0, true, false, St::rDeplete_HP_Poison_ToEnemy, false, 0, 2.8f));
    // Each call makes a new rule set: the first two revive tiers both ask for a limit of 1 and get
    // one each.
    auto deadFriend = [&](int maxIn) {
        return ruleSet(new T(false, false, true, false, false, maxIn, 1, 0, false, true, nullptr, true, 0, 0));
    };
    // Targets first, then shots. enemy(3, 2) in the last ice ball tier means two shots at each of
    // three enemies, six in all.
    auto enemy = [&](int maxIn, int shotsIn) {
        return ruleSet(
            new T(false, true, false, false, false, maxIn, shotsIn, 0.16f, true, false, nullptr, false, 0, 2.8f));
    };
    // The same rule set as self but with more than one shot, for area spells that strike several
    // times in a row.
    auto selfShots = [&](int shotsIn) {
        return ruleSet(new T(true, true, false, false, false, 1, shotsIn, 0.16f, true, false, nullptr, false, 0, 2.8f));
    };

    // Each chain builds its tiers in order and links each to the one before; the page collects them.
    std::vector<cAbilityData*> page;
    // Stops at the shorter of the two lists, so a row without a tier entry is silently left
    // unbuilt. The row index doubles as the tier number that picks numeral and icon. The rows are
    // raw pointers taken at the call, so they have to exist already; make only fills them.
    auto chain = [&](std::vector<cAbilityData*> rows, const std::vector<Tier>& tiers,
                     const std::function<cAbilityData*(int, cAbilityData*, const Tier&)>& make) {
        cAbilityData* previous = nullptr;
        for (size_t t = 0; t < rows.size() && t < tiers.size(); ++t) {
            cAbilityData* r = make(static_cast<int>(t), rows[t], tiers[t]);
            // Each tier becomes the child of the one before it, not of the first: four tiers give
            // three links in a line.
            if (previous) previous->addChild(r);
            previous = r;
            page.push_back(r);
        }
    };
    // Hands the rows gathered since the last call to the current category, so it must run before
    // mCurrentCategory changes. Without the clear, the next page would show these rows again. If
    // there is no category the rows still exist but appear on no page.
    auto endPage = [&]() {
        if (mCurrentCategory) mCurrentCategory->addPage(page);
        page.clear();
    };
    // Sets both skills every time, so an extra skill from an earlier chain cannot linger. The
    // setting holds for all chains up to the next call, which may lie on a later page.
    auto skills = [&](cSkillData* s, cSkillData* extra) {
        mCurrentSkillData = s;
        mCurrentSkillData_Extra = extra;
    };
    // Returns the maker for one passive chain. The maker copies what it needs, because this lambda
    // has already returned when chain calls it; capturing the type by reference would leave it
    // dangling.
    auto passive = [&](int type, const std::string& name, const std::string& stem) {
        return [=, this](int t, cAbilityData* r, const Tier& x) {
            // The tier number is added only to a stem that ends in an underscore, so a single icon
            // such as ab_AutoIdentifyItems is used as it stands. The stem must not be empty, since
            // its last character is read unchecked.
            return crPassiveStat(t, r, type, x.coins, x.lock, x.potency, tierName(name, t),
                                 stem.back() == '_' ? icon(stem, t) : stem, x.description, 0);
        };
    };
    // Coloured once here and joined into the descriptions, so the words look alike in every
    // healing and mana text.
    const std::string hp = cTextCol::green("生命");
    const std::string mp = cTextCol::blue("法力");

    // ---- Page 0: passive ----
    mCurrentCategory = mCategory_Passive;
    skills(nullptr, nullptr);
    // Only the first tier has a description; build repeats it for the other three. The first tier
    // also has no lock, so one coin buys it at any level, while the later ones ask for player
    // level 5, 10 and 20.
    chain({mFortifyHealth1, mFortifyHealth2, mFortifyHealth3, mFortifyHealth4},
          {{.coins = 1, .potency = 0.05f, .description = "永久提高最大生命值。"},
           {.coins = 3, .lock = lv(5), .potency = 0.08f},
           {.coins = 5, .lock = lv(10), .potency = 0.13f},
           {.coins = 6, .lock = lv(20), .potency = 0.2f}},
          passive(PASSIVETYPE_THP_MULT, "强健体魄", "ab_FortifyHealth_"));
    chain({mFortifyStrength1, mFortifyStrength2, mFortifyStrength3, mFortifyStrength4},
          {{.coins = 1, .potency = 0.05f, .description = "永久提高物理攻击。"},
           {.coins = 2, .lock = lv(10), .potency = 0.08f},
           {.coins = 5, .lock = lv(20), .potency = 0.12f},
           {.coins = 6, .lock = lv(30), .potency = 0.18f}},
          passive(PASSIVETYPE_PHYSICAL_ATTACK_MULT, "蛮力", "ab_FortifyStrength_"));
    // Applies to the defence chain alone. The call after it clears the skill again, or the
    // movement speed rows would be filed under physical defence as well.
    skills(S::rDefensivePhysical, nullptr);
    chain({mFortifyDefence1, mFortifyDefence2, mFortifyDefence3, mFortifyDefence4},
          {{.coins = 1, .potency = 0.05f, .description = "永久提高物理防御。"},
           {.coins = 2, .lock = lv(10), .potency = 0.08f},
           {.coins = 5, .lock = lv(20), .potency = 0.12f},
           {.coins = 6, .lock = lv(30), .potency = 0.18f}},
          passive(PASSIVETYPE_PHYSICAL_DEFENCE_MULT, "铁壁", "ab_FortifyDefence_"));
    skills(nullptr, nullptr);
    // Gated by dexterity instead of player level, at 15, 25, 40 and 70, so even the first tier is
    // closed to a character with little of it.
    chain({mMovementSpeed1, mMovementSpeed2, mMovementSpeed3, mMovementSpeed4},
          {{.coins = 3, .lock = dex(15), .potency = 0.03f, .description = "永久提高移动速度。"},
           {.coins = 4, .lock = dex(25), .potency = 0.05f},
           {.coins = 5, .lock = dex(40), .potency = 0.07f},
           {.coins = 6, .lock = dex(70), .potency = 0.1f}},
          passive(PASSIVETYPE_MOVEMENT_SPEED, "疾行", "ab_MovementSpeed_"));
    endPage();

    // ---- Page 1: passive ----
    skills(S::rMonster_Capturing, nullptr);
    // Still the passive category: mCurrentCategory was not changed, so this becomes its second
    // page. The skill is named twice on purpose of two uses: skills files the row under it, while
    // the lock demands level 7, 15 or 30 in it.
    chain({mCreatureSpeak1, mCreatureSpeak2, mCreatureSpeak3},
          {{.coins = 1, .lock = sk(S::rMonster_Capturing, 7), .potency = 0.15f, .description = "更容易捕获生物。"},
           {.coins = 2, .lock = sk(S::rMonster_Capturing, 15), .potency = 0.3f},
           {.coins = 3, .lock = sk(S::rMonster_Capturing, 30), .potency = 0.5f}},
          passive(PASSIVETYPE_CREATURE_CAPTURING, "兽语", "ab_CreatureSpeak_"));
    skills(S::rMonster_Rearing, nullptr);
    chain({mCreatureRaising1, mCreatureRaising2, mCreatureRaising3},
          {{.coins = 2, .lock = sk(S::rMonster_Rearing, 7), .potency = 0.15f, .description = "你的生物成长更快。"},
           {.coins = 3, .lock = sk(S::rMonster_Rearing, 15), .potency = 0.3f},
           {.coins = 5, .lock = sk(S::rMonster_Rearing, 30), .potency = 0.5f}},
          passive(PASSIVETYPE_CREATURE_RAISING, "驯养", "ab_CreatureRaising_"));
    skills(nullptr, nullptr);
    // None of these tiers has a lock, so coins alone decide. The whole chain costs 3 + 5 + 8 + 15
    // = 31 of them.
    chain({mCraftmanship1, mCraftmanship2, mCraftmanship3, mCraftmanship4},
          {{.coins = 3, .potency = 0.1f, .description = "制作的物品品质更好。"},
           {.coins = 5, .potency = 0.2f},
           {.coins = 8, .potency = 0.4f},
           {.coins = 15, .potency = 0.75f}},
          passive(PASSIVETYPE_CRAFTMANSHIP, "匠心", "ab_Craftmanship_"));
    // A chain of one row: it gets no numeral and no child, and its icon stem has no underscore, so
    // no number is added.
    chain({mAutoIdentifyItem}, {{.coins = 6, .potency = 1, .description = "自动鉴定拾取的物品。"}},
          passive(PASSIVETYPE_AUTOIDENTIFY, "鉴定之眼", "ab_AutoIdentifyItems"));
    endPage();

    // ---- Page 2: physical ----
    mCurrentCategory = mCategory_Physical;
    skills(S::rMelee, nullptr);
    // Makes the maker for stamina abilities that put a status on the user. Targeting is fixed to
    // self and stealth is kept; whether the ability works on a mount is the one switch left to the
    // chain.
    auto nonSpellStatus = [&](cAudioClipGroup* sound, cStatusData* status, const std::string& name,
                              const std::string& stem, bool onMount) {
        return [=, this](int t, cAbilityData* r, const Tier& x) {
            return crNonSpellStatus(t, sound, r, x.coins, x.lock, self, status, x.potency, tierName(name, t),
                                    icon(stem, t), x.description, x.cooldown, x.cost, 0, false, onMount);
        };
    };
    // The cost in this table is stamina, because the maker goes through crNonSpellStatus. All
    // three tiers apply the same status row, and the potency of 0.2, 0.5 or 0.85 is what tells
    // their strength apart.
    chain({mMightyStrength1, mMightyStrength2, mMightyStrength3},
          {{.coins = 3,
            .lock = sk(S::rMelee, 10),
            .potency = 0.2f,
            .cooldown = 10,
            .cost = 50,
            .description = "短时间内大幅提高物理攻击。"},
           {.coins = 4, .lock = sk(S::rMelee, 20), .potency = 0.5f, .cooldown = 12, .cost = 80},
           {.coins = 4, .lock = sk(S::rMelee, 30), .potency = 0.85f, .cooldown = 15, .cost = 120}},
          nonSpellStatus(Snd::sAbility_MightyStrength, St::rCombat_Physical_Attack_Bonus, "神力", "ab_MightyStrength_",
                         true));
    // The rows stay filed under melee, the skill set at the top of the page, while their locks ask
    // for physical defence. The two settings are independent of each other.
    chain({mDesperateDefence1, mDesperateDefence2, mDesperateDefence3},
          {{.coins = 3,
            .lock = sk(S::rDefensivePhysical, 10),
            .potency = 0.2f,
            .cooldown = 10,
            .cost = 50,
            .description = "短时间内大幅提高物理防御。"},
           {.coins = 3, .lock = sk(S::rDefensivePhysical, 20), .potency = 0.5f, .cooldown = 12, .cost = 80},
           {.coins = 3, .lock = sk(S::rDefensivePhysical, 30), .potency = 0.85f, .cooldown = 15, .cost = 120}},
          nonSpellStatus(Snd::sAbility_BurlyDefence, St::rCombat_Physical_Defence_Bonus, "绝境防御", "ab_BurlyDefence_",
                         true));
    // Passes both the attack row and the scripted number, of which each table below fills one.
    // Using such an ability ends stealth, in contrast to the status abilities above, and it works
    // on a mount.
    auto nonSpellAttack = [&](const std::string& name, const std::string& stem) {
        return [=, this](int t, cAbilityData* r, const Tier& x) {
            return crNonSpellAttack(t, r, x.coins, x.lock, self, x.attack, x.potency, tierName(name, t), icon(stem, t),
                                    x.description, x.cooldown, x.cost, x.scripted, true, true);
        };
    };
    // No attack row here: the scripted number selects the burst, and each tier has its own. Three
    // things guard a tier; the second, for instance, costs 6 coins and asks for player level 20
    // and melee 20.
    chain({mPowerThrow1, mPowerThrow2, mPowerThrow3},
          {{.coins = 4,
            .lock = lv(10, sk(S::rMelee, 10)),
            .potency = 0.2f,
            .cooldown = 8,
            .cost = 150,
            .scripted = P::SCRIPTEDATTACK_GROUP_WEAPONBURST_TIER_1,
            .description = "用手中的武器掀起一阵攻击。"},
           {.coins = 6,
            .lock = lv(20, sk(S::rMelee, 20)),
            .potency = 0.5f,
            .cooldown = 10,
            .cost = 250,
            .scripted = P::SCRIPTEDATTACK_GROUP_WEAPONBURST_TIER_2},
           {.coins = 9,
            .lock = lv(30, sk(S::rMelee, 30)),
            .potency = 0.85f,
            .cooldown = 12,
            .cost = 400,
            .scripted = P::SCRIPTEDATTACK_GROUP_WEAPONBURST_TIER_3}},
          nonSpellAttack("武器风暴", "ab_PowerThrow_"));
    // Takes its attack from the row container, whose index equals the tier. The rows are fetched
    // during this load, so the container must be filled beforehand.
    chain({mAOEStun1, mAOEStun2, mAOEStun3},
          {{.coins = 2,
            .lock = sk(S::rMelee, 6),
            .potency = 0.2f,
            .cooldown = 5,
            .cost = 100,
            .attack = P::mAbility_StunWave.getSafe(0),
            .description = "震晕身边的敌人。"},
           {.coins = 3,
            .lock = sk(S::rMelee, 10),
            .potency = 0.5f,
            .cooldown = 6,
            .cost = 150,
            .attack = P::mAbility_StunWave.getSafe(1)},
           {.coins = 4,
            .lock = sk(S::rMelee, 18),
            .potency = 0.85f,
            .cooldown = 8,
            .cost = 220,
            .attack = P::mAbility_StunWave.getSafe(2)}},
          nonSpellAttack("震地", "ab_Stun_"));
    endPage();

    // ---- Page 3: rogue ----
    mCurrentCategory = mCategory_Rogue;
    // The chain is filed under the stealth skill, but its locks ask only for dexterity: 30, 50 and
    // 80.
    skills(S::rStealth, nullptr);
    // The only chain that cannot be used on a mount.
    chain({mStealth1, mStealth2, mStealth3},
          {{.coins = 5,
            .lock = dex(30),
            .potency = 0.2f,
            .cooldown = 10,
            .cost = 50,
            .description = "隐入阴影, 敌人难以发现你。"},
           {.coins = 7, .lock = dex(50), .potency = 0.5f, .cooldown = 12, .cost = 70},
           {.coins = 10, .lock = dex(80), .potency = 0.85f, .cooldown = 15, .cost = 100}},
          nonSpellStatus(Snd::mAbility_Stealth, St::rStealth_CanBeNull, "潜行", "ab_Stealth_", false));
    endPage();

    // ---- Page 4: general magic ----
    mCurrentCategory = mCategory_Spells_Generic;
    // The mana version of nonSpellStatus. It has no mount switch; these spells are all usable
    // while riding, and casting them does not end stealth.
    auto spellStatus = [&](cAudioClipGroup* sound, cStatusData* status, const std::string& name,
                           const std::string& stem) {
        return [=, this](int t, cAbilityData* r, const Tier& x) {
            return crSpellStatus(t, sound, r, x.coins, x.lock, self, status, x.potency, tierName(name, t),
                                 icon(stem, t), x.description, x.cooldown, x.cost, 0, false, true);
        };
    };
    // Category and skill are separate choices: the rows appear among the general spells but belong
    // to the destruction skill.
    skills(S::rMagicDestruction, nullptr);
    chain({mMagicAttackBuff1, mMagicAttackBuff2, mMagicAttackBuff3},
          {{.coins = 2,
            .lock = sk(S::rMagicDestruction, 10),
            .potency = 0.5f,
            .cooldown = 10,
            .cost = 100,
            .description = "短时间内提高魔法攻击。"},
           {.coins = 3, .lock = sk(S::rMagicDestruction, 20), .potency = 0.8f, .cooldown = 15, .cost = 200},
           {.coins = 6, .lock = sk(S::rMagicDestruction, 40), .potency = 1.2f, .cooldown = 20, .cost = 400}},
          spellStatus(Snd::mAbility_MaicPower, St::rCombat_Magical_Attack_Bonus, "魔力涌动", "ab_MagicAttackBuff_"));
    // Switches the skill between two chains of one page. endPage is not called, so attack and
    // defence buffs still stand together.
    skills(S::rDefensiveMagical, nullptr);
    chain(
        {mMagicDefenceBuff1, mMagicDefenceBuff2, mMagicDefenceBuff3},
        {{.coins = 2,
          .lock = sk(S::rDefensiveMagical, 10),
          .potency = 0.5f,
          .cooldown = 10,
          .cost = 100,
          .description = "短时间内提高魔法防御。"},
         {.coins = 3, .lock = sk(S::rDefensiveMagical, 20), .potency = 0.8f, .cooldown = 15, .cost = 200},
         {.coins = 3, .lock = sk(S::rDefensiveMagical, 30), .potency = 1.2f, .cooldown = 20, .cost = 400}},
        spellStatus(Snd::mAbility_MagicDefence, St::rCombat_Magical_Defence_Bonus, "魔法护盾", "ab_MagicDefenceBuff_"));
    // The slow time chain and the mount call belong to no skill, so the defence skill set above
    // has to be cleared first.
    skills(nullptr, nullptr);
    // Maker for spells whose effect is an action. It sends the cost as mana, leaves stamina at
    // zero and does not read the potency, which is why the tables that use it leave that field
    // out.
    auto action = [&](const std::string& name, const std::string& stem) {
        return [=, this](int t, cAbilityData* r, const Tier& x) {
            return crAction(t, r, x.coins, x.lock, self, x.action, tierName(name, t), icon(stem, t), x.description,
                            x.cooldown, x.cost, 0, 0, false, true);
        };
    };
    // Every tier builds its own action, and the difference in effect sits entirely in the
    // arguments of crSlowMo. The locks combine player level and wisdom: 15 and 25, 30 and 50, 50
    // and 70.
    chain({mTimeSlow1, mTimeSlow2, mTimeSlow3},
          {{.coins = 4,
            .lock = lv(15, wis(25)),
            .cooldown = 60,
            .cost = 400,
            .action = cAction::crSlowMo(0.3f, 0.6f, 2.5f, nullptr),
            .description = "让周围的时间变慢。"},
           {.coins = 4,
            .lock = lv(30, wis(50)),
            .cooldown = 80,
            .cost = 700,
            .action = cAction::crSlowMo(0.2f, 0.75f, 3.3f, nullptr)},
           {.coins = 8,
            .lock = lv(50, wis(70)),
            .cooldown = 110,
            .cost = 1200,
            .action = cAction::crSlowMo(0.1f, 0.87f, 4.6f, nullptr)}},
          action("时间减缓", "ab_TimeSlow_"));
    // Maker for attack spells. A tier without a rule set gets self, which suits effects around the
    // caster, so a spell meant for enemies or friends must name one. The last argument decides
    // whether casting ends stealth: the destructive chains pass true, revive and the creature
    // spells false.
    auto spellAttack = [&](const std::string& name, const std::string& stem, bool endsStealth) {
        return [=, this](int t, cAbilityData* r, const Tier& x) {
            return crSpellAttack(t, r, x.coins, x.lock, x.targeting ? x.targeting : self, x.attack, x.potency,
                                 tierName(name, t), stem.back() == '_' ? icon(stem, t) : stem, x.description,
                                 x.cooldown, x.cost, x.scripted, endsStealth, true);
        };
    };
    // The only ability on this page without a lock and without a mana cost: three coins and a
    // cooldown of 10 are all that limit it. The scripted number does the work, so there is no
    // attack row.
    chain({mCallMount},
          {{.coins = 3,
            .potency = 1,
            .cooldown = 10,
            .cost = 0,
            .scripted = P::SCRIPTEDATTACK_CALL_MOUNT,
            .description = "呼唤你的坐骑来到身边。"}},
          spellAttack("召唤坐骑", "ab_CallMount", true));
    endPage();

    // ---- Page 5: restorative magic ----
    mCurrentCategory = mCategory_Spells_Restorative;
    skills(S::rMagicRestoration, nullptr);
    // Heals through actions at once, unlike the regeneration chain below, which uses a status. The
    // three tiers give crModHP_AmountAndPercent the pairs 50 and 0.3, 360 and 0.43, 700 and 0.6.
    // The first tier asks only for wisdom, the others for restoration skill too.
    chain({mHealthBoost1, mHealthBoost2, mHealthBoost3},
          {{.coins = 3,
            .lock = wis(25),
            .cooldown = 2,
            .cost = 100,
            .action = cAction::crModHP_AmountAndPercent(50, 0.3f, true, nullptr),
            .description = "立刻恢复" + hp + "。"},
           {.coins = 5,
            .lock = wis(40, sk(S::rMagicRestoration, 12)),
            .cooldown = 3,
            .cost = 340,
            .action = cAction::crModHP_AmountAndPercent(360, 0.43f, true, nullptr)},
           {.coins = 9,
            .lock = wis(60, sk(S::rMagicRestoration, 40)),
            .cooldown = 4,
            .cost = 700,
            .action = cAction::crModHP_AmountAndPercent(700, 0.6f, true, nullptr)}},
          action("治愈术", "ab_Heal_"));
    // One status row serves all tiers, so potency carries the difference: 0.4, 0.7 and 1. The last
    // row of this chain also closes an index range used for the AI lists at the end.
    chain({mHealthRegen1, mHealthRegen2, mHealthRegen3},
          {{.coins = 2,
            .lock = wis(15),
            .potency = 0.4f,
            .cooldown = 20,
            .cost = 150,
            .description = "持续恢复" + hp + "。"},
           {.coins = 3, .lock = wis(30, sk(S::rMagicRestoration, 10)), .potency = 0.7f, .cooldown = 25, .cost = 250},
           {.coins = 5, .lock = wis(40, sk(S::rMagicRestoration, 20)), .potency = 1.0f, .cooldown = 30, .cost = 400}},
          spellStatus(Snd::sProj_Spell_Regen, St::rRegen_HP_Magical, "再生术", "ab_Regen_"));
    // The third tier shares the second's attack row; its rule set reaches every dead friend in sight.
    chain({mRevive1, mRevive2, mRevive3},
          {{.coins = 4,
            .lock = itl(15, sk(S::rMagicRestoration, 20)),
            .potency = 1,
            .cooldown = 10,
            .cost = 500,
            .attack = P::mAbility_Revive.getSafe(0),
            .targeting = deadFriend(1),
            .description = "复活一名倒下的同伴。"},
           {.coins = 4,
            .lock = itl(30, sk(S::rMagicRestoration, 40)),
            .potency = 1,
            .cooldown = 20,
            .cost = 1200,
            .attack = P::mAbility_Revive.getSafe(1),
            .targeting = deadFriend(1),
            .description = "复活一名倒下的同伴, 并恢复更多生命。"},
           {.coins = 9,
            .lock = itl(100, sk(S::rMagicRestoration, 70)),
            .potency = 1,
            .cooldown = 60,
            .cost = 3000,
            .attack = P::mAbility_Revive.getSafe(1),
            .targeting = deadFriend(-1),
            .description = "复活视野中所有倒下的同伴。"}},
          spellAttack("复活术", "ab_Revive_", false));
    // The cost is mana here as well, since crSpellStatus knows no other: 10, 20 and 40, paid by
    // the spell that restores it.
    chain({mManaRegen1, mManaRegen2, mManaRegen3},
          {{.coins = 3,
            .lock = sk(S::rMagicRestoration, 10),
            .potency = 0.4f,
            .cooldown = 30,
            .cost = 10,
            .description = "持续恢复" + mp + "。"},
           {.coins = 3, .lock = sk(S::rMagicRestoration, 20), .potency = 0.7f, .cooldown = 40, .cost = 20},
           {.coins = 3, .lock = sk(S::rMagicRestoration, 30), .potency = 1.0f, .cooldown = 60, .cost = 40}},
          spellStatus(Snd::mAbility_ManaRegen, St::rRegen_MP_Magical, "冥想", "ab_ManaRegen_"));
    endPage();

    // ---- Pages 6 to 9: destructive magic; every row ends the caster's stealth ----
    mCurrentCategory = mCategory_Spells_Destructive;
    // A short form for the attack row of one tier. It reads the container at the time of the call,
    // so the projectile rows must be in place before the tables are built.
    auto set3 = [](const cProjectileData_Container& c, int t) { return c.getSafe(t); };
    // From here on the element is the main skill and destruction the extra one. Both are stored
    // with the row by cr.
    skills(S::rMagicElement_Fire, S::rMagicDestruction);
    // The target limit stays at 1 while the shots rise from 1 to 3. Potency drops to 0.7 for the
    // higher tiers, so shots times potency gives 1, 1.4 and 2.1, before any difference between the
    // attack rows. Each tier has its own text because the number of balls is part of it.
    chain({mProjectile_Fire1, mProjectile_Fire2, mProjectile_Fire3},
          {{.coins = 2,
            .lock = wis(8),
            .potency = 1,
            .cooldown = 0.35f,
            .cost = 50,
            .attack = set3(P::mAbility_FireBall, 0),
            .targeting = enemy(1, 1),
            .description = "向最近的敌人射出追踪火球。"},
           {.coins = 2,
            .lock = wis(15, sk(S::rMagicElement_Fire, 25)),
            .potency = 0.7f,
            .cooldown = 0.6f,
            .cost = 85,
            .attack = set3(P::mAbility_FireBall, 1),
            .targeting = enemy(1, 2),
            .description = "向最近的敌人射出两枚火球。"},
           {.coins = 2,
            .lock = wis(40, sk(S::rMagicElement_Fire, 40)),
            .potency = 0.7f,
            .cooldown = 0.45f,
            .cost = 200,
            .attack = set3(P::mAbility_FireBall, 2),
            .targeting = enemy(1, 3),
            .description = "向最近的敌人射出三枚火球。"}},
          spellAttack("火球术", "ab_FireBall_", true));
    // No rule set is named, so the ring uses self and appears around the caster. The missing
    // descriptions are taken over from the first tier.
    chain({mAOE_Fire1, mAOE_Fire2, mAOE_Fire3},
          {{.coins = 2,
            .lock = wis(15, sk(S::rMagicElement_Fire, 20)),
            .potency = 0.2f,
            .cooldown = 3,
            .cost = 120,
            .attack = set3(P::mAbility_FireCircle, 0),
            .description = "在身边燃起火环。"},
           {.coins = 3,
            .lock = wis(28, sk(S::rMagicElement_Fire, 30)),
            .potency = 0.5f,
            .cooldown = 4,
            .cost = 250,
            .attack = set3(P::mAbility_FireCircle, 1)},
           {.coins = 5,
            .lock = wis(50, sk(S::rMagicElement_Fire, 50)),
            .potency = 0.85f,
            .cooldown = 6,
            .cost = 500,
            .attack = set3(P::mAbility_FireCircle, 2)}},
          spellAttack("火环", "ab_FireCircle_", true));
    // Same page as fire: only the skill changes, since endPage has not been called yet.
    skills(S::rMagicElement_Ice, S::rMagicDestruction);
    // Where fire adds shots at one enemy, ice first adds enemies. The tiers fire 1, then 2, then 3
    // times 2 = 6 balls, all at full potency. The locks ask for intelligence, not wisdom.
    chain({mProjectile_Ice1, mProjectile_Ice2, mProjectile_Ice3},
          {{.coins = 2,
            .lock = itl(8),
            .potency = 1,
            .cooldown = 0.4f,
            .cost = 60,
            .attack = set3(P::mAbility_IceBall, 0),
            .targeting = enemy(1, 1),
            .description = "射出追踪冰球。"},
           {.coins = 2,
            .lock = itl(20, sk(S::rMagicElement_Ice, 15)),
            .potency = 1,
            .cooldown = 0.5f,
            .cost = 100,
            .attack = set3(P::mAbility_IceBall, 1),
            .targeting = enemy(2, 1),
            .description = "向两个敌人射出冰球。"},
           {.coins = 2,
            .lock = itl(45, sk(S::rMagicElement_Ice, 20)),
            .potency = 1,
            .cooldown = 0.6f,
            .cost = 220,
            .attack = set3(P::mAbility_IceBall, 2),
            .targeting = enemy(3, 2),
            .description = "向三个敌人各射出两枚冰球。"}},
          spellAttack("寒冰弹", "ab_HomingIce_", true));
    // Potency is 1 throughout, so the stronger tiers rely on their own attack rows. Like the fire
    // ring it uses the caster's rule set.
    chain({mAOE_Ice1, mAOE_Ice2, mAOE_Ice3},
          {{.coins = 2,
            .lock = itl(15, sk(S::rMagicElement_Ice, 25)),
            .potency = 1,
            .cooldown = 3,
            .cost = 130,
            .attack = set3(P::mAbility_IceStorm, 0),
            .description = "呼出冰冷的气息。"},
           {.coins = 3,
            .lock = itl(30, sk(S::rMagicElement_Ice, 35)),
            .potency = 1,
            .cooldown = 4,
            .cost = 260,
            .attack = set3(P::mAbility_IceStorm, 1)},
           {.coins = 4,
            .lock = itl(60, sk(S::rMagicElement_Ice, 47)),
            .potency = 1,
            .cooldown = 6,
            .cost = 520,
            .attack = set3(P::mAbility_IceStorm, 2)}},
          spellAttack("冰霜吐息", "ab_FrozenBreath_", true));
    endPage();

    // A new page of the same category. The category variable needs no new value, but the skills
    // do, or the earth rows would be filed under ice.
    skills(S::rMagicElement_Earth, S::rMagicDestruction);
    // The first tier asks for 12 in destruction, which can be trained without any earth spell; the
    // next two ask for the earth skill itself, 20 and 40. The third tier is the first to reach a
    // second enemy.
    chain({mProjectile_Earth1, mProjectile_Earth2, mProjectile_Earth3},
          {{.coins = 2,
            .lock = wis(15, sk(S::rMagicDestruction, 12)),
            .potency = 1,
            .cooldown = 0.5f,
            .cost = 60,
            .attack = set3(P::mAbility_EarthRock, 0),
            .targeting = enemy(1, 1),
            .description = "从地下刺出岩刺。"},
           {.coins = 2,
            .lock = wis(35, sk(S::rMagicElement_Earth, 20)),
            .potency = 0.5f,
            .cooldown = 0.6f,
            .cost = 110,
            .attack = set3(P::mAbility_EarthRock, 1),
            .targeting = enemy(1, 1)},
           {.coins = 2,
            .lock = wis(50, sk(S::rMagicElement_Earth, 40)),
            .potency = 0.85f,
            .cooldown = 0.7f,
            .cost = 230,
            .attack = set3(P::mAbility_EarthRock, 2),
            .targeting = enemy(2, 1)}},
          spellAttack("岩刺", "ab_EarthSpike_", true));
    // All three tiers share one scripted number and a potency of 1. What sets the rows apart is
    // their lock, coins, cooldown, mana and the tier number passed to cr.
    chain({mAOE_Earth1, mAOE_Earth2, mAOE_Earth3},
          {{.coins = 2,
            .lock = wis(30, sk(S::rMagicElement_Earth, 30)),
            .potency = 1,
            .cooldown = 4,
            .cost = 150,
            .scripted = P::SCRIPTEDATTACK_ABILITY_EARTHQUAKE,
            .description = "震碎大地, 落石四散。"},
           {.coins = 3,
            .lock = wis(50, sk(S::rMagicElement_Earth, 50)),
            .potency = 1,
            .cooldown = 6,
            .cost = 300,
            .scripted = P::SCRIPTEDATTACK_ABILITY_EARTHQUAKE},
           {.coins = 5,
            .lock = wis(60, sk(S::rMagicElement_Earth, 60)),
            .potency = 1,
            .cooldown = 8,
            .cost = 600,
            .scripted = P::SCRIPTEDATTACK_ABILITY_EARTHQUAKE}},
          spellAttack("碎地", "ab_ShatteredEarth_", true));
    skills(S::rMagicElement_Dark, S::rMagicDestruction);
    // The number of enemies grows by one per tier with a single shot each, and the descriptions
    // state that number. Changing a rule set here means changing its text too. As with earth, the
    // first lock asks for destruction.
    chain({mProjectile_Dark1, mProjectile_Dark2, mProjectile_Dark3},
          {{.coins = 2,
            .lock = itl(20, sk(S::rMagicDestruction, 20)),
            .potency = 1,
            .cooldown = 0.45f,
            .cost = 70,
            .attack = set3(P::mAbility_DarkSpite, 0),
            .targeting = enemy(1, 1),
            .description = "射出黑暗之力。"},
           {.coins = 3,
            .lock = itl(40, sk(S::rMagicElement_Dark, 20)),
            .potency = 1,
            .cooldown = 0.55f,
            .cost = 120,
            .attack = set3(P::mAbility_DarkSpite, 1),
            .targeting = enemy(2, 1),
            .description = "向两个敌人射出黑暗之力。"},
           {.coins = 4,
            .lock = itl(50, sk(S::rMagicElement_Dark, 50)),
            .potency = 1,
            .cooldown = 0.65f,
            .cost = 250,
            .attack = set3(P::mAbility_DarkSpite, 2),
            .targeting = enemy(3, 1),
            .description = "向三个敌人射出黑暗之力。"}},
          spellAttack("怨念", "ab_Spite_", true));
    // The first tier falls back to self and so strikes once; selfShots raises that to two and
    // three. The inherited description does not mention the number.
    chain({mAOE_Dark1, mAOE_Dark2, mAOE_Dark3},
          {{.coins = 3,
            .lock = itl(40, sk(S::rMagicElement_Dark, 30)),
            .potency = 1,
            .cooldown = 4,
            .cost = 160,
            .attack = set3(P::mAbility_DarkVoid, 0),
            .description = "召唤吞噬一切的虚空。"},
           {.coins = 4,
            .lock = itl(60, sk(S::rMagicElement_Dark, 50)),
            .potency = 1,
            .cooldown = 5,
            .cost = 320,
            .attack = set3(P::mAbility_DarkVoid, 1),
            .targeting = selfShots(2)},
           {.coins = 6,
            .lock = itl(100, sk(S::rMagicElement_Dark, 70)),
            .potency = 1,
            .cooldown = 7,
            .cost = 640,
            .attack = set3(P::mAbility_DarkVoid, 2),
            .targeting = selfShots(3)}},
          spellAttack("虚空", "ab_Void_", true));
    endPage();

    // Light stands alone on its page, with its two chains filed under the light element and
    // destruction.
    skills(S::rMagicElement_Light, S::rMagicDestruction);
    // The locks never ask for the light skill itself. Each needs restoration and destruction at
    // the same level: 20, 35 and 50. As with the earthquake, the tiers share one scripted number.
    chain({mProjectile_Light1, mProjectile_Light2, mProjectile_Light3},
          {{.coins = 2,
            .lock = sk(S::rMagicRestoration, 20, sk(S::rMagicDestruction, 20)),
            .potency = 1,
            .cooldown = 4,
            .cost = 150,
            .scripted = P::SCRIPTEDATTACK_ABILITY_BANISH,
            .description = "放射出驱散黑暗的光刃。"},
           {.coins = 3,
            .lock = sk(S::rMagicRestoration, 35, sk(S::rMagicDestruction, 35)),
            .potency = 1,
            .cooldown = 6,
            .cost = 300,
            .scripted = P::SCRIPTEDATTACK_ABILITY_BANISH},
           {.coins = 4,
            .lock = sk(S::rMagicRestoration, 50, sk(S::rMagicDestruction, 50)),
            .potency = 1,
            .cooldown = 8,
            .cost = 600,
            .scripted = P::SCRIPTEDATTACK_ABILITY_BANISH}},
          spellAttack("驱逐", "ab_Banish_", true));
    // One, two and three pillars: the first tier uses self with its single shot, the others
    // selfShots. Their texts name the number, so rule set and description must change together.
    // From the second tier on, destruction has to be higher than restoration: 50 against 45, then
    // 70 against 60.
    chain({mAOE_Light1, mAOE_Light2, mAOE_Light3},
          {{.coins = 3,
            .lock = sk(S::rMagicRestoration, 35, sk(S::rMagicDestruction, 35)),
            .potency = 1,
            .cooldown = 4,
            .cost = 170,
            .attack = set3(P::mAbility_LightPillar, 0),
            .description = "降下神圣光柱。"},
           {.coins = 4,
            .lock = sk(S::rMagicRestoration, 45, sk(S::rMagicDestruction, 50)),
            .potency = 1,
            .cooldown = 5,
            .cost = 340,
            .attack = set3(P::mAbility_LightPillar, 1),
            .targeting = selfShots(2),
            .description = "连续降下两道神圣光柱。"},
           {.coins = 6,
            .lock = sk(S::rMagicRestoration, 60, sk(S::rMagicDestruction, 70)),
            .potency = 1,
            .cooldown = 7,
            .cost = 680,
            .attack = set3(P::mAbility_LightPillar, 2),
            .targeting = selfShots(3),
            .description = "连续降下三道神圣光柱。"}},
          spellAttack("神启", "ab_Divination_", true));
    endPage();

    // Poison and disease belong to no element, so destruction becomes the main skill and there is
    // no extra one.
    skills(S::rMagicDestruction, nullptr);
    // All tiers point to one and the same rule set, so a change to unpoisonedEnemy affects the
    // whole chain. Repeated casts move on to enemies that do not carry the poison yet.
    chain({mProjectilePoison_1, mProjectilePoison_2, mProjectilePoison_3},
          {{.coins = 2,
            .lock = wis(12, sk(S::rMagicDestruction, 5)),
            .potency = 1,
            .cooldown = 0.5f,
            .cost = 100,
            .attack = set3(P::mAbility_PoisonShard_To_Enemy, 0),
            .targeting = unpoisonedEnemy,
            .description = "向未中毒的敌人射出毒刺。"},
           {.coins = 2,
            .lock = wis(20, sk(S::rMagicDestruction, 10)),
            .potency = 1,
            .cooldown = 0.6f,
            .cost = 150,
            .attack = set3(P::mAbility_PoisonShard_To_Enemy, 1),
            .targeting = unpoisonedEnemy},
           {.coins = 2,
            .lock = wis(25, sk(S::rMagicDestruction, 20)),
            .potency = 1,
            .cooldown = 0.7f,
            .cost = 250,
            .attack = set3(P::mAbility_PoisonShard_To_Enemy, 2),
            .targeting = unpoisonedEnemy}},
          spellAttack("毒刺", "ab_PoisonShard_", true));
    // Spreads from the caster, since no rule set is given. Its last row ends the range of
    // destructive spells in the AI lists below, so a chain added after it has to be brought into
    // that range separately.
    chain({mAOEDisease_1, mAOEDisease_2, mAOEDisease_3},
          {{.coins = 2,
            .lock = itl(12, sk(S::rMagicDestruction, 10)),
            .potency = 1,
            .cooldown = 4,
            .cost = 120,
            .attack = set3(P::mAbility_Disease_To_Enemy, 0),
            .description = "散播疫病。"},
           {.coins = 3,
            .lock = itl(25, sk(S::rMagicDestruction, 20)),
            .potency = 1,
            .cooldown = 5,
            .cost = 220,
            .attack = set3(P::mAbility_Disease_To_Enemy, 1)},
           {.coins = 3,
            .lock = itl(40, sk(S::rMagicDestruction, 30)),
            .potency = 1,
            .cooldown = 6,
            .cost = 400,
            .attack = set3(P::mAbility_Disease_To_Enemy, 2)}},
          spellAttack("疫病爆发", "ab_DiseaseBurst_", true));
    endPage();

    // ---- Pages 10 and 11: creature magic ----
    mCurrentCategory = mCategory_Spells_Creature;
    // With restoration as the main skill, these rows pass isAbilityRestorativeSpell although they
    // stand in the creature category.
    skills(S::rMagicRestoration, S::rMonster_Rearing);
    // The heal is an attack row aimed at a friend, so it goes through spellAttack, with false to
    // keep the caster's stealth. The first tier needs restoration 10 only; the later ones add the
    // rearing skill.
    chain({mCreatureHealthBoost1, mCreatureHealthBoost2, mCreatureHealthBoost3},
          {{.coins = 3,
            .lock = sk(S::rMagicRestoration, 10),
            .potency = 1,
            .cooldown = 3,
            .cost = 100,
            .attack = set3(P::mAbility_CreatureHealthBoost, 0),
            .targeting = weakestFriend,
            .description = "恢复最虚弱同伴的" + hp + "。"},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 20, sk(S::rMonster_Rearing, 15)),
            .potency = 1,
            .cooldown = 4,
            .cost = 200,
            .attack = set3(P::mAbility_CreatureHealthBoost, 1),
            .targeting = weakestFriend},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 30, sk(S::rMonster_Rearing, 30)),
            .potency = 1,
            .cooldown = 5,
            .cost = 400,
            .attack = set3(P::mAbility_CreatureHealthBoost, 2),
            .targeting = weakestFriend}},
          spellAttack("治愈同伴", "ab_HealFriend_", false));
    // The same rule set as the instant heal. The higher tiers cost a single coin each, so the
    // whole chain comes to 2 + 1 + 1 = 4.
    chain({mCreatureHealthRegen1, mCreatureHealthRegen2, mCreatureHealthRegen3},
          {{.coins = 2,
            .lock = sk(S::rMagicRestoration, 5),
            .potency = 1,
            .cooldown = 10,
            .cost = 100,
            .attack = set3(P::mAbility_CreatureHealthRegen, 0),
            .targeting = weakestFriend,
            .description = "让最虚弱的同伴持续恢复" + hp + "。"},
           {.coins = 1,
            .lock = sk(S::rMagicRestoration, 10, sk(S::rMonster_Rearing, 10)),
            .potency = 1,
            .cooldown = 12,
            .cost = 200,
            .attack = set3(P::mAbility_CreatureHealthRegen, 1),
            .targeting = weakestFriend},
           {.coins = 1,
            .lock = sk(S::rMagicRestoration, 20, sk(S::rMonster_Rearing, 15)),
            .potency = 1,
            .cooldown = 15,
            .cost = 300,
            .attack = set3(P::mAbility_CreatureHealthRegen, 2),
            .targeting = weakestFriend}},
          spellAttack("同伴再生", "ab_RegenFriend_", false));
    // Uses livingParty, whose limit is open, so one cast reaches everyone. It costs more for it:
    // 500 mana in the first tier, against 100 for the heal of a single friend.
    chain({mCreatureHealthBoostAll1, mCreatureHealthBoostAll2, mCreatureHealthBoostAll3},
          {{.coins = 3,
            .lock = sk(S::rMagicRestoration, 20, sk(S::rMonster_Rearing, 20)),
            .potency = 1,
            .cooldown = 4,
            .cost = 500,
            .attack = set3(P::mAbility_CreatureHealthBoostAll, 0),
            .targeting = livingParty,
            .description = "恢复全队的" + hp + "。"},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 30, sk(S::rMonster_Rearing, 35)),
            .potency = 1,
            .cooldown = 6,
            .cost = 900,
            .attack = set3(P::mAbility_CreatureHealthBoostAll, 1),
            .targeting = livingParty},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 50, sk(S::rMonster_Rearing, 50)),
            .potency = 1,
            .cooldown = 8,
            .cost = 1500,
            .attack = set3(P::mAbility_CreatureHealthBoostAll, 2),
            .targeting = livingParty}},
          spellAttack("群体治愈", "ab_HealParty_", false));
    // The group version of the regeneration above. It is cheaper than the group heal but has a
    // longer cooldown, 15 against 4 in the first tier.
    chain({mCreatureHealthRegenAll1, mCreatureHealthRegenAll2, mCreatureHealthRegenAll3},
          {{.coins = 3,
            .lock = sk(S::rMagicRestoration, 10, sk(S::rMonster_Rearing, 10)),
            .potency = 1,
            .cooldown = 15,
            .cost = 300,
            .attack = set3(P::mAbility_CreatureHealthRegenAll, 0),
            .targeting = livingParty,
            .description = "让全队持续恢复" + hp + "。"},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 20, sk(S::rMonster_Rearing, 20)),
            .potency = 1,
            .cooldown = 20,
            .cost = 500,
            .attack = set3(P::mAbility_CreatureHealthRegenAll, 1),
            .targeting = livingParty},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 30, sk(S::rMonster_Rearing, 30)),
            .potency = 1,
            .cooldown = 25,
            .cost = 800,
            .attack = set3(P::mAbility_CreatureHealthRegenAll, 2),
            .targeting = livingParty}},
          spellAttack("群体再生", "ab_RegenParty_", false));
    endPage();

    // The two boost chains are filed under no skill, so isAbilityRestorativeSpell answers false
    // for them even though their locks require restoration.
    skills(nullptr, nullptr);
    // These boosts reach the party through attack rows, not through a status passed to the row,
    // which is why they use spellAttack and not spellStatus.
    chain({mCreatureAttackBoostAll1, mCreatureAttackBoostAll2, mCreatureAttackBoostAll3},
          {{.coins = 2,
            .lock = sk(S::rMagicRestoration, 10, sk(S::rMonster_Rearing, 15)),
            .potency = 1,
            .cooldown = 30,
            .cost = 300,
            .attack = set3(P::mAbility_CreatureAttackBoostAll, 0),
            .targeting = livingParty,
            .description = "提高全队的攻击。"},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 20, sk(S::rMonster_Rearing, 25)),
            .potency = 1,
            .cooldown = 40,
            .cost = 500,
            .attack = set3(P::mAbility_CreatureAttackBoostAll, 1),
            .targeting = livingParty},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 30, sk(S::rMonster_Rearing, 45)),
            .potency = 1,
            .cooldown = 60,
            .cost = 800,
            .attack = set3(P::mAbility_CreatureAttackBoostAll, 2),
            .targeting = livingParty}},
          spellAttack("凶猛之队", "ab_ViciousParty_", false));
    // Costs, cooldowns and locks match the attack chain tier by tier; a change to the balance of
    // one usually concerns the other. Its last row is the upper end of both the creature list
    // below and the search in knowsAnySpell.
    chain({mCreatureDefenceBoostAll1, mCreatureDefenceBoostAll2, mCreatureDefenceBoostAll3},
          {{.coins = 2,
            .lock = sk(S::rMagicRestoration, 10, sk(S::rMonster_Rearing, 15)),
            .potency = 1,
            .cooldown = 30,
            .cost = 300,
            .attack = set3(P::mAbility_CreatureDefenceBoostAll, 0),
            .targeting = livingParty,
            .description = "提高全队的防御。"},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 20, sk(S::rMonster_Rearing, 25)),
            .potency = 1,
            .cooldown = 40,
            .cost = 500,
            .attack = set3(P::mAbility_CreatureDefenceBoostAll, 1),
            .targeting = livingParty},
           {.coins = 2,
            .lock = sk(S::rMagicRestoration, 30, sk(S::rMonster_Rearing, 45)),
            .potency = 1,
            .cooldown = 60,
            .cost = 800,
            .attack = set3(P::mAbility_CreatureDefenceBoostAll, 2),
            .targeting = livingParty}},
          spellAttack("坚韧之队", "ab_ToughParty_", false));
    endPage();
    // Leaves no skill or category behind, so a row built later does not end up among the creature
    // spells by accident.
    skills(nullptr, nullptr);
    mCurrentCategory = nullptr;

    cUtil::log("Database ability BH loaded! Total=" + std::to_string(mTotal) +
               cTextCol::gold(", total ABILITY COINS=" + std::to_string(mAbilityCointsCounter)));

    // Appends the rows from one index to the other, both included, and skips gaps. It goes by
    // index alone and looks neither at category nor at locks, so any row given an index inside a
    // range joins that list.
    auto ids = [](int from, int to, std::vector<cAbilityData*>& out) {
        for (int i = from; i <= to; ++i)
            if (cAbilityData* a = getSafe(i)) out.push_back(a);
    };
    // Emptied first because ids only appends; a second load would otherwise list every spell
    // twice.
    mUseableSpellsForPlayerAI_Healing.clear();
    mUseableSpellsForPlayerAI_Generic.clear();
    mUseableSpellsForPlayerAI_Creature.clear();
    // Covers the instant heal and the regeneration, provided that their indices follow each other.
    ids(mHealthBoost1->mIndexInDatabase, mHealthRegen3->mIndexInDatabase, mUseableSpellsForPlayerAI_Healing);
    ids(mMagicAttackBuff1->mIndexInDatabase, mMagicDefenceBuff3->mIndexInDatabase, mUseableSpellsForPlayerAI_Generic);
    // The same range once more: the generic list contains the healing spells too, so the two lists
    // overlap and are not alternatives.
    ids(mHealthBoost1->mIndexInDatabase, mHealthRegen3->mIndexInDatabase, mUseableSpellsForPlayerAI_Generic);
    ids(mManaRegen1->mIndexInDatabase, mManaRegen3->mIndexInDatabase, mUseableSpellsForPlayerAI_Generic);
    // From the first fire ball to the last disease tier, which spans the four destructive pages in
    // one range.
    ids(mProjectile_Fire1->mIndexInDatabase, mAOEDisease_3->mIndexInDatabase, mUseableSpellsForPlayerAI_Generic);
    // The creature spells go only into their own list; the generic one does not take this range.
    ids(mCreatureHealthBoost1->mIndexInDatabase, mCreatureDefenceBoostAll3->mIndexInDatabase,
        mUseableSpellsForPlayerAI_Creature);
}
