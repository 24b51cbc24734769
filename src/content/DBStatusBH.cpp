#include "content/DBStatusBH.h"

#include "platform/Log.h"

DBStatusBH::DBStatusBH() {
    mInstance = this;
}

void DBStatusBH::loadDatabase() {
    pf::logInfo("Database status BH loaded! Total={}", mTotal);
}
