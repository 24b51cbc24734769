#include "content/DBSwitchBH.h"

#include "platform/Log.h"

DBSwitchBH::DBSwitchBH() {
    mInstance = this;
}

void DBSwitchBH::loadDatabase() {
    pf::logInfo("Database switch BH loaded! Total={}", mTotal);
}
