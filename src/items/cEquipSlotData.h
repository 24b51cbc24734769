#pragma once

#include "text/cLanguageContainer.h"

class cSkillData;
// One equipment slot row.
class cEquipSlotData {
public:
    // The slot's name and description.
    // The text table's own record at this row's id, shared with the table (never a copy).
    cLanguageContainer* mLanguage = nullptr;
    int mIndexInDatabase = -1;
    bool mWeapon_IsMain = false;
    bool mWeapon_IsSecondary = false;
    // The slot may only be used while this other slot holds an item (or none).
    cEquipSlotData* mRelyOnOtherEquipSlotData = nullptr;
    cSkillData* mRelyOnOtherEquipSlotData_MustHaveThisItemSkillEquipped = nullptr;
};
