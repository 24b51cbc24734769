/*
 * Fills the table of 750 switches: doors, orbs, ability coins and story triggers, each at a fixed
 * number that other data refers to. loadDatabase first has planPlaceRows turn the per-dungeon
 * counts of placeRows into a plan by row number, then walks the numbers in order. Rows with their
 * own case are built there, planned rows become coins or orbs, and the rest become plain permanent
 * switches. The small cr... helpers all end in cr and differ in which of its arguments they fill.
 * Places, skills, items and characters are read through static pointers during loading, so those
 * tables have to be filled earlier.
 */
#include "content/DBSwitchBH.h"

#include <string>

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "core/cFlag.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cSkillData.h"
#include "rules/cAction.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "world/DBMapObject.h"

DBSwitchBH::DBSwitchBH() {
    mInstance = this;
}

// A plain switch with an optional lock and actions; it passes no flag and no place. The three
// unnamed ints are accepted and ignored, here and in the helpers below, so their values have no
// effect.
cSwitchData* DBSwitchBH::crS(int indexIn, int, int, int, bool isPermanent, cLock* lockIn,
                             std::shared_ptr<cAction> onActivated, std::shared_ptr<cAction> onDeactivated) {
    return cr(indexIn, isPermanent, std::move(onActivated), std::move(onDeactivated), "", lockIn, nullptr, nullptr);
}

// An orb is permanent and carries a flag that says what it rewards. The flag is handed on by
// address, and callers often pass a temporary, which lives only until the end of the calling
// statement.
cSwitchData* DBSwitchBH::crOrb(int indexIn, int, int, int, cPOIData* linkedPOIIn, const cFlag& flagIn, cLock* lockIn,
                               std::shared_ptr<cAction> onActivated, std::shared_ptr<cAction> onDeactivated) {
    return cr(indexIn, true, std::move(onActivated), std::move(onDeactivated), "", lockIn, &flagIn, linkedPOIIn);
}

// The amount comes before the index, unlike in the other helpers, and both are ints, so swapping
// them compiles without complaint. A coin row has no lock and no flag.
cSwitchData* DBSwitchBH::crAbilityCoin(int amountToGive, int indexIn, int, int, int, cPOIData* linkedPOIIn,
                                       std::shared_ptr<cAction> onActivated, std::shared_ptr<cAction> onDeactivated) {
    cSwitchData* s =
        cr(indexIn, true, std::move(onActivated), std::move(onDeactivated), "", nullptr, nullptr, linkedPOIIn);
    // cr has no argument for the amount, so it is set on the finished row, and only if cr returned
    // one.
    if (s) s->mAbilityCoinsToGive = amountToGive;
    return s;
}

// Takes the action before the lock, the reverse of crS. The row starts out permanent and without a
// deactivation action; callers that need something else change the returned row.
cSwitchData* DBSwitchBH::crEvent(int indexIn, int, int, int, std::shared_ptr<cAction> onActivated, cLock* lockIn) {
    return cr(indexIn, true, std::move(onActivated), nullptr, "", lockIn, nullptr, nullptr);
}

namespace {
// Gives -1 for a skill that isn't loaded, so the skill table must be filled before the orbs are
// built, or they would carry -1 as their skill.
int skillIndex(const cSkillData* s) {
    return s ? s->mIndexInDatabase : -1;
}

// Rows between PLACEROWS_FIRST and PLACEROWS_LAST that keep their own content.
bool isRowNamedElsewhere(int i) {
    // planPlaceRows skips these numbers. A row inside the range that gets its own case in
    // loadDatabase must be added here too: otherwise a coin or orb is planned for it, the case
    // wins, and the dungeon ends up one short. Rows 186 and 188 have no case, so being listed here
    // is what keeps them plain switches.
    switch (i) {
    case 123: // not permanent
    case 186: // dialogue scripts test it
    case 188:
    case 147: // experience and skill orbs
    case 212:
    case 213:
    case 263:
    case 277:
    case 378: // orbs of no place
    case 389:
    case 390:
    case 509:
        return true;
    default:
        return false;
    }
}
} // namespace

