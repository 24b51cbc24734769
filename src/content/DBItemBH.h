/*
 * Declares the item table, the shared pointers through which other code names its rows, and the
 * groups that special drops are drawn from. The pointers and groups are static, so they are
 * reached without a table object and do not go away with one. Rows have to be built before a
 * pointer is used, and the groups have to be emptied before the equipment rows that fill them are
 * built. Row ids are tied to the icon names and, for ores and charcoals, to each other, so moving
 * a row affects more than its own field.
 */
#pragma once

#include <array>
#include <string_view>

#include "items/DBItem.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "platform/Component.h"

// The game's item table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself. Rows are built in their id order, which saves store.
class DBItemBH : public DBItem, public pf::Component {
public:
    // Sets the length of the sprite bank, so ids run from 0 to 2061. A row with a higher id would
    // have no icon loaded for it; raise this when adding rows at the end.
    static constexpr int TABLE_CAPACITY = 2062;
    // Craft type for drops that are plain ingredients. crMD gives such a drop the cooking skill,
    // while a type it does not know ends up with alchemy.
    static constexpr int CRAFT_SIMPLEINGREDIENT = 100;
    // The pack's item icons, "item_<id>" for each row.
    static constexpr std::string_view ITEM_ATLAS = "SpriteAtlas/items";

