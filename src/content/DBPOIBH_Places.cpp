// The places of the overworld: the towns and the named regions the minimap and the full map show.
#include <fmt/format.h>

#include "content/DBPOIBH.h"
#include "core/cGameSettings.h"
#include "platform/Atlas.h"

void DBPOIBH::loadPresentation() {
    pf::Atlas* gui = cGameSettings::mSpriteAtlas_GUI;
    if (!gui) return;
    mSprite_DungeonLadder = gui->find("poiIcon_ladder");
    for (int t = 0; t < MAX_BASETYPES; t++) {
        mBaseTypeCursorSprite[t] = gui->find(fmt::format("poiIcon{}", t));
        mBaseTypeCursorSprite_Complete[t] = gui->find(fmt::format("poiIcon{}_complete", t));
        mBaseTypeAnimationName[t] = fmt::format("poi{}", t);
    }
}

void DBPOIBH::loadPlaces_Overworld() {
    auto prosperity = [](float valueIn) {
        auto p = std::make_unique<cProsperityData>();
        p->mProsperity = valueIn;
        return p;
    };
    // Row 0 is the player's own cursor: no name, area or position.
    cr(0, BASETYPE_MYLOCATION, false, nullptr);
    // The walled town about the start, and its waystone by the well.
    rSettlement_Thornbury = cr(1, BASETYPE_SETTLEMENT, false, prosperity(0.4f));
    rSettlement_Thornbury->mName = "Thornbury";
    rSettlement_Thornbury->discovery_AddXYWHArea(0, 169, 169, 62, 62, true);
    rFastTravel_Thornbury = cr(2, BASETYPE_FASTTRAVEL, true, nullptr);
    rFastTravel_Thornbury->mName = "Thornbury Waystone";
    rFastTravel_Thornbury->mMapPosition_NonDiscovery.set(203.5f, 202.5f, 0);
    rFastTravel_Thornbury->mMapPosition_NonDiscovery_IsSet = true;
    rFastTravel_Thornbury->setFullMapOffset(0, 0);
    // Ashwick's square beyond the mountain pass (the stand-in map's Ashwick rectangle).
    rSettlement_Ashwick = cr(3, BASETYPE_SETTLEMENT, false, prosperity(0.1f));
    rSettlement_Ashwick->mName = "Ashwick";
    rSettlement_Ashwick->discovery_AddXYWHArea(0, 368, 583, 40, 53, true);
    rRegion_Mirrormere = cr(4, BASETYPE_SETTLEMENT, false, nullptr);
    rRegion_Mirrormere->mName = "Mirrormere";
    rRegion_Mirrormere->discovery_AddXYWHArea(0, 48, 48, 84, 84, true);
    rRegion_Eastwood = cr(5, BASETYPE_SETTLEMENT, false, nullptr);
    rRegion_Eastwood->mName = "Eastwood";
    rRegion_Eastwood->discovery_AddXYWHArea(0, 260, 20, 120, 130, true);
    // The foothills pin no weather yet; the row keeps the mountains out of the other regions.
    rWeather_GreyspineFoothills = cr(6, BASETYPE_WEATHERREGION, false, nullptr);
    rWeather_GreyspineFoothills->mName = "Greyspine Foothills";
    rWeather_GreyspineFoothills->discovery_AddXYWHArea(0, 0, 290, 640, 70, true);
    otherList_CanBeDiscoveredByBoundaryList_AfterInit();
    otherList_SortByY_AfterInit();
}
