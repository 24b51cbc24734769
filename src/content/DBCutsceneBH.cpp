/*
 * Runs the game's scripted story moments: boss confrontations, town errands, gifts and the ending.
 * Triggers with a numeric ID enter through doLogic_DialogueEventProcess_SimpleID, while events
 * named in dialogues are tried first against the errands and then against the main quest. Both
 * routes share the small helpers in the unnamed namespace, which act on a character's live entity
 * when it has one and on its stored record otherwise. Progress is kept outside this class, in
 * switches, main quest stages and AI types, so the events of a scene rely on what earlier ones
 * set. A boss scene goes from confront, through the walked-up event that starts the speech, to
 * startFight and then the killed event.
 */
#include "content/DBCutsceneBH.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "ambience/cQuickEffect_LorwyckBlood.h"
#include "ambience/cQuickEffect_LorwyckBloodWave.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "content/DBAbilityBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBWaypointBH.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSoulBindData.h"
#include "entities/cWaypointCurrentlyFollowing.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/Log.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/DBSwitch.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

DBCutsceneBH::DBCutsceneBH() {
    // The newest instance constructed becomes the one reached through mInstance.
    mInstance = this;
}

void DBCutsceneBH::loadDatabase() {
    setArraySize(ARRAYSIZE);
    pf::logInfo("Database cutscene BH loaded! Total={}", mTotal);
}

// Shorthand for cr that fixes its two middle flags to false and true, leaving the screen fade and
// dialogue continuation to the caller.
cCutsceneData* DBCutsceneBH::crC(cCutsceneData*& refIn, const std::string& nameIn, bool onLoadDoScreenFade,
                                 bool onLoadContinueDialogue) {
    return cr(refIn, nameIn, onLoadDoScreenFade, false, true, onLoadContinueDialogue);
}

