#include "ambience/cQuickEffect_DebrisBurst.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_DebrisBurst* cQuickEffect_DebrisBurst::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_DebrisBurst::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_DebrisBurst::resetToEmpty_ForNewGame() {
    for (cQuickEffect_DebrisBurst* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
