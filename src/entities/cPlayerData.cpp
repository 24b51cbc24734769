// The player character's record: attributes, cooldowns, sprint, the party list and the recalculation.
#include "entities/cPlayerData.h"

#include <algorithm>

#include "combat/DBAbility.h"
#include "combat/DBElement.h"
#include "combat/cAbilityData.h"
#include "combat/cBuff.h"
#include "combat/cFormulaManager.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/DBSkill.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerHitDirection.h"
#include "input/cInputManager.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/cEquipSlotData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/cInteractionManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cHotbar.h"

// Keeps one character's running state: attributes, skills, equipment, cooldowns, sprint and the
// creatures in party and storage. The per-table lists are indexed by database position, and
// syncToTables brings them in line with the loaded tables before code relies on them. update_Fixed
// drives the time-based parts once per physics step, while recalcAsPlayer rebuilds the derived
// stats in a fixed order: reset, passives, equipment, then skills and pools. Creature records are
// owned in one list, and the party and storage lists only point at them, so a record must leave
// those lists before it is destroyed.
cPlayerData::cPlayerData(cEntity* e)
    : mInventoryBank(std::make_unique<cInventory>(nullptr, true, 10)),
      mCardInventory(std::make_unique<cCardInventory_Player>(this)),
      mHotbarMain(std::make_unique<cHotbar>(cGameSettings::GUI_HOTBAR_TOTALSLOTS_TOTAL)) {
    mLinkedEntity = e;
    // A null entity, or one without an object or the named child, simply leaves the record without
    // an interaction manager; update_Fixed checks for that before using it.
    if (pf::Object* o = e ? e->object() : nullptr)
        if (pf::Object* child = o->findChild(cInteractionManager::CHILD_NAME)) {
            mInteractionManager = child->getComponent<cInteractionManager>();
            if (mInteractionManager) mInteractionManager->mBelongToEntity = e;
        }
    syncToTables();
    attribute_ResetToEmpty_ForLoading();
}

// Defaulted here rather than in the header because deleting what the unique_ptr members hold needs
// complete types, which the includes above provide.
cPlayerData::~cPlayerData() = default;

// Syncs first so that a skill added to the table since the last call has an entry. The pointer
// leads into mSkill, and a rebuild in syncToTables destroys those entries, so do not keep it
// across a change of tables.
cSkill* cPlayerData::skill_Get(const cSkillData* skillIn) {
    syncToTables();
    if (!skillIn || skillIn->mIndexInDatabase < 0 || skillIn->mIndexInDatabase >= static_cast<int>(mSkill.size()))
        return nullptr;
    return &mSkill[static_cast<size_t>(skillIn->mIndexInDatabase)];
}

// Cheap to call repeatedly: when the sizes already match, nothing is touched and the stored state
// survives. Lists that only grow keep their old values, while those that are cleared and rebuilt
// start from fresh entries.
void cPlayerData::syncToTables() {
    // Growing from the current size leaves existing skills and their levels alone: with 4 entries
    // and a table of 6, only indices 4 and 5 are added.
    for (int i = static_cast<int>(mSkill.size()); i < DBSkill::mTotal; ++i)
        mSkill.emplace_back(DBSkill::get(i));
    // Any size mismatch rebuilds all slots, so whatever the old slots pointed at is no longer
    // equipped after it.
    if (mEquipSlot.size() != static_cast<size_t>(DBEquipSlot::mTotal)) {
        mEquipSlot.clear();
        for (int i = 0; i < DBEquipSlot::mTotal; ++i)
            mEquipSlot.emplace_back(i);
    }
    if (mAbilityLocked.size() < static_cast<size_t>(DBAbility::mTotal)) {
        // New abilities start locked and ready. Both lists are resized together, which lets
        // ability_SetSavedState check the size of one before writing to both.
        mAbilityLocked.resize(static_cast<size_t>(DBAbility::mTotal), true);
        mAbilityCooldown_TimeLeft.resize(static_cast<size_t>(DBAbility::mTotal), 0.0f);
    }
    if (mCooldown_TimeLeft.size() < static_cast<size_t>(DBItem::mTotal))
        mCooldown_TimeLeft.resize(static_cast<size_t>(DBItem::mTotal), 0.0f);
    // Still unequal after the growing loop means the table has shrunk, so the entries no longer
    // match it and are all made again.
    if (mSkill.size() != static_cast<size_t>(DBSkill::mTotal)) {
        mSkill.clear();
        for (int i = 0; i < DBSkill::mTotal; ++i)
            mSkill.emplace_back(DBSkill::getSafe(i));
    }
    // Only the count is compared; one entry is made per soul-bound kind, in the order of that
    // array.
    if (mSoulBindData.size() != DBItem::mSoulBound_ArrayForPlayers.size()) {
        mSoulBindData.clear();
        for (cItemData* kind : DBItem::mSoulBound_ArrayForPlayers)
            mSoulBindData.push_back(std::make_unique<cSoulBindData>(this, kind));
    }
}

void cPlayerData::skill_ResetToEmpty_ForLoading() {
    for (cSkill& s : mSkill)
        s.reset();
}

