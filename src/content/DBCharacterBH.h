#pragma once

#include "entities/DBCharacter.h"
#include <cstdint>

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

class cWaypointData;
class cPOIData;
class cFactionData;

// This game's character table. Its rows are made when the table is constructed, in the order of the fields below,
// which gives their ids (the save game lists characters by id); loadDatabase fills them.
class DBCharacterBH : public DBCharacter {
public:
    // Ashwick, ids 0-13.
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
    // Thornbury's banker, in the counting house west of the town, id 14.
    inline static cCharacterData* rThornbury_Banker = nullptr;
    // LATER(content): the rows after Ashwick, and the camel mount's character row.
    inline static cCharacterData* rCamel = nullptr;
    // The second player's camel, while the first rides rCamel.
    inline static cCharacterData* rCamel2 = nullptr;
    // A stand-in carrier in Ashwick's market who offers fast travel, id 21, until the places' own travel masters
    // have their rows.
    inline static cCharacterData* rAshwick_TravelMaster = nullptr;
    // Stand-in town folk in Ashwick's market, ids 15-17, with short dialogues. LATER(content): their
    // real homes and rows.
    inline static cCharacterData* rLorwyck_FeastMaker = nullptr;
    inline static cCharacterData* rLorwyck_Quen = nullptr;
    inline static cCharacterData* rLorwyck_Werline = nullptr;
    // The other named characters the dialogue registry binds. LATER(content): their rows; until then empty, so
    // their scripts are bound to nobody.
    inline static cCharacterData* rRudira = nullptr;
    inline static cCharacterData* rRudirasCommander = nullptr;
    inline static cCharacterData* rSireOfDeath = nullptr;
    inline static cCharacterData* rRudira_Spirit_GhostAtEndgame = nullptr;
    inline static cCharacterData* rFirlun_Estelene = nullptr;
    inline static cCharacterData* rFirlun_Rilleno = nullptr;
    inline static cCharacterData* rFirlun_Hoppson = nullptr;
    inline static cCharacterData* rFirlun_Milland = nullptr;
    inline static cCharacterData* rFirlun_FishyTim = nullptr;
    inline static cCharacterData* rFirlun_Coswin = nullptr;
    inline static cCharacterData* rFirlun_Fithswin = nullptr;
    inline static cCharacterData* rFirlun_Dornir = nullptr;
    inline static cCharacterData* rElmson_GemmyLeGem = nullptr;
    inline static cCharacterData* rElmson_Winholo = nullptr;
    inline static cCharacterData* rElmson_Pleon = nullptr;
    inline static cCharacterData* rElmson_Mitten = nullptr;
    inline static cCharacterData* rElmson_Vlendo = nullptr;
    inline static cCharacterData* rElmson_Rasirth = nullptr;
    inline static cCharacterData* rElmson_Esrell = nullptr;
    inline static cCharacterData* rElmson_Tonahd = nullptr;
    inline static cCharacterData* rElmson_Deeslthin = nullptr;
    inline static cCharacterData* rElmson_Grollt = nullptr;
    inline static cCharacterData* rElmson_Capuire = nullptr;
    inline static cCharacterData* rElmson_Sanniyyh = nullptr;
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
    inline static cCharacterData* rRaderer_Pepyun = nullptr;
    inline static cCharacterData* rRaderer_Dlenfin = nullptr;
    inline static cCharacterData* rRaderer_Slahsh = nullptr;
    inline static cCharacterData* rRaderer_Domyu = nullptr;
    inline static cCharacterData* rRaderer_Yarrrn = nullptr;
    inline static cCharacterData* rRaderer_Blossun = nullptr;
    inline static cCharacterData* rRaderer_Cradley = nullptr;
    inline static cCharacterData* rRaderer_HotJohn = nullptr;
    inline static cCharacterData* rRaderer_Satdy = nullptr;
    inline static cCharacterData* rRaderer_Gorimene = nullptr;
    inline static cCharacterData* rRaderer_Prylo = nullptr;
    inline static cCharacterData* rRaderer_Crossi = nullptr;
    inline static cCharacterData* rRaderer_Wunfeid = nullptr;
    inline static cCharacterData* rRaderer_Lonnsad = nullptr;
    inline static cCharacterData* rRaderer_Mundurl = nullptr;
    inline static cCharacterData* rLorwyck_SheechanFisher = nullptr;
    inline static cCharacterData* rLorwyck_Flelsin = nullptr;
    inline static cCharacterData* rLorwyck_Onnagr = nullptr;
    inline static cCharacterData* rLorwyck_Juntilf = nullptr;
    inline static cCharacterData* rLorwyck_Drengal = nullptr;
    inline static cCharacterData* rLorwyck_Lendry = nullptr;
    inline static cCharacterData* rLorwyck_Ilsul = nullptr;
    inline static cCharacterData* rLorwyck_RoyalJohn = nullptr;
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
    inline static cCharacterData* rLorwyckLib_Buhuk = nullptr;
    inline static cCharacterData* rLorwyckLib_Paarchmehnt = nullptr;
    inline static cCharacterData* rLorwyckLib_Kwihl = nullptr;
    inline static cCharacterData* rLorwyckLib_Gloorndi = nullptr;
    inline static cCharacterData* rLorwyckLib_Firenth = nullptr;
    inline static cCharacterData* rCoulstell_Ressem = nullptr;
    inline static cCharacterData* rCoulstell_Wetfish = nullptr;
    inline static cCharacterData* rCoulstell_Dhortu = nullptr;
    inline static cCharacterData* rCoulstell_Tranglin = nullptr;
    inline static cCharacterData* rCoulstell_Nmolm = nullptr;
    inline static cCharacterData* rCoulstell_Feelidne = nullptr;
    inline static cCharacterData* rCoulstell_SmallJohn = nullptr;
    inline static cCharacterData* rCoulstell_Sholwisk = nullptr;
    inline static cCharacterData* rCoulstell_Flundy = nullptr;
    inline static cCharacterData* rCoulstell_Berrshin = nullptr;
    inline static cCharacterData* rCoulstell_Quunb = nullptr;
    inline static cCharacterData* rCoulstell_Vennbel = nullptr;
    inline static cCharacterData* rCardNPC_Grylin = nullptr;
    inline static cCharacterData* rCardNPC_Yonndil = nullptr;
    inline static cCharacterData* rCardNPC_Lackshier = nullptr;
    inline static cCharacterData* rCardNPC_Flonyrin = nullptr;
    inline static cCharacterData* rCardNPC_Gerrrny = nullptr;
    inline static cCharacterData* rCardNPC_Trelnin = nullptr;
    inline static cCharacterData* rCardNPC_Loviebun = nullptr;
    inline static cCharacterData* rCardNPC_BigJohn = nullptr;
    inline static cCharacterData* rCardNPC_GrandPappyJohn = nullptr;
    inline static cCharacterData* rLostBrother = nullptr;
    inline static cCharacterData* rShadowHeron = nullptr;
    inline static cCharacterData* rShadowGhost = nullptr;
    inline static cCharacterData* rCal = nullptr;
    inline static cCharacterData* rHouseOfRy_Ghost1 = nullptr;
    inline static cCharacterData* rHouseOfRy_Ghost2 = nullptr;
    inline static cCharacterData* rTeaMasterVazi = nullptr;
    inline static cCharacterData* rCamelStableMaster = nullptr;
    // LATER(content): the serpent of the serpent pit, whom three diary books name.
    inline static cCharacterData* rBoss_SerpentPit_Serpent_NhorDhag = nullptr;
    inline static cCharacterData* rMirrorKeeper = nullptr;
    inline static cCharacterData* rPet_Cat_Max = nullptr;
    inline static cCharacterData* rPet_Cat_Paddy = nullptr;
    inline static cCharacterData* rPet_Cat_Pimsel = nullptr;
    inline static cCharacterData* rPet_Cat_Dango = nullptr;
    inline static cCharacterData* rPet_Wolf_Harry = nullptr;
    inline static cCharacterData* rRogue_Alchemy = nullptr;
    inline static cCharacterData* rRogue_Cooking = nullptr;
    inline static cCharacterData* rRogue_Weapon = nullptr;
    inline static cCharacterData* rRogue_Armour = nullptr;
    inline static cCharacterData* rRogue_Jewel = nullptr;
    inline static cCharacterData* rRogue_MagicWeave = nullptr;
    inline static cCharacterData* rRogue_BlackSmith = nullptr;
    inline static cCharacterData* rRogue_CreatureShop = nullptr;
    inline static cCharacterData* rRogue_OldMan = nullptr;

