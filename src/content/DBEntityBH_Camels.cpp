// The two camels the players ride, ahead of the full body table: the sand camel of the first player and the black
// one the second player gets while the first rides.
#include "content/DBEntityBH.h"

#include "content/DBFactionBH.h"
#include "content/DBMountBH.h"
#include "entities/cAIManager.h"
#include "entities/cEntityData.h"

void DBEntityBH::loadDatabase_StandInCamels() {
    // LATER(content): these rows belong at their own ids near the end of the full body table; until it lands they
    // follow the casters.
    cFactionData* previousFaction = mCurrentFaction;
    // Nobody can hurt a mount.
    mCurrentFaction = DBFactionBH::rImmortalFaction;
    mCurrentEntity = crEntity(de_Camel_Mount, TEMPLATE_CAMEL, "", 1.3f, false, 0, 1, "skeleton_de_Camel-0", 20, 0,
                              0.86f, cAIManager::AITYPE_NPC_MOUNT, 1, true, -1, false);
    mCurrentEntity->mMountData = DBMountBH::rCamel;
    mCurrentEntity = crEntity(de_Camel_Mount_Black, "same", "", 1.3f, false, 0, 1, "skeleton_de_Camel-0", 20, 0, 0.86f,
                              cAIManager::AITYPE_NPC_MOUNT, 1, true, -1, false);
    mCurrentEntity->mMountData = DBMountBH::rCamel;
    mCurrentFaction = previousFaction;
}
