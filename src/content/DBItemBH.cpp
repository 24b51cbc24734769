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
    mCurrencyItemData = rGold;
    mDefaultCombatProjectile = nullptr;
    mDefaultCombatProjectile_MapObject = nullptr;
    pf::logInfo("Database item BH loaded! Total={}", mTotal);
}
