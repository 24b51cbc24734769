// The builders that derive a recipe from its result item: weapons and ammunition, armour, magic
// weaving; and jewellery, whose rows name the buff their gems carry.
#include <cassert>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "combat/cBuff.h"
#include "combat/cElementData.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "core/cUtil.h"
#include "entities/cSkillData.h"
#include "items/cEquipSlotData.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "rules/cAction.h"
#include "text/cLanguage.h"

namespace {
using I = DBItemBH;
using S = DBSkillBH;

// One ingredient at its base quantity, before any multiplier.
struct Need {
    cItemData* item;
    // May be fractional, such as 7.5: the cut to a whole number comes after the slot's factor has
    // been applied.
    float quantity;
};
using Needs = std::vector<Need>;

// Hands a derived list to crIngredientsSub, which keeps every quantity at 1 or more and truncates it.
void toLists(const Needs& needs, float mult, std::vector<cItemData*>& items, std::vector<int>& quantities) {
    // Handles one to four needs, with one crIngredientsSub overload for each count. An empty list
    // leaves items and quantities as they were, which the builders read as no derived ingredients.
    // A fifth need trips the assert, and with asserts off would yield no list at all, so a longer
    // recipe needs a new overload and a new case.
    auto q = [&](size_t i) { return needs[i].quantity * mult; };
    switch (needs.size()) {
    case 1:
        DBRecipeBH::crIngredientsSub(items, quantities, needs[0].item, q(0));
        break;
    case 2:
        DBRecipeBH::crIngredientsSub(items, quantities, needs[0].item, q(0), needs[1].item, q(1));
        break;
    case 3:
        DBRecipeBH::crIngredientsSub(items, quantities, needs[0].item, q(0), needs[1].item, q(1), needs[2].item, q(2));
        break;
    case 4:
        DBRecipeBH::crIngredientsSub(items, quantities, needs[0].item, q(0), needs[1].item, q(1), needs[2].item, q(2),
                                     needs[3].item, q(3));
        break;
    default:
        assert(needs.empty());
        break;
    }
}

int levelOf(const cItemData* resultIn) {
    // No result item counts as level 0, which gives difficulty 0, skill level 0 and a reward of
    // its fixed parts alone.
    return resultIn ? resultIn->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC : 0;
}

// Difficulty is the level over 200; the skill level is that times 100, both in 32-bit floats and
// truncated, which is why levels 106 and 118 come out at 52 and 58.
float difficultyOf(int level) {
    return static_cast<float>(level) / 200.0f;
}
int skillLevelOf(float difficulty) {
    const float hundredths = difficulty * 100.0f;
    // Rounding here instead of cutting would raise such rows by one skill level and, through
    // masteryReward, enlarge their rewards as well.
    return static_cast<int>(hundredths);
}

// Gold, experience for every player and experience in the craft, all growing with the skill level squared.
cReward* masteryReward(int skillLevel, cSkillData* craft) {
    // Skill level 50 gives sq = 2500, so 26500 gold, 26000 player experience and 13000 craft
    // experience; level 0 leaves 1500, 1000 and 500. The reward goes to keepReward, so the row can
    // point at it without owning it.
    const int sq = skillLevel * skillLevel;
    return DBRecipeBH::keepReward(
        std::make_unique<cReward>(cAction::crItemGive(I::rGold, 1500 + 10 * sq, nullptr),
                                  cAction::crPlayerExp(static_cast<float>(1000 + 10 * sq), true, false, nullptr),
                                  cAction::crSkillExp(craft, static_cast<float>(500 + 5 * sq), false, nullptr)));
}

// ---- Weapons ----

struct WeaponSkillItems {
    // Used with baneCount by the baneic tier; salts serves the ancient spirit tier and scale the
    // dragon tier, so a weapon row reads just the part its tier needs.
    cItemData* bane;
    float baneCount;
    cItemData* salts;
    cItemData* scale;
};

WeaponSkillItems weaponSkillItems(const cSkillData* skill) {
    // The test of skill itself stops a weapon with no skill from matching a DBSkillBH pointer that
    // is null too; such a weapon falls through to the last return.
    if (skill && (skill == S::rLongSwords || skill == S::rBows))
        return {I::rBaneCrystal, 12, I::rSpiritSaltsFire, I::rDragonScaleFire};
    if (skill && skill == S::rAxes) return {I::rBaneCrystal, 12, I::rSpiritSaltsEarth, I::rDragonScaleEarth};
    if (skill && skill == S::rDaggers) return {I::rBaneCrystal, 9, I::rSpiritSaltsEarth, I::rDragonScaleEarth};
    if (skill && skill == S::rBlunts) return {I::rBaneCrystal, 9, I::rSpiritSaltsIce, I::rDragonScaleIce};
    if (skill && skill == S::rPolearms) return {I::rBaneRock, 7, I::rSpiritSaltsIce, I::rDragonScaleIce};
    if (skill && (skill == S::rGreatSwords || skill == S::rGreatAxes || skill == S::rGreatBlunts))
        return {I::rBaneRock, 7, I::rSpiritSaltsDark, I::rDragonScaleDark};
    // Staves, crossbows, any other skill and none.
    return {I::rBaneRock, 7, I::rSpiritSaltsLight, I::rDragonScaleLight};
}

// A metal's five rows: base quantities of its small ingot, the fifth adding a medium one.
Needs metalRun(int position, cItemData* small, cItemData* medium, std::initializer_list<float> smalls, float fifthSmall,
               float fifthMedium) {
    // With four entries in smalls, positions 0 to 3 pick from them, position 4 is the mixed row,
    // and a later one gets an empty list. For iron weapons that is 2, 4, 8 and 11 small ingots,
    // then 5 small with 1 medium, then nothing.
    if (position < static_cast<int>(smalls.size())) return {{small, *(smalls.begin() + position)}};
    if (position == static_cast<int>(smalls.size())) return {{small, fifthSmall}, {medium, fifthMedium}};
    return {};
}

Needs weaponNeeds(int tier, int position, const cSkillData* skill) {
    // The position matters in the iron, steel, gold and dragon tiers; the others give the same
    // list to each row of the run, however long it is. The item pointers are read at call time, so
    // DBItemBH has to be filled before the recipes load.
    switch (tier) {
    case DBRecipeBH::WEAPTIER_IRON:
        return metalRun(position, I::rSmithing_Ingot_Iron_S, I::rSmithing_Ingot_Iron_M, {2, 4, 8, 11}, 5, 1);
    case DBRecipeBH::WEAPTIER_STEEL:
        return metalRun(position, I::rSmithing_Ingot_Steel_S, I::rSmithing_Ingot_Steel_M, {2, 4, 8, 11}, 5, 1);
    case DBRecipeBH::WEAPTIER_GOLD:
        return metalRun(position, I::rSmithing_Ingot_Gold_S, I::rSmithing_Ingot_Gold_M, {3, 6, 10, 14}, 7, 2);
    case DBRecipeBH::WEAPTIER_MID_1:
        return {{I::rSmithing_Ingot_Steel_M, 7}, {I::rSmithing_Ingot_Gold_S, 5}};
    case DBRecipeBH::WEAPTIER_MID_2:
        return {{I::rSmithing_Ingot_Steel_M, 12}, {I::rSmithing_Ingot_Gold_M, 5}};
    case DBRecipeBH::WEAPTIER_MID_3:
        return {{I::rSmithing_Ingot_Gold_S, 10}, {I::rSmithing_Ingot_Gold_M, 9}};
    case DBRecipeBH::WEAPTIER_SINROCK:
        return {{I::rSmithing_Ingot_Iron_L, 5}, {I::rSmithing_Ingot_Gold_M, 10}};
    case DBRecipeBH::WEAPTIER_BETWEEN_SINROCK_BANEIC:
        return {{I::rSmithing_Ingot_Iron_L, 15}, {I::rSmithing_Ingot_Gold_M, 15}};
    case DBRecipeBH::WEAPTIER_BANEIC: {
        // The weapon's skill decides both the bane item and its count: 12 crystals for a bow, 9
        // for a dagger, 7 rocks for a polearm.
        const WeaponSkillItems s = weaponSkillItems(skill);
        return {{I::rSmithing_Ingot_Steel_L, 10}, {I::rSmithing_Ingot_Gold_M, 10}, {s.bane, s.baneCount}};
    }
    case DBRecipeBH::WEAPTIER_ANCIENTSPIRIT:
        return {{I::rSmithing_Ingot_Steel_L, 15},
                {I::rSmithing_Ingot_Gold_L, 10},
                {I::rSpiritSaltsGlowing, 5},
                {weaponSkillItems(skill).salts, 10}};
    case DBRecipeBH::WEAPTIER_AFTER_ANCIENTSPIRIT:
        return {{I::rSmithing_Ingot_Iron_L, 50}, {I::rSmithing_Ingot_Steel_L, 50}, {I::rSmithing_Ingot_Gold_L, 50}};
    case DBRecipeBH::WEAPTIER_DRAGON: {
        // Three rows long: each position raises the horn and scale counts, the third moves to
        // medium ingots, and a fourth row would come out with no ingredients.
        cItemData* scale = weaponSkillItems(skill).scale;
        if (position == 0) return {{I::rSmithing_Ingot_Legendary_S, 10}, {I::rDragonHorn, 5}, {scale, 7}};
        if (position == 1)
            return {{I::rSmithing_Ingot_Legendary_S, 20}, {I::rDragonHorn, 15}, {scale, 15}, {I::rDragonScaleGold, 3}};
        if (position == 2)
            return {{I::rSmithing_Ingot_Legendary_M, 15}, {I::rDragonHorn, 30}, {scale, 22}, {I::rDragonMoltenCore, 5}};
        return {};
    }
    case DBRecipeBH::WEAPTIER_VALCHIST:
        return {{I::rSmithing_Ingot_Legendary_M, 50}, {I::rValchistHorn, 15}, {I::rValchistHeart, 3}};
    case DBRecipeBH::WEAPTIER_VELLMOOR:
        return {{I::rSmithing_Ingot_Legendary_L, 30}, {I::rDragonMoltenCore, 20}, {I::rValchistHeart, 20}};
    default:
        return {};
    }
}

// ---- Armour and weaving: the slot's factor and column ----

enum Column { HEAD, TORSO, ARMS, GLOVES, LEGS, BOOTS };

struct SlotScale {
    // Combined factor: the heavy armour share times the slot's own, applied to each base quantity
    // derived from the tier.
    float mult;
    // Index into the per-slot tables of armourNeeds and weavingNeeds, whose entries follow the
    // order of the Column enum: reordering either one alone would give slots each other's
    // materials.
    Column column;
};

bool inSlot(const cItemData* item, const cEquipSlotData* slot) {
    // A slot that isn't set matches nothing. The item itself is not checked, so callers must pass
    // a real one.
    return slot && item->mEquipmentSlot == slot->mIndexInDatabase;
}

// Heavy armour needs a quarter more; the slot scales that and picks the column. Shields and any
// other slot keep the factor and take the head column.
SlotScale slotScale(const cItemData* resultIn) {
    float mult = resultIn->mSkillData && resultIn->mSkillData == S::rArmourHeavy ? 1.25f : 1.0f;
    using E = DBEquipSlotBH;
    // Built on each call, so it reads the slot pointers as they are now; a static table would
    // freeze what they were at the first call.
    const std::pair<const cEquipSlotData*, SlotScale> slots[] = {
        {E::EQUIP_SLOT_HEAD, {0.9f, HEAD}}, {E::EQUIP_SLOT_TORSO, {1.7f, TORSO}},
        {E::EQUIP_SLOT_ARMS, {1.2f, ARMS}}, {E::EQUIP_SLOT_GLOVES, {0.85f, GLOVES}},
        {E::EQUIP_SLOT_LEGS, {1.4f, LEGS}}, {E::EQUIP_SLOT_BOOTS, {1.14f, BOOTS}}};
    // Heavy boots: 1.25 * 1.14 = 1.425, so a base of 8 gives 11.4 and the recipe asks for 11.
    for (const auto& [slot, scale] : slots)
        if (inSlot(resultIn, slot)) return {mult * scale.mult, scale.column};
    return {mult, HEAD};
}

Needs armourNeeds(int tier, int position, Column c) {
    using D = DBRecipeBH;
    // One entry per column, from head to boots, so head takes shards and torso rocks. The column
    // has to stay within these six, as it indexes the arrays unchecked.
    cItemData* const bane[] = {I::rBaneShard, I::rBaneRock,    I::rBaneCrystal,
                               I::rBaneShard, I::rBaneCrystal, I::rBaneCrystal};
    cItemData* const salts[] = {I::rSpiritSaltsFire, I::rSpiritSaltsIce,   I::rSpiritSaltsEarth,
                                I::rSpiritSaltsDark, I::rSpiritSaltsLight, I::rSpiritSaltsIce};
    cItemData* const scale[] = {I::rDragonScaleFire, I::rDragonScaleIce,   I::rDragonScaleEarth,
                                I::rDragonScaleDark, I::rDragonScaleLight, I::rDragonScaleIce};
    const Need lich[] = {{I::rLichFang, 8}, {I::rLichSpirit, 15}, {I::rLichBlood, 6},
                         {I::rLichFang, 5}, {I::rLichSkull, 12},  {I::rLichSkull, 10}};
    const Need wraith[] = {{I::rWraithGem, 20},  {I::rWraithSoul, 20}, {I::rWraithGem, 18},
                           {I::rWraithSoul, 18}, {I::rWraithGem, 20},  {I::rWraithSoul, 20}};
    cItemData* const felwormFirst[] = {I::rFelwormHornGold,  I::rFelwormHornDark,  I::rFelwormScale,
                                       I::rFelwormScaleGold, I::rFelwormScaleDark, I::rFelwormScale};
    cItemData* const felwormSecond[] = {I::rFelwormHide,     I::rFelwormHideDark, I::rFelwormHide,
                                        I::rFelwormHideGold, I::rFelwormHide,     I::rFelwormHideGold};
    const Need naric[] = {{I::rNaricScale, 6}, {I::rNaricHorn, 9}, {I::rNaricScaleFire, 6},
                          {I::rNaricScale, 5}, {I::rNaricHorn, 7}, {I::rNaricScaleFire, 5}};
    // Shared base of three needs; the lich and wraith tiers add one of their own to a copy.
    const Needs valchist = {{I::rSmithing_Ingot_Legendary_M, 30}, {I::rValchistHorn, 10}, {I::rValchistHeart, 2}};
    switch (tier) {
    case D::ARMTIER_SNAKESKIN: {
        const float snake[] = {4, 6, 7, 9, 12};
        const float iron[] = {0, 1, 2, 2, 3};
        // The first row leaves iron out rather than passing its 0, because quantityOf would raise
        // that to 1.
        if (position == 0) return {{I::rSnakeSkin_Green, snake[0]}};
        // Position 4 for a torso that isn't heavy: 3 * 1.7 = 5.1 and 12 * 1.7 = 20.4, so 5 iron
        // ingots and 20 skins.
        if (position < 5) return {{I::rSmithing_Ingot_Iron_S, iron[position]}, {I::rSnakeSkin_Green, snake[position]}};
        return {};
    }
    case D::ARMTIER_IRON:
        return metalRun(position, I::rSmithing_Ingot_Iron_S, I::rSmithing_Ingot_Iron_M, {3, 4, 6, 8}, 3, 1);
    case D::ARMTIER_STEEL:
        return metalRun(position, I::rSmithing_Ingot_Steel_S, I::rSmithing_Ingot_Steel_M, {2, 3, 6, 8}, 3, 1);
    case D::ARMTIER_GOLD:
        return metalRun(position, I::rSmithing_Ingot_Gold_S, I::rSmithing_Ingot_Gold_M, {3, 5, 9, 12}, 4, 1);
    case D::ARMTIER_BANEIC:
        return {{I::rSmithing_Ingot_Steel_L, 8}, {I::rSmithing_Ingot_Gold_M, 7}, {bane[c], 7}};
    case D::ARMTIER_ANCIENTSPIRIT:
        return {{I::rSmithing_Ingot_Steel_L, 13},
                {I::rSmithing_Ingot_Gold_L, 7},
                {I::rSpiritSaltsGlowing, 4},
                {salts[c], 9}};
    case D::ARMTIER_DRAGON:
        // The fraction counts because the factor comes first: a heavy torso needs 7.5 * 2.125 =
        // 15.9, so 15 scales, where a base cut to 7 would give 14.
        if (position == 0)
            return {
                {I::rSmithing_Ingot_Legendary_S, 7}, {I::rDragonHorn, 4}, {scale[c], 7.5f}, {I::rDragonScaleGold, 2}};
        if (position == 1)
            return {
                {I::rSmithing_Ingot_Legendary_S, 15}, {I::rDragonHorn, 11}, {scale[c], 15}, {I::rDragonMoltenCore, 2}};
        if (position == 2)
            return {{I::rSmithing_Ingot_Legendary_M, 9},
                    {I::rDragonHorn, 18},
                    {scale[c], 22.5f},
                    {I::rDragonMoltenCore, 4}};
        return {};
    case D::ARMTIER_VALCHIST:
        return valchist;
    case D::ARMTIER_LICH: {
        // Copying leaves the const base alone, and the added need brings the list to the four that
        // toLists can take.
        Needs n = valchist;
        n.push_back(lich[c]);
        return n;
    }
    case D::ARMTIER_WRAITH: {
        Needs n = valchist;
        n.push_back(wraith[c]);
        return n;
    }
    case D::ARMTIER_VELLMOOR:
        return {{I::rSmithing_Ingot_Legendary_L, 16}, {I::rDragonMoltenCore, 10}, {I::rValchistHeart, 10}};
    // Light and heavy tiers that ask for the same things share a list; the difference comes from
    // slotScale. Arms with a base of 7 need 8.4, so 8, without the heavy factor, and 10.5, so 10,
    // with it.
    case D::ARMTIER_LIGHT_BLACK:
    case D::ARMTIER_HEAVY_CAVALIER:
        return {{I::rSmithing_Ingot_Steel_M, 7}, {I::rSmithing_Ingot_Gold_M, 4}, {I::rSnakeSkin_Rainbow, 6}};
    case D::ARMTIER_LIGHT_ASSASSIN:
    case D::ARMTIER_HEAVY_STURDY:
        return {{I::rSmithing_Ingot_Gold_S, 5}, {I::rSmithing_Ingot_Gold_M, 6}};
    case D::ARMTIER_LIGHT_FELWORM:
        return {{I::rSmithing_Ingot_Iron_L, 4},
                {I::rSmithing_Ingot_Gold_M, 7},
                {felwormFirst[c], 4},
                {felwormSecond[c], 3}};
    case D::ARMTIER_HEAVY_NARIC:
        return {{I::rSmithing_Ingot_Iron_L, 4}, {I::rSmithing_Ingot_Gold_M, 7}, naric[c]};
    case D::ARMTIER_LIGHT_SPIRITWORN:
    case D::ARMTIER_HEAVY_CHAMPION:
        return {{I::rSmithing_Ingot_Iron_L, 10}, {I::rSmithing_Ingot_Gold_M, 10}};
    case D::ARMTIER_LIGHT_DECEIT:
    case D::ARMTIER_HEAVY_FALLENKNIGHT:
        return {{I::rSmithing_Ingot_Iron_L, 20}, {I::rSmithing_Ingot_Steel_L, 20}, {I::rSmithing_Ingot_Gold_L, 20}};
    default:
        return {};
    }
}

// Whether the weaving tables hold a list for this tier and run position at all.
Needs weavingNeeds(int tier, int position, Column c) {
    using D = DBRecipeBH;
    // An empty result matters more than in the armour tables: crMagicWeaving then keeps the lists
    // the row gave. The silk, dimlit, spellweave, naiad and dragon tiers are limited by position;
    // the other cases answer at any position.
    cItemData* const linenS = I::rMagicWeaving_Linen_S;
    const Need naiad[] = {{I::rNaiadBlessing, 6}, {I::rNaiadSkull, 10}, {I::rNaiadSpirit, 6},
                          {I::rNaiadBlessing, 5}, {I::rNaiadSpirit, 7}, {I::rNaiadBlessing, 5}};
    cItemData* const scale[] = {I::rDragonScaleFire, I::rDragonScaleIce,   I::rDragonScaleEarth,
                                I::rDragonScaleDark, I::rDragonScaleLight, I::rDragonScaleIce};
    const Need demon[] = {{I::rDemonWing, 20}, {I::rDemonHornBlack, 20}, {I::rDemonWingBlack, 18},
                          {I::rDemonHorn, 18}, {I::rDemonWing, 20},      {I::rDemonWingBlack, 20}};
    switch (tier) {
    case D::ARMTIER_SILK:
        if (position == 0) return {{linenS, 3}};
        if (position == 1) return {{linenS, 4}};
        return {};
    case D::ARMTIER_DIMLIT:
        if (position == 0) return {{linenS, 6}};
        return {};
    case D::ARMTIER_SPELLWEAVE:
        if (position == 0) return {{linenS, 8}};
        if (position == 1) return {{linenS, 4}, {I::rMagicWeaving_Linen_M, 2}};
        return {};
    case D::ARMTIER_NAIAD:
        if (position == 0) return {{linenS, 8}, {I::rMagicWeaving_LinenQuality_S, 2}, naiad[c]};
        // The second naiad row takes half as much again of the slot's item. Gloves: 5 * 1.5 = 7.5,
        // times 0.85 = 6.375, so 6.
        if (position == 1)
            return {{linenS, 12}, {I::rMagicWeaving_LinenQuality_S, 4}, {naiad[c].item, naiad[c].quantity * 1.5f}};
        return {};
    case D::ARMTIER_SHAMAN:
        return {{I::rMagicWeaving_Linen_M, 6}, {I::rMagicWeaving_LinenQuality_S, 10}, {I::rSnakeSkin_Rainbow, 6}};
    case D::ARMTIER_DRAGON:
        if (position == 0)
            return {{I::rMagicWeaving_LinenLegendary_S, 4},
                    {I::rDragonHorn, 4},
                    {scale[c], 7.5f},
                    {I::rDragonScaleGold, 2}};
        if (position == 1)
            return {{I::rMagicWeaving_LinenLegendary_S, 10},
                    {I::rDragonHorn, 11},
                    {scale[c], 15},
                    {I::rDragonMoltenCore, 2}};
        // Weaving has two dragon rows against three in armour, so a third in the run falls back to
        // the row's own lists.
        return {};
    case D::ARMTIER_VELLMOOR:
        return {{I::rMagicWeaving_LinenLegendary_L, 10}, {I::rDragonMoltenCore, 5}, {I::rValchistHeart, 5}};
    case D::ARMTIER_MAGELORE:
        return {{I::rMagicWeaving_LinenQuality_M, 4}, {I::rMagicWeaving_LinenBrilliant_S, 6}};
    case D::ARMTIER_CASTERS:
        return {{I::rMagicWeaving_LinenQuality_M, 9}, {I::rMagicWeaving_LinenBrilliant_S, 11}};
    case D::ARMTIER_UNWAVERING:
        return {{I::rMagicWeaving_Linen_L, 4}, {I::rMagicWeaving_LinenBrilliant_S, 19}};
    case D::ARMTIER_BONESOUL:
        return {{I::rMagicWeaving_Linen_L, 8}, {I::rMagicWeaving_LinenBrilliant_M, 2}};
    case D::ARMTIER_HOLLOWCURSE:
        return {{I::rMagicWeaving_LinenQuality_L, 10}, {I::rMagicWeaving_LinenBrilliant_M, 5}};
    case D::ARMTIER_DEATHMARE:
        return {{I::rMagicWeaving_Linen_L, 20},
                {I::rMagicWeaving_LinenQuality_L, 20},
                {I::rMagicWeaving_LinenBrilliant_L, 20}};
    case D::ARMTIER_DEMONSOUL:
        return {{I::rMagicWeaving_LinenLegendary_M, 20}, {I::rValchistHorn, 5}, {I::rValchistHeart, 2}, demon[c]};
    default:
        return {};
    }
}
} // namespace