void cPlayerData::soulBind_ResetForNewGame() {
    for (auto& s : mSoulBindData)
        s->resetForNewGame();
}

// ---- Reset and attributes ---------------------------------------------------------------------------

void cPlayerData::attribute_ResetToEmpty_ForLoading() {
    // The new-game values go in as manually added points, so attribute_RecalcPointsLeft counts
    // them as used and balances them with ATTRIBUTE_NEWGAMEVAL_TOTAL.
    for (int i = 0; i < ATTRIBUTE_MAX; ++i) {
        const size_t a = static_cast<size_t>(i);
        mAttribute_ManuallyAdded[a] = cGameSettings::ATTRIBUTE_NEWGAMEVAL[a];
        mAttribute_FoundByMap[a] = 0;
        mAttribute_CurrentlyEditing_PendingConfirm[a] = 0;
        mAttribute_Total[a] = mAttribute_ManuallyAdded[a];
    }
    mAttribute_PointsToSpend = 0;
}

void cPlayerData::cooldown_ResetToEmpty_ForLoading() {
    // The scan bound mCooldown_HighestActiveCooldownFound may stay as it is: it only limits how
    // far cooldown_Update looks, and with the active flag off that scan is skipped.
    std::fill(mCooldown_TimeLeft.begin(), mCooldown_TimeLeft.end(), 0.0f);
    mCooldown_IsActive = false;
}

void cPlayerData::equip_ResetToEmpty_ForLoading() {
    for (cEquipSlot& s : mEquipSlot)
        s.reset();
}

// Points still being edited are left out, so they have no effect on stats until they are confirmed
// into the manually added ones.
void cPlayerData::attribute_RecalcTotals() {
    for (size_t a = 0; a < mAttribute_Total.size(); ++a)
        mAttribute_Total[a] = mAttribute_ManuallyAdded[a] + mAttribute_FoundByMap[a];
}

// Pending points count as spent, so the editor cannot hand out the same point twice; points found
// on maps are free and do not count. For example, if a level awarded 3 points and the new-game
// total were 10, level 4 would give 22, and 15 added plus 2 pending would leave 5.
void cPlayerData::attribute_RecalcPointsLeft() {
    int used = 0;
    for (size_t a = 0; a < mAttribute_Total.size(); ++a)
        used += mAttribute_ManuallyAdded[a] + mAttribute_CurrentlyEditing_PendingConfirm[a];
    mAttribute_PointsToSpend =
        mLevel * cGameSettings::ATTRIBUTE_POINTSAWARDEDEACHLEVEL + cGameSettings::ATTRIBUTE_NEWGAMEVAL_TOTAL - used;
}

void cPlayerData::attribute_ResetCurrentlyEditingPoints() {
    mAttribute_CurrentlyEditing_PendingConfirm.fill(0);
    attribute_RecalcPointsLeft();
}

// ---- Queries ----------------------------------------------------------------------------------------

cEntity* cPlayerData::creatureParty_GetSafe(int indexIn) const {
    // Bounded by the count in use, not by the list's size, because the list grows in blocks and
    // its tail is empty.
    return indexIn >= 0 && indexIn < mCreatureParty_EntityList_Total
               ? mCreatureParty_EntityList[static_cast<size_t>(indexIn)]
               : nullptr;
}

// Looks at the slots themselves instead of a cached result, so it is right even before
// recalcAsPlayer has walked the equipment. A negative secondary index means there is no such slot.
bool cPlayerData::equip_HasWeapon_Slow() const {
    auto holdsWeapon = [this](int slot) {
        if (slot < 0 || slot >= static_cast<int>(mEquipSlot.size())) return false;
        const cItem* item = mEquipSlot[static_cast<size_t>(slot)].mItem;
        return item && item->mItemData && item->mItemData->isWeapon();
    };
    return holdsWeapon(DBEquipSlot::mEquipSlotIndex_Weapon_Main) ||
           (DBEquipSlot::mEquipSlotIndex_Weapon_Secondary >= 0 &&
            holdsWeapon(DBEquipSlot::mEquipSlotIndex_Weapon_Secondary));
}

bool cPlayerData::equip_GetIsEquipped(const cItemData* kindIn) const {
    for (const cEquipSlot& s : mEquipSlot)
        if (s.mItem && s.mItem->mItemData == kindIn) return true;
    return false;
}

// An index outside the list counts as ready, so an item without a cooldown entry is never held
// back. Item times may end slightly below zero, hence the comparison with <= 0.
bool cPlayerData::cooldown_IsReady(int itemIndexIn) const {
    return itemIndexIn < 0 || itemIndexIn >= static_cast<int>(mCooldown_TimeLeft.size()) ||
           mCooldown_TimeLeft[static_cast<size_t>(itemIndexIn)] <= 0;
}

bool cPlayerData::shouldBeOnMap() const {
    return mPlayerState == STATE_ACTIVE_IN_PARTY || mPlayerState == STATE_WAITING_ON_MAP ||
           mPlayerState == STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
}

