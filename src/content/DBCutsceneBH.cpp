#include "content/DBCutsceneBH.h"

#include "platform/Log.h"

DBCutsceneBH::DBCutsceneBH() {
    mInstance = this;
}

void DBCutsceneBH::loadDatabase() {
    pf::logInfo("Database cutscene BH loaded! Total={}", mTotal);
}

void DBCutsceneBH::doLogic_DialogueEventProcess_SimpleID(cEntity*, int) {}

bool DBCutsceneBH::specialCheck(cEntity*, int) {
    return false;
}
