/*
 * Builds the table of characters and keeps each row in step with the loaded map. Rows are made by
 * the short cr, filled in by the long one and handed to their regions by completeLoadDatabase.
 * Rows outlive maps: spawn_CharactersOnMap gives a row a placeholder, which may in turn carry a
 * live entity, and the position is copied back to the row before the map goes. The schedule, the
 * one-second update and the bulk setters all reach the map through mLinkedPlaceholder, so that
 * link must be renewed at each map load.
 */
#include "entities/DBCharacter.h"

#include <algorithm>

#include "ambience/cSchedule.h"
#include "content/DBEntityBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cAIManager.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cSpineHelper_HumanNPCSkinOverride.h"
#include "entities/cWaypointData.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "rules/cGameChangerBH.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "world/cMapManager.h"

// ---- cCharacterData ---------------------------------------------------------------------------------------------

cCharacterData::cCharacterData() = default;
cCharacterData::cCharacterData(std::string nameIn) : mName(std::move(nameIn)) {
    // getFromName compares against this copy, so whoever changes mName has to renew it as well, as
    // the long cr does.
    mName_LowerCase = cUtil::stringToLowerCase(mName);
}
cCharacterData::cCharacterData(cCharacterData&&) noexcept = default;
// Defaulted here and not in a header because the unique_ptr members need the full types they
// delete, which this file includes.
cCharacterData::~cCharacterData() = default;

// Copies the new-game defaults over the running values. The placeholder link is left as it is,
// since spawn_CharactersOnMap drops it at the next map load. A character without a deck has no
// card inventory to reset.
void cCharacterData::resetToEmpty_ForNewGame_() {
    mMapPosition_Current_.set(mMapPosition_NewGameDefault);
    mHasSpokenTo_Once = false;
    mEntityState_Current = mEntityState_NewGameDefault;
    mScheduleState_Current = mScheduleState_Default;
    mRelationship_WithPlayer_Current = mRelationship_WithPlayer_NewGameDefault;
    mSchedule_Ignore = mSchedule_Ignore_DefaultNewGame;
    mResolvedAIType = mResolvedAIType_DefaultNewGame;
    mJustRevived_TimeLeftTillFullyComeToTerms = 0;
    if (mCardInventory) mCardInventory->resetForNewGame();
}

// Missing families and families without a row at CARD_SHINY are skipped; if nothing remains, the
// character keeps whatever deck pointer it had. The row itself is returned in either case so that
// calls can be chained.
cCharacterData* cCharacterData::crCard(int levelOverrideIn, const std::vector<const CardFamily*>& familiesIn) {
    std::vector<cCardData*> cards;
    for (const CardFamily* f : familiesIn)
        if (f && (*f)[CARD_SHINY]) cards.push_back((*f)[CARD_SHINY]);
    if (cards.empty()) {
        cUtil::log("crCard: " + mName + " gets no deck, none of its card families has rows");
        return this;
    }
    // Zero is a valid override; only a negative value falls back to the base level of the last
    // card kept, so the order of the families matters. The level must be read before the next line
    // moves the cards away.
    const int level = levelOverrideIn >= 0 ? levelOverrideIn : cards.back()->mBaseLevel;
    mCardInventory_Owned = std::make_unique<cCardInventory_CharacterUnique>(this, level, std::move(cards));
    // A plain pointer to the deck owned by mCardInventory_Owned. A second crCard destroys the
    // earlier deck, so a pointer held elsewhere would dangle.
    mCardInventory = mCardInventory_Owned.get();
    return this;
}

std::string cCharacterData::getName() const {
    return cTextCol::characterName(mName);
}

bool cCharacterData::isMount() const {
    return mType == DBCharacter::BASETYPE_MOUNT;
}