// The two answers differ for a benched member, who is respawned but not teleported. One waiting
// but not unlocked yet gets neither, although shouldBeOnMap is true for them.
bool cPlayerData::shouldBeRespawned_InRespawnAllEntities(bool& shouldBeTeleported) const {
    shouldBeTeleported = mPlayerState == STATE_ACTIVE_IN_PARTY || mPlayerState == STATE_WAITING_ON_MAP;
    return mPlayerState == STATE_ACTIVE_IN_PARTY || mPlayerState == STATE_BENCHED_AND_HIDDEN ||
           mPlayerState == STATE_WAITING_ON_MAP;
}

// ---- Changes ----------------------------------------------------------------------------------------

void cPlayerData::creatureParty_Add(cEntity* e) {
    // No size limit here: the party rules refuse an eleventh member.
    if (mCreatureParty_EntityList_Total >= static_cast<int>(mCreatureParty_EntityList.size()))
        mCreatureParty_EntityList.resize(mCreatureParty_EntityList.size() + 5, nullptr);
    // Writes at the old count and then raises it, keeping the used entries together at the front.
    // The entry is stored even when the entity has no party record; only the leader link depends
    // on one.
    mCreatureParty_EntityList[static_cast<size_t>(mCreatureParty_EntityList_Total++)] = e;
    if (e && e->mCreaturePartyData) e->mCreaturePartyData->mCreatureParty_BelongToPartyLeader = mLinkedEntity;
}

// Takes the entity out of the list without destroying its record. The order of the others is kept:
// removing B from A, B, C leaves A, C and an empty last entry.
void cPlayerData::creatureParty_RemoveAndBump_FromGameChangerOnly(cEntity* e) {
    auto begin = mCreatureParty_EntityList.begin();
    auto end = begin + mCreatureParty_EntityList_Total;
    auto it = std::find(begin, end, e);
    if (it == end) return;
    // Copying forward is valid on this overlapping range because the target starts before the
    // source.
    std::copy(it + 1, end, it);
    --mCreatureParty_EntityList_Total;
    mCreatureParty_EntityList[static_cast<size_t>(mCreatureParty_EntityList_Total)] = nullptr;
}

// Stores a bare pointer and takes no ownership; that is the job of creatureParty_Adopt.
void cPlayerData::creatureParty_Storage_Add(cCreatureParty* c) {
    if (!c) return;
    if (mCreatureParty_Storage_Total >= static_cast<int>(mCreatureParty_Storage.size()))
        mCreatureParty_Storage.resize(mCreatureParty_Storage.size() + 5, nullptr);
    mCreatureParty_Storage[static_cast<size_t>(mCreatureParty_Storage_Total++)] = c;
}

// The result tells the caller whether the record was in storage at all. Ownership is unchanged, so
// a record taken out here still lives until creatureParty_Forget or a full reset.
bool cPlayerData::creatureParty_Storage_RemoveAndBump_FromGameChangerOnly(const cCreatureParty* c) {
    auto begin = mCreatureParty_Storage.begin();
    auto end = begin + mCreatureParty_Storage_Total;
    auto it = std::find(begin, end, c);
    if (it == end) return false;
    std::copy(it + 1, end, it);
    --mCreatureParty_Storage_Total;
    mCreatureParty_Storage[static_cast<size_t>(mCreatureParty_Storage_Total)] = nullptr;
    return true;
}

cCreatureParty* cPlayerData::creatureParty_Storage_GetSafe(int indexIn) const {
    return indexIn >= 0 && indexIn < mCreatureParty_Storage_Total ? mCreatureParty_Storage[static_cast<size_t>(indexIn)]
                                                                  : nullptr;
}

// Compares addresses only and never reads through the argument. Null gives false, since
// creatureParty_Adopt never puts a null in the list.
bool cPlayerData::creatureParty_Owns(const cCreatureParty* c) const {
    for (const auto& r : mCreatureParty_Records)
        if (r.get() == c) return true;
    return false;
}

cCreatureParty* cPlayerData::creatureParty_Adopt(std::unique_ptr<cCreatureParty> c) {
    if (!c) return nullptr;
    // The record is already in the list, so the incoming pointer must let go of it; otherwise it
    // would delete the record on return and leave the list with a dangling owner.
    if (creatureParty_Owns(c.get())) return c.release();
    mCreatureParty_Records.push_back(std::move(c));
    return mCreatureParty_Records.back().get();
}

// Accepts a bare pointer from any holder and ends with exactly one owner. Null and already owned
// records pass straight through, so repeated calls do no harm. After the call the caller must not
// delete the record.
cCreatureParty* cPlayerData::creatureParty_Adopt(cCreatureParty* c) {
    if (!c || creatureParty_Owns(c)) return c;
    // A record its entity made for itself changes hands rather than having two owners.
    if (c->mLinkedEntity)
        if (std::unique_ptr<cCreatureParty> owned = c->mLinkedEntity->creatureParty_ReleaseOwned(c))
            return creatureParty_Adopt(std::move(owned));
    // No entity gave up ownership, so the bare pointer itself is taken as the owning one from here
    // on.
    return creatureParty_Adopt(std::unique_ptr<cCreatureParty>(c));
}

