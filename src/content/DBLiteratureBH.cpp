#include "content/DBLiteratureBH.h"

#include "platform/Log.h"

DBLiteratureBH::DBLiteratureBH() {
    mInstance = this;
}

void DBLiteratureBH::loadDatabase() {
    pf::logInfo("Database literature BH loaded! Total={}", mTotal);
}
