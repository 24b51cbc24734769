// The entity pools and the life of a live entity: spawning, linking to a placeholder or to player
// data, deactivation and the resets the rules call.
#include "entities/cEntity.h"

#include "items/cInventory.h"

#include <algorithm>

#include "combat/DBFaction.h"
#include "combat/cBuff.h"
#include "combat/cElementStats.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cFactionData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cStatus.h"
#include "combat/cStatusData.h"
#include "content/DBFactionBH.h"
#include "content/DBStatusBH.h"
#include "core/cColor.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cAIManager.h"
#include "entities/cAIManagerBH.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntityData.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cEntityTemplates.h"
#include "entities/cPathFinding_2DTopDown_ResolvedPath.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "entities/cSpineHelper_HumanNPCSkin.h"
#include "entities/cSpineHelper_HumanNPCSkinOverride.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "minigames/fishing/cFishingGameData.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "story/cInteractionManager.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/cFadeManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapText_EntityName.h"

// ---- Pools ------------------------------------------------------------------------------------------

int cEntity::container_GrownLength(int lengthIn) {
    // Single precision, truncated: 20 -> 36 -> 64. A length of 0 or 1 would not grow at all.
    const int grown = static_cast<int>(static_cast<float>(lengthIn) * 1.8f);
    // The fallback guarantees at least one new slot: a length of 1 gives 1.8, truncated to 1, so 2
    // is returned.
    return grown > lengthIn ? grown : lengthIn + 1;
}

// Hands back a component in every case: a template that carries no entity component gets one added
// to its object. The caller still has to set the pool fields and run initFromJustSpawned.
cEntity* cEntity::spawnInto(const std::string& templatePath, bool isPlayerTemplate) {
    pf::Object* o = nullptr;
    if (!templatePath.empty() && pf::Templates::exists(templatePath)) o = pf::instantiate(templatePath);
    // A body whose template the pack lacks is still shown: the default entity template stands in.
    if (!o) o = cEntityTemplates::build(isPlayerTemplate);
    cEntity* e = o->getComponent<cEntity>();
    if (!e) e = o->addComponent<cEntity>();
    return e;
}

cEntity* cEntity::container_SpawnNew(cUniquePrefabData* prefabDataIn) {
    return prefabDataIn ? container_FindFree_UNIQUEPREFAB(prefabDataIn) : container_FindFree();
}

// Returns the first idle entity of the shared pool, or builds a new one. The result is still
// inactive, so the caller must activate it before asking again, or the same entity is handed out
// twice. An inactive player character is skipped, because its slot stays reserved for it.
cEntity* cEntity::container_FindFree() {
    for (int i = 0; i < mStaticArrayTotal; ++i) {
        cEntity* e = mStaticArray[static_cast<size_t>(i)];
        if (e->mIsActive || e->mPlayerData) continue;
        // The in-use count is a high-water mark, one past the highest slot handed out, and not a
        // number of active entities. Handing out slot 6 raises a mark of 4 to 7, while reusing
        // slot 2 leaves it alone.
        if (mStaticArrayTotalInUse < i + 1) mStaticArrayTotalInUse = i + 1;
        return e;
    }
    if (mStaticArrayTotal >= static_cast<int32_t>(mStaticArray.size()))
        mStaticArray.resize(mStaticArray.size() + 10, nullptr);
    cEntity* e = spawnInto(cSpawnManager::mPrefab_EntityDefault, false);
    if (mParentNode_Entity) e->object()->setParent(mParentNode_Entity, false);
    // A null pool pointer stands for the shared array. onDestroy reads it to decide which array
    // the entity has to leave.
    e->mPool = nullptr;
    e->mInPool = true;
    e->initFromJustSpawned();
    mStaticArray[static_cast<size_t>(mStaticArrayTotal++)] = e;
    mStaticArrayTotalInUse = mStaticArrayTotal;
    return e;
}

// The same search within the pool of one prefab, so that a special body is reused only for its own
// kind. This array grows by a factor rather than by a fixed ten slots.
cEntity* cEntity::container_FindFree_UNIQUEPREFAB(cUniquePrefabData* u) {
    if (!u) return container_FindFree();
    for (int i = 0; i < u->mMapPresenterTotal; ++i) {
        cEntity* e = u->mMapPresenter_Entity[static_cast<size_t>(i)];
        if (e->mIsActive) continue;
        if (u->mMapPresenterTotalInUse < i + 1) u->mMapPresenterTotalInUse = i + 1;
        return e;
    }
    const int length = static_cast<int>(u->mMapPresenter_Entity.size());
    if (u->mMapPresenterTotal >= length)
        u->mMapPresenter_Entity.resize(static_cast<size_t>(container_GrownLength(length)), nullptr);
    cEntity* e = spawnInto(u->mPrefab, false);
    if (mParentNode_Entity) e->object()->setParent(mParentNode_Entity, false);
    e->mPool = u;
    e->mInPool = true;
    e->initFromJustSpawned();
    u->mMapPresenter_Entity[static_cast<size_t>(u->mMapPresenterTotal++)] = e;
    u->mMapPresenterTotalInUse = u->mMapPresenterTotal;
    return e;
}

// Always builds a new entity instead of looking for an idle one. It still joins the shared array,
// where its player data keeps container_FindFree from handing it to someone else.
cEntity* cEntity::container_SpawnNew_AsPlayer(cPlayer* p) {
    if (mStaticArrayTotal >= static_cast<int32_t>(mStaticArray.size()))
        mStaticArray.resize(mStaticArray.size() + 10, nullptr);
    cEntity* e = spawnInto(cSpawnManager::mPrefab_EntityPlayer, true);
    // Player characters outlive every scene, so they stay root objects rather than joining the
    // presenter's node (which goes with the game scene).
    e->object()->setKeepAcrossScenes(true);
    e->mPool = nullptr;
    e->mInPool = true;
    e->initFromJustSpawned();
    mStaticArray[static_cast<size_t>(mStaticArrayTotal++)] = e;
    mStaticArrayTotalInUse = mStaticArrayTotal;
    // Must come after initFromJustSpawned, which wires the body and leaves the entity inactive.
    // Control is given last, when the player data and the inventory exist.
    e->setAsPlayer();
    if (p) e->player_SetAsCurrentlyControlling(p);
    return e;
}

