#pragma once

#include <string_view>

#include "items/DBItem.h"
#include "platform/Component.h"

// The game's item table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself. Rows are built in their id order, which saves store.
class DBItemBH : public DBItem, public pf::Component {
public:
    static constexpr int TABLE_CAPACITY = 2062;
    // Craft type numbers of an ingredient (cItemData_CraftData::mCraftTypeIndex).
    static constexpr int CRAFT_ALCHEMY_HP = 0;
    static constexpr int CRAFT_ALCHEMY_MP = 1;
    static constexpr int CRAFT_ALCHEMY_POWER = 2;
    static constexpr int CRAFT_ALCHEMY_HASTE = 3;
    static constexpr int CRAFT_ALCHEMY_BRAIN = 4;
    static constexpr int CRAFT_ALCHEMY_ELIXER = 5;
    static constexpr int CRAFT_ALCHEMY_TEA = 10;
    static constexpr int CRAFT_ALCHEMY_CREATURE = 15;
    static constexpr int CRAFT_ALCHEMY_WING = 20;
    static constexpr int CRAFT_ALCHEMY_PORTAL = 21;
    static constexpr int CRAFT_SMITH = 25;
    static constexpr int CRAFT_JEWEL_SOUL = 30;
    static constexpr int CRAFT_JEWEL_KNOWLEDGE = 31;
    static constexpr int CRAFT_JEWEL_JUSTICE = 32;
    static constexpr int CRAFT_SIMPLEINGREDIENT = 100;
    // The pack's item icons, "item_<id>" for each row.
    static constexpr std::string_view ITEM_ATLAS = "SpriteAtlas/items";

    inline static cItemData* rGold = nullptr;
    // LATER(content): the frozen fortress's key row.
    inline static cItemData* rQuestItem_IceMainKey = nullptr;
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

    DBItemBH();
    ~DBItemBH() override;
    void onCreate() override;
    void loadDatabase() override;
    // Fills the sprite bank with the pack's icon of each row id, when the pack has them.
    void fillSpriteBankFromAtlas();
    static bool calcDoesStackBasedOnItemBaseType(int baseTypeIn) {
        return DBItem::calcDoesStackBasedOnItemBaseType(baseTypeIn);
    }
};
