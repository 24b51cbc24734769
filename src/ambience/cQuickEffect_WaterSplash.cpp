#include "ambience/cQuickEffect_WaterSplash.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_WaterSplash* cQuickEffect_WaterSplash::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_WaterSplash::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_WaterSplash::resetToEmpty_ForNewGame() {
    for (cQuickEffect_WaterSplash* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
