#include "ambience/cQuickEffect_DragonWing.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_DragonWing* cQuickEffect_DragonWing::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_DragonWing::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_DragonWing::resetToEmpty_ForNewGame() {
    for (cQuickEffect_DragonWing* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
