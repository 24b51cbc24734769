#include "story/cProsperityData.h"

#include <algorithm>

void cProsperityData::addCharacterToArray(cCharacterData* c) {
    if (!c || std::find(mCharacter_Residents.begin(), mCharacter_Residents.end(), c) != mCharacter_Residents.end())
        return;
    mCharacter_Residents.push_back(c);
}
