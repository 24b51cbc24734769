#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/cBuff.h"
#include "core/cColor.h"

class cAction;
class cAudioCollection_Item;
class cElementData;
class cItemData;
class cLanguageContainer;
class cLock;
class cProjectileData_Container;
class cReward;
class cSkillData;
class cSpineHelper_ManualSkin;
namespace pf {
struct Sprite;
}

// An ingredient's or additive's crafting data.
class cItemData_CraftData {
public:
    cItemData* mLinkedItemData = nullptr;
    // Set by the game layer the first time a creature's drop list fills this data.
    bool INIT_SPECIAL_HasDataBeenManipulatedByMonster = false;
    std::vector<cSkillData*> mRelevantCraftSkill;
    int mCraftTypeIndex = 0;
    // The additive kind, a DBRecipe CRAFTBUFF_ value; 0 for an ordinary ingredient.
    int mCraftBuff = 0;
    float mPotency = 0.0f;
    cElementData* mElement_CanBeNull = nullptr;
    int mPowerGem_EquipmentApplicationType = 0;

    explicit cItemData_CraftData(cItemData* parentIn) : mLinkedItemData(parentIn) {}

    void set(std::vector<cSkillData*> skillsIn, int craftTypeIn, float potencyIn);
    void setAsBuff(std::vector<cSkillData*> skillsIn, int craftBuffIn, float potencyIn);
    void setAsSimpleIngredient(std::vector<cSkillData*> skillsIn);
    void setAs_EXTRAINGREDIENTTHATISREQUIRED(float potencyIn, const std::vector<cSkillData*>* skillsIn);
    bool isBuff() const { return mCraftBuff > 0; }
    // Yield and success-rate additives stay in place after a craft.
    bool isBuff_ThatShouldntBeDepleted() const { return mCraftBuff == 1 || mCraftBuff == 2; }
    bool hasSkill(const cSkillData* skillIn) const;
};

// A fish kind's data and its fishing-journal record for the current game.
class cItemData_FishingData {
public:
    cItemData* mLinkedItemData = nullptr;
    float mFishing_SizeInCMMax = 1.0f;
    float mFishing_RarirtyMult = 1.0f;
    int mTotalNeededForJournalCompletion = 1;
    cReward* mRewardForCompletion = nullptr;
    int mNumberCaught = 0;
    bool mHasCaughtHugeOne = false;
    float mLargestFoundCM = 0.0f;

    explicit cItemData_FishingData(cItemData* parentIn) : mLinkedItemData(parentIn) {}

    void setFishingData(float maxCMSizeIn, float rarirtyIn, int totalNeededForJournalCompletion,
                        cReward* rewardOnJournalComplete);
    void resetForNewGame_();
    bool hasCaughtOne() const { return mNumberCaught > 0; }
};

// The pieces of one equipment set, with the glow colours its pieces show.
class cEquipSet {
public:
    std::vector<cColor> mGlowColor_Variations;

    explicit cEquipSet(const cColor& c1) : mGlowColor_Variations{c1} {}
    cEquipSet(const cColor& c1, const cColor& c2) : mGlowColor_Variations{c1, c2} {}
    cEquipSet(const cColor& c1, const cColor& c2, const cColor& c3) : mGlowColor_Variations{c1, c2, c3} {}
};

// The definition of one item kind, identified by its index in the item table. Every player-facing
// mention of an item goes through getName or getName_WithQuantity.
class cItemData {
public:
    static constexpr int BASETYPE_SYSTEMBUTTON = 0;
    static constexpr int BASETYPE_CONSUMABLE = 1;
    static constexpr int BASETYPE_EQUIPMENT = 2;
    static constexpr int BASETYPE_AMMO = 3;
    static constexpr int BASETYPE_QUEST = 4;
    static constexpr int BASETYPE_PICKUP_NOTREALITEM = 5;
    static constexpr int BASETYPE_ITEMTRAP = 6;
    static constexpr int BASETYPE_MONSTERDROP = 7;
    static constexpr int BASETYPE_CRAFTBUFF = 8;
    static constexpr int BASETYPE_POWERGEM = 9;
    static constexpr int SUBTYPE_NONE = 0;
    static constexpr int SUBTYPE_WEAPON = 100;
    static constexpr int SUBTYPE_SHIELD_AGILE = 200;
    static constexpr int SUBTYPE_SHIELD_HEAVY = 201;
    static constexpr int SUBTYPE_ARMOUR_AGILE = 300;
    static constexpr int SUBTYPE_ARMOUR_HEAVY = 301;
    static constexpr int SUBTYPE_ARMOUR_MAGIC = 302;
    static constexpr int SUBTYPE_FISHBAIT = 400;

