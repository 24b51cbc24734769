/*
 * Holds the ability rows and their categories, and answers lookups and unlock questions about
 * them. setArraySize has to come first, because cr and crCategory refuse to add anything beyond
 * the capacity it sets. The rows are objects that the table points to but does not delete, while
 * the categories and their pages are owned here. Whether an ability is locked is kept in each
 * player's data, under the row index that cr hands out.
 */
#include "combat/DBAbility.h"

#include "combat/cAbilityTargetingData.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayerData.h"
#include "platform/Atlas.h"
#include "platform/Log.h"
#include "rules/cGameChanger.h"
#include "story/cLock.h"
#include "text/cLanguage.h"

DBAbility::~DBAbility() {
    // The shared pointer is cleared only if it points to this object, so destroying another
    // instance does not unhook the current one.
    if (mInstance == this) mInstance = nullptr;
}

void DBAbility::setArraySize(int32_t sizeIn, int32_t categorySizeIn) {
    // Only the first useful call counts: once a size is set, later calls change nothing until
    // resetAllForTest. Negative sizes are taken as 0.
    if (mData.empty()) mData.assign(static_cast<size_t>(std::max(sizeIn, 0)), nullptr);
    if (mCategoryCapacity == 0) mCategoryCapacity = std::max(categorySizeIn, 0);
}

cAbilityData* DBAbility::getSafe(int32_t id) {
    // The check is against capacity and not mTotal, so an id in the unfilled part passes it and
    // still yields nullptr from the empty slot.
    if (id < 0 || id >= static_cast<int32_t>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(id)];
}

// Compares the original name, not the translated one. If two rows share a name, the one registered
// first is returned.
cAbilityData* DBAbility::getFromName(const std::string& nameIn) {
    for (int32_t i = 0; i < mTotal; ++i)
        if (mData[static_cast<size_t>(i)] && mData[static_cast<size_t>(i)]->mLanguage.mNameOriginal == nameIn)
            return mData[static_cast<size_t>(i)];
    return nullptr;
}

std::string DBAbility::getNameSafe(int32_t id) {
    if (id < 0 || id >= mTotal || !mData[static_cast<size_t>(id)]) return "Null abilit";
    return mData[static_cast<size_t>(id)]->getName();
}

// Treats the pages of all categories as one run. With categories of 2 and 3 pages, pageIn 3 is
// page 1 of the second category, and pageCountOut is 5. The loop goes on after a match because it
// also counts the total. If pageIn is out of range, categoryOut and pageOut keep what the caller
// put in them.
void DBAbility::resolveAbilityCategoryFromPageIndex_AndGetMaxPagesToo(int32_t pageIn, cAbilityCategory*& categoryOut,
                                                                      cAbilityCategoryPage*& pageOut,
                                                                      int32_t& pageCountOut) {
    int32_t running = 0;
    for (int32_t c = 0; c < mTotal_CategoryData; ++c) {
        cAbilityCategory* cat = mCategoryData[static_cast<size_t>(c)].get();
        for (int32_t p = 0; p < cat->mTotalPages; ++p, ++running) {
            if (running != pageIn) continue;
            categoryOut = cat;
            pageOut = cat->mPages[static_cast<size_t>(p)].get();
        }
    }
    pageCountOut = running;
}

// Starts at a random entry and walks on with wrap-around, so each entry is tried at most once:
// with 4 entries and start 3 the order is 3, 0, 1, 2. The result is nullptr when all are locked,
// which includes a null player, since isLocked then returns true.
cAbilityData* DBAbility::getRandomAbility(const cPlayerData* p, const std::vector<cAbilityData*>* listIn) {
    if (!listIn || listIn->empty()) return nullptr;
    const int n = static_cast<int>(listIn->size());
    const int start = cUtil::randomInt(0, n);
    for (int k = 0; k < n; ++k) {
        cAbilityData* a = (*listIn)[static_cast<size_t>((start + k) % n)];
        if (a && !a->isLocked(p)) return a;
    }
    return nullptr;
}

