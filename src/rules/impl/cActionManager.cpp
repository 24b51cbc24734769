/*
 * Turns an action index plus three custom numbers into a game effect. processAction screens the
 * action, packs caller, target, seat and strength into one argument record, runs the child action
 * first, then finds the row for the index in a sorted table and calls its step function. An index
 * without a row, or a row flagged for it, goes on to processAction_GameSpecific on the registered
 * instance. The steps hold no state of their own: they read the action's custom fields, guard
 * against absent targets or seats, and hand the work to cGameChanger or another manager. The bool
 * answer travels back to the caller, and a parent step can read its child's answer.
 */
#include "rules/cActionManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "app/api/cASyncManager.h"
#include "app/cAppState_MainMenu.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "combat/DBAbility.h"
#include "combat/DBElement.h"
#include "combat/DBStatus.h"
#include "content/DBCutsceneBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/DBSkill.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "rules/cAction.h"
#include "rules/cCommandManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "saves/cWindow_Options.h"
#include "story/DBAchievement.h"
#include "story/DBQuest.h"
#include "story/cInteractionManager.h"
#include "story/cWindow_Dialogue.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBLevel.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"

cActionManager::~cActionManager() {
    // Clears the shared pointer only when it still names this object, so destroying an older
    // manager does not unregister a newer one. Once it is null, processAction still runs table
    // steps but answers false where the game layer would have been asked.
    if (mInstance == this) mInstance = nullptr;
}

