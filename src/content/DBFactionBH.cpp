#include "content/DBFactionBH.h"

#include "platform/Log.h"

DBFactionBH::DBFactionBH() {
    mInstance = this;
}

void DBFactionBH::loadDatabase() {
    pf::logInfo("Database faction BH loaded! Total={}", mTotal);
}
