/*
 * Builds the background table from two rows, whose order of creation gives them ids 0 and 1.
 */
#include "content/DBBackgroundBH.h"

#include "core/cUtil.h"

DBBackgroundBH::DBBackgroundBH() {
    mInstance = this;
}

void DBBackgroundBH::loadDatabase() {
    setArraySize(50);
    cr("outside_000");  // 0
    cr("stairway_000"); // 1
    cUtil::log("Databse Background BH loaded! Total=" + std::to_string(mTotal));
}
