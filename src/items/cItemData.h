#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/cBuff.h"

class cLock;
class cProjectileData_Container;
class cReward;
class cSkillData;
namespace pf {
class Sprite;
}

// An ingredient's crafting data.
class cItemData_CraftData {
public:
    static constexpr int CRAFTTYPE_BUFF = 1;
    int mCraftTypeIndex = 0;
    float mPotency = 0.0f;
    bool isBuff() const { return mCraftTypeIndex == CRAFTTYPE_BUFF; }
};

// A fish kind's journal data.
class cItemData_FishingData {
public:
    int mTotalNeededForJournalCompletion = 0;
    int mNumberCaught = 0;
    bool mHasCaughtHugeOne = false;
};

// The definition of one item kind, identified by its index in the item table.
class cItemData {
public:
    static constexpr int BASETYPE_AMMO = 3;
    static constexpr int BASETYPE_ITEMTRAP = 6;
    static constexpr int SUBTYPE_WEAPON = 100;
    static constexpr int SUBTYPE_ARMOUR_AGILE = 300;
    static constexpr int SUBTYPE_ARMOUR_HEAVY = 301;
    static constexpr int SUBTYPE_ARMOUR_MAGIC = 302;

    int mIndexInDatabase = -1;
    std::string mItemName;
    pf::Sprite* mSprite = nullptr;
    int mBaseType = 0;
    int mSubType = 0;
    // The equipment slot id it is worn in (-1: not equipment).
    int mEquipmentSlot = -1;
    // Equipment slot of the ammunition it needs; below 0 for none.
    int mRequiresAmmoInEquipSlotIndex = -1;
    bool mWeapon_Is2H = false;
    bool mWeapon_IsRanged = false;
    // A weapon's factor for each of the five attributes.
    float mWeaponAttributeMult[5] = {0, 0, 0, 0, 0};
    cSkillData* mSkillData = nullptr;
    cSkillData* mSkillData_CombatCollective = nullptr;
    cProjectileData_Container* mCombat_BaseProjectileDataContainer = nullptr;
    cProjectileData_Container* mCombat_BaseProjectileDataContainer_WhenDualWielding = nullptr;
    // The scripted attack run when the item works as a trap; 0 for none.
    uint8_t mScriptedAttackForTrap = 0;
    int mBuffTotal = 0;
    std::vector<cBuff> mBuff;
    cReward* mSoulBound_Reward = nullptr;
    int mSoulBound_IndexInArray = -1;
    float mSoulBound_ProgressSpeedMult = 1.0f;
    // Seconds between uses (the attack delay of a weapon).
    float mCooldown_DelayMS = 0.0f;
    std::unique_ptr<cItemData_CraftData> mCraftData_CanBeNull;
    std::unique_ptr<cItemData_FishingData> mFishingData;
    // Relocked for every new game.
    cLock* mLock = nullptr;
    // Most a single slot holds.
    int64_t mMaxStack = 999;

    const std::string& getName() const { return mItemName; }
    bool isWeapon() const { return mSubType == SUBTYPE_WEAPON; }
};
