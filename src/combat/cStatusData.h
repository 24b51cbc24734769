#pragma once

#include "text/cLanguageContainer.h"

namespace pf {
class Sprite;
}

// One status row.
class cStatusData {
public:
    int mIndexInDatabase = -1;
    // Added to the entity's skeleton alpha while the status runs.
    float mEntityAlphaMod = 0.0f;
    // The icon the statistics panels show while the status runs.
    pf::Sprite* mGUISprite = nullptr;
    // The text table's record at this row's id, shared with the table.
    // LATER(combat): the status table hands each row its record and its beneficial flag.
    cLanguageContainer* mLanguage = nullptr;
    bool mIsBeneficial = false;
    // A spell status grows with the caster's spell strength when this is set.
    bool mUseSpellMultFromBuild = false;
};
