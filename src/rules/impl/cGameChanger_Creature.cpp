// The creature party family of the rule hub: putting a member on the map, moving creatures between party and
// storage, deleting a stored one, attribute boosts and morph stones, the whole party's revive and death, hiding
// and showing the second player's party, naming, and the creature windows' refresh.
#include <algorithm>
#include <memory>
#include <string>

#include "combat/cFormulaManagerBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBFactionBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "menus/cWindow_CreatureManage.h"
#include "menus/cWindow_CreatureParty.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"
#include "world/cMapHPBar.h"
#include "world/cMapPresenter.h"

namespace {

// Null when there is no record, no leader, or no seat controlling the leader. Callers take null to
// mean that nobody can be asked or shown anything.
cPlayer* leaderSeat(const cCreatureParty* c) {
    cEntity* leader = c ? c->mCreatureParty_BelongToPartyLeader : nullptr;
    return leader ? leader->mControlledByPlayer : nullptr;
}

// Unlike leaderSeat this needs no controlling seat, so a leader nobody controls at the moment
// still yields its party lists.
cPlayerData* leaderData(const cCreatureParty* c) {
    cEntity* leader = c ? c->mCreatureParty_BelongToPartyLeader : nullptr;
    return leader ? leader->mPlayerData : nullptr;
}

// A closed window counts as none, so a creature left over in a hidden window is not acted on.
cWindow_CreatureManage* openManageWindow(cPlayer* p) {
    cWindow_CreatureManage* w = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_CreatureManage : nullptr;
    return w && w->mIsActive ? w : nullptr;
}

// The creature the seat's open manage window shows: its party entity's record, else the stored record.
cCreatureParty* shownCreature(cPlayer* p) {
    cWindow_CreatureManage* w = openManageWindow(p);
    if (!w) return nullptr;
    // An entity that has lost its record does not count as shown; the stored record is used
    // instead and may itself be null.
    if (w->mCurrentlySyncedEntity && w->mCurrentlySyncedEntity->mCreaturePartyData)
        return w->mCurrentlySyncedEntity->mCreaturePartyData;
    return w->mCurrentlySyncedCreatureStorage;
}

void openPartyWindow(cPlayer* p) {
    if (p && p->mPlayerWindow && p->mPlayerWindow->mWindow_CreatureParty)
        p->mPlayerWindow->requestWindow_CreatureParty();
}

// The item requests' refusal without a chosen creature: the box, then the party window to choose one in.
void noCreatureSelected(cPlayer* p) {
    cWindow_Message::reqNew_OK_Error(p, cLanguage::CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN, nullptr);
    openPartyWindow(p);
}

// A creature with an entity is recalculated through that entity, a stored one directly on its
// record. The refresh gets whichever of the two applies, because creatureParty_SyncGUI finds the
// seat from it.
void recalcAndSync(cCreatureParty* c) {
    if (c->mLinkedEntity) {
        c->mLinkedEntity->recalc_Entity(true);
        cGameChanger::creatureParty_SyncGUI(c->mLinkedEntity, nullptr);
    } else {
        c->recalcAsCreature();
        cGameChanger::creatureParty_SyncGUI(nullptr, c);
    }
}

} // namespace

// Builds the entity but adds it to no party list and does not decide between alive and dead;
// creatureParty_RequestAddToParty does the first and creatureParty_FinallyPutCreatureOnMap the
// second.
cEntity* cGameChanger::creatureParty_SpawnEntityForRecord(cCreatureParty* c, cEntity* leaderIn) {
    if (!c || !leaderIn) return nullptr;
    cEntity* e = cEntity::container_SpawnNew(c->mEntityData ? c->mEntityData->mUniquePrefabData : nullptr);
    if (!e) return nullptr;
    e->setAsCreatureParty(c->mEntityData, DBFactionBH::rCreatureSameTeam, c);
    if (leaderIn->mMapPosition) e->mMapPosition->set(*leaderIn->mMapPosition);
    e->initFromNewData(nullptr, true, true);
    // The stored health is written after initialisation, so the record's value is the one that
    // stands on return.
    e->mStatHP_ = c->mStatHP_Stored;
    return e;
}

