#include "story/cLock.h"

cLock* cLock::create(int typeIn, int req1In, int req2In, cLock* childLockIn) {
    auto l = std::make_unique<cLock>();
    l->mLockType = typeIn;
    l->mRequirementInt1 = req1In;
    l->mRequirementInt2 = req2In;
    l->mChildLock = childLockIn;
    mCreatedLocks.push_back(std::move(l));
    return mCreatedLocks.back().get();
}

cLock* cLock::cr_AbilityCoinCost(int costIn, cLock* childLockIn) {
    return create(LOCKTYPE_ABILITYCOINCOST, costIn, 0, childLockIn);
}

cLock* cLock::cr_Attribute_STR(int valueIn, cLock* childLockIn) {
    return create(LOCKTYPE_ATTRIBUTE, valueIn, ATTRIBUTE_STR, childLockIn);
}

cLock* cLock::cr_Attribute_DEX(int valueIn, cLock* childLockIn) {
    return create(LOCKTYPE_ATTRIBUTE, valueIn, ATTRIBUTE_DEX, childLockIn);
}

cLock* cLock::cr_Attribute_ITL(int valueIn, cLock* childLockIn) {
    return create(LOCKTYPE_ATTRIBUTE, valueIn, ATTRIBUTE_ITL, childLockIn);
}

cLock* cLock::cr_Attribute_WIS(int valueIn, cLock* childLockIn) {
    return create(LOCKTYPE_ATTRIBUTE, valueIn, ATTRIBUTE_WIS, childLockIn);
}

cLock* cLock::cr_PlayerLevel(int levelIn, std::shared_ptr<cAction> actionIn, cLock* childLockIn,
                             const std::string& nameIn, const std::string& descriptionIn) {
    cLock* l = create(LOCKTYPE_PLAYERLEVEL, levelIn, 0, childLockIn);
    l->mAction_OnUnlock = std::move(actionIn);
    l->mName = nameIn;
    l->mDescription = descriptionIn;
    return l;
}

cLock* cLock::cr_SkillReq(cSkillData* skillIn, int levelIn, cLock* childLockIn) {
    cLock* l = create(LOCKTYPE_SKILLLEVEL, levelIn, 0, childLockIn);
    l->mRequirementSkill = skillIn;
    return l;
}