namespace {

using Args = cActionManager::cStepArgs;
using AM = cActionManager;

// ---- Application states ----

bool splashLoadResources(const Args&) {
    // The cast doubles as the state test: if another state is current, or none is, it yields null
    // and the step does nothing yet still answers true.
    if (auto* s = dynamic_cast<cAppState_Splash*>(cCore::mAppState_Current)) s->notify_RequestLoadResources();
    return true;
}
bool splashComplete(const Args&) {
    if (auto* s = dynamic_cast<cAppState_Splash*>(cCore::mAppState_Current)) s->notify_Completed();
    return true;
}
bool mainMenuEnterGame(const Args&) {
    // Acts only while the main menu is the current state, so a late or repeated action cannot
    // enter the game from elsewhere.
    if (auto* s = dynamic_cast<cAppState_MainMenu*>(cCore::mAppState_Current)) s->notify_EnterGame();
    return true;
}
// Shared by the ordinary request and the permanent-death return, which differ only in fade speed.
// It does not change state itself: it saves, pauses, and starts a fade that carries the action
// which does.
void goBackToMainMenu(float fadeSpeedIn) {
    // Leaving after a write that failed would lose everything since the last save: the player stays in the
    // game and is told. A refused save (a dialogue, a route) leaves as before.
    // The write is waited for here, once, before the fade: only a landed save may let the player leave.
    (void)cGameSaveManager::saveCurrentGame_AndWaitForDisk(true, false);
    // The result is a static that belongs to the latest save, so it has to be read right after the
    // call above, before another save can replace it. Only the failed value stops the exit.
    if (cGameSaveManager::mLastSaveCurrentGameResult == cGameSaveManager::SAVECURRENT_FAILED) {
        cWindow_Message::reqNew_OK_Error(nullptr, cLanguage::GAMESAVE_WRITEFAILED, nullptr);
        return;
    }
    // Set after the failure check, because the early return above has no matching release and
    // would leave the player in a paused game.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU, true);
    // The fade is handed a fresh action whose index the table maps to goBackToMainMenuNow, so the
    // second half of the exit comes back through processAction. Keep that row in the table, or the
    // fade has no step to run.
    cFadeManager::request_FadeToBlack(
        fadeSpeedIn,
        std::make_shared<cAction>(AM::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU, 0, 0.0f, nullptr, 0, 1.0f, nullptr),
        nullptr, true);
}
bool goBackToMainMenuRequest(const Args&) {
    goBackToMainMenu(1.0f);
    return true;
}
// Permanent death leaves at a slower fade.
bool permadeathReturnToMainMenu(const Args&) {
    goBackToMainMenu(0.34f);
    return true;
}
// Second half of the exit, reached through the action that goBackToMainMenu gives to the fade. It
// neither saves nor pauses, so using its index directly skips both.
bool goBackToMainMenuNow(const Args&) {
    cASyncManager::setState(cASyncManager::STATE_GAME_EXITTOMAINMENU, 0);
    return true;
}
bool exitGame(const Args&) {
    cCore::closeApplication_Request();
    return true;
}

// ---- World ----

bool changeMapFulfil(const Args&) {
    cMapManager::loadMap_RequestWithFade_Fulfil();
    return true;
}
bool changeLevelFulfil(const Args&) {
    cLevelManager::loadLevel_RequestWithFade_Fulfil();
    return true;
}
bool switchProcess(const Args& a) {
    cGameChanger::switch_Process_AsToggle(a.mAction->mCustomInt1, a.mSource, false);
    return true;
}
bool switchLevelTemp(const Args& a) {
    cGameChanger::switch_LEVELTEMPORARY_Process_AsToggle(a.mAction->mCustomInt1, true);
    return true;
}
// Both integers hold thousandths, which lets an action carry fractions in whole numbers: 500
// becomes 0.5 and 1500 becomes 1.5. The answer is the timer's own, not a fixed true.
bool slowMo(const Args& a) {
    return cGameTimer::setSlowMo(static_cast<float>(a.mAction->mCustomInt1) * 0.001f,
                                 static_cast<float>(a.mAction->mCustomInt2) * 0.001f, a.mAction->mCustomFloat1, true);
}

// ---- Health, mana, stamina, elements ----

// A heal on a target already at full health is not spent: item use relies on the false to keep the
// item. A strength of 0 or below is a deliberate inversion and skips the test.
bool healWouldBeWasted(const Args& a) {
    // Example: health 100 of 100, custom float 20 and strength 1 is a wasted heal; with 99 of 100
    // it goes through. A negative custom float is damage and is never held back, and a null target
    // gives false, so callers must still handle null themselves.
    return a.mStrength > 0 && a.mAction->mCustomFloat1 > 0 && a.mTarget && a.mTarget->mStatHP_ >= a.mTarget->mStatTHP;
}
// Zero in the second integer means true, so an action that leaves the field at 0 gets the flag and
// any other value turns it off. The health and element steps share this reading.
bool hideFlag(const Args& a) {
    return a.mAction->mCustomInt2 == 0;
}
bool hpMod(const Args& a) {
    // A wasted heal answers with the child's result instead of a plain false. An item that heals
    // and also carries a child action that did take effect therefore still counts as used.
    if (healWouldBeWasted(a)) return a.mChildResult;
    // Strength scales the amount and can flip its sign: a custom float of 20 with strength 1.5
    // gives 30, and with strength -1 it takes 20 away.
    cGameChanger::modifyHP(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength, nullptr, true, hideFlag(a));
    return true;
}
bool hpModPercent(const Args& a) {
    if (healWouldBeWasted(a)) return a.mChildResult;
    cGameChanger::modifyHP_Percent(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength, nullptr, true, hideFlag(a));
    return true;
}
bool hpModAmountAndPercent(const Args& a) {
    if (healWouldBeWasted(a)) return a.mChildResult;
    // The wasted-heal test lets a null target through, and the sum below reads the target's full
    // health, so null has to stop here.
    if (!a.mTarget) return true;
    // The float is a fraction of full health and the integer a flat amount in hundredths. With
    // 0.1, 500, full health 200 and strength 2 the result is (20 + 5) * 2 = 50. Strength
    // multiplies both parts.
    const float amount =
        (a.mAction->mCustomFloat1 * a.mTarget->mStatTHP + static_cast<float>(a.mAction->mCustomInt1) * 0.01f) *
        a.mStrength;
    cGameChanger::modifyHP(a.mTarget, amount, nullptr, true, hideFlag(a));
    return true;
}
// Unlike the health steps, the mana and stamina steps have no test for a full target, so they
// answer true even when nothing was missing.
bool mpMod(const Args& a) {
    cGameChanger::modifyMP(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength);
    return true;
}
bool mpModPercent(const Args& a) {
    cGameChanger::modifyMP_Percent(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength, nullptr, true);
    return true;
}
bool spMod(const Args& a) {
    cGameChanger::modifySP(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength);
    return true;
}
bool spModPercent(const Args& a) {
    cGameChanger::modifySP_Percent(a.mTarget, a.mAction->mCustomFloat1 * a.mStrength);
    return true;
}
bool elementHit(const Args& a) {
    // The first integer picks the element row, and the float times strength is the size of the
    // hit. The source goes along as the one who dealt it; processAction has already filled it from
    // the action if the caller gave none.
    cGameChanger::element_DoHit(a.mTarget, DBElement::getSafe(a.mAction->mCustomInt1),
                                a.mAction->mCustomFloat1 * a.mStrength, a.mSource, hideFlag(a));
    return true;
}
bool elementHitPercent(const Args& a) {
    cGameChanger::element_DoHit_THP_Percent(a.mTarget, DBElement::getSafe(a.mAction->mCustomInt1),
                                            a.mAction->mCustomFloat1 * a.mStrength, a.mSource, hideFlag(a));
    return true;
}

// ---- Main menu ----

cWindow_MainMenu_GameSaveSlots* saveSlotsInMainMenu() {
    if (!dynamic_cast<cAppState_MainMenu*>(cCore::mAppState_Current)) return nullptr;
    return cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
}
// The text the message box's on-screen keyboard holds.
std::string typedText() {
    const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
    // Without a message box or its keyboard module the answer is an empty string, so callers never
    // touch a null box but must expect empty text.
    return box && box->mOnScreenKeyboardModule ? box->mOnScreenKeyboardModule->getCurrentString_Final() : std::string();
}
bool mainMenuDeleteGame(const Args&) {
    // The flag is what separates this step from mainMenuDeleteCorruptedAndCreate, which calls the
    // same method with true.
    if (auto* w = saveSlotsInMainMenu()) w->currentGame_Delete(false);
    return true;
}
bool mainMenuDeleteCorruptedAndCreate(const Args&) {
    if (auto* w = saveSlotsInMainMenu()) w->currentGame_Delete(true);
    return true;
}
bool mainMenuReturnToChooseSave(const Args&) {
    if (auto* w = saveSlotsInMainMenu()) w->state_Set(10);
    return true;
}
bool mainMenuSetPlayerName(const Args&) {
    auto* w = saveSlotsInMainMenu();
    // Both the slot window and its creation module must exist. The name is read from the message
    // box at this moment, so the box has to be still alive when the action runs.
    if (w && w->mPlayerCreationModule) w->mPlayerCreationModule->setPlayerName(typedText(), true);
    return true;
}
bool androidReviewLink(const Args&) {
    // On other platforms the step is a no-op that still answers true.
    if (cUtil::isAndroid()) cUtil::goToWebsite(std::string(cGameSettings::URL_ANDROID_STORE), false);
    return true;
}
bool player2Leave(const Args&) {
    cGameChanger::player_ForcePlayer2LeaveGame_FromDropOut();
    return true;
}

// ---- System buttons (window buttons of the scenes carry these) ----

bool systemInteract(const Args& a) {
    // The seat is the one the caller named or, failing that, the player controlling the target.
    // With neither there is nobody to interact for.
    cInteractionManager* im = a.mSeat ? a.mSeat->getInteractionManager() : nullptr;
    if (im) im->interaction_RequestProcess(true);
    return true;
}
bool systemInventory(const Args& a) {
    if (a.mSeat && a.mSeat->mPlayerWindow) a.mSeat->mPlayerWindow->requestWindow_PlayerMenu();
    return true;
}
bool systemSettings(const Args& a) {
    if (cWindow_Options::mSpecificClassInstance)
        cWindow_Options::mSpecificClassInstance->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, a.mSeat);
    return true;
}
// A controlled entity's death can hand control to the next party member, so each pass hits the
// entity the seat controls at that moment.
bool forceKillAllPlayers(const Args& a) {
    for (cEntity* pe : cGameSaveManager::mPlayerEntitiesInGameSave) {
        // The list entry only decides whether this pass happens; it is not necessarily the entity
        // that gets hit. The death flag is read anew on each pass, so a member who died in an
        // earlier pass adds no further hit.
        if (!pe || !pe->mIsActive || !pe->mPlayerData ||
            pe->mPlayerData->mPlayerState != cPlayerData::STATE_ACTIVE_IN_PARTY || pe->mIsDead)
            continue;
        // Without a seat there is no control to follow, and the action's own target is used
        // instead.
        cEntity* victim = a.mSeat ? a.mSeat->mCurrentlyControllingEntity : a.mTarget;
        // The loss equals the victim's full health, not its current health, so it covers whatever
        // the victim has left.
        if (victim) cGameChanger::modifyHP(victim, -victim->mStatTHP, nullptr, true, false);
    }
    return true;
}
bool systemJump(const Args& a) {
    // A player is found only through a target, so once p is known to be set, the target can be
    // used below without another test.
    cPlayer* p = a.mTarget ? a.mTarget->mControlledByPlayer : nullptr;
    if (!p || !p->mInputManager_Mem) return true;
    const pf::Vec2 v = p->mInputManager_Mem->mMovementVector;
    // A roll needs a direction. With the movement input at rest the length is 0 and the request is
    // dropped.
    if (v.length() > 0.0f) a.mTarget->roll_Player_RequestRoll(v);
    return true;
}
bool systemCharacterToggle(const Args& a) {
    cPlayer* p = a.mTarget ? a.mTarget->mControlledByPlayer : nullptr;
    if (p) cGameChanger::companion_ToggleControlling(p, false, true, false);
    return true;
}