// Health decides the state: exactly zero places the creature dead but revivable, anything else
// places it alive. Stats are recalculated first because full health is copied from the maximum.
void cGameChanger::creatureParty_FinallyPutCreatureOnMap(cEntity* e, bool setAsFullHP) {
    if (!e || !e->mCreaturePartyData) return;
    cCreatureParty* c = e->mCreaturePartyData;
    e->recalc_Entity(true);
    if (setAsFullHP) e->mStatHP_ = e->mStatTHP;
    // The exact comparison works for stored creatures because removal from the party writes a
    // literal 0 for a dead member.
    if (e->mStatHP_ == 0.0f) {
        // Placed already dead (a save kept it so): it lies there, revivable, and says nothing about dying.
        c->mEntityState_Current = cCreatureParty::STATE_DEAD_BUTCANBEREVIVED;
        c->mTemporariliyDisableDeathMessage = true;
        e->mIsDead = true;
        e->animation_SetDead_CanBeRevived(true, true);
        e->entityName_Remove();
        e->mapHPBar_Remove();
    } else {
        e->mIsDead = false;
        // The bar is set from the recalculated maximum, so it has to come after the recalculation
        // above.
        if (cMapHPBar* bar = e->mapHPBar_Get(true)) bar->set(e->mStatHP_, e->mStatTHP);
        c->mEntityState_Current = cCreatureParty::STATE_ALIVE;
    }
    cMapPresenter::sync_Request();
}

// The record must already name its leader, and that leader needs player data; otherwise nothing
// changes and false is returned.
bool cGameChanger::creatureParty_RequestAddToParty(cCreatureParty* c, bool showVisualMessage) {
    cEntity* leader = c ? c->mCreatureParty_BelongToPartyLeader : nullptr;
    cPlayerData* p = leader ? leader->mPlayerData : nullptr;
    if (!p) return false;
    // A record made outside the party (the console's) joins this leader's records here.
    p->creatureParty_Adopt(c);
    // The entity is created before any list changes, so a failed spawn leaves a stored creature in
    // storage.
    cEntity* e = creatureParty_SpawnEntityForRecord(c, leader);
    if (!e) return false;
    // The creature joins the party list before it leaves storage, so it is never missing from both
    // lists in between.
    p->creatureParty_Add(e);
    p->creatureParty_Storage_RemoveAndBump_FromGameChangerOnly(c);
    // Passing false keeps the stored health: a creature stored with 40 returns with 40, and one
    // stored with 0 returns dead.
    creatureParty_FinallyPutCreatureOnMap(e, false);
    // Both the entity and the record are passed, so a manage window still showing the stored
    // record can switch over to the entity.
    creatureParty_SyncGUI(e, c);
    if (showVisualMessage && leader->mControlledByPlayer) {
        std::string title;
        cWindow_QuickMessage::request(cLanguage::creature_AddToPartyConfirmed(c, title), true);
    }
    DBAchievementBH::notify_CreatureAddedToParty(p, c);
    return true;
}

// Only asks; the creature stays in the party until the yes action runs. Without a controlling seat
// there is nobody to ask and nothing happens.
void cGameChanger::creatureParty_RequestRemoveFromParty(cEntity* e, bool) {
    cPlayer* p = e ? leaderSeat(e->mCreaturePartyData) : nullptr;
    if (!p) return;
    std::string title;
    const std::string text = cLanguage::creature_RemoveFromParty(e, title);
    // The yes names this creature, so it cannot act on another one shown by then.
    auto yes = std::make_shared<cAction>(cActionManager::GAME_MOVECREATUREPARTY_FROMPARTY_TOSTORAGE,
                                         e->mCreaturePartyData->mConfirmId, 0.0f, nullptr, 0, 1.0f, nullptr);
    cWindow_Message::reqNew_YES_NO(p, text, yes, nullptr, title, nullptr);
}

