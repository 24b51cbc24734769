#pragma once

#include <string_view>

#include "items/DBItem.h"
#include "platform/Component.h"

// The game's item table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself. Rows are built in their id order, which saves store.
class DBItemBH : public DBItem, public pf::Component {
public:
    static constexpr int TABLE_CAPACITY = 2062;
    static constexpr int CRAFT_SIMPLEINGREDIENT = 100;
    // The pack's item icons, "item_<id>" for each row.
    static constexpr std::string_view ITEM_ATLAS = "SpriteAtlas/items";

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
