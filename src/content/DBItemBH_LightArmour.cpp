// Ids 706 to 831: the light armour line, six body slots of 21 tiers each.
#include <optional>
#include <string>

#include <fmt/format.h>

#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "content/DBSkillBH.h"
#include "items/cItemData.h"

using namespace itemrows;

namespace {
// Ties an item field to the text of its own name, so one table row can feed the field, the shown
// name and the sprite name. The two parts are written separately: a wrong string still compiles
// and shows up as a wrong name or sprite in the game.
struct NamedRow {
    // A reference to the pointer field, so the table can be built before the item exists. The
    // const on the tables freezes which field is bound, not the field, which stays writable
    // through it.
    cItemData*& ref;
    // Must start with one prefix letter, because spriteOf skips the first character without
    // looking at it: "rBlackHood" gives "dI_BlackHood".
    const char* name;
};

// One tier's legs: the front leg is named first, as the skin builder takes it.
struct Legs {
    // Null stands for no tint. The pointers lead to locals of the loader or to the shared tints,
    // so a Legs row must not be kept after the loader returns.
    const cColor* hip;
    const char* fu;
    const char* bu;
    // Passed right after fu and bu and independent of hip: tier 11 gives IronTint as hip and null
    // here.
    const cColor* colU;
    const char* fl;
    const char* bl;
    // Passed right after fl and bl. It is null wherever those two are empty, as in tiers 1, 2, 5
    // and 8.
    const cColor* colL;
};
} // namespace

