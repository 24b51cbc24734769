/*
 * Builds the shop table: 58 rows, 0 to 57, each with a stock list and at most one selling rule.
 * loadDatabase sizes the table and then calls the helper shop() once per row, which creates the
 * row through DBShop::cr, sets the rule fields and adds the items in the order listed. Item and
 * quest pointers are read while the rows are built, so the item table has to be loaded and the
 * quest rows made beforehand. A null item or quest pointer is logged and the build goes on, so one
 * absent row does not stop the table.
 */
#include "content/DBShopBH.h"

#include <initializer_list>
#include <string>

#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "core/cUtil.h"
#include "items/cItemData.h"

// Construction only records this object's address in mInstance; it makes no row. The rows and the
// shop pointers such as rElmson_Vlendo are filled by loadDatabase, so code that reaches the table
// through mInstance has to wait for that call as well. A value already in mInstance is overwritten
// without a check.
DBShopBH::DBShopBH() {
    mInstance = this;
}

namespace {

// The table names one quest rule only: Vlendo sells while his quest stands at its stage 1.
enum class Rule { None, FoundFirst, VlendosQuest };

// Makes the next row with room for exactly its stock, so no list grows while the table is built, sets its rule
// and adds the entries in order; a kind named twice is two entries.
void shop(cShopData*& ref, Rule rule, std::initializer_list<cItemData*> stock) {
    // ref is passed by reference because this call is what makes it point at the new row; the
    // lines below work through it, so none of them may come before. The size is the number of
    // entries named, not of items found: row 8 names two pickaxes and asks for room for 2, and if
    // one of them were null the row would still have room for 2 but get 1. The row's place follows
    // from the order of the calls.
    DBShop::cr(ref, static_cast<int>(stock.size()));
    // The flag belongs to the whole row, not to single entries, and it does not thin the stock
    // here: every non-null item is still added below. Without this rule the field keeps whatever
    // value cr gave it, as nothing here writes false.
    if (rule == Rule::FoundFirst) ref->mShopRule_HasToHaveFoundItemBeforeSelling = true;
    // The test is separate from the one above, but a row carries one Rule value, so at most one of
    // the two blocks runs. A row that needed both conditions would need a new enumerator that sets
    // both groups of fields.
    if (rule == Rule::VlendosQuest) {
        // The quest rows are made with the quest table, before any table loads; only a table built without
        // them (a tool, a test) lands here, and the shop then stays open rather than locked for good.
        if (!DBQuestBH::rElmson_Vlendo)
            cUtil::log("Warning: shop " + std::to_string(ref->mIndexInDatabase) +
                       " names a quest row that was not made; it opens without the quest");
        // The pointer is taken as it stands now, and it is stored even when null, which is the
        // case warned about above. A quest row made after this point would not reach the shop, so
        // the order is quest rows first, then this table.
        ref->mShopRule_LockedBehindQuestAt = DBQuestBH::rElmson_Vlendo;
        // The stage is set together with the quest and means something only beside it: with a null
        // quest the 1 is still stored, but there is no quest whose stage could be held against it.
        ref->mShopRule_LockedBehindQuestAt_Value = 1;
    }
    // Entries are added in the order in which the row names them, and repeats are not filtered.
    // Row 2 names rIron_Sword as its 5th and 13th entry, so with all items loaded addItem is
    // called 15 times, twice with that pointer; row 45 does the same with rSteelArrow, 4th and 6th
    // of 12. The list holds copies of the pointers taken when loadDatabase made the call, so a
    // change to an item pointer afterwards does not alter it.
    for (cItemData* kind : stock) {
        // A null here means the item pointer had not been set when the row's braces were
        // evaluated. It is tested before addItem, so the shop is never handed a null entry and the
        // warning below is reached only by nulls. The loop goes on, so the items after a gap are
        // still added; a row whose items are all null is still made, with nothing added to it.
        if (kind) {
            ref->addItem(kind);
            continue;
        }
        // The message gives the shop's row index, since a null pointer cannot say which item was
        // meant. To find the entry, look up the row with that number in loadDatabase and compare
        // its list with the items that did load. A row with three null entries logs three
        // identical lines.
        cUtil::log("Warning: shop " + std::to_string(ref->mIndexInDatabase) +
                   " names an item row that was not loaded; the entry is left out");
    }
}

} // namespace

