// The switch requests of the rule hub: the toggle of levers, plates, projectiles and actions, the set-state
// request of story events, level-temporary switches and the console's gate opener. Every change lets the
// map presenter redraw what depends on the switch.
#include <string>

#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "world/DBMapObject.h"
#include "world/cChunk.h"
#include "world/cChunkManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

namespace {
void setActive(cSwitchData* s, bool activeIn) {
    s->mIsActive = activeIn;
    cMapPresenter::sync_UpdateMapFromSwitchChange(s);
}
} // namespace

bool cGameChanger::switch_Process_AsToggle(int indexIn, cEntity* sourceEntityIn, bool wasFromEventSteppedOn) {
    if (indexIn == 0) {
        cUtil::log("Cannot process switch #0! index=0. Switch 0 is reserved as an empty switch and should not be "
                   "used!");
        return false;
    }
    cSwitchData* s = DBSwitch::getSafe(indexIn);
    cUtil::log("Processing switch #" + std::to_string(indexIn) + " as toggle! Exists = " + (s ? "True" : "False"));
    if (!s) return false;
    // Told even when the switch refuses below.
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_HitSwitch(s);
    // A trigger whose switch does not set itself done runs the action of the current state every time.
    const bool changes = !wasFromEventSteppedOn || s->mEvent_AutoSetAsDoneOnSteppedOn;
    const cAction* a = nullptr;
    if (s->mIsActive) {
        if (s->mIsPermanent) return false;
        if (changes) setActive(s, false);
        a = s->mAction_OnDeactivate.get();
    } else {
        if (changes) setActive(s, true);
        a = s->mAction_OnActivate.get();
    }
    if (a) cActionManager::processAction(a, sourceEntityIn, nullptr, nullptr, 1.0f, sourceEntityIn, nullptr, nullptr);
    return true;
}

bool cGameChanger::switch_Process_SetState_(int indexIn, bool isActiveIn, cEntity* sourceEntityIn) {
    cUtil::log(std::string("Processing switch setState=") + (isActiveIn ? "True" : "False"));
    cSwitchData* s = DBSwitch::getSafe(indexIn);
    if (!s) return false;
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_HitSwitch(s);
    // Redrawn and its action run again even when the state stays the same.
    setActive(s, isActiveIn);
    const cAction* a = isActiveIn ? s->mAction_OnActivate.get() : s->mAction_OnDeactivate.get();
    if (a) cActionManager::processAction(a, sourceEntityIn, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
    return true;
}

bool cGameChanger::switch_LEVELTEMPORARY_Process_AsToggle(int indexIn, bool isActiveIn) {
    cSwitchData* s = DBSwitch::getSafe_LevelTemporary(indexIn);
    if (!s) return false;
    setActive(s, isActiveIn);
    return true;
}

void cGameChanger::cheat_ForceOpenNearestGate(cEntity* e) {
    if (!e || !e->mMapPosition) return;
    // Only gates near the camera are live, so only those are found; ties keep the first met in the scan.
    cMapObject* nearest = nullptr;
    float nearestDistance = 0;
    for (int x = 0; x < cChunkManager::MAPPING_CHUNKSINMAP; x++) {
        for (int y = 0; y < cChunkManager::MAPPING_CHUNKSINMAP; y++) {
            const cChunk* c = cChunkManager::getSafe(x, y);
            if (!c) continue;
            for (int i = 0; i < c->mMapObjectPlaceholderTotal; i++) {
                const cMapObjectPlaceholder* p = c->mMapObjectPlaceholderData[static_cast<size_t>(i)];
                cMapObject* mo = p ? p->mLinkedMapObject : nullptr;
                if (!mo || !mo->mMapObjectData || mo->mMapObjectData->mBaseType != DBMapObject::BASETYPE_GATE ||
                    !mo->mMapPosition)
                    continue;
                const float d = mo->mMapPosition->calcDistance_NOSQUAREROOT(*e->mMapPosition);
                if (!nearest || d < nearestDistance) {
                    nearest = mo;
                    nearestDistance = d;
                }
            }
        }
    }
    if (nearest) switch_Process_AsToggle(nearest->getFlag_Int1(), nullptr, false);
}
