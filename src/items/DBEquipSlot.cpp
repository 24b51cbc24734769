#include "items/DBEquipSlot.h"

DBEquipSlot::~DBEquipSlot() {
    if (mInstance == this) mInstance = nullptr;
}

cEquipSlotData* DBEquipSlot::cr() {
    auto row = std::make_unique<cEquipSlotData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cEquipSlotData* DBEquipSlot::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBEquipSlot::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mEquipSlotIndex_Weapon_Main = -1;
    mEquipSlotIndex_Weapon_Secondary = -1;
}
