/*
 * Builds the character table in two passes: blank records first, then their content. The
 * constructor already makes the records and so fixes each id, which lets other content hold a
 * character's pointer before the load gives it a name, body and place. The shape builders at the
 * end take lists of rows, pass each one to the plain, banker or boss creator, and then add looks,
 * schedules and the traits of special rows. Dialogue scripts have to be made before any row copies
 * a dialogue pointer.
 */
#include "content/DBCharacterBH.h"

#include <stdexcept>
#include <string>

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH_Rows.h"
#include "content/DBDialogueBH.h"
#include "content/DBEntityBH.h"
#include "core/cUtil.h"
#include "entities/cEntityData.h"
#include "entities/cSpineHelper_HumanNPCSkinOverride.h"

DBCharacterBH::DBCharacterBH() {
    mInstance = this;
    // Done here and not left to the load, so that the static record pointers are usable as soon as
    // the table object exists.
    createRows();
}

// Fills the static pointers with blank records in id order. A repeated call is harmless: when the
// first pointer is still the table's row 0, nothing is made. The test compares with the table and
// not just with null, so a pointer left from an emptied table does not stop the rows from being
// made again.
void DBCharacterBH::createRows() {
    // Already made for this table (a test may have emptied it since).
    if (rAshwick_Jospeth && getSafe(0) == rAshwick_Jospeth) return;
    // Every id is the record's place in this list, so the list is the save format: add only at its end.
    // clang-format off
    cCharacterData** const rows[] = {
        /*   0 */ &rAshwick_Jospeth, &rAshwick_MediumJohn, &rAshwick_Henroth, &rAshwick_AMourey,
        /*   4 */ &rAshwick_Foddy, &rAshwick_WizardessJimeah, &rAshwick_Bluhndihr, &rAshwick_Ghenril,
        /*   8 */ &rAshwick_Flein, &rAshwick_Tobbiun, &rAshwick_Blonir, &rAshwick_Charloenne,
        /*  12 */ &rAshwick_Kathein, &rAshwick_Wolten, &rFirlun_Rilleno, &rFirlun_Hoppson,
        /*  16 */ &rFirlun_Milland, &rFirlun_FishyTim, &rFirlun_Coswin, &rFirlun_Sluhmbihr,
        /*  20 */ &rFirlun_Fithswin, &rFirlun_Estelene, &rFirlun_Dornir, &rElmson_GemmyLeGem,
        /*  24 */ &rElmson_Winholo, &rElmson_Pleon, &rElmson_Mitten, &rElmson_Vlendo,
        /*  28 */ &rElmson_Plumpihr, &rElmson_Rasirth, &rElmson_Esrell, &rElmson_Tonahd,
        /*  32 */ &rElmson_Deeslthin, &rElmson_Grollt, &rElmson_Capuire, &rElmson_Sanniyyh,
        /*  36 */ &rRhunden_SeasonySam, &rRhunden_Troutman, &rRhunden_Thenoth, &rRhunden_Firsteph,
        /*  40 */ &rRhunden_Dlemnir, &rRhunden_Chemson, &rRhunden_Jheniver, &rRhunden_Poudlah,
        /*  44 */ &rRhunden_Girello, &rRhunden_SizeableJohn, &rRhunden_Dumpihr, &rRhunden_Blumpihr,
        /*  48 */ &rRhunden_Senrilh, &rRhunden_Blinmo, &rRhunden_Cadty, &rRhunden_Quiss,
        /*  52 */ &rRhunden_Loppeni, &rRhunden_Freeis, &rRhunden_Mlonten, &rRhunden_Oril,
        /*  56 */ &rRhunden_Gubble, &rRhunden_Saussy, &rRaderer_Pepyun, &rRaderer_Dlenfin,
        /*  60 */ &rRaderer_Slahsh, &rRaderer_Domyu, &rRaderer_Yarrrn, &rRaderer_Blossun,
        /*  64 */ &rRaderer_Cradley, &rRaderer_HotJohn, &rRaderer_Luhmbihr, &rRaderer_Gorimene,
        /*  68 */ &rRaderer_Satdy, &rRaderer_Prylo, &rRaderer_Crossi, &rRaderer_Wunfeid,
        /*  72 */ &rRaderer_Lonnsad, &rRaderer_Mundurl, &rLorwyck_FeastMaker, &rLorwyck_SheechanFisher,
        /*  76 */ &rLorwyck_Flelsin, &rLorwyck_Werline, &rLorwyck_Onnagr, &rLorwyck_Juntilf,
        /*  80 */ &rLorwyck_Drengal, &rLorwyck_Quen, &rLorwyck_Lendry, &rLorwyck_Ilsul,
        /*  84 */ &rLorwyck_RoyalJohn, &rLorwyck_Cucumbihr, &rLorwyck_KingLorwyck, &rLorwyck_AhdVisse,
        /*  88 */ &rLorwyck_Yunrul, &rLorwyck_Yenderh, &rLorwyck_Relhin, &rLorwyck_Ingirn,
        /*  92 */ &rLorwyck_Betrie, &rLorwyck_Leatle, &rLorwyck_Plonbun, &rLorwyck_Steeph,
        /*  96 */ &rLorwyck_Khennle, &rLorwyck_Wruen, &rLorwyck_Rehtu, &rLorwyck_Illnoit,
        /* 100 */ &rLorwyck_Dheson, &rLorwyck_Uunndal, &rLorwyck_Erelisn, &rLorwyck_Ylondor,
        /* 104 */ &rLorwyck_Huoling, &rLorwyck_Grelson, &rLorwyck_Briijor, &rLorwyck_Crundle,
        /* 108 */ &rLorwyckLib_Buhuk, &rLorwyckLib_Paarchmehnt, &rLorwyckLib_Kwihl, &rLorwyckLib_Gloorndi,
        /* 112 */ &rLorwyckLib_Firenth, &rCoulstell_Ressem, &rCoulstell_Wetfish, &rCoulstell_Dhortu,
        /* 116 */ &rCoulstell_Tranglin, &rCoulstell_Nmolm, &rCoulstell_Feelidne, &rCoulstell_SmallJohn,
        /* 120 */ &rCoulstell_Coldihr, &rCoulstell_Sholwisk, &rCoulstell_Vennbel, &rCoulstell_Flundy,
        /* 124 */ &rCoulstell_Berrshin, &rCoulstell_Quunb, &rCardNPC_Grylin, &rCardNPC_Yonndil,
        /* 128 */ &rCardNPC_Lackshier, &rCardNPC_Flonyrin, &rCardNPC_Gerrrny, &rCardNPC_Trelnin,
        /* 132 */ &rCardNPC_Loviebun, &rCardNPC_BigJohn, &rCardNPC_GrandPappyJohn, &rTravelMaster_Ashwick,
        /* 136 */ &rTravelMaster_Elmson, &rTravelMaster_Rines, &rTravelMaster_Rhunden, &rTravelMaster_Yeernull,
        /* 140 */ &rTravelMaster_Feinhall, &rTravelMaster_Lorwyck, &rTravelMaster_Torgul, &rTravelMaster_Coulstell,
        /* 144 */ &rTravelMaster_Bohlgul, &rTeaMasterVazi, &rCamelStableMaster, &rMirrorKeeper,
        /* 148 */ &rCal, &rShadowHeron, &rShadowGhost, &rLostBrother,
        /* 152 */ &rRudirasCommander, &rHouseOfRy_Ghost1, &rHouseOfRy_Ghost2, &rPet_Cat_Max,
        /* 156 */ &rPet_Cat_Paddy, &rPet_Cat_Pimsel, &rPet_Cat_Dango, &rPet_Wolf_Harry,
        /* 160 */ &rBoss_AshwickSewer_FirstRat, &rBoss_AshwickSewer_SewerLurker, &rBoss_LuppiRuins_Goblin,
        /* 163 */ &rBoss_SerpentPit_Serpent_NhorDhag, &rBoss_FortHinuol_TrappedWarrior, &rBoss_GiirhunsDen_Giirhun,
        /* 166 */ &rBoss_GrikkosCave_, &rBoss_YorgunMine_, &rBoss_Sinrock_, &rBoss_RilesunCrypt_,
        /* 170 */ &rBoss_HouseOfRy_, &rBoss_BlacksteelFortress_, &rBoss_FeinhallRuin_1_, &rBoss_FeinhallRuin_2_,
        /* 174 */ &rBoss_HoleOfKol_1_, &rBoss_HoleOfKol_2_, &rBoss_HoleOfKol_3_, &rBoss_HoleOfKol_4_,
        /* 178 */ &rBoss_LeinhartHoard_1_, &rBoss_LeinhartHoard_2_, &rBoss_LeinhartHoard_3_, &rBoss_TenkirHide_,
        /* 182 */ &rBoss_KrinsorDam_, &rBoss_ShatterdMine_, &rBoss_Minhern_, &rBoss_FeldnirsLastStand_1_,
        /* 186 */ &rBoss_FeldnirsLastStand_2_, &rBoss_ClanMagus_, &rBoss_CursedLair_, &rBoss_HalstormCastle_IceGuardian,
        /* 190 */ &rBoss_RudiraValchist, &rDarkRolls1, &rDarkRolls2, &rDarkRolls3,
        /* 194 */ &rRudira, &rSireOfDeath, &rRudira_Spirit_GhostAtEndgame, &rCamel,
        /* 198 */ &rCamel2, &rRogue_Alchemy, &rRogue_Cooking, &rRogue_Weapon,
        /* 202 */ &rRogue_Armour, &rRogue_Jewel, &rRogue_MagicWeave, &rRogue_BlackSmith,
        /* 206 */ &rRogue_CreatureShop, &rRogue_OldMan, &rRogue_Rogihr,
    };
    // clang-format on
    static_assert(std::size(rows) == TOTAL_ROWS);
    // Emptied first, because making the rows again would otherwise list each pointer twice.
    mNamedRows.clear();
    for (cCharacterData** r : rows) {
        *r = cr("");
        // Keeps the address of the static pointer, not of the record, so that resetAllForTest can
        // set the pointer itself to null.
        mNamedRows.push_back(r);
    }
}