// ---- Death, travel, experience ----

bool respawnAllPlayers(const Args&) {
    cGameChanger::death_RespawnAllPlayerEntities(true, true, nullptr, false, false, false);
    return true;
}
bool sleepFulfil(const Args&) {
    cGameChanger::sleep_Fulfil();
    return true;
}
bool teleportSameMap(const Args& a) {
    cGameChanger::teleport_SendAllPlayerEntitiesTo_SAMEMAP_FULFIL(a.mAction->mCustomInt1 == 1);
    return true;
}
bool mountExitFinishedAutoMove(const Args& a) {
    if (a.mTarget) cGameChanger::mount_RequestExit_FinishedAutoMove(a.mTarget, true);
    return true;
}
bool portalCreatePersonal(const Args& a) {
    if (a.mTarget) cGameChanger::ladder_Portal_CreatePersonal(a.mTarget);
    return true;
}
bool expGive(const Args& a) {
    // The two integers are yes/no switches that count as yes only at exactly 1; 0, 2 or -1 all
    // read as no.
    if (a.mTarget)
        cGameChanger::exp_Give(a.mTarget, a.mAction->mCustomFloat1, 1.0f, a.mAction->mCustomInt2 == 1,
                               a.mAction->mCustomInt1 == 1);
    return true;
}
bool skillExpGive(const Args& a) {
    // Here the first integer is taken by the skill id, so only the second is left as a switch. An
    // id without a row does nothing.
    cSkillData* skill = DBSkill::getSafe(a.mAction->mCustomInt1);
    if (a.mTarget && skill)
        cGameChanger::skill_GiveExp(a.mTarget, skill, a.mAction->mCustomFloat1, 1.0f, a.mAction->mCustomInt2 == 1);
    return true;
}

// ---- Items and recipes ----