    // Like the pointers that follow, this is null until its row is built, because the builders
    // fill it through a reference. Code that copies one too early keeps the null, as the fishing
    // areas would. The table owns the row, so these must never be deleted by their users, and
    // resetAllForTest puts them back to null.
    inline static cItemData* rGold = nullptr;
    // Foods.
    inline static cItemData* rApple = nullptr;
    inline static cItemData* rPeach = nullptr;
    inline static cItemData* rPear = nullptr;
    inline static cItemData* rRedBerries = nullptr;
    inline static cItemData* rBlackBerries = nullptr;
    inline static cItemData* rFlooFruit = nullptr;
    inline static cItemData* rPotato = nullptr;
    inline static cItemData* rCarrot = nullptr;
    inline static cItemData* rCabbage = nullptr;
    inline static cItemData* rBreadRoll_S = nullptr;
    inline static cItemData* rBreadRoll_M = nullptr;
    inline static cItemData* rBreadRoll_L = nullptr;
    inline static cItemData* rRawMeat_S = nullptr;
    inline static cItemData* rRawMeat_M = nullptr;
    inline static cItemData* rRawMeat_L = nullptr;
    inline static cItemData* rRawMeat_Legendary = nullptr;
    inline static cItemData* rCookedMeat_S = nullptr;
    inline static cItemData* rCookedMeat_M = nullptr;
    inline static cItemData* rCookedMeat_L = nullptr;
    // Cooking ingredients.
    inline static cItemData* rSeasoning_S = nullptr;
    inline static cItemData* rSeasoning_M = nullptr;
    inline static cItemData* rSeasoning_L = nullptr;
    inline static cItemData* rSalt = nullptr;
    inline static cItemData* rSpecialSauce = nullptr;
    inline static cItemData* rLemon = nullptr;
    inline static cItemData* rHoney = nullptr;
    inline static cItemData* rRichBaste = nullptr;
    inline static cItemData* rLegendaryMushroom = nullptr;
    inline static cItemData* rColdOnion = nullptr;
    inline static cItemData* rFireBeans = nullptr;
    inline static cItemData* rCrystalSalts = nullptr;
    // Drinks.
    inline static cItemData* rWater = nullptr;
    inline static cItemData* rAppleJuice = nullptr;
    inline static cItemData* rBerryBrew = nullptr;
    inline static cItemData* rPotatoBrew = nullptr;
    // Potions and teas.
    inline static cItemData* rHealth_S = nullptr;
    inline static cItemData* rHealth_M = nullptr;
    inline static cItemData* rHealth_L = nullptr;
    inline static cItemData* rMana_S = nullptr;
    inline static cItemData* rMana_M = nullptr;
    inline static cItemData* rMana_L = nullptr;
    inline static cItemData* rPower_S = nullptr;
    inline static cItemData* rPower_M = nullptr;
    inline static cItemData* rPower_L = nullptr;
    inline static cItemData* rHaste_S = nullptr;
    inline static cItemData* rHaste_M = nullptr;
    inline static cItemData* rHaste_L = nullptr;
    inline static cItemData* rWisdom_S = nullptr;
    inline static cItemData* rWisdom_M = nullptr;
    inline static cItemData* rWisdom_L = nullptr;
    inline static cItemData* rElixer_S = nullptr;
    inline static cItemData* rElixer_M = nullptr;
    inline static cItemData* rElixer_L = nullptr;
    inline static cItemData* rTea_Red_S = nullptr;
    inline static cItemData* rTea_Red_M = nullptr;
    inline static cItemData* rTea_Red_L = nullptr;
    inline static cItemData* rTea_Berry_S = nullptr;
    inline static cItemData* rTea_Berry_M = nullptr;
    inline static cItemData* rTea_Berry_L = nullptr;
    inline static cItemData* rTea_Radiant_S = nullptr;
    inline static cItemData* rTea_Radiant_M = nullptr;
    inline static cItemData* rTea_Radiant_L = nullptr;
    inline static cItemData* rTea_Legendary_S = nullptr;
    inline static cItemData* rTea_Legendary_M = nullptr;
    inline static cItemData* rTea_Legendary_L = nullptr;
    // Medicines.
    inline static cItemData* rBandage_S = nullptr;
    inline static cItemData* rBandage_M = nullptr;
    inline static cItemData* rBandage_L = nullptr;
    inline static cItemData* rEyedrops = nullptr;
    inline static cItemData* rScentedSalts = nullptr;
    inline static cItemData* rHealingSalve = nullptr;
    inline static cItemData* rBottledLeech = nullptr;
    inline static cItemData* rStickyPaste = nullptr;
    // Scrolls.
    inline static cItemData* rScroll_Exp = nullptr;
    inline static cItemData* rScroll_Str = nullptr;
    inline static cItemData* rScroll_Dex = nullptr;
    inline static cItemData* rScroll_End = nullptr;
    inline static cItemData* rScroll_Itl = nullptr;
    inline static cItemData* rScroll_Wis = nullptr;
    inline static cItemData* rScroll_BeastTale = nullptr;
    inline static cItemData* rScroll_Luck = nullptr;
    inline static cItemData* rScroll_Stealth = nullptr;
    // Travel and revival.
    inline static cItemData* rDragonWing = nullptr;
    inline static cItemData* rCrystalBean = nullptr;
    inline static cItemData* rSpawnPortalStone = nullptr;
    // Alchemy ingredients.
    inline static cItemData* rAlchemy_InfusionCrystals_S = nullptr;
    inline static cItemData* rAlchemy_InfusionCrystals_M = nullptr;
    inline static cItemData* rAlchemy_InfusionCrystals_L = nullptr;
    inline static cItemData* rAlchemy_Catalyst_S = nullptr;
    inline static cItemData* rAlchemy_Catalyst_M = nullptr;
    inline static cItemData* rAlchemy_Catalyst_L = nullptr;
    // Cooked dishes.
    inline static cItemData* rCooking_SmellyBroth = nullptr;
    inline static cItemData* rCooking_PotatoSoup = nullptr;
    inline static cItemData* rCooking_VegSoup = nullptr;
    inline static cItemData* rCooking_FriedRatTail = nullptr;
    inline static cItemData* rCooking_FriedRatTailSalad = nullptr;
    inline static cItemData* rCooking_MeatSalad = nullptr;
    inline static cItemData* rCooking_BasicSalad = nullptr;
    inline static cItemData* rCooking_FishSalad = nullptr;
    inline static cItemData* rCooking_BoringMeat = nullptr;
    inline static cItemData* rCooking_BoringVeg = nullptr;
    inline static cItemData* rCooking_BoringFish = nullptr;
    inline static cItemData* rCooking_SaltedMeat = nullptr;
    inline static cItemData* rCooking_SpecialVeg = nullptr;
    inline static cItemData* rCooking_FishZesty = nullptr;
    inline static cItemData* rCooking_PoachedFish = nullptr;
    inline static cItemData* rCooking_SweetVegPotato = nullptr;
    inline static cItemData* rCooking_RoastedMeatSpecial = nullptr;
    inline static cItemData* rCooking_FriedShellfish = nullptr;
    inline static cItemData* rCooking_FeastOfMeat = nullptr;
    inline static cItemData* rCooking_FeastOfVeg = nullptr;
    inline static cItemData* rCooking_FeastOfFish = nullptr;
    inline static cItemData* rCooking_Meat_MasterBake = nullptr;
    inline static cItemData* rCooking_Veg_MasterBake = nullptr;
    inline static cItemData* rCooking_Fish_MasterBake = nullptr;
    inline static cItemData* rPlateOfTheVellmoorGods = nullptr;