    int mIndexInDatabase = -1;
    pf::Sprite* mSprite = nullptr;
    std::string mItemName;
    std::string mSpriteName;
    std::string mLastResortDescription;
    int mBaseType = 0;
    int mSubType = 0;
    bool mDoesStack = false;
    bool mIncludeInItemCollectingJournal = true;
    int mShopPrice = 0;
    bool mDepleteOnUse = false;
    std::optional<cColor> mColorGlow;
    cElementData* mElementData = nullptr;
    cEquipSet* mEquipSet = nullptr;
    bool mWeapon_Is2H = false;
    bool mWeapon_IsRanged = false;
    std::shared_ptr<cAction> mOnUseAction;
    std::shared_ptr<cAction> mOnReceiveAction;
    // Seconds before the next use.
    float mCooldown_DelayMS = 0.5f;
    cAudioCollection_Item* mAudioCollection = nullptr;
    cSpineHelper_ManualSkin* mSpineManualSkin = nullptr;
    cSpineHelper_ManualSkin* mSpineManualSkin_OFFHAND = nullptr;
    cLanguageContainer* mWeaponSpeed_Descriptor = nullptr;
    std::unique_ptr<cItemData_CraftData> mCraftData_CanBeNull;
    // The scripted attack run when the item works as a trap; 0 for none.
    uint8_t mScriptedAttackForTrap = 0;
    // Only the content builders' price and statistic formulas read it.
    int mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC = 0;
    int mRank = 0;
    // The equipment slot id it is worn in.
    int mEquipmentSlot = -1;
    // Equipment slot of the ammunition it needs; below 0 for none.
    int mRequiresAmmoInEquipSlotIndex = -1;
    // Relocked for every new game.
    cLock* mEquipment_Lock = nullptr;
    std::shared_ptr<cAction> mEquipmentOnly_SecondaryFunction;
    cSkillData* mSkillData = nullptr;
    cSkillData* mSkillData_CombatCollective = nullptr;
    cProjectileData_Container* mCombat_BaseProjectileDataContainer = nullptr;
    cProjectileData_Container* mCombat_BaseProjectileDataContainer_WhenDualWielding = nullptr;
    int mUnique_Buffs_MaxSlots_Default = 0;
    int mBuffTotal = 0;
    // May be longer than mBuffTotal.
    std::vector<cBuff> mBuff;
    // A weapon's factor for each of the five attributes.
    float mWeaponAttributeMult[5] = {0, 0, 0, 0, 0};
    std::unique_ptr<cItemData_FishingData> mFishingData;
    cReward* mSoulBound_Reward = nullptr;
    float mSoulBound_ProgressSpeedMult = 1.0f;
    int mSoulBound_IndexInArray = -1;
    bool mCurrentGame_HasFoundOne = false;

    cItemData() = default;
    ~cItemData();

    void resetForNewGame() { mCurrentGame_HasFoundOne = false; }

    // 'name' in the item colour, apostrophes included.
    std::string getName() const;
    // "x1,500 'name'": the quantity in front of getName.
    std::string getName(int64_t quantityIn) const;
    std::string getName_WithQuantity(int64_t quantityIn) const { return getName(quantityIn); }
    std::string getName_NoQuotes() const;
    const std::string& getName_NoQuotes_NoColor() const { return mItemName; }
    std::string getName_Shop_CantAfford() const;
    std::string toString() const { return getName(); }

    bool isEquipment() const { return mBaseType == BASETYPE_EQUIPMENT || mBaseType == BASETYPE_AMMO; }
    bool shouldBeStoredInHotbarAsUniqueItem() const {
        return mBaseType == BASETYPE_EQUIPMENT || mBaseType == BASETYPE_POWERGEM;
    }
    bool isQuestItem() const { return mBaseType == BASETYPE_QUEST; }
    bool isWeapon() const { return mSubType == SUBTYPE_WEAPON; }
    bool isShield_Agile() const { return mSubType == SUBTYPE_SHIELD_AGILE; }
    bool isShield_Heavy() const { return mSubType == SUBTYPE_SHIELD_HEAVY; }
    bool isCraftingItem_IsBuff() const { return mCraftData_CanBeNull && mCraftData_CanBeNull->mCraftBuff > 0; }
    bool skill_Crafting_Contains(const cSkillData* skillIn) const;
    float getPhysicalAttackFromBuff_Slow() const;
    float getPhysicalDefenceFromBuff_Slow() const;

    // Builders; each returns the definition so that calls chain.
    cItemData* setLastResortDescription(std::string s);
    cItemData* setPrice(int priceIn);
    cItemData* crSecondaryFunction(std::shared_ptr<cAction> actionIn);
    cItemData* setSoulBindActive(float progressSpeedMult, cReward* rewardIn);
    cItemData* crItemBuffs(const cBuff& b1);
    cItemData* crItemBuffs(const cBuff& b1, const cBuff& b2);
    cItemData* crItemBuffs(const cBuff& b1, const cBuff& b2, const cBuff& b3);
    cItemData* crItemBuffs(const cBuff& b1, const cBuff& b2, const cBuff& b3, const cBuff& b4);
    cItemData* addBuff_Slow(const cBuff& b1);
    cItemData* addBuff_Slow(const cBuff& b1, const cBuff& b2);
    void itemBuff_SetArraySize(int sizeIn);
    cBuff* itemBuff_CreateNew();
    cItemData_CraftData* createCraftData();
    cItemData_FishingData* createFishingData();

private:
    float firstPhysicalBuffAmount(int typeIn) const;
};
