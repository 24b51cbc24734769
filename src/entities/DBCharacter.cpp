#include "entities/DBCharacter.h"

DBCharacter::~DBCharacter() {
    if (mInstance == this) mInstance = nullptr;
}

cCharacterData* DBCharacter::cr(const std::string& nameIn) {
    mData.push_back(std::make_unique<cCharacterData>(nameIn));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cCharacterData* DBCharacter::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

std::string DBCharacter::getNameSafe(int indexIn) {
    const cCharacterData* c = getSafe(indexIn);
    return c ? c->mName : std::string();
}

void DBCharacter::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}
