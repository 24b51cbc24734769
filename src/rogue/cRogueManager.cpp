#include "rogue/cRogueManager.h"

#include "platform/Log.h"
#include "rogue/cRogueFogOfWar.h"

void cRogueManager::fullyInit() {
    if (mHasFullyInit) return;
    mHasFullyInit = true;
    cRogueFogOfWar::reset();
    mMapData = std::make_unique<cMapData>();
    mAbilityCoinsClaimed.assign(MAX_FLOORS, false);
}

bool cRogueManager::abilityCoin_HasClaimed(int indexIn, bool setAsTrueIfNotClaimed) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mAbilityCoinsClaimed.size())) return false;
    if (mAbilityCoinsClaimed[indexIn]) return true;
    if (setAsTrueIfNotClaimed) mAbilityCoinsClaimed[indexIn] = true;
    return false;
}

bool cRogueManager::loadMap(int, bool) {
    return false;
}

cTreasureData* cRogueManager::treasure_GetSafe(int) {
    return nullptr;
}

void cRogueManager::treasure_GenerateNow_FROMGAMEPLAY(cTreasureData*, cEntity*) {}

void cRogueManager::portal_Process(int, cPlayer*, bool, const cMapPosition&, bool) {
    pf::logInfo("cRogueManager - portal_Process: floor travel is not built yet");
}