// Moves a creature from the map into storage. The caller may name the entity; otherwise the one
// shown in the seat's open manage window is used.
void cGameChanger::creatureParty_RequestRemoveFromParty_Fulfil(cPlayer* p, cEntity* overrideEntityIn) {
    cEntity* e = overrideEntityIn;
    if (!e) {
        cWindow_CreatureManage* w = openManageWindow(p);
        e = w ? w->mCurrentlySyncedEntity : nullptr;
    }
    if (!e || !e->mCreaturePartyData) return;
    cCreatureParty* c = e->mCreaturePartyData;
    cPlayerData* leader = leaderData(c);
    // Without a leader the link stays: clearing it first would leave the creature in no list at all.
    if (!leader) return;
    // From here the link is cut on both sides, while health is still read from the entity before
    // it is switched off. The manage window closes before the lists change, so it does not stay
    // open on an entity that is leaving.
    e->mCreaturePartyData = nullptr;
    cWindow_CreatureManage* manage = openManageWindow(p);
    if (manage) manage->setActive(false, false);
    // Death is stored as zero health, which is what creatureParty_FinallyPutCreatureOnMap later
    // reads to place the creature dead again.
    c->mStatHP_Stored = e->mIsDead ? 0.0f : e->mStatHP_;
    c->mLinkedEntity = nullptr;
    // Storage takes the record before the party list drops the entity, the mirror image of adding,
    // so the creature stays listed throughout.
    leader->creatureParty_Storage_Add(c);
    leader->creatureParty_RemoveAndBump_FromGameChangerOnly(e);
    e->setActive(false);
    // The pointer still tells whether the manage window was open at the start. Only then does the
    // player get the party window; a move made without that window opens nothing.
    if (manage && p && p->mPlayerWindow && p->mPlayerWindow->mWindow_CreatureParty) {
        openPartyWindow(p);
        p->mPlayerWindow->mWindow_CreatureParty->sync();
    }
}

// An id of 0 carries no particular creature and falls back to the one shown. Any other id is
// looked up among the records of the entity this seat controls now.
void cGameChanger::creatureParty_RequestRemoveFromParty_Fulfil_Confirmed(cPlayer* p, int32_t confirmIdIn) {
    cEntity* controlled = p ? p->mCurrentlyControllingEntity : nullptr;
    cPlayerData* pd = controlled ? controlled->mPlayerData : nullptr;
    if (confirmIdIn == 0) {
        creatureParty_RequestRemoveFromParty_Fulfil(p, nullptr);
        return;
    }
    cCreatureParty* c = pd ? pd->creatureParty_FindByConfirmId(confirmIdIn) : nullptr;
    // Stale: the creature asked about is gone or already stored.
    if (!c || !c->mLinkedEntity || c->mLinkedEntity->mCreaturePartyData != c) return;
    creatureParty_RequestRemoveFromParty_Fulfil(p, c->mLinkedEntity);
}

// Takes the first member each time because the list closes up after a removal; advancing an index
// would skip members. The fixed 100 rounds also end the loop if a removal does not go through.
void cGameChanger::creatureParty_RequestRemoveFromParty_All(cEntity* sourceEntity) {
    if (!sourceEntity || !sourceEntity->mPlayerData) return;
    cPlayerData* pd = sourceEntity->mPlayerData;
    for (int i = 0; i < 100; ++i) {
        cEntity* first = pd->creatureParty_GetSafe(0);
        if (!first) continue;
        creatureParty_RequestRemoveFromParty_Fulfil(sourceEntity->mControlledByPlayer, first);
    }
}

// Asks first and puts the creature's confirm id into the yes action, so the answer can be matched
// to this record later.
void cGameChanger::creatureParty_RequestPermaDeleteFromStorage(cCreatureParty* c, bool) {
    cPlayer* p = leaderSeat(c);
    if (!p) return;
    std::string title;
    const std::string text = cLanguage::creature_PermaDelete(c, title);
    auto yes = std::make_shared<cAction>(cActionManager::GAME_PERMADELETECREATUREPARTY, c->mConfirmId, 0.0f, nullptr, 0,
                                         1.0f, nullptr);
    cWindow_Message::reqNew_YES_NO(p, text, yes, nullptr, title, nullptr);
}

