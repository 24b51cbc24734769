#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "entities/DBCharacter.h"
#include "entities/cSpineHelper_HumanNPCSkinOverride.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

class cWaypointData;
class cPOIData;
class cFactionData;
class cCardInventory_CharacterUnique;

// This game's named characters: the town residents, card players, travel masters, ghosts, pets, bosses, camels and
// the roguelike hub's keepers. createRows makes every record at its id, in the order of the fields below (the save
// game lists characters by id, so a new character only ever goes at the end); loadDatabase fills them in its own
// build order, which never changes an id.
class DBCharacterBH : public DBCharacter {
public:
    static constexpr int TOTAL_ROWS = 209;
    static constexpr int ARRAY_SIZE = 260;
    // The last NPC skin colour, the dark rolls' own.
    static constexpr int SKINCOLOR_DARKROLLS = 15;

    // Ashwick residents, ids 0-13.
    inline static cCharacterData* rAshwick_Jospeth = nullptr;
    inline static cCharacterData* rAshwick_MediumJohn = nullptr;
    inline static cCharacterData* rAshwick_Henroth = nullptr;
    inline static cCharacterData* rAshwick_AMourey = nullptr;
    inline static cCharacterData* rAshwick_Foddy = nullptr;
    inline static cCharacterData* rAshwick_WizardessJimeah = nullptr;
    inline static cCharacterData* rAshwick_Bluhndihr = nullptr;
    inline static cCharacterData* rAshwick_Ghenril = nullptr;
    inline static cCharacterData* rAshwick_Flein = nullptr;
    inline static cCharacterData* rAshwick_Tobbiun = nullptr;
    inline static cCharacterData* rAshwick_Blonir = nullptr;
    inline static cCharacterData* rAshwick_Charloenne = nullptr;
    inline static cCharacterData* rAshwick_Kathein = nullptr;
    inline static cCharacterData* rAshwick_Wolten = nullptr;
    // Firlun residents, ids 14-22.
    inline static cCharacterData* rFirlun_Rilleno = nullptr;
    inline static cCharacterData* rFirlun_Hoppson = nullptr;
    inline static cCharacterData* rFirlun_Milland = nullptr;
    inline static cCharacterData* rFirlun_FishyTim = nullptr;
    inline static cCharacterData* rFirlun_Coswin = nullptr;
    inline static cCharacterData* rFirlun_Sluhmbihr = nullptr;
    inline static cCharacterData* rFirlun_Fithswin = nullptr;
    inline static cCharacterData* rFirlun_Estelene = nullptr;
    inline static cCharacterData* rFirlun_Dornir = nullptr;
    // Elmson residents, ids 23-35.
    inline static cCharacterData* rElmson_GemmyLeGem = nullptr;
    inline static cCharacterData* rElmson_Winholo = nullptr;
    inline static cCharacterData* rElmson_Pleon = nullptr;
    inline static cCharacterData* rElmson_Mitten = nullptr;
    inline static cCharacterData* rElmson_Vlendo = nullptr;
    inline static cCharacterData* rElmson_Plumpihr = nullptr;
    inline static cCharacterData* rElmson_Rasirth = nullptr;
    inline static cCharacterData* rElmson_Esrell = nullptr;
    inline static cCharacterData* rElmson_Tonahd = nullptr;
    inline static cCharacterData* rElmson_Deeslthin = nullptr;
    inline static cCharacterData* rElmson_Grollt = nullptr;
    inline static cCharacterData* rElmson_Capuire = nullptr;
    inline static cCharacterData* rElmson_Sanniyyh = nullptr;
    // Rhunden residents, ids 36-57.
    inline static cCharacterData* rRhunden_SeasonySam = nullptr;
    inline static cCharacterData* rRhunden_Troutman = nullptr;
    inline static cCharacterData* rRhunden_Thenoth = nullptr;
    inline static cCharacterData* rRhunden_Firsteph = nullptr;
    inline static cCharacterData* rRhunden_Dlemnir = nullptr;
    inline static cCharacterData* rRhunden_Chemson = nullptr;
    inline static cCharacterData* rRhunden_Jheniver = nullptr;
    inline static cCharacterData* rRhunden_Poudlah = nullptr;
    inline static cCharacterData* rRhunden_Girello = nullptr;
    inline static cCharacterData* rRhunden_SizeableJohn = nullptr;
    inline static cCharacterData* rRhunden_Dumpihr = nullptr;
    inline static cCharacterData* rRhunden_Blumpihr = nullptr;
    inline static cCharacterData* rRhunden_Senrilh = nullptr;
    inline static cCharacterData* rRhunden_Blinmo = nullptr;
    inline static cCharacterData* rRhunden_Cadty = nullptr;
    inline static cCharacterData* rRhunden_Quiss = nullptr;
    inline static cCharacterData* rRhunden_Loppeni = nullptr;
    inline static cCharacterData* rRhunden_Freeis = nullptr;
    inline static cCharacterData* rRhunden_Mlonten = nullptr;
    inline static cCharacterData* rRhunden_Oril = nullptr;
    inline static cCharacterData* rRhunden_Gubble = nullptr;
    inline static cCharacterData* rRhunden_Saussy = nullptr;
    // Raderer residents, ids 58-73.
    inline static cCharacterData* rRaderer_Pepyun = nullptr;
    inline static cCharacterData* rRaderer_Dlenfin = nullptr;
    inline static cCharacterData* rRaderer_Slahsh = nullptr;
    inline static cCharacterData* rRaderer_Domyu = nullptr;
    inline static cCharacterData* rRaderer_Yarrrn = nullptr;
    inline static cCharacterData* rRaderer_Blossun = nullptr;
    inline static cCharacterData* rRaderer_Cradley = nullptr;
    inline static cCharacterData* rRaderer_HotJohn = nullptr;
    inline static cCharacterData* rRaderer_Luhmbihr = nullptr;
    inline static cCharacterData* rRaderer_Gorimene = nullptr;
    inline static cCharacterData* rRaderer_Satdy = nullptr;
    inline static cCharacterData* rRaderer_Prylo = nullptr;
    inline static cCharacterData* rRaderer_Crossi = nullptr;
    inline static cCharacterData* rRaderer_Wunfeid = nullptr;
    inline static cCharacterData* rRaderer_Lonnsad = nullptr;
    inline static cCharacterData* rRaderer_Mundurl = nullptr;
    // Lorwyck residents, ids 74-107.
    inline static cCharacterData* rLorwyck_FeastMaker = nullptr;
    inline static cCharacterData* rLorwyck_SheechanFisher = nullptr;
    inline static cCharacterData* rLorwyck_Flelsin = nullptr;
    inline static cCharacterData* rLorwyck_Werline = nullptr;
    inline static cCharacterData* rLorwyck_Onnagr = nullptr;
    inline static cCharacterData* rLorwyck_Juntilf = nullptr;
    inline static cCharacterData* rLorwyck_Drengal = nullptr;
    inline static cCharacterData* rLorwyck_Quen = nullptr;
    inline static cCharacterData* rLorwyck_Lendry = nullptr;
    inline static cCharacterData* rLorwyck_Ilsul = nullptr;
    inline static cCharacterData* rLorwyck_RoyalJohn = nullptr;
    inline static cCharacterData* rLorwyck_Cucumbihr = nullptr;
    inline static cCharacterData* rLorwyck_KingLorwyck = nullptr;
    inline static cCharacterData* rLorwyck_AhdVisse = nullptr;
    inline static cCharacterData* rLorwyck_Yunrul = nullptr;
    inline static cCharacterData* rLorwyck_Yenderh = nullptr;
    inline static cCharacterData* rLorwyck_Relhin = nullptr;
    inline static cCharacterData* rLorwyck_Ingirn = nullptr;
    inline static cCharacterData* rLorwyck_Betrie = nullptr;
    inline static cCharacterData* rLorwyck_Leatle = nullptr;
    inline static cCharacterData* rLorwyck_Plonbun = nullptr;
    inline static cCharacterData* rLorwyck_Steeph = nullptr;
    inline static cCharacterData* rLorwyck_Khennle = nullptr;
    inline static cCharacterData* rLorwyck_Wruen = nullptr;
    inline static cCharacterData* rLorwyck_Rehtu = nullptr;
    inline static cCharacterData* rLorwyck_Illnoit = nullptr;
    inline static cCharacterData* rLorwyck_Dheson = nullptr;
    inline static cCharacterData* rLorwyck_Uunndal = nullptr;
    inline static cCharacterData* rLorwyck_Erelisn = nullptr;
    inline static cCharacterData* rLorwyck_Ylondor = nullptr;
    inline static cCharacterData* rLorwyck_Huoling = nullptr;
    inline static cCharacterData* rLorwyck_Grelson = nullptr;
    inline static cCharacterData* rLorwyck_Briijor = nullptr;
    inline static cCharacterData* rLorwyck_Crundle = nullptr;
    // The Lorwyck library, ids 108-112.
    inline static cCharacterData* rLorwyckLib_Buhuk = nullptr;
    inline static cCharacterData* rLorwyckLib_Paarchmehnt = nullptr;
    inline static cCharacterData* rLorwyckLib_Kwihl = nullptr;
    inline static cCharacterData* rLorwyckLib_Gloorndi = nullptr;
    inline static cCharacterData* rLorwyckLib_Firenth = nullptr;
    // Coulstell residents, ids 113-125.
    inline static cCharacterData* rCoulstell_Ressem = nullptr;
    inline static cCharacterData* rCoulstell_Wetfish = nullptr;
    inline static cCharacterData* rCoulstell_Dhortu = nullptr;
    inline static cCharacterData* rCoulstell_Tranglin = nullptr;
    inline static cCharacterData* rCoulstell_Nmolm = nullptr;
    inline static cCharacterData* rCoulstell_Feelidne = nullptr;
    inline static cCharacterData* rCoulstell_SmallJohn = nullptr;
    inline static cCharacterData* rCoulstell_Coldihr = nullptr;
    inline static cCharacterData* rCoulstell_Sholwisk = nullptr;
    inline static cCharacterData* rCoulstell_Vennbel = nullptr;
    inline static cCharacterData* rCoulstell_Flundy = nullptr;
    inline static cCharacterData* rCoulstell_Berrshin = nullptr;
    inline static cCharacterData* rCoulstell_Quunb = nullptr;
    // Card players, ids 126-134.
    inline static cCharacterData* rCardNPC_Grylin = nullptr;
    inline static cCharacterData* rCardNPC_Yonndil = nullptr;
    inline static cCharacterData* rCardNPC_Lackshier = nullptr;
    inline static cCharacterData* rCardNPC_Flonyrin = nullptr;
    inline static cCharacterData* rCardNPC_Gerrrny = nullptr;
    inline static cCharacterData* rCardNPC_Trelnin = nullptr;
    inline static cCharacterData* rCardNPC_Loviebun = nullptr;
    inline static cCharacterData* rCardNPC_BigJohn = nullptr;
    inline static cCharacterData* rCardNPC_GrandPappyJohn = nullptr;
    // Travel masters, ids 135-144.
    inline static cCharacterData* rTravelMaster_Ashwick = nullptr;
    inline static cCharacterData* rTravelMaster_Elmson = nullptr;
    inline static cCharacterData* rTravelMaster_Rines = nullptr;
    inline static cCharacterData* rTravelMaster_Rhunden = nullptr;
    inline static cCharacterData* rTravelMaster_Yeernull = nullptr;
    inline static cCharacterData* rTravelMaster_Feinhall = nullptr;
    inline static cCharacterData* rTravelMaster_Lorwyck = nullptr;
    inline static cCharacterData* rTravelMaster_Torgul = nullptr;
    inline static cCharacterData* rTravelMaster_Coulstell = nullptr;
    inline static cCharacterData* rTravelMaster_Bohlgul = nullptr;
    // Special characters and ghosts, ids 145-154.
    inline static cCharacterData* rTeaMasterVazi = nullptr;
    inline static cCharacterData* rCamelStableMaster = nullptr;
    inline static cCharacterData* rMirrorKeeper = nullptr;
    inline static cCharacterData* rCal = nullptr;
    inline static cCharacterData* rShadowHeron = nullptr;
    inline static cCharacterData* rShadowGhost = nullptr;
    inline static cCharacterData* rLostBrother = nullptr;
    inline static cCharacterData* rRudirasCommander = nullptr;
    inline static cCharacterData* rHouseOfRy_Ghost1 = nullptr;
    inline static cCharacterData* rHouseOfRy_Ghost2 = nullptr;
    // Pets, ids 155-159.
    inline static cCharacterData* rPet_Cat_Max = nullptr;
    inline static cCharacterData* rPet_Cat_Paddy = nullptr;
    inline static cCharacterData* rPet_Cat_Pimsel = nullptr;
    inline static cCharacterData* rPet_Cat_Dango = nullptr;
    inline static cCharacterData* rPet_Wolf_Harry = nullptr;
    // Bosses, ids 160-190.
    inline static cCharacterData* rBoss_AshwickSewer_FirstRat = nullptr;
    inline static cCharacterData* rBoss_AshwickSewer_SewerLurker = nullptr;
    inline static cCharacterData* rBoss_LuppiRuins_Goblin = nullptr;
    inline static cCharacterData* rBoss_SerpentPit_Serpent_NhorDhag = nullptr;
    inline static cCharacterData* rBoss_FortHinuol_TrappedWarrior = nullptr;
    inline static cCharacterData* rBoss_GiirhunsDen_Giirhun = nullptr;
    inline static cCharacterData* rBoss_GrikkosCave_ = nullptr;
    inline static cCharacterData* rBoss_YorgunMine_ = nullptr;
    inline static cCharacterData* rBoss_Sinrock_ = nullptr;
    inline static cCharacterData* rBoss_RilesunCrypt_ = nullptr;
    inline static cCharacterData* rBoss_HouseOfRy_ = nullptr;
    inline static cCharacterData* rBoss_BlacksteelFortress_ = nullptr;
    inline static cCharacterData* rBoss_FeinhallRuin_1_ = nullptr;
    inline static cCharacterData* rBoss_FeinhallRuin_2_ = nullptr;
    inline static cCharacterData* rBoss_HoleOfKol_1_ = nullptr;
    inline static cCharacterData* rBoss_HoleOfKol_2_ = nullptr;
    inline static cCharacterData* rBoss_HoleOfKol_3_ = nullptr;
    inline static cCharacterData* rBoss_HoleOfKol_4_ = nullptr;
    inline static cCharacterData* rBoss_LeinhartHoard_1_ = nullptr;
    inline static cCharacterData* rBoss_LeinhartHoard_2_ = nullptr;
    inline static cCharacterData* rBoss_LeinhartHoard_3_ = nullptr;
    inline static cCharacterData* rBoss_TenkirHide_ = nullptr;
    inline static cCharacterData* rBoss_KrinsorDam_ = nullptr;
    inline static cCharacterData* rBoss_ShatterdMine_ = nullptr;
    inline static cCharacterData* rBoss_Minhern_ = nullptr;
    inline static cCharacterData* rBoss_FeldnirsLastStand_1_ = nullptr;
    inline static cCharacterData* rBoss_FeldnirsLastStand_2_ = nullptr;
    inline static cCharacterData* rBoss_ClanMagus_ = nullptr;
    inline static cCharacterData* rBoss_CursedLair_ = nullptr;
    inline static cCharacterData* rBoss_HalstormCastle_IceGuardian = nullptr;
    inline static cCharacterData* rBoss_RudiraValchist = nullptr;
    // The dark rolls, ids 191-193.
    inline static cCharacterData* rDarkRolls1 = nullptr;
    inline static cCharacterData* rDarkRolls2 = nullptr;
    inline static cCharacterData* rDarkRolls3 = nullptr;
    // End-game characters, ids 194-196.
    inline static cCharacterData* rRudira = nullptr;
    inline static cCharacterData* rSireOfDeath = nullptr;
    inline static cCharacterData* rRudira_Spirit_GhostAtEndgame = nullptr;
    // Camels, ids 197-198.
    inline static cCharacterData* rCamel = nullptr;
    inline static cCharacterData* rCamel2 = nullptr;
    // The roguelike hub, ids 199-208.
    inline static cCharacterData* rRogue_Alchemy = nullptr;
    inline static cCharacterData* rRogue_Cooking = nullptr;
    inline static cCharacterData* rRogue_Weapon = nullptr;
    inline static cCharacterData* rRogue_Armour = nullptr;
    inline static cCharacterData* rRogue_Jewel = nullptr;
    inline static cCharacterData* rRogue_MagicWeave = nullptr;
    inline static cCharacterData* rRogue_BlackSmith = nullptr;
    inline static cCharacterData* rRogue_CreatureShop = nullptr;
    inline static cCharacterData* rRogue_OldMan = nullptr;
    inline static cCharacterData* rRogue_Rogihr = nullptr;
    // The one skin override all ten travel masters wear: changing it changes them all.
    inline static std::unique_ptr<cSpineHelper_HumanNPCSkinOverride> mTravelMasterSkinOverride;