// Erasing the entry destroys the record. The party list, the storage list and an entity's
// mCreaturePartyData are not touched, so they must stop pointing at it first.
void cPlayerData::creatureParty_Forget(const cCreatureParty* c) {
    for (auto it = mCreatureParty_Records.begin(); it != mCreatureParty_Records.end(); ++it)
        if (it->get() == c) {
            mCreatureParty_Records.erase(it);
            // Returns at once because the erase invalidates the iterator, and a record appears
            // only once in the list.
            return;
        }
}

// Zero means no id has been given, so it must not match records that have none. Party members are
// searched before storage, and the first match wins.
cCreatureParty* cPlayerData::creatureParty_FindByConfirmId(int32_t idIn) const {
    if (idIn == 0) return nullptr;
    for (int i = 0; i < mCreatureParty_EntityList_Total; ++i) {
        cEntity* e = mCreatureParty_EntityList[static_cast<size_t>(i)];
        if (e && e->mCreaturePartyData && e->mCreaturePartyData->mConfirmId == idIn) return e->mCreaturePartyData;
    }
    for (int i = 0; i < mCreatureParty_Storage_Total; ++i) {
        cCreatureParty* c = mCreatureParty_Storage[static_cast<size_t>(i)];
        if (c && c->mConfirmId == idIn) return c;
    }
    return nullptr;
}

// Order matters: members are detached while the records still exist, because the ownership test
// needs the list, and the records are destroyed only after both pointer lists are empty.
void cPlayerData::creatureParty_ResetToEmpty_ForLoading() {
    for (int i = 0; i < mCreatureParty_EntityList_Total; ++i) {
        cEntity* e = mCreatureParty_EntityList[static_cast<size_t>(i)];
        // A member entity goes back to its pool without the record it is about to lose.
        if (e && creatureParty_Owns(e->mCreaturePartyData)) {
            e->mCreaturePartyData = nullptr;
            e->setActive(false);
        }
    }
    // The lists keep their length and only lose their contents, so later additions reuse the room.
    std::fill(mCreatureParty_EntityList.begin(), mCreatureParty_EntityList.end(), nullptr);
    mCreatureParty_EntityList_Total = 0;
    std::fill(mCreatureParty_Storage.begin(), mCreatureParty_Storage.end(), nullptr);
    mCreatureParty_Storage_Total = 0;
    mCreatureParty_Records.clear();
}

// Replaces any time left rather than adding to it. Syncing first gives items added to the table
// since the last call an entry to write to.
void cPlayerData::cooldown_Set(int itemIndexIn, float secondsIn) {
    syncToTables();
    if (itemIndexIn < 0 || itemIndexIn >= static_cast<int>(mCooldown_TimeLeft.size())) return;
    mCooldown_TimeLeft[static_cast<size_t>(itemIndexIn)] = secondsIn;
    mCooldown_IsActive = true;
    // The bound is one past the highest index used, and it only rises: a cooldown on item 7 makes
    // it 8, and a later one on item 3 leaves it there.
    if (itemIndexIn >= mCooldown_HighestActiveCooldownFound) mCooldown_HighestActiveCooldownFound = itemIndexIn + 1;
}

// A request lasts for one physics step, since sprint_Update clears it, so it has to be repeated
// for as long as the sprint should go on.
void cPlayerData::sprintRequest() {
    if (mLinkedEntity && mLinkedEntity->mIsDead) return;
    mSprint_Active_StillRequesting = true;
}

// Switches the state without checking sprint_CanSprint or taking SP. Stopping also drops the
// request and puts the speed multiplier back to 1.
void cPlayerData::sprint_SetActive_DontUseThisForRequests(bool valIn) {
    mSprint_Active = valIn;
    if (valIn) {
        mSprint_CurrentMult = cGameSettings::PLAYER_MOVEMENT_SPEEDMULT_SPRINT;
    } else {
        mSprint_Active_StillRequesting = false;
        mSprint_CurrentMult = 1;
    }
}

bool cPlayerData::sprint_CanSprint() const {
    if (!cGameSettings::RULE_ENTITY_CANSPRINT || !mLinkedEntity) return false;
    // Starting needs more than 10 SP, but a running sprint may go on down to zero. At 8 SP a
    // runner keeps running, yet could not begin again after stopping; the gap prevents rapid
    // switching on and off near empty.
    if (mStatSP <= 0 || (mStatSP <= 10 && !mSprint_Active)) return false;
    if (mLinkedEntity->mIsDead || mLinkedEntity->isInMount()) return false;
    // Only an entity steered by a seat that has an input manager can sprint, and only while that
    // seat gives some movement.
    const cPlayer* seat = mLinkedEntity->mControlledByPlayer;
    const cInputManager* im = seat ? seat->mInputManager_Mem.get() : nullptr;
    if (!im || im->mMovementVector.sqrLength() <= 0) return false;
    // Wading deep enough holds a runner back.
    return !mLinkedEntity->submerge_IsSubmerged_EnoughToCancelSprint();
}