// Created on first demand and owned by the character. With createIfNull false the result can be
// null, which lets a caller look without creating anything.
cWaypointCurrentlyFollowing* cCharacterData::GetWaypointCurrentlyFollowing(bool createIfNull) {
    if (!mWaypointCurrentlyFollowing && createIfNull)
        mWaypointCurrentlyFollowing = std::make_unique<cWaypointCurrentlyFollowing>(this, nullptr);
    return mWaypointCurrentlyFollowing.get();
}

// Each call replaces the previous override object, so a pointer returned earlier must not be used
// afterwards.
cSpineHelper_HumanNPCSkinOverride* cCharacterData::crSpineHumanNPCSkinOverride() {
    mSpineHumanNPCSkinOverride_CanBeNull_Owned = std::make_unique<cSpineHelper_HumanNPCSkinOverride>();
    mSpineHumanNPCSkinOverride_CanBeNull = mSpineHumanNPCSkinOverride_CanBeNull_Owned.get();
    return mSpineHumanNPCSkinOverride_CanBeNull;
}

cSpineHelper_ManualSkin* cCharacterData::getSpineManualSkin_DialogueProfilePic(int variaitonIn) const {
    if (variaitonIn < 0 || variaitonIn >= static_cast<int>(mSpineManualSkin_DialogueProfilePic.size())) return nullptr;
    return mSpineManualSkin_DialogueProfilePic[static_cast<size_t>(variaitonIn)];
}

// Takes one second off per call and so relies on being called once a second: 2.5 runs 1.5, 0.5, 0,
// with the clamp stopping it from going below zero.
void cCharacterData::updateManual_1000msUniversalTime() {
    if (mJustRevived_TimeLeftTillFullyComeToTerms > 0)
        mJustRevived_TimeLeftTillFullyComeToTerms = std::max(0.0f, mJustRevived_TimeLeftTillFullyComeToTerms - 1.0f);
    // Off-screen AI runs only for a living character that has a placeholder on this map but no
    // live entity.
    if (mLinkedPlaceholder && !mLinkedPlaceholder->mLinkedEntity && !isDead() && cAIManager::mInstance)
        cAIManager::mInstance->processAI_CharacterNotInScope_Every1000ms(this);
}

// ---- DBCharacter ------------------------------------------------------------------------------------------------

DBCharacter::~DBCharacter() {
    // Clears the shared pointer only if it refers to this object, so destroying another instance
    // leaves the current one reachable.
    if (mInstance == this) mInstance = nullptr;
}

// Only the first positive size counts until resetAllForTest. The array grows but does not shrink,
// and the new slots are null until cr fills them, which is why loops over mData test for null.
void DBCharacter::setArraySize(int sizeIn) {
    if (mArraySizeSet || sizeIn <= 0) return;
    mArraySizeSet = true;
    if (static_cast<int>(mData.size()) < sizeIn) mData.resize(static_cast<size_t>(sizeIn));
}

// Fills the next prepared slot, or appends once they are used up: after setArraySize(3), the
// fourth row is pushed to index 3. Rows are held by unique_ptr, so the returned pointer stays
// valid when the vector grows.
cCharacterData* DBCharacter::cr(const std::string& nameIn) {
    auto row = std::make_unique<cCharacterData>(nameIn);
    row->mIndexInDatabase = mTotal;
    cCharacterData* p = row.get();
    if (mTotal < static_cast<int>(mData.size()) && !mData[static_cast<size_t>(mTotal)])
        mData[static_cast<size_t>(mTotal)] = std::move(row);
    else
        mData.push_back(std::move(row));
    ++mTotal;
    return p;
}

