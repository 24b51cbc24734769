#include "content/DBLockBH.h"

#include "platform/Log.h"

DBLockBH::DBLockBH() {
    mInstance = this;
}

void DBLockBH::loadDatabase() {
    pf::logInfo("Database lock BH loaded! Total={}", mTotal);
}