// Starting and paying happen in different steps: the step that starts the sprint takes no SP, and
// each later one takes 20 SP per second of step time, which is 0.4 at a step of 0.02 s.
void cPlayerData::sprint_Update() {
    const bool can = sprint_CanSprint();
    if (mSprint_Active) {
        if (can && mSprint_Active_StillRequesting)
            cGameChanger::modifySP(mLinkedEntity, -20.0f * pf::Time::fixedDeltaTime());
        else
            sprint_SetActive_DontUseThisForRequests(false);
    } else if (mSprint_Active_StillRequesting && can) {
        sprint_SetActive_DontUseThisForRequests(true);
    }
    // Cleared whatever happened above, so a request refused now does not start a sprint later on
    // its own.
    mSprint_Active_StillRequesting = false;
}

void cPlayerData::update_Fixed(float deltaIn) {
    cooldown_Update(deltaIn);
    // Stops counting once it reaches 10, so larger values mean no more than "at least about ten
    // seconds".
    if (mTimeSinceLastMoved < 10) mTimeSinceLastMoved += deltaIn;
    sprint_Update();
    if (mInteractionManager) {
        mInteractionManager->updateManual();
        // Off and on now and then, so whatever changed while in range is reported anew.
        if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_5000ms())
            if (pf::Object* o = mInteractionManager->object()) {
                o->setActive(false);
                o->setActive(true);
            }
    }
    // Counts down to zero or slightly below, so it should be tested with > 0, not compared with
    // zero exactly.
    if (mImmortalAfterRespawn > 0) mImmortalAfterRespawn -= deltaIn;
    if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_5000ms())
        for (auto& s : mSoulBindData)
            s->update_Every5S();
}

void cPlayerData::cooldown_Update(float deltaIn) {
    // Ability cooldowns run in real step time: slow motion does not slow them (item cooldowns it does).
    const float raw = pf::Time::fixedDeltaTime();
    // Runs before the early return below because mCooldown_IsActive speaks for item cooldowns
    // only.
    for (float& c : mAbilityCooldown_TimeLeft)
        if (c > 0) c = std::max(0.0f, c - raw);
    if (!mCooldown_IsActive) return;
    bool any = false;
    const int top = std::min(mCooldown_HighestActiveCooldownFound, static_cast<int>(mCooldown_TimeLeft.size()));
    for (int i = 0; i < top; ++i) {
        float& c = mCooldown_TimeLeft[static_cast<size_t>(i)];
        if (c > 0) {
            // Set from the value before the subtraction, so the step in which the last cooldown
            // ends still counts as active and the next scan turns the flag off.
            any = true;
            c -= deltaIn;
        }
    }
    mCooldown_IsActive = any;
}

// ---- Recalculation ----------------------------------------------------------------------------------

void cPlayerData::recalcAsPlayer() {
    syncToTables();
    cEntity* e = mLinkedEntity;
    // The steering seat's main side panel rebuilds, since what it shows may have changed.
    if (e && e->mControlledByPlayer && e->mControlledByPlayer->mPlayerWindow &&
        e->mControlledByPlayer->mPlayerWindow->mWindow_SmartBoxMain)
        e->mControlledByPlayer->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    // Totals come first because the dexterity bonus below and the later formulas work from them.
    attribute_RecalcTotals();
    attribute_RecalcPointsLeft();
    recalcAsPlayer_ResetBuffs();
    recalcAsPlayer_Passives();
    // This and the other movement bonuses are added to the entity's own figure, which
    // recalcAsPlayer_ResetBuffs does not reset. It has to start fresh before each recalculation,
    // or the bonuses would pile up.
    if (e)
        e->mBuff_MovementSpeed +=
            cGameSettings::PLAYER_MOVEMENT_MULTFROMDEX * static_cast<float>(mAttribute_Total[ATTRIBUTE_DEX]);
    // Has to follow the reset, which would wipe it. Only the base value is set, so a multiplier
    // from a passive stays in place.
    if (!equip_HasWeapon_Slow())
        mElementStats_Attack.mStat[cElementStats::ELEMENT_PHYSICAL] = BARE_HANDS_PHYSICAL_ATTACK;
    recalcAsPlayer_Equipment();
    recalcAsPlayer_SkillsAndTotals();
    if (e && e->mExtension_Mount && e->mExtension_Mount->mCurrentMount)
        cGameChangerBH::mount_SyncSpineGraphicToEntity(e->mExtension_Mount->mCurrentMount, e);
}

void cPlayerData::recalcAsPlayer_ResetBuffs() {
    mAI_HasRangedAttack_FullyRanged = false;
    mElementStats_Attack.reset();
    mElementStats_Defence.reset();
    mBuff_Spell_AttackMult_FromBuild = mBuff_Spell_AttackMult_FromStatusOrEquip =
        mBuff_Spell_RestorativeMult_FromBuild = 1;
    mBuff_StealthValue = 0;
    mBuff_EXPGainMult = mBuff_SkillEXPGainMult = 1;
    mAutoIdentifyItems = mAllowHitFriendlyNPCs = false;
    mCurrentWeapon_ResolvedProjectileDataContainer = nullptr;
    mBuff_Ability_HPMult = mBuff_Ability_Creature_CapturingMult = mBuff_Ability_Creature_RaisingMult =
        mBuff_Ability_CraftmanshipMult = 1;
    mEquipBuffTotal_HPMult = 1;
    mEquipment_PercentageOfArmour_Agile = mEquipment_PercentageOfArmour_Heavy = mEquipment_PercentageOfArmour_Magic = 0;
    mCurrentWeaponHitData.reset_FromPlayerRecalc();
}