bool itemGive(const Args& a) {
    cItemData* d = DBItem::getSafe(a.mAction->mCustomInt1);
    if (!a.mTarget || !a.mTarget->mInventory || !d) return true;
    // The received notice is sent only if the inventory hands back an item, so an add that yields
    // none stays silent. The second integer is the quantity in both calls; keep them equal or the
    // notice will show a different count from what was requested.
    if (cItem* added = a.mTarget->mInventory->addItem(d, a.mAction->mCustomInt2, false, true))
        cGameChanger::item_NotifyJustReceived(a.mTarget->mInventory, added, a.mAction->mCustomInt2,
                                              cGameChanger::ITEM_GOT_NOTIFY_CONTEXT_NONE);
    return true;
}
bool itemTake(const Args& a) {
    // Mirror of itemGive with the same fields: item id in the first integer, quantity in the
    // second.
    cItemData* d = DBItem::getSafe(a.mAction->mCustomInt1);
    if (a.mTarget && a.mTarget->mInventory && d)
        a.mTarget->mInventory->removeQuantity(d, a.mAction->mCustomInt2, true, false);
    return true;
}
bool recipeUnlock(const Args& a) {
    cGameChanger::recipe_Unlock_FromAction(a.mAction->mCustomInt1);
    return true;
}

// ---- Creature party ----

bool partyToStorage(const Args& a) {
    if (a.mSeat) cGameChanger::creatureParty_RequestRemoveFromParty_Fulfil_Confirmed(a.mSeat, a.mAction->mCustomInt1);
    return true;
}
bool creatureAttributeBoost(const Args& a) {
    // Answers false without a target and otherwise passes on the game layer's verdict, so the
    // caller can tell a refused boost from one that was applied.
    return a.mTarget && cGameChanger::creatureParty_RequestItem_AttributeBoost(a.mTarget, a.mAction->mCustomInt1);
}
bool creatureMorphStone(const Args& a) {
    // The item and its data travel along because this step only makes the request;
    // creatureMorphStoneConfirmed carries out the confirmed change later and receives nothing but
    // the action's integer.
    return a.mTarget && cGameChanger::creatureParty_RequestItem_MorphStone(a.mTarget, a.mAction->mCustomFloat1,
                                                                           a.mSourceItem, a.mSourceItemData);
}
bool creatureMorphStoneConfirmed(const Args& a) {
    cGameChanger::creatureParty_RequestItem_MorphStone_Fulfil(a.mAction->mCustomInt1);
    return true;
}
bool creatureSetName(const Args& a) {
    // Needs a running game and a seat, since the creature being renamed is the one that seat
    // currently manages. The text comes from the open message box, not from the action.
    if (cCore::mAppState_QuickBool_IsInGame && a.mSeat)
        cGameChanger::creatureParty_SetName_CurrentlyManaged(a.mSeat, typedText());
    return true;
}
bool permaDeleteCreature(const Args& a) {
    if (a.mSeat) cGameChanger::creatureParty_RequestPermaDeleteFromStorage_Fulfil(a.mSeat, a.mAction->mCustomInt1);
    return true;
}

// ---- Abilities, characters, revival, attributes ----

bool abilityGiveCoin(const Args& a) {
    cGameChanger::ability_GiveCoin_SpecificPlayer(a.mAction->mCustomInt1, a.mSource, true);
    return true;
}
bool abilityUnlockFulfil(const Args& a) {
    cGameChanger::ability_RequestUnlock_Fulfil(a.mAction->mCustomInt1, a.mSource);
    return true;
}
bool characterForceSpeakTo(const Args& a) {
    if (cCharacterData* c = DBCharacter::getSafe(a.mAction->mCustomInt1))
        cGameChanger::character_ForceSpeakTo(c, a.mSource, a.mAction->mCustomInt2 == 1);
    return true;
}
bool characterRelationship(const Args& a) {
    if (cCharacterData* c = DBCharacter::getSafe(a.mAction->mCustomInt1))
        cGameChanger::character_RelationshipWithPlayer_Modify(c, a.mAction->mCustomFloat1);
    return true;
}
bool revive(const Args& a) {
    if (a.mTarget) cGameChanger::death_RespawnEntity_FromSpell(a.mTarget, a.mAction->mCustomFloat1);
    return true;
}
// Both branches answer false: item use must not count the wing as spent here.
bool dragonWing(const Args& a) {
    // One index serves both halves: a first integer of 1 fulfils, any other value, 0 included,
    // only makes the request.
    if (a.mAction->mCustomInt1 == 1)
        cGameChanger::dragonWing_Fulfil(a.mSource, a.mSourceItem);
    else
        cGameChanger::dragonWing_Request(a.mSource, a.mSourceItem);
    return false;
}
bool attributeGive(const Args& a) {
    // The null test comes first and short-circuits, so a missing target answers false without
    // calling the game layer.
    return a.mTarget &&
           cGameChanger::attributes_Give(a.mTarget, a.mAction->mCustomInt1, a.mAction->mCustomInt2, true, true);
}

// ---- Minigames, enchanting, companions, story ----

