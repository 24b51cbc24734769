// The places family: discovering and completing a place.
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "story/DBPOI.h"
#include "text/cLanguage.h"

void cGameChanger::poi_RequestDiscover(int poiIndexIn) {
    cPOIData* p = DBPOI::getSafe(poiIndexIn);
    if (!p || !p->canBeDiscovered()) return;
    p->mDiscovery_HasDiscovered = true;
    cUtil::log("Place discovered: " + std::to_string(poiIndexIn) + " " + p->getName());
    if (p->mDiscovery_ShowMessageOnDiscovery) {
        cVisualLogManager::addGeneric(cLanguage::poi_Discover(p));
        cAudioSFX::play(cAudioSFXBH::sPOI_Discovered, 1.0f);
    }
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_LocationFound(p);
}

void cGameChanger::poi_MarkAsComplete(cPOIData* p) {
    if (!p || !p->mProsperityData) return;
    // The mark is kept for the whole game, so a place that drops below complete and returns never pays twice.
    if (!p->mProsperityData->mHasBeenMarkedAsComplete) {
        p->mProsperityData->mHasBeenMarkedAsComplete = true;
        if (p->mRewardOnComplete) reward_Give_AllPlayers(p->mRewardOnComplete.get(), true, true);
    }
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_POIComplete(p);
}

void cGameChanger::poi_NotifyCharacterStateChanged(cCharacterData*, cPOIData* p) {
    if (p && p->mProsperityData) p->mProsperityData->recalcProsperity();
}