// Each call below is one row, and the number in front of it is the row's position, so a row put in
// the middle moves all rows after it. The first argument is the pointer the row is known by and
// must differ from call to call, or the later row would take over the pointer of the earlier one.
// Take row 14: 13 items are named, cr gets 13, the quest and stage 1 are set, and addItem runs 13
// times if all the items are loaded.
void DBShopBH::loadDatabase() {
    // Has to come before the first shop() call, because each call makes a row in the table being
    // sized here. Adding a row means checking ARRAY_SIZE too: the calls below make 58, and nothing
    // in this function derives the size from them.
    setArraySize(ARRAY_SIZE);
    using I = DBItemBH;
    // These short names keep the rows readable. NONE takes neither rule branch in shop(), so both
    // groups of rule fields stay as cr left them. Row 0 is the plain case: 6 items, room for 6,
    // six addItem calls and no rule field written.
    constexpr Rule NONE = Rule::None;
    // Fourteen rows use this rule, among them the fishing shops and the library. The rule goes
    // with the shop and not with the item: rPickaxe stands behind it in rows 8, 17, 26, 34 and 45,
    // but row 56 sells the same item under NONE. When a new row repeats the stock of another, the
    // rule has to be chosen again.
    constexpr Rule FOUND_FIRST = Rule::FoundFirst;
    // Used by row 14 alone. The quest is named inside shop(), not in the row, so a second shop
    // tied to a different quest would need another enumerator with its own branch there, or a
    // quest passed as an argument.
    constexpr Rule VLENDOS_QUEST = Rule::VlendosQuest;
    /*  0 */ shop(rShop_Ashwick_Foddy_Kitchen, NONE,
                  {I::rWater, I::rApple, I::rPotato, I::rCarrot, I::rCabbage, I::rBreadRoll_S});
    /*  1 */ shop(rShop_Ashwick_Jospeth_CreatureShop, NONE, {I::rCreature_Bait_S, I::rCreature_SnareTrap_S});
    /*  2 */ shop(rShop_Ashwick_Henroth_WeaponShop, NONE,
                  {I::rWoodenArrow, I::rIron_LongHammer, I::rIron_Hatchet, I::rIron_Mace, I::rIron_Sword,
                   I::rIron_Estoc, I::rIron_SpikedMace, I::rIron_LongCleaver, I::rIron_BroadAxe, I::rIron_BastardSword,
                   I::rIron_Pole, I::rIron_Spear, I::rIron_Sword, I::rIron_Dagger, I::rIron_ShortSword});
    /*  3 */ shop(rShop_Ashwick_AMourey_ArmourShop, NONE,
                  {I::rWood_helm,         I::rIron_HalfHelm,      I::rWoodPlated_Brigandine,
                   I::rIron_Mail,         I::rWoodPlated_Bracers, I::rIron_Bracers,
                   I::rWoodPlated_Gloves, I::rIron_Gloves,        I::rWoodPlated_Schynbald,
                   I::rIron_Schynbalds,   I::rWoodPlated_Shoes,   I::rIron_TippedShoes,
                   I::rSnakeskin_Cap,     I::rSnakeskin_Jacket,   I::rSnakeskin_Bracers,
                   I::rSnakeskin_Gloves,  I::rSnakeskin_Leggings, I::rSnakeskin_Shoes,
                   I::rCotton_Wraps,      I::rCotton_Gloves,      I::rCotton_Shorts,
                   I::rCotton_Boots});
    /*  4 */ shop(rShop_Ashwick_WizardessJimeah_Alchemy, NONE,
                  {I::rHealth_S, I::rAlchemy_InfusionCrystals_S, I::rAlchemy_Catalyst_S, I::rBandage_S});
    /*  5 */ shop(rShop_Firlun_FishyTim_FishMerchant, FOUND_FIRST,
                  {I::rFishingRod_Basic, I::rFishingRod_Elm, I::rFishingBait_Bread, I::rFishingBait_Worm});
    /*  6 */ shop(rShop_Firlun_Coswin_Carpenter, NONE,
                  {I::rHealth_S, I::rCrudeWood_ShortBow, I::rOak_ShortBow, I::rOak_CrossBow, I::rWood_CrossBow,
                   I::rWoodenArrow, I::rCrossbowBolt_Wooden, I::rWood_Plank, I::rWood_KiteShield, I::rWood_LongCleaver,
                   I::rWood_HeavyClub, I::rWood_InfusedWand});
    /*  7 */ shop(rShop_Firlun_Milland_ArmourShop, NONE,
                  {I::rIron_Barbute, I::rIron_Hauberk, I::rIron_Vambraces, I::rIron_PlateGauntlets, I::rIron_Greaves,
                   I::rIron_Sabatons, I::rSnakeskin_Hood, I::rSnakeskin_StuddedJacket, I::rSnakeskin_StuddedBracrers,
                   I::rSnakeskin_StuddedGloves, I::rSnakeskin_StuddedLeggings, I::rSnakeskin_Boots});
    /*  8 */ shop(rShop_Firlun_Hoppson_Blacksmith, FOUND_FIRST, {I::rPickaxe, I::rPickaxe_Magic});
    /*  9 */ shop(rShop_Firlun_Rilleno_MagicWeaving, NONE,
                  {I::rMagicWeaving_Linen_S, I::rMagicWeaving_Linen_M, I::rWood_Wand, I::rWood_MidStaff, I::rSilk_Hat,
                   I::rSilk_Vest, I::rSilk_Bracelets, I::rSilk_Gloves, I::rSilk_Shorts, I::rSilk_Shoes});
    /* 10 */ shop(rElmson_GemmyLeGem, NONE,
                  {I::rJewelers_CrystalShard_S, I::rJewelers_CrystalShard_M, I::rSnakeSkin_Necklace, I::rIron_Ring});
    /* 11 */ shop(rElmson_Winholo, NONE,
                  {I::rLegTrap_S, I::rArrowBurst_S, I::rSnakeSkin_Protector, I::rIron_HeaterShield,
                   I::rIron_GreatShield, I::rSteelChain_Hood, I::rSteelChain_Jacket, I::rSteelChain_Bracers,
                   I::rSteelChain_Gloves, I::rSteelChain_Leggings, I::rSteelChain_Boots, I::rSteel_Helm,
                   I::rSteel_Hauberk, I::rSteel_Rerebraces, I::rSteel_Gauntlets, I::rSteel_Chausses,
                   I::rSteel_PlatedShoes});
    /* 12 */ shop(
        rElmson_Pleon, FOUND_FIRST,
        {I::rFishingBait_Bread, I::rFishingBait_Worm, I::rFishingRod_Basic, I::rFishingRod_Elm, I::rFishingRod_Lucky});
    /* 13 */ shop(rElmson_Mitten, NONE,
                  {I::rIron_ArmingSword, I::rIron_HeavyClaymore, I::rIron_DoubleAxe, I::rIron_DaneAxe, I::rIron_Lance,
                   I::rIron_Flail, I::rIron_HeavyClub, I::rOak_Staff, I::rElm_Wand, I::rIron_Rondel, I::rOak_LightBow,
                   I::rOak_RecurveBow, I::rOak_FortifiedBow, I::rOak_HeavyCrossBow, I::rOak_GreatCrossBow});
    /* 14 */ shop(rElmson_Vlendo, VLENDOS_QUEST,
                  {I::rWater, I::rHealth_S, I::rHealth_M, I::rMana_S, I::rWoodenArrow, I::rElmArrow,
                   I::rCrossbowBolt_Wooden, I::rCrossbowBolt_Iron, I::rLegTrap_S, I::rArrowBurst_S, I::rBandage_S,
                   I::rBandage_M, I::rEyedrops});
    /* 15 */ shop(rRhunden_SeasonySam, NONE,
                  {I::rWater, I::rSeasoning_S, I::rCabbage, I::rLemon, I::rBlackBerries, I::rBreadRoll_S,
                   I::rBreadRoll_M, I::rRawMeat_S, I::rFlooFruit});
    /* 16 */ shop(rRhunden_Troutman, FOUND_FIRST,
                  {I::rFishingBait_Bread, I::rFishingBait_Worm, I::rFishingBait_JuicyWorm, I::rFishingRod_Basic,
                   I::rFishingRod_Elm, I::rFishingRod_Lucky});
    /* 17 */ shop(rRhunden_Thenoth, FOUND_FIRST, {I::rPickaxe, I::rPickaxe_Magic});
    /* 18 */ shop(rRhunden_Firsteph, NONE,
                  {I::rElmArrow, I::rBarbedArrow, I::rIronArrow, I::rCrossbowBolt_Wooden, I::rCrossbowBolt_Steel,
                   I::rCrossbowBolt_Gold, I::rCrossbowBolt_Tempered, I::rGold_CrossBow, I::rGold_ShortBow,
                   I::rGold_Shard, I::rElm_Wand, I::rGold_LongHammer, I::rGold_Club, I::rGold_Pole,
                   I::rGold_LongCleaver, I::rGold_Hatchet, I::rGold_BastardSword, I::rGold_Sword});
    /* 19 */ shop(rRhunden_Dlemnir, NONE,
                  {I::rCreature_Bait_S, I::rCreature_Bait_M, I::rCreature_SnareTrap_S, I::rCreature_SnareTrap_M,
                   I::rCreature_MorphStone_S});
    /* 20 */ shop(rRhunden_Chemson, NONE,
                  {I::rHealth_S, I::rHealth_M, I::rMana_S, I::rMana_M, I::rAlchemy_InfusionCrystals_S,
                   I::rAlchemy_InfusionCrystals_M, I::rAlchemy_Catalyst_S, I::rAlchemy_Catalyst_M, I::rBandage_S,
                   I::rBandage_M, I::rEyedrops});
    /* 21 */ shop(rRhunden_Jheniver, NONE,
                  {I::rJewelers_CrystalShard_S, I::rJewelers_CrystalShard_M, I::rJewelers_CrystalShard_L,
                   I::rJewelers_Crystal_S, I::rGoblinCraft_Necklace, I::rGold_Ring, I::rIron_Ring});
    /* 22 */ shop(rRhunden_Poudlah, NONE,
                  {I::rLegTrap_S,        I::rLegTrap_M,       I::rArrowBurst_S,    I::rFireBomb_S,
                   I::rIceStorm_S,       I::rSteel_Shield,    I::rGold_Shield,     I::rGold_KiteShield,
                   I::rGoldChain_Cap,    I::rGoldChain_Vest,  I::rGoldChain_Cuffs, I::rGoldChain_Mitts,
                   I::rGoldChain_Shorts, I::rGoldChain_Shoes, I::rGold_KettleHat,  I::rGold_PlateMail,
                   I::rGold_Bracers,     I::rGold_Gloves,     I::rGold_Schynbalds, I::rGold_TippedShoes});
    /* 23 */ shop(rRhunden_Girello, NONE,
                  {I::rMagicWeaving_Linen_S, I::rMagicWeaving_Linen_M, I::rMagicWeaving_Linen_L,
                   I::rMagicWeaving_LinenQuality_S, I::rMagicWeaving_LinenQuality_M, I::rMagicWeaving_LinenQuality_L,
                   I::rSpellweave_Hood, I::rSpellweave_Robe, I::rSpellweave_Wraps, I::rSpellweave_HandCharms,
                   I::rSpellweave_LegWraps, I::rSpellweave_GemBoots});
    /* 24 */ shop(rRaderer_HotJohn, FOUND_FIRST,
                  {I::rLegendaryMushroom, I::rBerryBrew, I::rBlackBerries, I::rRedBerries, I::rSalt});
    /* 25 */ shop(rRaderer_Pepyun, NONE,
                  {I::rWater, I::rSeasoning_S, I::rSeasoning_M, I::rSalt, I::rLemon, I::rPotato, I::rCarrot,
                   I::rBreadRoll_M, I::rBreadRoll_L, I::rRawMeat_M});
    /* 26 */ shop(rRaderer_Dlenfin, FOUND_FIRST, {I::rPickaxe, I::rPickaxe_Magic});
    /* 27 */ shop(rRaderer_Slahsh, NONE,
                  {I::rArrowBurst_S, I::rFireBomb_M, I::rEarthBomb_M, I::rGravityPull_S, I::rSummonTrap_M,
                   I::rGold_QuickBlade, I::rElmArrow, I::rIronArrow, I::rSteelArrow, I::rCrossbowBolt_Wooden,
                   I::rCrossbowBolt_Steel, I::rCrossbowBolt_Gold, I::rCrossbowBolt_Solider, I::rTurtleCrossBow});
    /* 28 */ shop(rRaderer_Domyu, NONE,
                  {I::rGold_Barbute, I::rGold_Cuirass, I::rGold_Vambraces, I::rGold_PlateGauntlets, I::rGold_Greaves,
                   I::rGold_Sabatons, I::rGoldChain_Cowl, I::rGoldChain_Mail, I::rGoldChain_Vambraces,
                   I::rGoldChain_StuddedGloves, I::rGoldChain_StuddedLeggings, I::rGoldChain_HighBoots,
                   I::rGold_HeaterShield, I::rSteel_HeaterShield, I::rGold_StudShield});
    /* 29 */ shop(rRaderer_Yarrrn, NONE,
                  {I::rMagicWeaving_LinenQuality_S, I::rMagicWeaving_LinenQuality_M, I::rMagicWeaving_LinenQuality_L,
                   I::rMagicWeaving_LinenBrilliant_M, I::rMagicWeaving_LinenBrilliant_L,
                   I::rMagicWeaving_LinenLegendary_S, I::rShaman_Hood, I::rShaman_Robe, I::rShaman_Wraps,
                   I::rShaman_Gloves, I::rShaman_LegWraps, I::rShaman_Boots});
    /* 30 */ shop(rRaderer_Blossun, NONE,
                  {I::rJewelers_CrystalShard_M, I::rJewelers_CrystalShard_L, I::rJewelers_Crystal_S,
                   I::rJewelers_Crystal_M, I::rJewelers_Crystal_L, I::rAmuletFromBeyond, I::rCoreBurnt_Necklace,
                   I::rSpiderFang_Ring, I::rSunkenGem_Ring});
    /* 31 */ shop(rRaderer_Cradley, NONE,
                  {I::rHealth_S, I::rHealth_M, I::rHealth_L, I::rMana_S, I::rMana_M, I::rElixer_S,
                   I::rAlchemy_InfusionCrystals_S, I::rAlchemy_InfusionCrystals_M, I::rAlchemy_Catalyst_S,
                   I::rAlchemy_Catalyst_M, I::rBandage_S, I::rBandage_M, I::rEyedrops, I::rScentedSalts});
    /* 32 */ shop(rLorwyck_FeastMaker, NONE,
                  {I::rWater, I::rSeasoning_S, I::rSeasoning_M, I::rSalt, I::rLemon, I::rCabbage, I::rPear, I::rPeach});
    /* 33 */ shop(rLorwyck_SheechanFisher, FOUND_FIRST,
                  {I::rFishingBait_Bread, I::rFishingBait_Worm, I::rFishingBait_JuicyWorm, I::rFishingRod_Elm,
                   I::rFishingRod_Lucky});
    /* 34 */ shop(rLorwyck_Flelsin, FOUND_FIRST, {I::rPickaxe, I::rPickaxe_Magic, I::rPickaxe_Legendary});
    /* 35 */ shop(rLorwyck_Werline, NONE,
                  {I::rWoodenArrow, I::rBoneArrow, I::rSteelArrow, I::rCurfianArrow, I::rLegTrap_S, I::rLegTrap_M,
                   I::rLegTrap_L, I::rArrowBurst_S, I::rArrowBurst_M, I::rArrowBurst_L});
    /* 36 */ shop(rLorwyck_Onnagr, NONE,
                  {I::rFireBomb_S, I::rFireBomb_M, I::rFireBomb_L, I::rIceStorm_S, I::rIceStorm_M, I::rIceStorm_L,
                   I::rEarthBomb_S, I::rEarthBomb_M, I::rEarthBomb_L, I::rGravityPull_S, I::rGravityPull_M,
                   I::rGravityPull_L, I::rSummonTrap_S, I::rSummonTrap_M, I::rSummonTrap_L});
    /* 37 */ shop(rLorwyck_Juntilf, NONE,
                  {I::rJewelers_Crystal_M, I::rJewelers_Crystal_L, I::rJewelers_CrystalPotent_S,
                   I::rJewelers_CrystalPotent_M, I::rJewelers_CrystalPotent_L});
    /* 38 */ shop(rLorwyck_Drengal, NONE,
                  {I::rCreature_Bait_M, I::rCreature_Bait_L, I::rCreature_SnareTrap_M, I::rCreature_MorphStone_S,
                   I::rCreature_MorphStone_M});
    /* 39 */ shop(rLorwyck_Quen, NONE,
                  {I::rHealth_M, I::rHealth_L, I::rMana_M, I::rMana_L, I::rElixer_S, I::rAlchemy_InfusionCrystals_S,
                   I::rAlchemy_InfusionCrystals_M, I::rAlchemy_InfusionCrystals_L, I::rAlchemy_Catalyst_S,
                   I::rAlchemy_Catalyst_M, I::rBandage_S, I::rBandage_M, I::rBandage_L, I::rEyedrops, I::rScentedSalts,
                   I::rHealingSalve});
    /* 40 */ shop(rLorwyck_Lendry, NONE,
                  {I::rMagicWeaving_LinenQuality_S, I::rMagicWeaving_LinenQuality_M, I::rMagicWeaving_LinenQuality_L,
                   I::rMagicWeaving_LinenBrilliant_S, I::rMagicWeaving_LinenBrilliant_M,
                   I::rMagicWeaving_LinenBrilliant_L, I::rMagicWeaving_LinenLegendary_S,
                   I::rMagicWeaving_LinenLegendary_M, I::rMagicWeaving_LinenLegendary_L, I::rCasters_Diadam,
                   I::rCasters_Vestment, I::rCasters_Wraps, I::rCasters_HandCharms, I::rCasters_LegWraps,
                   I::rCasters_Boots, I::rSpellweave_GemBoots, I::rMageLore_Bracelets});
    /* 41 */ shop(rLorwyck_Ilsul, FOUND_FIRST, {I::rRatTail, I::rRawMeat_S, I::rRawMeat_M, I::rRawMeat_L});
    /* 42 */ shop(rShop_LorwyckLibrary, FOUND_FIRST,
                  {I::rLeisure_Book, I::rStory_Book, I::rTalesOfOld, I::rMamasRecipes, I::rFishWhisperer,
                   I::rTheOldPickaxe, I::rAnvilConfessions, I::rIdentifyingGems, I::rWhatCreaturesSay,
                   I::rCrashCrashBoom, I::rSpellTalk, I::rBookOfAgility, I::rBookOfProtection, I::rBookOfTheMind,
                   I::rLevelMeUp, I::rSoundsOfTheBroke, I::rValchistUnwoke, I::rStoryOfOurVellmoor});
    /* 43 */ shop(rCoulstell_Ressem, NONE,
                  {I::rWater, I::rSeasoning_S, I::rSeasoning_M, I::rSeasoning_L, I::rSalt, I::rSpecialSauce, I::rHoney,
                   I::rRichBaste});
    /* 44 */ shop(rCoulstell_Wetfish, FOUND_FIRST,
                  {I::rFishingRod_Basic, I::rFishingRod_OfGiantPower, I::rFishingRod_Legendary,
                   I::rFishingBait_JuicyWorm, I::rFishingBait_StickyMagic});
    /* 45 */ shop(rCoulstell_Dhortu, FOUND_FIRST,
                  {I::rPickaxe, I::rPickaxe_Magic, I::rPickaxe_Legendary, I::rSteelArrow, I::rIronArrow, I::rSteelArrow,
                   I::rCurfianArrow, I::rIceArrow, I::rCrossbowBolt_Gold, I::rCrossbowBolt_Tempered,
                   I::rCrossbowBolt_Champion, I::rCrossbowBolt_Ice});
    /* 46 */ shop(rCoulstell_Tranglin, NONE,
                  {I::rRockShield, I::rSinrockHeaterShield, I::rHollowcore_Cape, I::rHeavy_Belt, I::rKnights_Belt,
                   I::rChampionBascinet, I::rCavalierMail, I::rCavalierBracers, I::rChampionGauntlets,
                   I::rSturdyChausses, I::rAssassinsCowl, I::rAssassinsVest, I::rAssassinsBracers, I::rAssassinsGloves,
                   I::rAssassinsLeggings});
    /* 47 */ shop(rCoulstell_Nmolm, NONE,
                  {I::rCreature_Bait_M, I::rCreature_Bait_L, I::rCreature_SnareTrap_S, I::rCreature_SnareTrap_M,
                   I::rCreature_SnareTrap_L, I::rCreature_MorphStone_L, I::rCreature_MorphStone_Legendary});
    /* 48 */ shop(rCoulstell_Feelidne, NONE,
                  {I::rHealth_M, I::rHealth_L, I::rMana_M, I::rMana_L, I::rElixer_M, I::rAlchemy_InfusionCrystals_M,
                   I::rAlchemy_InfusionCrystals_L, I::rAlchemy_Catalyst_S, I::rAlchemy_Catalyst_M,
                   I::rAlchemy_Catalyst_L, I::rBandage_S, I::rBandage_M, I::rBandage_L, I::rEyedrops, I::rScentedSalts,
                   I::rHealingSalve, I::rBottledLeech, I::rStickyPaste});
    /* 49 */ shop(rRaderer_Mundurl, NONE, {I::rCreature_Bait_M, I::rCreature_SnareTrap_M, I::rCreature_MorphStone_S});
    /* 50 */ shop(rRogue_Alchemy, NONE,
                  {I::rHealth_S, I::rHealth_M, I::rHealth_L, I::rMana_S, I::rMana_M, I::rMana_L,
                   I::rAlchemy_InfusionCrystals_S, I::rAlchemy_InfusionCrystals_M, I::rAlchemy_InfusionCrystals_L,
                   I::rAlchemy_Catalyst_S, I::rAlchemy_Catalyst_M, I::rAlchemy_Catalyst_L, I::rBandage_S, I::rBandage_M,
                   I::rBandage_L, I::rEyedrops});
    /* 51 */ shop(rRogue_Cooking, FOUND_FIRST,
                  {I::rWater, I::rSeasoning_S, I::rCabbage, I::rLemon, I::rBlackBerries, I::rBreadRoll_S,
                   I::rBreadRoll_M, I::rBreadRoll_L, I::rRawMeat_S, I::rFlooFruit});
    /* 52 */ shop(rRogue_Weapon, NONE,
                  {I::rElmArrow,
                   I::rBarbedArrow,
                   I::rIronArrow,
                   I::rCrossbowBolt_Wooden,
                   I::rCrossbowBolt_Steel,
                   I::rCrossbowBolt_Gold,
                   I::rCrossbowBolt_Tempered,
                   I::rGold_CrossBow,
                   I::rGold_ShortBow,
                   I::rGold_Shard,
                   I::rWood_GlowingStick,
                   I::rWood_Sword,
                   I::rWood_HeavySword,
                   I::rWood_Axe,
                   I::rWood_LongCleaver,
                   I::rWood_Sharpstick,
                   I::rWood_Club,
                   I::rWood_HeavyClub,
                   I::rWood_Shiv,
                   I::rCrudeWood_ShortBow,
                   I::rWood_CrossBow});
    /* 53 */ shop(rRogue_Armour, NONE,
                  {I::rFireBomb_S, I::rFireBomb_M, I::rFireBomb_L, I::rIceStorm_S, I::rIceStorm_M, I::rIceStorm_L,
                   I::rEarthBomb_S, I::rEarthBomb_M, I::rEarthBomb_L, I::rGravityPull_S, I::rGravityPull_M,
                   I::rGravityPull_L, I::rSummonTrap_S, I::rSummonTrap_M, I::rSummonTrap_L});
    /* 54 */ shop(rRogue_Jewel, NONE,
                  {I::rJewelers_CrystalShard_S, I::rJewelers_CrystalShard_M, I::rJewelers_CrystalShard_L,
                   I::rJewelers_Crystal_S, I::rJewelers_Crystal_M, I::rJewelers_Crystal_L, I::rGoblinCraft_Necklace,
                   I::rGold_Ring, I::rIron_Ring});
    /* 55 */ shop(rRogue_MagicWeave, NONE,
                  {I::rMagicWeaving_Linen_S, I::rMagicWeaving_Linen_M, I::rMagicWeaving_Linen_L,
                   I::rMagicWeaving_LinenQuality_S, I::rMagicWeaving_LinenQuality_M, I::rMagicWeaving_LinenQuality_L,
                   I::rSpellweave_Hood, I::rSpellweave_Robe, I::rSpellweave_Wraps, I::rSpellweave_HandCharms,
                   I::rSpellweave_LegWraps, I::rSpellweave_GemBoots});
    /* 56 */ shop(rRogue_BlackSmith, NONE, {I::rPickaxe, I::rPickaxe_Magic, I::rPickaxe_Legendary});
    /* 57 */ shop(rRogue_CreatureShop, NONE,
                  {I::rCreature_Bait_S, I::rCreature_Bait_M, I::rCreature_Bait_L, I::rCreature_SnareTrap_S,
                   I::rCreature_SnareTrap_M, I::rCreature_SnareTrap_L, I::rCreature_MorphStone_S,
                   I::rCreature_MorphStone_M, I::rCreature_MorphStone_L});
    // mTotal is read after the last row is made, so the line reports the finished table. If the
    // table was empty when the load began, the 58 calls give Total=58; another number points to a
    // row added or removed. Items left out do not show up here, since they shorten a shop's stock
    // and not the table: look for the warnings logged before this line.
    cUtil::log("Database shop BH loaded! Total=" + std::to_string(mTotal));
}
