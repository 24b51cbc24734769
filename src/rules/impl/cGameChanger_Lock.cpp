// The lock road of the rule hub: the two-pass request, the attempt on one lock and its child chain, and
// the opening step. Doors, gates, abilities, equipment and recipes all come through here.
#include <string>

#include "core/cGameSettings.h"
#include "entities/DBSkill.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBLevel.h"

namespace {
// The separator goes in front of a reason that follows another, so "A" then "B" gives "A\nB", with
// no blank line at either end.
void addReason(std::string& reasonsIn, const std::string& reasonIn) {
    if (!reasonsIn.empty()) reasonsIn += "\n";
    reasonsIn += reasonIn;
}

// A lock carrying the stored-elsewhere flag is judged on each request, even after its mIsLocked
// has been cleared, because its cleared state alone doesn't count as open.
bool isOpenWithoutAsking(const cLock* l) {
    return !l->mIsLocked && !l->mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame;
}

// Off while a caller that never shows the reasons asks.
bool sBuildReasons = true;
} // namespace

bool cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked_WithoutReasons(cLock* lockIn, cEntity* e) {
    // The flag is shared by the whole lock road, so it has to be set back before returning; left
    // off, later requests that do show reasons would come back with an empty text.
    sBuildReasons = false;
    mLock_WorkingErrorString.clear();
    const bool open = lock_RequestUnlock_ReturnTrueForUnlocked(lockIn, e, false, false, mLock_WorkingErrorString);
    sBuildReasons = true;
    return open;
}

// Collects the reasons in the shared mLock_WorkingErrorString, which the next request clears. A
// caller that needs the text for longer passes its own string to the overload below.
bool cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(cLock* lockIn, cEntity* e, bool JUST_CHECKING,
                                                            bool autoShowLockHelpIfCant) {
    mLock_WorkingErrorString.clear();
    return lock_RequestUnlock_ReturnTrueForUnlocked(lockIn, e, JUST_CHECKING, autoShowLockHelpIfCant,
                                                    mLock_WorkingErrorString);
}

bool cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(cLock* lockIn, cEntity* e, bool JUST_CHECKING,
                                                            bool autoShowLockHelpIfCant, std::string& errorStringIn) {
    // No lock at all counts as open, so content without a lock needs no check of its own.
    if (!lockIn || isOpenWithoutAsking(lockIn)) return true;
    cPlayerData* p = e ? e->mPlayerData : nullptr;
    // The checking pass first, so nothing opens and no coins go unless the whole chain passes.
    if (lock_DONTCALLMANUALLY_RequestUnlock_Attempt_ReturnTrueForUnlock(lockIn, e, p, true, errorStringIn)) {
        if (JUST_CHECKING) return true;
        // The second pass judges every requirement again and this time pays coins, clears the
        // locks and runs their actions.
        return lock_DONTCALLMANUALLY_RequestUnlock_Attempt_ReturnTrueForUnlock(lockIn, e, p, false, errorStringIn);
    }
    // Several lock types fail without giving a reason; with an empty text no window opens, and
    // neither does one for an entity that no player controls.
    if (autoShowLockHelpIfCant && !errorStringIn.empty() && e && e->mControlledByPlayer)
        cWindow_Message::reqNew_OK_Error(e->mControlledByPlayer, errorStringIn, nullptr);
    return false;
}

// Skips the checking pass: each lock opens as soon as it is found met, deeper ones before those
// above them have been judged.
bool cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked_FASTASPOSSIBLE_DIRTY_NO_CHECKING(cLock* lockIn,
                                                                                             cEntity* e) {
    mLock_WorkingErrorString.clear();
    if (!lockIn) return true;
    return lock_DONTCALLMANUALLY_RequestUnlock_Attempt_ReturnTrueForUnlock(lockIn, e, e ? e->mPlayerData : nullptr,
                                                                           false, mLock_WorkingErrorString);
}