// Deletes only a stored record that the open manage window is showing. The window closes at the
// end even when nothing was deleted.
void cGameChanger::creatureParty_RequestPermaDeleteFromStorage_Fulfil(cPlayer* p, int32_t confirmIdIn) {
    cWindow_CreatureManage* w = openManageWindow(p);
    cEntity* controlled = p ? p->mCurrentlyControllingEntity : nullptr;
    cPlayerData* pd = controlled ? controlled->mPlayerData : nullptr;
    cCreatureParty* target = w ? w->mCurrentlySyncedCreatureStorage : nullptr;
    // The yes carries the creature it asked about: the record shown now must be that one.
    if (confirmIdIn != 0 && (!target || target->mConfirmId != confirmIdIn)) target = nullptr;
    // A record linked to an entity is refused, so a creature on the map cannot be deleted here.
    // The storage removal must also succeed before the record is forgotten.
    if (pd && target && target->mLinkedEntity == nullptr &&
        pd->creatureParty_Storage_RemoveAndBump_FromGameChangerOnly(target)) {
        // The window drops its pointer before the record is forgotten, so it is not left pointing
        // at a record that the player data has given up.
        if (w) w->mCurrentlySyncedCreatureStorage = nullptr;
        pd->creatureParty_Forget(target);
    }
    if (w) w->setActive(false, false);
}

// Returns true only when the point was really added. With no creature chosen the player gets the
// error box and the party window instead.
bool cGameChanger::creatureParty_RequestItem_AttributeBoost(cEntity* leaderEntityIn, int attribtueIndexIn) {
    cPlayer* p = leaderEntityIn ? leaderEntityIn->mControlledByPlayer : nullptr;
    if (!p || !p->mPlayerWindow || !p->mPlayerWindow->mWindow_CreatureManage) return false;
    if (!openManageWindow(p)) {
        noCreatureSelected(p);
        return false;
    }
    return creatureParty_RequestItem_AttributeBoost_Fulfil(p, shownCreature(p), attribtueIndexIn);
}

bool cGameChanger::creatureParty_RequestItem_AttributeBoost_Fulfil(cPlayer*, cCreatureParty* c, int attribtueIndexIn) {
    // Valid indexes run from 0 to ATTRIBUTE_MAX - 1; anything else would write outside the
    // attribute array.
    if (!c || attribtueIndexIn < 0 || attribtueIndexIn >= cMoreIndepthData::ATTRIBUTE_MAX) return false;
    // The save record keeps the manually added points only: a found point would vanish on the next load.
    c->mAttribute_ManuallyAdded[static_cast<size_t>(attribtueIndexIn)] += 1;
    // Stats are rebuilt before the message is made, so its text is built from the updated
    // creature.
    recalcAndSync(c);
    std::string title;
    cWindow_QuickMessage::request(cLanguage::creature_AddAttributePointFromItem(c, attribtueIndexIn, title), true);
    return true;
}

// Prepares the use and asks; every path returns false, since the stone is taken only in
// creatureParty_RequestItem_MorphStone_Fulfil after a yes.
bool cGameChanger::creatureParty_RequestItem_MorphStone(cEntity* leaderEntityIn, float potency, cItem* sourceItem,
                                                        cItemData* sourceItemData) {
    cPlayer* p = leaderEntityIn ? leaderEntityIn->mControlledByPlayer : nullptr;
    if (!p || !p->mPlayerWindow || !p->mPlayerWindow->mWindow_CreatureManage) return false;
    if (!openManageWindow(p)) {
        noCreatureSelected(p);
        return false;
    }
    cCreatureParty* c = shownCreature(p);
    if (!c) return false;
    // A level equal to the minimum is enough. The same test is repeated after the yes, since the
    // creature may have changed while the prompt was open.
    if (c->mLevel < cGameSettings::CREATURE_MORPH_MINLEVELREQUIRED) {
        cWindow_Message::reqNew_OK_Error(p, cLanguage::creature_UseMorphStoneMinLevelNotMet(), nullptr);
        return false;
    }
    // There is a single pending use, shared by all requests. A newer prompt overwrites it, and an
    // older yes for another creature then fails the confirm id comparison.
    cCreature_MorphData& m = *mCreature_MorphData;
    m.mCreature = c;
    m.mCreatureConfirmId = c->mConfirmId;
    m.mItem = sourceItem;
    // An explicitly given kind wins over the instance's own. It is kept so that another stone of
    // that kind can stand in if the instance is gone by the time of the yes.
    m.mItemData = sourceItemData ? sourceItemData : (sourceItem ? sourceItem->mItemData : nullptr);
    m.mPotency = potency;
    m.mLeader = leaderEntityIn->mPlayerData;
    std::string title;
    const std::string text = cLanguage::creature_UseMorphStonePrompt(
        c, m.mItemData, potency, cFormulaManagerBH::creature_Morph_GetBonusMultFromLeader(c), title);
    std::shared_ptr<cAction> yes = cAction::crCreature_MorphStone_Confirm(nullptr);
    yes->mCustomInt1 = c->mConfirmId;
    cWindow_Message::reqNew_YES_NO(p, text, yes, nullptr, title, sourceItem);
    return false;
}

