#include "content/DBRecipeBH.h"

#include "platform/Log.h"
#include "platform/Object.h"

DBRecipeBH::DBRecipeBH() {
    if (!mInstance) mInstance = this;
}

void DBRecipeBH::onCreate() {
    if (mInstance != this) {
        if (object()) pf::Object::destroy(object());
        return;
    }
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

void DBRecipeBH::loadDatabase() {
    pf::logInfo("Database recipe BH loaded! Total={}", mTotal);
}