// Builds a weapon row whose ingredients come from its tier, its place in the run and the weapon's
// skill. Rows of one tier have to be built one after another in the intended order, since nothing
// but the call order tells the third iron weapon from the first.
void DBRecipeBH::crWeap(cRecipeData*& refIn, cItemData* resultIn, int tierIn,
                        const std::vector<cItemData*>* itemDataIngredients_ExtraThatsFlexible, cLock* lockOverrideIn,
                        bool lockedOnNewGame, int finalSkillLvlOverride) {
    // Advances first: the lookup below reads mTierCurrentCount as this row's own position.
    tierCursor_Advance(tierIn);
    std::vector<cItemData*> items;
    std::vector<int> quantities;
    toLists(weaponNeeds(tierIn, mTierCurrentCount, resultIn ? resultIn->mSkillData : nullptr), 1.0f, items, quantities);
    const float difficulty = difficultyOf(levelOf(resultIn));
    const int base = skillLevelOf(difficulty);
    // The reward follows the weapon's own level even where the row asks for a lower skill level.
    cReward* reward = masteryReward(base, S::rCraft_WeaponSmith);
    // A value from 0 up replaces the level, so 0 is a real override and a negative one means none.
    // A level 100 weapon with override 30 asks for skill 30 but pays the reward for 50.
    const int skillLevel = finalSkillLvlOverride >= 0 ? finalSkillLvlOverride : base;
    cRecipeData* r = cr(refIn, S::rCraft_WeaponSmith, skillLevel, lockOverrideIn, lockedOnNewGame, true, difficulty,
                        resultIn, items.empty() ? nullptr : &items, items.empty() ? nullptr : &quantities,
                        itemDataIngredients_ExtraThatsFlexible, 0, 0.0f, "", BASETYPE_GENERIC, reward,
                        MASTERY_TOTALNEEDED_WEAPONSMITH);
    r->mCanIncreaseMaxUniqueBuffSlots = true;
}

