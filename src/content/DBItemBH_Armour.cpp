// Ids 706 to 1083: the light, heavy and magic armour lines, each six body slots of 21 tiers.
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "content/DBSkillBH.h"
#include "items/cItemData.h"

using namespace itemrows;

namespace {
// Has no level, since that comes from the ladder in load_ArmourLine, where the row's position in
// its table is the tier.
struct NamedRow {
    cItemData*& ref;
    // Both the display name and the sprite are derived from this text, so changing the spelling
    // changes what these two lookups receive.
    const char* name;
};

// The colour and the hair flag have no defaults. An array of these holds indeterminate values
// until its fill loop has written each element.
struct HeadSkin {
    std::string name;
    const cColor* col;
    bool showHair;
};

// The wings have defaults, so a row made from a name and a colour alone has none; one magic robe
// overrides them.
struct BodySkin {
    std::string name;
    const cColor* col;
    const char* wings = "";
    const cColor* wingsCol = nullptr;
};

// One tier's legs: the front leg is named first, as the skin builder takes it.
struct Legs {
    // The hip is given by colour alone, while the upper and lower legs take a front name, a back
    // name and one colour shared by the pair.
    const cColor* hip;
    std::string fu;
    std::string bu;
    const cColor* colU;
    std::string fl;
    std::string bl;
    const cColor* colL;
    // Defaulted so that the ordinary leg rows can stop at the lower leg colour; only the robe
    // helper of the magic line changes it.
    const char* waistRobe = "";
    const cColor* colWaistRobe = nullptr;
};

// Shared leg attachments for tiers that have no numbered art of their own for a part. The shorts
// pair covers the upper leg only, the trousers pair both parts, and tiers often put a numbered
// upper leg over trousers below.
const char* const SFU = "de_Human_shorts_legfu";
const char* const SBU = "de_Human_shorts_legbu";
const char* const TFU = "de_Human_trou_legfu";
const char* const TBU = "de_Human_trou_legbu";
const char* const TFL = "de_Human_trou_legfl";
const char* const TBL = "de_Human_trou_legbl";

// Upper and lower leg attachments of one family numbered n ("equipLight_Leg_legfu_003" ...).
Legs numbered(const char* family, int upper, int lower, const cColor* hip, const cColor* colU = nullptr,
              const cColor* colL = nullptr) {
    // The family prefix must bring its own trailing underscore, because the side is appended
    // directly.
    auto n = [&](const char* side, int i) { return fmt::format("{}{}_{:03d}", family, side, i); };
    // Upper and lower numbers may differ: numbered(L, 0, 7, &clothCol) joins upper legs 000 with
    // lower legs 007. Colours left out are null, and the waist robe keeps its default.
    return {hip, n("legfu", upper), n("legbu", upper), colU, n("legfl", lower), n("legbl", lower), colL};
}
// For tiers whose lower legs do not come from the same family. The caller passes the two lower
// names as they are, usually TFL and TBL, and only the upper number is formatted.
Legs upperOnly(const char* family, int upper, const cColor* hip, const cColor* colU, const std::string& fl,
               const std::string& bl, const cColor* colL) {
    return {
        hip, fmt::format("{}legfu_{:03d}", family, upper), fmt::format("{}legbu_{:03d}", family, upper), colU, fl, bl,
        colL};
}
} // namespace

// What differs between the three lines; the tier ladder and the six runs are shared.
struct DBItemBH::ArmourLine {
    // Six tables in the order head, torso, arms, gloves, legs, boots. Only pointers are stored, so
    // the 21 rows of each are an agreement with the loader that the type does not check, and the
    // tables must outlive the call.
    const NamedRow* runs[6];
    int subType;
    cSkillData* skill;
    // The group of the head run. The loader adds the run number to it, so the group constants of a
    // line must be consecutive and in the same order as the runs.
    int firstSlotGroup;
    // Indexed by tier less one. Null means that the tier has no set, but entries 17 and 18 must be
    // filled because their glow colours are read.
    cEquipSet* sets[21];
    // Heads, bodies and legs are tables of 21 indexed by tier less one; the other three runs have
    // no skin table.
    const HeadSkin* heads;
    const BodySkin* bodies;
    const Legs* legs;
    // A few rows sit a level below their tier: (run, tier, level).
    std::vector<std::tuple<int, int, int>> levelExceptions;
};