cCharacterData* DBCharacter::cr(cCharacterData* refIn, const std::string& nameIn, cEntityData* entityDataIn,
                                int baseTypeIn, int mapIndex, int xIn, int yIn, int aiTypeOverrideIn,
                                cPOIData* belongToRegion, const std::string& /*dialogueChapterNameIn*/,
                                bool death_CanBeRevived, int scheduleStateIn, cFactionData* factionOverrideIn,
                                int skinColorIndexIn, std::vector<cSpineHelper_ManualSkin*> profilePicsIn) {
    // The row already sits at its own index: it was made there.
    refIn->mName = nameIn;
    refIn->mName_LowerCase = cUtil::stringToLowerCase(nameIn);
    refIn->mType = baseTypeIn;
    // Half a unit puts the character in the middle of its square: 12, 7 becomes 12.5, 7.5. The
    // default position comes first because the current position and the wander anchor are copied
    // from it.
    refIn->mMapPosition_NewGameDefault.set(static_cast<float>(xIn) + 0.5f, static_cast<float>(yIn) + 0.5f, mapIndex);
    refIn->mMapPosition_Current_.set(refIn->mMapPosition_NewGameDefault);
    refIn->mMapPosition_WanderAroundThisAnchoredPosition.set(refIn->mMapPosition_NewGameDefault);
    refIn->mEntityData = entityDataIn;
    refIn->mDeath_CanBeRevived = death_CanBeRevived;
    refIn->mBelongsToRegion = belongToRegion;
    refIn->mScheduleState_Default = refIn->mScheduleState_Current = scheduleStateIn;
    refIn->mFactionOverride = factionOverrideIn;
    // An override of zero or more wins, then the body's own AI type, and 0 when there is no body
    // either.
    refIn->mResolvedAIType_DefaultNewGame =
        aiTypeOverrideIn >= 0 ? aiTypeOverrideIn : (entityDataIn ? entityDataIn->mAIType : 0);
    refIn->mResolvedAIType = refIn->mResolvedAIType_DefaultNewGame;
    refIn->mSkinColorIndex = skinColorIndexIn;
    refIn->mSpineManualSkin_DialogueProfilePic = std::move(profilePicsIn);
    // Counts residents ahead of completeLoadDatabase, which reserves room from this number.
    // Filling the same row twice would count it twice.
    if (belongToRegion && belongToRegion->mProsperityData)
        ++belongToRegion->mProsperityData->mCharacter_Residents_INITDATABASEPRECOUNT;
    return refIn;
}

// Null covers both an index out of range and a prepared slot that has not been filled.
cCharacterData* DBCharacter::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

std::string DBCharacter::getNameSafe(int indexIn) {
    const cCharacterData* c = getSafe(indexIn);
    return c ? c->mName : std::string();
}

// Upper and lower case do not matter, and of two rows with the same name the one with the lower
// index is returned. The search is linear and stops at mTotal, past which there are only unfilled
// slots.
cCharacterData* DBCharacter::getFromName(const std::string& nameIn) {
    const std::string lower = cUtil::stringToLowerCase(nameIn);
    for (int i = 0; i < mTotal && i < static_cast<int>(mData.size()); ++i)
        if (cCharacterData* c = mData[static_cast<size_t>(i)].get(); c && c->mName_LowerCase == lower) return c;
    return nullptr;
}

// Has to run after all rows are filled in, when the resident counts are final; the first resident
// of a region then reserves room for all of them. The regions receive plain pointers, while the
// rows stay owned by mData.
void DBCharacter::completeLoadDatabase() {
    for (auto& c : mData)
        if (c && c->mBelongsToRegion && c->mBelongsToRegion->mProsperityData) {
            cProsperityData* p = c->mBelongsToRegion->mProsperityData.get();
            if (p->mCharacter_Residents.capacity() < static_cast<size_t>(p->mCharacter_Residents_INITDATABASEPRECOUNT))
                p->mCharacter_Residents.reserve(static_cast<size_t>(p->mCharacter_Residents_INITDATABASEPRECOUNT));
            p->addCharacterToArray(c.get());
        }
}

void DBCharacter::resetToEmpty_ForNewGame_() {
    for (auto& c : mData)
        if (c) c->resetToEmpty_ForNewGame_();
}

