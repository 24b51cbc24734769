#include "ambience/cQuickEffect_LorwyckBloodWave.h"

#include "platform/Log.h"
#include "platform/Object.h"

cQuickEffect_LorwyckBloodWave* cQuickEffect_LorwyckBloodWave::request(pf::Vec2, pf::Object*, int) {
    if (mStatic_Prefab.empty()) {
        pf::logError("cQuickEffect_LorwyckBloodWave::request - no template");
        return nullptr;
    }
    // LATER(ambience): quick effect
    // Instancing from the template and playing its particles come with the ambience subsystem.
    return nullptr;
}

void cQuickEffect_LorwyckBloodWave::resetToEmpty_ForNewGame() {
    for (cQuickEffect_LorwyckBloodWave* e : mPool)
        if (e && e->object()) e->object()->setActive(false);
}
