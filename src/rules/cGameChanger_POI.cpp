// The places family: discovering a place.
#include "core/cVisualLogManager.h"
#include "rules/cGameChanger.h"
#include "story/DBPOI.h"
#include "text/cLanguage.h"

void cGameChanger::poi_RequestDiscover(int poiIndexIn) {
    cPOIData* p = DBPOI::getSafe(poiIndexIn);
    if (!p || !p->canBeDiscovered()) return;
    p->mHasBeenDiscovered = true;
    // LATER(ambience): the discovery sound sPOI_Discovered once the sound table has it; the achievement
    // table's notify_LocationFound once it exists.
    cVisualLogManager::addGeneric(cLanguage::poi_Discover(p));
}
