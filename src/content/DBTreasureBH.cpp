#include "content/DBTreasureBH.h"

#include "platform/Log.h"

DBTreasureBH::DBTreasureBH() {
    mInstance = this;
}

void DBTreasureBH::loadDatabase() {
    loadRows();
    pf::logInfo("Database treasure BH loaded! Total={}", mTotal);
}