void cEntity::container_ClearAll_ExceptPlayers() {
    int lastPlayer = -1;
    // Both bounds are needed: the mark limits the walk to slots that have been used, and the total
    // keeps it away from the null slots at the end of the array.
    for (int i = 0; i < mStaticArrayTotalInUse && i < mStaticArrayTotal; ++i) {
        cEntity* e = mStaticArray[static_cast<size_t>(i)];
        if (e->mPlayerData)
            lastPlayer = i;
        else
            e->setActive(false);
    }
    // The mark falls to just past the last player. With players in slots 0 and 3 it becomes 4, and
    // slots 1 and 2 are idle and can be reused; with no player, -1 + 1 gives 0.
    mStaticArrayTotalInUse = lastPlayer + 1;
    for (int t = 0; t < DBEntity::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBEntity::mUniquePrefabData[static_cast<size_t>(t)];
        int last = -1;
        for (int i = 0; i < u->mMapPresenterTotalInUse && i < u->mMapPresenterTotal; ++i) {
            cEntity* e = u->mMapPresenter_Entity[static_cast<size_t>(i)];
            if (e->mPlayerData)
                last = i;
            else
                e->setActive(false);
        }
        u->mMapPresenterTotalInUse = last + 1;
    }
}

// Empties the pools without destroying the entities. Each one is first marked as outside a pool,
// so that a later onDestroy does not search an array it has already left.
void cEntity::resetAllForTest() {
    for (int i = 0; i < mStaticArrayTotal; ++i)
        if (cEntity* e = mStaticArray[static_cast<size_t>(i)]) e->mInPool = false;
    mStaticArray.assign(50, nullptr);
    mStaticArrayTotal = 0;
    mStaticArrayTotalInUse = 0;
    for (int t = 0; t < DBEntity::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBEntity::mUniquePrefabData[static_cast<size_t>(t)];
        for (int i = 0; i < u->mMapPresenterTotal; ++i)
            if (cEntity* e = u->mMapPresenter_Entity[static_cast<size_t>(i)]) e->mInPool = false;
        std::fill(u->mMapPresenter_Entity.begin(), u->mMapPresenter_Entity.end(), nullptr);
        u->mMapPresenterTotal = 0;
        u->mMapPresenterTotalInUse = 0;
    }
    mParentNode_Entity = nullptr;
}

cEntity::~cEntity() = default;

// A pool never shrinks, but its scene objects can still be destroyed (leaving the game scene, a test
// tearing the scene down): the entry leaves its pool so nothing reaches a dead entity.
void cEntity::onDestroy() {
    // Any record still naming this entity (one in use or one kept for reuse) lets go of it.
    for (cEntityPlaceholder* p : cEntityPlaceholder::mStaticArray)
        if (p->mLinkedEntity == this) p->mLinkedEntity = nullptr;
    mLinkedPlaceholder = nullptr;
    // A portal pair outlives its owner in its pool; a reset must not reach back to a dead entity.
    if (mExtension_PortalPersonal &&
        cEntityExtension_PortalPersonal::staticContainer_Holds(mExtension_PortalPersonal) &&
        mExtension_PortalPersonal->mLinkedEntity == this)
        mExtension_PortalPersonal->mLinkedEntity = nullptr;
    mExtension_PortalPersonal = nullptr;
    // Clears both ends of the link, so the player does not go on steering a destroyed entity.
    if (mControlledByPlayer) player_RemoveControllingPlayer(mControlledByPlayer);
    // The slots are taken by reference and set to null rather than removed, so the other party
    // members keep their positions.
    for (cEntity*& s : cGameSaveParty::mPlayerEntitiesInGameSave)
        if (s == this) s = nullptr;
    for (cEntity*& s : cGameSaveParty::mPlayerEntitiesInGameSave_WORKING_USEWITHLOOPS)
        if (s == this) s = nullptr;
    if (cGameSaveParty::mPlayerEntitiesInGameSave_Companion == this)
        cGameSaveParty::mPlayerEntitiesInGameSave_Companion = nullptr;
    // The references above are dropped for every entity. Only one that is still listed goes on to
    // leave an array, and the flag is cleared so that this happens once.
    if (!mInPool) return;
    mInPool = false;
    // Takes the entity out and appends a null, so the array keeps its length while later entries
    // move down one slot. With 5 entries, a mark of 4 and the entity in slot 2, the result is 4
    // entries and a mark of 3. For slot 4, past the mark, the mark stays at 4. Slot numbers must
    // therefore not be kept across a destruction.
    auto leave = [this](std::vector<cEntity*>& arr, int32_t& total, int32_t& inUse) {
        auto end = arr.begin() + total;
        auto it = std::find(arr.begin(), end, this);
        if (it == end) return;
        const int32_t index = static_cast<int32_t>(it - arr.begin());
        arr.erase(it);
        arr.push_back(nullptr);
        --total;
        if (inUse > index) --inUse;
        if (inUse > total) inUse = total;
    };
    if (mPool)
        leave(mPool->mMapPresenter_Entity, mPool->mMapPresenterTotal, mPool->mMapPresenterTotalInUse);
    else
        leave(mStaticArray, mStaticArrayTotal, mStaticArrayTotalInUse);
}

// ---- Lifecycle --------------------------------------------------------------------------------------

pf::Object* cEntity::spineObject() const {
    // An explicitly assigned node wins. Otherwise the child at the fixed index is taken, so the
    // order of the template's children matters.
    if (mTransform_SpineAnimation) return mTransform_SpineAnimation;
    pf::Object* o = object();
    if (o && !o->children().empty()) return o->children()[CHILDINDEX_ENTITY];
    return nullptr;
}