namespace {

using AM = cActionManager;

// Gives the character's entity only when the whole chain exists: record, placeholder, linked
// entity, and mIsActive set. Null therefore means "not live right now", not that the character is
// unknown, and callers use it to choose between moving an entity and moving a record.
cEntity* liveEntity(const cCharacterData* c) {
    if (!c || !c->mLinkedPlaceholder) return nullptr;
    cEntity* e = c->mLinkedPlaceholder->mLinkedEntity;
    return e && e->mIsActive ? e : nullptr;
}

// Derives the draw order from the tile's y, falling back to 0 when there is no entity or no map
// position.
int sortingOrderOf(const cEntity* e) {
    return e && e->mMapPosition ? cUtil::calcSortingOrderFromMapPosition(e->mMapPosition->mY) : 0;
}

void appearAt(const cEntity* e, int sortingOrderIn) {
    if (e) cQuickEffect_TeleportNPC_Appear::request(e->getPosition(), nullptr, sortingOrderIn);
}

// Out of play: tile (1, 1) of the entity's own map.
void park(cEntity* e) {
    if (e && e->mMapPosition) cGameChanger::teleport_SendEntityTo(e, 1.0f, 1.0f, e->mMapPosition->mMapIndex, false);
}

// A live character vanishes with the teleport flash; one off screen only moves out of scope.
void vanish(cCharacterData* c, bool effectAtEntitysOwnOrder) {
    if (cEntity* e = liveEntity(c)) {
        // The flash has to be requested before park, because it reads the entity's current
        // position; the other way round it would play at tile (1, 1).
        appearAt(e, effectAtEntitysOwnOrder ? sortingOrderOf(e) : 1);
        park(e);
        return;
    }
    cGameChanger::teleport_SendOutOfScopeCharacterTo(c, 1.0f, 1.0f, -1);
}

// Writes to the character record rather than the entity, so the type can be set while the
// character is not live.
void setAIType(cCharacterData* c, int aiTypeIn) {
    if (c) c->mResolvedAIType = aiTypeIn;
}

void mainQuestTo(int stageIn, cEntity* e) {
    cGameChanger::questSet(DBQuestBH::rMainQuest, stageIn, e);
}

bool mainQuestAt(int stageIn) {
    // With no main quest loaded this and mainQuestComplete both answer false, so the quest guards
    // in confront then hold nothing back.
    return DBQuestBH::rMainQuest && DBQuestBH::rMainQuest->isCurrentlyAtChildNode_FromSubIDIn(stageIn);
}

bool mainQuestComplete() {
    return DBQuestBH::rMainQuest && DBQuestBH::rMainQuest->isComplete_CallOnMainNodeOnly();
}

cPlayer* playerOf(const cEntity* e) {
    return e ? e->mControlledByPlayer : nullptr;
}

// One notification box for the whole gift: the chain is built outermost first, and the dispatcher gives a
// child before its parent.
void gift(cEntity* e, std::initializer_list<std::pair<cItemData*, int>> itemsIn) {
    cAction::Ptr chain;
    // The list is walked from its end, each new action taking the chain so far. For {Gold 350,
    // Health_S 3} the potion action is made first and then handed to the gold action, which ends
    // up as the head passed to processAction. An item whose record is null is skipped and leaves
    // the chain as it was.
    for (auto it = std::rbegin(itemsIn); it != std::rend(itemsIn); ++it)
        if (it->first) chain = cAction::crItemGive(it->first, it->second, std::move(chain));
    cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
    // Begin and End must bracket processAction so that the items share one notification. The box
    // is optional: without it the gift is still processed, just without the grouping.
    if (box) box->itemNotification_Begin();
    cActionManager::processAction(chain.get(), e, nullptr, nullptr, 1.0f, e, nullptr, nullptr);
    if (box) box->itemNotification_End(playerOf(e));
}

// Takes tile coordinates and converts them for the automove extension. With no entity, or no
// extension to be had, nothing is set up and the arrival action is dropped, so whatever that
// action would have started does not follow.
void walkTo(cEntity* e, float tileXIn, float tileYIn, float speedIn, float secondsIn, cAction::Ptr onArrivalIn,
            bool arrivalOnTimeOutIn) {
    if (!e) return;
    if (cEntityExtension_Automove* m = e->automove_Get(true))
        m->set(e, cEntityExtension_Automove::TYPE_WALKTO,
               cMapPosition::convertMapPositionToOrmetPosition(tileXIn, tileYIn), speedIn, secondsIn,
               std::move(onArrivalIn), arrivalOnTimeOutIn, nullptr);
}

void requestDialogue(cDia* diaIn, cEntity* e) {
    // Falls back to the main player when the entity is missing or not controlled by a player.
    cPlayer* p = playerOf(e) ? playerOf(e) : cPlayer::mMainPlayer;
    if (diaIn) cDialogueManager::dia_Request(diaIn, p, nullptr);
}

// The walk two (or 1.7) tiles back south that keeps the player from stepping on the trigger again.
void stepBackSouth(cEntity* e, float tilesIn) {
    if (!e || !e->mMapPosition) return;
    // South is increasing y: from y = 10 with 2 tiles the target is y = 12, with x unchanged.
    walkTo(e, e->mMapPosition->mX, e->mMapPosition->mY + tilesIn, 0.9f, 3.0f, nullptr, true);
}

// The data that differs between boss scenes, so that confront can stage them all with one
// sequence.
struct cConfrontation {
    cCharacterData* boss;
    // Only x and y are read from this position; its map index plays no part, which is why the
    // Sire's can be 0 while his map is 48.
    cMapPosition bossTile;
    // Used when the boss has no live entity. A live boss stays on the map it is already on.
    int mapOverride;
    // Set by confront, cleared again by the walked-up event, and set once more when the boss is
    // killed.
    int confrontSwitch;
    float sourceX, sourceY;
    // Simple ID requested once the triggering player has walked to (sourceX, sourceY); its handler
    // makes the boss speak.
    int walkedUpEvent;
    // Places beside the source for the other party members. The array size is also the limit on
    // how many are brought along.
    std::array<std::pair<float, float>, 2> sideTiles;
};

// Stages a boss scene: places the boss at full health, makes it stand and wait, raises the
// confront switch, then walks the party up to it. It does nothing once the main quest is complete
// or the boss is dead. The extra stage check is for Rudira, whose death moves the quest to 8 and
// whose scene must not play again at 8 or 9.
void confront(cEntity* source, const cConfrontation& c, bool alsoNotAtStage8Or9) {
    if (!c.boss || mainQuestComplete() || c.boss->isDead()) return;
    if (alsoNotAtStage8Or9 && (mainQuestAt(8) || mainQuestAt(9))) return;
    if (cEntity* b = liveEntity(c.boss)) {
        cGameChanger::teleport_SendEntityTo(b, c.bossTile.mX, c.bossTile.mY, b->mMapPosition->mMapIndex, true);
        // Health is refilled so that a fight broken off earlier starts afresh. The else branch
        // does the same on the placeholder, which holds the current health while there is no
        // entity.
        b->mStatHP_ = b->mStatTHP;
        // Keeps the boss in its immortal waiting routine during the talk; startFight resets this
        // to 0.
        b->mAI_SubRoutine = cAIManager::SUBROUTINE_ENEMY_BOSS_IMMORTAL_WAITINGFORDIALOGUE;
    } else {
        cGameChanger::teleport_SendOutOfScopeCharacterTo(c.boss, c.bossTile.mX, c.bossTile.mY, c.mapOverride);
        cEntityPlaceholder* p = c.boss->mLinkedPlaceholder;
        if (p && p->mEntityData) p->mCurrentHP = static_cast<float>(p->mEntityData->mStatTHP);
    }
    setAIType(c.boss, cAIManager::AITYPE_NPC_STANDSTILL_DONTTELEPORTBACK);
    cGameChanger::switch_Process_SetState_(c.confrontSwitch, true, nullptr);
    if (!source) return;
    // The speech hangs on this walk: its arrival action requests the walked-up event. Without a
    // source the function has already returned, with the boss placed and the switch set but no
    // walk begun.
    walkTo(source, c.sourceX, c.sourceY, 0.7f, 3.0f, cAction::crCutsceneRequestSimpleID(c.walkedUpEvent, nullptr),
           false);
    size_t side = 0;
    for (cEntity* other : cGameSaveParty::mPlayerEntitiesInGameSave) {
        // Members that are missing, not OK or the source itself are passed over without using up a
        // side tile, as side grows only after a walk is given. With three fit companions the first
        // two in party order get tiles and the third stays where it is.
        if (!other || other == source || !other->isOK(true) || side >= c.sideTiles.size()) continue;
        // Companions are first brought to the source's own position, so their short walk starts
        // there however far behind they were.
        cGameChanger::teleport_SendEntityTo(other, source->mMapPosition->mX, source->mMapPosition->mY,
                                            source->mMapPosition->mMapIndex, true);
        walkTo(other, c.sideTiles[side].first, c.sideTiles[side].second, 0.7f, 3.0f, nullptr, true);
        ++side;
    }
}

// Ends the truce set up by confront. The live entity, if there is one, leaves the waiting routine,
// and the record gets the boss AI type whether or not the boss is live.
void startFight(cCharacterData* boss, bool playMoving) {
    if (cEntity* b = liveEntity(boss)) {
        if (playMoving) b->animation_SetMoving(0.1f);
        b->mAI_SubRoutine = 0;
    }
    setAIType(boss, cAIManager::AITYPE_ENEMY_BOSS_GENERIC);
}

void forceSpeech(cCharacterData* c, cEntity* source) {
    cGameChanger::character_ForceSpeakTo(c, source, false);
}

} // namespace

