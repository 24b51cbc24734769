#pragma once

#include <cstdint>
#include "platform/Component.h"
#include "story/DBPOI.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's POI table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself.
class DBPOIBH : public DBPOI, public pf::Component {
public:
    // LATER(content): the place rows the game names.
    inline static cPOIData* rSettlement_Ashwick = nullptr;
    // Stand-in places of the travel stand-ins on the first map, the portals' targets: the yard east of the town
    // and the road south of it.
    static constexpr int STANDIN_TRAVELYARD = 7;
    static constexpr int STANDIN_TOWNSOUTH = 8;
    inline static cPOIData* rStandIn_TravelYard = nullptr;
    inline static cPOIData* rStandIn_TownSouth = nullptr;

    inline static cPOIData* rSettlement_Thornbury = nullptr;
    inline static cPOIData* rFastTravel_Thornbury = nullptr;
    inline static cPOIData* rRegion_Mirrormere = nullptr;
    inline static cPOIData* rRegion_Eastwood = nullptr;
    inline static cPOIData* rWeather_GreyspineFoothills = nullptr;

    // LATER(story): the place rows the quest and book content name, until the place content registers them;
    // none meanwhile, so a quest's target or region is simply absent.
    inline static cPOIData* rSettlement_Firlun = nullptr;
    inline static cPOIData* rSettlement_Elmson = nullptr;
    inline static cPOIData* rSettlement_Rhunden = nullptr;
    inline static cPOIData* rSettlement_Raderer = nullptr;
    inline static cPOIData* rSettlement_LorwyckCastle = nullptr;
    inline static cPOIData* rSettlement_Coulstell = nullptr;
    inline static cPOIData* rPlace_LorwyckLibrary = nullptr;
    inline static cPOIData* rShadowGuild = nullptr;
    inline static cPOIData* rDungeon_AshwickSewer = nullptr;
    inline static cPOIData* rDungeon_HalstormCastle = nullptr;
    inline static cPOIData* rDungeon_ShadowOfRudira = nullptr;
    inline static cPOIData* rDungeon_ScornOfHell = nullptr;
    inline static cPOIData* rDungeon_Gauntlet = nullptr;
    inline static cPOIData* rDungeon_BohlgulMountain = nullptr;
    inline static cPOIData* rDungeon_HollowMountain = nullptr;
    inline static cPOIData* rDungeon_HoleOfKol = nullptr;
    inline static cPOIData* rDungeon_FortHinuol = nullptr;
    inline static cPOIData* rDungeon_BanditHideout = nullptr;

    DBPOIBH();
    void onCreate() override;
    void loadDatabase() override;
    // The per-type cursor pictures and the places of the overworld (DBPOIBH_Places.cpp).
    void loadPresentation();
    void loadPlaces_Overworld();

    // ---- Save block ----
    // int32 count, then per place bool discovered and, for a place with a completion tracker, bool complete.
    static void toSaveString(pf::BinaryWriter& writer);
    // False on a read failure or a count outside the table; places past the count become undiscovered.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