    DBCharacterBH();
    void loadDatabase() override;

    static cCharacterData* crC(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                               cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                               int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                               int scheduleStateIn, cFactionData* factionOverrideIn);
    static cCharacterData* crBanker(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                                    cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                                    int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                                    int scheduleStateIn, cFactionData* factionOverrideIn);
    // A working week with one day off: work hours on the work route, home otherwise; on the day off the leisure
    // hours on the leisure route.
    void util_AutoSched(cCharacterData* curr, int dayOff, cWaypointData* waypointWork, int openTime, int closeTime,
                        cWaypointData* waypointLeisure, int startLeisuretime, int finishLeisuretime);
    // Every day: the window on the route towards its end, home otherwise.
    static void util_HandSched(cCharacterData* curr, cWaypointData* route, int startHour, int endHour);

    // Makes the rows at their ids, once per table (again after a test emptied the table). Tables that name a
    // character before this one loads call it first.
    static void createRows();
    // The named rows point into the engine table's rows: a test that empties that table lets go of them here
    // too, so tables built later (switches, quests, scripts) never read a freed row.
    static void resetAllForTest();
    inline static std::vector<cCharacterData**> mNamedRows;

    // ---- Save block ----
    static constexpr int32_t SAVEBLOCK_VERSION = 3;
    // int32 3, int32 count, then per character: resolved AI type, spoken to once, entity state, schedule
    // state, relationship, schedule ignored, map position, bool card collection and, when true, the character's
    // deck record.
    static void toSaveString(pf::BinaryWriter& writer);
    // Block versions 2 (no schedule-ignored flag) and 3; false on a read failure, a count beyond the table or
    // a deck record that fails (a deck this build does not give the character is read and dropped).
    static bool parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum);
};