// Fills parallel tables indexed by tier less one, then walks them slot by slot and tier by tier.
// An id is therefore 706 + 21 * slot run + tier - 1: gloves of tier 15 get 706 + 63 + 14 = 783.
// The equipment slots, the armour skill and the equip sets must exist before the call, since their
// pointers are read here.
void DBItemBH::load_LightArmour() {
    // The position in the table is the tier, and it also picks the level, set, group and skin.
    // rBlackHood at index 10 is tier 11, level 28, id 716. Inserting a row in the middle would
    // shift every later id and break the match with the other tables.
    const NamedRow head[21] = {
        {rCloth_Bandana, "rCloth_Bandana"},
        {rSnakeskin_Bandana, "rSnakeskin_Bandana"},
        {rSnakeskin_Cap, "rSnakeskin_Cap"},
        {rSnakeskin_Hood, "rSnakeskin_Hood"},
        {rSteelChain_Cap, "rSteelChain_Cap"},
        {rSteelChain_Hood, "rSteelChain_Hood"},
        {rSteelChain_Cowl, "rSteelChain_Cowl"},
        {rGoldChain_Cap, "rGoldChain_Cap"},
        {rGoldChain_Hood, "rGoldChain_Hood"},
        {rGoldChain_Cowl, "rGoldChain_Cowl"},
        {rBlackHood, "rBlackHood"},
        {rAssassinsCowl, "rAssassinsCowl"},
        {rFelwormHood, "rFelwormHood"},
        {rSpiritWornHood, "rSpiritWornHood"},
        {rBaneicSoulViel, "rBaneicSoulViel"},
        {rAncientSpiritCoif, "rAncientSpiritCoif"},
        {rCowlOfDeceit, "rCowlOfDeceit"},
        {rDragon_Hood, "rDragon_Hood"},
        {rDragon_ToothStuddedCoif, "rDragon_ToothStuddedCoif"},
        {rCryptLichHood, "rCryptLichHood"},
        {rVellmoorCrystalCrown, "rVellmoorCrystalCrown"},
    };
    // Same tier order as head. These take ids 727 to 747.
    const NamedRow torso[21] = {
        {rCloth_Vest, "rCloth_Vest"},
        {rSnakeskin_Vest, "rSnakeskin_Vest"},
        {rSnakeskin_Jacket, "rSnakeskin_Jacket"},
        {rSnakeskin_StuddedJacket, "rSnakeskin_StuddedJacket"},
        {rSteelChain_Vest, "rSteelChain_Vest"},
        {rSteelChain_Jacket, "rSteelChain_Jacket"},
        {rSteelChain_Mail, "rSteelChain_Mail"},
        {rGoldChain_Vest, "rGoldChain_Vest"},
        {rGoldChain_Jacket, "rGoldChain_Jacket"},
        {rGoldChain_Mail, "rGoldChain_Mail"},
        {rBlackMail, "rBlackMail"},
        {rAssassinsVest, "rAssassinsVest"},
        {rFelwormJacket, "rFelwormJacket"},
        {rSpiritWornJacket, "rSpiritWornJacket"},
        {rBaneicSoulMail, "rBaneicSoulMail"},
        {rAncientSpiritMail, "rAncientSpiritMail"},
        {rBrigandineOfDeceit, "rBrigandineOfDeceit"},
        {rDragon_Mail, "rDragon_Mail"},
        {rDragon_ToothBrigandine, "rDragon_ToothBrigandine"},
        {rCryptLichJacket, "rCryptLichJacket"},
        {rVellmoorCrystalBrigandine, "rVellmoorCrystalBrigandine"},
    };
    // Ids 748 to 768. Like head and torso, this table has no level exception in the loop, so its
    // rows take the values of levels unchanged.
    const NamedRow arms[21] = {
        {rCloth_Cuffs, "rCloth_Cuffs"},
        {rSnakeskin_Cuffs, "rSnakeskin_Cuffs"},
        {rSnakeskin_Bracers, "rSnakeskin_Bracers"},
        {rSnakeskin_StuddedBracrers, "rSnakeskin_StuddedBracrers"},
        {rSteelChain_Cuffs, "rSteelChain_Cuffs"},
        {rSteelChain_Bracers, "rSteelChain_Bracers"},
        {rSteelChain_Vambraces, "rSteelChain_Vambraces"},
        {rGoldChain_Cuffs, "rGoldChain_Cuffs"},
        {rGoldChain_Bracers, "rGoldChain_Bracers"},
        {rGoldChain_Vambraces, "rGoldChain_Vambraces"},
        {rBlackCuffs, "rBlackCuffs"},
        {rAssassinsBracers, "rAssassinsBracers"},
        {rFelwormCuffs, "rFelwormCuffs"},
        {rSpiritWornBracers, "rSpiritWornBracers"},
        {rBaneicSoulVambraces, "rBaneicSoulVambraces"},
        {rAncientSpiritCuffs, "rAncientSpiritCuffs"},
        {rVambracesOfDeceit, "rVambracesOfDeceit"},
        {rDragon_ScaledBracers, "rDragon_ScaledBracers"},
        {rDragon_ScaledVambraces, "rDragon_ScaledVambraces"},
        {rCryptLichBracers, "rCryptLichBracers"},
        {rVellmoorCrystalVambraces, "rVellmoorCrystalVambraces"},
    };
    // Ids 769 to 789. The loop also compares against this array's address to find the gloves, so
    // the run must point at this very table and not at a copy.
    const NamedRow gloves[21] = {
        {rCloth_Gloves, "rCloth_Gloves"},
        {rSnakeskin_Mitts, "rSnakeskin_Mitts"},
        {rSnakeskin_Gloves, "rSnakeskin_Gloves"},
        {rSnakeskin_StuddedGloves, "rSnakeskin_StuddedGloves"},
        {rSteelChain_Mitts, "rSteelChain_Mitts"},
        {rSteelChain_Gloves, "rSteelChain_Gloves"},
        {rSteelChain_StuddedGloves, "rSteelChain_StuddedGloves"},
        {rGoldChain_Mitts, "rGoldChain_Mitts"},
        {rGoldChain_Gloves, "rGoldChain_Gloves"},
        {rGoldChain_StuddedGloves, "rGoldChain_StuddedGloves"},
        {rBlackGloves, "rBlackGloves"},
        {rAssassinsGloves, "rAssassinsGloves"},
        {rFelwormMitts, "rFelwormMitts"},
        {rSpiritWornMitts, "rSpiritWornMitts"},
        {rBaneicSoulGloves, "rBaneicSoulGloves"},
        {rAncientSpiritGloves, "rAncientSpiritGloves"},
        {rGlovesOfDeceit, "rGlovesOfDeceit"},
        {rDragon_Mitts, "rDragon_Mitts"},
        {rDragon_Gloves, "rDragon_Gloves"},
        {rCryptLichGloves, "rCryptLichGloves"},
        {rVellmoorCrystalGloves, "rVellmoorCrystalGloves"},
    };
    // Ids 790 to 810. The trailing underscore keeps these item rows apart from legs, the skin
    // table further down; the loop reads both with the same index.
    const NamedRow legs_[21] = {
        {rCloth_Shorts, "rCloth_Shorts"},
        {rSnakeskin_Shorts, "rSnakeskin_Shorts"},
        {rSnakeskin_Leggings, "rSnakeskin_Leggings"},
        {rSnakeskin_StuddedLeggings, "rSnakeskin_StuddedLeggings"},
        {rSteelChain_Shorts, "rSteelChain_Shorts"},
        {rSteelChain_Leggings, "rSteelChain_Leggings"},
        {rSteelChain_StuddedLeggings, "rSteelChain_StuddedLeggings"},
        {rGoldChain_Shorts, "rGoldChain_Shorts"},
        {rGoldChain_Leggings, "rGoldChain_Leggings"},
        {rGoldChain_StuddedLeggings, "rGoldChain_StuddedLeggings"},
        {rBlackLeggings, "rBlackLeggings"},
        {rAssassinsLeggings, "rAssassinsLeggings"},
        {rFelwormShorts, "rFelwormShorts"},
        {rSpiritWornLeggings, "rSpiritWornLeggings"},
        {rBaneicSoulLeggings, "rBaneicSoulLeggings"},
        {rAncientSpiritLeggings, "rAncientSpiritLeggings"},
        {rLeggingsOfDeceit, "rLeggingsOfDeceit"},
        {rDragon_Leggings, "rDragon_Leggings"},
        {rDragon_ScaledChausses, "rDragon_ScaledChausses"},
        {rCryptLichLeggings, "rCryptLichLeggings"},
        {rVellmoorCrystalChausses, "rVellmoorCrystalChausses"},
    };
    // Ids 811 to 831, the end of the line. One row leaves the level table: tier 15, at 68.
    const NamedRow boots[21] = {
        {rCloth_Sandals, "rCloth_Sandals"},
        {rSnakeskin_Sandals, "rSnakeskin_Sandals"},
        {rSnakeskin_Shoes, "rSnakeskin_Shoes"},
        {rSnakeskin_Boots, "rSnakeskin_Boots"},
        {rSteelChain_Shoes, "rSteelChain_Shoes"},
        {rSteelChain_Boots, "rSteelChain_Boots"},
        {rSteelChain_HighBoots, "rSteelChain_HighBoots"},
        {rGoldChain_Shoes, "rGoldChain_Shoes"},
        {rGoldChain_Boots, "rGoldChain_Boots"},
        {rGoldChain_HighBoots, "rGoldChain_HighBoots"},
        {rBlackBoots, "rBlackBoots"},
        {rAssassinsShoes, "rAssassinsShoes"},
        {rFelwormBoots, "rFelwormBoots"},
        {rSpiritWornBoots, "rSpiritWornBoots"},
        {rBaneicSoulHighBoots, "rBaneicSoulHighBoots"},
        {rAncientSpiritBoots, "rAncientSpiritBoots"},
        {rBootsOfDeceit, "rBootsOfDeceit"},
        {rDragon_Boots, "rDragon_Boots"},
        {rDragon_HighBoots, "rDragon_HighBoots"},
        {rCryptLichBoots, "rCryptLichBoots"},
        {rVellmoorCrystalHighBoots, "rVellmoorCrystalHighBoots"},
    };

    // The tables below store the addresses of these colours, so they have to be declared first and
    // live until the loop has built the last skin. This one returns at tier 17 as a hip colour.
    const cColor clothCol = c255(221, 188, 161);
    const cColor snakeCol = c255(182, 227, 166);
    // This colour and the next two are used for legs alone, at tiers 13, 18 and 20; heads and
    // bodies above tier 10 are built without a tint.
    const cColor felwormCol = c255(207, 163, 163);
    const cColor dragonCol = c255(167, 255, 135);
    const cColor lichCol = c255(196, 166, 255);
    // Tiers 1 to 10 by material: cloth, snakeskin, steel chain (untinted), gold chain.
    const cColor* const material[10] = {&clothCol, &snakeCol, &snakeCol, &snakeCol, nullptr,
                                        nullptr,   nullptr,   &GoldTint, &GoldTint, &GoldTint};
    // Skin numbers for tiers 1 to 10. Tiers 3, 5 and 8 all use 1, so they share
    // "equipLightHead_001" and differ by the tint from material.
    const int headSkin[10] = {0, 0, 1, 2, 1, 2, 3, 1, 2, 3};
    // Differs from headSkin at tiers 5 and 8, which use body 0 where the head uses 1. Body 0 is
    // also the skin loadDatabase shows on an empty torso.
    const int bodySkin[10] = {0, 0, 1, 2, 0, 2, 3, 0, 2, 3};
    // The same two names dress the empty leg slot in loadDatabase, there with GreyCloth.
    const char* const sfu = "de_Human_shorts_legfu";
    const char* const sbu = "de_Human_shorts_legbu";
    // Besides tiers 3, 6 and 9, this pair also completes tiers 11, 12, 13 and 20, where colL
    // repeats the hip colour.
    const char* const tfl = "de_Human_trou_legfl";
    const char* const tbl = "de_Human_trou_legbl";
    const cColor* const iron = &IronTint;
    const cColor* const gold = &GoldTint;
    // Written out in full because the numbers follow no single formula: tier 17 combines 000 for
    // fu and bu with 007 for fl and bl. From tier 11 on colU is null in every row, and colL is set
    // just where the tfl and tbl pair is used.
    const Legs legs[21] = {
        {&clothCol, sfu, sbu, &clothCol, "", "", nullptr},
        {&snakeCol, sfu, sbu, &snakeCol, "", "", nullptr},
        {&snakeCol, sfu, sbu, &snakeCol, tfl, tbl, &snakeCol},
        {&snakeCol, "equipLight_Leg_legfu_000", "equipLight_Leg_legbu_000", &snakeCol, "equipLight_Leg_legfl_000",
         "equipLight_Leg_legbl_000", &snakeCol},
        {nullptr, sfu, sbu, nullptr, "", "", nullptr},
        {nullptr, sfu, sbu, nullptr, tfl, tbl, nullptr},
        {nullptr, "equipLight_Leg_legfu_000", "equipLight_Leg_legbu_000", nullptr, "equipLight_Leg_legfl_000",
         "equipLight_Leg_legbl_000", nullptr},
        {gold, sfu, sbu, gold, "", "", nullptr},
        {gold, sfu, sbu, gold, tfl, tbl, gold},
        {gold, "equipLight_Leg_legfu_000", "equipLight_Leg_legbu_000", gold, "equipLight_Leg_legfl_000",
         "equipLight_Leg_legbl_000", gold},
        {iron, "equipLight_Leg_legfu_001", "equipLight_Leg_legbu_001", nullptr, tfl, tbl, iron},
        {iron, "equipLight_Leg_legfu_002", "equipLight_Leg_legbu_002", nullptr, tfl, tbl, iron},
        {&felwormCol, "equipLight_Leg_legfu_003", "equipLight_Leg_legbu_003", nullptr, tfl, tbl, &felwormCol},
        {iron, "equipLight_Leg_legfu_004", "equipLight_Leg_legbu_004", nullptr, "equipLight_Leg_legfl_004",
         "equipLight_Leg_legbl_004", nullptr},
        {iron, "equipLight_Leg_legfu_005", "equipLight_Leg_legbu_005", nullptr, "equipLight_Leg_legfl_005",
         "equipLight_Leg_legbl_005", nullptr},
        {iron, "equipLight_Leg_legfu_006", "equipLight_Leg_legbu_006", nullptr, "equipLight_Leg_legfl_006",
         "equipLight_Leg_legbl_006", nullptr},
        {&clothCol, "equipLight_Leg_legfu_000", "equipLight_Leg_legbu_000", nullptr, "equipLight_Leg_legfl_007",
         "equipLight_Leg_legbl_007", nullptr},
        {&dragonCol, "equipLight_Leg_legfu_008", "equipLight_Leg_legbu_008", nullptr, "equipLight_Leg_legfl_008",
         "equipLight_Leg_legbl_008", nullptr},
        {iron, "equipLight_Leg_legfu_009", "equipLight_Leg_legbu_009", nullptr, "equipLight_Leg_legfl_009",
         "equipLight_Leg_legbl_009", nullptr},
        {&lichCol, "equipLight_Leg_legfu_010", "equipLight_Leg_legbu_010", nullptr, tfl, tbl, &lichCol},
        {&GreyCloth, "equipLight_Leg_legfu_011", "equipLight_Leg_legbu_011", nullptr, "equipLight_Leg_legfl_011",
         "equipLight_Leg_legbl_011", nullptr},
    };

    // Base level by tier. The loop lowers a few entries for certain slots, so a change here does
    // not reach those rows.
    const int levels[21] = {2, 4, 5, 6, 8, 10, 12, 15, 18, 21, 28, 35, 44, 56, 69, 85, 98, 110, 120, 130, 140};
    // A raw pointer with no bounds check. The highest index read is 10, so at least eleven sets
    // must be loaded by now, and sets[4] must not be null because its glow colours are read in the
    // loop.
    cEquipSet* const* sets = mLoadEquipSets.data();
    // Sets by number less one: Assassin 8, Spirit Worn 9, Felworm 10, Crypt Lich 11.
    cEquipSet* const tierSet[21] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  nullptr,
                                    nullptr, nullptr, nullptr, nullptr, sets[7], sets[9],  sets[8],
                                    sets[2], sets[3], nullptr, sets[4], sets[4], sets[10], sets[6]};

    // What changes from one body slot to the next; the rest of the loop depends on the tier.
    struct Run {
        // The array decays to a pointer and loses its length, so the loop relies on 21 rows in
        // every table. The address also serves as the slot's identity in the level exceptions.
        const NamedRow* rows;
        const cEquipSlotData* slot;
        // The drop group for ordinary tiers. Tiers 15, 16 and 18 to 21 replace it.
        int group;
        // Chooses the skin builder. The value 3 matches no branch, which leaves the skin null.
        int kind; // 0 head, 1 torso, 2 legs, 3 no skin
    };
    // The order of these runs decides the ids: gloves are fourth and start at 706 + 3 * 21 = 769.
    // Swapping two runs would renumber items that saves refer to. The slot pointers are copied
    // here, so they must already be filled.
    const Run runs[] = {
        {head, DBEquipSlotBH::EQUIP_SLOT_HEAD, SPECIALITEMGROUP_ARMOUR_LIGHT_HAT, 0},
        {torso, DBEquipSlotBH::EQUIP_SLOT_TORSO, SPECIALITEMGROUP_ARMOUR_LIGHT_TORSO, 1},
        {arms, DBEquipSlotBH::EQUIP_SLOT_ARMS, SPECIALITEMGROUP_ARMOUR_LIGHT_ARMS, 3},
        {gloves, DBEquipSlotBH::EQUIP_SLOT_GLOVES, SPECIALITEMGROUP_ARMOUR_LIGHT_GLOVES, 3},
        {legs_, DBEquipSlotBH::EQUIP_SLOT_LEGS, SPECIALITEMGROUP_ARMOUR_LIGHT_LEGS, 2},
        {boots, DBEquipSlotBH::EQUIP_SLOT_BOOTS, SPECIALITEMGROUP_ARMOUR_LIGHT_BOOTS, 3},
    };
    // Object state that crEquip is not given as an argument. It is set once for the 126 rows and
    // not restored at the end, so a later run must set its own values.
    mSubType = cItemData::SUBTYPE_ARMOUR_AGILE;
    mEquipmentSkill = DBSkillBH::rArmourAgile;
    for (const Run& run : runs) {
        // Set again for every run, before its first row is built. A null slot falls back to index
        // 0.
        mEquipSlotCurrent = run.slot ? run.slot->mIndexInDatabase : 0;
        for (int t = 0; t < 21; t++) {
            const int tier = t + 1;
            // A local copy, so an exception touches one row and leaves the shared table as it is.
            // The conditions exclude one another, so at most one applies to a row.
            int level = levels[t];
            // A few slots sit a level below their tier.
            if (tier == 11 && run.rows == gloves) level = 27;
            if (tier == 14 && run.rows == legs_) level = 55;
            // The comparisons are between array addresses, not contents. Gloves and boots of tier
            // 15 drop from 69 to 68.
            if (tier == 15 && (run.rows == gloves || run.rows == boots)) level = 68;
            // Two levels below the tier: 67 against 69.
            if (tier == 15 && run.rows == legs_) level = 67;
            if (tier == 16 && run.rows == legs_) level = 84;
            // Starts from the slot's own group; the lines below override it by tier, whatever the
            // slot. Tier 17 is untouched and keeps the slot's group.
            int group = run.group;
            if (tier == 15) group = SPECIALITEMGROUP_BANEIC;
            if (tier == 16) group = SPECIALITEMGROUP_ANCIENT_SPIRIT;
            if (tier == 18 || tier == 19) group = SPECIALITEMGROUP_DRAGON;
            if (tier >= 20) group = SPECIALITEMGROUP_VALCHIST;
            std::optional<cColor> glow = std::nullopt;
            // Both dragon tiers share sets[4], and its glow variations tell them apart: tier 18
            // takes index 0 and tier 19 index 1, so the set needs at least two.
            if (tier == 18 || tier == 19) glow = sets[4]->mGlowColor_Variations[static_cast<size_t>(tier - 18)];
            cSpineHelper_ManualSkin* skin = nullptr;
            // The upper tiers carry on the numbering after 003: tier 11 gives 11 - 7 = 4,
            // "equipLightHead_004", and tier 21 gives 014. headSkin and material have ten entries,
            // so the check on tier is also what keeps t inside them.
            if (run.kind == 0)
                skin = tier <= 10 ? skinHat(fmt::format("equipLightHead_{:03d}", headSkin[t]), material[t], tier <= 2)
                                  : skinHat(fmt::format("equipLightHead_{:03d}", tier - 7), nullptr, false);
            else if (run.kind == 1)
                skin = tier <= 10 ? skinBody(fmt::format("equipLight_Body_{:03d}", bodySkin[t]), material[t])
                                  : skinBody(fmt::format("equipLight_Body_{:03d}", tier - 7), nullptr);
            else if (run.kind == 2)
                skin =
                    skinLegs(legs[t].hip, legs[t].fu, legs[t].bu, legs[t].colU, legs[t].fl, legs[t].bl, legs[t].colL);
            const NamedRow& r = run.rows[t];
            // The shown name and the sprite both come from the row's name, and the call order is
            // the id order.
            crEquip(r.ref, displayName(r.name), spriteOf(r.name), group, 0, level, tierSet[t], glow, nullptr, skin);
        }
    }
}
