#include "content/DBElementBH.h"

#include "platform/Log.h"

DBElementBH::DBElementBH() {
    mInstance = this;
}

void DBElementBH::loadDatabase() {
    pf::logInfo("Database element BH loaded! Total={}", mTotal);
}