bool fishingGiveUp(const Args& a) {
    if (a.mSeat) cFishingGameManager::request_GiveUpCatchingFish_Fulfil(a.mSeat);
    return true;
}
bool enchantFinal(const Args& a) {
    if (a.mSeat) cGameChanger::enchant_RequestFinallyPerform(a.mSeat);
    return true;
}
bool companionUnlock(const Args& a) {
    if (a.mSeat) cGameChanger::companion_UnlockNext(a.mSeat);
    return true;
}
bool appearanceSetName(const Args& a) {
    if (cCore::mAppState_QuickBool_IsInGame) cGameChanger::appearance_SetPlayerName_FromTypedText(a.mSeat, typedText());
    return true;
}
bool literature(const Args& a) {
    if (a.mSeat) cGameChanger::literature_Request(a.mSeat, a.mAction->mCustomInt1, false);
    return true;
}
bool questSet(const Args& a) {
    if (cQuestData* q = DBQuest::getSafe(a.mAction->mCustomInt1))
        cGameChanger::questSet(q, static_cast<int>(a.mAction->mCustomFloat1), a.mSource ? a.mSource : a.mTarget);
    return true;
}
bool questStart(const Args& a) {
    if (cQuestData* q = DBQuest::getSafe(a.mAction->mCustomInt1))
        cGameChanger::questStart(q, a.mSource ? a.mSource : a.mTarget);
    return true;
}
bool fastTravelSetup(const Args& a) {
    if (a.mSeat) cGameChanger::fastTravel_Setup(a.mSeat);
    return true;
}
bool fastTravelPromptFulfil(const Args& a) {
    // The player comes from the source entity rather than from the seat, so an action run without
    // a source passes null here even when a seat is known.
    cGameChanger::fastTravel_DoubleCheckIfWantToGoToPOI_Fulfil(a.mSource ? a.mSource->mControlledByPlayer : nullptr,
                                                               a.mAction->mCustomInt1);
    return true;
}
bool cardsStartFulfil(const Args&) {
    cCardGameManager::request_Start_Fulfil();
    return true;
}
bool cardsQuitRequest(const Args&) {
    cCardGameManager::request_Quit(true);
    return true;
}
bool cardsQuitFulfil(const Args&) {
    cCardGameManager::request_Quit_Fulfil();
    return true;
}
bool cardsGiveStarter(const Args& a) {
    cGameChanger::cardGame_GiveStarterCards(a.mSource);
    return true;
}
bool cardsForfeit(const Args& a) {
    cCardGameManager::request_ForfeitFulful(a.mSeat);
    return true;
}

// ---- Statuses, interaction, achievements ----

// A status id from a save or a hand-made action that names no row does nothing, with one line.
cStatusData* statusRowOrLog(const Args& a) {
    cStatusData* st = DBStatus::getSafe(a.mAction->mCustomInt1);
    if (!st) cUtil::log("ERROR - status action: no status id " + std::to_string(a.mAction->mCustomInt1));
    return st;
}
bool statusGive(const Args& a) {
    // The row is looked up before the target is tested, so a bad id is logged even when there is
    // no target to receive the status.
    cStatusData* st = statusRowOrLog(a);
    if (!a.mTarget || !st) return true;
    // status_Add reports through this variable whether the status was new. The step has no use for
    // it, but the call needs somewhere to write.
    bool wasNew = false;
    cGameChanger::status_Add(a.mTarget, st, wasNew, a.mAction->mCustomFloat1 * a.mStrength, true, a.mSource,
                             a.mAction->mCustomInt2 == 1, false);
    return true;
}
bool statusGiveAllPlayers(const Args& a) {
    // Ignores the target altogether; the game layer picks the players. The float is scaled by
    // strength just as in statusGive.
    if (cStatusData* st = statusRowOrLog(a))
        cGameChanger::status_Add_AllPlayers(st, a.mAction->mCustomFloat1 * a.mStrength, true,
                                            a.mAction->mCustomInt2 == 1, false);
    return true;
}
bool statusRemove(const Args& a) {
    cStatusData* st = statusRowOrLog(a);
    if (a.mTarget && st) cGameChanger::status_Remove(a.mTarget, st, true);
    return true;
}
bool interactionLookForNew(const Args& a) {
    if (!a.mTarget || !a.mTarget->mPlayerData) return true;
    // Goes through the target's player data, whereas systemInteract asks the seat. A target
    // without player data is left alone.
    if (cInteractionManager* im = a.mTarget->mPlayerData->mInteractionManager) im->resetAndLookForNew();
    return true;
}
bool achievementUnlock(const Args& a) {
    if (cAchievementData* ach = DBAchievement::getSafe(a.mAction->mCustomInt1))
        DBAchievement::processAchievement(ach, true);
    return true;
}

// ---- The phone's detail panel ----

bool smartboxFastTravel(const Args& a) {
    // The place linked to the seat's main detail panel; without the panel no place is linked.
    cPOIData* poi = nullptr;
    if (a.mSeat && a.mSeat->mPlayerWindow && a.mSeat->mPlayerWindow->mWindow_SmartBoxMain)
        poi = a.mSeat->mPlayerWindow->mWindow_SmartBoxMain->mCurrentlyLinked_POI;
    // The request is made even when no place was found, with a null place, so the missing link is
    // dealt with in the called function rather than here.
    if (a.mSeat) cGameChanger::fastTravel_DoubleCheckIfWantToGoToPOI(a.mSeat, poi);
    return true;
}
// Gives null when any link from seat to window collection to panel is absent, so callers need a
// single test.
cWindow_SmartBoxModular_Main* mainPanelOf(const Args& a) {
    return a.mSeat && a.mSeat->mPlayerWindow ? a.mSeat->mPlayerWindow->mWindow_SmartBoxMain : nullptr;
}
bool smartboxUseItem(const Args& a) {
    cUtil::log("2222");
    cWindow_SmartBoxModular_Main* panel = mainPanelOf(a);
    if (!panel) return true;
    // The type of window last hovered decides which call is made, inventory first and equipment
    // second. A null or other window fails both casts and nothing is used.
    if (auto* inv = dynamic_cast<cWindow_Inventory*>(panel->mCurrentHoverOnWindow))
        cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(inv, panel->mCurrentlyLinked_Item, a.mSeat,
                                                                         false);
    else if (auto* equip = dynamic_cast<cWindow_Equipment*>(panel->mCurrentHoverOnWindow))
        cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(equip, panel->mCurrentlyLinked_Item, a.mSeat,
                                                                         false);
    return true;
}
bool smartboxUnlockAbility(const Args& a) {
    cWindow_SmartBoxModular_Main* panel = mainPanelOf(a);
    // A missing panel still leads to a call, with a null ability; only a missing seat stops it.
    if (a.mSeat)
        cGameChanger::ability_ClickContext_FromAbilitySmartbox_RequestUnlock(
            panel ? panel->mCurrentlyLinked_Ability : nullptr, a.mSeat);
    return true;
}