// One-time wiring of a new body: it looks up the components, remembers the original scale and
// offset, and ends inactive. Values that belong to one use of the entity are set in
// initFromNewData, which runs again for each use.
void cEntity::initFromJustSpawned() {
    pf::Object* o = object();
    if (o) {
        mSortingGroup = o->getComponent<pf::SortingGroup>();
        // Kept because initFromNewData sets the scale to 1, 1, while resetFromRespawn restores the
        // template's own size.
        mOriginalScale = o->localScale();
        if (pf::Object* spine = spineObject()) {
            mSpineStartScaleX = spine->localScale().x;
            if (!mSpriteRenderer) mSpriteRenderer = spine->getComponent<pf::SpriteRenderer>();
            if (auto* skeleton = spine->getComponent<pf::SkeletonAnimation>()) {
                // The callback captures this entity by plain pointer. That holds because the
                // entity owns the helper, so the helper cannot outlive it through this pointer.
                mSpineHelper_Base_Owned = std::make_unique<cSpineHelper>(
                    skeleton, [this](pf::TrackEntry* t, const std::string& n) { anim_HandleEvent(t, n); });
                mSpineHelper_Base = mSpineHelper_Base_Owned.get();
                mSpineHelper_Current_Ref = mSpineHelper_Base;
            }
        }
        // An anchor that is already assigned is kept. The child count is checked first, because a
        // plain body may have no child beyond the skeleton.
        if (cGameSettings::GUI_MAPHPBAR_SPAWN_AT_GAMEOBJECT && !mHPBarLocation && o->children().size() > 1)
            mHPBarLocation = o->children()[CHILDINDEX_HPBAR];
        if (!mSpriteRenderer_Shadow && o->children().size() > 1)
            mSpriteRenderer_Shadow = o->children()[CHILDINDEX_SPRITE_SHADOW]->getComponent<pf::SpriteRenderer>();
    }
    // Where a follower keeps beside its leader is the AI's own draw.
    if (cAIManager::mInstance) cAIManager::mInstance->aiMacro_RandomiseFollowTargetOffsets_instance_NOW(this);
    if (o) {
        mRigidbody2D = o->getComponent<pf::Rigidbody>();
        mCollider = o->getComponent<pf::Collider>();
        mCollider_OriginalOffset = mCollider ? mCollider->offset() : pf::Vec2{};
        if (mTransform_SubMergeMaskLocation && !mExtension_Submerge) {
            mExtension_Submerge_Owned = std::make_unique<cEntityExtension_Submerge>();
            mExtension_Submerge = mExtension_Submerge_Owned.get();
        }
    }
    setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    // The first call to setActive runs in full even if the flag already reads false, so the scene
    // object is really switched off and a new entity starts out idle.
    setActive(false);
}

// Switching on does little, as initFromNewData fills the entity. Switching off gives back
// everything the entity borrowed: its bar, label, projectiles, path and statuses. A pooled entity
// would otherwise carry them into its next use.
void cEntity::setActive(bool valIn) {
    // A repeated call changes nothing, so callers may switch off an entity that is already off.
    // The second flag lets the very first call through.
    if (valIn == mIsActive && mIsActive_HasBeenSetYet) return;
    mIsActive_HasBeenSetYet = true;
    mDeathBackupCounter = 0;
    if (valIn) {
        mIsActive = true;
        if (object()) object()->setActive(true);
        setRigidbyVelocityZero();
        return;
    }
    mIsActive = false;
    // The record may have been linked to another entity in the meantime. Only the entity it still
    // names may change its state or clear the link.
    if (mLinkedPlaceholder && mLinkedPlaceholder->mLinkedEntity == this) {
        if (mDeleteLinkedPlaceholderOnSetActiveFalse)
            mLinkedPlaceholder->mCurrentState = cEntityPlaceholder::STATE_INACTIVE;
        mLinkedPlaceholder->mLinkedEntity = nullptr;
    }
    mapHPBar_Remove();
    entityName_Remove();
    automove_Delete();
    parentedProjectile_RemoveAll();
    pathFinding_Remove();
    if (mExtension_Status) {
        // Runs while the extension still knows its entity; the link between the two is cut only
        // afterwards.
        mExtension_Status->removeAndUnparentAllGameObjects_FromEntityOutOfScope();
        // The statuses stay on the placeholder; only a party entity's own ones live here.
        if (mLinkedPlaceholder) {
            // Both directions are cut, so the record keeps its statuses without naming an idle
            // entity. initFromNewData joins them again when the record next gets a body.
            mExtension_Status->mLinkedEntity = nullptr;
            mExtension_Status = nullptr;
        }
    }
    if (object()) {
        object()->setActive(false);
        object()->setPosition({0, 0});
    }
    mPosition = {0, 0};
}

