// The companion family of the rule hub: who the party's companion is.
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"

cEntity* cGameChanger::companion_GetCurrentEntityThatIsntPlayerControlled_InParty() {
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (e && e->isOK(true) && e->mPlayerData && !e->mControlledByPlayer &&
            e->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY)
            return e;
    return nullptr;
}