void DBCharacter::spawn_CharactersOnMap(int mapIndexIn) {
    // The map load has emptied the placeholder pool: a link kept from the map before would point at a record
    // that now belongs to someone else, so it goes even where no character is placed.
    const bool spawnsHere = !cGameSettings::MODE_ROGUELIKE || mapIndexIn == ROGUE_CHARACTERS_MAPINDEX;
    for (auto& row : mData) {
        cCharacterData* c = row.get();
        if (!c) continue;
        c->mLinkedPlaceholder = nullptr;
        if (!spawnsHere) continue;
        // The dead get no placeholder, and with the link already cleared they are also out of
        // reach of the bulk setters.
        if (c->mEntityState_Current == cEntityPlaceholder::STATE_DEAD) continue;
        if (c->mMapPosition_Current_.mMapIndex != mapIndexIn) continue;
        // A local copy, so the ghost swap below affects this spawn only and the row keeps its own
        // body.
        cEntityData* body = c->mEntityData;
        // A record the table has not given a body stands nowhere: its placeholder would have nothing to become.
        if (!body) continue;
        // In the end game the characters the game layer names walk as its ghost body.
        if (cGameChangerBH::mGameBool_CharactersShouldBeGhosts && cGameChangerBH::character_ShouldBeEndGameGhost(c) &&
            DBEntityBH::de_Ghost_Vazi)
            body = DBEntityBH::de_Ghost_Vazi;
        cEntityPlaceholder* p = cMapManager::spawnEntityPlaceholder_Manual(body, c->mMapPosition_Current_, c);
        if (!p) continue;
        p->setState(c->mEntityState_Current);
        // The spawn point is the current position, but this field records the new-game one, so the
        // two differ for a character that has moved.
        p->mMapPosition_FromMapLoad.set(c->mMapPosition_NewGameDefault);
        if (c->mFactionOverride) p->mCurrentFaction = c->mFactionOverride;
        c->mLinkedPlaceholder = p;
    }
}

namespace {
// Writes only x and y into the entity's map position; its map index stays as it was.
void placeLiveEntity(cEntity* e, const cMapPosition& at) {
    e->mMapPosition->set(at.mX, at.mY);
    e->setOrmetPosition(at.getOrmetPosition(), false);
    e->setSortingOrder(0);
}
} // namespace

