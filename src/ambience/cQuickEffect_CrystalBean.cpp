#include "ambience/cQuickEffect_CrystalBean.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_CrystalBean* cQuickEffect_CrystalBean::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_CrystalBean::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_CrystalBean::resetToEmpty_ForNewGame() {
    for (cQuickEffect_CrystalBean* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
