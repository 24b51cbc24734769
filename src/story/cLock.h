#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cAction;
class cSkillData;

// A requirement lock (player level, item quantity, level complete, skill level, ability coins,
// attribute) with an unlock action and a chain of child locks. Placed map objects and item kinds
// refer to a lock; they never own it.
class cLock {
public:
    static constexpr int LOCKTYPE_NONE = 0;
    static constexpr int LOCKTYPE_PLAYERLEVEL = 1;
    static constexpr int LOCKTYPE_SKILLLEVEL = 4;
    static constexpr int LOCKTYPE_ABILITYCOINCOST = 7;
    static constexpr int LOCKTYPE_ATTRIBUTE = 8;
    // The full set of kinds, as the lock texts name them.
    static constexpr int LOCKTYPE_PLAYER_LEVEL = 1;
    static constexpr int LOCKTYPE_ITEM_REQUIREMENT = 2;
    static constexpr int LOCKTYPE_STAGE_COMPLETE = 3;
    static constexpr int LOCKTYPE_PLAYER_SKILL_LEVEL = 4;
    static constexpr int LOCKTYPE_QUEST_WAITFORUNLOCK = 5;
    static constexpr int LOCKTYPE_CRAFT_EXPERIMENT = 6;
    static constexpr int LOCKTYPE_ATTRIBUTE_REQUIREMENT = 8;
    static constexpr int LOCKTYPE_WAIT_GENERIC = 200;

    static constexpr int ATTRIBUTE_STR = 0;
    static constexpr int ATTRIBUTE_DEX = 1;
    static constexpr int ATTRIBUTE_ITL = 3;
    static constexpr int ATTRIBUTE_WIS = 4;

    int32_t mIndexInDatabase = 0;
    int mLockType = LOCKTYPE_NONE;
    // Level, coin cost or attribute total, by lock type.
    int mRequirementInt1 = 0;
    // The attribute of an attribute lock.
    int mRequirementInt2 = 0;
    cSkillData* mRequirementSkill = nullptr;
    bool mIsLocked = true;
    // Never treat the lock as open from its own state: the answer is kept elsewhere in the game.
    bool mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame = false;
    cLock* mChildLock = nullptr;
    std::shared_ptr<cAction> mAction_OnUnlock;
    std::string mName;
    std::string mDescription;

    static cLock* cr_AbilityCoinCost(int costIn, cLock* childLockIn);
    static cLock* cr_Attribute_STR(int valueIn, cLock* childLockIn);
    static cLock* cr_Attribute_DEX(int valueIn, cLock* childLockIn);
    static cLock* cr_Attribute_ITL(int valueIn, cLock* childLockIn);
    static cLock* cr_Attribute_WIS(int valueIn, cLock* childLockIn);
    static cLock* cr_PlayerLevel(int levelIn, std::shared_ptr<cAction> actionIn, cLock* childLockIn,
                                 const std::string& nameIn, const std::string& descriptionIn);
    static cLock* cr_SkillReq(cSkillData* skillIn, int levelIn, cLock* childLockIn);

    // Locks this lock and every lock of its child chain again (a new game).
    void setAllLocked() {
        for (cLock* l = this; l; l = l->mChildLock)
            l->mIsLocked = true;
    }

    // Locks made by the cr_ builders live for the whole run, like the content that refers to them.
    static void clearCreatedLocks() { mCreatedLocks.clear(); }

private:
    inline static std::vector<std::unique_ptr<cLock>> mCreatedLocks;
    static cLock* create(int typeIn, int req1In, int req2In, cLock* childLockIn);
};