// ---- Dialogue and cutscenes: each runs its step, then the game layer sees the index ----

bool dialogueChangeSkin(const Args& a) {
    if (cWindow_Dialogue::mSpecificClassInstance)
        cWindow_Dialogue::mSpecificClassInstance->skin_ChangeNow(a.mAction->mCustomInt1, true);
    return true;
}
bool cutsceneLoad(const Args&) {
    cGameChanger::cutscene_LoadFulfil();
    return true;
}
bool cutsceneClose(const Args&) {
    cGameChanger::cutscene_CloseFulfil();
    return true;
}
// Logs the id, then passes it on with the target as it stands, null included. Its row carries the
// hook flag, so the game layer is given the same action afterwards and its answer replaces the
// true returned here.
bool cutsceneSimpleId(const Args& a) {
    cUtil::log("actionmgr GOT EVENT ID=" + std::to_string(a.mAction->mCustomInt1));
    DBCutsceneBH::doLogic_DialogueEventProcess_SimpleID(a.mTarget, a.mAction->mCustomInt1);
    return true;
}
bool returnToSpawnPoint(const Args& a) {
    if (a.mTarget)
        cGameChanger::pathFinding_ReturnToSpawnPoint(a.mTarget, a.mAction->mCustomFloat1, a.mAction->mCustomInt1 == 1);
    return true;
}

// The one index table, sorted by index. Each family wires its own rows as its rule functions arrive.
// ---- Console ----

// The console's line: the seat that typed it and the text its message box holds.
bool systemCommand(const Args& a) {
    cCommandManager::requestProcess(a.mSeat, typedText());
    return true;
}

