#include "content/DBCharacterBH.h"

#include "core/cUtil.h"

DBCharacterBH::DBCharacterBH() {
    mInstance = this;
}

void DBCharacterBH::loadDatabase() {
    cUtil::log("Database character BH loaded! Total=" + std::to_string(mTotal));
}