// Handles triggers by number; an unknown ID is ignored. The walked-up IDs are not only triggers
// from outside: confront passes them on as the arrival action of the player's walk.
void DBCutsceneBH::doLogic_DialogueEventProcess_SimpleID(cEntity* e, int eventIdIn) {
    using C = DBCharacterBH;
    switch (eventIdIn) {
    case CUTSCENE_SIMPLEID_COMPANION_MEET: {
        const cSwitchData* s648 = DBSwitch::getSafe(648);
        // With switch 648 active the companion dialogue opens only if the first companion is still
        // waiting on the map, not yet unlocked, and the player is not moved. Otherwise the
        // dialogue opens unconditionally and the player is walked back off the trigger.
        if (s648 && s648->mIsActive) {
            cEntity* companion = cGameSaveParty::playerEntity_GetFirstCompanionEntity(false, false, false);
            if (companion && companion->mPlayerData &&
                companion->mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET)
                requestDialogue(DBDialogueBH::rCompanion, e);
            return;
        }
        requestDialogue(DBDialogueBH::rCompanion, e);
        stepBackSouth(e, 2.0f);
        return;
    }
    case CUTSCENE_SIMPLEID_LORWYCK_REHTU:
        requestDialogue(DBDialogueBH::rLorwyck_Rehtu, e);
        stepBackSouth(e, 1.7f);
        return;
    case CUTSCENE_SIMPLEID_RUDIRA_CONFRONT:
        // Needed here although confront also checks for a null boss: the initializer below already
        // reads Rudira's default position. The Sire's case uses a fixed tile and can leave the
        // check to confront.
        if (!C::rRudira) return;
        confront(e,
                 {C::rRudira,
                  C::rRudira->mMapPosition_NewGameDefault,
                  46,
                  603,
                  238.5f,
                  547.5f,
                  CUTSCENE_SIMPLEID_RUDIRA_CONFRONT_WALKEDUP,
                  {{{237.5f, 547.5f}, {239.5f, 547.5f}}}},
                 true);
        return;
    case CUTSCENE_SIMPLEID_RUDIRA_CONFRONT_WALKEDUP:
        cGameChanger::switch_Process_SetState_(603, false, e);
        forceSpeech(C::rRudira, e);
        return;
    case CUTSCENE_SIMPLEID_RUDIRA_CONFRONT_START_FIGHT:
        startFight(C::rRudira, false);
        return;
    case CUTSCENE_SIMPLEID_RUDIRA_KILLED:
        // Stage 8 is what the later Lorwyck event waits for, and it also stops Rudira's
        // confrontation from being staged again. Switch 603 was cleared when the talk began and is
        // set again here, while 602 is set at the kill alone.
        cGameChanger::switch_Process_SetState_(603, true, e);
        cGameChanger::switch_Process_SetState_(602, true, e);
        mainQuestTo(8, e);
        if (C::rRudirasCommander) {
            cGameChanger::teleport_SendOutOfScopeCharacterTo(C::rRudirasCommander, 1.0f, 1.0f, -1);
            // Read after the teleport so that the log shows the resulting position.
            const cMapPosition& at = C::rRudirasCommander->mMapPosition_Current_;
            cUtil::log("Characters new position=" + at.toString());
        }
        return;
    case CUTSCENE_SIMPLEID_LORWYCK_AFTER_RUDIRA_DIE:
        // Speaks only at stage 8, which Rudira's killed event sets, so the trigger stays silent
        // before her death and once the quest has moved on to 9.
        if (mainQuestAt(8)) forceSpeech(C::rLorwyck_KingLorwyck, e);
        return;
    case CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT:
        confront(e,
                 {C::rSireOfDeath,
                  cMapPosition(459.5f, 268.5f, 0),
                  48,
                  625,
                  459.5f,
                  269.5f,
                  CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT_WALKEDUP,
                  {{{458.5f, 269.5f}, {460.5f, 269.5f}}}},
                 false);
        return;
    case CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT_WALKEDUP:
        cGameChanger::switch_Process_SetState_(625, false, e);
        forceSpeech(C::rSireOfDeath, e);
        return;
    case CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT_START_FIGHT:
        startFight(C::rSireOfDeath, true);
        return;
    case CUTSCENE_SIMPLEID_SIREOFDEATH_KILLED:
        // Same switch pattern as for Rudira, with 625 for the confrontation and 624 for the kill,
        // but the main quest stage is left alone.
        cGameChanger::switch_Process_SetState_(625, true, e);
        cGameChanger::switch_Process_SetState_(624, true, e);
        return;
    default:
        return;
    }
}