// Takes the level directly instead of from the item, and asks for one of each ingredient. A weapon
// row of the same tier straight after it gets position 1, not 0, because tierCursor_Advance still
// sees the tier unchanged.
void DBRecipeBH::crAmmo(cRecipeData*& refIn, int difficultyLevelIn, cItemData* resultIn, cItemData* itemDataIngredient,
                        cItemData* itemDataIngredientOther, int quantityProduced, cLock* lockOverrideIn,
                        bool lockedOnNewGame) {
    // Ammunition restarts the run count but keeps the tier.
    mTierCurrentCount = 0;
    std::vector<cItemData*> items;
    std::vector<int> quantities;
    // The second ingredient is optional; without it the one-item overload keeps a null out of the
    // list.
    if (itemDataIngredientOther)
        crIngredientsSub(items, quantities, itemDataIngredient, 1.0f, itemDataIngredientOther, 1.0f);
    else
        crIngredientsSub(items, quantities, itemDataIngredient, 1.0f);
    const float difficulty = difficultyOf(difficultyLevelIn);
    const int skillLevel = skillLevelOf(difficulty);
    cReward* reward = masteryReward(skillLevel, S::rCraft_WeaponSmith);
    cRecipeData* r =
        cr(refIn, S::rCraft_WeaponSmith, skillLevel, lockOverrideIn, lockedOnNewGame, true, difficulty, resultIn,
           &items, &quantities, nullptr, 0, 0.0f, "", BASETYPE_GENERIC, reward, MASTERY_TOTALNEEDED_WEAPONSMITH);
    r->mQuantityProducedMult = quantityProduced;
    r->mCanIncreaseMaxUniqueBuffSlots = false;
}