// Passive abilities, in table order.
void cPlayerData::recalcAsPlayer_Passives() {
    cEntity* e = mLinkedEntity;
    for (int i = 0; i < DBAbility::mTotal; ++i) {
        const cAbilityData* a = DBAbility::mData[static_cast<size_t>(i)];
        // The size check comes before the lock is read, so an ability without an entry counts as
        // locked.
        if (!a || a->mBaseType != DBAbility::BASETYPE_PASSIVE || static_cast<size_t>(i) >= mAbilityLocked.size() ||
            mAbilityLocked[static_cast<size_t>(i)])
            continue;
        switch (a->mSubType) {
        case DBAbility::PASSIVETYPE_THP_MULT:
            mBuff_Ability_HPMult += a->mPotency;
            break;
        case DBAbility::PASSIVETYPE_PHYSICAL_ATTACK_MULT:
            mElementStats_Attack.mStat_MULT[cElementStats::ELEMENT_PHYSICAL] += a->mPotency;
            break;
        case DBAbility::PASSIVETYPE_PHYSICAL_DEFENCE_MULT:
            mElementStats_Defence.mStat_MULT[cElementStats::ELEMENT_PHYSICAL] += a->mPotency;
            break;
        case DBAbility::PASSIVETYPE_MOVEMENT_SPEED:
            if (e) e->mBuff_MovementSpeed += a->mPotency;
            break;
        case DBAbility::PASSIVETYPE_CREATURE_CAPTURING:
            mBuff_Ability_Creature_CapturingMult += a->mPotency;
            break;
        case DBAbility::PASSIVETYPE_CREATURE_RAISING:
            mBuff_Ability_Creature_RaisingMult += a->mPotency;
            break;
        case DBAbility::PASSIVETYPE_CRAFTMANSHIP:
            mBuff_Ability_CraftmanshipMult += a->mPotency;
            break;
        case DBAbility::PASSIVETYPE_AUTOIDENTIFY:
            mAutoIdentifyItems = true;
            break;
        default:
            break;
        }
    }
}

// What the walk over the equipment slots has seen so far.
struct cPlayerData::EquipTally {
    bool seenRanged = false, seenMelee = false, mainSet = false, secondarySet = false;
    cItemData* mainWeapon = nullptr;
    cPlayerHitDirection* arrow = nullptr;
    float agile = 0, heavy = 0, magic = 0;
};

// Equipment, in slot order: the weapons into the hit record, every counted piece's buffs, the armour shares.
void cPlayerData::recalcAsPlayer_Equipment() {
    cEntity* e = mLinkedEntity;
    EquipTally t;
    t.arrow = e && e->mControlledByPlayer ? e->mControlledByPlayer->mPlayerHitDirection : nullptr;
    for (size_t s = 0; s < mEquipSlot.size(); ++s) {
        const cEquipSlot& slot = mEquipSlot[s];
        const cItemData* kind = slot.mItem ? slot.mItem->mItemData : nullptr;
        if (!kind) continue;
        // The weapon is entered before the slot's dependency is checked, so a slot that does not
        // count loses its buffs but still shows in the hit record.
        const int side = recalcAsPlayer_EquipWeapon(static_cast<int>(s), kind, t);
        if (!recalcAsPlayer_EquipSlotCounts(slot)) continue;
        recalcAsPlayer_EquipBuffs(slot, kind, side, t);
    }
    // The flag is raised by any ranged weapon, so a mixed pair has to lower it again once all
    // slots have been seen.
    if (t.seenRanged && t.seenMelee) mAI_HasRangedAttack_FullyRanged = false;
    // Bare hands: a white arrow.
    if (t.arrow && !t.mainSet && !t.secondarySet) t.arrow->setColor(cColor::mColor_White, true);
    // Done after the walk with a fresh search of the slots, so a piece that was taken off is
    // cleared as well as a new one marked.
    for (auto& bind : mSoulBindData)
        bind->mCurrentlyHasThisEquipped = bind->mLinkedItemData && equip_GetIsEquipped(bind->mLinkedItemData);
    mEquipment_PercentageOfArmour_Agile = t.agile / ARMOUR_PIECES;
    mEquipment_PercentageOfArmour_Heavy = t.heavy / ARMOUR_PIECES;
    mEquipment_PercentageOfArmour_Magic = t.magic / ARMOUR_PIECES;
    if (e) e->mBuff_MovementSpeed += mEquipment_PercentageOfArmour_Heavy * HEAVY_ARMOUR_MOVEMENT;
}

