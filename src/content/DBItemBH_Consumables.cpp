// The first rows of the item table: currency, foods, cooking ingredients, drinks, potions, teas,
// medicines, scrolls, travel items, alchemy ingredients and cooked dishes (ids 0 to 116).
#include <cctype>
#include <optional>
#include <vector>

#include "ambience/cAudioCollection_Item.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSettings.h"
#include "items/cItemData.h"
#include "rules/cAction.h"

using namespace itemrows;

// Turns a name as written in code into the shown one by dropping its first letter, turning
// underscores into spaces and putting a space before each inner capital: "rBreadRoll_S" becomes
// "Bread Roll S". rowName needs at least one character, because reading starts at the second.
// Capitals in a row are split too, so "HP" after the prefix would come out as "H P".
std::string itemrows::displayName(const char* rowName) {
    std::string out;
    for (const char* c = rowName + 1; *c; ++c) {
        // An underscore becomes a space here and skips the capital test; that space then stops the
        // next capital from adding a second one, as in "Roll_S".
        if (*c == '_') {
            out += ' ';
            continue;
        }
        // The cast is needed because isupper is undefined for a negative char. The empty test
        // keeps the first capital from producing a leading space.
        if (std::isupper(static_cast<unsigned char>(*c)) && !out.empty() && out.back() != ' ') out += ' ';
        out += *c;
    }
    return out;
}

namespace {
using A = cAction::Ptr;
// The on-use chains: a parent runs after its child, so the innermost action takes effect first.
A hp(float n, A child = nullptr) {
    // The child is handed on to the new action; a null child marks the innermost end of a chain.
    // The false is the only difference from hpQuiet.
    return cAction::crModHP(n, false, std::move(child));
}
A hpQuiet(float n, A child = nullptr) {
    return cAction::crModHP(n, true, std::move(child));
}
// Takes whole percent and passes on a fraction, so the rows can say 24 where the action receives
// 0.24. Writing 0.24 in a row would give a hundredth of what was meant.
A hpPerc(float p, A child = nullptr) {
    return cAction::crModHP_Percent(p / 100.0f, false, std::move(child));
}
// Same whole-percent scale as hpPerc, with the flag set as in hpQuiet.
A hpPercQuiet(float p, A child = nullptr) {
    return cAction::crModHP_Percent(p / 100.0f, true, std::move(child));
}
A mp(float n, A child = nullptr) {
    return cAction::crModMP(n, std::move(child));
}
// Divides by 100 like hpPerc. The MP helpers have no quiet form, so a chain such as
// hpPercQuiet(45, mpPerc(45)) is quiet in its HP part only.
A mpPerc(float p, A child = nullptr) {
    return cAction::crModMP_Percent(p / 100.0f, std::move(child));
}
// Only the status and m vary between rows; the 1.0f and the false are the same for each status
// given in this table. Nesting one give in another lets a single item grant several statuses.
A give(const cStatusData* s, float m, A child = nullptr) {
    return cAction::crStatusGive(s, m, 1.0f, false, std::move(child));
}
// Removes one status per call, so an item that cures several needs one nested call for each.
A removes(const cStatusData* s, A child = nullptr) {
    return cAction::crStatusRemove(s, std::move(child));
}

// One consumable row: field, name as written in code, price, glow, on-use chain, and what differs.
struct Row {
    // A reference to the item's pointer field, not a copy of its value. A row can therefore be
    // written down before its item exists, and the field can still be filled through a const Row.
    cItemData*& ref;
    // Feeds both the shown name and the default sprite, so it has to match the field in ref by
    // hand; nothing checks that the two agree.
    const char* name;
    int price;
    // Rows are filled by position, and {} in this place means no glow. A new field put anywhere
    // but at the end would shift the values of the existing rows.
    std::optional<cColor> glow = std::nullopt;
    A onUse = nullptr;
    // True passes the cooking skill list along with the item, marking it as usable in that craft.
    // Rows that only need a sprite must still spell out false here to reach the next position.
    bool cooking = false;
    // Empty: "dI_" and the name without its leading r.
    const char* sprite = "";
};
} // namespace

