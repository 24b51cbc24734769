#include "content/DBQuestBH.h"

#include "platform/Log.h"

DBQuestBH::DBQuestBH() {
    mInstance = this;
}

void DBQuestBH::loadDatabase() {
    pf::logInfo("Database quest BH loaded! Total={}", mTotal);
}