// Prepares a reused entity for one of three roles: a map record, a party creature, or neither,
// which includes a player character. Old values are reset first, then the role's own are filled
// in, then skin, death pose, label and bar follow from them. Only a map record brings its own
// health, statuses and faction, and only that role is recalculated at the end.
bool cEntity::initFromNewData(cEntityPlaceholder* placeholderIn, bool setActiveNow, bool isCreatureParty) {
    // Set before the reset, which looks at this pointer: it clears statuses only for an entity
    // without a record, and those of a record must survive.
    mLinkedPlaceholder = placeholderIn;
    if (setActiveNow) setActive(true);
    resetGenericValuesFromInit();
    if (object()) object()->setLocalScale({1, 1});

    if (placeholderIn) {
        mCreaturePartyData = nullptr;
        mLegitimateKill = placeholderIn->mLegitimateKill;
        placeholderIn->mLinkedEntity = this;
        mEntityData = placeholderIn->mEntityData;
        mAI_SubRoutine = mEntityData ? mEntityData->mAISubRoutineDefault : 0;
        // The entity works directly on the record's position and not on a copy, so its movement is
        // already stored when it goes out of scope.
        mMapPosition = &placeholderIn->mMapPosition;
        // The body's faction is only a default. A faction the record already has is kept.
        if (!placeholderIn->mCurrentFaction && mEntityData) placeholderIn->mCurrentFaction = mEntityData->mFaction;
        // The scene position is derived from the map position here, so it must not be written back
        // to its source.
        setOrmetPosition(mMapPosition->getOrmetPosition(), false);
        footPosition_Set();
        setSortingOrder(0);
        // Health comes from the record, so a wounded creature returns wounded. The total is worked
        // out anew, with a separate formula for a random mini boss.
        mStatHP_ = placeholderIn->mCurrentHP;
        mStatTHP = placeholderIn->mIsRandomMiniBoss
                       ? cFormulaManagerBH::calcTHP_Enemy_RandomMiniBoss(placeholderIn)
                       : static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(mEntityData));
        mIsDead = false;
        // Up to a tenth slower, drawn anew for each use, so that creatures of the same kind do not
        // move in step. Party creatures get exactly 1.
        mRandomSpeedVariationMult = pf::Random::global().range(0.9f, 1.0f);
        if (placeholderIn->mExtension_Status) {
            // The extension is shared with the record and not copied: a status added to the entity
            // is at once on the record. Its objects have to be created again for the new body.
            mExtension_Status = placeholderIn->mExtension_Status;
            mExtension_Status->mLinkedEntity = this;
            mExtension_Status->respawnAndParentAllGameObjects_FromEntityInScope();
        }
    } else if (isCreatureParty) {
        mAI_SubRoutine = mEntityData ? mEntityData->mAISubRoutineDefault : 0;
        setOrmetPosition(mMapPosition->getOrmetPosition(), false);
        footPosition_Set();
        setSortingOrder(0);
        // Equal values let the creature start with full health. This role is not recalculated
        // below; recalcAsCreature later sets the total by formula and lowers health only if it
        // exceeds that total.
        mStatHP_ = 10;
        mStatTHP = 10;
        mIsDead = false;
        mRandomSpeedVariationMult = 1;
        mExtension_Status = nullptr;
    } else {
        mCreaturePartyData = nullptr;
        // The skeleton shows only in the main menu here; without one the stand-in body stays visible.
        if (mExtension_Status) mExtension_Status->clearAll(false);
        footPosition_Set();
    }

    // The skin goes on a skeleton that has just been reset. The base skin comes first, and the
    // body's or character's own clothes are applied further down.
    if (mEntityData && mSpineHelper_Current_Ref) {
        cSpineHelper* h = mSpineHelper_Current_Ref;
        if (mEntityData->mSpineAnim_OnInit) mEntityData->mSpineAnim_OnInit->play(h);
        if (!mEntityData->mSpineSkinName_Base.empty()) h->setSkin(mEntityData->mSpineSkinName_Base);
    }
    if (placeholderIn && placeholderIn->mCurrentState == cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED &&
        placeholderIn->mCharacterData) {
        // Overrides the false set above. A dead character that is met again must lie there in its
        // death pose instead of standing up on entering the screen.
        mIsDead = true;
        if (placeholderIn->mCharacterData->mDeath_CanBeRevived)
            animation_SetDead_CanBeRevived(true, true);
        else
            animation_SetDead(true, true);
    }
    const cCharacterData* character = placeholderIn ? placeholderIn->mCharacterData : nullptr;
    if (mEntityData && mSpineHelper_Current_Ref) {
        cSpineHelper* h = mSpineHelper_Current_Ref;
        // A human skin takes precedence over a manual one, and a body with neither keeps its base
        // skin. It is shared by entities without a character and by characters without an
        // override.
        auto bodySkin = [&] {
            if (mEntityData->mSpine_HumanNPCSkin)
                mEntityData->mSpine_HumanNPCSkin->applyManualSkin_DontCallFromOverride(h);
            else if (mEntityData->mSpine_ManualSkin)
                mEntityData->mSpine_ManualSkin->applyManualSkin(h);
        };
        if (!character) {
            bodySkin();
        } else if (character->mEntityData == mEntityData) {
            // A named character wears its own colour and clothes only in its own body (a ghost or a transformed
            // character shows the body it has).
            if (DBEntity::mInstance) DBEntity::mInstance->applySkinColor_NPC(this, character->mSkinColorIndex);
            if (character->mSpineHumanNPCSkinOverride_CanBeNull)
                character->mSpineHumanNPCSkinOverride_CanBeNull->applyManualSkin(mEntityData->mSpine_HumanNPCSkin.get(),
                                                                                 h);
            else
                bodySkin();
        }
    }
    if (placeholderIn && placeholderIn->mCharacterData && !placeholderIn->mCharacterData->mName.empty()) {
        if (cMapText_EntityName* n = entityName_Get(true))
            n->setText(placeholderIn->mCharacterData->mName, this, nullptr, 1.0f);
    }
    if (mCreaturePartyData && !mCreaturePartyData->mName.empty()) entityName_SyncToCreatureName();
    if (mPlayerData) {
        cUtil::log(std::string("SEtting dead animation for player = ") + (mIsDead ? "True" : "False"));
        if (mIsDead) animation_SetDead_CanBeRevived(true, true);
    }

    mAI_HasJUSTComeIntoScope = true;
    // A hurt player character keeps showing what it has left; every other entity starts without a bar.
    if (mPlayerData && mStatHP_ < mStatTHP) {
        // Set at once, so the bar shows the current share from the start: 30 of 120 appears as a
        // quarter.
        if (cMapHPBar* bar = mapHPBar_Get(true)) bar->set_Immediate(mStatHP_, mStatTHP);
    } else {
        mapHPBar_Remove();
    }
    // These run after the character's name was set and use the same label, so they replace it. If
    // both flags are set, the mini boss name is the one that stays.
    if (placeholderIn) {
        if (placeholderIn->mSummon_IsASummon) entityName_SyncAsSummon();
        if (placeholderIn->mIsRandomMiniBoss) entityName_SyncAsRandomMiniBoss();
    }
    // A pooled entity still carries the last user's buffs, confusion and fade until it is recalculated.
    if (placeholderIn) recalc_Entity(false);
    if (placeholderIn && mEntityData && mEntityData->mAIType == 400)
        setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    return true;
}

// Clears what the last user left in a pooled entity. Health, position and the record are left to
// initFromNewData, which calls this before filling them in, so anything set there must come after
// this call.
void cEntity::resetGenericValuesFromInit() {
    mIsMountAndBeingRiddenOn = false;
    animation_Reset();
    if (mSpineHelper_Base) mSpineHelper_Base->reset_InteruptTrack_All();
    animation_SetMoving(0);
    mDeleteLinkedPlaceholderOnSetActiveFalse = false;
    mIsFalling = false;
    mLegitimateKill = true;
    parentedProjectile_RemoveAll();
    waypoint_Discard();
    mAI_IsAttacking = false;
    mAI_IsLeaping = false;
    mPercChanger_Flip.setTarget(1);
    flip_RotateY_Reset(false);
    mAI_SubRoutine = 0;
    mAI_CombatTarget = nullptr;
    mAI_FollowTarget = nullptr;
    wander_Set(nullptr);
    mAI_AttackCurrentData = nullptr;
    mPathFinding_LastCheckedTilePosX = mPathFinding_LastCheckedTilePosY = 0;
    pathFinding_Remove();
    automove_Delete();
    mapHPBar_Remove();
    // Statuses reached through a record belong to that record and stay. Only an entity's own are
    // emptied here.
    if (mExtension_Status && !mLinkedPlaceholder) mExtension_Status->clearAll(false);
}