// Builds the rows group by group: set the current audio collection, list the rows, build them in
// order. Rows carry no id, and the id notes beside them follow the build order, so inserting or
// moving a row shifts the ones after it. The skill and status tables must already be filled, since
// their pointers are copied by value while the rows are written. The recovery lists come last
// because they read item fields that the builds set.
void DBItemBH::load_Consumables() {
    const std::vector<cSkillData*> cooking{DBSkillBH::rCraft_Cooking};
    // Maps a Row onto crI's arguments and returns the new item so that craft data can be chained
    // onto it. A sprite given in the row is used unchanged; it must not be null, as its first
    // character is read. The baseType of -1 is replaced only for the craft buffs.
    auto build = [&](const Row& r, int baseType = -1) {
        const std::string sprite = *r.sprite ? std::string(r.sprite) : spriteOf(r.name);
        return crI(r.ref, displayName(r.name), sprite, r.price, 0, r.glow, nullptr, r.onUse,
                   r.cooking ? &cooking : nullptr, baseType);
    };
    // The member container owns each collection and callers get a raw pointer. Growing the
    // container moves the owning pointers but not the objects, so pointers handed out earlier stay
    // valid as long as the container keeps its entries.
    auto collection = [&](cAudioClipGroup* useIn, cAudioClipGroup* dropIn) {
        mOwnedAudioCollections.push_back(std::make_unique<cAudioCollection_Item>(useIn, dropIn));
        return mOwnedAudioCollections.back().get();
    };
    cAudioCollection_Item* food = collection(cAudioSFXBH::sItem_Use_Food, cAudioSFXBH::sItem_Drop);
    cAudioCollection_Item* drink = collection(cAudioSFXBH::sItem_Use_Drink, cAudioSFXBH::sItem_Drop);
    cAudioCollection_Item* potion = collection(cAudioSFXBH::sItem_Use_Potion, cAudioSFXBH::sItem_Drop);
    // Has no use clip, only the drop sound; rSpawnPortalStone is the one item that takes it.
    cAudioCollection_Item* dropOnly = collection(nullptr, cAudioSFXBH::sItem_Drop);

    const cStatusData* regenHP = DBStatusBH::rRegen_HP_Food;
    const cStatusData* regenMP = DBStatusBH::rRegen_MP_Food;
    const cStatusData* regenSP = DBStatusBH::rRegen_SP_Drink;
    const cStatusData* physAtt = DBStatusBH::rCombat_Physical_Attack_Bonus;
    const cStatusData* magAtt = DBStatusBH::rCombat_Magical_Attack_Bonus;
    const cStatusData* physDef = DBStatusBH::rCombat_Physical_Defence_Bonus;
    const cStatusData* magDef = DBStatusBH::rCombat_Magical_Defence_Bonus;

    // Rows have no audio field, so this has to be set before the group is built. It stays in force
    // for the seasonings and ingredients as well, up to rCrystalSalts.
    mCurrentAudioCollection = food;
    // Most rows pair instant HP with a regeneration status. For rApple, hp(20, give(regenHP,
    // 0.2f)) gives the status first and the 20 HP after it. rRawMeat_Legendary has no on-use
    // action and serves only as an ingredient.
    const Row foods[] = {
        {rApple, "rApple", 10, {}, hp(20, give(regenHP, 0.2f)), true}, // 1
        {rPeach, "rPeach", 15, {}, hp(20, give(regenHP, 0.22f)), true},
        {rPear, "rPear", 22, {}, give(regenHP, 0.24f), true},
        {rRedBerries, "rRedBerries", 86, {}, give(regenMP, 0.3f), true},
        {rBlackBerries, "rBlackBerries", 103, {}, give(regenMP, 0.4f), true},
        {rFlooFruit, "rFlooFruit", 260, {}, give(regenMP, 1.0f), true},
        {rPotato, "rPotato", 14, {}, hp(30, give(regenHP, 0.2f)), true},
        {rCarrot, "rCarrot", 18, {}, hp(20, give(regenHP, 0.2f)), true},
        {rCabbage, "rCabbage", 19, {}, hp(30, give(regenHP, 0.6f)), true},
        {rBreadRoll_S, "rBreadRoll_S", 25, {}, hp(20, give(regenHP, 0.2f)), true}, // 10
        {rBreadRoll_M, "rBreadRoll_M", 50, {}, hp(20, give(regenHP, 0.3f)), true},
        {rBreadRoll_L, "rBreadRoll_L", 160, {}, hp(20, give(regenHP, 0.48f)), true},
        {rRawMeat_S, "rRawMeat_S", 20, {}, give(regenHP, 0.2f), true},
        {rRawMeat_M, "rRawMeat_M", 100, {}, give(regenHP, 0.28f), true},
        {rRawMeat_L, "rRawMeat_L", 200, {}, give(regenHP, 0.4f), true},
        {rRawMeat_Legendary, "rRawMeat_Legendary", 950, {}, nullptr, true},
        {rCookedMeat_S, "rCookedMeat_S", 120, {}, hp(200, give(regenHP, 0.6f)), true},
        {rCookedMeat_M, "rCookedMeat_M", 170, {}, hp(300, give(regenHP, 1.05f)), true},
        {rCookedMeat_L, "rCookedMeat_L", 350, {}, hp(600, give(regenHP, 1.2f)), true},
    };
    for (const Row& r : foods)
        build(r);

    // The seasonings raise a cooking craft's success rate and are not used up.
    const float seasoning[] = {0.2f, 0.4f, 0.6f};
    // The sprites are spelled out because these names keep their leading r, where the default
    // would give "dI_Seasoning_S". The cooking flag stays false, since the link to the craft is
    // made through setAsBuff below.
    const Row seasonings[] = {
        {rSeasoning_S, "rSeasoning_S", 1000, {}, nullptr, false, "rSeasoning_S"}, // 20
        {rSeasoning_M, "rSeasoning_M", 2000, {}, nullptr, false, "rSeasoning_M"},
        {rSeasoning_L, "rSeasoning_L", 3000, {}, nullptr, false, "rSeasoning_L"},
    };
    // Pairs row and strength by index, so both arrays must keep the same order and length: i = 1
    // gives rSeasoning_M a strength of 0.4. The 2 selects the success rate, as it does for the
    // alchemy catalysts.
    for (int i = 0; i < 3; i++)
        build(seasonings[i], cItemData::BASETYPE_CRAFTBUFF)->createCraftData()->setAsBuff(cooking, 2, seasoning[i]);
    // These are passed to the cooking craft as ingredients, and their sprites keep the leading r
    // like the seasonings. Only rLemon and rRichBaste also do something when used directly.
    const Row ingredients[] = {
        {rSalt, "rSalt", 150, {}, nullptr, true, "rSalt"}, // 23
        {rSpecialSauce, "rSpecialSauce", 1800, {}, nullptr, true, "rSpecialSauce"},
        {rLemon, "rLemon", 500, {}, give(regenHP, 0.2f), true, "rLemon"},
        {rHoney, "rHoney", 1500, {}, nullptr, true, "rHoney"},
        {rRichBaste, "rRichBaste", 1500, {}, give(regenMP, 0.7f), true, "rRichBaste"},
        {rLegendaryMushroom, "rLegendaryMushroom", 7500, {}, nullptr, true, "rLegendaryMushroom"},
        {rColdOnion, "rColdOnion", 500, {}, nullptr, true, "rColdOnion"},
        {rFireBeans, "rFireBeans", 500, {}, nullptr, true, "rFireBeans"}, // 30
        {rCrystalSalts, "rCrystalSalts", 500, {}, nullptr, true, "rCrystalSalts"},
    };
    // Has to run before the mushroom's craft data is touched, because rLegendaryMushroom is set by
    // its build.
    for (const Row& r : ingredients)
        build(r);
    // A creature that drops the mushroom must not reprice it.
    rLegendaryMushroom->createCraftData()->INIT_SPECIAL_HasDataBeenManipulatedByMonster = true;

    mCurrentAudioCollection = drink;
    // Only rWater is also a cooking ingredient; the other drinks leave the flag at its default of
    // false.
    const Row drinks[] = {
        {rWater, "rWater", 15, {}, give(regenSP, 0.1f), true}, // 32
        {rAppleJuice, "rAppleJuice", 200, {}, give(regenSP, 0.3f)},
        {rBerryBrew, "rBerryBrew", 260, {}, give(regenSP, 0.5f)},
        {rPotatoBrew, "rPotatoBrew", 300, {}, give(regenSP, 0.6f)},
    };
    for (const Row& r : drinks)
        build(r);

    mCurrentAudioCollection = potion;
    // In the health potions the percentage part is the child, so rHealth_S applies its 24 percent
    // first and the flat 450 after it. The elixirs restore MP before HP, and the red teas give the
    // magical defence bonus before the physical one.
    const Row potions[] = {
        // The health potions show the haste sprites and the haste potions the health ones.
        {rHealth_S, "rHealth_S", 160, {}, hpQuiet(450, hpPercQuiet(24)), false, "dI_Haste_S"}, // 36
        {rHealth_M, "rHealth_M", 700, {}, hpQuiet(1200, hpPercQuiet(34)), false, "dI_Haste_M"},
        {rHealth_L, "rHealth_L", 1300, {}, hpQuiet(2850, hpPercQuiet(55)), false, "dI_Haste_L"},
        {rMana_S, "rMana_S", 500, {}, mp(450, mpPerc(15))},
        {rMana_M, "rMana_M", 1000, {}, mp(1350, mpPerc(35))}, // 40
        {rMana_L, "rMana_L", 2000, {}, mp(2550, mpPerc(55))},
        {rPower_S, "rPower_S", 2000, {}, give(physAtt, 0.12f)},
        {rPower_M, "rPower_M", 3000, {}, give(physAtt, 0.2f)},
        {rPower_L, "rPower_L", 4000, {}, give(physAtt, 0.3f)},
        {rHaste_S, "rHaste_S", 2000, {}, give(DBStatusBH::rMovementSpeed_Bonus, 0.75f), false, "dI_Health_S"},
        {rHaste_M, "rHaste_M", 3000, {}, give(DBStatusBH::rMovementSpeed_Bonus, 1.0f), false, "dI_Health_M"},
        {rHaste_L, "rHaste_L", 4000, {}, give(DBStatusBH::rMovementSpeed_Bonus, 1.2f), false, "dI_Health_L"},
        {rWisdom_S, "rWisdom_S", 2000, {}, give(magAtt, 0.2f)},
        {rWisdom_M, "rWisdom_M", 3000, {}, give(magAtt, 0.3f)},
        {rWisdom_L, "rWisdom_L", 4000, {}, give(magAtt, 0.4f)}, // 50
        {rElixer_S, "rElixer_S", 5000, Pink, hpPercQuiet(45, mpPerc(45))},
        {rElixer_M, "rElixer_M", 6800, Pink, hpPercQuiet(60, mpPerc(50))},
        {rElixer_L, "rElixer_L", 9000, Pink, hpPercQuiet(70, mpPerc(80))},
        {rTea_Red_S, "rTea_Red_S", 100, Red, give(physDef, 1.5f, give(magDef, 1.5f))},
        {rTea_Red_M, "rTea_Red_M", 200, Red, give(physDef, 3.0f, give(magDef, 3.0f))},
        {rTea_Red_L, "rTea_Red_L", 300, Red, give(physDef, 4.5f, give(magDef, 4.5f))},
        {rTea_Berry_S, "rTea_Berry_S", 100, Pink, give(DBStatusBH::rSkillExperience_Bonus, 0.5f)},
        {rTea_Berry_M, "rTea_Berry_M", 300, Pink, give(DBStatusBH::rSkillExperience_Bonus, 1.0f)},
        {rTea_Berry_L, "rTea_Berry_L", 500, Pink, give(DBStatusBH::rSkillExperience_Bonus, 1.5f)},
        {rTea_Radiant_S, "rTea_Radiant_S", 200, Aqua, give(DBStatusBH::rExperience_Bonus, 0.5f)}, // 60
        {rTea_Radiant_M, "rTea_Radiant_M", 300, Aqua, give(DBStatusBH::rExperience_Bonus, 1.0f)},
        {rTea_Radiant_L, "rTea_Radiant_L", 500, Aqua, give(DBStatusBH::rExperience_Bonus, 1.5f)},
        {rTea_Legendary_S, "rTea_Legendary_S", 400, Yellow, give(DBStatusBH::rChampion, 0.5f)},
        {rTea_Legendary_M, "rTea_Legendary_M", 500, Yellow, give(DBStatusBH::rChampion, 1.0f)},
        {rTea_Legendary_L, "rTea_Legendary_L", 600, Yellow, give(DBStatusBH::rChampion, 1.5f)}, // 65
    };
    for (const Row& r : potions)
        build(r);

    const cStatusData* bleeding = DBStatusBH::rDeplete_HP_Bleeding_ToPlayer;
    const cStatusData* medicine = DBStatusBH::rRegen_HP_Medicine;
    // The bandages are built with no current collection, unlike the medicines after them, which
    // switch back to the potion sounds.
    mCurrentAudioCollection = nullptr;
    // Bleeding is removed first and the regeneration status is given afterwards. The sizes differ
    // only in price and in the strength of that status; even the smallest removes the bleeding.
    const Row bandages[] = {
        {rBandage_S, "rBandage_S", 45, {}, give(medicine, 0.3f, removes(bleeding))}, // 66
        {rBandage_M, "rBandage_M", 120, {}, give(medicine, 0.6f, removes(bleeding))},
        {rBandage_L, "rBandage_L", 800, {}, give(medicine, 1.0f, removes(bleeding))},
    };
    for (const Row& r : bandages)
        build(r);
    mCurrentAudioCollection = potion;
    // These only take statuses away and restore nothing. rBottledLeech nests five removals, which
    // run from the inside out: Light, Dark, Earth, Ice, Fire.
    const Row medicines[] = {
        {rEyedrops, "rEyedrops", 600, {}, removes(DBStatusBH::rDeplete_HP_And_MP_Disease_ToPlayer)},
        {rScentedSalts, "rScentedSalts", 600, {}, removes(DBStatusBH::rConfusion)}, // 70
        {rHealingSalve, "rHealingSalve", 600, {}, removes(DBStatusBH::rDeplete_HP_Poison_ToPlayer)},
        {rBottledLeech,
         "rBottledLeech",
         1000,
         {},
         removes(DBStatusBH::rDeplete_HP_Element_Fire_ToPlayer,
                 removes(DBStatusBH::rDeplete_HP_Element_Ice_ToPlayer,
                         removes(DBStatusBH::rDeplete_HP_Element_Earth_ToPlayer,
                                 removes(DBStatusBH::rDeplete_HP_Element_Dark_ToPlayer,
                                         removes(DBStatusBH::rDeplete_HP_Element_Light_ToPlayer)))))},
        {rStickyPaste, "rStickyPaste", 600, {}, removes(DBStatusBH::rDeplete_MP_ManaBurn_ToPlayer)},
    };
    for (const Row& r : medicines)
        build(r);

    mCurrentAudioCollection = nullptr;
    // The last nullptr in each action is its empty child, so a scroll has a single effect.
    // rScroll_End and rScroll_Stealth name their sprites because those differ from what their row
    // names would give.
    const Row scrolls[] = {
        {rScroll_Exp, "rScroll_Exp", 2000, Yellow, cAction::crPlayerExp(15000, false, true, nullptr)}, // 74
        {rScroll_Str, "rScroll_Str", 3500, Red, cAction::crGiveAttribute(cGameSettings::ATTRIBUTE_STR, 1, nullptr)},
        {rScroll_Dex, "rScroll_Dex", 3500, Lime, cAction::crGiveAttribute(cGameSettings::ATTRIBUTE_DEX, 1, nullptr)},
        {rScroll_End, "rScroll_End", 3500, Orange, cAction::crGiveAttribute(cGameSettings::ATTRIBUTE_END, 1, nullptr),
         false, "dI_Scroll_Con"},
        {rScroll_Itl, "rScroll_Itl", 3500, Steel, cAction::crGiveAttribute(cGameSettings::ATTRIBUTE_ITL, 1, nullptr)},
        {rScroll_Wis, "rScroll_Wis", 3500, Pink, cAction::crGiveAttribute(cGameSettings::ATTRIBUTE_WIS, 1, nullptr)},
        {rScroll_BeastTale, "rScroll_BeastTale", 4000, Aqua,
         cAction::crSkillExp(DBSkillBH::rMonster_Rearing, 50000, true, nullptr)}, // 80
        {rScroll_Luck, "rScroll_Luck", 4000, Yellow, cAction::crSkillExp(DBSkillBH::rBartering, 50000, true, nullptr)},
        {rScroll_Stealth, "rScroll_Stealth", 4000, Violet,
         cAction::crSkillExp(DBSkillBH::rStealth, 50000, true, nullptr), false, "dI_Scroll_Spellcraft"},
    };
    for (const Row& r : scrolls)
        build(r);

    build({rDragonWing, "rDragonWing", 5000, Yellow, cAction::crDragonWing_Reqest(nullptr)}); // 83
    // Copies the pointer, so it must follow the build that sets rDragonWing; the same holds for
    // rCrystalBean below.
    mDefaultItemDragonWing = rDragonWing;
    build({rCrystalBean, "rCrystalBean", 10000, Aqua, cAction::crCrystalBean_Fulfil(nullptr)});
    mDefaultItemCrystalBean = rCrystalBean;
    build({rSpawnPortalStone, "rSpawnPortalStone", 10000, Violet, cAction::crCreatePortalPersonal(nullptr)});
    // Set directly on the finished item, because the current collection is null here and changing
    // it would also affect the rows built next.
    rSpawnPortalStone->mAudioCollection = dropOnly;

    // The alchemy ingredients raise a brew's yield (infusion crystals) or its success rate (catalysts).
    const std::vector<cSkillData*> alchemy{DBSkillBH::rCraft_Alchemy};
    // Shared by the infusion crystals and the catalysts, so a change here alters both sets.
    const float potency[] = {0.2f, 0.4f, 0.6f};
    const Row infusions[] = {
        {rAlchemy_InfusionCrystals_S, "rAlchemy_InfusionCrystals_S", 700, White}, // 86
        {rAlchemy_InfusionCrystals_M, "rAlchemy_InfusionCrystals_M", 1800, White},
        {rAlchemy_InfusionCrystals_L, "rAlchemy_InfusionCrystals_L", 4000, White},
    };
    // The 1 selects the yield, where the catalysts below pass 2. Strength goes by index: i = 2
    // gives rAlchemy_InfusionCrystals_L 0.6.
    for (int i = 0; i < 3; i++)
        build(infusions[i], cItemData::BASETYPE_CRAFTBUFF)->createCraftData()->setAsBuff(alchemy, 1, potency[i]);
    const Row catalysts[] = {
        {rAlchemy_Catalyst_S, "rAlchemy_Catalyst_S", 1000, Yellow},
        {rAlchemy_Catalyst_M, "rAlchemy_Catalyst_M", 3000, Yellow}, // 90
        {rAlchemy_Catalyst_L, "rAlchemy_Catalyst_L", 5000, Yellow},
    };
    for (int i = 0; i < 3; i++)
        build(catalysts[i], cItemData::BASETYPE_CRAFTBUFF)->createCraftData()->setAsBuff(alchemy, 2, potency[i]);

    mCurrentAudioCollection = food;
    // Dishes restore a percentage where the plain foods restore fixed amounts: rCooking_BoringFish
    // gives its regeneration status and then 10 percent HP. The feasts and rPlateOfTheVellmoorGods
    // restore nothing at once and work through statuses alone. rCooking_SmellyBroth must stay the
    // first row and rPlateOfTheVellmoorGods the last, because the extra food list below is cut out
    // by their ids.
    const Row dishes[] = {
        {rCooking_SmellyBroth, "rCooking_SmellyBroth", 56, {}, hpPerc(2, give(regenHP, 0.15f))}, // 92
        {rCooking_PotatoSoup, "rCooking_PotatoSoup", 63, {}, hpPerc(3, give(regenHP, 0.2f))},
        {rCooking_VegSoup, "rCooking_VegSoup", 77, {}, hpPerc(4, give(regenHP, 0.25f))},
        {rCooking_FriedRatTail, "rCooking_FriedRatTail", 140, {}, hpPerc(5, give(regenHP, 0.3f))},
        {rCooking_FriedRatTailSalad, "rCooking_FriedRatTailSalad", 238, {}, hpPerc(5, give(regenHP, 0.35f))},
        {rCooking_MeatSalad, "rCooking_MeatSalad", 280, {}, mpPerc(6, give(regenMP, 0.45f))},
        {rCooking_BasicSalad, "rCooking_BasicSalad", 315, {}, hpPerc(7, give(regenHP, 0.4f))},
        {rCooking_FishSalad, "rCooking_FishSalad", 525, {}, hpPerc(6, give(regenHP, 0.45f))},
        {rCooking_BoringMeat,
         "rCooking_BoringMeat",
         560,
         {},
         hpPerc(8, give(regenHP, 0.5f)),
         false,
         "dI_Cooking_BurntMeat"}, // 100
        {rCooking_BoringVeg,
         "rCooking_BoringVeg",
         602,
         {},
         hpPerc(9, give(regenHP, 0.55f)),
         false,
         "dI_Cooking_BurntVeg"},
        {rCooking_BoringFish,
         "rCooking_BoringFish",
         630,
         {},
         hpPerc(10, give(regenHP, 0.8f)),
         false,
         "dI_Cooking_BurntFish"},
        {rCooking_SaltedMeat, "rCooking_SaltedMeat", 700, {}, mpPerc(12, give(regenMP, 0.7f))},
        {rCooking_SpecialVeg, "rCooking_SpecialVeg", 840, {}, mpPerc(15, give(regenMP, 0.9f))},
        {rCooking_FishZesty,
         "rCooking_FishZesty",
         910,
         {},
         hpPerc(17, give(regenHP, 1.5f)),
         false,
         "dI_Cooking_FishStew"},
        {rCooking_PoachedFish, "rCooking_PoachedFish", 980, {}, hpPerc(18, give(regenHP, 1.75f))},
        {rCooking_SweetVegPotato, "rCooking_SweetVegPotato", 1120, {}, hpPerc(19, give(regenHP, 2.0f))},
        {rCooking_RoastedMeatSpecial,
         "rCooking_RoastedMeatSpecial",
         1400,
         {},
         hpPerc(20, give(regenHP, 2.3f)),
         false,
         "dI_Cooking_RoastedMeatSelection"},
        {rCooking_FriedShellfish,
         "rCooking_FriedShellfish",
         2100,
         {},
         mpPerc(20, give(regenMP, 1.2f)),
         false,
         "dI_Cooking_GrilledShellfish"},
        {rCooking_FeastOfMeat, "rCooking_FeastOfMeat", 2800, {}, give(regenHP, 3.0f, give(physAtt, 0.74f))}, // 110
        {rCooking_FeastOfVeg, "rCooking_FeastOfVeg", 3500, {}, give(regenMP, 3.0f, give(magAtt, 0.74f))},
        {rCooking_FeastOfFish, "rCooking_FeastOfFish", 4200, {}, give(physDef, 1.2f, give(magDef, 1.2f))},
        {rCooking_Meat_MasterBake,
         "rCooking_Meat_MasterBake",
         5250,
         {},
         hpPerc(23, give(regenHP, 4.0f, give(physAtt, 1.1f)))},
        {rCooking_Veg_MasterBake,
         "rCooking_Veg_MasterBake",
         5250,
         {},
         mpPerc(25, give(regenMP, 4.0f, give(magAtt, 1.1f)))},
        {rCooking_Fish_MasterBake,
         "rCooking_Fish_MasterBake",
         5250,
         {},
         hpPerc(25, give(regenHP, 5.4f, give(regenHP, 5.5f)))},
        {rPlateOfTheVellmoorGods,
         "rPlateOfTheVellmoorGods",
         7000,
         {},
         give(physAtt, 2.0f, give(magAtt, 2.0f, give(physDef, 2.0f, give(magDef, 2.0f))))}, // 116
    };
    for (const Row& r : dishes)
        build(r);
    // Cleared so that rows built after this method don't pick up the food sounds.
    mCurrentAudioCollection = nullptr;

    // Picked by hand, so a new food row does not join by itself; rCarrot, rCabbage and the raw
    // meats are not in it. The assignment replaces any earlier content.
    mItemArray_RecoveryItems_Food = {rCookedMeat_S, rCookedMeat_M, rCookedMeat_L, rApple,       rPeach,
                                     rPear,         rPotato,       rBreadRoll_S,  rBreadRoll_M, rBreadRoll_L};
    // The loop below appends, so without this a second load would list the dishes twice.
    mItemArray_RecoveryItems_Food_Extra.clear();
    // Walks the ids with both ends included, 92 to 116, which makes 25 dishes. A dish added
    // between the two ends joins the list automatically, and so would any other item given an id
    // in that range.
    for (int id = rCooking_SmellyBroth->mIndexInDatabase; id <= rPlateOfTheVellmoorGods->mIndexInDatabase; id++)
        mItemArray_RecoveryItems_Food_Extra.push_back(get(id));
    // Holds the health potions, the elixirs and the red and legendary teas. The mana, power, haste
    // and wisdom potions and the other teas are left out, so a new potion has to be added here by
    // name if it belongs.
    mItemArray_RecoveryItems_Potions = {rHealth_S,  rHealth_M,        rHealth_L,        rElixer_S,
                                        rElixer_M,  rElixer_L,        rTea_Red_S,       rTea_Red_M,
                                        rTea_Red_L, rTea_Legendary_S, rTea_Legendary_M, rTea_Legendary_L};
}