// A row's own itemReq wins over the tier's list here, the opposite of crMagicWeaving. Without
// itemReq the quantities are derived too, and quanReq is ignored.
void DBRecipeBH::crArmour(cRecipeData*& refIn, cItemData* resultIn, int tierIn, const std::vector<cItemData*>* itemReq,
                          const std::vector<int>* quanReq,
                          const std::vector<cItemData*>* itemDataIngredients_ExtraThatsFlexible, cLock* lockOverrideIn,
                          bool lockedOnNewGame) {
    // slotScale reads the item's skill and slot unchecked, so a result item is required, unlike in
    // crWeap.
    assert(resultIn);
    // Counts rows with their own list as well, so such a row still uses up a position in the run.
    tierCursor_Advance(tierIn);
    const SlotScale scale = slotScale(resultIn);
    std::vector<cItemData*> items;
    std::vector<int> quantities;
    const std::vector<cItemData*>* useItems = itemReq;
    const std::vector<int>* useQuantities = quanReq;
    if (!itemReq) {
        toLists(armourNeeds(tierIn, mTierCurrentCount, scale.column), scale.mult, items, quantities);
        useItems = items.empty() ? nullptr : &items;
        useQuantities = items.empty() ? nullptr : &quantities;
    }
    const int level = levelOf(resultIn);
    const float difficulty = difficultyOf(level);
    const int skillLevel = skillLevelOf(difficulty);
    if (resultIn == I::rBaneicHeartFullHelm)
        cUtil::log("BANIEC SKILLVL = " + std::to_string(skillLevel) + ", diff = " + fmt::format("{}", difficulty) +
                   ", lvl=" + std::to_string(level));
    cReward* reward = masteryReward(skillLevel, S::rCraft_ArmourSmith);
    cRecipeData* r = cr(refIn, S::rCraft_ArmourSmith, skillLevel, lockOverrideIn, lockedOnNewGame, true, difficulty,
                        resultIn, useItems, useQuantities, itemDataIngredients_ExtraThatsFlexible, 0, 0.0f, "",
                        BASETYPE_GENERIC, reward, MASTERY_TOTALNEEDED_ARMOURSMITH);
    r->mCanIncreaseMaxUniqueBuffSlots = true;
}