// Checks everything again, because creature, leader, inventory and stone may have changed since
// the prompt. The creature is altered only after the last check has passed.
void cGameChanger::creatureParty_RequestItem_MorphStone_Fulfil(int32_t confirmIdIn) {
    // Copied out before the shared record is cleared; the rest of the method works on this copy.
    cCreature_MorphData m = *mCreature_MorphData;
    // One answer per prompt: whatever happens below, the pending use is spent.
    *mCreature_MorphData = cCreature_MorphData{};
    if (!m.mCreature || !m.mLeader) return;
    // The yes must be the one asked for this creature, and the creature must still be one of the leader's.
    if (confirmIdIn != 0 && confirmIdIn != m.mCreatureConfirmId) return;
    // The creature is looked up by id among the leader's records, and the remembered pointer is
    // only compared with the result. A pointer to a record that no longer exists is therefore not
    // followed.
    cCreatureParty* c = m.mLeader->creatureParty_FindByConfirmId(m.mCreatureConfirmId);
    if (!c || c != m.mCreature || c->mLevel < cGameSettings::CREATURE_MORPH_MINLEVELREQUIRED) return;
    cEntity* leaderEntity = m.mLeader->mLinkedEntity;
    cInventory* inv = leaderEntity ? leaderEntity->mInventory : nullptr;
    if (!inv) return;
    // The stone must still be carried: the given instance, or one of its kind.
    bool itemHeld = false;
    // The remembered stone is searched for by address and not read, since that instance may be
    // gone. If it is not found, one stone of the same kind is enough; with neither, nothing
    // happens.
    if (m.mItem) {
        for (const auto& it : inv->mItem)
            if (it.get() == m.mItem) itemHeld = true;
    }
    if (!itemHeld) m.mItem = nullptr;
    if (!m.mItem && !(m.mItemData && inv->hasItem(m.mItemData, 1))) return;

    // The old level is kept for the experience at the end, and the bonus is computed from the
    // creature before its level drops to 1.
    const int32_t oldLevel = c->mLevel;
    const float bonus = cFormulaManagerBH::creature_Morph_GetBonusMultFromLeader(c);
    c->mLevel = 1;
    c->mMorphGeneration += 1;
    // The share of strength kept: bonus 1.2 x potency 0.25 gives 0.3. Hard mode applies after the
    // clamp, so that 0.3 becomes 0.18 and the possible range becomes about 0.012 to 0.42.
    float keep = std::clamp(bonus * m.mPotency, 0.02f, 0.7f);
    if (cGameSettings::MODE_HARDMODE) keep *= 0.6f;
    // Fractions are cut off, not rounded: keeping 0.3 of 7 points leaves 2, and a single point is
    // lost.
    for (int32_t& a : c->mAttribute_ManuallyAdded)
        a = static_cast<int32_t>(keep * static_cast<float>(a));
    // The kept share of the power not yet in genetics moves into genetics: total 500, genetics 200
    // and keep 0.5 add 150, giving 350. This must read the old total, so the reset to 0 comes
    // afterwards.
    c->mCombatPower_FromGenetics +=
        static_cast<int32_t>(keep * static_cast<float>(c->mCombatPower_CalculatedTotal - c->mCombatPower_FromGenetics));
    c->mCombatPower_CalculatedTotal = 0;
    // Exactly one stone is used: the chosen instance if it was found, else one of its kind.
    if (m.mItem)
        inv->removeQuantity(m.mItem, 1, true, false);
    else
        inv->removeQuantity(m.mItemData, 1, true, false);
    recalcAndSync(c);
    // The completion box needs a seat to show it. The experience and the achievement below do not
    // depend on one.
    if (cPlayer* p = leaderSeat(c)) {
        std::string title;
        const std::string text = cLanguage::creature_UseMorphStoneComplete(c, title);
        cWindow_Message::reqNew_OK(p, text, nullptr, title);
    }
    // Experience grows with the level given up: a creature that was level 20 gives 300, with a
    // random multiplier between 0.9 and 1.1 passed alongside.
    skill_GiveExp(leaderEntity, DBSkillBH::rMonster_Rearing, static_cast<float>(oldLevel) * 15.0f,
                  pf::Random::global().range(0.9f, 1.1f), false);
    DBAchievementBH::notify_CreatureMorphed(c);
}