// The list is built once, on the first call, and returned by reference. It stores the address of
// each place pointer and not its value, so it may be built before the places are loaded. The order
// matters: rows are dealt out from top to bottom, so a new entry or a changed count moves the row
// numbers of all places after it.
const std::vector<DBSwitchBH::PlaceRows>& DBSwitchBH::placeRows() {
    using P = DBPOIBH;
    // 188 coins (69 of 1, 79 of 2, 18 of 3, 22 of 4) and 155 attribute orbs (135 of +1, 16 of +2, 4 of +5) over
    // 45 dungeons; with the telling rows the table holds 216 coins worth 427 and 173 orbs in 53 places.
    static const std::vector<PlaceRows> rows = {
        {&P::rDungeon_LuppiRuins, {2, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_SerpentPit, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_FortHinuol, {1, 2, 1, 1}, {3, 0, 0}},
        {&P::rDungeon_GiirhunsDen, {1, 2, 0, 0}, {3, 1, 0}},
        {&P::rDungeon_GrikkoCave, {2, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_BanditHideout, {2, 2, 1, 1}, {3, 0, 0}},
        {&P::rDungeon_TulsdinCave, {1, 1, 1, 0}, {3, 1, 0}},
        {&P::rDungeon_RilesunCrypt, {2, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_HouseOfRy, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_CalsParadise, {1, 2, 1, 1}, {3, 1, 0}},
        {&P::rDungeon_VahnirsPrison, {1, 2, 0, 0}, {3, 1, 0}},
        {&P::rDungeon_KihnHide, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_VundilCrypt, {2, 2, 1, 1}, {3, 0, 0}},
        {&P::rDungeon_HoleOfKol, {1, 1, 1, 0}, {3, 1, 0}},
        {&P::rDungeon_SmugglersDen, {2, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_LeinhartHoard, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_TenkirHide, {1, 1, 1, 1}, {3, 1, 0}},
        {&P::rDungeon_Dii, {1, 2, 0, 0}, {3, 1, 0}},
        {&P::rDungeon_JorbalLair, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_ForgottenMine, {2, 2, 1, 1}, {3, 0, 0}},
        {&P::rDungeon_KrinsorDam, {1, 1, 1, 0}, {3, 1, 1}},
        {&P::rDungeon_DonlinPass, {2, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_RenthwillDen, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_ShatterdMine, {1, 1, 1, 1}, {3, 1, 0}},
        {&P::rDungeon_FoldOfRines, {1, 2, 0, 0}, {3, 1, 0}},
        {&P::rDungeon_Minhern, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_FeldnirsLastStand, {2, 2, 1, 1}, {3, 0, 0}},
        {&P::rDungeon_ClanMagus, {1, 1, 1, 0}, {3, 1, 1}},
        {&P::rDungeon_OlsynCove, {2, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_FrostCavern, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_GlacialPeak, {1, 1, 1, 0}, {3, 1, 0}},
        {&P::rDungeon_HalstormCastle, {1, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_CursedLair, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_OrynsFortress, {1, 2, 1, 1}, {3, 0, 0}},
        {&P::rDungeon_UndergroundAbyss, {1, 1, 1, 0}, {3, 1, 1}},
        {&P::rDungeon_ShadowOfRudira, {2, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_HollowMountain, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_ScornOfHell, {1, 1, 1, 0}, {3, 1, 0}},
        {&P::rDungeon_Gauntlet, {1, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_PoisonMarsh, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_VlaksForrest, {1, 2, 1, 1}, {3, 0, 0}},
        {&P::rDungeon_LucentSpring, {1, 1, 0, 0}, {3, 1, 1}},
        {&P::rDungeon_BohlgulMountain, {2, 2, 0, 0}, {3, 0, 0}},
        {&P::rDungeon_NaricNest, {2, 2, 0, 1}, {3, 0, 0}},
        {&P::rDungeon_VundilPass, {1, 1, 1, 0}, {3, 1, 0}},
    };
    return rows;
}

// Deals row numbers to the places in list order: coins of 1 to 4 first, then orbs of +1, +2 and
// +5, then a gap. The first entry, with coins {2, 2, 0, 0} and orbs {3, 0, 0}, takes seven free
// rows: two coins of 1, two coins of 2 and three +1 orbs.
std::vector<DBSwitchBH::PlannedRow> DBSwitchBH::planPlaceRows() {
    // Indexed by the switch number itself, so the entries below PLACEROWS_FIRST are there but stay
    // without a place.
    std::vector<PlannedRow> plan(static_cast<size_t>(PLACEROWS_LAST + 1));
    int row = PLACEROWS_FIRST;
    // Hands out the next free number and moves on. row is captured by reference, so the position
    // carries over from place to place. Reserved rows are skipped before the range is checked, and
    // once the range is used up each call gives -1, which the loops below ignore.
    auto next = [&row]() {
        while (row <= PLACEROWS_LAST && isRowNamedElsewhere(row))
            ++row;
        return row <= PLACEROWS_LAST ? row++ : -1;
    };
    for (const PlaceRows& p : placeRows()) {
        // coins[0] counts the coins worth 1, hence amount - 1 as the index.
        for (int amount = 1; amount <= 4; ++amount)
            for (int k = 0; k < p.coins[amount - 1]; ++k)
                if (const int r = next(); r >= 0) plan[static_cast<size_t>(r)] = {p.place, amount, 0};
        // Runs parallel to the three orb counts: {3, 1, 1} means three orbs of +1, one of +2 and
        // one of +5.
        const int orbAmounts[3] = {1, 2, 5};
        for (int a = 0; a < 3; ++a)
            for (int k = 0; k < p.orbs[a]; ++k)
                if (const int r = next(); r >= 0) plan[static_cast<size_t>(r)] = {p.place, 0, orbAmounts[a]};
        // Takes numbers without planning anything for them, so they turn into plain switches. The
        // gap counts free rows only, as next steps over the reserved ones.
        for (int g = 0; g < PLACEROWS_GAP; ++g)
            next();
    }
    return plan;
}

void DBSwitchBH::loadDatabase() {
    using S = cGameSettings;
    using P = DBPOIBH;
    // Sizes the table before any row is made; the fill loop at the end uses the same 750, so
    // change both together.
    setArraySize(750, 0);
    const auto story = [](int id) { return cAction::crCutsceneRequestSimpleID(id, nullptr); };
    // Rows stay at the numbers map files, dialogue scripts and story events use; the places' coins and orbs follow
    // the place list, and every other row is a plain permanent switch.
    const std::vector<PlannedRow> plan = planPlaceRows();
    for (int i = 0; i <= 727; i++) {
        switch (i) {
        case 1:
            // The lock asks for level 10. The text shown to the player repeats that number by
            // hand, as does the level 50 door further down.
            crS(i, 0, 0, 0, true,
                cLock::cr_PlayerLevel(10, nullptr, nullptr, "Secret Door",
                                      "Experience... is... required...\n\n0... 1... 2... 10..."),
                nullptr, nullptr);
            break;
        case 2:
            crOrb(i, 0, 0, 0, nullptr, cFlag::crOrb_Attribute(S::ATTRIBUTE_STR, 1), nullptr, nullptr, nullptr);
            break;
        case 11:
        case 12:
        case 13:
            crAbilityCoin(1, i, 0, 0, 0, P::rDungeon_AshwickSewer, nullptr, nullptr);
            break;
        case 14:
            crEvent(i, 0, 0, 0, cAction::crChaarcter_ForceSpeakTo(DBCharacterBH::rAshwick_Flein, false, nullptr),
                    nullptr);
            break;
        case 28:
        case 39:
        case 123:
            // These can be switched back, unlike the default rows, which are permanent.
            crS(i, 0, 0, 0, false, nullptr, nullptr, nullptr);
            break;
        case 76:
            crOrb(i, 0, 0, 0, P::rDungeon_YorgunMine, cFlag::crOrb_Experience(5000), nullptr, nullptr, nullptr);
            break;
        case 77:
            crOrb(i, 0, 0, 0, P::rDungeon_YorgunMine,
                  cFlag::crOrb_SkillExperience(skillIndex(DBSkillBH::rCraft_Mining), 4000), nullptr, nullptr, nullptr);
            break;
        case 147:
            crOrb(i, 0, 0, 0, P::rDungeon_Sinrock, cFlag::crOrb_Experience(12000), nullptr, nullptr, nullptr);
            break;
        case 212:
            crOrb(i, 0, 0, 0, P::rDungeon_BlacksteelFortress, cFlag::crOrb_Experience(25000), nullptr, nullptr,
                  nullptr);
            break;
        case 263:
            crOrb(i, 0, 0, 0, P::rDungeon_Torjunn, cFlag::crOrb_Experience(40000), nullptr, nullptr, nullptr);
            break;
        case 277:
            crOrb(i, 0, 0, 0, P::rDungeon_FeinhallRuin, cFlag::crOrb_Experience(10000), nullptr, nullptr, nullptr);
            break;
        case 213:
            crOrb(i, 0, 0, 0, P::rDungeon_BlacksteelFortress,
                  cFlag::crOrb_SkillExperience(skillIndex(DBSkillBH::rCraft_WeaponSmith), 15000), nullptr, nullptr,
                  nullptr);
            break;
        case 509:
            crOrb(i, 0, 0, 0, P::rDungeon_TinkersCave,
                  cFlag::crOrb_SkillExperience(skillIndex(DBSkillBH::rCraft_MagicWeaving), 20000), nullptr, nullptr,
                  nullptr);
            break;
        case 606:
            crOrb(i, 0, 0, 0, P::rSettlement_HouseOfVazi,
                  cFlag::crOrb_SkillExperience(skillIndex(DBSkillBH::rCraft_Alchemy), 5000), nullptr, nullptr, nullptr);
            break;
        case 390: {
            // The status-buff orb: its kind rewards nothing, and using it only turns the switch on.
            cFlag buff;
            // This flag is filled by hand with its kind alone; the rest stays as cFlag sets it up.
            buff.mInt1 = DBMapObject::FLAGTYPE_ORB_STATUSBUFF;
            crOrb(i, 0, 0, 0, nullptr, buff, nullptr, nullptr, nullptr);
            break;
        }
        case 378:
        case 389:
        case 691:
        case 692:
        case 693:
        case 694:
        case 695:
            // The remainder spreads the orbs over five attributes that must follow one another
            // from ATTRIBUTE_STR. Rows 691 to 694 give offsets 1 to 4, and row 695 gives 0, which
            // is ATTRIBUTE_STR itself.
            crOrb(i, 0, 0, 0, nullptr, cFlag::crOrb_Attribute(S::ATTRIBUTE_STR + (i % 5), 1), nullptr, nullptr,
                  nullptr);
            break;
        case 640:
            // The lock asks for one key and the activation takes one key away. Item and count have
            // to agree in both places.
            crS(i, 0, 0, 0, true,
                cLock::cr_ItemReq(DBItemBH::rQuestItem_IceMainKey, 1, cLanguage::FROZENGATE_LOCK_TITLE,
                                  cLanguage::FROZENGATE_LOCK_DESC(), nullptr),
                cAction::crItemTake(DBItemBH::rQuestItem_IceMainKey, 1, nullptr), nullptr);
            break;
        case 649:
            // Stepping on it toggles it.
            crEvent(i, 0, 0, 0, story(1), nullptr)->mIsPermanent = false;
            break;
        case 663:
        case 701:
        case 702:
        case 703:
        case 716:
        case 717: {
            // Turns the row number into a cutscene id: 663 gives 2, 702 gives 11. Row 717 falls to
            // the last branch and gets 31, and so would any case label added above without its own
            // test here.
            const int id = i == 663 ? 2 : i == 701 ? 3 : i == 702 ? 11 : i == 703 ? 20 : i == 716 ? 30 : 31;
            // Stepping on these rows doesn't mark them as done by itself, unlike row 718 below,
            // which keeps the default.
            crEvent(i, 0, 0, 0, story(id), nullptr)->mEvent_AutoSetAsDoneOnSteppedOn = false;
            break;
        }
        case 718:
            crEvent(i, 0, 0, 0, story(32), nullptr);
            break;
        case 696:
            crS(i, 0, 0, 0, true,
                cLock::cr_PlayerLevel(50, nullptr, nullptr, "Secret Door", "Experience... is... required...\n\n50..."),
                nullptr, nullptr);
            break;
        case 708:
            crEvent(i, 0, 0, 0, cAction::crChaarcter_ForceSpeakTo(DBCharacterBH::rAshwick_Blonir, true, nullptr),
                    nullptr);
            break;
        default:
            // The size test comes first, because the loop may run past the end of the plan. A row
            // without a place was reserved, left as a gap or never dealt out, and goes on to the
            // fixed coin ranges below: 19 coins of 1 and 6 coins of 6, leaving out row 686.
            if (i < static_cast<int>(plan.size()) && plan[static_cast<size_t>(i)].place) {
                const PlannedRow& r = plan[static_cast<size_t>(i)];
                // Reads the place pointer now, which is why the places must be loaded by this
                // point.
                cPOIData* place = *r.place;
                // A planned row holds either coins or an orb, with the other amount at 0, so this
                // one test is enough. Consecutive orb rows get consecutive attributes: rows ending
                // in 3, 4 and 5 give offsets 3, 4 and 0.
                if (r.coins > 0)
                    crAbilityCoin(r.coins, i, 0, 0, 0, place, nullptr, nullptr);
                else
                    crOrb(i, 0, 0, 0, place, cFlag::crOrb_Attribute(S::ATTRIBUTE_STR + (i % 5), r.orbAmount), nullptr,
                          nullptr, nullptr);
            } else if ((i >= 671 && i <= 685) || (i >= 687 && i <= 690))
                crAbilityCoin(1, i, 0, 0, 0, nullptr, nullptr, nullptr);
            else if (i >= 720 && i <= 725)
                crAbilityCoin(6, i, 0, 0, 0, nullptr, nullptr, nullptr);
            else
                crS(i, 0, 0, 0, true, nullptr, nullptr, nullptr);
            break;
        }
    }
    // The loop above stops at 727, and this fills the table to its full size with plain permanent
    // rows. mTotal serves as both the next index and the condition, so the loop relies on cr
    // raising it.
    while (mTotal < 750)
        cr(mTotal, true, nullptr, nullptr, "", nullptr, nullptr, nullptr);
    // Comes after the last row, when the table is full.
    completeLoadDatabase();
    cUtil::log("Database switch BH loaded! Total=" + std::to_string(mTotal));
}