bool cGameChanger::lock_DONTCALLMANUALLY_RequestUnlock_Attempt_ReturnTrueForUnlock(cLock* lockIn, cEntity* e,
                                                                                   cPlayerData* p, bool JUST_CHECKING,
                                                                                   std::string& errorStringIn) {
    // A lock that is already open answers for its whole branch, so its child locks are not looked
    // at.
    if (isOpenWithoutAsking(lockIn)) return true;
    // The deepest lock is judged first, so its reason comes first.
    const bool chain = lockIn->mChildLock ? lock_DONTCALLMANUALLY_RequestUnlock_Attempt_ReturnTrueForUnlock(
                                                lockIn->mChildLock, e, p, JUST_CHECKING, errorStringIn)
                                          : true;
    // What the two numbers mean depends on the type: an item id and a quantity, a skill id and a
    // level, an attribute index and a total, or just a level, stage id or coin price in the first.
    const int int1 = lockIn->mRequirementInt1;
    const int int2 = lockIn->mRequirementInt2;
    bool met = false;
    std::string reason;
    switch (lockIn->mLockType) {
    case cLock::LOCKTYPE_PLAYER_LEVEL:
        met = p && p->mLevel >= int1;
        if (!met && p && sBuildReasons) reason = cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(int1);
        break;
    case cLock::LOCKTYPE_ITEM_REQUIREMENT: {
        // Only what the entity carries counts: keys in the bank do not open anything.
        const cItemData* item = DBItem::getSafe(int1);
        // With int2 at 3, two carried items fail and three pass. The items stay in the inventory,
        // since nothing here takes them out.
        met = item && e && e->mInventory && e->mInventory->getQuantity(item) >= static_cast<int64_t>(int2);
        break;
    }
    case cLock::LOCKTYPE_STAGE_COMPLETE: {
        const cLevelData* level = DBLevel::getSafe(int1);
        met = level && level->isComplete();
        break;
    }
    case cLock::LOCKTYPE_PLAYER_SKILL_LEVEL:
        met = p && DBSkill::getSafe(int1) && p->skill_GetLevel(DBSkill::getSafe(int1)) >= int2;
        if (!met && sBuildReasons) reason = cLanguage::lock_GetLockString(lockIn);
        break;
    case cLock::LOCKTYPE_ABILITYCOINCOST:
        // The cheat meets any price, whatever the player holds.
        met = p && (p->mAbilityCoins_ >= int1 || cGameSettings::CHEAT_IMMORTAL);
        if (!met && p && sBuildReasons) reason = cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS;
        break;
    case cLock::LOCKTYPE_ATTRIBUTE_REQUIREMENT:
        // The index comes from content, so it is checked against both ends before use: with five
        // attributes, an int1 of 5 or -1 leaves the lock unmet instead of reading outside the
        // list.
        met = p && int1 >= 0 && static_cast<size_t>(int1) < p->mAttribute_Total.size() &&
              p->mAttribute_Total[static_cast<size_t>(int1)] >= int2;
        if (!met && sBuildReasons) reason = cLanguage::lock_GetLockString(lockIn);
        break;
    default:
        // Quest waits, craft experiments and generic waits open only when another rule clears them.
        break;
    }
    // The child was judged before this point, so when both fail the text already holds the child's
    // reason and this one goes on the line below.
    if (!met) {
        if (!reason.empty()) addReason(errorStringIn, reason);
        return false;
    }
    if (!JUST_CHECKING) {
        // A met coin lock implies a player, and the player was taken from the entity, so e is not
        // null here.
        if (lockIn->mLockType == cLock::LOCKTYPE_ABILITYCOINCOST) ability_RemoveCoin(int1, e, false);
        lock_zDONTCALLMANUALLY_ProcessUnlock(lockIn, e);
    }
    // A lock whose own requirement is met still reports false when something deeper in its chain
    // failed.
    return chain;
}

void cGameChanger::lock_zDONTCALLMANUALLY_ProcessUnlock(cLock* lockIn, cEntity* e) {
    // Cleared before the action runs, so an action that looks at this same lock finds it unlocked.
    lockIn->mIsLocked = false;
    cActionManager::processAction(lockIn->mActionWhenUnlocked.get(), e, nullptr, nullptr, 1.0f, nullptr, nullptr,
                                  nullptr);
}
