#include "content/DBCardBH.h"

#include "platform/Log.h"

DBCardBH::DBCardBH() {
    mInstance = this;
}

void DBCardBH::loadDatabase() {
    pf::logInfo("Database card BH loaded! Total={}", mTotal);
}