// Enters a weapon into the hit record and returns the side its buffs belong to. Anything that is
// not a weapon in one of the two weapon slots gives WEAPONSIDE_NONE.
int cPlayerData::recalcAsPlayer_EquipWeapon(int index, const cItemData* kind, EquipTally& t) {
    // The aim arrow takes the colour of each weapon's skill in slot order, so with two weapons the second stands.
    auto colourArrow = [&](const cItemData* k) {
        if (t.arrow && k->mSkillData)
            t.arrow->setColor(k->mSkillData->mColor_Weapon_Equipped_TargetReticuleColor, true);
    };
    auto noteRange = [&](const cItemData* k) {
        if (k->mWeapon_IsRanged) {
            mAI_HasRangedAttack_FullyRanged = true;
            t.seenRanged = true;
        } else {
            t.seenMelee = true;
        }
    };
    if (index == DBEquipSlot::mEquipSlotIndex_Weapon_Main && kind->isWeapon()) {
        t.mainWeapon = const_cast<cItemData*>(kind);
        mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn = t.mainWeapon;
        mCurrentWeapon_ResolvedProjectileDataContainer = kind->mCombat_BaseProjectileDataContainer;
        colourArrow(kind);
        noteRange(kind);
        t.mainSet = true;
        return WEAPONSIDE_MAIN;
    }
    if (index == DBEquipSlot::mEquipSlotIndex_Weapon_Secondary && kind->isWeapon()) {
        int side = WEAPONSIDE_MAIN;
        // A two-handed weapon in the secondary slot acts as the main weapon: it fills the main
        // side and its buffs are counted there.
        if (kind->mWeapon_Is2H) {
            mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn = const_cast<cItemData*>(kind);
            mCurrentWeapon_ResolvedProjectileDataContainer = kind->mCombat_BaseProjectileDataContainer;
            t.mainSet = true;
        } else {
            mCurrentWeaponHitData.mWeapon_Secondary.mItemDataBasedOn = const_cast<cItemData*>(kind);
            cProjectileData_Container* set = kind->mCombat_BaseProjectileDataContainer;
            // A projectile set already resolved means the main slot supplied one, so a
            // dual-wielding set applies. It comes from the main weapon if that is ranged,
            // otherwise from this one. This relies on the main slot being visited first.
            if (mCurrentWeapon_ResolvedProjectileDataContainer)
                set = t.mainWeapon && t.mainWeapon->mWeapon_IsRanged
                          ? t.mainWeapon->mCombat_BaseProjectileDataContainer_WhenDualWielding
                          : kind->mCombat_BaseProjectileDataContainer_WhenDualWielding;
            mCurrentWeapon_ResolvedProjectileDataContainer = set;
            t.secondarySet = true;
            side = WEAPONSIDE_SECONDARY;
        }
        colourArrow(kind);
        noteRange(kind);
        return side;
    }
    return WEAPONSIDE_NONE;
}

// A slot that relies on another counts only while that one holds an item of the skill it asks for.
bool cPlayerData::recalcAsPlayer_EquipSlotCounts(const cEquipSlot& slot) const {
    const cEquipSlotData* row = slot.mEquipSlotData;
    if (!row || !row->mRelyOnOtherEquipSlotData) return true;
    const int other = row->mRelyOnOtherEquipSlotData->mIndexInDatabase;
    const cItem* otherItem = other >= 0 && other < static_cast<int>(mEquipSlot.size())
                                 ? mEquipSlot[static_cast<size_t>(other)].mItem
                                 : nullptr;
    return otherItem && otherItem->mItemData &&
           otherItem->mItemData->mSkillData == row->mRelyOnOtherEquipSlotData_MustHaveThisItemSkillEquipped;
}

void cPlayerData::recalcAsPlayer_EquipBuffs(const cEquipSlot& slot, const cItemData* kind, int weaponSide,
                                            EquipTally& t) {
    cEntity* e = mLinkedEntity;
    if (kind->mBaseType == cItemData::BASETYPE_AMMO)
        mCurrentWeaponHitData.mWeapon_Main.mItemDataAmmo = const_cast<cItemData*>(kind);
    // The kind's buffs, then the item's own; a weapon's count towards the side its own slot gave it, so two swords
    // of one kind each strengthen their own hand.
    const bool countsAsMain = weaponSide == WEAPONSIDE_MAIN;
    const bool countsAsSecondary = weaponSide == WEAPONSIDE_SECONDARY;
    const bool isWeapon = kind->isWeapon();
    auto applyBuff = [&](const cBuff& b, bool baseAttack) {
        // The entity gets the buff from every counted piece, armour included; only weapon buffs go
        // on to the hit record below.
        if (e) e->recalc_CalcFromBuff(&b, isWeapon, 1);
        if (!countsAsMain && !countsAsSecondary) return;
        recalcAsPlayer_AddWeaponAttackBuff(b, const_cast<cItemData*>(kind), countsAsMain, baseAttack);
        if (b.mActionOnHit) mCurrentWeaponHitData.addOnHitAction(*b.mActionOnHit, countsAsMain);
    };
    for (int b = 0; b < kind->mBuffTotal && b < static_cast<int>(kind->mBuff.size()); ++b)
        applyBuff(kind->mBuff[static_cast<size_t>(b)], true);
    // The item's own buffs are passed as not base attack, which denies them the skill bonus in
    // recalcAsPlayer_AddWeaponAttackBuff.
    if (slot.mItem->mUnique_Buffs)
        for (const cBuff& b : *slot.mItem->mUnique_Buffs)
            applyBuff(b, false);
    if (kind->mSubType == cItemData::SUBTYPE_ARMOUR_AGILE) t.agile += 1;
    if (kind->mSubType == cItemData::SUBTYPE_ARMOUR_HEAVY) t.heavy += 1;
    if (kind->mSubType == cItemData::SUBTYPE_ARMOUR_MAGIC) t.magic += 1;
}

