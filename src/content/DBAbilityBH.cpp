#include "content/DBAbilityBH.h"

#include "platform/Log.h"

DBAbilityBH::DBAbilityBH() {
    mInstance = this;
}

void DBAbilityBH::loadDatabase() {
    pf::logInfo("Database ability BH loaded! Total={}", mTotal);
}
