/*
 * Builds item definitions and answers questions about their names, buffs and crafting skills. The
 * builders write into the definition and return it for chaining, while the create methods return
 * the crafting or fishing part, which the definition owns and which points back to it. Buffs live
 * in a vector that may hold spare elements, so mBuffTotal, not the vector's size, says how many
 * count. Soul binding and fishing setup also enter the definition in lists shared by the whole
 * program.
 */
#include "items/cItemData.h"

#include <algorithm>
#include <fmt/format.h>

#include "combat/cElementData.h"
#include "content/DBElementBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "items/DBItem.h"
#include "minigames/fishing/cFishingGameManager.h"

cItemData::~cItemData() = default;

std::string cItemData::getName() const {
    return fmt::format("'{}'", cTextCol::itemName(mItemName));
}

std::string cItemData::getName(int64_t quantityIn) const {
    return fmt::format("x{} {}", cUtil::longToFormattedString(quantityIn), getName());
}

std::string cItemData::getName_NoQuotes() const {
    return cTextCol::itemName(mItemName);
}

std::string cItemData::getName_Shop_CantAfford() const {
    return cTextCol::itemName_CantAfford(mItemName);
}

// An item without crafting data contains no skill.
bool cItemData::skill_Crafting_Contains(const cSkillData* skillIn) const {
    return mCraftData_CanBeNull && mCraftData_CanBeNull->hasSkill(skillIn);
}

// Gives the first match, not a sum: two physical attack buffs of 5 and 7 yield 5. For these buff
// types mCustomInt1 is matched against the element's database index. No match, or no physical
// element set yet, yields 0.
float cItemData::firstPhysicalBuffAmount(int typeIn) const {
    const cElementData* physical = DBElementBH::rPhysical;
    if (!physical) return 0.0f;
    // Takes the smaller of the two so that spare elements are skipped and the loop cannot run past
    // the vector.
    const int n = std::min(mBuffTotal, static_cast<int>(mBuff.size()));
    for (int i = 0; i < n; i++)
        if (mBuff[static_cast<size_t>(i)].mType == typeIn &&
            mBuff[static_cast<size_t>(i)].mCustomInt1 == physical->mIndexInDatabase)
            return mBuff[static_cast<size_t>(i)].mAmount;
    return 0.0f;
}

float cItemData::getPhysicalAttackFromBuff_Slow() const {
    return firstPhysicalBuffAmount(cBuff::TYPE_ELEMENTAL_MOD_ATTACK);
}

float cItemData::getPhysicalDefenceFromBuff_Slow() const {
    return firstPhysicalBuffAmount(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE);
}

cItemData* cItemData::setLastResortDescription(std::string s) {
    mLastResortDescription = std::move(s);
    return this;
}

cItemData* cItemData::setPrice(int priceIn) {
    mShopPrice = priceIn;
    return this;
}

cItemData* cItemData::crSecondaryFunction(std::shared_ptr<cAction> actionIn) {
    mEquipmentOnly_SecondaryFunction = std::move(actionIn);
    return this;
}

// Call it once per definition, since each call appends another list entry and assigns a new index.
cItemData* cItemData::setSoulBindActive(float progressSpeedMult, cReward* rewardIn) {
    mSoulBound_ProgressSpeedMult = progressSpeedMult;
    mSoulBound_Reward = rewardIn;
    // The count before the increment is the position about to be filled: with 3 entries registered
    // this one gets index 3 and the count becomes 4. List and count must therefore grow together.
    mSoulBound_IndexInArray = DBItem::mSoulBound_ArrayForPlayers_TotalCount;
    auto& list = DBItem::mSoulBound_ArrayForPlayers;
    if (list.size() == list.capacity()) list.reserve(list.capacity() + 20);
    list.push_back(this);
    DBItem::mSoulBound_ArrayForPlayers_TotalCount++;
    return this;
}

// Replaces whatever buffs were there, spare elements included, as do the longer overloads.
cItemData* cItemData::crItemBuffs(const cBuff& b1) {
    mBuff = {b1};
    mBuffTotal = 1;
    return this;
}

cItemData* cItemData::crItemBuffs(const cBuff& b1, const cBuff& b2) {
    mBuff = {b1, b2};
    mBuffTotal = 2;
    return this;
}

cItemData* cItemData::crItemBuffs(const cBuff& b1, const cBuff& b2, const cBuff& b3) {
    mBuff = {b1, b2, b3};
    mBuffTotal = 3;
    return this;
}

cItemData* cItemData::crItemBuffs(const cBuff& b1, const cBuff& b2, const cBuff& b3, const cBuff& b4) {
    mBuff = {b1, b2, b3, b4};
    mBuffTotal = 4;
    return this;
}