    // Creates the rows first and registers afterwards, and only if no table is registered yet. The
    // first table therefore stays the shared one however many copies a scene brings.
    DBItemBH();
    // Gives up the registration only if this object holds it, so a copy can be removed while the
    // real table stays in use.
    ~DBItemBH() override;
    // Decides between the registered table and a copy: a copy destroys its own component and
    // stops, while the registered one marks its root object to outlive scene changes.
    void onCreate() override;
    void loadDatabase() override;
    // Fills the sprite bank with the pack's icon of each row id, when the pack has them.
    void fillSpriteBankFromAtlas();
    // Passes the question straight to the base table, so the stacking rule is kept in one place
    // and both classes give the same answer.
    static bool calcDoesStackBasedOnItemBaseType(int baseTypeIn) {
        return DBItem::calcDoesStackBasedOnItemBaseType(baseTypeIn);
    }

    // ---- Special-drop groups: the equipment kinds special drops are made of, one group per family, each
    // filled in rising equipment level as the kinds are registered. Groups 0 to 34 are chosen by
    // creature row, 35 to 38 belong to the boss families.
    static constexpr int SPECIALITEMGROUP_NONE = -1;
    // These numbers are indexes into the group array, so they must stay unique and without gaps up
    // to SPECIALITEMGROUP_MAX. Creature rows pick groups by them, so renumbering one changes what
    // those creatures drop.
    static constexpr int SPECIALITEMGROUP_SWORDS = 0;
    static constexpr int SPECIALITEMGROUP_SWORDS_2H = 1;
    static constexpr int SPECIALITEMGROUP_AXES = 2;
    static constexpr int SPECIALITEMGROUP_AXES_2H = 3;
    static constexpr int SPECIALITEMGROUP_POLEARMS = 4;
    static constexpr int SPECIALITEMGROUP_BLUNTS = 5;
    static constexpr int SPECIALITEMGROUP_BLUNTS_2H = 6;
    static constexpr int SPECIALITEMGROUP_STAVES = 7;
    static constexpr int SPECIALITEMGROUP_DAGGERS = 8;
    static constexpr int SPECIALITEMGROUP_BOWS = 9;
    static constexpr int SPECIALITEMGROUP_CROSSBOWS = 10;
    static constexpr int SPECIALITEMGROUP_SHIELDS = 11;
    static constexpr int SPECIALITEMGROUP_SHIELDS_HEAVY = 12;
    // The three armour families each take six numbers in the same order: hat, torso, arms, gloves,
    // legs, boots. Light starts at 13, heavy at 19 and magic at 25, so a heavy piece is its light
    // counterpart plus 6 and a magic piece is plus 12. Light gloves are 16, heavy 22, magic 28.
    static constexpr int SPECIALITEMGROUP_ARMOUR_LIGHT_HAT = 13;
    static constexpr int SPECIALITEMGROUP_ARMOUR_LIGHT_TORSO = 14;
    static constexpr int SPECIALITEMGROUP_ARMOUR_LIGHT_ARMS = 15;
    static constexpr int SPECIALITEMGROUP_ARMOUR_LIGHT_GLOVES = 16;
    static constexpr int SPECIALITEMGROUP_ARMOUR_LIGHT_LEGS = 17;
    static constexpr int SPECIALITEMGROUP_ARMOUR_LIGHT_BOOTS = 18;
    static constexpr int SPECIALITEMGROUP_ARMOUR_HEAVY_HAT = 19;
    static constexpr int SPECIALITEMGROUP_ARMOUR_HEAVY_TORSO = 20;
    static constexpr int SPECIALITEMGROUP_ARMOUR_HEAVY_ARMS = 21;
    static constexpr int SPECIALITEMGROUP_ARMOUR_HEAVY_GLOVES = 22;
    static constexpr int SPECIALITEMGROUP_ARMOUR_HEAVY_LEGS = 23;
    static constexpr int SPECIALITEMGROUP_ARMOUR_HEAVY_BOOTS = 24;
    static constexpr int SPECIALITEMGROUP_ARMOUR_MAGIC_HAT = 25;
    static constexpr int SPECIALITEMGROUP_ARMOUR_MAGIC_TORSO = 26;
    static constexpr int SPECIALITEMGROUP_ARMOUR_MAGIC_ARMS = 27;
    static constexpr int SPECIALITEMGROUP_ARMOUR_MAGIC_GLOVES = 28;
    static constexpr int SPECIALITEMGROUP_ARMOUR_MAGIC_LEGS = 29;
    static constexpr int SPECIALITEMGROUP_ARMOUR_MAGIC_BOOTS = 30;
    // From here to the rings there is one group per accessory slot, with no split by armour
    // family.
    static constexpr int SPECIALITEMGROUP_CAPES = 31;
    static constexpr int SPECIALITEMGROUP_BELTS = 32;
    static constexpr int SPECIALITEMGROUP_NECKLACES = 33;
    static constexpr int SPECIALITEMGROUP_RINGS = 34;
    // The boss groups start exactly where the random range ends, so a pick below
    // SPECIALITEMGROUP_MAX_RANDOM cannot land on one.
    static constexpr int SPECIALITEMGROUP_BANEIC = 35;
    static constexpr int SPECIALITEMGROUP_ANCIENT_SPIRIT = 36;
    static constexpr int SPECIALITEMGROUP_DRAGON = 37;
    static constexpr int SPECIALITEMGROUP_VALCHIST = 38;
    // One past the last group, and the length of the array. A new group needs this raised with it,
    // or joinDropGroup will refuse its index and the row will silently join nothing.
    static constexpr int SPECIALITEMGROUP_MAX = 39;
    // Exclusive upper end of the creature groups: 34, the rings, is the last one inside. A new
    // ordinary group has to go below this number, with the boss groups moved up.
    static constexpr int SPECIALITEMGROUP_MAX_RANDOM = 35;
    inline static std::array<cRandomSpecialItemDrop_ItemDataGroup, SPECIALITEMGROUP_MAX>
        mRandomSpecialItemDrop_ItemDataGroups;
    // ---- Mining: each ore's small quality, its medium and large ones the next two rows; the three charcoals
    // in consecutive rows; the two better pickaxes. LATER(content): the rows come with the smithing items.
    inline static cItemData* rSmithing_Ore_Iron_S = nullptr;
    // Only the small quality of an ore has a field, and the better ones are found by counting on
    // from its row. If the small ore were row 900, the medium would be 901 and the large 902, so
    // no other row may be put between them.
    inline static cItemData* rSmithing_Ore_Warm_S = nullptr;
    inline static cItemData* rSmithing_Ore_Dark_S = nullptr;
    inline static cItemData* rSmithing_Ore_Frost_S = nullptr;
    inline static cItemData* rSmithing_Ore_Light_S = nullptr;
    inline static cItemData* rSmithing_Ore_Gold_S = nullptr;
    inline static cItemData* rSmithing_Ore_Legendary_S = nullptr;
    // The three charcoals each have a field, but their rows must still follow one another in this
    // order.
    inline static cItemData* rSmithing_Charcoal = nullptr;
    inline static cItemData* rSmithing_Charcoal_Quality = nullptr;
    inline static cItemData* rSmithing_Charcoal_Legendary = nullptr;
    inline static cItemData* rPickaxe_Magic = nullptr;
    inline static cItemData* rPickaxe_Legendary = nullptr;
    // Empties every group (a new run of the loading stages, tests).
    static void specialItemGroups_Reset() {
        // Replaces each group in place and drops the rows it had. Rows already built do not join
        // again by themselves, so this must run before crWeap and crEquip register their kinds,
        // never after.
        for (auto& g : mRandomSpecialItemDrop_ItemDataGroups) g = cRandomSpecialItemDrop_ItemDataGroup(10);
    }
};
