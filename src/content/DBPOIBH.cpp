#include "content/DBPOIBH.h"

#include "platform/Log.h"
#include "platform/Object.h"

DBPOIBH::DBPOIBH() {
    if (!mInstance) mInstance = this;
}

void DBPOIBH::onCreate() {
    if (mInstance != this) {
        if (object()) pf::Object::destroy(object());
        return;
    }
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

void DBPOIBH::loadDatabase() {
    loadPresentation();
    loadPlaces_Overworld();
    // LATER(content): the two places the stand-in portals lead to, after the overworld's own.
    {
        rStandIn_TravelYard = cr();
        rStandIn_TravelYard->mName = "Travel yard";
        rStandIn_TravelYard->mType = cPOIData::BASETYPE_FASTTRAVEL;
        rStandIn_TravelYard->mMapPosition_NonDiscovery.set(253.5f, 178.5f, 0);
        rStandIn_TownSouth = cr();
        rStandIn_TownSouth->mName = "South road";
        rStandIn_TownSouth->mType = cPOIData::BASETYPE_FASTTRAVEL;
        rStandIn_TownSouth->mMapPosition_NonDiscovery.set(202.5f, 237.5f, 0);
    }
    pf::logInfo("Database POI BH loaded! Total={}", mTotal);
}