// A new step needs a function taking const Args& and returning bool, plus one row placed by the
// numeric value of its index, not by its name or by theme. The array size follows from the rows. A
// trailing true sends the action on to the game layer after the step; a null function leaves it to
// the game layer alone.
constexpr std::array kSteps{
    AM::cStep{AM::ACTION_GAMESTATE_SPLASH_LOADRESOURCES, splashLoadResources},
    AM::cStep{AM::ACTION_GAMESTATE_SPLASH_COMPLETE, splashComplete},
    AM::cStep{AM::ACTION_GAMESTATE_MAINMENU_ENTERGAME, mainMenuEnterGame},
    AM::cStep{AM::ACTION_GAMESTATE_MAINMENU_DELETECURRENTGAME, mainMenuDeleteGame},
    AM::cStep{AM::ACTION_GAMESTATE_MAINMENU_DELETECORRUPTEDGAMESAVE_ANDCREATENEW, mainMenuDeleteCorruptedAndCreate},
    AM::cStep{AM::ACTION_GAMESTATE_MAINMENU_RETURNTOCHOOSEGAMESAVE, mainMenuReturnToChooseSave},
    AM::cStep{AM::ACTION_GAMESTATE_MAINMENU_PLAYERCREATION_SETNAME, mainMenuSetPlayerName},
    AM::cStep{AM::action_ANDROID_REVIEW_LINK, androidReviewLink},
    AM::cStep{AM::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST, goBackToMainMenuRequest},
    AM::cStep{AM::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU, goBackToMainMenuNow},
    AM::cStep{AM::ACTION_GAMESTATE_GAME_PLAYER2_LEAVE, player2Leave},
    AM::cStep{AM::ACTION_SYSTEMBUTTON_INTERACT, systemInteract},
    AM::cStep{AM::ACTION_SYSTEMBUTTON_INVENTORY, systemInventory},
    AM::cStep{AM::ACTION_SYSTEMBUTTON_SETTINGS, systemSettings},
    AM::cStep{AM::ACTION_SYSTEMBUTTON_FORCEKILLALLPLAYERS, forceKillAllPlayers},
    AM::cStep{AM::ACTION_SYSTEMBUTTON_EXITGAME, exitGame},
    AM::cStep{AM::ACTION_SYSTEMBUTTON_JUMP, systemJump},
    AM::cStep{AM::ACTION_SYSTEMBUTTON_CHARACTERTOGGLE, systemCharacterToggle},
    AM::cStep{AM::GAME_RPG_CHANGEMAPREQUESTFULFIL, changeMapFulfil},
    AM::cStep{AM::GAME_RPG_CHANGELEVELREQUESTFULFIL, changeLevelFulfil},
    AM::cStep{AM::GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE, respawnAllPlayers},
    AM::cStep{AM::GAME_SWITCH_PROCESSSWITCH, switchProcess},
    AM::cStep{AM::GAME_SLEEP_FULFIL, sleepFulfil},
    AM::cStep{AM::GAME_TELEPORT_SAMEMAP_FULFIL, teleportSameMap},
    AM::cStep{AM::GAME_MOUNT_EXIT_FINISHEDUAOTMOVE, mountExitFinishedAutoMove},
    AM::cStep{AM::GAME_PORTAL_CREATEPERSONAL, portalCreatePersonal},
    AM::cStep{AM::GAME_EXPERIENCE_GIVE, expGive},
    AM::cStep{AM::GAME_SKILL_EXPERIENCE_GIVE, skillExpGive},
    AM::cStep{AM::GAME_ITEM_GIVE, itemGive},
    AM::cStep{AM::GAME_ITEM_TAKE, itemTake},
    AM::cStep{AM::GAME_RECIPE_UNLOCK, recipeUnlock},
    AM::cStep{AM::GAME_HPMOD, hpMod},
    AM::cStep{AM::GAME_HPMOD_PERCENT, hpModPercent},
    AM::cStep{AM::GAME_HPMOD_AMOUNT_AND_PERCENT, hpModAmountAndPercent},
    AM::cStep{AM::GAME_MPMOD, mpMod},
    AM::cStep{AM::GAME_MPMOD_PERCENT, mpModPercent},
    AM::cStep{AM::GAME_SPMOD, spMod},
    AM::cStep{AM::GAME_SPMOD_PERCENT, spModPercent},
    AM::cStep{AM::GAME_ELEMENT_HIT, elementHit},
    AM::cStep{AM::GAME_ELEMENT_HIT_THP_PERCENT, elementHitPercent},
    AM::cStep{AM::GAME_MOVECREATUREPARTY_FROMPARTY_TOSTORAGE, partyToStorage},
    AM::cStep{AM::GAME_CREATURE_ATTRIBUTEBOOST, creatureAttributeBoost},
    AM::cStep{AM::GAME_CREATURE_MORPHSTONE_REQUESTUSEITEM, creatureMorphStone},
    AM::cStep{AM::GAME_CREATURE_MORPHSTONE_PROMPTCONFIRMED, creatureMorphStoneConfirmed},
    AM::cStep{AM::GAME_CREATURE_SETNAME, creatureSetName},
    AM::cStep{AM::GAME_ABILITY_GIVECOIN, abilityGiveCoin},
    AM::cStep{AM::GAME_ABILITY_UNLOCKFULFIL, abilityUnlockFulfil},
    AM::cStep{AM::GAME_CHARACTER_FORCESPEAKTO, characterForceSpeakTo},
    AM::cStep{AM::GAME_CHARACTER_RELATIONSHIP_MOD, characterRelationship},
    AM::cStep{AM::GAME_SLOWMO_REQUEST, slowMo},
    AM::cStep{AM::GAME_REVIVE, revive},
    AM::cStep{AM::GAME_SWITCH_LEVELTEMP_PROCESS, switchLevelTemp},
    AM::cStep{AM::GAME_DRAGONWING, dragonWing},
    // The crystal-bean label has no step of its own; the game layer sees it.
    AM::cStep{AM::GAME_CRYSTALBEAN_LABELONLY, nullptr, true},
    AM::cStep{AM::GAME_ATTRIBUTE_GIVE, attributeGive},
    AM::cStep{AM::GAME_FISHING_GIVEUPCATCHING_FULFIL, fishingGiveUp},
    AM::cStep{AM::GAME_ENCHANTING_FINALFULFIL, enchantFinal},
    AM::cStep{AM::GAME_COMPANION_UNLOCK, companionUnlock},
    AM::cStep{AM::GAME_APPEARANCE_EDIT_SETNAME, appearanceSetName},
    AM::cStep{AM::GAME_REQUEST_LITERATURE, literature},
    AM::cStep{AM::GAME_QUEST_SET, questSet},
    AM::cStep{AM::GAME_QUEST_START, questStart},
    AM::cStep{AM::GAME_FASTTRAVEL_REQUESETSETUP, fastTravelSetup},
    AM::cStep{AM::GAME_FASTTRAVEL_PROMPTFULFIL, fastTravelPromptFulfil},
    AM::cStep{AM::GAME_CARDGAME_STARTFULFIL, cardsStartFulfil},
    AM::cStep{AM::GAME_CARDGAME_QUITREQUEST, cardsQuitRequest},
    AM::cStep{AM::GAME_CARDGAME_QUITFULFIL, cardsQuitFulfil},
    AM::cStep{AM::GAME_CARDGAME_GIVESTARTERCARDS, cardsGiveStarter},
    AM::cStep{AM::GAME_CARDGAME_QUITFORFEIT, cardsForfeit},
    AM::cStep{AM::GAME_STATUS_GIVE, statusGive},
    AM::cStep{AM::GAME_STATUS_GIVE_ALLPLAYERS, statusGiveAllPlayers},
    AM::cStep{AM::GAME_STATUS_REMOVE, statusRemove},
    AM::cStep{AM::GAME_INTERACTION_LOOKFORNEW, interactionLookForNew},
    AM::cStep{AM::GAME_ACHIEVEMENT_UNLOCK, achievementUnlock},
    AM::cStep{AM::GAME_MOBILE_SMARTBOX_FASTTRAVELCONFIRM, smartboxFastTravel},
    AM::cStep{AM::GAME_MOBILE_SMARTBOX_USEITEM, smartboxUseItem},
    AM::cStep{AM::GAME_MOBILE_SMARTBOX_UNLOCKABILITY, smartboxUnlockAbility},
    AM::cStep{AM::GAME_PERMADELETECREATUREPARTY, permaDeleteCreature},
    AM::cStep{AM::GAME_PERMADEATH_RETURN_TO_MAINMENU, permadeathReturnToMainMenu},
    AM::cStep{AM::ACTION_DIALOGUEMANAGER_CHANGESKINNOW, dialogueChangeSkin, true},
    AM::cStep{AM::GAME_CUTSCENE_LOAD, cutsceneLoad, true},
    AM::cStep{AM::GAME_CUTSCENE_CLOSE, cutsceneClose, true},
    AM::cStep{AM::GAME_CUTSCENE_REQUESTSIMPLEID, cutsceneSimpleId, true},
    AM::cStep{AM::GAME_PATHFINDING_RETURNTOSPAWNPOINT, returnToSpawnPoint},
    AM::cStep{AM::ACTION_SYSTEM_COMMAND, systemCommand},
};