// Revives only members that are dead or have no health left, and leaves the others as they are.
void cGameChanger::creatureParty_RespawnParty(cPlayerData* p, bool showMessage) {
    if (!p) return;
    bool any = false;
    for (int i = 0; i < p->mCreatureParty_EntityList_Total; ++i) {
        cEntity* e = p->creatureParty_GetSafe(i);
        if (!e || !e->mCreaturePartyData || !(e->mIsDead || e->mStatHP_ <= 0.0f)) continue;
        death_RespawnCreatureParty(e->mCreaturePartyData, false, 1.0f, true);
        any = true;
    }
    // The flag is shared by all parties, so reviving two parties in the same frame adds one line
    // to the log instead of two. It is set only when a message was actually written.
    if (any && showMessage && !mCreature_Respawn_HasShownMessageThisFrame) {
        cVisualLogManager::addGeneric(cLanguage::creature_Revived_All());
        mCreature_Respawn_HasShownMessageThisFrame = true;
    }
}

// Each living member loses 1.2 times its maximum health, so 100 maximum means a change of -120,
// more than full health. Members already dead are skipped and do not die again.
void cGameChanger::creatureParty_KillAllParty(cEntity* leaderIn) {
    cPlayerData* p = leaderIn ? leaderIn->mPlayerData : nullptr;
    if (!p) return;
    // A member's death may reorder nothing, but walk a copy all the same.
    const std::vector<cEntity*> members(p->mCreatureParty_EntityList.begin(),
                                        p->mCreatureParty_EntityList.begin() + p->mCreatureParty_EntityList_Total);
    for (cEntity* e : members)
        if (e && !e->mIsDead) modifyHP(e, -1.2f * e->mStatTHP, nullptr, false, true);
}

void cGameChanger::creatureParty_DeactivateAllFromPlayer2LeftGame(cPlayer* p) {
    creatureParty_DeactivateAllOfLeader(p ? p->mCurrentlyControllingEntity : nullptr);
}

// Members keep their place in the party list and their link to the record; they are only marked
// dead and hidden. creatureParty_SpawnAllFromPlayer2JoinGame relies on this to bring the same
// entities back.
void cGameChanger::creatureParty_DeactivateAllOfLeader(cEntity* leader) {
    cPlayerData* pd = leader ? leader->mPlayerData : nullptr;
    if (!pd) return;
    for (int i = 0; i < pd->mCreatureParty_EntityList_Total; ++i) {
        cEntity* e = pd->creatureParty_GetSafe(i);
        if (!e || !e->mIsActive || !e->mCreaturePartyData) continue;
        cCreatureParty* c = e->mCreaturePartyData;
        // Health must be saved before the entity is marked dead on the next line; in the other
        // order every member would be stored with 0 and return dead.
        c->mStatHP_Stored = e->mIsDead ? 0.0f : e->mStatHP_;
        e->mIsDead = true;
        e->entityName_Remove();
        e->mapHPBar_Remove();
        c->mEntityState_Current = cCreatureParty::STATE_DEAD_BUTCANBEREVIVED;
        c->mTemporariliyNotInGame = true;
        // Scaling to zero makes the object invisible without removing it.
        if (e->object()) e->object()->setLocalScale({0, 0});
    }
}