// Can be called again on the same entity: existing player data and inventory are kept, but the
// position returns to 0, 0 on map 0.
void cEntity::setAsPlayer() {
    if (!mPlayerData) {
        mPlayerData_Owned = std::make_unique<cPlayerData>(this);
        mPlayerData = mPlayerData_Owned.get();
    }
    if (!mInventory) {
        mInventory_Owned = std::make_unique<cInventory>(this, false, 10);
        mInventory = mInventory_Owned.get();
    }
    // The entity now uses its own position object, since no record supplies one. The pointer has
    // to be set before code that reads the position through it.
    mMapPosition = &mMapPosition_Own;
    mMapPosition_Own.set(0, 0, 0);
    // Before the first attack: bare hands hit with their physical attack only once the recalculation has run.
    recalc_Entity(false);
    initFromNewData(nullptr, false, false);
}

// With a null record the entity creates and owns one, and that replaces, and so destroys, a record
// it owned before. A record passed in is only referenced: its owner must keep it alive while the
// entity uses it.
void cEntity::setAsCreatureParty(cEntityData* d, cFactionData* f, cCreatureParty* c) {
    if (!c) {
        mCreaturePartyData_Owned = std::make_unique<cCreatureParty>(this);
        c = mCreaturePartyData_Owned.get();
    }
    mCreaturePartyData = c;
    c->mLinkedEntity = this;
    mEntityData = d;
    c->mEntityData = d;
    if (!mInventory) {
        mInventory_Owned = std::make_unique<cInventory>(this, false, 10);
        mInventory = mInventory_Owned.get();
    }
    mMapPosition = &mMapPosition_Own;
    mMapPosition_Own.set(0, 0, 0);
    c->mFaction = f;
    // Last, because the creature's figures are calculated from the body data and the link to the
    // entity, both set above.
    recalc_Entity(true);
}

// Hands over ownership only if this entity owns exactly that record, and otherwise returns null.
// The plain pointer still names the record afterwards, so the new owner has to keep it alive for
// as long as the entity uses it.
std::unique_ptr<cCreatureParty> cEntity::creatureParty_ReleaseOwned(const cCreatureParty* c) {
    if (!c || mCreaturePartyData_Owned.get() != c) return nullptr;
    return std::move(mCreaturePartyData_Owned);
}

// Moves a player's control to this entity and keeps both sides of the link in step. Doing it again
// for the entity already steered has no effect.
void cEntity::player_SetAsCurrentlyControlling(cPlayer* p) {
    if (!p || p->mCurrentlyControllingEntity == this) return;
    // The former entity is released only if it still names this player; another player may have
    // taken it over.
    if (p->mCurrentlyControllingEntity && p->mCurrentlyControllingEntity->mControlledByPlayer == p)
        p->mCurrentlyControllingEntity->mControlledByPlayer = nullptr;
    mControlledByPlayer = p;
    p->setCurrentlyControllingEntity(this, true);
}

void cEntity::player_RemoveControllingPlayer(cPlayer* p) {
    // The player is released only if it still steers this entity, while the entity's own side is
    // cleared in every case, also for a null player.
    if (p && p->mCurrentlyControllingEntity == this) p->mCurrentlyControllingEntity = nullptr;
    mControlledByPlayer = nullptr;
}

// Party members stay active, as they are not tied to the map that goes away. The flag only decides
// whether their current automatic walk ends as well.
void cEntity::setActive_FalseIfNotPlayerOrCreatureParty(bool alsoDropAutomoveOfParty) {
    if (!mPlayerData && !mCreaturePartyData)
        setActive(false);
    else if (alsoDropAutomoveOfParty)
        automove_Delete();
}

// Ends whatever tied the entity to its old place: walk, path, route, targets and attack. Health,
// statuses and death are untouched, which is the difference from resetFromRespawn.
void cEntity::resetFromJustTeleported(bool resetInterruptTracks) {
    automove_Delete();
    if (mSpineHelper_Current_Ref) {
        if (resetInterruptTracks) mSpineHelper_Current_Ref->reset_InteruptTrack_All();
        // The idle animation would replace the death pose, so a dead entity is left out.
        if (!mIsDead) animation_SetMoving(0);
    }
    // The AI manager also stops the moving animation as it drops the target, which would stand a companion
    // lying dead back up.
    if (mIsDead)
        mAI_CombatTarget = nullptr;
    else
        cAIManagerBH::setCombatTarget(this, nullptr);
    mAI_FollowTarget = nullptr;
    wander_Set(nullptr);
    mAI_IsAttacking = false;
    mAI_IsLeaping = false;
    mAI_AttackCurrentData = nullptr;
    pathFinding_Remove();
    // This also drops a route the entity follows by itself. aiMacro_Waypoint_Update puts its
    // pointer back after the jump for that reason.
    waypoint_Discard();
    mPercChanger_RotateY.setTarget(0);
    setRigidbyVelocityZero();
    setSortingOrder(0);
}

// Brings an entity back to life: besides what a teleport clears, it restores the scale, ends
// statuses and sets health again.
void cEntity::resetFromRespawn(float hpShareIn) {
    if (object()) object()->setLocalScale(mOriginalScale);
    automove_Delete();
    if (mSpineHelper_Current_Ref) {
        mSpineHelper_Current_Ref->reset_InteruptTrack_All();
        animation_Reset();
    }
    animation_SetMoving(0);
    mAI_CombatTarget = nullptr;
    mAI_FollowTarget = nullptr;
    wander_Set(nullptr);
    mAI_IsAttacking = false;
    mAI_IsLeaping = false;
    mAI_AttackCurrentData = nullptr;
    if (mExtension_Status) mExtension_Status->clearAll(true);
    pathFinding_Remove();
    waypoint_Discard();
    setRigidbyVelocityZero();
    setSortingOrder(0);
    mIsDead = false;
    // The share is taken from the current total, which is not recalculated here: a total of 200
    // and a share of 0.25 give 50 health.
    mStatHP_ = mStatTHP * hpShareIn;
}

void cEntity::sceneChange_PrepareForSceneChange() {
    // The interaction manager is told before the object is checked and hidden, so it is informed
    // even if there is no scene object.
    if (mPlayerData && mPlayerData->mInteractionManager)
        mPlayerData->mInteractionManager->sceneChange_PrepareForSceneChange();
    pf::Object* o = object();
    if (!o) return;
    // Only a root object is marked to be kept. An object with a parent shares that parent's fate.
    if (!o->parent()) o->setKeepAcrossScenes(true);
    o->setActive(false);
}