// Puts characters of the current map at the end of the route their schedule gives for this hour,
// as if the walk were already done. It needs the placeholder links, so it belongs after
// spawn_CharactersOnMap.
void DBCharacter::setCharactersWhereTheyAreSupposedToBeInSchedule() {
    if (cGameSettings::MODE_ROGUELIKE) return;
    for (auto& row : mData) {
        cCharacterData* c = row.get();
        if (!c) continue;
        cEntityPlaceholder* p = c->mLinkedPlaceholder;
        cEntity* e = p ? p->mLinkedEntity : nullptr;
        // Comes before the tests for death and map, so a character that ignores its schedule goes
        // back to its default position even when dead or elsewhere. The wander anchor follows only
        // if there is a placeholder.
        if (c->mSchedule_Ignore) {
            c->mMapPosition_Current_.set(c->mMapPosition_NewGameDefault);
            if (p) {
                p->mMapPosition.set(c->mMapPosition_NewGameDefault);
                p->mMapPosition_FromMapLoad.set(c->mMapPosition_NewGameDefault);
                c->mMapPosition_WanderAroundThisAnchoredPosition.set(c->mMapPosition_NewGameDefault);
                if (e) placeLiveEntity(e, c->mMapPosition_NewGameDefault);
            }
            continue;
        }
        if (c->mEntityState_Current == cEntityPlaceholder::STATE_DEAD) continue;
        if (c->mMapPosition_Current_.mMapIndex != cMapManager::mCurrentMapIndex) continue;
        if (!c->mSchedule) continue;
        const cScheduleHour* h = c->mSchedule->resolveScheduleHour_CheckForIgnore();
        if (!h || !h->mWaypointData) continue;
        cWaypointData* w = h->mWaypointData;
        // On a route from 3, 4 to 20, 9, a character heading towards the end is put at 20, 9, and
        // one on the way back at 3, 4.
        const cWaypointNode* n = h->mWaypoint_HeadTowardsEnd ? w->mWaypointNode_Last : w->mWaypointNode_First;
        // A route the waypoints file left without nodes has no place to give.
        if (!n) continue;
        // Only x and y change; the map index was found above to be the current map and is handed
        // on to the placeholder below.
        c->mMapPosition_Current_.set(n->mX, n->mY);
        if (p) {
            p->mMapPosition.set(n->mX, n->mY, c->mMapPosition_Current_.mMapIndex);
            p->mMapPosition_FromMapLoad.set(c->mMapPosition_NewGameDefault);
        }
        c->mMapPosition_WanderAroundThisAnchoredPosition.set(c->mMapPosition_Current_);
        // Only a live entity's own route arrives: that arrival is what sets the schedule state and runs the route's
        // arrival action. A character off screen keeps its state until its off-screen walk gets somewhere.
        if (e) {
            placeLiveEntity(e, c->mMapPosition_Current_);
            if (e->mWaypoint_Following) {
                cWaypointCurrentlyFollowing* ef = e->mWaypoint_Following;
                ef->setWaypoint(ef->mCurrent_ResolvedFromSchedule, w, h->mWaypoint_HeadTowardsEnd, 1.0f, false, 0,
                                true);
                // The route pointer is read only after setWaypoint has been given its holder, so
                // the route completed is the one just set.
                ef->setAsCompleted(ef->mCurrent_ResolvedFromSchedule.get(), true, c);
            }
            e->automove_Delete();
            e->setSortingOrder(0);
        }
    }
}

// Must run while the placeholders still belong to their characters, that is before a map load
// empties the pool. spawn_CharactersOnMap later places each character at the position saved here.
// Rows without a placeholder keep the position they have.
void DBCharacter::setCharacterMapPositionsBasedOnPlaceholders_FromAboutToBeUnloaded_OrGameSave() {
    if (cGameSettings::MODE_ROGUELIKE) return;
    for (auto& row : mData)
        if (row && row->mLinkedPlaceholder) row->mMapPosition_Current_.set(row->mLinkedPlaceholder->mMapPosition);
}

// Passing null exempts nobody. Only live entities are switched off; placeholders and links stay in
// place.
void DBCharacter::setAllCharacterEntitesInactive(const cCharacterData* exceptCharacter) {
    for (auto& row : mData) {
        if (!row || row.get() == exceptCharacter || !row->mLinkedPlaceholder) continue;
        if (cEntity* e = row->mLinkedPlaceholder->mLinkedEntity) e->setActive(false);
    }
}

// Changes the body on the placeholder, not on the row or on an entity that is already live. The
// next spawn therefore starts again from the row's own body.
void DBCharacter::setAllCharacterLinkedPlaceholders_EntityData(cEntityData* entityDataIn,
                                                               const cCharacterData* exceptCharacter) {
    for (auto& row : mData)
        if (row && row.get() != exceptCharacter && row->mLinkedPlaceholder)
            row->mLinkedPlaceholder->mEntityData = entityDataIn;
}

void DBCharacter::updateManual() {
    // The gate lets the rows be updated once per universal second; without it, the one-second
    // countdown in each row would run off at frame rate.
    if (!cUtil::isUniversalTimeActiveThisFrame_1000ms()) return;
    for (int i = 0; i < mTotal && i < static_cast<int>(mData.size()); ++i)
        if (cCharacterData* c = mData[static_cast<size_t>(i)].get()) c->updateManual_1000msUniversalTime();
}

// Destroys every row, so pointers obtained from cr, getSafe or getFromName are dead afterwards.
// Clearing the flag lets setArraySize work again.
void DBCharacter::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mArraySizeSet = false;
}
