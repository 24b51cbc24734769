#include "content/DBItemBH.h"

#include "platform/Log.h"
#include "platform/Object.h"

DBItemBH::DBItemBH() {
    if (!mInstance) mInstance = this;
}

void DBItemBH::onCreate() {
    if (mInstance != this) {
        if (object()) pf::Object::destroy(object());
        return;
    }
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

void DBItemBH::loadDatabase() {
    pf::logInfo("Database item BH loaded! Total={}", mTotal);
}
