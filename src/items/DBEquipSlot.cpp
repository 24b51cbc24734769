/*
 * Registers equipment slot rows in a static table: the longer cr builds on the short one, then
 * links the row to its text record, weapon hand and companion slot. Rows sit behind unique_ptr, so
 * their addresses hold while mData grows, until resetAllForTest destroys them.
 */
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

void DBEquipSlot::setArraySize(int sizeIn) {
    if (sizeIn > static_cast<int>(mData.capacity())) mData.reserve(static_cast<size_t>(sizeIn));
}

cEquipSlotData* DBEquipSlot::cr(cEquipSlotData*& refIn, std::span<cLanguageContainer> languageArrayIn,
                                bool isWeapon_Main, bool isWeapon_Secondary, cEquipSlotData* relyOnOtherSlot,
                                cSkillData* otherSlotMustHaveItemWithThisSkill) {
    // Read before cr() runs, because that call advances mTotal. The same number picks the text
    // record; a row past the end of languageArrayIn keeps a null mLanguage.
    const int index = mTotal;
    cEquipSlotData* row = cr();
    if (index < static_cast<int>(languageArrayIn.size())) row->mLanguage = &languageArrayIn[static_cast<size_t>(index)];
    row->mWeapon_IsMain = isWeapon_Main;
    row->mWeapon_IsSecondary = isWeapon_Secondary;
    row->mRelyOnOtherEquipSlotData = relyOnOtherSlot;
    row->mRelyOnOtherEquipSlotData_MustHaveThisItemSkillEquipped = otherSlotMustHaveItemWithThisSkill;
    // A later row with the same flag replaces the index.
    if (isWeapon_Main) mEquipSlotIndex_Weapon_Main = index;
    if (isWeapon_Secondary) mEquipSlotIndex_Weapon_Secondary = index;
    refIn = row;
    return row;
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