void cEntity::sceneChange_ResyncFromSceneChange() {
    if (mPlayerData && mPlayerData->mInteractionManager)
        mPlayerData->mInteractionManager->sceneChange_ResyncFromSceneChange();
    pf::Object* o = object();
    if (!o) return;
    // Other entities return under the presenter's node, while player characters remain root
    // objects, as they were when spawned.
    if (mParentNode_Entity && !mPlayerData) o->setParent(mParentNode_Entity, true);
    o->setActive(true);
}

void cEntity::setPlaceholderState(int32_t stateIn) {
    if (mLinkedPlaceholder) mLinkedPlaceholder->setState(stateIn);
}

int32_t cEntity::getPlaceholderState() const {
    // An entity without a record, such as a player character, reports 0.
    return mLinkedPlaceholder ? mLinkedPlaceholder->mCurrentState : 0;
}

// ---- Small helpers ----------------------------------------------------------------------------------

bool cEntity::isFishing() const {
    // All of these must hold, so a character that no player steers does not count as fishing even
    // if its fishing data is still active.
    return mControlledByPlayer && mPlayerData && mFishingData && mFishingData->isActive();
}

pf::Object* cEntity::fishing_GetActiveLure() const {
    pf::Object* lure = nullptr;
    if (mFishingData) mFishingData->hasActiveLureGameObject(lure);
    return lure;
}

bool cEntity::isBoss() const {
    // The top of the range itself is not a boss.
    const int ai = mEntityData ? mEntityData->mAIType : 0;
    // The record is required too: a body with a boss AI type but no map record is not a boss.
    return mLinkedPlaceholder && ai >= cAIManager::AITYPE_ENEMY_BOSS_____MIN_AI_VALUEFORBOSS &&
           ai < cAIManager::AITYPE_ENEMY_BOSS_____MAX_AI_VALUEFORBOSS;
}

// Moves the entity in the scene and in its cached position. The map position follows only on
// request; initFromNewData leaves it out because there the map position is the source.
void cEntity::setOrmetPosition(pf::Vec2 v, bool updateMapPositionIn) {
    mPosition = v;
    if (pf::Object* o = object()) {
        // A body that takes part in the physics world is moved through it; otherwise the scene
        // object is placed directly.
        if (mRigidbody2D && mRigidbody2D->inWorld())
            mRigidbody2D->setPosition(v);
        else
            o->setPosition(v);
    }
    if (updateMapPositionIn) syncMapPositionFromScene();
}

void cEntity::syncScenePosition() {
    if (object()) mPosition = object()->position();
}

void cEntity::syncMapPositionFromScene() {
    if (object()) mPosition = object()->position();
    // Until the presenter has measured the tile the scene has no tile scale.
    if (cGameSettings::ORMET_TILEW > 0 && cGameSettings::ORMET_TILEH > 0) mMapPosition->setFromOrmetPosition(mPosition);
}

// Asking for a walk gives up the wander target, even if a walk is already running. With
// createIfMissing false it is a plain look that changes nothing and may return null.
cEntityExtension_Automove* cEntity::automove_Get(bool createIfMissing) {
    if (!createIfMissing) return mExtension_Automove;
    wander_Set(nullptr);
    if (!mExtension_Automove) {
        // The object is built once and reused. After a deletion it still holds its old values, so
        // the caller has to call set on it before it is used again.
        if (!mExtension_Automove_Owned) mExtension_Automove_Owned = std::make_unique<cEntityExtension_Automove>(this);
        mExtension_Automove = mExtension_Automove_Owned.get();
    }
    return mExtension_Automove;
}

cWaypointCurrentlyFollowing* cEntity::waypoint_Get() {
    if (!mWaypoint_Following) {
        // A fresh follower each time: a reset entity has forgotten its route.
        mWaypoint_Following_Owned = std::make_unique<cWaypointCurrentlyFollowing>(nullptr, this);
        mWaypoint_Following = mWaypoint_Following_Owned.get();
    }
    return mWaypoint_Following;
}

void cEntity::automove_Delete() {
    // A roll ends with its leap.
    if (mExtension_Automove && mExtension_Automove->mType == cEntityExtension_Automove::TYPE_LEAP)
        mAI_IsLeaping = false;
    // Only the working pointer is cleared, and that is what the AI tests to see if a walk is
    // running. The owned object stays for the next one.
    mExtension_Automove = nullptr;
}

void cEntity::pathFinding_Set(cPathFinding_2DTopDown_ResolvedPath* p) {
    mPathFinding_ResolvedPath = p;
    // A direct walk would compete with the new path for the movement, so it ends here.
    automove_Delete();
}

void cEntity::pathFinding_Remove() {
    if (!mPathFinding_ResolvedPath) return;
    // Paths are shared objects. One that has already passed to another entity is merely forgotten,
    // not switched off.
    if (mPathFinding_ResolvedPath->mLinkedEntity == this) {
        mPathFinding_ResolvedPath->setActive(false);
        mPathFinding_ResolvedPath->mLinkedEntity = nullptr;
    }
    mPathFinding_ResolvedPath = nullptr;
}

// ---- Relations and combat readiness ------------------------------------------------------------------

cFactionData* cEntity::getFaction() const {
    // The order decides: a party creature's own faction, then a character's override, then the
    // record's current faction, then the default of the body. The result can be null, so callers
    // have to check it.
    if (mCreaturePartyData) return mCreaturePartyData->mFaction;
    if (mLinkedPlaceholder) {
        const cCharacterData* c = getCharacter();
        return c && c->mFactionOverride ? c->mFactionOverride : mLinkedPlaceholder->mCurrentFaction;
    }
    return mEntityData ? mEntityData->mFaction : nullptr;
}

// With includeDeath set, being dead makes the answer false; without it, a dead entity can still be
// OK. Nothing is OK during a change of map or stage.
bool cEntity::isOK(bool includeDeath) const {
    return mIsActive && !(includeDeath && mIsDead) && !mIsFalling && !cUtil::isChangingMapOrStage();
}