// Creates 6 runs of 21 items, so 126 per call, and the three calls give the 378 ids from 706 to
// 1083. The runs form the outer loop: all heads come first, then all torsos, and so on.
void DBItemBH::load_ArmourLine(const ArmourLine& line) {
    // One level per tier, shared by all six runs; tier 1 is level 2 and tier 21 is level 140.
    const int levels[21] = {2, 4, 5, 6, 8, 10, 12, 15, 18, 21, 28, 35, 44, 56, 69, 85, 98, 110, 120, 130, 140};
    // The order must match the runs of ArmourLine, since one run number indexes both. The slots
    // have to be loaded earlier, or the null check below turns them into index 0.
    const cEquipSlotData* slots[6] = {DBEquipSlotBH::EQUIP_SLOT_HEAD, DBEquipSlotBH::EQUIP_SLOT_TORSO,
                                      DBEquipSlotBH::EQUIP_SLOT_ARMS, DBEquipSlotBH::EQUIP_SLOT_GLOVES,
                                      DBEquipSlotBH::EQUIP_SLOT_LEGS, DBEquipSlotBH::EQUIP_SLOT_BOOTS};
    // Subtype and skill hold for the whole line, so they are set once, while the slot member
    // changes with each run.
    mSubType = line.subType;
    mEquipmentSkill = line.skill;
    for (int run = 0; run < 6; run++) {
        mEquipSlotCurrent = slots[run] ? slots[run]->mIndexInDatabase : 0;
        for (int t = 0; t < 21; t++) {
            const int tier = t + 1;
            // Start from the ladder, then let a matching exception replace the value. For light
            // gloves of tier 11 the ladder says 28 and the entry {3, 11, 27} makes it 27.
            int level = levels[t];
            for (const auto& [r, atTier, l] : line.levelExceptions)
                if (r == run && atTier == tier) level = l;
            // The ordinary group follows the body slot, so run 3 gives the first group plus 3.
            int group = line.firstSlotGroup + run;
            // From here on a special group replaces the slot group whatever the body slot is. Tier
            // 17 matches none of these tests and keeps its slot group.
            if (tier == 15) group = SPECIALITEMGROUP_BANEIC;
            if (tier == 16) group = SPECIALITEMGROUP_ANCIENT_SPIRIT;
            if (tier == 18 || tier == 19) group = SPECIALITEMGROUP_DRAGON;
            // Tier 20 falls under this group too, although its equipment set is one of the line's
            // own.
            if (tier >= 20) group = SPECIALITEMGROUP_VALCHIST;
            std::optional<cColor> glow = std::nullopt;
            // Tiers 18 and 19 share one set and are told apart by its glow variations 0 and 1. The
            // set is dereferenced without a check, so the line's sets must be filled before the
            // call.
            if (tier == 18 || tier == 19) glow = line.sets[t]->mGlowColor_Variations[static_cast<size_t>(tier - 18)];
            // Stays null for arms, gloves and boots, which get no manual skin here.
            cSpineHelper_ManualSkin* skin = nullptr;
            if (run == 0) {
                skin = skinHat(line.heads[t].name, line.heads[t].col, line.heads[t].showHair);
            } else if (run == 1) {
                const BodySkin& b = line.bodies[t];
                skin = skinBody(b.name, b.col, b.wings, b.wingsCol);
            } else if (run == 4) {
                const Legs& l = line.legs[t];
                skin = skinLegs(l.hip, l.fu, l.bu, l.colU, l.fl, l.bl, l.colL, l.waistRobe, l.colWaistRobe);
            }
            // The item pointer is reached through the row's reference, so crEquip is given the
            // variable itself, just as for the shields.
            const NamedRow& r = line.runs[run][t];
            crEquip(r.ref, displayName(r.name), spriteOf(r.name), group, 0, level, line.sets[t], glow, nullptr, skin);
        }
    }
}