// Forgets the named pointers and the shared travel skin; the table's own rows are not touched
// here. With the first pointer null, the next createRows makes a full set again.
void DBCharacterBH::resetAllForTest() {
    for (cCharacterData** r : mNamedRows)
        *r = nullptr;
    mNamedRows.clear();
    mTravelMasterSkinOverride.reset();
}

// Plain character: passes everything on to cr, where the skin colour index moves from second place
// to near the end. Its signature has to stay the same as crBanker's, since the builders pick one
// of the two through a single function pointer.
cCharacterData* DBCharacterBH::crC(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                                   cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                                   int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                                   int scheduleStateIn, cFactionData* factionOverrideIn) {
    return cr(refIn, nameIn, entityDataIn, baseTypeIn, mapIndex, xIn, yIn, aiTypeOverrideIn, belongToRegion, "",
              death_CanBeRevived, scheduleStateIn, factionOverrideIn, skinColorIndexIn, {});
}

// A plain character with the bank dialogue and the banker subtype set on top, after crC has filled
// the record.
cCharacterData* DBCharacterBH::crBanker(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                                        cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                                        int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                                        int scheduleStateIn, cFactionData* factionOverrideIn) {
    cCharacterData* c = crC(refIn, skinColorIndexIn, nameIn, entityDataIn, baseTypeIn, mapIndex, xIn, yIn,
                            aiTypeOverrideIn, belongToRegion, death_CanBeRevived, scheduleStateIn, factionOverrideIn);
    // The pointer on the next line is copied, so the scripts have to exist by now. The load has
    // already made them; this call covers a banker created outside it. createScripts therefore has
    // to bear being called repeatedly.
    DBDialogueBH::createScripts();
    c->mDialogue = DBDialogueBH::rBankGeneric;
    c->mSubType = SUBTYPE_BANKER;
    return c;
}

