#include "ambience/cQuickEffect_LorwyckBlood.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_LorwyckBlood* cQuickEffect_LorwyckBlood::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_LorwyckBlood::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_LorwyckBlood::resetToEmpty_ForNewGame() {
    for (cQuickEffect_LorwyckBlood* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