// Compares each row with the one before it. Using >= rejects equal neighbours as well as falling
// ones: 10, 20, 20 fails just like 10, 30, 20. That guarantees the order getStep's binary search
// depends on.
constexpr bool sortedByIndex() {
    for (size_t i = 1; i < kSteps.size(); ++i)
        if (kSteps[i - 1].mIndex >= kSteps[i].mIndex) return false;
    return true;
}
// Evaluated while compiling, so a misplaced or doubled row stops the build instead of making some
// indexes unreachable at run time.
static_assert(sortedByIndex(), "the index table must stay sorted, one row per index");

} // namespace

// The view points at the constant table itself, which lives as long as the program, so it can be
// kept without copying.
std::span<const cActionManager::cStep> cActionManager::getStepTable() {
    return kSteps;
}

const cActionManager::cStep* cActionManager::getStep(int indexIn) {
    // Finds the first row whose index is not below the wanted one. With rows 10, 20 and 30, asking
    // for 25 lands on 30 and asking for 40 lands on the end.
    auto it = std::lower_bound(kSteps.begin(), kSteps.end(), indexIn,
                               [](const cStep& s, int index) { return s.mIndex < index; });
    // Landing on a row is not yet a match, so the index is compared again; 25 landing on 30 gives
    // null. The end test must come first, because the end cannot be read.
    return it != kSteps.end() && it->mIndex == indexIn ? &*it : nullptr;
}

// Only the action is required; every other pointer may be null, and the steps test the ones they
// use. False covers several cases: no action, a failed chance, a step that refused, or a game
// layer that did not handle it.
bool cActionManager::processAction(const cAction* actionIn, cEntity* entityIn, cPlayer* playerIn,
                                   cCharacterData* characterIn, float strengthMultIn, cEntity* sourceEntityIn,
                                   cItem* sourceItemIn, cItemData* sourceItemDataIn) {
    // Index 0 means no action, and it returns before the child is looked at, so a child hung on
    // such an action never runs.
    if (!actionIn || actionIn->mActionIndex == 0) return false;
    // A probability of 1 or more skips the roll. A failed roll also drops the child, while a child
    // that is reached rolls for itself: with 0.5 on both, the child runs about one time in four.
    if (actionIn->mProbability_ < 1.0f && !cUtil::checkChance(actionIn->mProbability_)) return false;

    Args args{actionIn,       entityIn,     playerIn,         characterIn, strengthMultIn,
              sourceEntityIn, sourceItemIn, sourceItemDataIn, false};
    // The caller's source wins; the one stored in the action only fills a gap. This happens before
    // the child runs, so the child inherits the resolved source.
    if (!args.mSource) args.mSource = actionIn->mSourceEntity;
    // The seat falls back to whoever controls the target, so steps can rely on the seat field
    // alone. It stays null for a target no player controls.
    if (!args.mSeat && entityIn) args.mSeat = entityIn->mControlledByPlayer;

    // The child runs before the parent's step because the healing steps read its result. It gets
    // the same target, seat, source, item and strength, and the call recurses, so a chain of
    // children runs from the innermost outwards and must not loop back on itself.
    if (actionIn->mChildAction)
        args.mChildResult = processAction(actionIn->mChildAction.get(), args.mTarget, args.mSeat, args.mCharacter,
                                          args.mStrength, args.mSource, args.mSourceItem, args.mSourceItemData);

    const cStep* step = getStep(actionIn->mActionIndex);
    // A row with a null function passes over this block and reaches the game layer, exactly like
    // an index that has no row.
    if (step && step->mRun) {
        const bool result = step->mRun(args);
        // For flagged rows the step's own result is dropped and the game layer's answer is
        // returned instead.
        if (!step->mThenGameHook) return result;
    }
    if (!mInstance) return false;
    // Receives the resolved seat, but not the source, item, strength or child result. An override
    // that needs the source can look only at what the action itself stores.
    return mInstance->processAction_GameSpecific(actionIn, args.mTarget, args.mSeat);
}

// Default for a game layer that adds no actions: false reports that nothing was done. An override
// should likewise answer false for indexes it does not know, since that value goes straight back
// to processAction's caller.
bool cActionManager::processAction_GameSpecific(const cAction*, cEntity*, cPlayer*) {
    return false;
}