void DBRecipeBH::crMagicWeaving(cRecipeData*& refIn, cItemData* resultIn, int tierIn,
                                const std::vector<cItemData*>* itemReq, const std::vector<int>* quanReq,
                                const std::vector<cItemData*>* itemDataIngredients_ExtraThatsFlexible,
                                cLock* lockOverrideIn, bool lockedOnNewGame) {
    assert(resultIn);
    tierCursor_Advance(tierIn);
    const SlotScale scale = slotScale(resultIn);
    std::vector<cItemData*> items;
    std::vector<int> quantities;
    // Start from the row's own lists, which may be null and reach cr without the slot factor; that
    // factor applies to the tier's list alone.
    const std::vector<cItemData*>* useItems = itemReq;
    const std::vector<int>* useQuantities = quanReq;
    const Needs needs = weavingNeeds(tierIn, mTierCurrentCount, scale.column);
    if (!needs.empty()) {
        // The tier's own list wins over one the row gives.
        toLists(needs, scale.mult, items, quantities);
        useItems = &items;
        useQuantities = &quantities;
    }
    const float difficulty = difficultyOf(levelOf(resultIn));
    const int skillLevel = skillLevelOf(difficulty);
    cReward* reward = masteryReward(skillLevel, S::rCraft_MagicWeaving);
    cRecipeData* r = cr(refIn, S::rCraft_MagicWeaving, skillLevel, lockOverrideIn, lockedOnNewGame, true, difficulty,
                        resultIn, useItems, useQuantities, itemDataIngredients_ExtraThatsFlexible, 0, 0.0f, "",
                        BASETYPE_GENERIC, reward, MASTERY_TOTALNEEDED_MAGICEAVING);
    r->mCanIncreaseMaxUniqueBuffSlots = true;
}

