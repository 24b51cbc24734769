#include "content/DBSkillBH.h"

#include "core/cUtil.h"

DBSkillBH::DBSkillBH() {
    mInstance = this;
}

void DBSkillBH::loadDatabase() {
    cUtil::log("Database skill BH loaded! Total=" + std::to_string(mTotal));
}
