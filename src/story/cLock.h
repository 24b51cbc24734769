#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cAction;
class cItemData;
class cQuestData;
class cSkillData;

// A requirement lock (player level, item quantity, level complete, skill level, ability coins,
// attribute, or a wait that another rule opens) with an unlock action and a chain of child locks that
// must all be met too. Placed map objects share the lock table's locks; switch rows, item kinds,
// abilities and recipes each own theirs.
class cLock {
public:
    static constexpr int LOCKTYPE_PLAYER_LEVEL = 1;
    static constexpr int LOCKTYPE_ITEM_REQUIREMENT = 2;
    static constexpr int LOCKTYPE_STAGE_COMPLETE = 3;
    static constexpr int LOCKTYPE_PLAYER_SKILL_LEVEL = 4;
    static constexpr int LOCKTYPE_QUEST_WAITFORUNLOCK = 5;
    static constexpr int LOCKTYPE_CRAFT_EXPERIMENT = 6;
    static constexpr int LOCKTYPE_ABILITYCOINCOST = 7;
    static constexpr int LOCKTYPE_ATTRIBUTE_REQUIREMENT = 8;
    static constexpr int LOCKTYPE_WAIT_GENERIC = 200;

    int32_t mIndexInDatabase = 0;
    std::string mName;
    // Shown to a player who fails a gate's lock; doors never show it.
    std::string mDescription_;
    int32_t mLockType = 0;
    // Level, item row, stage row, skill row, quest number, coin price or attribute index, by kind.
    int32_t mRequirementInt1 = 0;
    // The item quantity, skill level or attribute value, by kind.
    int32_t mRequirementInt2 = 0;
    float mRequirementFloat1 = 0;
    float mRequirementFloat2 = 0;
    // Evaluated on every request even when open: the real answer is kept elsewhere (abilities).
    bool mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame = false;
    bool mIsLocked = true;
    bool mPermanentlyUnlockedWhenFirstUnlocked = true;
    std::shared_ptr<cAction> mActionWhenUnlocked;
    cLock* mChildLock = nullptr;

    cLock() = default;
    // A deep copy: every field, the action shared, and a new child chain that this copy owns, so opening the
    // copy's children leaves the original's chain as it was.
    cLock(const cLock& copyIn);
    cLock& operator=(const cLock&) = delete;

    static cLock* cr_PlayerLevel(int levelIn, std::shared_ptr<cAction> actionOnUnlockedIn, cLock* childLockIn,
                                 const std::string& nameIn, const std::string& descriptionIn);
    static cLock* cr_ItemReq(const cItemData* itemDataIn, int quantityIn, const std::string& nameIn,
                             const std::string& descriptionIn, std::shared_ptr<cAction> actionOnUnlockedIn);
    static cLock* cr_StageComplete(int stageIndexIn);
    static cLock* cr_SkillReq(const cSkillData* skillIn, int reqIn, cLock* childLockIn);
    static cLock* cr_Quest_WaitForUnlock(const cQuestData* questIn);
    static cLock* cr_CraftExperiment();
    static cLock* cr_AbilityCoinCost(int costIn, cLock* childLockIn);
    static cLock* cr_Attribute_STR(int valIn, cLock* childLockIn);
    static cLock* cr_Attribute_DEX(int valIn, cLock* childLockIn);
    static cLock* cr_Attribute_END(int valIn, cLock* childLockIn);
    static cLock* cr_Attribute_ITL(int valIn, cLock* childLockIn);
    static cLock* cr_Attribute_WIS(int valIn, cLock* childLockIn);
    static cLock* cr_WaitGeneric();

    // Locks this lock and every lock of its child chain again (a new game).
    void setAllLocked() {
        for (cLock* l = this; l; l = l->mChildLock)
            l->mIsLocked = true;
    }
    void setAll___UNLocked() {
        for (cLock* l = this; l; l = l->mChildLock)
            l->mIsLocked = false;
    }

    // Locks made by the cr_ builders live for the whole run, like the content that refers to them.
    static void clearCreatedLocks() { mCreatedLocks.clear(); }

private:
    inline static std::vector<std::unique_ptr<cLock>> mCreatedLocks;
    // The chain a copy made for itself; builder locks point into the created locks instead.
    std::unique_ptr<cLock> mOwnedChildLock;
    static cLock* cr(int lockTypeIn, int reqInt1, int reqInt2, float reqFloat1, float reqFloat2,
                     const std::string& nameIn, const std::string& descriptionIn,
                     std::shared_ptr<cAction> actionWhenUnlockedIn, bool permanentlyUnlockedWhenFirstUnlocked,
                     cLock* childLock);
};
