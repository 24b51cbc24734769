#include "content/DBFishingAreaBH.h"

#include "platform/Log.h"

DBFishingAreaBH::DBFishingAreaBH() {
    mInstance = this;
}

void DBFishingAreaBH::loadDatabase() {
    pf::logInfo("Database fishing area BH loaded! Total={}", mTotal);
}
