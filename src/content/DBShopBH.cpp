#include "content/DBShopBH.h"

#include "platform/Log.h"

DBShopBH::DBShopBH() {
    mInstance = this;
}

void DBShopBH::loadDatabase() {
    pf::logInfo("Database shop BH loaded! Total={}", mTotal);
}