bool DBCutsceneBH::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(cEntity* e,
                                                                                 const std::string& nameIn) {
    // Every story event has its own name, so the two groups never answer the same one.
    if (!doLogic_ErrandEvent(e, nameIn) && !doLogic_MainQuestEvent(e, nameIn))
        cUtil::log("Dialogue event - no story event is named " + nameIn + "; the dialogue goes on");
    // True in every case, so an event name that matches nothing costs a log line and does not cut
    // the dialogue short.
    return true;
}

// The errands, companions and services of the towns.
bool DBCutsceneBH::doLogic_ErrandEvent(cEntity* e, const std::string& n) {
    using C = DBCharacterBH;
    using I = DBItemBH;
    using Q = DBQuestBH;
    // Names are compared exactly, one after another, and a false return tells the caller to try
    // the main quest events. A new errand needs its own branch before the final else.
    if (n == CUTSCENE_EVENT___SKINMORPHER_ACCESS) {
        cGameChanger::switch_Process_AsToggle(650, e, false);
        if (e && e->mInventory) e->mInventory->removeQuantity(I::rGold, 10000, true, false);
    } else if (n == CUTSCENE_EVENT___LOSTBROTHER_LEAVE) {
        // Follows the same split as vanish, but a live brother is also given the inactive AI type
        // after being moved away.
        if (cEntity* b = liveEntity(C::rLostBrother)) {
            appearAt(b, sortingOrderOf(b));
            park(b);
            setAIType(C::rLostBrother, cAIManager::AITYPE_INACTIVE);
        } else {
            cGameChanger::teleport_SendOutOfScopeCharacterTo(C::rLostBrother, 1.0f, 1.0f, -1);
        }
    } else if (n == CUTSCENE_EVENT___ASHWICK_FLEIN_WALKTOELDER) {
        if (cEntity* f = liveEntity(C::rAshwick_Flein); f && DBWaypointBH::rAshwick_Flien_Intro) {
            // A named character walks by its own record's follower (its AI reads that one), not by a fresh one
            // of the entity's.
            if (cWaypointCurrentlyFollowing* w = C::rAshwick_Flein->GetWaypointCurrentlyFollowing(true)) {
                w->setWaypoint(w->mCurrent_Override, DBWaypointBH::rAshwick_Flien_Intro, true,
                               cGameSettings::MODE_SPEEDRUN ? 1.0f : 0.49f, true, 0.0f, true);
                // Entity and record now point at the same follower object, so a change made
                // through one is seen through the other.
                f->mWaypoint_Following = w;
            }
        }
        // Does not depend on Flein being live: the players are sent along their own route whenever
        // that route exists.
        if (DBWaypointBH::rAshwick_Flien_Intro_PlayerRoute)
            cGameChanger::player_SetAllPlayerWaypoints(e, DBWaypointBH::rAshwick_Flien_Intro_PlayerRoute,
                                                       cGameSettings::MODE_SPEEDRUN ? 0.9f : 0.31f);
    } else if (n == CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_CONFIDENT) {
        // Both answers to Ghenril put Flein back on his schedule; they differ in the gift alone.
        if (C::rAshwick_Flein) C::rAshwick_Flein->mSchedule_Ignore = false;
        gift(e, {{I::rGold, 350}, {I::rHealth_S, 3}});
    } else if (n == CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_RESERVED) {
        if (C::rAshwick_Flein) C::rAshwick_Flein->mSchedule_Ignore = false;
        gift(e, {{I::rGold, 23}, {I::rHealth_S, 3}, {I::rWood_KiteShield, 1}});
    } else if (n == CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_CONFIDENT) {
        gift(e, {{I::rCrudeWood_ShortBow, 1}, {I::rWoodenArrow, 40}});
    } else if (n == CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_RESERVED) {
        gift(e, {{I::rGold, 30}, {I::rHealth_S, 10}});
    } else if (n == CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW) {
        // Choosing whether the pet follows or stays sets its AI type and the quest stage together:
        // 1 for following, 2 for staying. The wolf further down works alike, with the dog AI type
        // for staying.
        setAIType(C::rPet_Cat_Max, cAIManager::AITYPE_NPC_FOLLOWPLAYERALWAYS);
        cGameChanger::questSet(Q::rLorwyck_Steeph, 1, e);
    } else if (n == CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_STAY) {
        setAIType(C::rPet_Cat_Max, cAIManager::AITYPE_WILDLIFE_CAT);
        cGameChanger::questSet(Q::rLorwyck_Steeph, 2, e);
    } else if (n == CUTSCENE_EVENT___COULSTELL_WOLF_FOLLOW) {
        setAIType(C::rPet_Wolf_Harry, cAIManager::AITYPE_NPC_FOLLOWPLAYERALWAYS);
        cGameChanger::questSet(Q::rCoulstell_Flundy, 1, e);
    } else if (n == CUTSCENE_EVENT___COULSTELL_WOLF_STAY) {
        setAIType(C::rPet_Wolf_Harry, cAIManager::AITYPE_WILDLIFE_DOG);
        cGameChanger::questSet(Q::rCoulstell_Flundy, 2, e);
    } else if (n == CUTSCENE_EVENT___CARD_GAME) {
        cGameChanger::cardGame_Request(playerOf(e), cDialogueManager::mSource_TalkingToCharacter);
    } else if (n == CUTSCENE_EVENT___SHAODWGUILD_COMPLETE) {
        if (cEntity* h = liveEntity(C::rShadowHeron)) cGameChanger::death_ForceKill_UsuallyForEnemyOnly(h, true);
        // Toggled even when the Heron has no live entity to kill.
        cGameChanger::switch_Process_AsToggle(697, e, false);
    } else if (n == CUTSCENE_EVENT___RESETATTRIBUTES) {
        cGameChanger::attributes_Reset(e, true);
        appearAt(e, sortingOrderOf(e));
    } else {
        return false;
    }
    return true;
}