    DBCharacterBH();
    void loadDatabase() override;

    static cCharacterData* crC(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                               cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                               int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                               int scheduleStateIn, cFactionData* factionOverrideIn);
    // A crC row that opens the bank: every banker shares the one bank dialogue.
    static cCharacterData* crBanker(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                                    cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                                    int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                                    int scheduleStateIn, cFactionData* factionOverrideIn);
    // A boss standing on its boss body: never revivable, no schedule or faction of its own, the body's colours.
    // The chapter name is taken for the callers' sake and kept nowhere.
    static cCharacterData* crBoss(cCharacterData* refIn, const std::string& nameIn, cEntityData* entityDataIn,
                                  int mapIndex, int xIn, int yIn, int aiTypeOverrideIn, cPOIData* belongToRegion,
                                  const std::string& dialogueChapterNameIn);
    // A working week with one day off: work hours on the work route, home otherwise; on the day off the leisure
    // hours on the leisure route.
    void util_AutoSched(cCharacterData* curr, int dayOff, cWaypointData* waypointWork, int openTime, int closeTime,
                        cWaypointData* waypointLeisure, int startLeisuretime, int finishLeisuretime);
    // Every day: the window on the route towards its end, home otherwise.
    static void util_HandSched(cCharacterData* curr, cWaypointData* route, int startHour, int endHour);

    // Makes the records at their ids, once per table (again after a test emptied the table). Tables that name a
    // character before this one loads call it first.
    static void createRows();
    // The named rows point into the engine table's rows: a test that empties that table lets go of them here
    // too, so tables built later (switches, quests, scripts) never read a freed row.
    static void resetAllForTest();
    inline static std::vector<cCharacterData**> mNamedRows;

    // ---- Save block ----
    static constexpr int32_t SAVEBLOCK_VERSION = 3;
    // int32 3, int32 count, then per character by id: resolved AI type, spoken to once, entity state, schedule
    // state, relationship, schedule ignored, map position, bool has deck and, when true, the deck's record.
    static void toSaveString(pf::BinaryWriter& writer);
    // Block versions 2 (no schedule-ignored flag) and 3. False on any read failure, a version it cannot read, a
    // negative count or one beyond the table or the bytes left; the records read before keep what they read.
    static bool parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum);

private:
    // Where a deck flagged for a character without one is read and dropped: no owner, AI level 0 and the first
    // card of the aligator family as its new-game list.
    static std::unique_ptr<cCardInventory_CharacterUnique> temporaryDeck();
    // The rows of the town residents and of everyone else, in the table's build order.
    void load_TownResidents();
    void load_SpecialCharacters();
};
