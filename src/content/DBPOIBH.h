#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "story/DBPOI.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf
class cItemData;

// The game's place table: the world's 150 places in their fixed order (map objects, fast travel and saves name
// them by row id). A scene component: the first one created registers itself and survives scene changes; a later
// copy removes itself.
class DBPOIBH : public DBPOI, public pf::Component {
public:
    static constexpr int ROW_COUNT = 150;

    inline static cPOIData* rSettlement_Ashwick = nullptr;
    inline static cPOIData* rDungeon_AshwickSewer = nullptr;
    inline static cPOIData* rDungeon_LuppiRuins = nullptr;
    inline static cPOIData* rSettlement_Firlun = nullptr;
    inline static cPOIData* rSettlement_Elmson = nullptr;
    inline static cPOIData* rSettlement_Rhunden = nullptr;
    inline static cPOIData* rSettlement_Raderer = nullptr;
    inline static cPOIData* rSettlement_HouseOfVazi = nullptr;
    inline static cPOIData* rSettlement_LorwyckCastle = nullptr;
    inline static cPOIData* rSettlement_Coulstell = nullptr;
    inline static cPOIData* rDungeon_SerpentPit = nullptr;
    inline static cPOIData* rDungeon_FortHinuol = nullptr;
    inline static cPOIData* rDungeon_GiirhunsDen = nullptr;
    inline static cPOIData* rDungeon_GrikkoCave = nullptr;
    inline static cPOIData* rDungeon_YorgunMine = nullptr;
    inline static cPOIData* rDungeon_BanditHideout = nullptr;
    inline static cPOIData* rDungeon_TulsdinCave = nullptr;
    inline static cPOIData* rDungeon_Sinrock = nullptr;
    inline static cPOIData* rDungeon_RilesunCrypt = nullptr;
    inline static cPOIData* rDungeon_HouseOfRy = nullptr;
    inline static cPOIData* rDungeon_BlacksteelFortress = nullptr;
    inline static cPOIData* rDungeon_CalsParadise = nullptr;
    inline static cPOIData* rDungeon_VahnirsPrison = nullptr;
    inline static cPOIData* rDungeon_KihnHide = nullptr;
    inline static cPOIData* rDungeon_VundilCrypt = nullptr;
    inline static cPOIData* rDungeon_Torjunn = nullptr;
    inline static cPOIData* rDungeon_FeinhallRuin = nullptr;
    inline static cPOIData* rDungeon_HoleOfKol = nullptr;
    inline static cPOIData* rDungeon_SmugglersDen = nullptr;
    inline static cPOIData* rDungeon_LeinhartHoard = nullptr;
    inline static cPOIData* rDungeon_TenkirHide = nullptr;
    inline static cPOIData* rDungeon_Dii = nullptr;
    inline static cPOIData* rDungeon_JorbalLair = nullptr;
    inline static cPOIData* rDungeon_ForgottenMine = nullptr;
    inline static cPOIData* rDungeon_KrinsorDam = nullptr;
    inline static cPOIData* rDungeon_DonlinPass = nullptr;
    inline static cPOIData* rDungeon_RenthwillDen = nullptr;
    inline static cPOIData* rDungeon_ShatterdMine = nullptr;
    inline static cPOIData* rDungeon_FoldOfRines = nullptr;
    inline static cPOIData* rDungeon_Minhern = nullptr;
    inline static cPOIData* rDungeon_FeldnirsLastStand = nullptr;
    inline static cPOIData* rDungeon_ClanMagus = nullptr;
    inline static cPOIData* rDungeon_OlsynCove = nullptr;
    inline static cPOIData* rDungeon_FrostCavern = nullptr;
    inline static cPOIData* rDungeon_GlacialPeak = nullptr;
    inline static cPOIData* rDungeon_HalstormCastle = nullptr;
    inline static cPOIData* rDungeon_TinkersCave = nullptr;
    inline static cPOIData* rDungeon_CursedLair = nullptr;
    inline static cPOIData* rDungeon_OrynsFortress = nullptr;
    inline static cPOIData* rDungeon_UndergroundAbyss = nullptr;
    inline static cPOIData* rDungeon_ShadowOfRudira = nullptr;
    inline static cPOIData* rDungeon_HollowMountain = nullptr;
    inline static cPOIData* rDungeon_ScornOfHell = nullptr;
    inline static cPOIData* rDungeon_Gauntlet = nullptr;
    inline static cPOIData* rDungeon_PoisonMarsh = nullptr;
    inline static cPOIData* rDungeon_VlaksForrest = nullptr;
    inline static cPOIData* rDungeon_LucentSpring = nullptr;
    inline static cPOIData* rDungeon_BohlgulMountain = nullptr;
    inline static cPOIData* rDungeon_NaricNest = nullptr;
    inline static cPOIData* rDungeon_VundilPass = nullptr;
    inline static cPOIData* rShadowGuild = nullptr;
    inline static cPOIData* rPlace_SkinMorpher = nullptr;
    inline static cPOIData* rPlace_LorwyckLibrary = nullptr;
    inline static cPOIData* rPlace_Torghul_FastTravel = nullptr;

    DBPOIBH();
    void onCreate() override;
    void loadDatabase() override;
    // The per-type cursor pictures and animations (DBPOIBH_Places.cpp).
    void loadPresentation();
    // Rows 0 to 149 in id order (DBPOIBH_Places.cpp).
    void loadPlaces();
    // Every named row field back to none (tests).
    static void resetNamedRowsForTest();

    // ---- Row builders: the label is the row id the table expects ----
    static cPOIData* crFastTravel(int indexLabelIn_NOTUSED, const std::string& nameIn, int mapIndexIn,
                                  int finalTargetXIn, int finalTargetYIn);
    static cPOIData* crSettlement(int indexLabelIn_NOTUSED, cPOIData*& refIn, const std::string& nameIn,
                                  bool hasProsperityData, std::unique_ptr<cReward> rewardOnComplete,
                                  bool hasBeenDiscoveredByDefault);
    // A dungeon on a map of its own: the whole map is its area, (x, y) on map 0 its cursor ((0, 0): none yet).
    static cPOIData* crDungeon(int indexLabelIn_NOTUSED, int levelIn, cPOIData*& refIn, const std::string& nameIn,
                               int mapIndex, int mapPositionX, int mapPositionY, const cItemData* reward1,
                               const cItemData* reward2);
    // A dungeon without a map: its areas come with chained calls.
    static cPOIData* crDungeon(int indexLabelIn_NOTUSED, int levelIn, cPOIData*& refIn, const std::string& nameIn,
                               const cItemData* reward1, const cItemData* reward2, bool canBeCompleteted);
    static cPOIData* crPortalDest(int indexLabelIn_NOTUSED, int mapIndexIn, int xIn, int yIn,
                                  const std::string& nameIn);
    static cPOIData* crSpawnPoint(int indexLabelIn_NOTUSED, int mapIndexIn, int finalTargetXIn, int finalTargetYIn);
    static cPOIData* crWeatherRegion(int indexLabelIn_NOTUSED, int mapIndexIn, int xIn, int yIn, int wIn, int hIn);

    // ---- Save block ----
    // int32 count, then per place bool discovered and, for a place with a completion tracker, bool complete.
    static void toSaveString(pf::BinaryWriter& writer);
    // False on a read failure or a count outside the table; places past the count become undiscovered.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
