// Ids 117 to 287: fishing rods, bait and catches, the jeweller's crystals and power gems, creature
// items, linens, pickaxes, smithing materials and traps.
#include <optional>
#include <vector>

#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "items/cItemData.h"
#include "rules/cAction.h"

using namespace itemrows;

namespace {
using Glow = std::optional<cColor>;

// A plain row of a material run.
struct Mat {
    // Bound to the item field itself, so a run can list its rows before they are created.
    cItemData*& ref;
    // Source of both the shown name and the sprite, so it has to match the field and keep its
    // leading r.
    const char* name;
    // The bait rows leave this at 0, since their loop builds them with crEquip and passes no
    // price.
    int price;
    // Has a default so that rows without a glow can end at the price.
    Glow glow = std::nullopt;
    cElementData* element = nullptr;
    // Empty: "dI_" and the name without its leading r.
    const char* sprite = "";
};

// One catch: its price, glow, fishing data and journal reward.
struct Catch {
    // Its address also identifies the catch: the loop compares it with the address of a field to
    // find the two special cases.
    cItemData*& ref;
    const char* name;
    int price;
    // Has no default because further columns follow it; a catch without a glow writes {} here.
    Glow glow;
    float maxCM;
    // Runs from 0 for rFish_Dirty to 0.86 for the rarest rows of the table.
    float rarity;
    int journalTotal;
    // A full sprite name including "dI_", used as it stands. Four fish set it because their sprite
    // does not follow from the field name.
    const char* sprite = "";
};

// A family of three sizes built S, M, L in consecutive ids (the mining rule counts on it).
struct Sizes {
    // Pointers to the fields, since C++ has no arrays of references. The loops write through
    // *f.refs[i].
    cItemData** refs[3];
    // Parallel to refs and prices: index 0 is S, 1 is M and 2 is L in all three.
    const char* names[3];
    int prices[3];
    Glow glow = std::nullopt;
    // Goes to the large size alone. The ores use it: small and medium frost ore are built with no
    // element.
    cElementData* elementOfL = nullptr;
    // Goes to all three sizes. The ingots use it, and there it also decides whether a row is a
    // plain smithing material or a buff. To reach it, a row has to spell out glow and elementOfL
    // first.
    cElementData* elementAll = nullptr;
};

// Null gives 0, which the caller cannot tell from a real slot whose index is 0.
int slotOf(const cEquipSlotData* s) {
    return s ? s->mIndexInDatabase : 0;
}
} // namespace