// Fixes what bosses have in common: they can't be revived, keep the normal schedule state and have
// no faction override. Their skin colour index starts at -1, which buildBosses replaces for some
// rows.
cCharacterData* DBCharacterBH::crBoss(cCharacterData* refIn, const std::string& nameIn, cEntityData* entityDataIn,
                                      int mapIndex, int xIn, int yIn, int aiTypeOverrideIn, cPOIData* belongToRegion,
                                      const std::string& /*dialogueChapterNameIn*/) {
    return cr(refIn, nameIn, entityDataIn, BASETYPE_BOSS, mapIndex, xIn, yIn, aiTypeOverrideIn, belongToRegion, "",
              false, cSchedule::STATE_NORMAL, nullptr, -1, {});
}

// Gives a character one routine for working days and another for the day off. With opening hours 8
// to 18, day off 6 and leisure from 10 to 14, the schedule is built from the 8 to 18 work pair,
// and day 6 then gets its own pair with the 10 to 14 leisure hours.
void DBCharacterBH::util_AutoSched(cCharacterData* curr, int dayOff, cWaypointData* waypointWork, int openTime,
                                   int closeTime, cWaypointData* waypointLeisure, int startLeisuretime,
                                   int finishLeisuretime) {
    auto work = std::make_shared<cScheduleHour>(openTime, closeTime, waypointWork, true);
    auto workHome = std::make_shared<cScheduleHour>(waypointWork, false);
    // The schedule has to exist before setDay can change one of its days. Assigning it also frees
    // a schedule the character had before.
    curr->mSchedule = std::make_unique<cSchedule>(work, workHome);
    auto leisure = std::make_shared<cScheduleHour>(startLeisuretime, finishLeisuretime, waypointLeisure, true);
    auto leisureHome = std::make_shared<cScheduleHour>(waypointLeisure, false);
    curr->mSchedule->setDay(dayOff, std::make_shared<cScheduleDay>(std::vector<cSchedule::Hour>{leisure, leisureHome}));
}

