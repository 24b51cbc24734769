// The spirits that drift over the world map until the main quest is complete. They are map records only:
// the next map load clears them, so they come back on every load of map 0 and are never saved.
#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "content/DBQuestBH.h"
#include "entities/cEntityPlaceholder.h"
#include "rules/cGameChangerBH.h"
#include "story/cQuestData.h"
#include "world/cMapManager.h"

void cGameChangerBH::map_PostLoadProcess_Extra() {
    if (cMapManager::mCurrentMapIndex != 0) return;
    // Without a main quest record nothing has completed it.
    if (DBQuestBH::rMainQuest && DBQuestBH::rMainQuest->isComplete_CallOnMainNodeOnly()) return;
    static constexpr int SPIRITS[20][2] = {{564, 508}, {568, 503}, {563, 502}, {568, 495}, {572, 493},
                                           {567, 486}, {573, 485}, {561, 483}, {560, 477}, {550, 476},
                                           {548, 482}, {551, 489}, {550, 495}, {549, 498}, {544, 502},
                                           {542, 496}, {539, 495}, {537, 491}, {535, 485}, {537, 481}};
    for (const auto& t : SPIRITS)
        map_PostLoadProcess_Extra_SpawnGhost(0, t[0], t[1]);
}

void cGameChangerBH::map_PostLoadProcess_Extra_SpawnGhost(int mapIndexIn, int x, int y) {
    if (!DBEntityBH::de_GhostlySpirit) return;
    cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
    if (!p) return;
    p->setEntityData(DBEntityBH::de_GhostlySpirit);
    p->mMapPosition = cMapPosition(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, mapIndexIn);
    p->mMapPosition_FromMapLoad = p->mMapPosition;
    p->mCharacterData = nullptr;
    p->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(DBEntityBH::de_GhostlySpirit));
}
