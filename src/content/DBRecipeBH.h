#pragma once

#include "items/crafting/DBRecipe.h"
#include "platform/Component.h"

class cRecipeActivityItem;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's recipe table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself.
class DBRecipeBH : public DBRecipe, public pf::Component {
public:
    // The first rows: a generic recipe with extra ingredients, a locked one, a points-based one and
    // a power-gem one. The rest of the recipes follow with the crafting content.
    inline static cRecipeData* rCooking_CookedMeat = nullptr;
    inline static cRecipeData* rCooking_BreadRoll = nullptr;
    inline static cRecipeData* rAlchemy_Health = nullptr;
    inline static cRecipeData* rJewel_PowerGem = nullptr;
    // LATER(content): the recipes quest rewards unlock, until the crafting content builds them; none meanwhile,
    // so the unlock does nothing.
    inline static cRecipeData* rCooking_SmellyBroth = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Red_S = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Red_M = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Red_L = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Radiant_S = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Radiant_M = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Radiant_L = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Berry_S = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Berry_M = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Berry_L = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Legendary_S = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Legendary_M = nullptr;
    inline static cRecipeData* rAlchemy_Tea_Legendary_L = nullptr;
    // LATER(content): the first and last rows of each craft's recipes, which the master-every-recipe
    // achievements check (by row id, inclusive; smelting has none); none meanwhile, so no range is complete.
    inline static cRecipeData* rAlchemy_Potion_Health_S = nullptr;
    inline static cRecipeData* rAlchemy_SwiftWing = nullptr;
    inline static cRecipeData* rPlateOfTheVellmoorGods = nullptr; // the cooking range opens with rCooking_SmellyBroth
    inline static cRecipeData* rIron_Sword = nullptr;
    inline static cRecipeData* rVellmoorWrecker = nullptr;
    inline static cRecipeData* rSnakeSkin_Shield = nullptr;
    inline static cRecipeData* rVellmoorRuler_Sabatons = nullptr;
    inline static cRecipeData* rJewelery_Weapon_ElementAttack_Physical = nullptr;
    inline static cRecipeData* rJewelery_Generic_EXPBoost = nullptr;
    inline static cRecipeData* rSilk_Hat = nullptr;
    inline static cRecipeData* rVellmoorWarlock_GemBoots = nullptr;

    DBRecipeBH();
    void onCreate() override;
    void loadDatabase() override;

    // The recipe block of the save: every row's lock flag and made count, then the running crafts.
    static void toSaveString(pf::BinaryWriter& writer);
    // False when the block does not read; a save that ends inside a craft's ingredients still
    // loads (true). vNum is the file's version: item records carry their present flag from 14 on.
    static bool parseFromSaveString_(pf::BinaryReader& reader, int vNum);
    static void toSaveString_Item(const cRecipeActivityItem* item, pf::BinaryWriter& writer);
    // False when the record says no item (the entry is left as it was).
    static bool parseFromSaveString_Item(cRecipeActivityItem& item, pf::BinaryReader& reader, int vNum);
    // True for a jewel-smithing recipe, with the equipment its gem applies to.
    static bool isPowerUpGem(const cRecipeData* r, int& itemApplicaitonType);
};