// The same pair of hours as for work in util_AutoSched, but without a separate day off.
void DBCharacterBH::util_HandSched(cCharacterData* curr, cWaypointData* route, int startHour, int endHour) {
    curr->mSchedule = std::make_unique<cSchedule>(std::make_shared<cScheduleHour>(startHour, endHour, route, true),
                                                  std::make_shared<cScheduleHour>(route, false));
}

// The order matters: records before content, and scripts before the rows that copy their pointers.
// createRows usually finds its work done by the constructor and matters when a test has reset the
// table. completeLoadDatabase comes last, when both groups of characters are in place.
void DBCharacterBH::loadDatabase() {
    createRows();
    setArraySize(ARRAY_SIZE);
    // The bank and travel dialogues the rows hand out exist before the dialogue table loads.
    DBDialogueBH::createScripts();
    load_TownResidents();
    load_SpecialCharacters();
    completeLoadDatabase();
    cUtil::log("Database Character BH loaded! Total=" + std::to_string(mTotal));
}

// ---- Row shapes ----

namespace character_rows {

std::tuple<const cColor*, const cColor*, const cColor*, const cColor*, const cColor*, const cColor*, const cColor*>
clothingColours() {
    using E = DBEntityBH;
    // Addresses, not values, so the result can be taken before the colours are set and still shows
    // their later values. Callers tell the seven apart by position alone, so a new colour in the
    // middle would shift the rest.
    return {&E::mCol_LegsBrown, &E::mCol_LegsBrown2, &E::mCol_LegsGreen, &E::mCol_Grey,
            &E::mCol_Blue,      &E::mCol_Yellow,     &E::mCol_Salmon};
}

// Sets only the parts the look names; a null hair or body leaves that part of the override as it
// was.
void fillLook(cSpineHelper_HumanNPCSkinOverride* o, const Look& l) {
    if (l.hair) o->setHair(l.hair, l.hairCol);
    if (l.body) o->setBody(l.body, l.bodyCol);
    // Each kind uses its own share of the leg colours: trousers take hips and all four leg pieces,
    // a dress only bu and fu, lower legs only bl and fl. Colours given for the other pieces are
    // ignored.
    switch (l.legs) {
    case Legs::Trousers:
        o->setHips("de_Human_clothes_hips", l.hips)
            ->setLegBU("de_Human_trou_legbu", l.bu)
            ->setLegBL("de_Human_trou_legbl", l.bl)
            ->setLegFU("de_Human_trou_legfu", l.fu)
            ->setLegFL("de_Human_trou_legfl", l.fl);
        break;
    case Legs::Dress:
        o->setLegBU("de_Human_dress_legbu", l.bu)->setLegFU("de_Human_dress_legfu", l.fu);
        break;
    case Legs::LowerLegs:
        o->setLegBL("de_Human_trou_legbl", l.bl)->setLegFL("de_Human_trou_legfl", l.fl);
        break;
    case Legs::None:
        break;
    }
}

namespace {
// Right after the builder: the row's own skin override, then its schedule.
void finishRow(DBCharacterBH& table, cCharacterData* c, const Look& look, const Sched& s) {
    // Hair decides whether the row gets an override at all: a look with a body or legs but no hair
    // changes nothing.
    if (look.hair) fillLook(c->crSpineHumanNPCSkinOverride(), look);
    // A hand schedule reads only the work waypoint and its hours, so a day off or leisure in such
    // a row has no effect. A row of another kind gets no schedule here.
    if (s.kind == Sched::Kind::Auto)
        table.util_AutoSched(c, s.dayOff, s.work, s.open, s.close, s.leisure, s.leisureFrom, s.leisureTo);
    else if (s.kind == Sched::Kind::Hand)
        DBCharacterBH::util_HandSched(c, s.work, s.open, s.close);
}
} // namespace

void buildTown(DBCharacterBH& table, cPOIData* region, std::initializer_list<Resident> rows) {
    for (const Resident& r : rows) {
        // Towns have no banker flag: the Grintel banker body alone selects the bank dialogue and
        // subtype. Giving that body to a resident makes a banker of them.
        auto* const builder = r.body == DBEntityBH::de_Grintel_Banker ? DBCharacterBH::crBanker : DBCharacterBH::crC;
        cCharacterData* c = builder(r.ref, r.skin, r.name, r.body, DBCharacter::BASETYPE_NPC_GENERIC, 0, r.x, r.y, r.ai,
                                    region, true, cSchedule::STATE_NORMAL, nullptr);
        finishRow(table, c, r.look, r.sched);
        // Both flags are set together, so the current state and the new-game default agree.
        if (r.ignoresSchedule) c->mSchedule_Ignore = c->mSchedule_Ignore_DefaultNewGame = true;
    }
}

void buildSpecials(DBCharacterBH& table, std::initializer_list<Special> rows) {
    for (const Special& r : rows) {
        // Here the row says outright whether it is a banker, whatever its body. Type, map, revival
        // and faction also come from the row, and no region is passed.
        auto* const builder = r.banker ? DBCharacterBH::crBanker : DBCharacterBH::crC;
        cCharacterData* c = builder(r.ref, r.skin, r.name, r.body, r.type, r.map, r.x, r.y, r.ai, nullptr, r.revivable,
                                    cSchedule::STATE_NORMAL, r.faction);
        finishRow(table, c, r.look, r.sched);
        if (r.after == After::TravelMaster) {
            // Comes after finishRow, so the shared skin is what the field ends up holding even if
            // the row has a look of its own. The row only borrows it: the static owner has to be
            // filled before these rows are built and has to outlive their use of it.
            c->mSpineHumanNPCSkinOverride_CanBeNull = DBCharacterBH::mTravelMasterSkinOverride.get();
            c->mDialogue = DBDialogueBH::rFastTravel;
        }
    }
}

void buildBosses(std::initializer_list<Boss> rows) {
    for (const Boss& r : rows) {
        cCharacterData* c = DBCharacterBH::crBoss(r.ref, r.name, r.body, r.map, r.x, r.y, -1, r.region, "");
        // Has to follow crBoss, which passes -1 as the colour index and would overwrite an earlier
        // value.
        if (r.after == After::DarkRolls) c->mSkinColorIndex = DBCharacterBH::SKINCOLOR_DARKROLLS;
    }
}

} // namespace character_rows
