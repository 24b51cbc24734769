#include "ambience/cQuickEffect_TeleportNPC_Appear.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_TeleportNPC_Appear* cQuickEffect_TeleportNPC_Appear::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_TeleportNPC_Appear::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_TeleportNPC_Appear::resetToEmpty_ForNewGame() {
    for (cQuickEffect_TeleportNPC_Appear* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
