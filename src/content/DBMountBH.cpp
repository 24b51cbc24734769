/*
 * Fills the mount table with its single row, the camel, and clears that row's pointer again for
 * tests.
 */
#include "content/DBMountBH.h"

#include "core/cUtil.h"

DBMountBH::DBMountBH() {
    mInstance = this;
}

void DBMountBH::loadDatabase() {
    setArraySize(ARRAY_SIZE);
    cr(rCamel, 1.8f, false, "骆驼", false, false); // 0
    cUtil::log("Databse mount BH loaded! Total=" + std::to_string(mTotal));
}

void DBMountBH::resetAllForTest() {
    DBMount::resetAllForTest();
    rCamel = nullptr;
}
