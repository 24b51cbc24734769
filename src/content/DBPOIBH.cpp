#include "content/DBPOIBH.h"

#include "platform/Log.h"
#include "platform/Object.h"

DBPOIBH::DBPOIBH() {
    if (!mInstance) mInstance = this;
}

void DBPOIBH::onCreate() {
    if (mInstance != this) {
        if (object()) pf::Object::destroy(object());
        return;
    }
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

void DBPOIBH::loadDatabase() {
    loadPresentation();
    loadPlaces_Overworld();
    pf::logInfo("Database POI BH loaded! Total={}", mTotal);
}