// The king's road to the end of the game.
bool DBCutsceneBH::doLogic_MainQuestEvent(cEntity* e, const std::string& n) {
    using C = DBCharacterBH;
    using I = DBItemBH;
    // Both ways of accepting move the quest to stage 4 and toggle switch 663, so the tone of the
    // answer affects the reward but not the story. The four LORWYCKTURN events further down form
    // one scene and build on each other in order.
    if (n == CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_CONFIDENT) {
        mainQuestTo(4, e);
        cGameChanger::switch_Process_AsToggle(663, e, false);
        gift(e, {{DBItem::mDefaultItemCrystalBean, 1},
                 {I::rSpawnPortalStone, 3},
                 {I::rWarriorsHeart, 1},
                 {I::rScroll_Str, 3},
                 {I::rScroll_Itl, 3}});
    } else if (n == CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_RESERVED) {
        mainQuestTo(4, e);
        cGameChanger::switch_Process_AsToggle(663, e, false);
        gift(e, {{DBItem::mDefaultItemCrystalBean, 2},
                 {I::rHealth_L, 100},
                 {I::rElixer_L, 20},
                 {I::rScroll_End, 3},
                 {I::rScroll_Wis, 3}});
    } else if (n == CUTSCENE_EVENT___LORWYCKTURN_1) {
        if (cEntity* k = liveEntity(C::rLorwyck_KingLorwyck)) cQuickEffect_LorwyckBlood::request(k->getPosition(), 1);
    } else if (n == CUTSCENE_EVENT___LORWYCKTURN_2) {
        if (cEntity* k = liveEntity(C::rLorwyck_KingLorwyck)) {
            appearAt(k, 1);
            // The Sire takes the king's x and stands one tile further south, so a king at (20, 30)
            // gives (20, 31). This must come before park, which sends the king to tile (1, 1).
            cGameChanger::teleport_SendOutOfScopeCharacterTo(C::rSireOfDeath, k->mMapPosition->mX,
                                                             k->mMapPosition->mY + 1.0f, 0);
            park(k);
        }
        setAIType(C::rSireOfDeath, cAIManager::AITYPE_NPC_STANDSTILL_DONTTELEPORTBACK);
        // Looked up only now, after the teleport, since the Sire may have had no live entity
        // before it. If he still has none, the waiting routine is not set.
        if (cEntity* s = liveEntity(C::rSireOfDeath))
            s->mAI_SubRoutine = cAIManager::SUBROUTINE_ENEMY_BOSS_IMMORTAL_WAITINGFORDIALOGUE;
    } else if (n == CUTSCENE_EVENT___LORWYCKTURN_3) {
        if (cEntity* s = liveEntity(C::rSireOfDeath)) cQuickEffect_LorwyckBloodWave::request(s->getPosition(), 1);
        // The flag and the ghost data are put in place before the spawn call at the end, so that
        // characters spawned by it can come up as ghosts. The Sire is handed to both sweeps as the
        // exception, because the scene goes on with him.
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = true;
        DBCharacter::setAllCharacterEntitesInactive(C::rSireOfDeath);
        if (DBEntityBH::de_Ghost_Vazi)
            DBCharacter::setAllCharacterLinkedPlaceholders_EntityData(DBEntityBH::de_Ghost_Vazi, C::rSireOfDeath);
        cMapPresenter::entity_SpawnAllNearby();
    } else if (n == CUTSCENE_EVENT___LORWYCKTURN_4) {
        if (cEntity* s = liveEntity(C::rSireOfDeath)) {
            park(s);
            // Once inactive, the entity no longer counts as live for liveEntity, so later helpers
            // work on the Sire's record until he is active again.
            s->mIsActive = false;
        }
        // Same tile and map, (459.5, 268.5) on 48, as his confrontation uses, so he is already
        // waiting where the player will meet him.
        cGameChanger::teleport_SendOutOfScopeCharacterTo(C::rSireOfDeath, 459.5f, 268.5f, 48);
        mainQuestTo(9, e);
        cGameChanger::switch_Process_SetState_(710, true, e);
    } else if (n == CUTSCENE_EVENT___GAME_COMPLETE) {
        // Ends the ghost state begun in the third turn event, before the spirit is sent away with
        // its flash at order 1 and the quest goes to its stage 10.
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = false;
        vanish(C::rRudira_Spirit_GhostAtEndgame, false);
        mainQuestTo(10, e);
        cWindow_Message::reqNew_OK(playerOf(e), "You have completed Vellmoor III!\nThank you so much for playing!",
                                   nullptr);
    } else {
        return false;
    }
    return true;
}

