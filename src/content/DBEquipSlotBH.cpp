#include "content/DBEquipSlotBH.h"

#include "platform/Log.h"

DBEquipSlotBH::DBEquipSlotBH() {
    mInstance = this;
}

void DBEquipSlotBH::loadDatabase() {
    pf::logInfo("Database equip slot BH loaded! Total={}", mTotal);
}
