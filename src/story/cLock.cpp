/*
 * Builds requirement locks and copies them. The cr_ builders turn a typed request into a lock kind
 * and up to two integer requirements, then go through cr, which fills the lock and stores it in
 * the static mCreatedLocks. Callers get a plain pointer they must not delete; it stays valid until
 * clearCreatedLocks runs. The copy constructor works outside that list: whoever makes the copy
 * owns it, and the copy owns its children.
 */
#include "story/cLock.h"

#include "core/cGameSettings.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "story/cQuestData.h"

// Copies the state as it stands: a lock that is already open gives an open copy, so call
// setAllLocked on the copy when a closed chain is wanted.
cLock::cLock(const cLock& copyIn)
    : mIndexInDatabase(copyIn.mIndexInDatabase), mName(copyIn.mName), mDescription_(copyIn.mDescription_),
      mLockType(copyIn.mLockType), mRequirementInt1(copyIn.mRequirementInt1), mRequirementInt2(copyIn.mRequirementInt2),
      mRequirementFloat1(copyIn.mRequirementFloat1), mRequirementFloat2(copyIn.mRequirementFloat2),
      mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame(copyIn.mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame),
      mIsLocked(copyIn.mIsLocked), mPermanentlyUnlockedWhenFirstUnlocked(copyIn.mPermanentlyUnlockedWhenFirstUnlocked),
      mActionWhenUnlocked(copyIn.mActionWhenUnlocked) {
    // Making the child runs this constructor again, so the whole chain is rebuilt: copying A with
    // children B and C makes a new B, which makes its own new C. The source's child is followed
    // whether the source owns it or only points to it.
    if (copyIn.mChildLock) {
        mOwnedChildLock = std::make_unique<cLock>(*copyIn.mChildLock);
        mChildLock = mOwnedChildLock.get();
    }
}

cLock* cLock::cr(int lockTypeIn, int reqInt1, int reqInt2, float reqFloat1, float reqFloat2, const std::string& nameIn,
                 const std::string& descriptionIn, std::shared_ptr<cAction> actionWhenUnlockedIn,
                 bool permanentlyUnlockedWhenFirstUnlocked, cLock* childLock) {
    auto l = std::make_unique<cLock>();
    l->mIsLocked = true;
    l->mLockType = lockTypeIn;
    l->mRequirementInt1 = reqInt1;
    l->mRequirementInt2 = reqInt2;
    l->mRequirementFloat1 = reqFloat1;
    l->mRequirementFloat2 = reqFloat2;
    l->mName = nameIn;
    l->mDescription_ = descriptionIn;
    l->mActionWhenUnlocked = std::move(actionWhenUnlockedIn);
    l->mPermanentlyUnlockedWhenFirstUnlocked = permanentlyUnlockedWhenFirstUnlocked;
    // Not owned by this lock: a child handed to two parents is one lock with one open state.
    l->mChildLock = childLock;
    // The list holds pointers to the locks, so growing it moves no lock and earlier results stay
    // usable.
    mCreatedLocks.push_back(std::move(l));
    return mCreatedLocks.back().get();
}

cLock* cLock::cr_PlayerLevel(int levelIn, std::shared_ptr<cAction> actionOnUnlockedIn, cLock* childLockIn,
                             const std::string& nameIn, const std::string& descriptionIn) {
    return cr(LOCKTYPE_PLAYER_LEVEL, levelIn, 0, 0, 0, nameIn, descriptionIn, std::move(actionOnUnlockedIn), true,
              childLockIn);
}

cLock* cLock::cr_ItemReq(const cItemData* itemDataIn, int quantityIn, const std::string& nameIn,
                         const std::string& descriptionIn, std::shared_ptr<cAction> actionOnUnlockedIn) {
    return cr(LOCKTYPE_ITEM_REQUIREMENT, itemDataIn ? itemDataIn->mIndexInDatabase : -1, quantityIn, 0, 0, nameIn,
              descriptionIn, std::move(actionOnUnlockedIn), true, nullptr);
}

cLock* cLock::cr_StageComplete(int stageIndexIn) {
    return cr(LOCKTYPE_STAGE_COMPLETE, stageIndexIn, 0, 0, 0, "", "", nullptr, true, nullptr);
}

cLock* cLock::cr_SkillReq(const cSkillData* skillIn, int reqIn, cLock* childLockIn) {
    return cr(LOCKTYPE_PLAYER_SKILL_LEVEL, skillIn ? skillIn->mIndexInDatabase : -1, reqIn, 0, 0, "", "", nullptr, true,
              childLockIn);
}

cLock* cLock::cr_Quest_WaitForUnlock(const cQuestData* questIn) {
    // Uses the quest's running number, which starts at 0, so -1 keeps a missing quest distinct
    // from the first one.
    return cr(LOCKTYPE_QUEST_WAITFORUNLOCK, questIn ? questIn->mIndexInArray : -1, 0, 0, 0, "", "", nullptr, true,
              nullptr);
}

cLock* cLock::cr_CraftExperiment() {
    return cr(LOCKTYPE_CRAFT_EXPERIMENT, 0, 0, 0, 0, "", "", nullptr, true, nullptr);
}

cLock* cLock::cr_AbilityCoinCost(int costIn, cLock* childLockIn) {
    return cr(LOCKTYPE_ABILITYCOINCOST, costIn, 0, 0, 0, "", "", nullptr, true, childLockIn);
}

// The five attribute builders share one lock kind: the first integer picks the attribute, the
// second is the value asked for. A call with 12 here stores ATTRIBUTE_STR and 12.
cLock* cLock::cr_Attribute_STR(int valIn, cLock* childLockIn) {
    return cr(LOCKTYPE_ATTRIBUTE_REQUIREMENT, cGameSettings::ATTRIBUTE_STR, valIn, 0, 0, "", "", nullptr, true,
              childLockIn);
}

cLock* cLock::cr_Attribute_DEX(int valIn, cLock* childLockIn) {
    return cr(LOCKTYPE_ATTRIBUTE_REQUIREMENT, cGameSettings::ATTRIBUTE_DEX, valIn, 0, 0, "", "", nullptr, true,
              childLockIn);
}

cLock* cLock::cr_Attribute_END(int valIn, cLock* childLockIn) {
    return cr(LOCKTYPE_ATTRIBUTE_REQUIREMENT, cGameSettings::ATTRIBUTE_END, valIn, 0, 0, "", "", nullptr, true,
              childLockIn);
}

cLock* cLock::cr_Attribute_ITL(int valIn, cLock* childLockIn) {
    return cr(LOCKTYPE_ATTRIBUTE_REQUIREMENT, cGameSettings::ATTRIBUTE_ITL, valIn, 0, 0, "", "", nullptr, true,
              childLockIn);
}

cLock* cLock::cr_Attribute_WIS(int valIn, cLock* childLockIn) {
    return cr(LOCKTYPE_ATTRIBUTE_REQUIREMENT, cGameSettings::ATTRIBUTE_WIS, valIn, 0, 0, "", "", nullptr, true,
              childLockIn);
}

cLock* cLock::cr_WaitGeneric() {
    return cr(LOCKTYPE_WAIT_GENERIC, 0, 0, 0, 0, "", "", nullptr, true, nullptr);
}
