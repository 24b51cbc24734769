// Ids 288 to 606: the eleven weapon families, 29 rows each on one tier ladder. A row's slot in its
// family fixes its drop group, its equipment set and where its glow comes from.
#include <optional>
#include <string>

#include <fmt/format.h>

#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "items/cItemData.h"

using namespace itemrows;

namespace {
// NONE means the skin keeps its own colours: tintColour turns it into a null pointer, while the
// other four each map to a shared colour object. The tint lets several rows share one skin number
// and still look different.
enum Tint { NONE, WOOD, IRON, STEEL, GOLD };

// One weapon row: field, name as written in code, level, skin index and the tint of that skin.
struct WeapRow {
    // Bound to the catalogue's own pointer variable, not to a copy of its value, so crWeap is
    // handed the variable itself. Its address also identifies the row: load_Weapons compares
    // &r.ref with &rSoulBaselard and &rGreatVellmoorGlaive, which works whatever the pointer holds
    // at that moment.
    cItemData*& ref;
    // Has to repeat the variable's spelling, because the text is used as a key: displayName and
    // spriteOf both work from it, and the flail lookup compares it with FLAILS character by
    // character. Renaming a flail here without changing FLAILS would silently drop its chain and
    // ball.
    const char* name;
    int level;
    // Appended to the family's skinPrefix as at least three digits, so 7 under "equipSword_" gives
    // "equipSword_007". The number belongs to the art and not to the tier, which is why it may
    // repeat or jump within a table.
    int skin;
    Tint tint;
};

// What a family sets in the row cursor before its rows.
struct Family {
    // Points at the first of 29 rows in a table local to load_Weapons. No length is stored, so the
    // row loop relies on each table having exactly 29 entries, and a Family must not outlive that
    // call.
    const WeapRow* rows;
    // May be null, in which case the cursor gets slot index 0.
    const cEquipSlotData* slot;
    bool is2H;
    bool ranged;
    // Null for families that use no ammunition, and null means "do not touch the cursor" rather
    // than "clear it". Bows and crossbows therefore have to stay last: a family without ammunition
    // placed after bows would inherit the arrow slot.
    const cEquipSlotData* ammoSlot;
    cSkillData* skill;
    // The broader skill shared by several families: rMelee for the melee ones, rMarksmanship for
    // bows and crossbows. Staves have none and store null here.
    cSkillData* collective;
    float speed;
    int attribute1;
    // The two weights split a weapon's attribute scaling and add up to 1 in each family, for
    // example 0.75 and 0.25 for swords or 0.95 and 0.05 for great swords. Keep that sum when
    // rebalancing.
    float weight1;
    int attribute2;
    float weight2;
    cProjectileData_Container* attacks;
    // Set for the one-handed families and null for the two-handed ones, so it has to change
    // together with is2H.
    cProjectileData_Container* attacksDualWield;
    const char* skinPrefix;
    // The starting group for each row of the family. The switch in load_Weapons replaces it for
    // the high-tier slots that have a group of their own.
    int dropGroup;
};

// Returns the address of a shared colour, so the caller owns nothing and must not free it. NONE,
// like a value without a case of its own, ends in the default branch and gives null, which
// skinWeap receives as "no tint". A new Tint value needs its own case here or it will silently
// have no effect.
const cColor* tintColour(Tint t) {
    switch (t) {
    case WOOD:
        return &WoodTint;
    case IRON:
        return &IronTint;
    case STEEL:
        return &SteelTint;
    case GOLD:
        return &GoldTint;
    default:
        return nullptr;
    }
}

// The five flails are the only weapons that swing a chain and a ball.
struct Flail {
    // Matched against WeapRow::name by content, so it must be spelled exactly as in the clubs
    // table.
    const char* row;
    const char* chain;
    const char* ball;
};
// The five names sit in the clubs table at slots 4, 9, 14, 23 and 26. Chain and ball numbers
// follow the skin number of the row: rKnightsMorningStar has skin 18 and takes parts 018. Gold is
// the exception, since it reuses the steel skin 9 and chain 009 but has a ball of its own.
constexpr Flail FLAILS[] = {
    {"rIron_Flail", "equipBluent_Chain_004", "equipBlunt_Ball_004"},
    {"rSteel_Flail", "equipBluent_Chain_009", "equipBlunt_Ball_009"},
    {"rGold_Flail", "equipBluent_Chain_009", "equipBlunt_Ball_Gold"},
    {"rKnightsMorningStar", "equipBluent_Chain_018", "equipBlunt_Ball_018"},
    {"rDragon_ToothedFlail", "equipBluent_Chain_021", "equipBlunt_Ball_021"},
};
} // namespace