// A player character is judged by its own two conditions alone. For others any one reason is
// enough: AI type, the waiting boss routine, a mount in transition or the faction.
bool cEntity::isImmortal() const {
    if (mPlayerData)
        // Neither a mount nor a faction protects a player character.
        return mPlayerData->mImmortalAfterRespawn > 0 ||
               mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
    const int ai = mEntityData ? mEntityData->mAIType : 0;
    if (ai == cAIManager::AITYPE_NPC_MOUNT || ai == cAIManager::AITYPE_WILDLIFE_BIRD ||
        mAI_SubRoutine == cAIManager::SUBROUTINE_ENEMY_BOSS_IMMORTAL_WAITINGFORDIALOGUE)
        return true;
    if (mExtension_Mount && mExtension_Mount->isEnteringOrExitingOrStartingUp()) return true;
    return getFaction_IsImmortal();
}

bool cEntity::getFaction_IsImmortal() const {
    const cFactionData* f = getFaction();
    return f && f->mIsImmortal;
}

// The answer can depend on who asks, as it comes from this entity's faction. Players are friends
// before any faction is considered, and the buff exception is tested from both sides, so it works
// whether the player asks or is asked about.
bool cEntity::isFriendlyWith(const cEntity* otherIn) const {
    if (!otherIn) return false;
    const cFactionData* friendly = DBFactionBH::rFriendlyCharacter;
    if (mPlayerData) {
        if (otherIn->mPlayerData) return true;
        // A player with the buff that lets it hit friendly characters is no friend of theirs, nor they of it.
        if (mPlayerData->mAllowHitFriendlyNPCs && friendly && otherIn->getFaction() == friendly) return false;
    }
    if (otherIn->mPlayerData && otherIn->mPlayerData->mAllowHitFriendlyNPCs && friendly && getFaction() == friendly)
        return false;
    const cFactionData* mine = getFaction();
    return mine && mine->isFriendlyWith(otherIn->getFaction());
}

bool cEntity::hasStatus(const cStatusData* statusIn) const {
    return statusIn && mExtension_Status && mExtension_Status->hasStatus(statusIn->mIndexInDatabase);
}

bool cEntity::combat_Cooldown_CanAttack() const {
    // Attacks need both no stun and a cooldown that has run down to 0 or below. Spells, in the
    // method below, are held back by a stun only.
    return !hasStatus(DBStatusBH::rMovementSpeed_Stun) && mCombat_CooldownMS <= 0;
}

bool cEntity::combat_Cooldown_CanAttack_SpellOnly() const {
    return !hasStatus(DBStatusBH::rMovementSpeed_Stun);
}

void cEntity::combat_Cooldown_Reset(float extraMultIn) {
    const float body = mEntityData ? mEntityData->mAttackCooldownMult : 1.0f;
    // Replaces the remaining time and does not add to it. If the base were 1000, a body multiplier
    // of 1.5 and an extra of 0.5 would give 750 ms. An entity without body data uses a multiplier
    // of 1.
    mCombat_CooldownMS = body * cGameSettings::COMBAT_COOLDOWNBASE_ENEMY * extraMultIn;
}

// Stores a copy, so the caller's position may change or vanish afterwards. Null ends the wandering
// but keeps the buffer for reuse.
void cEntity::wander_Set(const cMapPosition* p) {
    if (!p) {
        mAI_WanderPosition = nullptr;
        return;
    }
    if (!mAI_WanderPosition_Owned) mAI_WanderPosition_Owned = std::make_unique<cMapPosition>();
    mAI_WanderPosition_Owned->set(*p);
    mAI_WanderPosition = mAI_WanderPosition_Owned.get();
}

// Rebuilds the derived values from scratch: neutral values first, then the base figures, then each
// active status. Adding to the old values instead would apply the same buff again on every call.
void cEntity::recalc_Entity(bool resyncWindowsIn) {
    mBuff_MovementSpeed = 1;
    mBuff_IsConfused = false;
    mSkeletonAlphaVal = 1;
    if (mPlayerData) {
        mPlayerData->recalcAsPlayer();
        // The steering player's open character windows show the new figures.
        if (resyncWindowsIn && mControlledByPlayer && mControlledByPlayer->mPlayerWindow)
            mControlledByPlayer->mPlayerWindow->sync_FromEntityRecalc();
    } else if (mCreaturePartyData)
        mCreaturePartyData->recalcAsCreature();
    if (mExtension_Status) {
        for (int i = 0; i < mExtension_Status->mTotal; ++i) {
            const cStatus* s = mExtension_Status->mStatusArray[static_cast<size_t>(i)].get();
            if (!s || !s->mIsActive || !s->mStatusData) continue;
            // Scaled by the strength of this status, so two entities with the same status can be
            // affected to a different degree.
            for (const cBuff& b : s->mBuff_Copy)
                recalc_CalcFromBuff(&b, false, s->mStrengthMult);
            // Changes add up around 1: two statuses of -0.25 leave 0.5, which is written as 127 of
            // 255. A sum below 0 or above 1 is clamped before the conversion to a byte.
            mSkeletonAlphaVal += s->mStatusData->mEntityAlphaMod;
        }
    }
    // Only a status can change the alpha; a skeleton that was never faded keeps its own tint.
    if (mSpineHelper_Current_Ref && (mSkeletonAlphaVal != 1.0f || mSkeletonAlphaApplied != 1.0f)) {
        // Remembering the applied value gives one more write after a fade ends: the new value is
        // 1, the old one is not yet, and the skeleton becomes opaque again.
        mSkeletonAlphaApplied = std::clamp(mSkeletonAlphaVal, 0.0f, 1.0f);
        mSpineHelper_Current_Ref->setColor({255, 255, 255, static_cast<uint8_t>(mSkeletonAlphaApplied * 255.0f)});
    }
}

// Statuses live in two places: party members own theirs, while the others use the extension of
// their record. An entity with neither gets null, so callers must check.
cEntityExtension_Status* cEntity::status_GetCreateIfNull() {
    if (mExtension_Status) return mExtension_Status;
    if (mPlayerData || mCreaturePartyData) {
        // An owned extension may still hold statuses from before, so it is emptied when it is
        // taken up again.
        if (mExtension_Status_Owned)
            mExtension_Status_Owned->clearAll(false);
        else
            mExtension_Status_Owned = std::make_unique<cEntityExtension_Status>(this);
        mExtension_Status = mExtension_Status_Owned.get();
        mExtension_Status->mLinkedEntity = this;
        return mExtension_Status;
    }
    if (mLinkedPlaceholder) {
        mExtension_Status = mLinkedPlaceholder->status_GetCreateIfNull(this);
        return mExtension_Status;
    }
    return nullptr;
}