// Handles the lines one after another: build the look tables, assign the sets, then call
// load_ArmourLine. Everything the line points to is local to this method, which is enough because
// the loader runs before it returns. The order light, heavy, magic fixes the id ranges 706 to 831,
// 832 to 957 and 958 to 1083.
void DBItemBH::load_Armour() {
    // The row order is the tier order for this and the 17 tables after it. A row moved here gets
    // another level, set, group and skin, and another id. Leaving one out does not compile,
    // because its reference would have nothing to bind to.
    const NamedRow lightHead[21] = {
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
    // The second run, ids 727 to 747. Row 7, for example, has level 12 and id 733.
    const NamedRow lightTorso[21] = {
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
    const NamedRow lightArms[21] = {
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
    // Two rows sit below the ladder through the exceptions of the light line: rBlackGloves at 27
    // instead of 28 and rBaneicSoulGloves at 68 instead of 69.
    const NamedRow lightGloves[21] = {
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
    // The trailing underscore keeps this item table apart from lightLegs, which describes how the
    // same tiers look. Tiers 14, 15 and 16 are lowered by exceptions to 55, 67 and 84.
    const NamedRow lightLegs_[21] = {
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
    // Only rBaneicSoulHighBoots leaves the ladder, with 68 instead of 69.
    const NamedRow lightBoots[21] = {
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
    // The heavy line starts at id 832, which is 706 + 126. It has no level exceptions, so its
    // levels come straight from the ladder.
    const NamedRow heavyHead[21] = {
        {rWood_helm, "rWood_helm"},
        {rIron_HalfHelm, "rIron_HalfHelm"},
        {rIron_Helm, "rIron_Helm"},
        {rIron_Barbute, "rIron_Barbute"},
        {rSteel_KettleHat, "rSteel_KettleHat"},
        {rSteel_Helm, "rSteel_Helm"},
        {rSteel_Barbute, "rSteel_Barbute"},
        {rGold_KettleHat, "rGold_KettleHat"},
        {rGold_Helm, "rGold_Helm"},
        {rGold_Barbute, "rGold_Barbute"},
        {rCavalierHelm, "rCavalierHelm"},
        {rSturdyKettleHat, "rSturdyKettleHat"},
        {rNaricScaledHelm, "rNaricScaledHelm"},
        {rChampionBascinet, "rChampionBascinet"},
        {rBaneicHeartFullHelm, "rBaneicHeartFullHelm"},
        {rAncientSpiritBarbute, "rAncientSpiritBarbute"},
        {rFallenKnightHelm, "rFallenKnightHelm"},
        {rDragon_Helm, "rDragon_Helm"},
        {rDragon_Barbute, "rDragon_Barbute"},
        {rWraithKing_Helm, "rWraithKing_Helm"},
        {rVellmoorRuler_Barbute, "rVellmoorRuler_Barbute"},
    };
    const NamedRow heavyTorso[21] = {
        {rWoodPlated_Brigandine, "rWoodPlated_Brigandine"},
        {rIron_Mail, "rIron_Mail"},
        {rIron_PlateMail, "rIron_PlateMail"},
        {rIron_Hauberk, "rIron_Hauberk"},
        {rSteel_PlateMail, "rSteel_PlateMail"},
        {rSteel_Hauberk, "rSteel_Hauberk"},
        {rSteel_Cuirass, "rSteel_Cuirass"},
        {rGold_PlateMail, "rGold_PlateMail"},
        {rGold_Hauberk, "rGold_Hauberk"},
        {rGold_Cuirass, "rGold_Cuirass"},
        {rCavalierMail, "rCavalierMail"},
        {rSturdyPlateMail, "rSturdyPlateMail"},
        {rNaricScaledHauberk, "rNaricScaledHauberk"},
        {rChampionPlatemail, "rChampionPlatemail"},
        {rBaneicHeartCuirass, "rBaneicHeartCuirass"},
        {rAncientSpiritHauberk, "rAncientSpiritHauberk"},
        {rFallenKnightCuirass, "rFallenKnightCuirass"},
        {rDragon_PlateMail, "rDragon_PlateMail"},
        {rDragon_Cuirass, "rDragon_Cuirass"},
        {rWraithKing_Hauberk, "rWraithKing_Hauberk"},
        {rVellmoorRuler_Cuirass, "rVellmoorRuler_Cuirass"},
    };
    const NamedRow heavyArms[21] = {
        {rWoodPlated_Bracers, "rWoodPlated_Bracers"},
        {rIron_Bracers, "rIron_Bracers"},
        {rIron_Rerebraces, "rIron_Rerebraces"},
        {rIron_Vambraces, "rIron_Vambraces"},
        {rSteel_Bracers, "rSteel_Bracers"},
        {rSteel_Rerebraces, "rSteel_Rerebraces"},
        {rSteel_Vambraces, "rSteel_Vambraces"},
        {rGold_Bracers, "rGold_Bracers"},
        {rGold_Rerebraces, "rGold_Rerebraces"},
        {rGold_Vambraces, "rGold_Vambraces"},
        {rCavalierBracers, "rCavalierBracers"},
        {rSturdyRerebraces, "rSturdyRerebraces"},
        {rNaricScaledVambraces, "rNaricScaledVambraces"},
        {rChampionRerebraces, "rChampionRerebraces"},
        {rBaneicHeartVambraces, "rBaneicHeartVambraces"},
        {rAncientSpiritVambraces, "rAncientSpiritVambraces"},
        {rFallenKnightVambraces, "rFallenKnightVambraces"},
        {rDragon_PlateBracers, "rDragon_PlateBracers"},
        {rDragon_PlateVambraces, "rDragon_PlateVambraces"},
        {rWraithKing_Rerebraces, "rWraithKing_Rerebraces"},
        {rVellmoorRuler_Vambraces, "rVellmoorRuler_Vambraces"},
    };
    const NamedRow heavyGloves[21] = {
        {rWoodPlated_Gloves, "rWoodPlated_Gloves"},
        {rIron_Gloves, "rIron_Gloves"},
        {rIron_Gauntlets, "rIron_Gauntlets"},
        {rIron_PlateGauntlets, "rIron_PlateGauntlets"},
        {rSteel_Gloves, "rSteel_Gloves"},
        {rSteel_Gauntlets, "rSteel_Gauntlets"},
        {rSteel_PlateGauntlets, "rSteel_PlateGauntlets"},
        {rGold_Gloves, "rGold_Gloves"},
        {rGold_Gauntlets, "rGold_Gauntlets"},
        {rGold_PlateGauntlets, "rGold_PlateGauntlets"},
        {rCavalierGauntlets, "rCavalierGauntlets"},
        {rSturdyGauntlets, "rSturdyGauntlets"},
        {rNaricScaledGauntlets, "rNaricScaledGauntlets"},
        {rChampionGauntlets, "rChampionGauntlets"},
        {rBaneicHeartGauntlets, "rBaneicHeartGauntlets"},
        {rAncientSpiritGauntlets, "rAncientSpiritGauntlets"},
        {rFallenKnightGauntlets, "rFallenKnightGauntlets"},
        {rDragon_ScaledGauntlets, "rDragon_ScaledGauntlets"},
        {rDragon_PlateGauntlets, "rDragon_PlateGauntlets"},
        {rWraithKing_Gauntlets, "rWraithKing_Gauntlets"},
        {rVellmoorRuler_PlateGauntlets, "rVellmoorRuler_PlateGauntlets"},
    };
    // Paired row by row with heavyLegs further down, so a change of order has to be made in both
    // tables.
    const NamedRow heavyLegs_[21] = {
        {rWoodPlated_Schynbald, "rWoodPlated_Schynbald"},
        {rIron_Schynbalds, "rIron_Schynbalds"},
        {rIron_Chausses, "rIron_Chausses"},
        {rIron_Greaves, "rIron_Greaves"},
        {rSteel_Schynbalds, "rSteel_Schynbalds"},
        {rSteel_Chausses, "rSteel_Chausses"},
        {rSteel_Greaves, "rSteel_Greaves"},
        {rGold_Schynbalds, "rGold_Schynbalds"},
        {rGold_Chausses, "rGold_Chausses"},
        {rGold_Greaves, "rGold_Greaves"},
        {rCavalierSchynbalds, "rCavalierSchynbalds"},
        {rSturdyChausses, "rSturdyChausses"},
        {rNaricScaledChausses, "rNaricScaledChausses"},
        {rChampionGreaves, "rChampionGreaves"},
        {rBaneicHeartChausses, "rBaneicHeartChausses"},
        {rAncientSpiritGreaves, "rAncientSpiritGreaves"},
        {rFallenKnightGreaves, "rFallenKnightGreaves"},
        {rDragon_ScaledSchynbalds, "rDragon_ScaledSchynbalds"},
        {rDragon_PlateGreaves, "rDragon_PlateGreaves"},
        {rWraithKing_Chausses, "rWraithKing_Chausses"},
        {rVellmoorRuler_PlateGreaves, "rVellmoorRuler_PlateGreaves"},
    };
    const NamedRow heavyBoots[21] = {
        {rWoodPlated_Shoes, "rWoodPlated_Shoes"},
        {rIron_TippedShoes, "rIron_TippedShoes"},
        {rIron_PlatedShoes, "rIron_PlatedShoes"},
        {rIron_Sabatons, "rIron_Sabatons"},
        {rSteel_TippedShoes, "rSteel_TippedShoes"},
        {rSteel_PlatedShoes, "rSteel_PlatedShoes"},
        {rSteel_Sabatons, "rSteel_Sabatons"},
        {rGold_TippedShoes, "rGold_TippedShoes"},
        {rGold_PlatedShoes, "rGold_PlatedShoes"},
        {rGold_Sabatons, "rGold_Sabatons"},
        {rCavalierSabatons, "rCavalierSabatons"},
        {rSturdySabatons, "rSturdySabatons"},
        {rNaricScaledSabatons, "rNaricScaledSabatons"},
        {rChampionSabatons, "rChampionSabatons"},
        {rBaneicHeartSabatons, "rBaneicHeartSabatons"},
        {rAncientSpiritSabatons, "rAncientSpiritSabatons"},
        {rFallenKnightSabatons, "rFallenKnightSabatons"},
        {rDragon_PlatedShoes, "rDragon_PlatedShoes"},
        {rDragon_Sabatons, "rDragon_Sabatons"},
        {rWraithKing_Sabatons, "rWraithKing_Sabatons"},
        {rVellmoorRuler_Sabatons, "rVellmoorRuler_Sabatons"},
    };
    // The magic line starts at id 958. The hair table below follows this row order, so a hood that
    // moves must take its flag along.
    const NamedRow magicHead[21] = {
        {rCotton_Hat, "rCotton_Hat"},
        {rSilk_Hat, "rSilk_Hat"},
        {rSilk_Hood, "rSilk_Hood"},
        {rDimlit_Crown, "rDimlit_Crown"},
        {rSpellweave_Hat, "rSpellweave_Hat"},
        {rSpellweave_Hood, "rSpellweave_Hood"},
        {rNaiad_WingLacedHood, "rNaiad_WingLacedHood"},
        {rNaiad_SpellCrown, "rNaiad_SpellCrown"},
        {rShaman_Hood, "rShaman_Hood"},
        {rMageLore_Hood, "rMageLore_Hood"},
        {rCasters_Diadam, "rCasters_Diadam"},
        {rUnwavering_Crown, "rUnwavering_Crown"},
        {rBoneSoul_Crown, "rBoneSoul_Crown"},
        {rHollowcurse_Crown, "rHollowcurse_Crown"},
        {rBaneicMind_Diadam, "rBaneicMind_Diadam"},
        {rAncientSpirit_Hood, "rAncientSpirit_Hood"},
        {rDeathmare_Crown, "rDeathmare_Crown"},
        {rDragon_WeaveHat, "rDragon_WeaveHat"},
        {rDragon_ToothCrown, "rDragon_ToothCrown"},
        {rDemonSoul_Crown, "rDemonSoul_Crown"},
        {rVellmoorWarlock_Crown, "rVellmoorWarlock_Crown"},
    };
    const NamedRow magicTorso[21] = {
        {rCotton_Tunic, "rCotton_Tunic"},
        {rSilk_Vest, "rSilk_Vest"},
        {rSilk_Tunic, "rSilk_Tunic"},
        {rDimlit_Robe, "rDimlit_Robe"},
        {rSpellweave_Tunic, "rSpellweave_Tunic"},
        {rSpellweave_Robe, "rSpellweave_Robe"},
        {rNaiad_WingLacedRobe, "rNaiad_WingLacedRobe"},
        {rNaiad_SpellVestment, "rNaiad_SpellVestment"},
        {rShaman_Robe, "rShaman_Robe"},
        {rMageLore_Tunic, "rMageLore_Tunic"},
        {rCasters_Vestment, "rCasters_Vestment"},
        {rUnwavering_Robe, "rUnwavering_Robe"},
        {rBoneSoul_Vestment, "rBoneSoul_Vestment"},
        {rHollowcurse_Robe, "rHollowcurse_Robe"},
        {rBaneicMind_Robe, "rBaneicMind_Robe"},
        {rAncientSpirit_Robe, "rAncientSpirit_Robe"},
        {rDeathmare_Vestment, "rDeathmare_Vestment"},
        {rDragon_WeaveTunic, "rDragon_WeaveTunic"},
        {rDragon_ToothRobe, "rDragon_ToothRobe"},
        {rDemonSoul_Robe, "rDemonSoul_Robe"},
        {rVellmoorWarlock_Vestment, "rVellmoorWarlock_Vestment"},
    };
    const NamedRow magicArms[21] = {
        {rCotton_Wraps, "rCotton_Wraps"},
        {rSilk_Bracelets, "rSilk_Bracelets"},
        {rSilk_Wraps, "rSilk_Wraps"},
        {rDimlit_Cuffs, "rDimlit_Cuffs"},
        {rSpellweave_Bracelets, "rSpellweave_Bracelets"},
        {rSpellweave_Wraps, "rSpellweave_Wraps"},
        {rNaiad_WingLacedCuffs, "rNaiad_WingLacedCuffs"},
        {rNaiad_SpellWraps, "rNaiad_SpellWraps"},
        {rShaman_Wraps, "rShaman_Wraps"},
        {rMageLore_Bracelets, "rMageLore_Bracelets"},
        {rCasters_Wraps, "rCasters_Wraps"},
        {rUnwavering_Wraps, "rUnwavering_Wraps"},
        {rBoneSoul_Bracelets, "rBoneSoul_Bracelets"},
        {rHollowcurse_Wraps, "rHollowcurse_Wraps"},
        {rBaneicMind_Wraps, "rBaneicMind_Wraps"},
        {rAncientSpirit_Bracelets, "rAncientSpirit_Bracelets"},
        {rDeathmare_Bracelets, "rDeathmare_Bracelets"},
        {rDragon_WeaveWraps, "rDragon_WeaveWraps"},
        {rDragon_ToothBracelets, "rDragon_ToothBracelets"},
        {rDemonSoul_Wraps, "rDemonSoul_Wraps"},
        {rVellmoorWarlock_Bracelets, "rVellmoorWarlock_Bracelets"},
    };
    const NamedRow magicGloves[21] = {
        {rCotton_Gloves, "rCotton_Gloves"},
        {rSilk_Gloves, "rSilk_Gloves"},
        {rSilk_HandCharms, "rSilk_HandCharms"},
        {rDimlit_HandCharms, "rDimlit_HandCharms"},
        {rSpellweave_Gloves, "rSpellweave_Gloves"},
        {rSpellweave_HandCharms, "rSpellweave_HandCharms"},
        {rNaiad_WingLacedGloves, "rNaiad_WingLacedGloves"},
        {rNaiad_SpellHandCharms, "rNaiad_SpellHandCharms"},
        {rShaman_Gloves, "rShaman_Gloves"},
        {rMageLore_Gloves, "rMageLore_Gloves"},
        {rCasters_HandCharms, "rCasters_HandCharms"},
        {rUnwavering_Gloves, "rUnwavering_Gloves"},
        {rBoneSoul_HandCharms, "rBoneSoul_HandCharms"},
        {rHollowcurse_Gloves, "rHollowcurse_Gloves"},
        {rBaneicMind_HandCharms, "rBaneicMind_HandCharms"},
        {rAncientSpirit_Gloves, "rAncientSpirit_Gloves"},
        {rDeathmare_Gloves, "rDeathmare_Gloves"},
        {rDragon_WeaveGloves, "rDragon_WeaveGloves"},
        {rDragon_ToothHandCharms, "rDragon_ToothHandCharms"},
        {rDemonSoul_Gloves, "rDemonSoul_Gloves"},
        {rVellmoorWarlock_HandCharms, "rVellmoorWarlock_HandCharms"},
    };
    // The rows at tiers 13, 15, 17, 19 and 21 are the waist robes; the same positions in magicLegs
    // use the robe helper.
    const NamedRow magicLegs_[21] = {
        {rCotton_Shorts, "rCotton_Shorts"},
        {rSilk_Shorts, "rSilk_Shorts"},
        {rSilk_LegWraps, "rSilk_LegWraps"},
        {rDimlit_LegWraps, "rDimlit_LegWraps"},
        {rSpellweave_Shorts, "rSpellweave_Shorts"},
        {rSpellweave_LegWraps, "rSpellweave_LegWraps"},
        {rNaiad_WingLacedLegWraps, "rNaiad_WingLacedLegWraps"},
        {rNaiad_SpellHose, "rNaiad_SpellHose"},
        {rShaman_LegWraps, "rShaman_LegWraps"},
        {rMageLore_Hose, "rMageLore_Hose"},
        {rCasters_LegWraps, "rCasters_LegWraps"},
        {rUnwavering_LegWraps, "rUnwavering_LegWraps"},
        {rBoneSoul_WaistRobes, "rBoneSoul_WaistRobes"},
        {rHollowcurse_LegWraps, "rHollowcurse_LegWraps"},
        {rBaneicMind_WaistWobes, "rBaneicMind_WaistWobes"},
        {rAncientSpirit_LegWraps, "rAncientSpirit_LegWraps"},
        {rDeathmare_WaistRobes, "rDeathmare_WaistRobes"},
        {rDragon_WeaveLegWraps, "rDragon_WeaveLegWraps"},
        {rDragon_ToothWaistRobes, "rDragon_ToothWaistRobes"},
        {rDemonSoul_LegWraps, "rDemonSoul_LegWraps"},
        {rVellmoorWarlock_WaistRobes, "rVellmoorWarlock_WaistRobes"},
    };
    // The last run of the last line, ids 1063 to 1083.
    const NamedRow magicBoots[21] = {
        {rCotton_Boots, "rCotton_Boots"},
        {rSilk_Shoes, "rSilk_Shoes"},
        {rSilk_Boots, "rSilk_Boots"},
        {rDimlit_GemBoots, "rDimlit_GemBoots"},
        {rSpellweave_Shoes, "rSpellweave_Shoes"},
        {rSpellweave_GemBoots, "rSpellweave_GemBoots"},
        {rNaiad_WingLaced_Boots, "rNaiad_WingLaced_Boots"},
        {rNaiad_Spell_GemBoots, "rNaiad_Spell_GemBoots"},
        {rShaman_Boots, "rShaman_Boots"},
        {rMageLore_GemBoots, "rMageLore_GemBoots"},
        {rCasters_Boots, "rCasters_Boots"},
        {rUnwavering_GemBoots, "rUnwavering_GemBoots"},
        {rBoneSoul_GemBoots, "rBoneSoul_GemBoots"},
        {rHollowcurse_Boots, "rHollowcurse_Boots"},
        {rBaneicMind_GemBoots, "rBaneicMind_GemBoots"},
        {rAncientSpirit_Boots, "rAncientSpirit_Boots"},
        {rDeathmare_GemBoots, "rDeathmare_GemBoots"},
        {rDragon_WeaveBoots, "rDragon_WeaveBoots"},
        {rDragon_ToothGemBoots, "rDragon_ToothGemBoots"},
        {rDemonSoul_Boots, "rDemonSoul_Boots"},
        {rVellmoorWarlock_GemBoots, "rVellmoorWarlock_GemBoots"},
    };

    // Indices 2 to 4 and 6 to 18 are read below without a bounds check, so at least 19 equipment
    // sets must be loaded before.
    cEquipSet* const* s = mLoadEquipSets.data();
    // Equipment sets by number less one: 3 Baneic, 4 Ancient Spirit, 5 Dragon, 7 Vellmoor; each line's own
    // four sets follow (8 to 11 light, 12 to 15 heavy, 16 to 19 magic).
    auto tierSets = [&](int a, int b, int c, int d) {
        // All 21 entries start as null, so tiers 1 to 11 have no set. Tier 20 also stays null
        // here, and each caller fills it in afterwards.
        std::array<cEquipSet*, 21> out{};
        // Index 11 is tier 12. A negative number means that the line has no set at this tier, as
        // in the heavy and magic lines.
        out[11] = a >= 0 ? s[a] : nullptr;
        out[12] = s[b];
        out[13] = s[c];
        out[14] = s[2];
        out[15] = s[3];
        // Also optional: the light line passes -1 and leaves tier 17 without a set.
        out[16] = d >= 0 ? s[d] : nullptr;
        // Both dragon tiers get the same set, and the loader needs it there because it reads their
        // glow from it.
        out[17] = s[4];
        out[18] = s[4];
        out[20] = s[6];
        return out;
    };
    // Copies element by element because the member is a plain array, which cannot be assigned from
    // a std::array.
    auto fill = [](ArmourLine& l, const std::array<cEquipSet*, 21>& sets) {
        for (int i = 0; i < 21; i++)
            l.sets[i] = sets[static_cast<size_t>(i)];
    };

    // ---- Light ----
    const cColor clothCol = c255(221, 188, 161);
    // Used beyond the snakeskin tiers as well: the first heavy legs take it as their hip colour.
    const cColor snakeCol = c255(182, 227, 166);
    // The tables store colour pointers, so these short names stand for the addresses of the shared
    // tints.
    const cColor* const iron = &IronTint;
    const cColor* const gold = &GoldTint;
    const cColor* const steel = &SteelTint;
    const cColor* const wood = &WoodTint;
    HeadSkin lightHeads[21];
    BodySkin lightBodies[21];
    {
        // One colour for each of the first ten tiers: cloth, three snakeskin, three steel chain
        // without a tint, three gold. The steel and gold tiers are told apart by this table, since
        // their skin numbers are the same.
        const cColor* const material[10] = {&clothCol, &snakeCol, &snakeCol, &snakeCol, nullptr,
                                            nullptr,   nullptr,   gold,      gold,      gold};
        // Four head skins cover ten tiers. Skin 1 serves tier 3 in the snakeskin colour, tier 5
        // untinted and tier 8 in gold.
        const int headSkin[10] = {0, 0, 1, 2, 1, 2, 3, 1, 2, 3};
        // Bodies reuse their art in a different pattern from the heads: skin 0 serves tiers 1, 2,
        // 5 and 8.
        const int bodySkin[10] = {0, 0, 1, 2, 0, 2, 3, 0, 2, 3};
        for (int t = 0; t < 21; t++) {
            // Hair shows only with the two bandanas. From tier 11 on each tier has its own art: t
            // = 10 gives 10 - 6 = 4, the next number after the shared 0 to 3, and t = 20 gives 14.
            lightHeads[t] = t < 10 ? HeadSkin{fmt::format("equipLightHead_{:03d}", headSkin[t]), material[t], t < 2}
                                   : HeadSkin{fmt::format("equipLightHead_{:03d}", t - 6), nullptr, false};
            // The same offset of 6 holds for bodies because they too share four skins among ten
            // tiers. The wings are not named and keep their defaults.
            lightBodies[t] = t < 10 ? BodySkin{fmt::format("equipLight_Body_{:03d}", bodySkin[t]), material[t]}
                                    : BodySkin{fmt::format("equipLight_Body_{:03d}", t - 6), nullptr};
        }
    }
    const cColor felwormCol = c255(207, 163, 163);
    // Shared by all three lines for the legs of their dragon tiers, so a change here recolours
    // light, heavy and magic alike.
    const cColor dragonCol = c255(167, 255, 135);
    const cColor lichCol = c255(196, 166, 255);
    const char* const L = "equipLight_Leg_";
    // One row per tier, in the order of lightLegs_. Tiers 4, 7 and 10 use the same numbered art 0
    // in snakeskin colour, untinted and in gold. Tier 17 borrows upper legs 0 and adds its own
    // lower legs 7.
    const Legs lightLegs[21] = {
        {&clothCol, SFU, SBU, &clothCol, "", "", nullptr},
        {&snakeCol, SFU, SBU, &snakeCol, "", "", nullptr},
        {&snakeCol, SFU, SBU, &snakeCol, TFL, TBL, &snakeCol},
        numbered(L, 0, 0, &snakeCol, &snakeCol, &snakeCol),
        {nullptr, SFU, SBU, nullptr, "", "", nullptr},
        {nullptr, SFU, SBU, nullptr, TFL, TBL, nullptr},
        numbered(L, 0, 0, nullptr),
        {gold, SFU, SBU, gold, "", "", nullptr},
        {gold, SFU, SBU, gold, TFL, TBL, gold},
        numbered(L, 0, 0, gold, gold, gold),
        upperOnly(L, 1, iron, nullptr, TFL, TBL, iron),
        upperOnly(L, 2, iron, nullptr, TFL, TBL, iron),
        upperOnly(L, 3, &felwormCol, nullptr, TFL, TBL, &felwormCol),
        numbered(L, 4, 4, iron),
        numbered(L, 5, 5, iron),
        numbered(L, 6, 6, iron),
        numbered(L, 0, 7, &clothCol),
        numbered(L, 8, 8, &dragonCol),
        numbered(L, 9, 9, iron),
        upperOnly(L, 10, &lichCol, nullptr, TFL, TBL, &lichCol),
        numbered(L, 11, 11, &GreyCloth),
    };
    // The braces follow the member order of ArmourLine. The empty pair in fifth place sets all 21
    // sets to null until fill is called. In the exceptions at the end, runs count from 0 and tiers
    // from 1, so {4, 14, 55} means legs of tier 14 at level 55.
    ArmourLine light{{lightHead, lightTorso, lightArms, lightGloves, lightLegs_, lightBoots},
                     cItemData::SUBTYPE_ARMOUR_AGILE,
                     DBSkillBH::rArmourAgile,
                     SPECIALITEMGROUP_ARMOUR_LIGHT_HAT,
                     {},
                     lightHeads,
                     lightBodies,
                     lightLegs,
                     // gloves 11 and 15, legs 14 to 16, boots 15
                     {{3, 11, 27}, {4, 14, 55}, {3, 15, 68}, {4, 15, 67}, {5, 15, 68}, {4, 16, 84}}};
    // Assassin 8, Felworm 10, Spirit Worn 9, Crypt Lich 11.
    auto lightSets = tierSets(7, 9, 8, -1);
    // The light call gave set index 7 to tier 12, 9 to tier 13 and 8 to tier 14, so the last two
    // are not in numeric order. Index 19 is tier 20, which tierSets leaves open.
    lightSets[19] = s[10];
    // Must come before load_ArmourLine, which would otherwise dereference a null set at tier 18.
    fill(light, lightSets);
    load_ArmourLine(light);

    // ---- Heavy ----
    HeadSkin heavyHeads[21];
    // Filled completely by the loop below before the heavy line points to it.
    BodySkin heavyBodies[21];
    {
        // Five head skins cover ten tiers. Skin 2 appears at tier 3 in iron, at tier 6 untinted
        // and at tier 9 in gold.
        const int headSkin[10] = {0, 1, 2, 3, 4, 2, 3, 4, 2, 3};
        const cColor* const headCol[10] = {nullptr, nullptr, iron, iron, nullptr, nullptr, nullptr, gold, gold, gold};
        // Only eight entries, because heavy bodies have their own art from tier 9 on. The test t <
        // 8 below keeps the index inside both body tables.
        const int bodySkin[8] = {0, 1, 2, 3, 2, 3, 4, 2};
        const cColor* const bodyCol[8] = {nullptr, nullptr, iron, iron, nullptr, nullptr, nullptr, gold};
        for (int t = 0; t < 21; t++) {
            // The first unshared head is t = 10 with 10 - 5 = 5, and the last is 15. No heavy
            // helmet shows hair.
            heavyHeads[t] = t < 10 ? HeadSkin{fmt::format("equipHeavyHead_{:03d}", headSkin[t]), headCol[t], false}
                                   : HeadSkin{fmt::format("equipHeavyHead_{:03d}", t - 5), nullptr, false};
            // The offset differs from the heads because sharing ends two tiers earlier: t = 8
            // gives 8 - 3 = 5 and t = 20 gives 17. Those bodies are untinted, the gold tiers 9 and
            // 10 included.
            heavyBodies[t] = t < 8 ? BodySkin{fmt::format("equipHeavy_Body_{:03d}", bodySkin[t]), bodyCol[t]}
                                   : BodySkin{fmt::format("equipHeavy_Body_{:03d}", t - 3), nullptr};
        }
    }
    const cColor sturdyCol = c255(255, 206, 191);
    const cColor knightCol = c255(189, 233, 255);
    const char* const H = "equipHeavy_Leg_";
    // One row per tier, in the order of heavyLegs_. Iron, steel and gold repeat a pattern in which
    // the middle tier wears tinted trousers (tiers 3, 6 and 9) and the top one upper legs 2 (tiers
    // 4, 7 and 10). The lowest gold tier breaks it: it has upper legs 4 without a tint instead of
    // a tinted number 1.
    const Legs heavyLegs[21] = {
        upperOnly(H, 0, &snakeCol, nullptr, TFL, TBL, wood),
        upperOnly(H, 1, wood, iron, TFL, TBL, iron),
        {wood, TFU, TBU, iron, TFL, TBL, iron},
        upperOnly(H, 2, iron, iron, TFL, TBL, iron),
        upperOnly(H, 1, wood, steel, TFL, TBL, steel),
        {wood, TFU, TBU, steel, TFL, TBL, steel},
        upperOnly(H, 2, steel, steel, TFL, TBL, steel),
        upperOnly(H, 4, wood, nullptr, TFL, TBL, gold),
        {wood, TFU, TBU, gold, TFL, TBL, gold},
        upperOnly(H, 2, gold, gold, TFL, TBL, gold),
        upperOnly(H, 5, iron, nullptr, TFL, TBL, nullptr),
        upperOnly(H, 6, &sturdyCol, nullptr, TFL, TBL, &sturdyCol),
        upperOnly(H, 7, steel, nullptr, TFL, TBL, nullptr),
        numbered(H, 8, 8, steel),
        numbered(H, 9, 9, steel),
        numbered(H, 10, 10, iron),
        upperOnly(H, 11, &knightCol, nullptr, TFL, TBL, &knightCol),
        numbered(H, 12, 12, &dragonCol),
        numbered(H, 13, 13, &dragonCol),
        numbered(H, 14, 14, steel),
        numbered(H, 15, 15, iron),
    };
    // The empty last pair means no level exceptions, so the search loop in the loader finds
    // nothing and each item keeps its ladder level.
    ArmourLine heavy{{heavyHead, heavyTorso, heavyArms, heavyGloves, heavyLegs_, heavyBoots},
                     cItemData::SUBTYPE_ARMOUR_HEAVY,
                     DBSkillBH::rArmourHeavy,
                     SPECIALITEMGROUP_ARMOUR_HEAVY_HAT,
                     {},
                     heavyHeads,
                     heavyBodies,
                     heavyLegs,
                     {}};
    // Naric Scaled 12, Champion 13, Fallen Knight 14, Wraith King 15.
    auto heavySets = tierSets(-1, 11, 12, 13);
    // With -1 as first argument tier 12 has no set. Tiers 13, 14 and 17 got indices 11, 12 and 13,
    // and this adds index 14 at tier 20.
    heavySets[19] = s[14];
    fill(heavy, heavySets);
    load_ArmourLine(heavy);

    // ---- Magic ----
    const cColor cottonCol = c255(243, 230, 178);
    const cColor silkCol = c255(255, 244, 212);
    // Written as four float components because the last one is 0.5, while the c255 calls here pass
    // three values only.
    const cColor wingsCol{1.0f, 1.0f, 1.0f, 0.5f};
    HeadSkin magicHeads[21];
    BodySkin magicBodies[21];
    {
        // One flag per tier, in the order of magicHead. It is false for the six hoods and for
        // rDragon_WeaveHat, and true for the other hats, crowns and diadems.
        const bool hair[21] = {true, true, false, true, true,  false, false, true, false, false, true,
                               true, true, true,  true, false, true,  false, true, true,  true};
        for (int t = 0; t < 21; t++) {
            // Tiers 1 and 2 both use head skin 0, one in the cotton and one in the silk colour.
            // After that the number is one behind t, so t = 20 gives 19.
            const int index = t == 0 ? 0 : t - 1;
            // Only the cotton tier and the two silk tiers are tinted; from tier 4 on the pointer
            // is null.
            const cColor* col = t == 0 ? &cottonCol : t <= 2 ? &silkCol : nullptr;
            magicHeads[t] = HeadSkin{fmt::format("equipMagicHead_{:03d}", index), col, hair[t]};
            // Bodies share nothing: each tier has its own number, equal to t, and no tint.
            magicBodies[t] = BodySkin{fmt::format("equipMagic_body_{:03d}", t), nullptr};
        }
        // Index 6 is tier 7, rNaiad_WingLacedRobe. This has to follow the loop, which assigns
        // whole BodySkin values and would reset the wings to their defaults.
        magicBodies[6].wings = "equipWings_000";
        magicBodies[6].wingsCol = &wingsCol;
    }
    const cColor mc190 = c255(190, 190, 190);
    const cColor mcSky = c255(189, 233, 255);
    const cColor mcViolet = c255(212, 185, 250);
    const cColor mcRose = c255(255, 196, 196);
    const cColor mc240 = c255(240, 240, 240);
    const cColor mcMint = c255(189, 255, 236);
    const cColor mcLilac = c255(231, 197, 255);
    const cColor mcRed = c255(255, 176, 176);
    // Ends without "_leg" and without an underscore, unlike the light and heavy prefixes, because
    // the helper below appends just "fu" or "bu". So numbered and upperOnly do not fit this
    // family.
    const char* const M = "equipMagic_Leg";
    // A negative lower number means that the tier has no lower leg attachments. magic(2, -1,
    // &mcSky) names "equipMagic_Legfu_002" and its back counterpart and leaves the lower pair
    // empty.
    auto magic = [&](int upper, int lower, const cColor* hip, const cColor* colU = nullptr,
                     const cColor* colL = nullptr) {
        auto n = [&](const char* side, int i) { return fmt::format("{}{}_{:03d}", M, side, i); };
        if (lower < 0) return Legs{hip, n("fu", upper), n("bu", upper), colU, "", "", nullptr};
        return Legs{hip, n("fu", upper), n("bu", upper), colU, n("fl", lower), n("bl", lower), colL};
    };
    auto robe = [&](int upper, const cColor* hip, const cColor* robeCol) {
        // A negative upper number picks the shared shorts, untinted, instead of numbered art.
        // Otherwise the legs come from the magic helper with -1, so a robe row has no lower leg
        // attachments in either case.
        Legs l = upper < 0 ? Legs{hip, SFU, SBU, nullptr, "", "", nullptr} : magic(upper, -1, hip);
        // All five robe rows use the same waist robe art and differ in its colour and in the upper
        // legs.
        l.waistRobe = "equipWaistRobe_000";
        l.colWaistRobe = robeCol;
        return l;
    };
    const cColor mcGold = c255(236, 237, 152);
    // One row per tier, in the order of magicLegs_. The art number is t - 2 up to tier 12. Tier 13
    // is a robe without a number of its own, so from tier 14 on it is t - 3, ending with 17 at t =
    // 20.
    const Legs magicLegs[21] = {
        {&cottonCol, SFU, SBU, &cottonCol, "", "", nullptr},
        {&silkCol, SFU, SBU, &silkCol, "", "", nullptr},
        magic(0, 0, &silkCol, &silkCol, &silkCol),
        magic(1, 1, &mc190),
        magic(2, -1, &mcSky),
        magic(3, 3, &mcSky),
        magic(4, 4, &mcViolet),
        magic(5, 5, &mcViolet),
        magic(6, 6, &mc190),
        magic(7, 7, &mcRose),
        magic(8, 8, &mc240),
        magic(9, 9, &mc240),
        robe(-1, &mcMint, &mcMint),
        magic(10, 10, &mc240),
        robe(11, &mc240, &mcLilac),
        magic(12, 12, &mcRose),
        robe(13, &mc240, &mcGold),
        magic(14, 14, &dragonCol),
        robe(15, &dragonCol, &dragonCol),
        magic(16, 16, &mcRed),
        robe(17, &cottonCol, &cottonCol),
    };
    // Named magicLine because magic is already the leg helper in this scope. As in the heavy line,
    // the exceptions are empty.
    ArmourLine magicLine{{magicHead, magicTorso, magicArms, magicGloves, magicLegs_, magicBoots},
                         cItemData::SUBTYPE_ARMOUR_MAGIC,
                         DBSkillBH::rArmourMagic,
                         SPECIALITEMGROUP_ARMOUR_MAGIC_HAT,
                         {},
                         magicHeads,
                         magicBodies,
                         magicLegs,
                         {}};
    // Bone Soul 16, Hollowcurse 17, Deathmare 18, Demon Soul 19.
    auto magicSets = tierSets(-1, 15, 16, 17);
    // Tiers 13, 14 and 17 got indices 15, 16 and 17; this adds 18 at tier 20, the highest index
    // read in this method.
    magicSets[19] = s[18];
    fill(magicLine, magicSets);
    // Afterwards the members still hold the subtype, skill and boots slot of this line, so a
    // loader that runs later has to set its own values before it creates items.
    load_ArmourLine(magicLine);
}