// Makes a points-based gem recipe: no fixed item list is passed, and the flexible extras carry the
// ingredients, at least one of which is required. The buff fields are set on the row after cr
// returns it.
void DBRecipeBH::crJewelery(cRecipeData*& refIn, int skillLevelIn, float difficultyIn, int itemApplicationType,
                            cItemData* resultIn, float bufffFinalMult, int buffType, cElementData* buffType_Element,
                            std::shared_ptr<cAction> buffType_OnHitAction, int itemCraftTypePriorityIn,
                            float pointsRequiredIn, cReward* rewardIn,
                            const std::vector<cItemData*>* itemDataIngredients_ExtraThatsFlexible,
                            const std::vector<int>* quantityRequirementsIn, bool lockedOnNewGame,
                            cLock* lockOverrideIn) {
    assert(resultIn);
    // The name is built while buffType_OnHitAction still holds the action, as the pointer is moved
    // into the row further down. It serves as the recipe's name and as the end of the reward's; a
    // missing element is passed as index 0.
    const std::string name = cLanguage::buff_GetName_AsRecipe(
        buffType, buffType_Element ? buffType_Element->mIndexInDatabase : 0, buffType_OnHitAction.get());
    cSkillData* jewel = S::rCraft_JewelSmith;
    // The reward is renamed but not stored through keepReward here, so whoever passes it has to
    // keep it alive as long as the row.
    if (rewardIn)
        rewardIn->mName =
            (jewel ? jewel->getName() : std::string()) + " - " + cLanguage::REWARD_NAME_RECIPE_MASTERYOF + " " + name;
    cRecipeData* r =
        cr(refIn, jewel, skillLevelIn, lockOverrideIn, lockedOnNewGame, false, difficultyIn, resultIn, nullptr,
           quantityRequirementsIn, itemDataIngredients_ExtraThatsFlexible, itemCraftTypePriorityIn, pointsRequiredIn,
           name, BASETYPE_POINTSBASED, rewardIn, MASTERY_TOTALNEEDED_JEWELERY);
    r->mPowerUpGem_ItemApplicationType = itemApplicationType;
    r->mExtraIngredientsThatsFlexible_AtLeastOneIsRequired = true;
    r->mShowRecipeNameInResultItemSmartBox = true;
    r->mUniqueItemBuffToGiveItems = buffType;
    r->mUniqueItemBuffToGiveItems_FinalAmountMult = bufffFinalMult;
    r->mUniqueItemBuffToGiveItems_ElementData = buffType_Element;
    r->mUniqueItemBuffToGiveItems_Action = std::move(buffType_OnHitAction);
    // Records the application type on the item as well, so this call changes resultIn and not only
    // the new row.
    resultIn->createCraftData()->mPowerGem_EquipmentApplicationType = itemApplicationType;
}

bool DBRecipeBH::isPowerUpGem(const cRecipeData* r, int& itemApplicaitonType) {
    // Set before the early return, so a caller that gets false reads the none value instead of
    // what it passed in.
    itemApplicaitonType = POWERUPGEM__APPLICATION_NONE;
    // Checking mRelatedSkill first keeps a row without a skill from matching while
    // rCraft_JewelSmith is null.
    if (!r || !r->mRelatedSkill || r->mRelatedSkill != S::rCraft_JewelSmith) return false;
    itemApplicaitonType = r->mPowerUpGem_ItemApplicationType;
    return true;
}