// The buffs already worked into the entity's values remain until recalc_Entity runs, which is left
// to the caller.
void cEntity::status_Reset_DontRecalcEntity(bool syncGUINow) {
    if (mExtension_Status) mExtension_Status->clearAll(syncGUINow);
}

cMapHPBar* cEntity::mapHPBar_Get(bool createIfNull) {
    if (!mMapHPBar) {
        // A new bar is returned as it was spawned. The steps below apply to a bar that already
        // exists, and they also show it when createIfNull is false, so this is not a neutral
        // query.
        if (createIfNull) mMapHPBar = cMapHPBar::container_SpawnNew(this, nullptr);
        return mMapHPBar;
    }
    mMapHPBar->setActive(true);
    // The bar takes the size of the body's bar anchor, so a big body gets a big bar.
    const pf::Vec2 s = mHPBarLocation ? mHPBarLocation->localScale() : mMapHPBar->mOriginalScale;
    mMapHPBar->object()->setLocalScale(s);
    return mMapHPBar;
}

cMapText_EntityName* cEntity::entityName_Get(bool createIfNull) {
    if (!mEntityName) {
        if (createIfNull) mEntityName = cMapText_EntityName::container_SpawnNew(this);
        return mEntityName;
    }
    // Asking for an existing label also makes it visible, whatever createIfNull says.
    mEntityName->setActive(true);
    return mEntityName;
}

void cEntity::entityName_Remove() {
    if (!mEntityName) return;
    // A label that already serves someone else is theirs to hide.
    if (mEntityName->mLinked_Entity == this) mEntityName->setActive(false);
    mEntityName = nullptr;
}

void cEntity::entityName_SyncToCreatureName() {
    if (!mCreaturePartyData) return;
    if (cMapText_EntityName* n = entityName_Get(true))
        n->setText(mCreaturePartyData->mName, this, &cColor::mColor_CreatureName, 0.8f);
}

void cEntity::entityName_SyncAsSummon() {
    const cFactionData* f = mLinkedPlaceholder ? mLinkedPlaceholder->mCurrentFaction : nullptr;
    // The colour is chosen from the player's point of view: green for a faction friendly with the
    // player's, red for the rest, including a summon without a faction.
    const bool friendly = f && f->isFriendlyWith(DBFaction::mFactionData_Player);
    if (cMapText_EntityName* n = entityName_Get(true))
        n->setText(cLanguage::SUMMON_ENTITYNAME, this, friendly ? &cColor::mColor_Text_Green : &cColor::mColor_Text_Red,
                   0.8f);
}

void cEntity::entityName_SyncAsRandomMiniBoss() {
    if (!mEntityData) return;
    if (cMapText_EntityName* n = entityName_Get(true))
        n->setText(mEntityData->mName, this, &cColor::mColor_Text_Red, 0.8f);
}

void cEntity::syncPlayer_EntityNameAndHPBarFromChange() {
    // With a single player the steered character needs no label. In the two-player mode both are
    // labelled, as is any character that nobody steers.
    if (mControlledByPlayer && !cPlayer::m2PlayerModeActive) {
        entityName_Remove();
    } else if (cMapText_EntityName* n = entityName_Get(true)) {
        n->setText(mPlayerData ? mPlayerData->mPlayerName : getName_CharacterNameIfPossible(), this, nullptr, 1.0f);
    }
    mapHPBar_Remove();
}

cCharacterData* cEntity::getCharacter() const {
    return mLinkedPlaceholder ? mLinkedPlaceholder->mCharacterData : nullptr;
}

// A party creature reports the level it has gained, and other entities report the fixed level of
// their body, or 0 without one.
int32_t cEntity::getLevel_NPC() const {
    if (mCreaturePartyData) return mCreaturePartyData->mLevel;
    return mEntityData ? mEntityData->mLevel : 0;
}

// The character's name wins over the player's, and that over the body's. With none of them the
// result is an empty string.
std::string cEntity::getName_CharacterNameIfPossible() const {
    if (const cCharacterData* c = getCharacter()) return c->mName;
    if (mPlayerData) return mPlayerData->mPlayerName;
    return mEntityData ? mEntityData->mName : std::string();
}

void cEntity::mapHPBar_Remove() {
    if (!mMapHPBar) return;
    cMapHPBar* bar = mMapHPBar;
    // A bar that was not taken from the pool belongs to this entity for good. It is hidden but its
    // pointer is kept, so mapHPBar_Get can show it again.
    if (!bar->mCreatedFromPool) {
        bar->setActive(false);
        return;
    }
    // A pooled bar that already serves someone else is theirs to hide.
    if (bar->mLinked_Entity == this) bar->setActive(false);
    mMapHPBar = nullptr;
}

// The list grows in small steps: 2 slots at first, and when they are full the third projectile
// extends it to 5. Hanging the projectile under the entity is what later lets
// parentedProjectile_RemoveAll find it.
void cEntity::parentedProjectile_Add(cProjectile* p) {
    if (!p) return;
    if (mParentedProjectiles_Array.empty()) mParentedProjectiles_Array.assign(2, nullptr);
    if (mParentedProjectiles_Total >= static_cast<int32_t>(mParentedProjectiles_Array.size()))
        mParentedProjectiles_Array.resize(static_cast<size_t>(mParentedProjectiles_Total + 3), nullptr);
    mParentedProjectiles_Array[static_cast<size_t>(mParentedProjectiles_Total++)] = p;
    if (p->object() && object()) p->object()->setParent(object(), true);
}

void cEntity::parentedProjectile_RemoveAll() {
    // Only projectiles still hanging under this entity end: one that has moved on or gone with the scene is
    // never touched through its stale entry, so the children are walked, not the list.
    if (mParentedProjectiles_Total > 0 && object()) {
        const auto begin = mParentedProjectiles_Array.begin();
        const auto end = begin + mParentedProjectiles_Total;
        // Walks a copy of the children, so the loop stays valid if ending a projectile changes the
        // list of children.
        for (pf::Object* child : std::vector<pf::Object*>(object()->children()))
            if (auto* p = child->getComponent<cProjectile>(); p && std::find(begin, end, p) != end) p->setActive(false);
    }
    // The whole list is emptied, including entries that were no longer under the entity, so no old
    // pointer is left to match a later projectile.
    std::fill(mParentedProjectiles_Array.begin(), mParentedProjectiles_Array.end(), nullptr);
    mParentedProjectiles_Total = 0;
}