void DBAbility::resetToEmpty_ForNewGame() {
    for (int32_t i = 0; i < mTotal; ++i)
        if (mData[static_cast<size_t>(i)]) mData[static_cast<size_t>(i)]->resetToEmpty_ForNewGame();
}

bool DBAbility::canUnlockAbility(const cPlayerData* p, const cAbilityData* ab) {
    if (!ab) return false;
    if (ab->mParentAbility && ab->mParentAbility->isLocked(p)) return false;
    return cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(ab->mLock_ActualValueStoredInPlayerData,
                                                                  p ? p->mLinkedEntity : nullptr, true, false);
}

// The same decision as the overload above, but with a reason for the player. A null ability
// returns false and leaves errorInOut as it was.
bool DBAbility::canUnlockAbility(const cPlayerData* p, const cAbilityData* ab, std::string& errorInOut) {
    if (!ab) return false;
    // The parent comes first, and alone: its coins are not consulted.
    if (ab->mParentAbility && ab->mParentAbility->isLocked(p)) {
        errorInOut = cLanguage::ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST(ab->mParentAbility);
        return false;
    }
    return cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(
        ab->mLock_ActualValueStoredInPlayerData, p ? p->mLinkedEntity : nullptr, true, false, errorInOut);
}

bool DBAbility::cr(cAbilityData* refIn, int32_t baseTypeIn, int32_t subTypeIn, cAbilityTargetingData* targetingIn,
                   int32_t scriptedAttackIn, int32_t tierIn, cAbilityCategory* categoryIn, cSkillData* skillIn,
                   cSkillData* skillExtraIn, const cLanguageContainer& languageIn, cLock* lockIn, float potencyIn,
                   float cooldownIn, float manaCostIn, float staminaCostIn, cStatusData* statusIn,
                   cProjectileData* projectileIn, const std::string& iconNameIn, bool removeStealthIn,
                   bool usableOnMountIn, std::shared_ptr<cAction> actionIn) {
    if (!refIn) return false;
    // mTotal is the next free row. Before setArraySize the capacity is 0, so the call is logged
    // and refused, and refIn stays unchanged.
    if (mTotal >= static_cast<int32_t>(mData.size())) {
        pf::logError("DBAbility::cr - row {} is past the table's capacity of {}", mTotal, mData.size());
        return false;
    }
    mData[static_cast<size_t>(mTotal)] = refIn;
    // This index is also the position of the ability's flag in each player's mAbilityLocked.
    // Changing the order of the cr calls therefore changes which flag belongs to which ability.
    refIn->mIndexInDatabase = mTotal;
    refIn->mBaseType = baseTypeIn;
    refIn->mSubType = subTypeIn;
    refIn->mTargetingData = targetingIn;
    refIn->mScriptedAttack = scriptedAttackIn;
    refIn->mTier = tierIn;
    refIn->mAbilityCategory = categoryIn;
    refIn->mSkillData = skillIn;
    refIn->mSkillData_Extra = skillExtraIn;
    refIn->mLanguage = languageIn;
    refIn->mPotency = potencyIn;
    refIn->mLinkedStatusData = statusIn;
    refIn->mLinkedProjectileData = projectileIn;
    refIn->mCooldown_DelayMS = cooldownIn;
    refIn->mCost_Mana = manaCostIn;
    refIn->mCost_Stamina = staminaCostIn;
    refIn->mOnUse_RemoveStealthFromUser = removeStealthIn;
    refIn->mMount_CanBeUsedOnMount = usableOnMountIn;
    refIn->mActionOnProcess = std::move(actionIn);
    refIn->mLock_ActualValueStoredInPlayerData = lockIn;
    // The unlock lives in each player's data, so the lock itself is never remembered as open.
    if (lockIn) lockIn->mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame = true;
    refIn->mIconName = iconNameIn;
    // The icon is looked up once, here. If the atlas is not loaded yet, the sprite stays null,
    // though the name is kept in mIconName.
    refIn->mSprite =
        cGameSettings::mSpriteAtlas_AbilityIcons ? cGameSettings::mSpriteAtlas_AbilityIcons->find(iconNameIn) : nullptr;
    ++mTotal;
    return true;
}

