#include "content/DBItemBH.h"

#include <cctype>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/cUtil.h"
#include "items/cItemData.h"
#include "platform/Atlas.h"
#include "platform/Log.h"
#include "platform/Object.h"

DBItemBH::DBItemBH() {
    if (!mInstance) mInstance = this;
}

DBItemBH::~DBItemBH() {
    if (mInstance == this) mInstance = nullptr;
}

void DBItemBH::onCreate() {
    if (mInstance != this) {
        if (object()) pf::Object::destroy(object());
        return;
    }
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

namespace {
// One plain row: the row's field, its name as written in code, its price and kind.
struct Plain {
    cItemData*& ref;
    const char* name;
    int price;
    int baseType = cItemData::BASETYPE_CONSUMABLE;
    // Empty: "dI_" and the name without its leading r.
    const char* sprite = "";
};

std::string displayName(const char* rowName) {
    // "rBreadRoll_S" shows as "Bread Roll S" until the text tables carry the item names. LATER(text)
    std::string out;
    for (const char* c = rowName + 1; *c; ++c) {
        if (*c == '_') {
            out += ' ';
            continue;
        }
        if (std::isupper(static_cast<unsigned char>(*c)) && !out.empty() && out.back() != ' ') out += ' ';
        out += *c;
    }
    return out;
}

void build(const Plain& p) {
    const std::string sprite = *p.sprite ? std::string(p.sprite) : std::string("dI_") + (p.name + 1);
    // On-use actions, glows, sounds and crafting data come with the item content. LATER(content)
    DBItem::cr(p.ref, sprite, p.baseType, nullptr, 0.5f, p.price, nullptr, displayName(p.name), std::nullopt, nullptr,
               nullptr, nullptr, 0, false);
}
} // namespace

void DBItemBH::fillSpriteBankFromAtlas() {
    if (!mSpriteBank.mSprites.empty()) return;
    pf::Atlas* atlas = cUtil::spriteAtlas_LoadPrefabFromPrefabFolder(std::string(ITEM_ATLAS));
    if (!atlas) return;
    mSpriteBank.setSize_FromEditor(TABLE_CAPACITY);
    for (int id = 0; id < TABLE_CAPACITY; id++)
        mSpriteBank.mSprites[static_cast<size_t>(id)] = atlas->find(fmt::format("item_{}", id));
}

void DBItemBH::loadDatabase() {
    setArraySize(TABLE_CAPACITY);
    if (mTotal > 0) return;
    specialItemGroups_Reset();
    fillSpriteBankFromAtlas();
    constexpr int BUFF = cItemData::BASETYPE_CRAFTBUFF;
    constexpr int FOOD = cItemData::BASETYPE_CONSUMABLE;
    const Plain rows[] = {
        {rGold, "rGold", 0, FOOD, "dI_Silver"}, // 0
        {rApple, "rApple", 10},                 // 1
        {rPeach, "rPeach", 15},
        {rPear, "rPear", 22},
        {rRedBerries, "rRedBerries", 86},
        {rBlackBerries, "rBlackBerries", 103},
        {rFlooFruit, "rFlooFruit", 260},
        {rPotato, "rPotato", 14},
        {rCarrot, "rCarrot", 18},
        {rCabbage, "rCabbage", 19},
        {rBreadRoll_S, "rBreadRoll_S", 25}, // 10
        {rBreadRoll_M, "rBreadRoll_M", 50},
        {rBreadRoll_L, "rBreadRoll_L", 160},
        {rRawMeat_S, "rRawMeat_S", 20},
        {rRawMeat_M, "rRawMeat_M", 100},
        {rRawMeat_L, "rRawMeat_L", 200},
        {rRawMeat_Legendary, "rRawMeat_Legendary", 950},
        {rCookedMeat_S, "rCookedMeat_S", 120},
        {rCookedMeat_M, "rCookedMeat_M", 170},
        {rCookedMeat_L, "rCookedMeat_L", 350},
        {rSeasoning_S, "rSeasoning_S", 1000, BUFF, "rSeasoning_S"}, // 20
        {rSeasoning_M, "rSeasoning_M", 2000, BUFF, "rSeasoning_M"},
        {rSeasoning_L, "rSeasoning_L", 3000, BUFF, "rSeasoning_L"},
        {rSalt, "rSalt", 150, FOOD, "rSalt"},
        {rSpecialSauce, "rSpecialSauce", 1800, FOOD, "rSpecialSauce"},
        {rLemon, "rLemon", 500, FOOD, "rLemon"},
        {rHoney, "rHoney", 1500, FOOD, "rHoney"},
        {rRichBaste, "rRichBaste", 1500, FOOD, "rRichBaste"},
        {rLegendaryMushroom, "rLegendaryMushroom", 7500, FOOD, "rLegendaryMushroom"},
        {rColdOnion, "rColdOnion", 500, FOOD, "rColdOnion"},
        {rFireBeans, "rFireBeans", 500, FOOD, "rFireBeans"}, // 30
        {rCrystalSalts, "rCrystalSalts", 500, FOOD, "rCrystalSalts"},
        {rWater, "rWater", 15},
        {rAppleJuice, "rAppleJuice", 200},
        {rBerryBrew, "rBerryBrew", 260},
        {rPotatoBrew, "rPotatoBrew", 300},
        // The health potions show the haste sprites and the haste potions the health ones.
        {rHealth_S, "rHealth_S", 160, FOOD, "dI_Haste_S"}, // 36
        {rHealth_M, "rHealth_M", 700, FOOD, "dI_Haste_M"},
        {rHealth_L, "rHealth_L", 1300, FOOD, "dI_Haste_L"},
        {rMana_S, "rMana_S", 500},
        {rMana_M, "rMana_M", 1000}, // 40
        {rMana_L, "rMana_L", 2000},
        {rPower_S, "rPower_S", 2000},
        {rPower_M, "rPower_M", 3000},
        {rPower_L, "rPower_L", 4000},
        {rHaste_S, "rHaste_S", 2000, FOOD, "dI_Health_S"},
        {rHaste_M, "rHaste_M", 3000, FOOD, "dI_Health_M"},
        {rHaste_L, "rHaste_L", 4000, FOOD, "dI_Health_L"},
        {rWisdom_S, "rWisdom_S", 2000},
        {rWisdom_M, "rWisdom_M", 3000},
        {rWisdom_L, "rWisdom_L", 4000}, // 50
        {rElixer_S, "rElixer_S", 5000},
        {rElixer_M, "rElixer_M", 6800},
        {rElixer_L, "rElixer_L", 9000},
        {rTea_Red_S, "rTea_Red_S", 100},
        {rTea_Red_M, "rTea_Red_M", 200},
        {rTea_Red_L, "rTea_Red_L", 300},
        {rTea_Berry_S, "rTea_Berry_S", 100},
        {rTea_Berry_M, "rTea_Berry_M", 300},
        {rTea_Berry_L, "rTea_Berry_L", 500},
        {rTea_Radiant_S, "rTea_Radiant_S", 200}, // 60
        {rTea_Radiant_M, "rTea_Radiant_M", 300},
        {rTea_Radiant_L, "rTea_Radiant_L", 500},
        {rTea_Legendary_S, "rTea_Legendary_S", 400},
        {rTea_Legendary_M, "rTea_Legendary_M", 500},
        {rTea_Legendary_L, "rTea_Legendary_L", 600}, // 65
        {rBandage_S, "rBandage_S", 45},              // 66
        {rBandage_M, "rBandage_M", 120},
        {rBandage_L, "rBandage_L", 800},
        {rEyedrops, "rEyedrops", 600},
        {rScentedSalts, "rScentedSalts", 600}, // 70
        {rHealingSalve, "rHealingSalve", 600},
        {rBottledLeech, "rBottledLeech", 1000},
        {rStickyPaste, "rStickyPaste", 600},
        {rScroll_Exp, "rScroll_Exp", 2000}, // 74
        {rScroll_Str, "rScroll_Str", 3500},
        {rScroll_Dex, "rScroll_Dex", 3500},
        {rScroll_End, "rScroll_End", 3500, FOOD, "dI_Scroll_Con"},
        {rScroll_Itl, "rScroll_Itl", 3500},
        {rScroll_Wis, "rScroll_Wis", 3500},
        {rScroll_BeastTale, "rScroll_BeastTale", 4000}, // 80
        {rScroll_Luck, "rScroll_Luck", 4000},
        {rScroll_Stealth, "rScroll_Stealth", 4000, FOOD, "dI_Scroll_Spellcraft"},
        {rDragonWing, "rDragonWing", 5000}, // 83
        {rCrystalBean, "rCrystalBean", 10000},
        {rSpawnPortalStone, "rSpawnPortalStone", 10000},
        {rAlchemy_InfusionCrystals_S, "rAlchemy_InfusionCrystals_S", 700, BUFF}, // 86
        {rAlchemy_InfusionCrystals_M, "rAlchemy_InfusionCrystals_M", 1800, BUFF},
        {rAlchemy_InfusionCrystals_L, "rAlchemy_InfusionCrystals_L", 4000, BUFF},
        {rAlchemy_Catalyst_S, "rAlchemy_Catalyst_S", 1000, BUFF},
        {rAlchemy_Catalyst_M, "rAlchemy_Catalyst_M", 3000, BUFF}, // 90
        {rAlchemy_Catalyst_L, "rAlchemy_Catalyst_L", 5000, BUFF},
        {rCooking_SmellyBroth, "rCooking_SmellyBroth", 56}, // 92
        {rCooking_PotatoSoup, "rCooking_PotatoSoup", 63},
        {rCooking_VegSoup, "rCooking_VegSoup", 77},
        {rCooking_FriedRatTail, "rCooking_FriedRatTail", 140},
        {rCooking_FriedRatTailSalad, "rCooking_FriedRatTailSalad", 238},
        {rCooking_MeatSalad, "rCooking_MeatSalad", 280},
        {rCooking_BasicSalad, "rCooking_BasicSalad", 315},
        {rCooking_FishSalad, "rCooking_FishSalad", 525},
        {rCooking_BoringMeat, "rCooking_BoringMeat", 560, FOOD, "dI_Cooking_BurntMeat"}, // 100
        {rCooking_BoringVeg, "rCooking_BoringVeg", 602, FOOD, "dI_Cooking_BurntVeg"},
        {rCooking_BoringFish, "rCooking_BoringFish", 630, FOOD, "dI_Cooking_BurntFish"},
        {rCooking_SaltedMeat, "rCooking_SaltedMeat", 700},
        {rCooking_SpecialVeg, "rCooking_SpecialVeg", 840},
        {rCooking_FishZesty, "rCooking_FishZesty", 910, FOOD, "dI_Cooking_FishStew"},
        {rCooking_PoachedFish, "rCooking_PoachedFish", 980},
        {rCooking_SweetVegPotato, "rCooking_SweetVegPotato", 1120},
        {rCooking_RoastedMeatSpecial, "rCooking_RoastedMeatSpecial", 1400, FOOD, "dI_Cooking_RoastedMeatSelection"},
        {rCooking_FriedShellfish, "rCooking_FriedShellfish", 2100, FOOD, "dI_Cooking_GrilledShellfish"},
        {rCooking_FeastOfMeat, "rCooking_FeastOfMeat", 2800}, // 110
        {rCooking_FeastOfVeg, "rCooking_FeastOfVeg", 3500},
        {rCooking_FeastOfFish, "rCooking_FeastOfFish", 4200},
        {rCooking_Meat_MasterBake, "rCooking_Meat_MasterBake", 5250},
        {rCooking_Veg_MasterBake, "rCooking_Veg_MasterBake", 5250},
        {rCooking_Fish_MasterBake, "rCooking_Fish_MasterBake", 5250},
        {rPlateOfTheVellmoorGods, "rPlateOfTheVellmoorGods", 7000},
    };
    for (const Plain& p : rows)
        build(p);
    // The cooking ingredients are simple ingredients; the seasonings raise a craft's success rate.
    for (cItemData* d :
         {rSalt, rSpecialSauce, rLemon, rHoney, rRichBaste, rLegendaryMushroom, rColdOnion, rFireBeans, rCrystalSalts})
        d->createCraftData()->setAsSimpleIngredient({});
    const float seasoning[] = {0.2f, 0.4f, 0.6f};
    int i = 0;
    for (cItemData* d : {rSeasoning_S, rSeasoning_M, rSeasoning_L})
        d->createCraftData()->setAsBuff({}, 2, seasoning[i++]);
    // The alchemy ingredients raise a brew's yield (infusion crystals) or its success rate (catalysts).
    const float alchemy[] = {0.2f, 0.4f, 0.6f};
    i = 0;
    for (cItemData* d : {rAlchemy_InfusionCrystals_S, rAlchemy_InfusionCrystals_M, rAlchemy_InfusionCrystals_L})
        d->createCraftData()->setAsBuff({}, 1, alchemy[i++]);
    i = 0;
    for (cItemData* d : {rAlchemy_Catalyst_S, rAlchemy_Catalyst_M, rAlchemy_Catalyst_L})
        d->createCraftData()->setAsBuff({}, 2, alchemy[i++]);
    mDefaultItemDragonWing = rDragonWing;
    mDefaultItemCrystalBean = rCrystalBean;
    mCurrencyItemData = rGold;
    mDefaultCombatProjectile = nullptr;
    mDefaultCombatProjectile_MapObject = nullptr;
    pf::logInfo("Database item BH loaded! Total={}", mTotal);
}
