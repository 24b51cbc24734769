#include "ambience/cQuickEffect_WaterRipple.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_WaterRipple* cQuickEffect_WaterRipple::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_WaterRipple::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_WaterRipple::resetToEmpty_ForNewGame() {
    for (cQuickEffect_WaterRipple* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
