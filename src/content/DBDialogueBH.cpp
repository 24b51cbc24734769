#include "content/DBDialogueBH.h"

#include "platform/Log.h"

DBDialogueBH::DBDialogueBH() {
    mInstance = this;
}

void DBDialogueBH::loadDatabase() {
    pf::logInfo("Database dialogue BH loaded! Total={}", mTotal);
}