// Undoes the hiding: each listed member is moved to its leader, reset, given its stored health and
// placed on the map again.
void cGameChanger::creatureParty_SpawnAllFromPlayer2JoinGame(cPlayer* p) {
    cEntity* leader = p ? p->mCurrentlyControllingEntity : nullptr;
    cPlayerData* pd = leader ? leader->mPlayerData : nullptr;
    if (!pd) return;
    for (int i = 0; i < pd->mCreatureParty_EntityList_Total; ++i) {
        cEntity* e = pd->creatureParty_GetSafe(i);
        if (!e || !e->mCreaturePartyData) continue;
        cCreatureParty* c = e->mCreaturePartyData;
        cEntity* l = c->mCreatureParty_BelongToPartyLeader;
        // Stops the whole loop instead of skipping one member; those after it stay hidden.
        if (!l) break;
        c->mEntityState_Current = cCreatureParty::STATE_ALIVE;
        c->mTemporariliyNotInGame = false;
        const bool followsMain = cPlayer::mMainPlayer && l->mControlledByPlayer == cPlayer::mMainPlayer;
        // The casts cut the leader's position down to whole tiles, so 12.7 becomes 12.
        teleport_SendEntityTo(e, static_cast<float>(static_cast<int>(l->mMapPosition->mX)),
                              static_cast<float>(static_cast<int>(l->mMapPosition->mY)), l->mMapPosition->mMapIndex,
                              followsMain);
        // Reset and recalculation come first and the stored health is written over their result;
        // the other way round, the reset could replace the saved value.
        e->resetFromRespawn(1.0f);
        e->recalc_Entity(true);
        e->mStatHP_ = c->mStatHP_Stored;
        e->entityName_SyncToCreatureName();
        if (cMapHPBar* bar = e->mapHPBar_Get(true)) bar->set(e->mStatHP_, e->mStatTHP);
        // Makes the final choice between alive and dead. A member stored with 0 health was set
        // alive and given a name and bar above, and has them taken away again here.
        creatureParty_FinallyPutCreatureOnMap(e, false);
    }
}

// Renames whichever creature the open manage window shows; without that window nothing happens.
void cGameChanger::creatureParty_SetName_CurrentlyManaged(cPlayer* p, const std::string& nameIn) {
    cWindow_CreatureManage* w = openManageWindow(p);
    if (!w) return;
    // The text box stops at this length; a longer name from elsewhere is cut to it.
    const std::string name = nameIn.substr(0, static_cast<size_t>(cGameSettings::CREATURE_NAME_MAXLENGTH));
    // A name of nothing but spaces (the text box drops what it cannot type) would leave the creature nameless.
    if (name.find_first_not_of(" \t") == std::string::npos) {
        cUtil::log("Creature rename refused: the new name is empty, the old name stays");
        w->sync();
        return;
    }
    // A creature on the map also needs its displayed name updated, while a stored one has only the
    // record to change.
    if (w->mCurrentlySyncedEntity && w->mCurrentlySyncedEntity->mCreaturePartyData) {
        w->mCurrentlySyncedEntity->mCreaturePartyData->mName = name;
        w->mCurrentlySyncedEntity->entityName_SyncToCreatureName();
    } else if (w->mCurrentlySyncedCreatureStorage) {
        w->mCurrentlySyncedCreatureStorage->mName = name;
    }
    w->sync();
}

// Refreshes the windows of the leader's seat. The seat is found through the entity's record, or
// through the given record only when no entity is passed; an entity without a record refreshes
// nothing.
void cGameChanger::creatureParty_SyncGUI(cEntity* e,
                                         cCreatureParty* specialAction_ResyncManageAsEntityInsteadOfStorage) {
    cCreatureParty* r = specialAction_ResyncManageAsEntityInsteadOfStorage;
    const cCreatureParty* of = e && e->mCreaturePartyData ? e->mCreaturePartyData : (e ? nullptr : r);
    cPlayer* p = leaderSeat(of);
    if (!p || !p->mPlayerWindow) return;
    cPlayerWindowCollection* set = p->mPlayerWindow;
    if (set->mWindow_CreatureParty && set->mWindow_CreatureParty->mIsActive) set->mWindow_CreatureParty->sync();
    cWindow_CreatureManage* w = openManageWindow(p);
    if (!w) return;
    // A manage window showing this stored record switches to the entity once the record is linked
    // to one, which happens when a creature joins the party. A window showing some other creature
    // is left alone.
    if (r && w->mCurrentlySyncedCreatureStorage == r) {
        if (r->mLinkedEntity)
            w->setSyncedEntity(r->mLinkedEntity, false);
        else
            w->sync();
    } else if (e && w->mCurrentlySyncedEntity == e) {
        w->sync();
    }
}
