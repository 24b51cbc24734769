#include "content/DBBackgroundBH.h"

#include "core/cUtil.h"

DBBackgroundBH::DBBackgroundBH() {
    mInstance = this;
}

void DBBackgroundBH::loadDatabase() {
    cUtil::log("Database background BH loaded! Total=" + std::to_string(mTotal));
}