cAbilityCategory* DBAbility::crCategory(cAbilityCategory*& refIn, const std::string& nameIn) {
    if (mTotal_CategoryData >= mCategoryCapacity) {
        pf::logError("DBAbility::crCategory - category {} is past the table's capacity of {}", mTotal_CategoryData,
                     mCategoryCapacity);
        refIn = nullptr;
        return nullptr;
    }
    // Each category has its own allocation, so the pointer given out through refIn stays valid
    // when the vector grows.
    mCategoryData.push_back(std::make_unique<cAbilityCategory>());
    refIn = mCategoryData.back().get();
    refIn->mName = nameIn;
    ++mTotal_CategoryData;
    return refIn;
}

// Only the pointers to rows are dropped, but the categories are destroyed, so category pointers
// kept elsewhere must not be used afterwards. With the capacities back at zero, setArraySize takes
// effect again.
void DBAbility::resetAllForTest() {
    mData.clear();
    mCategoryData.clear();
    mCategoryCapacity = 0;
    mTotal = 0;
    mTotal_CategoryData = 0;
    mUseableSpellsForPlayerAI_Generic.clear();
    mUseableSpellsForPlayerAI_Healing.clear();
    mUseableSpellsForPlayerAI_Creature.clear();
}

// ---- Rows and categories ----

cAbilityData* cAbilityData::addChild(cAbilityData* childIn) {
    // An ability has one child link, so a second call replaces it, while the earlier child still
    // names this ability as its parent. Returning the child lets calls be chained:
    // a->addChild(b)->addChild(c) nests c under b.
    mChildAbility = childIn;
    if (childIn) childIn->mParentAbility = this;
    return childIn;
}

bool cAbilityData::isLocked(const cPlayerData* p) const {
    // Anything that cannot be looked up counts as locked: no player, a row not yet registered, or
    // an index past the end of the player's list.
    if (!p || mIndexInDatabase < 0 || mIndexInDatabase >= static_cast<int32_t>(p->mAbilityLocked.size())) return true;
    return p->mAbilityLocked[static_cast<size_t>(mIndexInDatabase)];
}

bool cAbilityData::isLocked_(const cPlayerData* p, bool& parentIsLockedOut) const {
    if (!isLocked(p)) {
        parentIsLockedOut = false;
        return false;
    }
    // The output is written on both paths, so the caller need not set it first. It is true only
    // when the ability and its parent are both locked.
    parentIsLockedOut = mParentAbility && mParentAbility->isLocked(p);
    return true;
}

int cAbilityData::getAbilityCoinsRequired() const {
    return mLock_ActualValueStoredInPlayerData ? mLock_ActualValueStoredInPlayerData->mRequirementInt1 : 0;
}

int cAbilityData::calcNestLevel_Slow() const {
    int n = 0;
    // A root ability gives 0, its child 1 and its grandchild 2. The limit of 100 ends the walk if
    // the parent links form a circle, and the answer is then 0.
    for (const cAbilityData* a = mParentAbility; a; a = a->mParentAbility)
        if (++n > 100) return 0;
    return n;
}

cAbilityCategoryPage* cAbilityCategory::addPage(std::vector<cAbilityData*> dataIn) {
    if (mPages.capacity() == 0) mPages.reserve(3);
    if (mPages.size() == mPages.capacity()) mPages.reserve(mPages.capacity() + 3);
    auto page = std::make_unique<cAbilityCategoryPage>();
    // The index is taken before mTotalPages goes up, so pages count from 0 within their category.
    page->mPageIndex = mTotalPages;
    page->mData = std::move(dataIn);
    mPages.push_back(std::move(page));
    ++mTotalPages;
    return mPages.back().get();
}