// The spell multipliers, the defensive and rearing skills, then the pools and the experience goals that read them.
void cPlayerData::recalcAsPlayer_SkillsAndTotals() {
    cFormulaManagerBH::calc_SpellMults(this);
    mElementStats_Defence.mStat[cElementStats::ELEMENT_PHYSICAL] +=
        static_cast<float>(skill_GetLevel(DBSkillBH::rDefensivePhysical)) * 0.1f;
    mElementStats_Defence.mStat[cElementStats::ELEMENT_MAGICAL] +=
        static_cast<float>(skill_GetLevel(DBSkillBH::rDefensiveMagical)) * 0.1f;
    mBuff_Ability_Creature_RaisingMult += static_cast<float>(skill_GetLevel(DBSkillBH::rMonster_Rearing)) * 0.02f;
    if (mLinkedEntity) cFormulaManagerBH::calcTHP_Player(mLinkedEntity);
    cFormulaManagerBH::calcTMP_Player(this);
    cFormulaManagerBH::calcTSP_Player(this);
    // Without a formula manager the experience goals keep their previous values.
    if (cFormulaManager::mInstance) {
        mEXPTNL = cFormulaManager::mInstance->calcEXPTNL(this);
        for (cSkill& sk : mSkill)
            sk.mEXPTNL = cFormulaManager::mInstance->calcSkillEXPTNL(this, &sk);
    }
}

// Flat attack is scaled by attributes, and base buffs also by skill, with the two shares added
// together. An amount of 10 with shares of 0.2 and 0.1 gives 13 as a base buff and 12 as the
// item's own.
void cPlayerData::recalcAsPlayer_AddWeaponAttackBuff(const cBuff& b, cItemData* itemDataIn, bool isMainWeaponIn,
                                                     bool isBaseAttackIn) {
    // For the attack types mCustomInt1 holds the element index; a value outside the element range
    // is ignored, since it would index past the stats.
    const int element = b.mCustomInt1;
    if (element < 0 || element >= cElementStats::TOTAL) return;
    if (b.mType == cBuff::TYPE_ELEMENTAL_MOD_ATTACK) {
        const float attributes =
            cFormulaManagerBH::towardsAttack_Attributes_MeleeAndRanged_ItemBasedAttack_CalcAttributesContribution(
                this, itemDataIn, DBElement::getSafe(element));
        const float skill =
            isBaseAttackIn
                ? cFormulaManagerBH::towardsAttack_Attributes_MeleeAndRanged_ItemBasedAttack_CalcSkillContribution(
                      this, itemDataIn)
                : 0.0f;
        mCurrentWeaponHitData.addElementStat(element, b.mAmount * (1.0f + attributes + skill), isMainWeaponIn);
    } else if (b.mType == cBuff::TYPE_ELEMENTAL_MULT_ATTACK) {
        // Multipliers are passed on unscaled, because attributes and skill already work on the
        // flat amount.
        mCurrentWeaponHitData.addElementStat_MULT(element, b.mAmount, isMainWeaponIn);
    }
}

// Being const, it cannot sync the tables, so a skill without an entry yet reads as level 0;
// skill_Get creates the entry instead.
int32_t cPlayerData::skill_GetLevel(const cSkillData* skillIn) const {
    if (!skillIn || skillIn->mIndexInDatabase < 0 || skillIn->mIndexInDatabase >= static_cast<int>(mSkill.size()))
        return 0;
    return mSkill[static_cast<size_t>(skillIn->mIndexInDatabase)].mLevel;
}

// Restores one ability from a save. An id outside the table is logged and skipped, so one bad
// entry does not stop the rest from loading, and a negative cooldown is stored as 0, which means
// ready.
void cPlayerData::ability_SetSavedState(int abilityIdIn, bool lockedIn, float cooldownLeftIn) {
    if (abilityIdIn < 0 || abilityIdIn >= DBAbility::mTotal) {
        pf::logWarning("ability_SetSavedState - ability {} is outside the ability table", abilityIdIn);
        return;
    }
    syncToTables();
    if (static_cast<size_t>(abilityIdIn) >= mAbilityLocked.size()) return;
    mAbilityLocked[static_cast<size_t>(abilityIdIn)] = lockedIn;
    mAbilityCooldown_TimeLeft[static_cast<size_t>(abilityIdIn)] = std::max(cooldownLeftIn, 0.0f);
}
