#include "entities/DBSkill.h"

DBSkill::~DBSkill() {
    if (mInstance == this) mInstance = nullptr;
}

std::string DBSkill::getNameSafe(int) {
    return "";
}

cSkillData* DBSkill::getSafe(int) {
    return nullptr;
}
