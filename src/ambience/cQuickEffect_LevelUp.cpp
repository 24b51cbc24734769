#include "ambience/cQuickEffect_LevelUp.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_LevelUp* cQuickEffect_LevelUp::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_LevelUp::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_LevelUp::resetToEmpty_ForNewGame() {
    for (cQuickEffect_LevelUp* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
