#include "content/DBMountBH.h"

#include "core/cUtil.h"

DBMountBH::DBMountBH() {
    mInstance = this;
}

void DBMountBH::loadDatabase() {
    cUtil::log("Database mount BH loaded! Total=" + std::to_string(mTotal));
}