// Works in three stages: build the shared equipment sets, lay out the row tables, then walk the
// families, writing each one's traits into the member cursor before creating its rows. The skill
// and slot pointers are copied into the family table during the call, so the skill and equipment
// slot databases have to be loaded first. The cursor is not reset at the end, so whatever loads
// next starts with the crossbow values and must overwrite those it cares about.
void DBItemBH::load_Weapons() {
    // The equipment sets, in the order later families read them by number.
    mLoadEquipSets.clear();
    // Builds a set with a single colour, passes its ownership to keepSet and appends the pointer
    // that comes back. The list itself holds plain pointers, so clearing it above forgets earlier
    // sets without destroying them.
    auto one = [&](const cColor& c) { mLoadEquipSets.push_back(keepSet(std::make_unique<cEquipSet>(c))); };
    one(Violet);                                                                       // 1 Sinrock
    one(Yellow);                                                                       // 2 Hero
    one(Aqua);                                                                         // 3 Baneic
    one(Pink);                                                                         // 4 Ancient Spirit
    mLoadEquipSets.push_back(keepSet(std::make_unique<cEquipSet>(Yellow, Aqua, Red))); // 5 Dragon
    one(Wine);                                                                         // 6 Valchist
    // Adds thirteen sets, bringing the list to nineteen. Only the first of them, number 7, is used
    // by the weapons; the rest have to exist so that the numbers stay valid for later families.
    for (int s = 7; s <= 19; s++)                                                      // 7 Vellmoor .. 19
        one(White);
    // The numbers in the comments above count from 1 and the vector from 0, so set 1 is index 0
    // and set 7 is index 6. Inserting a set in the middle would shift each of these lookups as
    // well as the numbers used by later families.
    cEquipSet* const sinrock = mLoadEquipSets[0];
    cEquipSet* const hero = mLoadEquipSets[1];
    cEquipSet* const baneic = mLoadEquipSets[2];
    cEquipSet* const ancient = mLoadEquipSets[3];
    cEquipSet* const dragon = mLoadEquipSets[4];
    cEquipSet* const valchist = mLoadEquipSets[5];
    cEquipSet* const vellmoor = mLoadEquipSets[6];

    // Cursor state shared by all the rows below, so one assignment before the first crWeap call is
    // enough.
    mSubType = cItemData::SUBTYPE_WEAPON;

    // Position carries meaning in this and the following tables: slots 19 to 22 and 24 to 28
    // receive an equipment set, whatever the row is called. The number at the top is the id of
    // slot 0, so rSinrockEdge at slot 19 is 288 + 19 = 307. A missing row does not compile,
    // because the reference member cannot be left unbound, and neither does a surplus one.
    // Swapping two rows does compile, and exchanges their sets and drop groups.
    const WeapRow swords[29] = {
        // 288
        {rWood_Sword, "rWood_Sword", 3, 0, WOOD},
        {rIron_Sword, "rIron_Sword", 5, 0, IRON},
        {rIron_LongSword, "rIron_LongSword", 6, 1, IRON},
        {rIron_Estoc, "rIron_Estoc", 7, 2, IRON},
        {rIron_ArmingSword, "rIron_ArmingSword", 8, 3, IRON},
        {rIron_Hanger, "rIron_Hanger", 9, 4, IRON},
        {rSteel_Sword, "rSteel_Sword", 11, 0, IRON},
        {rSteel_LongSword, "rSteel_LongSword", 13, 1, IRON},
        {rSteel_Estoc, "rSteel_Estoc", 15, 2, IRON},
        {rSteel_ArmingSword, "rSteel_ArmingSword", 17, 3, IRON},
        {rSteel_Hanger, "rSteel_Hanger", 19, 4, IRON},
        {rGold_Sword, "rGold_Sword", 22, 0, GOLD},
        {rGold_LongSword, "rGold_LongSword", 25, 1, GOLD},
        {rGold_Estoc, "rGold_Estoc", 28, 2, GOLD},
        {rGold_ArmingSword, "rGold_ArmingSword", 31, 3, GOLD},
        {rGold_Hanger, "rGold_Hanger", 34, 4, GOLD},
        {rCavalryLongsword, "rCavalryLongsword", 39, 5, NONE},
        {rFallenBaselard, "rFallenBaselard", 45, 6, NONE},
        {rSoulBaselard, "rSoulBaselard", 50, 7, NONE},
        {rSinrockEdge, "rSinrockEdge", 58, 8, NONE},
        {rHeroBlade, "rHeroBlade", 67, 9, NONE},
        {rBaneicsWedge, "rBaneicsWedge", 79, 10, NONE},
        {rAncientSpiritBlade, "rAncientSpiritBlade", 90, 11, NONE},
        {rViciousFalchion, "rViciousFalchion", 101, 12, NONE},
        {rDragon_Scimitar, "rDragon_Scimitar", 110, 13, NONE},
        {rDragon_Estoc, "rDragon_Estoc", 120, 14, NONE},
        {rDragon_Baselard, "rDragon_Baselard", 130, 15, NONE},
        {rSwordOfValchist, "rSwordOfValchist", 140, 16, NONE},
        {rVellmoorSoulCutter, "rVellmoorSoulCutter", 150, 17, NONE},
    };
    // Skins 0 to 4 serve the iron, steel and gold tiers in turn, told apart only by tint, and the
    // wooden sword borrows skin 0 as well. From slot 16 on each row has its own untinted skin,
    // numbered slot minus 11: slot 28 uses skin 17.
    const WeapRow heavySwords[29] = {
        // 317
        {rWood_HeavySword, "rWood_HeavySword", 3, 0, WOOD},
        {rIron_BastardSword, "rIron_BastardSword", 5, 0, IRON},
        {rIron_GreatSword, "rIron_GreatSword", 6, 1, IRON},
        {rIron_Claymore, "rIron_Claymore", 7, 2, IRON},
        {rIron_HeavyClaymore, "rIron_HeavyClaymore", 8, 3, IRON},
        {rIron_Sabbotius, "rIron_Sabbotius", 9, 4, IRON},
        {rSteel_BastardSword, "rSteel_BastardSword", 11, 0, STEEL},
        {rSteel_GreatSword, "rSteel_GreatSword", 13, 1, STEEL},
        {rSteel_Claymore, "rSteel_Claymore", 15, 2, STEEL},
        {rSteel_HeavyClaymore, "rSteel_HeavyClaymore", 17, 3, STEEL},
        {rSteel_Sabbotius, "rSteel_Sabbotius", 19, 4, STEEL},
        {rGold_BastardSword, "rGold_BastardSword", 22, 0, GOLD},
        {rGold_GreatSword, "rGold_GreatSword", 25, 1, GOLD},
        {rGold_Claymore, "rGold_Claymore", 28, 2, GOLD},
        {rGold_HeavyClaymore, "rGold_HeavyClaymore", 31, 3, GOLD},
        {rGold_Sabbotius, "rGold_Sabbotius", 34, 4, GOLD},
        {rCeremonialBastardSword, "rCeremonialBastardSword", 39, 5, NONE},
        {rHeavyCrust, "rHeavyCrust", 45, 6, NONE},
        {rBoneClaymore, "rBoneClaymore", 50, 7, NONE},
        {rSinrockSoul, "rSinrockSoul", 58, 8, NONE},
        {rHerosHeartSword, "rHerosHeartSword", 67, 9, NONE},
        {rBaneicColossus, "rBaneicColossus", 79, 10, NONE},
        {rAncientSpiritSabbotius, "rAncientSpiritSabbotius", 90, 11, NONE},
        {rFeatherClaymore, "rFeatherClaymore", 101, 12, NONE},
        {rDragon_GreatSword, "rDragon_GreatSword", 110, 13, NONE},
        {rDragon_ToothEdge, "rDragon_ToothEdge", 120, 14, NONE},
        {rDragon_HeavyClaymore, "rDragon_HeavyClaymore", 130, 15, NONE},
        {rClaymoreOfValchist, "rClaymoreOfValchist", 140, 16, NONE},
        {rVellmoorSabbotius, "rVellmoorSabbotius", 150, 17, NONE},
    };
    // Two of the gold axes, at slots 12 and 13, have skins of their own, 5 and 6, and so take no
    // tint. That pushes the later skins up by two compared with the swords: slot 16 uses 7 and
    // slot 28 uses 19.
    const WeapRow axes[29] = {
        // 346
        {rWood_Axe, "rWood_Axe", 3, 0, WOOD},
        {rIron_Hatchet, "rIron_Hatchet", 5, 0, IRON},
        {rIron_LongHatchet, "rIron_LongHatchet", 6, 1, IRON},
        {rIron_Axe, "rIron_Axe", 7, 2, IRON},
        {rIron_DoubleAxe, "rIron_DoubleAxe", 8, 3, IRON},
        {rIron_BattleAxe, "rIron_BattleAxe", 9, 4, IRON},
        {rSteel_Hatchet, "rSteel_Hatchet", 11, 0, STEEL},
        {rSteel_LongHatchet, "rSteel_LongHatchet", 13, 1, STEEL},
        {rSteel_Axe, "rSteel_Axe", 15, 2, STEEL},
        {rSteel_DoubleAxe, "rSteel_DoubleAxe", 17, 3, STEEL},
        {rSteel_BattleAxe, "rSteel_BattleAxe", 19, 4, STEEL},
        {rGold_Hatchet, "rGold_Hatchet", 22, 0, GOLD},
        {rGold_LongHatchet, "rGold_LongHatchet", 25, 5, NONE},
        {rGold_Axe, "rGold_Axe", 28, 6, NONE},
        {rGold_DoubleAxe, "rGold_DoubleAxe", 31, 3, GOLD},
        {rGold_BattleAxe, "rGold_BattleAxe", 34, 4, GOLD},
        {rOrnamentalAxe, "rOrnamentalAxe", 39, 7, NONE},
        {rBoneAxe, "rBoneAxe", 45, 8, NONE},
        {rHeavyHatchet, "rHeavyHatchet", 50, 9, NONE},
        {rSinrockBattleAxe, "rSinrockBattleAxe", 57, 10, NONE},
        {rHeroLongAxe, "rHeroLongAxe", 67, 11, NONE},
        {rBaneicSwing, "rBaneicSwing", 78, 12, NONE},
        {rAncientSpiritDoublAxe, "rAncientSpiritDoublAxe", 89, 13, NONE},
        {rSharpenedDoubleAxe, "rSharpenedDoubleAxe", 100, 14, NONE},
        {rDragon_LongHatchet, "rDragon_LongHatchet", 110, 15, NONE},
        {rDragon_ToothAxe, "rDragon_ToothAxe", 120, 16, NONE},
        {rDragon_BattleAxe, "rDragon_BattleAxe", 130, 17, NONE},
        {rValchistWhisper, "rValchistWhisper", 140, 18, NONE},
        {rVellmoorsLordAxe, "rVellmoorsLordAxe", 150, 19, NONE},
    };
    // Here the whole gold tier has its own art, skins 5 to 9, so GOLD does not appear and only
    // wood, iron and steel are tinted. The unique rows follow from skin 10 at slot 16 to 22 at
    // slot 28.
    const WeapRow greatAxes[29] = {
        // 375
        {rWood_LongCleaver, "rWood_LongCleaver", 3, 0, WOOD},
        {rIron_LongCleaver, "rIron_LongCleaver", 5, 0, IRON},
        {rIron_BroadAxe, "rIron_BroadAxe", 6, 1, IRON},
        {rIron_GreatAxe, "rIron_GreatAxe", 7, 2, IRON},
        {rIron_DaneAxe, "rIron_DaneAxe", 8, 3, IRON},
        {rIron_GiantAxe, "rIron_GiantAxe", 9, 4, IRON},
        {rSteel_LongCleaver, "rSteel_LongCleaver", 11, 0, STEEL},
        {rSteel_BroadAxe, "rSteel_BroadAxe", 13, 1, STEEL},
        {rSteel_GreatAxe, "rSteel_GreatAxe", 15, 2, STEEL},
        {rSteel_DaneAxe, "rSteel_DaneAxe", 17, 3, STEEL},
        {rSteel_GiantAxe, "rSteel_GiantAxe", 19, 4, STEEL},
        {rGold_LongCleaver, "rGold_LongCleaver", 22, 5, NONE},
        {rGold_BroadAxe, "rGold_BroadAxe", 25, 6, NONE},
        {rGold_GreatAxe, "rGold_GreatAxe", 28, 7, NONE},
        {rGold_DaneAxe, "rGold_DaneAxe", 31, 8, NONE},
        {rGold_GiantAxe, "rGold_GiantAxe", 34, 9, NONE},
        {rOfficersCleaver, "rOfficersCleaver", 40, 10, NONE},
        {rBoneGreatAxe, "rBoneGreatAxe", 45, 11, NONE},
        {rHeavyChopper, "rHeavyChopper", 51, 12, NONE},
        {rSinrockGreatSplitter, "rSinrockGreatSplitter", 58, 13, NONE},
        {rHerosWreck, "rHerosWreck", 67, 14, NONE},
        {rBaneicGiantAxe, "rBaneicGiantAxe", 78, 15, NONE},
        {rAncientSpiritGreatAxe, "rAncientSpiritGreatAxe", 91, 16, NONE},
        {rSpikedGiantAxe, "rSpikedGiantAxe", 101, 17, NONE},
        {rDragon_EtchedBroadAxe, "rDragon_EtchedBroadAxe", 110, 18, NONE},
        {rDragon_GreatAxe, "rDragon_GreatAxe", 120, 19, NONE},
        {rDragon_GiantToothAxe, "rDragon_GiantToothAxe", 130, 20, NONE},
        {rValchistStormAxe, "rValchistStormAxe", 140, 21, NONE},
        {rVellmoorFallenGiantAxe, "rVellmoorFallenGiantAxe", 150, 22, NONE},
    };
    // Iron has its own untinted skins 1 to 5, while steel and gold share 6, 7, 8 and 10 through
    // their tints. The gold lance is the odd one: it uses skin 24, which lies after the last
    // unique skin, 23, so the numbers do not rise with the slots here.
    const WeapRow spears[29] = {
        // 404
        {rWood_Sharpstick, "rWood_Sharpstick", 3, 0, WOOD},
        {rIron_Pole, "rIron_Pole", 4, 1, NONE},
        {rIron_Spear, "rIron_Spear", 5, 2, NONE},
        {rIron_LongSpear, "rIron_LongSpear", 6, 3, NONE},
        {rIron_Lance, "rIron_Lance", 7, 4, NONE},
        {rIron_Halberd, "rIron_Halberd", 8, 5, NONE},
        {rSteel_Pole, "rSteel_Pole", 11, 6, STEEL},
        {rSteel_Spear, "rSteel_Spear", 13, 7, STEEL},
        {rSteel_LongSpear, "rSteel_LongSpear", 15, 8, STEEL},
        {rSteel_Lance, "rSteel_Lance", 17, 9, STEEL},
        {rSteel_Halberd, "rSteel_Halberd", 19, 10, STEEL},
        {rGold_Pole, "rGold_Pole", 22, 6, GOLD},
        {rGold_Spear, "rGold_Spear", 25, 7, GOLD},
        {rGold_LongSpear, "rGold_LongSpear", 28, 8, GOLD},
        {rGold_Lance, "rGold_Lance", 31, 24, NONE},
        {rGold_Halberd, "rGold_Halberd", 34, 10, GOLD},
        {rCeremonialLance, "rCeremonialLance", 39, 11, NONE},
        {rBoneSpear, "rBoneSpear", 45, 12, NONE},
        {rEdgedPike, "rEdgedPike", 50, 13, NONE},
        {rSinrockImpaler, "rSinrockImpaler", 56, 14, NONE},
        {rSoulSpear, "rSoulSpear", 67, 15, NONE},
        {rBaneicGreatSpear, "rBaneicGreatSpear", 79, 16, NONE},
        {rAncientSpiritHalberd, "rAncientSpiritHalberd", 90, 17, NONE},
        {rLanceOfJustice, "rLanceOfJustice", 101, 18, NONE},
        {rDragon_ShortSpear, "rDragon_ShortSpear", 110, 19, NONE},
        {rDragon_ToothedPike, "rDragon_ToothedPike", 120, 20, NONE},
        {rDragon_GreatLance, "rDragon_GreatLance", 130, 21, NONE},
        {rValchistEnergyLance, "rValchistEnergyLance", 140, 22, NONE},
        {rGreatVellmoorGlaive, "rGreatVellmoorGlaive", 150, 23, NONE},
    };
    // Wood, iron and steel each have finished art and take no tint; gold recolours the steel skins
    // 6 to 10. This is the table that FLAILS refers to by name. Slot 20 shows that the slot
    // decides and not the name: rForkedHammer is given the hero set.
    const WeapRow clubs[29] = {
        // 433
        {rWood_Club, "rWood_Club", 3, 0, NONE},
        {rIron_Club, "rIron_Club", 5, 1, NONE},
        {rIron_Mace, "rIron_Mace", 6, 2, NONE},
        {rIron_SpikedMace, "rIron_SpikedMace", 7, 3, NONE},
        {rIron_Flail, "rIron_Flail", 8, 4, NONE},
        {rIron_Hammer, "rIron_Hammer", 9, 5, NONE},
        {rSteel_Club, "rSteel_Club", 11, 6, NONE},
        {rSteel_Mace, "rSteel_Mace", 13, 7, NONE},
        {rSteel_SpikedMace, "rSteel_SpikedMace", 15, 8, NONE},
        {rSteel_Flail, "rSteel_Flail", 17, 9, NONE},
        {rSteel_Hammer, "rSteel_Hammer", 19, 10, NONE},
        {rGold_Club, "rGold_Club", 22, 6, GOLD},
        {rGold_Mace, "rGold_Mace", 25, 7, GOLD},
        {rGold_SpikedMace, "rGold_SpikedMace", 28, 8, GOLD},
        {rGold_Flail, "rGold_Flail", 31, 9, GOLD},
        {rGold_Hammer, "rGold_Hammer", 34, 10, GOLD},
        {rRelicMace, "rRelicMace", 39, 11, NONE},
        {rBonedHammer, "rBonedHammer", 45, 12, NONE},
        {rUnwieldyClub, "rUnwieldyClub", 50, 13, NONE},
        {rSinrockSmasher, "rSinrockSmasher", 58, 14, NONE},
        {rForkedHammer, "rForkedHammer", 67, 15, NONE},
        {rBaneicBreaker, "rBaneicBreaker", 79, 16, NONE},
        {rAncientSpiritHammer, "rAncientSpiritHammer", 90, 17, NONE},
        {rKnightsMorningStar, "rKnightsMorningStar", 101, 18, NONE},
        {rDragon_Mace, "rDragon_Mace", 110, 19, NONE},
        {rDragon_BoneHammer, "rDragon_BoneHammer", 120, 20, NONE},
        {rDragon_ToothedFlail, "rDragon_ToothedFlail", 130, 21, NONE},
        {rValchistCrusher, "rValchistCrusher", 140, 22, NONE},
        {rDreadHammerOfVellmoor, "rDreadHammerOfVellmoor", 150, 23, NONE},
    };
    // Gold recolours the steel skins 6 to 9, but the gold war hammer has skin 11 to itself and no
    // tint. Later rows therefore run one ahead of the clubs: slot 16 uses skin 12 and slot 28 uses
    // skin 24.
    const WeapRow hammers[29] = {
        // 462
        {rWood_HeavyClub, "rWood_HeavyClub", 3, 0, NONE},
        {rIron_LongHammer, "rIron_LongHammer", 4, 1, NONE},
        {rIron_Bludgeon, "rIron_Bludgeon", 5, 2, NONE},
        {rIron_WarMace, "rIron_WarMace", 6, 3, NONE},
        {rIron_HeavyClub, "rIron_HeavyClub", 7, 4, NONE},
        {rIron_WarHammer, "rIron_WarHammer", 8, 5, NONE},
        {rSteel_LongHammer, "rSteel_LongHammer", 11, 6, NONE},
        {rSteel_Bludgeon, "rSteel_Bludgeon", 13, 7, NONE},
        {rSteel_WarMace, "rSteel_WarMace", 15, 8, NONE},
        {rSteel_HeavyClub, "rSteel_HeavyClub", 17, 9, NONE},
        {rSteel_WarHammer, "rSteel_WarHammer", 19, 10, NONE},
        {rGold_LongHammer, "rGold_LongHammer", 22, 6, GOLD},
        {rGold_Bludgeon, "rGold_Bludgeon", 25, 7, GOLD},
        {rGold_WarMace, "rGold_WarMace", 28, 8, GOLD},
        {rGold_HeavyClub, "rGold_HeavyClub", 31, 9, GOLD},
        {rGold_WarHammer, "rGold_WarHammer", 34, 11, NONE},
        {rOrnamentalWarMace, "rOrnamentalWarMace", 39, 12, NONE},
        {rHollowBludgeon, "rHollowBludgeon", 45, 13, NONE},
        {rGreatHammer, "rGreatHammer", 50, 14, NONE},
        {rBreakOfSinrock, "rBreakOfSinrock", 58, 15, NONE},
        {rSoulHammer, "rSoulHammer", 67, 16, NONE},
        {rBaneicSkullCrusher, "rBaneicSkullCrusher", 78, 17, NONE},
        {rAncientSpiritReckoning, "rAncientSpiritReckoning", 89, 18, NONE},
        {rCrusadersWarHammer, "rCrusadersWarHammer", 100, 19, NONE},
        {rDragon_HeavyClub, "rDragon_HeavyClub", 110, 20, NONE},
        {rDragon_ToothedWarHammer, "rDragon_ToothedWarHammer", 120, 21, NONE},
        {rDragon_GreatMace, "rDragon_GreatMace", 130, 22, NONE},
        {rQuakeOfValchist, "rQuakeOfValchist", 140, 23, NONE},
        {rMightyVellmoorCrusher, "rMightyVellmoorCrusher", 150, 24, NONE},
    };
    // The one table where the skin number equals the slot throughout, with no tints at all. Colour
    // comes from staffGlow instead, which is indexed by the same slot, so moving a row here also
    // changes its glow.
    const WeapRow staves[29] = {
        // 491
        {rWood_GlowingStick, "rWood_GlowingStick", 3, 0, NONE},
        {rWood_Wand, "rWood_Wand", 5, 1, NONE},
        {rWood_InfusedWand, "rWood_InfusedWand", 7, 2, NONE},
        {rWood_MidStaff, "rWood_MidStaff", 8, 3, NONE},
        {rWood_Staff, "rWood_Staff", 9, 4, NONE},
        {rWood_Augmenter, "rWood_Augmenter", 10, 5, NONE},
        {rOak_Wand, "rOak_Wand", 12, 6, NONE},
        {rOak_InfusedWand, "rOak_InfusedWand", 14, 7, NONE},
        {rOak_MidStaff, "rOak_MidStaff", 16, 8, NONE},
        {rOak_Staff, "rOak_Staff", 18, 9, NONE},
        {rOak_Augmenter, "rOak_Augmenter", 20, 10, NONE},
        {rElm_Wand, "rElm_Wand", 23, 11, NONE},
        {rElm_InfusedWand, "rElm_InfusedWand", 26, 12, NONE},
        {rElm_MidStaff, "rElm_MidStaff", 29, 13, NONE},
        {rElm_Staff, "rElm_Staff", 32, 14, NONE},
        {rElm_Augmenter, "rElm_Augmenter", 35, 15, NONE},
        {rWizardsPride, "rWizardsPride", 40, 16, NONE},
        {rSpellGlazedWand, "rSpellGlazedWand", 45, 17, NONE},
        {rCurvedStaff, "rCurvedStaff", 52, 18, NONE},
        {rSinrockSoulStaff, "rSinrockSoulStaff", 60, 19, NONE},
        {rBleakSpite, "rBleakSpite", 75, 20, NONE},
        {rBaneicCharm, "rBaneicCharm", 86, 21, NONE},
        {rAncientSpiritGreatStaff, "rAncientSpiritGreatStaff", 95, 22, NONE},
        {rHerosBlight, "rHerosBlight", 101, 23, NONE},
        {rDragon_QuickWand, "rDragon_QuickWand", 110, 24, NONE},
        {rDragon_SoulStaff, "rDragon_SoulStaff", 120, 25, NONE},
        {rDragon_MystLight, "rDragon_MystLight", 130, 26, NONE},
        {rWitchOfValchist, "rWitchOfValchist", 140, 27, NONE},
        {rVellmoorSpirit, "rVellmoorSpirit", 150, 28, NONE},
    };
    // Laid out like the heavy swords: skins 0 to 4 are shared by the iron, steel and gold tiers
    // through tints, the wooden shiv borrows skin 0, and unique skins run from 5 at slot 16 to 17
    // at slot 28.
    const WeapRow daggers[29] = {
        // 520
        {rWood_Shiv, "rWood_Shiv", 3, 0, WOOD},
        {rIron_Shard, "rIron_Shard", 5, 0, IRON},
        {rIron_Dagger, "rIron_Dagger", 6, 1, IRON},
        {rIron_ShortSword, "rIron_ShortSword", 7, 2, IRON},
        {rIron_Rondel, "rIron_Rondel", 8, 3, IRON},
        {rIron_QuickBlade, "rIron_QuickBlade", 9, 4, IRON},
        {rSteel_Shard, "rSteel_Shard", 11, 0, STEEL},
        {rSteel_Dagger, "rSteel_Dagger", 13, 1, STEEL},
        {rSteel_ShortSword, "rSteel_ShortSword", 15, 2, STEEL},
        {rSteel_Rondel, "rSteel_Rondel", 17, 3, STEEL},
        {rSteel_QuickBlade, "rSteel_QuickBlade", 19, 4, STEEL},
        {rGold_Shard, "rGold_Shard", 22, 0, GOLD},
        {rGold_Dagger, "rGold_Dagger", 25, 1, GOLD},
        {rGold_ShortSword, "rGold_ShortSword", 27, 2, GOLD},
        {rGold_Rondel, "rGold_Rondel", 31, 3, GOLD},
        {rGold_QuickBlade, "rGold_QuickBlade", 34, 4, GOLD},
        {rOfficersDagger, "rOfficersDagger", 38, 5, NONE},
        {rDoubleBlade, "rDoubleBlade", 44, 6, NONE},
        {rAssassinBlade, "rAssassinBlade", 50, 7, NONE},
        {rSinrockSilencer, "rSinrockSilencer", 57, 8, NONE},
        {rThroatSword, "rThroatSword", 67, 9, NONE},
        {rBaneicSharpSword, "rBaneicSharpSword", 79, 10, NONE},
        {rAncientSpiritSlicer, "rAncientSpiritSlicer", 90, 11, NONE},
        {rRogueBlade, "rRogueBlade", 101, 12, NONE},
        {rDragon_Dagger, "rDragon_Dagger", 110, 13, NONE},
        {rDragon_SharpenedTooth, "rDragon_SharpenedTooth", 120, 14, NONE},
        {rDragon_Nyxblade, "rDragon_Nyxblade", 130, 15, NONE},
        {rValchistTearShard, "rValchistTearShard", 140, 16, NONE},
        {rEdgeOfVellmoor, "rEdgeOfVellmoor", 150, 17, NONE},
    };
    // Skin equals slot up to 10. Gold then recolours the steel skins 6 to 9, and the gold
    // fortified bow has skin 11 to itself. From slot 16 on the skin is the slot minus 4, ending at
    // 24.
    const WeapRow bows[29] = {
        // 549
        {rCrudeWood_ShortBow, "rCrudeWood_ShortBow", 3, 0, NONE},
        {rOak_ShortBow, "rOak_ShortBow", 5, 1, NONE},
        {rOak_LongBow, "rOak_LongBow", 6, 2, NONE},
        {rOak_LightBow, "rOak_LightBow", 7, 3, NONE},
        {rOak_RecurveBow, "rOak_RecurveBow", 8, 4, NONE},
        {rOak_FortifiedBow, "rOak_FortifiedBow", 9, 5, NONE},
        {rSteel_ShortBow, "rSteel_ShortBow", 11, 6, NONE},
        {rSteel_LongBow, "rSteel_LongBow", 13, 7, NONE},
        {rSteel_LightBow, "rSteel_LightBow", 15, 8, NONE},
        {rSteel_RecurveBow, "rSteel_RecurveBow", 17, 9, NONE},
        {rSteel_FortifiedBow, "rSteel_FortifiedBow", 19, 10, NONE},
        {rGold_ShortBow, "rGold_ShortBow", 22, 6, GOLD},
        {rGold_LongBow, "rGold_LongBow", 25, 7, GOLD},
        {rGold_LightBow, "rGold_LightBow", 27, 8, GOLD},
        {rGold_RecurveBow, "rGold_RecurveBow", 30, 9, GOLD},
        {rGold_FortifiedBow, "rGold_FortifiedBow", 33, 11, NONE},
        {rCeremonialBow, "rCeremonialBow", 39, 12, NONE},
        {rQuickBow, "rQuickBow", 44, 13, NONE},
        {rAssassinBow, "rAssassinBow", 50, 14, NONE},
        {rSinrockStriker, "rSinrockStriker", 57, 15, NONE},
        {rDoubleBow, "rDoubleBow", 68, 16, NONE},
        {rBaneicLongBow, "rBaneicLongBow", 79, 17, NONE},
        {rAncientSpiritBow, "rAncientSpiritBow", 90, 18, NONE},
        {rGhostBow, "rGhostBow", 100, 19, NONE},
        {rDragon_QuickBow, "rDragon_QuickBow", 110, 20, NONE},
        {rDragon_BoneLongBow, "rDragon_BoneLongBow", 120, 21, NONE},
        {rDragon_GreatBow, "rDragon_GreatBow", 130, 22, NONE},
        {rShadowOfValchist, "rShadowOfValchist", 140, 23, NONE},
        {rReignOfVellmoor, "rReignOfVellmoor", 150, 24, NONE},
    };
    // Two gold rows have their own art, skins 11 and 12, while the other three recolour the steel
    // skins 6, 7 and 9. Unique rows use the slot minus 3, so slot 28 uses skin 25. That last row
    // closes the id range: 578 + 28 = 606.
    const WeapRow crossbows[29] = {
        // 578
        {rWood_CrossBow, "rWood_CrossBow", 3, 0, NONE},
        {rOak_CrossBow, "rOak_CrossBow", 4, 1, NONE},
        {rOak_HeavyCrossBow, "rOak_HeavyCrossBow", 5, 2, NONE},
        {rOak_GreatCrossBow, "rOak_GreatCrossBow", 6, 3, NONE},
        {rOak_TunedCrossBow, "rOak_TunedCrossBow", 7, 4, NONE},
        {rOak_GiantCrossBow, "rOak_GiantCrossBow", 8, 5, NONE},
        {rSteel_CrossBow, "rSteel_CrossBow", 10, 6, NONE},
        {rSteel_HeavyCrossBow, "rSteel_HeavyCrossBow", 12, 7, NONE},
        {rSteel_GreatCrossBow, "rSteel_GreatCrossBow", 14, 8, NONE},
        {rSteel_TunedCrossBow, "rSteel_TunedCrossBow", 16, 9, NONE},
        {rSteel_GiantCrossBow, "rSteel_GiantCrossBow", 18, 10, NONE},
        {rGold_CrossBow, "rGold_CrossBow", 21, 6, GOLD},
        {rGold_HeavyCrossBow, "rGold_HeavyCrossBow", 24, 7, GOLD},
        {rGold_GreatCrossBow, "rGold_GreatCrossBow", 27, 11, NONE},
        {rGold_TunedCrossBow, "rGold_TunedCrossBow", 30, 9, GOLD},
        {rGold_GiantCrossBow, "rGold_GiantCrossBow", 33, 12, NONE},
        {rTurtleCrossBow, "rTurtleCrossBow", 38, 13, NONE},
        {rSpreadshotCrossBow, "rSpreadshotCrossBow", 44, 14, NONE},
        {rProtectorsCrossBow, "rProtectorsCrossBow", 50, 15, NONE},
        {rSinrockCrossBow, "rSinrockCrossBow", 57, 16, NONE},
        {rTaintedCrossBow, "rTaintedCrossBow", 63, 17, NONE},
        {rBaneicGreatCrossBow, "rBaneicGreatCrossBow", 77, 18, NONE},
        {rAncientSpiritCrossBow, "rAncientSpiritCrossBow", 90, 19, NONE},
        {rDoubleCrossBow, "rDoubleCrossBow", 100, 20, NONE},
        {rDragon_CrossBow, "rDragon_CrossBow", 110, 21, NONE},
        {rDragon_GiantCrossBow, "rDragon_GiantCrossBow", 120, 22, NONE},
        {rDragon_Piercer, "rDragon_Piercer", 130, 23, NONE},
        {rGiantValchistCrossBow, "rGiantValchistCrossBow", 140, 24, NONE},
        {rVellmoorWrecker, "rVellmoorWrecker", 150, 25, NONE},
    };

    // Staves glow on every slot the ladder gives no set colour.
    const std::optional<cColor> staffGlow[29] = {
        Aqua, Steel, Lime, Red,    Yellow, Sky,  Lime, Pink,         Violet,       Red,          Steel,        Yellow,
        Aqua, Lime,  Pink, Orange, Violet, Aqua, Sky,  std::nullopt, std::nullopt, std::nullopt, std::nullopt, Wine};

    using S = DBSkillBH;
    using P = DBProjectileBH;
    using E = DBEquipSlotBH;
    // Short names that keep the family rows below readable. Being constexpr, they need the
    // settings to be compile-time constants.
    constexpr int STR = cGameSettings::ATTRIBUTE_STR;
    constexpr int DEX = cGameSettings::ATTRIBUTE_DEX;
    constexpr int ITL = cGameSettings::ATTRIBUTE_ITL;
    constexpr int WIS = cGameSettings::ATTRIBUTE_WIS;
    // The order matches the ids noted in the tables, each family starting 29 after the one before:
    // 288, 317, 346 and so on up to 578. Slots and skills are copied as pointers at this moment,
    // whereas the attack containers are taken by address, so their contents may still change
    // later. Two-handed families sit in EQUIP_SLOT_HAND_F, except bows, which are two-handed but
    // use EQUIP_SLOT_HAND_B.
    const Family families[] = {
        {swords, E::EQUIP_SLOT_HAND_B, false, false, nullptr, S::rLongSwords, S::rMelee, 1.0f, STR, 0.75f, DEX, 0.25f,
         &P::mCombatData_Player_Melee1H, &P::mCombatData_Player_Melee1H_DualWield, "equipSword_",
         SPECIALITEMGROUP_SWORDS},
        {heavySwords, E::EQUIP_SLOT_HAND_F, true, false, nullptr, S::rGreatSwords, S::rMelee, 1.8f, STR, 0.95f, DEX,
         0.05f, &P::mCombatData_Player_Melee2H, nullptr, "equipGreatsword_", SPECIALITEMGROUP_SWORDS_2H},
        {axes, E::EQUIP_SLOT_HAND_B, false, false, nullptr, S::rAxes, S::rMelee, 1.0f, STR, 0.75f, DEX, 0.25f,
         &P::mCombatData_Player_Melee1H, &P::mCombatData_Player_Melee1H_DualWield, "equipAxe_", SPECIALITEMGROUP_AXES},
        {greatAxes, E::EQUIP_SLOT_HAND_F, true, false, nullptr, S::rGreatAxes, S::rMelee, 1.8f, STR, 0.95f, DEX, 0.05f,
         &P::mCombatData_Player_Melee2H, nullptr, "equipGreatAxe_", SPECIALITEMGROUP_AXES_2H},
        {spears, E::EQUIP_SLOT_HAND_F, true, false, nullptr, S::rPolearms, S::rMelee, 1.4f, STR, 0.7f, DEX, 0.3f,
         &P::mCombatData_Player_Polearm, nullptr, "equipPolearm_", SPECIALITEMGROUP_POLEARMS},
        {clubs, E::EQUIP_SLOT_HAND_B, false, false, nullptr, S::rBlunts, S::rMelee, 1.0f, STR, 0.75f, DEX, 0.25f,
         &P::mCombatData_Player_Melee1H, &P::mCombatData_Player_Melee1H_DualWield, "equipBlunt_",
         SPECIALITEMGROUP_BLUNTS},
        {hammers, E::EQUIP_SLOT_HAND_F, true, false, nullptr, S::rGreatBlunts, S::rMelee, 1.8f, STR, 0.95f, DEX, 0.05f,
         &P::mCombatData_Player_Melee2H, nullptr, "equipGreatBlunt_", SPECIALITEMGROUP_BLUNTS_2H},
        {staves, E::EQUIP_SLOT_HAND_B, false, true, nullptr, S::rMagicalStaves, nullptr, 1.0f, WIS, 0.7f, ITL, 0.3f,
         &P::mCombatData_Player_MagicStaff, &P::mCombatData_Player_MagicStaff_DualWield, "equipStaff_",
         SPECIALITEMGROUP_STAVES},
        {daggers, E::EQUIP_SLOT_HAND_B, false, false, nullptr, S::rDaggers, S::rMelee, 0.6f, DEX, 0.6f, STR, 0.4f,
         &P::mCombatData_Player_Dagger, &P::mCombatData_Player_Dagger_DualWield, "equipDagger_",
         SPECIALITEMGROUP_DAGGERS},
        {bows, E::EQUIP_SLOT_HAND_B, true, true, E::EQUIP_SLOT_AMMO_ARROW, S::rBows, S::rMarksmanship, 1.0f, DEX, 0.9f,
         STR, 0.1f, &P::mCombatData_Player_Bow, nullptr, "equipBow_", SPECIALITEMGROUP_BOWS},
        {crossbows, E::EQUIP_SLOT_HAND_F, true, true, E::EQUIP_SLOT_AMMO_BOLT, S::rCrossbows, S::rMarksmanship, 1.0f,
         DEX, 0.75f, STR, 0.25f, &P::mCombatData_Player_Crossbow, nullptr, "equipCrossbow_",
         SPECIALITEMGROUP_CROSSBOWS},
    };

    // The assignments at the top of the body must come before the row loop, because crWeap is not
    // passed any of these values as arguments. Apart from the ammunition slot each field is
    // written for each family, so nothing else carries over from the previous one.
    for (const Family& f : families) {
        // The cursor stores the slot's database index and not the pointer, with 0 standing in when
        // there is no slot.
        mEquipSlotCurrent = f.slot ? f.slot->mIndexInDatabase : 0;
        mWeaponIs2H = f.is2H;
        mWeaponIsRanged = f.ranged;
        // The melee families leave the ammunition slot as it was: none.
        if (f.ammoSlot) mRequiresAmmoInEquipSlot = f.ammoSlot->mIndexInDatabase;
        mEquipmentSkill = f.skill;
        mEquipmentSkill_Collective = f.collective;
        mWeaponSpeed = f.speed;
        mWeapon_Attribute_1 = f.attribute1;
        mWeapon_AttributeMult_1 = f.weight1;
        mWeapon_Attribute_2 = f.attribute2;
        mWeapon_AttributeMult_2 = f.weight2;
        mWeaponProjectileDataContainer = f.attacks;
        // Assigned even when null, so that a two-handed family does not keep the dual-wield
        // attacks of the one-handed family before it.
        mWeaponProjectileDataContainer_AsDualWield = f.attacksDualWield;
        // Compares addresses: both sides point at the first row of the same local table. The
        // answer is the same for the whole family, so it is worked out once before the rows.
        const bool isStaff = f.rows == staves;
        for (int slot = 0; slot < 29; slot++) {
            const WeapRow& r = f.rows[slot];
            // These three start afresh for each row, so a slot without a case below falls back to
            // the family's drop group, no set and no glow.
            int group = f.dropGroup;
            cEquipSet* set = nullptr;
            std::optional<cColor> glow = std::nullopt;
            // Slots 19 and 20 get a set but stay in the family's own drop group, whereas the cases
            // from 21 on replace the group too. Slot 23 is deliberately absent from the cases: it
            // lies between the ancient and dragon tiers and is treated as an ordinary row.
            switch (slot) {
            case 19:
                set = sinrock;
                break;
            case 20:
                set = hero;
                break;
            case 21:
                set = baneic;
                group = SPECIALITEMGROUP_BANEIC;
                break;
            case 22:
                set = ancient;
                group = SPECIALITEMGROUP_ANCIENT_SPIRIT;
                break;
            case 24:
            case 25:
            case 26:
                set = dragon;
                group = SPECIALITEMGROUP_DRAGON;
                // The dragon tier spans three slots, and each takes its own variation: slot 24
                // reads index 0, slot 25 index 1 and slot 26 index 2. The dragon set is the one
                // built from three colours, and adding a fourth dragon slot would need a fourth
                // colour there.
                glow = dragon->mGlowColor_Variations[static_cast<size_t>(slot - 24)];
                break;
            case 27:
                set = valchist;
                group = SPECIALITEMGROUP_VALCHIST;
                break;
            case 28:
                set = vellmoor;
                group = SPECIALITEMGROUP_VALCHIST;
                break;
            // Reached by slots 0 to 18 and slot 23. For staves the glow comes from the table, so
            // slot 0 gives Aqua and slot 23 gives Wine. The table lists 24 values for 29 places;
            // the remaining ones are empty optionals, and the cases above keep slots 24 to 28 from
            // reading them.
            default:
                if (isStaff) glow = staffGlow[slot];
                break;
            }
            // A single exception to the slot rules: this sword sits at slot 18, which would
            // otherwise have no glow. It has to follow the switch, which decides the glow by slot
            // alone.
            if (&r.ref == &rSoulBaselard) glow = Aqua;
            // Both stay empty for a weapon that is not a flail, and are passed to skinWeap in that
            // state.
            std::string chain, ball;
            // Wrapping one side in a string_view makes this a comparison of text; two plain char
            // pointers would compare addresses. The names in FLAILS are distinct, so at most one
            // entry matches and the loop needs no early exit.
            for (const Flail& fl : FLAILS)
                if (std::string_view(fl.row) == r.name) {
                    chain = fl.chain;
                    ball = fl.ball;
                }
            // Prefix and padded number form the skin name: rGold_Flail, with prefix "equipBlunt_"
            // and skin 9, asks for "equipBlunt_009" with the gold tint, plus its chain and ball.
            cSpineHelper_ManualSkin* skin =
                skinWeap(fmt::format("{}{:03d}", f.skinPrefix, r.skin), tintColour(r.tint), chain, nullptr, ball);
            // The sprite key normally follows from the row's name. The glaive's sprite is stored
            // under a different name, so it is spelled out here, and renaming the row would not
            // affect it.
            const std::string sprite =
                &r.ref == &rGreatVellmoorGlaive ? std::string("dI_GreatHalberdOfVellmoor") : spriteOf(r.name);
            // Joins the values worked out for this row with the family traits already in the
            // cursor. The set pointer is shared by the same slot in all eleven families, so a
            // change to one set reaches each of those weapons.
            crWeap(r.ref, displayName(r.name), sprite, r.level, skin, group, 0, set, glow);
        }
    }
}