// Answers yes-or-no conditions by number; an unknown condition is false.
bool DBCutsceneBH::specialCheck(cEntity* e, int conditionIn) {
    if (conditionIn == SPECIALCHECK_KNOWSANYSPELL) return e && DBAbilityBH::knowsAnySpell(e->mPlayerData);
    if (conditionIn != SPECIALCHECK_ALLLEISUREBOOKSSOULBOUND) return false;
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    // Without soul-bind data or either of the two marker books nothing can be proven, so the
    // answer is false rather than true by default.
    if (!p || p->mSoulBindData.empty() || !DBItemBH::rLeisure_Book || !DBItemBH::rStoryOfOurVellmoor) return false;
    // The books are found by their place in the item database: from rLeisure_Book up to, but not
    // including, rStoryOfOurVellmoor. With indices 100 and 105, items 100 to 104 are checked.
    // Reordering the database or adding items between the two changes what this condition demands.
    for (int i = DBItemBH::rLeisure_Book->mIndexInDatabase; i < DBItemBH::rStoryOfOurVellmoor->mIndexInDatabase; ++i) {
        const cItemData* d = DBItem::getSafe(i);
        // Items in the range that carry no soul-bound reward are not required. If none carried
        // one, the check would pass.
        if (!d || !d->mSoulBound_Reward) continue;
        const int s = d->mSoulBound_IndexInArray;
        // A slot the player's data does not reach counts as not yet bound. With 5 entries, index 5
        // fails the whole check, as do an empty slot and one whose reward is still outstanding.
        if (s < 0 || s >= static_cast<int>(p->mSoulBindData.size()) || !p->mSoulBindData[static_cast<size_t>(s)] ||
            !p->mSoulBindData[static_cast<size_t>(s)]->mHasGivenReward)
            return false;
    }
    return true;
}