// Creates 171 rows, ids 117 to 287, in the order of the blocks, so moving a block or a row
// renumbers all that follow. Rods, baits and pickaxes first set the m fields that describe the
// current kind of equipment. Those fields keep their values until changed, so each block has to
// overwrite what the one before it left. Rods and baits must come before the catches, whose
// journal rewards point at them.
void DBItemBH::load_FishingAndMaterials() {
    // An empty given name falls back to the derived one: "rFish_Pike" becomes "dI_Fish_Pike",
    // while rFish_SalmonRed keeps its own "dI_Fish_SalmonR". The test reads the first character,
    // so given must not be null.
    auto sprite = [](const char* name, const char* given) { return *given ? std::string(given) : spriteOf(name); };

    // Rods: two-handed, in the main hand, led by dexterity.
    mWeaponSpeed = 1.8f;
    mWeaponIs2H = true;
    // The slot is held as a database index, so the slot table has to be loaded before this runs.
    mEquipSlotCurrent = slotOf(DBEquipSlotBH::EQUIP_SLOT_HAND_B);
    mEquipmentSkill = DBSkillBH::rCraft_Fishing;
    // Second skill beside fishing. The bait block clears it and the pickaxe block sets it again.
    mEquipmentSkill_Collective = DBSkillBH::rMelee;
    // The two weights add up to 1: 0.95 dexterity and 0.05 strength. The pickaxes use the same
    // weights with the attributes swapped.
    mWeapon_Attribute_1 = cGameSettings::ATTRIBUTE_DEX;
    mWeapon_AttributeMult_1 = 0.95f;
    mWeapon_Attribute_2 = cGameSettings::ATTRIBUTE_STR;
    mWeapon_AttributeMult_2 = 0.05f;
    // Stores the address of the container, so it must stay in place for as long as the pointer is
    // used.
    mWeaponProjectileDataContainer = &DBProjectileBH::mCombatData_Player_Fishing;
    // Set to null explicitly so that no value from an earlier weapon run carries over.
    mWeaponProjectileDataContainer_AsDualWield = nullptr;
    mSubType = cItemData::SUBTYPE_WEAPON;
    struct Rod {
        cItemData*& ref;
        const char* name;
        // Rises by one per rod, from 1 to 5, in id order.
        int level;
        // Skin name for the hand. It is built without a tint, as the null second argument of
        // skinWeap shows.
        const char* skin;
    };
    // Ids 117 to 121. Four of these rods return below as journal rewards; the basic one does not.
    const Rod rods[] = {
        {rFishingRod_Basic, "rFishingRod_Basic", 1, "equipFishing_000"}, // 117
        {rFishingRod_Elm, "rFishingRod_Elm", 2, "equipFishing_001"},
        {rFishingRod_Lucky, "rFishingRod_Lucky", 3, "equipFishing_002"},
        {rFishingRod_OfGiantPower, "rFishingRod_OfGiantPower", 4, "equipFishing_003"},
        {rFishingRod_Legendary, "rFishingRod_Legendary", 5, "equipFishing_004"},
    };
    // Rods belong to no special drop group. Slot, skills, attributes and projectile are not
    // arguments here; they are the fields set above, which is why those come first.
    for (const Rod& r : rods)
        crWeap(r.ref, displayName(r.name), spriteOf(r.name), r.level, skinWeap(r.skin, nullptr), SPECIALITEMGROUP_NONE,
               0);

    // From here the current slot is the bait slot. The fishing skill set for the rods is left in
    // place and still holds for the baits.
    mEquipSlotCurrent = slotOf(DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT);
    // Drops the melee skill the rods needed; without this line it would still be set while the
    // baits are built.
    mEquipmentSkill_Collective = nullptr;
    mSubType = cItemData::SUBTYPE_FISHBAIT;
    // Ids 122 to 125. Just the last bait has a glow.
    const Mat baits[] = {
        {rFishingBait_Bread, "rFishingBait_Bread", 0}, // 122
        {rFishingBait_Worm, "rFishingBait_Worm", 0},
        {rFishingBait_JuicyWorm, "rFishingBait_JuicyWorm", 0},
        {rFishingBait_StickyMagic, "rFishingBait_StickyMagic", 0, White},
    };
    // Every bait is level 1, in no drop group and no set. The returned row is kept because two
    // settings are made after creation.
    for (const Mat& b : baits) {
        cItemData* row =
            crEquip(b.ref, displayName(b.name), spriteOf(b.name), SPECIALITEMGROUP_NONE, 0, 1, nullptr, b.glow);
        // No row list gives the bait's quality text; its name is its description.
        row->setLastResortDescription(displayName(b.name));
        // Set by hand for each bait. The journal hands out baits in bulk, up to 100 at once.
        row->mDoesStack = true;
    }

    // Passed to crI by address, so it is a named local that outlives the calls rather than a
    // temporary.
    const std::vector<cSkillData*> cooking{DBSkillBH::rCraft_Cooking};
    // Ids 126 to 150. Row i here belongs with row i of journals, so a catch must be added, moved
    // or removed in both tables at once.
    const Catch catches[] = {
        {rFish_Dirty, "rFish_Dirty", 400, {}, 15, 0.0f, 50}, // 126
        {rFish_Plump, "rFish_Plump", 700, {}, 25, 0.1f, 40},
        {rFish_Striped, "rFish_Striped", 900, {}, 45, 0.13f, 30},
        {rFish_Great, "rFish_Great", 1000, {}, 70, 0.19f, 30},
        {rFish_Pike, "rFish_Pike", 1500, {}, 160, 0.24f, 20}, // 130
        {rFish_BoopsBoops, "rFish_BoopsBoops", 1750, {}, 13, 0.26f, 20},
        {rFish_FlatFish, "rFish_FlatFish", 2000, {}, 45, 0.27f, 20},
        {rFish_SalmonRed, "rFish_SalmonRed", 2500, {}, 120, 0.32f, 20, "dI_Fish_SalmonR"},
        {rFish_SalmonBlue, "rFish_SalmonBlue", 3500, {}, 130, 0.37f, 20, "dI_Fish_SalmonB"},
        {rFish_Flounder, "rFish_Flounder", 3000, {}, 95, 0.41f, 20},
        {rFish_BigJaw, "rFish_BigJaw", 5000, {}, 110, 0.45f, 20},
        {rFish_BennyFish, "rFish_BennyFish", 5800, {}, 6, 0.6f, 15, "dI_Fish_Benny"},
        {rFish_Grouper, "rFish_Grouper", 4000, {}, 240, 0.51f, 20},
        {rFish_Golden, "rFish_Golden", 6000, {}, 130, 0.55f, 20},
        {rFish_BlackEel, "rFish_BlackEel", 6500, {}, 150, 0.62f, 20, "dI_Fish_Eel"}, // 140
        {rFish_Fairy, "rFish_Fairy", 7500, {}, 75, 0.7f, 20},
        {rFish_MegaBass, "rFish_MegaBass", 8000, {}, 130, 0.75f, 20},
        {rFish_KingCarp, "rFish_KingCarp", 20000, {}, 160, 0.8f, 5},
        {rFish_Rainbow, "rFish_Rainbow", 10000, Pink, 200, 0.86f, 10},
        {rFish_Legendary, "rFish_Legendary", 50000, Aqua, 300, 0.86f, 5},
        {rShellfish_Prawn, "rShellfish_Prawn", 300, {}, 20, 0.1f, 40},
        {rShellfish_Crab, "rShellfish_Crab", 1000, {}, 40, 0.4f, 20},
        {rShellfish_Lobster, "rShellfish_Lobster", 2500, {}, 100, 0.6f, 5},
        {rFrogGross, "rFrogGross", 500, {}, 40, 0.4f, 20},
        {rFrogKing, "rFrogKing", 10000, Yellow, 60, 0.86f, 5}, // 150
    };
    // The journal reward of each catch, in catch order: an item, fishing experience and experience (none of
    // the two for the Benny fish), without messages.
    struct Journal {
        // A plain pointer copied when the table is built, unlike the references in the other
        // tables. The item must already exist at that moment: baits and rods come from the blocks
        // above, while rColdOnion, rCrystalBean, rRichBaste and rHoney have to be set before this
        // method is called.
        cItemData* item;
        int quantity;
        // Experience for the fishing skill, while exp goes to the player. The loop turns them into
        // two separate actions.
        float skillExp;
        float exp;
    };
    // Matched by position. Entry 0, 60 worms with 3000 and 3000, belongs to rFish_Dirty; entry 11,
    // two rCrystalBean with no experience, to rFish_BennyFish; entry 24, the legendary rod, to
    // rFrogKing.
    const Journal journals[] = {
        {rFishingBait_Worm, 60, 3000, 3000},
        {rFishingBait_JuicyWorm, 20, 3000, 4000},
        {rFishingRod_Elm, 1, 4000, 5000},
        {rFishingBait_JuicyWorm, 50, 4000, 6000},
        {rFishingBait_JuicyWorm, 50, 5000, 7000},
        {rFishingBait_StickyMagic, 3, 4000, 6000},
        {rFishingBait_StickyMagic, 3, 5000, 8000},
        {rFishingBait_StickyMagic, 7, 10000, 9000},
        {rFishingRod_Lucky, 1, 10000, 10000},
        {rFishingBait_StickyMagic, 10, 5000, 11000},
        {rColdOnion, 15, 5000, 12000},
        {rCrystalBean, 2, 0, 0},
        {rFishingRod_Lucky, 1, 10000, 13000},
        {rFishingRod_OfGiantPower, 1, 12000, 14000},
        {rFishingRod_OfGiantPower, 1, 12000, 15000},
        {rFishingBait_StickyMagic, 40, 15000, 16000},
        {rRichBaste, 10, 20000, 17000},
        {rHoney, 12, 20000, 18000},
        {rFishingBait_StickyMagic, 50, 20000, 19000},
        {rFishingBait_StickyMagic, 100, 50000, 20000},
        {rFishingBait_Worm, 50, 5000, 5000},
        {rFishingBait_JuicyWorm, 50, 9000, 10000},
        {rFishingBait_StickyMagic, 20, 15000, 15000},
        {rFishingBait_JuicyWorm, 50, 16000, 10000},
        {rFishingRod_Legendary, 1, 20000, 20000},
    };
    // Stops the build if one table gains a row and the other does not. It compares lengths alone,
    // so two rows swapped in one table still pass and give the wrong rewards.
    static_assert(std::size(journals) == std::size(catches));
    // Walks by index because two tables are read in step.
    for (size_t i = 0; i < std::size(catches); i++) {
        const Catch& c = catches[i];
        const Journal& j = journals[i];
        // The frog king gets no cooking list, unlike the other catches. The test compares field
        // addresses, not the items they point to, so it holds even while the fields are still null
        // and would compare equal by value.
        cItemData* row = crI(c.ref, displayName(c.name), sprite(c.name, c.sprite), c.price, 0, c.glow, nullptr, nullptr,
                             &c.ref == &rFrogKing ? nullptr : &cooking);
        // A fresh list for each catch, with the item first. The experience actions are added
        // behind it.
        std::vector<cAction::Ptr> reward{cAction::crItemGive(j.item, j.quantity, nullptr)};
        // Skips both experience actions for the Benny fish, so its reward holds one action instead
        // of three. Its zeros in journals are therefore never turned into actions.
        if (&c.ref != &rFish_BennyFish) {
            reward.push_back(cAction::crSkillExp(DBSkillBH::rCraft_Fishing, j.skillExp, false, nullptr));
            reward.push_back(cAction::crPlayerExp(j.exp, true, false, nullptr));
        }
        // The fishing data is attached to the new row. The reward list is moved into keepReward
        // and must not be read after this; the next pass builds its own.
        row->createFishingData()->setFishingData(c.maxCM, c.rarity, c.journalTotal, keepReward(std::move(reward)));
    }

    // Jeweller's crystals: an extra ingredient a jeweller's recipe requires.
    const std::vector<cSkillData*> jewel{DBSkillBH::rCraft_JewelSmith};
    struct Crystal {
        cItemData*& ref;
        const char* name;
        int price;
        // Grows along the table from 0.03 to 0.45 and is handed to the craft data as the crystal's
        // strength.
        float potency;
        Glow glow = std::nullopt;
    };
    // Ids 151 to 159: three families of S, M and L, with price and potency rising from row to row.
    const Crystal crystals[] = {
        {rJewelers_CrystalShard_S, "rJewelers_CrystalShard_S", 1000, 0.03f}, // 151
        {rJewelers_CrystalShard_M, "rJewelers_CrystalShard_M", 1600, 0.05f},
        {rJewelers_CrystalShard_L, "rJewelers_CrystalShard_L", 2600, 0.075f},
        {rJewelers_Crystal_S, "rJewelers_Crystal_S", 3300, 0.12f},
        {rJewelers_Crystal_M, "rJewelers_Crystal_M", 4000, 0.17f},
        {rJewelers_Crystal_L, "rJewelers_Crystal_L", 5000, 0.22f},
        {rJewelers_CrystalPotent_S, "rJewelers_CrystalPotent_S", 6500, 0.3f, Pink},
        {rJewelers_CrystalPotent_M, "rJewelers_CrystalPotent_M", 7000, 0.375f, Pink},
        {rJewelers_CrystalPotent_L, "rJewelers_CrystalPotent_L", 8000, 0.45f, Pink},
    };
    // The chain works on the row crI returns: it creates the craft data first, then marks it as an
    // extra ingredient. The same jewel list serves the power gems below.
    for (const Crystal& c : crystals)
        crI(c.ref, displayName(c.name), spriteOf(c.name), c.price, 0, c.glow, nullptr, nullptr, &jewel)
            ->createCraftData()
            ->setAs_EXTRAINGREDIENTTHATISREQUIRED(c.potency, nullptr);

    // Power gems: one shared display name; what a gem gives is set by the recipe that makes it.
    struct Gem {
        cItemData*& ref;
        const char* name;
        // Null for gems tied to no element, such as the on-hit and health gems; their rows name a
        // fixed glow colour instead.
        cElementData* element;
        Glow glow;
    };
    // A null element gives no glow instead of being read. The stated return type lets both the
    // element's colour and nullopt become a Glow.
    auto glowOf = [](const cElementData* e) -> Glow { return e ? e->mGlowColor : std::nullopt; };
    // Shared by the three elemental gem families, which use these indices in the same order. The
    // pointers are copied here, so the elements must be loaded first; a null one would give its
    // gems neither element nor glow, without any error.
    cElementData* const elems[7] = {DBElementBH::rDark,    DBElementBH::rEarth, DBElementBH::rFire,
                                    DBElementBH::rIce,     DBElementBH::rLight, DBElementBH::rMagical,
                                    DBElementBH::rPhysical};
    // Ids 160 to 190: seven elemental attack gems, four on-hit gems, seven attack percentage gems,
    // seven defence gems, then six others. In an elemental row the element and the glow must use
    // the same index of elems.
    const Gem gems[] = {
        {rJewelers_PowerGem_ElemAttack_Dark, "rJewelers_PowerGem_ElemAttack_Dark", elems[0], glowOf(elems[0])}, // 160
        {rJewelers_PowerGem_ElemAttack_Earth, "rJewelers_PowerGem_ElemAttack_Earth", elems[1], glowOf(elems[1])},
        {rJewelers_PowerGem_ElemAttack_Fire, "rJewelers_PowerGem_ElemAttack_Fire", elems[2], glowOf(elems[2])},
        {rJewelers_PowerGem_ElemAttack_Ice, "rJewelers_PowerGem_ElemAttack_Ice", elems[3], glowOf(elems[3])},
        {rJewelers_PowerGem_ElemAttack_Light, "rJewelers_PowerGem_ElemAttack_Light", elems[4], glowOf(elems[4])},
        {rJewelers_PowerGem_ElemAttack_Mag, "rJewelers_PowerGem_ElemAttack_Mag", elems[5], glowOf(elems[5])},
        {rJewelers_PowerGem_ElemAttack_Phys, "rJewelers_PowerGem_ElemAttack_Phys", elems[6], glowOf(elems[6])},
        {rJewelers_PowerGem_OnHit_Bleed, "rJewelers_PowerGem_OnHit_Bleed", nullptr, Red},
        {rJewelers_PowerGem_OnHit_Poison, "rJewelers_PowerGem_OnHit_Poison", nullptr, Lime},
        {rJewelers_PowerGem_OnHit_Disease, "rJewelers_PowerGem_OnHit_Disease", nullptr, Orange},
        {rJewelers_PowerGem_OnHit_Slow, "rJewelers_PowerGem_OnHit_Slow", nullptr, Pink}, // 170
        {rJewelers_PowerGem_ElemAttackPerc_Dark, "rJewelers_PowerGem_ElemAttackPerc_Dark", elems[0], glowOf(elems[0])},
        {rJewelers_PowerGem_ElemAttackPerc_Earth, "rJewelers_PowerGem_ElemAttackPerc_Earth", elems[1],
         glowOf(elems[1])},
        {rJewelers_PowerGem_ElemAttackPerc_Fire, "rJewelers_PowerGem_ElemAttackPerc_Fire", elems[2], glowOf(elems[2])},
        {rJewelers_PowerGem_ElemAttackPerc_Ice, "rJewelers_PowerGem_ElemAttackPerc_Ice", elems[3], glowOf(elems[3])},
        {rJewelers_PowerGem_ElemAttackPerc_Light, "rJewelers_PowerGem_ElemAttackPerc_Light", elems[4],
         glowOf(elems[4])},
        {rJewelers_PowerGem_ElemAttackPerc_Magical, "rJewelers_PowerGem_ElemAttackPerc_Magical", elems[5],
         glowOf(elems[5])},
        {rJewelers_PowerGem_ElemAttackPerc_Phys, "rJewelers_PowerGem_ElemAttackPerc_Phys", elems[6], glowOf(elems[6])},
        {rJewelers_PowerGem_ElemDefence_Dark, "rJewelers_PowerGem_ElemDefence_Dark", elems[0], glowOf(elems[0])},
        {rJewelers_PowerGem_ElemDefence_Earth, "rJewelers_PowerGem_ElemDefence_Earth", elems[1], glowOf(elems[1])},
        {rJewelers_PowerGem_ElemDefence_Fire, "rJewelers_PowerGem_ElemDefence_Fire", elems[2], glowOf(elems[2])}, // 180
        {rJewelers_PowerGem_ElemDefence_Ice, "rJewelers_PowerGem_ElemDefence_Ice", elems[3], glowOf(elems[3])},
        {rJewelers_PowerGem_ElemDefence_Light, "rJewelers_PowerGem_ElemDefence_Light", elems[4], glowOf(elems[4])},
        {rJewelers_PowerGem_ElemDefence_Magical, "rJewelers_PowerGem_ElemDefence_Magical", elems[5], glowOf(elems[5])},
        {rJewelers_PowerGem_ElemDefence_Phys, "rJewelers_PowerGem_ElemDefence_Phys", elems[6], glowOf(elems[6])},
        {rJewelers_PowerGem_Crafting, "rJewelers_PowerGem_Crafting", nullptr, Orange},
        {rJewelers_PowerGem_SpellAttack, "rJewelers_PowerGem_SpellAttack", nullptr, Aqua},
        {rJewelers_PowerGem_MovementSpeed, "rJewelers_PowerGem_MovementSpeed", nullptr, Pink},
        {rJewelers_PowerGem_Health, "rJewelers_PowerGem_Health", nullptr, Lime},
        {rJewelers_PowerGem_ExpGain, "rJewelers_PowerGem_ExpGain", nullptr, Yellow},
        {rJewelers_PowerGem_SkillExpGain, "rJewelers_PowerGem_SkillExpGain", nullptr, Sky}, // 190
    };
    // The sprite name is made by stepping over the ten characters of "rJewelers_" and putting an r
    // back in front. Every name in gems must therefore begin with that prefix, or the cut would
    // land in the wrong place.
    for (const Gem& g : gems) {
        // "rJewelers_PowerGem_Health" shows "rPowerGem_Health"; the last one's sprite has its own spelling.
        std::string gemSprite = std::string("r") + (g.name + std::string("rJewelers_").size());
        // Found by the address of the field, so the check does not depend on the row's text or
        // position.
        if (&g.ref == &rJewelers_PowerGem_SkillExpGain) gemSprite = "rPowerGem_SkinExpGain";
        // All gems cost 2000 and read "Power Gem", so the player sees them apart by sprite and
        // glow. The base type sets them off from the other jeweller's items.
        crI(g.ref, "Power Gem", gemSprite, 2000, 0, g.glow, g.element, nullptr, &jewel, cItemData::BASETYPE_POWERGEM);
    }

    // Creature items: snares and bait are placed like traps; food and morph stones act on a creature.
    struct CreatureTrap {
        // Shared by snares and creature baits, which differ in name and price alone and go through
        // the same crTrap call.
        cItemData*& ref;
        const char* name;
        int price;
    };
    // Ids 191 to 196. The name is used twice, as the shown name and as the description.
    const CreatureTrap snares[] = {
        {rCreature_SnareTrap_S, "rCreature_SnareTrap_S", 320}, // 191
        {rCreature_SnareTrap_M, "rCreature_SnareTrap_M", 1200},
        {rCreature_SnareTrap_L, "rCreature_SnareTrap_L", 2000},
        {rCreature_Bait_S, "rCreature_Bait_S", 100},
        {rCreature_Bait_M, "rCreature_Bait_M", 900},
        {rCreature_Bait_L, "rCreature_Bait_L", 1800},
    };
    // No row list gives the snares' descriptions; their names are their descriptions.
    for (const CreatureTrap& t : snares)
        crTrap(t.ref, displayName(t.name), spriteOf(t.name), displayName(t.name), t.price, 0);
    // Ids 197 to 199 are written one by one because each boosts another attribute. The use action
    // is made with the row and carries that attribute.
    crI(rCreature_Food_Str, displayName("rCreature_Food_Str"), spriteOf("rCreature_Food_Str"), 10000, 0, std::nullopt,
        nullptr, cAction::crCreature_AttributeBoost(cGameSettings::ATTRIBUTE_STR, nullptr));
    // The sprite is given by hand: spriteOf would return "dI_Creature_Food_End", but this item
    // uses "dI_Creature_Food_Con".
    crI(rCreature_Food_End, displayName("rCreature_Food_End"), "dI_Creature_Food_Con", 10000, 0, std::nullopt, nullptr,
        cAction::crCreature_AttributeBoost(cGameSettings::ATTRIBUTE_END, nullptr));
    crI(rCreature_Food_Itl, displayName("rCreature_Food_Itl"), spriteOf("rCreature_Food_Itl"), 10000, 0, std::nullopt,
        nullptr, cAction::crCreature_AttributeBoost(cGameSettings::ATTRIBUTE_ITL, nullptr));
    struct Morph {
        cItemData*& ref;
        const char* name;
        int price;
        // Strength handed to the stone's use action, from 0.13 for the small one to 0.4 for the
        // legendary one.
        float potency;
        // A plain colour and not an optional one, so it is always passed on as a set glow.
        cColor glow;
    };
    // Ids 200 to 203, with price and potency rising together.
    const Morph morphs[] = {
        {rCreature_MorphStone_S, "rCreature_MorphStone_S", 10000, 0.13f, Aqua}, // 200
        {rCreature_MorphStone_M, "rCreature_MorphStone_M", 20000, 0.2f, Aqua},
        {rCreature_MorphStone_L, "rCreature_MorphStone_L", 30000, 0.3f, Aqua},
        {rCreature_MorphStone_Legendary, "rCreature_MorphStone_Legendary", 50000, 0.4f, Yellow},
    };
    // Each stone gets its own action object, because the potency is fixed when the action is made.
    for (const Morph& m : morphs)
        crI(m.ref, displayName(m.name), spriteOf(m.name), m.price, 0, m.glow, nullptr,
            cAction::crCreature_MorphStone_RequestUse(m.potency, nullptr));

    const std::vector<cSkillData*> weaving{DBSkillBH::rCraft_MagicWeaving};
    // Ids 204 to 215: four qualities with three sizes each. The price rises from row to row across
    // the qualities, and the two highest qualities glow.
    const Mat linens[] = {
        {rMagicWeaving_Linen_S, "rMagicWeaving_Linen_S", 400}, // 204
        {rMagicWeaving_Linen_M, "rMagicWeaving_Linen_M", 600},
        {rMagicWeaving_Linen_L, "rMagicWeaving_Linen_L", 900},
        {rMagicWeaving_LinenQuality_S, "rMagicWeaving_LinenQuality_S", 1000},
        {rMagicWeaving_LinenQuality_M, "rMagicWeaving_LinenQuality_M", 1300},
        {rMagicWeaving_LinenQuality_L, "rMagicWeaving_LinenQuality_L", 1800},
        {rMagicWeaving_LinenBrilliant_S, "rMagicWeaving_LinenBrilliant_S", 2000, Aqua}, // 210
        {rMagicWeaving_LinenBrilliant_M, "rMagicWeaving_LinenBrilliant_M", 2400, Aqua},
        {rMagicWeaving_LinenBrilliant_L, "rMagicWeaving_LinenBrilliant_L", 3000, Aqua},
        {rMagicWeaving_LinenLegendary_S, "rMagicWeaving_LinenLegendary_S", 3600, Pink},
        {rMagicWeaving_LinenLegendary_M, "rMagicWeaving_LinenLegendary_M", 4000, Pink},
        {rMagicWeaving_LinenLegendary_L, "rMagicWeaving_LinenLegendary_L", 5000, Pink},
    };
    // The weaving list is the sole link between these rows and their craft; they get no craft data
    // of their own.
    for (const Mat& m : linens)
        crI(m.ref, displayName(m.name), spriteOf(m.name), m.price, 0, m.glow, nullptr, nullptr, &weaving);

    // Pickaxes: two-handed, led by strength; the mining rule tells them apart by identity.
    mWeaponIs2H = true;
    // The block repeats every weapon setting, though some still hold the rods' values, so it does
    // not depend on what ran before it.
    mWeaponSpeed = 1.8f;
    // Needed because the baits left the current slot at the bait slot.
    mEquipSlotCurrent = slotOf(DBEquipSlotBH::EQUIP_SLOT_HAND_B);
    mEquipmentSkill = DBSkillBH::rCraft_Mining;
    // Has to be restored here, since the bait block set it to null.
    mEquipmentSkill_Collective = DBSkillBH::rMelee;
    // The reverse of the rods: strength counts 0.95 and dexterity 0.05.
    mWeapon_Attribute_1 = cGameSettings::ATTRIBUTE_STR;
    mWeapon_AttributeMult_1 = 0.95f;
    mWeapon_Attribute_2 = cGameSettings::ATTRIBUTE_DEX;
    mWeapon_AttributeMult_2 = 0.05f;
    // Replaces the fishing container; without this line the pickaxes would be built while the
    // rods' projectile data is still current.
    mWeaponProjectileDataContainer = &DBProjectileBH::mCombatData_Player_Mining;
    mWeaponProjectileDataContainer_AsDualWield = nullptr;
    // The baits left this at SUBTYPE_FISHBAIT, so it must be set back before crWeap runs.
    mSubType = cItemData::SUBTYPE_WEAPON;
    struct Pick {
        cItemData*& ref;
        const char* name;
        Glow glow;
        const char* skin;
        // Applied after creation with setPrice, as the crWeap call takes no price from the table.
        int price;
    };
    // Ids 216 to 218. All three are level 3, so price, glow and skin are what differ here.
    const Pick picks[] = {
        {rPickaxe, "rPickaxe", {}, "equipMining_000", 1000}, // 216
        {rPickaxe_Magic, "rPickaxe_Magic", Pink, "equipMining_001", 5000},
        {rPickaxe_Legendary, "rPickaxe_Legendary", Pink, "equipMining_002", 10000},
    };
    for (const Pick& p : picks)
        crWeap(p.ref, displayName(p.name), spriteOf(p.name), 3, skinWeap(p.skin, nullptr), SPECIALITEMGROUP_NONE, 0,
               nullptr, p.glow)
            ->setPrice(p.price);

    // Used by two separate runs, the ores and the charcoal, so it has to stay in scope past both.
    const std::vector<cSkillData*> smelting{DBSkillBH::rCraft_Smelting};
    // For ingots without an element. The elemental ones use the longer list below, which adds
    // magic weaving.
    const std::vector<cSkillData*> smith{DBSkillBH::rCraft_WeaponSmith, DBSkillBH::rCraft_ArmourSmith};
    const std::vector<cSkillData*> elementalSmith{DBSkillBH::rCraft_WeaponSmith, DBSkillBH::rCraft_ArmourSmith,
                                                  DBSkillBH::rCraft_MagicWeaving};
    // In the ore and ingot families the Dark rows carry the light element and the Light rows the dark one.
    const Sizes ores[] = {
        {{&rSmithing_Ore_Iron_S, &rSmithing_Ore_Iron_M, &rSmithing_Ore_Iron_L}, // 219
         {"rSmithing_Ore_Iron_S", "rSmithing_Ore_Iron_M", "rSmithing_Ore_Iron_L"},
         {10, 26, 40}},
        {{&rSmithing_Ore_Gold_S, &rSmithing_Ore_Gold_M, &rSmithing_Ore_Gold_L},
         {"rSmithing_Ore_Gold_S", "rSmithing_Ore_Gold_M", "rSmithing_Ore_Gold_L"},
         {50, 80, 100}},
        {{&rSmithing_Ore_Frost_S, &rSmithing_Ore_Frost_M, &rSmithing_Ore_Frost_L},
         {"rSmithing_Ore_Frost_S", "rSmithing_Ore_Frost_M", "rSmithing_Ore_Frost_L"},
         {100, 200, 400},
         std::nullopt,
         DBElementBH::rIce},
        {{&rSmithing_Ore_Warm_S, &rSmithing_Ore_Warm_M, &rSmithing_Ore_Warm_L},
         {"rSmithing_Ore_Warm_S", "rSmithing_Ore_Warm_M", "rSmithing_Ore_Warm_L"},
         {100, 200, 400},
         std::nullopt,
         DBElementBH::rFire},
        {{&rSmithing_Ore_Dark_S, &rSmithing_Ore_Dark_M, &rSmithing_Ore_Dark_L},
         {"rSmithing_Ore_Dark_S", "rSmithing_Ore_Dark_M", "rSmithing_Ore_Dark_L"},
         {100, 200, 400},
         std::nullopt,
         DBElementBH::rLight},
        {{&rSmithing_Ore_Light_S, &rSmithing_Ore_Light_M, &rSmithing_Ore_Light_L},
         {"rSmithing_Ore_Light_S", "rSmithing_Ore_Light_M", "rSmithing_Ore_Light_L"},
         {100, 200, 400},
         std::nullopt,
         DBElementBH::rDark},
        {{&rSmithing_Ore_Legendary_S, &rSmithing_Ore_Legendary_M, &rSmithing_Ore_Legendary_L},
         {"rSmithing_Ore_Legendary_S", "rSmithing_Ore_Legendary_M", "rSmithing_Ore_Legendary_L"},
         {300, 400, 600},
         Aqua},
    };
    // Family outside and size inside keeps S, M and L next to each other: the id is 219 + 3 *
    // family + size, so large gold ore is 219 + 3 + 2 = 224. The loop variable must stay a
    // reference, because the gold family is recognised by its address inside ores.
    for (const Sizes& f : ores)
        for (int i = 0; i < 3; i++) {
            // Only the large gold ore glows.
            const Glow glow = (&f == &ores[1]) ? (i == 2 ? Glow(Yellow) : std::nullopt) : f.glow;
            // The element reaches the large size alone: large frost ore, id 227, carries ice,
            // while 225 and 226 get null.
            crI(*f.refs[i], displayName(f.names[i]), spriteOf(f.names[i]), f.prices[i], 0, glow,
                i == 2 ? f.elementOfL : nullptr, nullptr, &smelting);
        }
    // Ids 240 to 263, eight families. The four elemental ones fill elementAll and leave elementOfL
    // null; the other four leave both at their default.
    const Sizes ingots[] = {
        {{&rSmithing_Ingot_Iron_S, &rSmithing_Ingot_Iron_M, &rSmithing_Ingot_Iron_L}, // 240
         {"rSmithing_Ingot_Iron_S", "rSmithing_Ingot_Iron_M", "rSmithing_Ingot_Iron_L"},
         {80, 100, 135}},
        {{&rSmithing_Ingot_Steel_S, &rSmithing_Ingot_Steel_M, &rSmithing_Ingot_Steel_L},
         {"rSmithing_Ingot_Steel_S", "rSmithing_Ingot_Steel_M", "rSmithing_Ingot_Steel_L"},
         {180, 220, 250}},
        {{&rSmithing_Ingot_Gold_S, &rSmithing_Ingot_Gold_M, &rSmithing_Ingot_Gold_L},
         {"rSmithing_Ingot_Gold_S", "rSmithing_Ingot_Gold_M", "rSmithing_Ingot_Gold_L"},
         {300, 400, 500}},
        {{&rSmithing_Ingot_Frost_S, &rSmithing_Ingot_Frost_M, &rSmithing_Ingot_Frost_L},
         {"rSmithing_Ingot_Frost_S", "rSmithing_Ingot_Frost_M", "rSmithing_Ingot_Frost_L"},
         {200, 400, 600},
         std::nullopt,
         nullptr,
         DBElementBH::rIce},
        {{&rSmithing_Ingot_Warm_S, &rSmithing_Ingot_Warm_M, &rSmithing_Ingot_Warm_L},
         {"rSmithing_Ingot_Warm_S", "rSmithing_Ingot_Warm_M", "rSmithing_Ingot_Warm_L"},
         {200, 400, 600},
         std::nullopt,
         nullptr,
         DBElementBH::rFire},
        {{&rSmithing_Ingot_Dark_S, &rSmithing_Ingot_Dark_M, &rSmithing_Ingot_Dark_L},
         {"rSmithing_Ingot_Dark_S", "rSmithing_Ingot_Dark_M", "rSmithing_Ingot_Dark_L"},
         {200, 400, 600},
         std::nullopt,
         nullptr,
         DBElementBH::rLight},
        {{&rSmithing_Ingot_Light_S, &rSmithing_Ingot_Light_M, &rSmithing_Ingot_Light_L},
         {"rSmithing_Ingot_Light_S", "rSmithing_Ingot_Light_M", "rSmithing_Ingot_Light_L"},
         {200, 400, 600},
         std::nullopt,
         nullptr,
         DBElementBH::rDark},
        {{&rSmithing_Ingot_Legendary_S, &rSmithing_Ingot_Legendary_M, &rSmithing_Ingot_Legendary_L},
         {"rSmithing_Ingot_Legendary_S", "rSmithing_Ingot_Legendary_M", "rSmithing_Ingot_Legendary_L"},
         {700, 850, 1000},
         Aqua},
    };
    // Indexed by size, so it needs three entries in the order S, M, L. One scale serves all four
    // elemental families.
    const float elementalPotency[] = {0.23f, 0.4f, 0.8f};
    for (const Sizes& f : ingots)
        for (int i = 0; i < 3; i++) {
            // Iron, steel, gold and legendary ingots get the smith list. Elemental ingots get null
            // there, because the next line names their crafts through the craft data.
            cItemData* row = crI(*f.refs[i], displayName(f.names[i]), spriteOf(f.names[i]), f.prices[i], 0, f.glow,
                                 f.elementAll, nullptr, f.elementAll ? nullptr : &smith);
            // Medium frost ingot, id 250, shows the path: price 400, ice element, no smith list,
            // and a buff of potency 0.4 for the three crafts of elementalSmith.
            if (f.elementAll) row->createCraftData()->setAsBuff(elementalSmith, 3, elementalPotency[i]);
        }
    // Ids 264 to 266. They share the smelting list with the ores, and just the legendary one
    // glows.
    const Mat charcoal[] = {
        {rSmithing_Charcoal, "rSmithing_Charcoal", 100}, // 264
        {rSmithing_Charcoal_Quality, "rSmithing_Charcoal_Quality", 300},
        {rSmithing_Charcoal_Legendary, "rSmithing_Charcoal_Legendary", 600, White},
    };
    for (const Mat& m : charcoal)
        crI(m.ref, displayName(m.name), spriteOf(m.name), m.price, 0, m.glow, nullptr, nullptr, &smelting);

    // Traps: a placed one springs its scripted attack on a hostile that touches it.
    using P = DBProjectileBH;
    struct Trap {
        cItemData*& ref;
        const char* name;
        int price;
        // One byte wide. Brace initialisation refuses a constant that does not fit, so an attack
        // number above 255 would stop the build instead of being cut short.
        uint8_t attack;
        // Comes last with a default, so just the summon traps need to write it.
        Glow glow = std::nullopt;
    };
    // Ids 267 to 287: seven families of S, M and L. Leg traps and arrow bursts cost 1000, 2000 and
    // 4000; the other five families cost 2000, 3000 and 5000. The size in the name and the size in
    // the attack constant have to agree, as nothing checks it.
    const Trap traps[] = {
        {rLegTrap_S, "rLegTrap_S", 1000, P::SCRIPTEDATTACK_ITEM_DEPLETEHP_S}, // 267
        {rLegTrap_M, "rLegTrap_M", 2000, P::SCRIPTEDATTACK_ITEM_DEPLETEHP_M},
        {rLegTrap_L, "rLegTrap_L", 4000, P::SCRIPTEDATTACK_ITEM_DEPLETEHP_L},
        {rArrowBurst_S, "rArrowBurst_S", 1000, P::SCRIPTEDATTACK_ITEM_ARROWBURST_S}, // 270
        {rArrowBurst_M, "rArrowBurst_M", 2000, P::SCRIPTEDATTACK_ITEM_ARROWBURST_M},
        {rArrowBurst_L, "rArrowBurst_L", 4000, P::SCRIPTEDATTACK_ITEM_ARROWBURST_L},
        {rFireBomb_S, "rFireBomb_S", 2000, P::SCRIPTEDATTACK_ITEM_FIRECIRCLE_S},
        {rFireBomb_M, "rFireBomb_M", 3000, P::SCRIPTEDATTACK_ITEM_FIRECIRCLE_M},
        {rFireBomb_L, "rFireBomb_L", 5000, P::SCRIPTEDATTACK_ITEM_FIRECIRCLE_L},
        {rIceStorm_S, "rIceStorm_S", 2000, P::SCRIPTEDATTACK_ITEM_ICESTORM_S},
        {rIceStorm_M, "rIceStorm_M", 3000, P::SCRIPTEDATTACK_ITEM_ICESTORM_M},
        {rIceStorm_L, "rIceStorm_L", 5000, P::SCRIPTEDATTACK_ITEM_ICESTORM_L},
        {rEarthBomb_S, "rEarthBomb_S", 2000, P::SCRIPTEDATTACK_ITEM_ROCK_S},
        {rEarthBomb_M, "rEarthBomb_M", 3000, P::SCRIPTEDATTACK_ITEM_ROCK_M}, // 280
        {rEarthBomb_L, "rEarthBomb_L", 5000, P::SCRIPTEDATTACK_ITEM_ROCK_L},
        {rGravityPull_S, "rGravityPull_S", 2000, P::SCRIPTEDATTACK_ITEM_DARKVOID_S},
        {rGravityPull_M, "rGravityPull_M", 3000, P::SCRIPTEDATTACK_ITEM_DARKVOID_M},
        {rGravityPull_L, "rGravityPull_L", 5000, P::SCRIPTEDATTACK_ITEM_DARKVOID_L},
        {rSummonTrap_S, "rSummonTrap_S", 2000, P::SCRIPTEDATTACK_ITEM_SUMMON_S, Yellow},
        {rSummonTrap_M, "rSummonTrap_M", 3000, P::SCRIPTEDATTACK_ITEM_SUMMON_M, Yellow},
        {rSummonTrap_L, "rSummonTrap_L", 5000, P::SCRIPTEDATTACK_ITEM_SUMMON_L, Yellow}, // 287
    };
    // Here too the name doubles as the description. Unlike the snares, these rows pass an attack
    // as the last argument, which is what gives each trap its own effect.
    for (const Trap& t : traps)
        crTrap(t.ref, displayName(t.name), spriteOf(t.name), displayName(t.name), t.price, 0, t.glow, nullptr, nullptr,
               t.attack);
}