cItemData* cItemData::addBuff_Slow(const cBuff& b1) {
    // With nothing counted yet the vector is replaced, so room reserved by itemBuff_SetArraySize
    // is dropped here.
    if (mBuffTotal < 1) return crItemBuffs(b1);
    // Spare elements are used first: with 1 buff in a vector of 4 nothing is resized, with 1 in a
    // vector of 1 it grows to 2.
    if (mBuffTotal + 1 >= static_cast<int>(mBuff.size())) mBuff.resize(static_cast<size_t>(mBuffTotal + 1));
    mBuff[static_cast<size_t>(mBuffTotal)] = b1;
    mBuffTotal++;
    return this;
}

cItemData* cItemData::addBuff_Slow(const cBuff& b1, const cBuff& b2) {
    if (mBuffTotal < 1) return crItemBuffs(b1, b2);
    if (mBuffTotal + 2 >= static_cast<int>(mBuff.size())) mBuff.resize(static_cast<size_t>(mBuffTotal + 2));
    mBuff[static_cast<size_t>(mBuffTotal)] = b1;
    mBuff[static_cast<size_t>(mBuffTotal + 1)] = b2;
    mBuffTotal += 2;
    return this;
}

// Overwrites every element with a default buff but leaves mBuffTotal as it is, so call it before
// buffs are added. A negative size counts as 0.
void cItemData::itemBuff_SetArraySize(int sizeIn) {
    mBuff.assign(static_cast<size_t>(std::max(sizeIn, 0)), cBuff());
}

// The new buff is counted at once, even before the caller fills it. Fill it through the pointer
// before adding another, because growing the vector can move its elements. With 2 buffs in a
// vector of 2, the vector grows to 4, element 2 is returned and the total becomes 3.
cBuff* cItemData::itemBuff_CreateNew() {
    if (mBuff.empty()) mBuff.resize(1);
    if (mBuffTotal >= static_cast<int>(mBuff.size())) mBuff.resize(mBuff.size() + 2);
    mBuff[static_cast<size_t>(mBuffTotal)] = cBuff();
    return &mBuff[static_cast<size_t>(mBuffTotal++)];
}

// Repeated calls return the same object, so earlier settings survive.
cItemData_CraftData* cItemData::createCraftData() {
    if (!mCraftData_CanBeNull) mCraftData_CanBeNull = std::make_unique<cItemData_CraftData>(this);
    return mCraftData_CanBeNull.get();
}

// Unlike createCraftData this replaces an existing object; pointers to the old one become invalid
// and its catch record is lost.
cItemData_FishingData* cItemData::createFishingData() {
    mFishingData = std::make_unique<cItemData_FishingData>(this);
    return mFishingData.get();
}

void cItemData_CraftData::set(std::vector<cSkillData*> skillsIn, int craftTypeIn, float potencyIn) {
    mRelevantCraftSkill = std::move(skillsIn);
    mCraftTypeIndex = craftTypeIn;
    mPotency = potencyIn;
}

// Leaves mCraftTypeIndex untouched, just as set leaves mCraftBuff untouched.
void cItemData_CraftData::setAsBuff(std::vector<cSkillData*> skillsIn, int craftBuffIn, float potencyIn) {
    mRelevantCraftSkill = std::move(skillsIn);
    mCraftBuff = craftBuffIn;
    mPotency = potencyIn;
}

void cItemData_CraftData::setAsSimpleIngredient(std::vector<cSkillData*> skillsIn) {
    mRelevantCraftSkill = std::move(skillsIn);
    mCraftTypeIndex = 100;
    mPotency = 1.0f;
}

// A null skill list keeps the skills already set. The nonzero mCraftBuff makes isBuff true, and as
// it is neither 1 nor 2 the item is not among the additives that stay in place after a craft.
void cItemData_CraftData::setAs_EXTRAINGREDIENTTHATISREQUIRED(float potencyIn,
                                                              const std::vector<cSkillData*>* skillsIn) {
    if (skillsIn) mRelevantCraftSkill = *skillsIn;
    mCraftTypeIndex = 100;
    mCraftBuff = 4;
    mPotency = potencyIn;
}

// Compares pointers, so only the very same skill object matches.
bool cItemData_CraftData::hasSkill(const cSkillData* skillIn) const {
    return std::find(mRelevantCraftSkill.begin(), mRelevantCraftSkill.end(), skillIn) != mRelevantCraftSkill.end();
}

void cItemData_FishingData::setFishingData(float maxCMSizeIn, float rarirtyIn, int totalNeededForJournalCompletion,
                                           cReward* rewardOnJournalComplete) {
    mFishing_SizeInCMMax = maxCMSizeIn;
    mFishing_RarirtyMult = rarirtyIn;
    mTotalNeededForJournalCompletion = totalNeededForJournalCompletion;
    mRewardForCompletion = rewardOnJournalComplete;
    // Comes last so that the journal receives a definition whose fishing values are already filled
    // in.
    cFishingGameManager::fishingJournal_AddFishItemDataFromItemDataInit(mLinkedItemData);
}

// Clears only the player's catch record; size limit, rarity, journal goal and reward belong to the
// definition and stay.
void cItemData_FishingData::resetForNewGame_() {
    mHasCaughtHugeOne = false;
    mNumberCaught = 0;
    mLargestFoundCM = 0.0f;
}
