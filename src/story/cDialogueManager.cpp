/*
 * Runs one dialogue at a time as a state machine stepped by updateManual. dia_Request stores the
 * sources and pauses the game; a later update calls dia_SetCurrent, which has the script build its
 * tree, and dia_ProcessCurrent then plays the node at cDia::mDiaNode_CurrentPlaying. markPlayed
 * queues a node's action and lets dia_Flow_RequestContinue move on, while an unmarked node is
 * played again. Answers are collected in one set of records and laid out in the box's slots by
 * another, and a chosen slot leads back into the flow. dia_HandleComplete ends the dialogue and
 * only then runs the queued actions.
 */
#include "story/cDialogueManager.h"

#include <charconv>

#include "content/DBCutsceneBH.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cStepTrace.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/DBSkill.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "input/cInputManager.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/Label.h"
#include "platform/Time.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBPOI.h"
#include "story/DBQuest.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "story/cPOIData.h"
#include "story/cWindow_Dialogue.h"
#include "ui/cGUIButton.h"
#include "ui/input/cJoypadWrapper.h"
#include "world/DBMapObject.h"
#include "world/cCamera_FollowTargetExtra.h"
#include "world/cMapObjectData.h"

namespace {
cCamera_FollowTargetExtra gCameraFollowTarget(0.34f);

// The end step's order is a contract: tests pin it through the one step listener.
void trace(const char* nameIn) {
    cStepTrace::step(nameIn);
}
} // namespace

// Set at program start and used below without a null test, so it must keep pointing at an object.
cCamera_FollowTargetExtra* cDialogueManager::mDialogue_CameraFollowTarget = &gCameraFollowTarget;

// ---- Choice slots ----

void cDialogueChoice::init(int32_t indexIn, cGUIButton* buttonIn, pf::Label* labelIn) {
    mIndexInArray = indexIn;
    mButton = buttonIn;
    mText = labelIn;
    // Comes after the widgets are assigned because it works on them: a newly bound slot starts
    // empty and hidden.
    reset();
}

void cDialogueChoice::reset() {
    mIsActive = false;
    if (mText) mText->setText("");
    if (mButton) mButton->setActive(false);
}

// Only missing records are made, so slots already bound to a button and label keep them. A record
// made here has no widgets, which is why their users test for null.
void cDialogueManager::choice_EnsureRecords() {
    for (int i = 0; i < MAX_CHOICES; i++) {
        if (!mChoice[static_cast<size_t>(i)]) {
            mChoice[static_cast<size_t>(i)] = std::make_unique<cDialogueChoice>();
            mChoice[static_cast<size_t>(i)]->mIndexInArray = i;
        }
        if (!mChoice_PreSorted[static_cast<size_t>(i)]) {
            mChoice_PreSorted[static_cast<size_t>(i)] = std::make_unique<cDialogueChoice>();
            mChoice_PreSorted[static_cast<size_t>(i)]->mIndexInArray = i;
        }
    }
}

// ---- Frame-stepped state ----

void cDialogueManager::state_Set(int stateIn, int subStateIn) {
    mCurrentState = stateIn;
    mSubState = subStateIn;
    // Marks the next update as the state's first one, on which most states do nothing yet.
    mState_IsFirstFrameSinceSet = true;
    // Tells a running updateManual that the state changed under it, so it leaves the first-frame
    // mark for the new state.
    mState_HasJustChanged = true;
}

// A time of 0 or less still passes through the waiting state and ends on the first update that
// counts. With 0.5 seconds and updates of 0.25, the first update only clears the mark, the second
// leaves 0.25 and the third continues.
void cDialogueManager::waiting_Set(float secondsIn) {
    mWaiting_TimeLeft = secondsIn;
    mIsWaiting = secondsIn > 0;
    state_Set(STATE_WAITING, 0);
}

cWindow_Dialogue* cDialogueManager::getWindow() {
    return cWindow_Dialogue::mSpecificClassInstance;
}

void cDialogueManager::updateManual() {
    mState_HasJustChanged = false;
    // Read once before the switch, since a case may set a new state and with it a new mark.
    const bool first = mState_IsFirstFrameSinceSet;
    cWindow_Dialogue* w = getWindow();
    switch (mCurrentState) {
    case STATE_INACTIVE:
        if (first && w) w->setActive(false, true);
        break;
    case STATE_REQUESTING_NEW_DIA:
        // The request waits out its first update, so the script is built on the second update
        // after dia_Request and not inside the caller's own call.
        if (!first) dia_SetCurrent(mDia_Requested);
        break;
    case STATE_WAITING:
        if (!first) {
            mWaiting_TimeLeft -= pf::Time::deltaTime();
            if (mWaiting_TimeLeft <= 0) {
                mIsWaiting = false;
                dia_Flow_RequestContinue();
            }
        }
        break;
    case STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED:
        if (!first && (!w || !w->isDialogueBoxVisible(true))) state_Set(STATE_INACTIVE, 0);
        break;
    case STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_OPEN:
        // The line that found the box closed was not marked as played, so this continue plays the
        // same node again. With no window at all the line is retried in the same way until one
        // accepts it.
        if (!first && (!w || w->isDialogueBoxFULLYVisible())) dia_Flow_RequestContinue();
        break;
    case STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_CLOSE:
        // The hide node was marked as played before the wait, so here the continue goes on to the
        // node after it.
        if (!first && (!w || !w->isDialogueBoxVisible(true))) dia_Flow_RequestContinue();
        break;
    default:
        break;
    }
    // Skipped when a case above changed the state; otherwise the new state would lose its first
    // update.
    if (!mState_HasJustChanged) mState_IsFirstFrameSinceSet = false;
}

// ---- Requests and the flow ----

void cDialogueManager::dia_Request(cDia* diaIn, cPlayer* playerIn, cCharacterData* characterIn) {
    if (isActive() && mDia_Current)
        cUtil::log("Dialogue - a request replaced the running dialogue without its end step");
    if (playerIn)
        if (cWindow_Dialogue* w = getWindow()) w->setPlayer(playerIn);
    // The sources change at once, before the new script is built, because its conditions and text
    // helpers read them.
    mSource_TalkingToCharacter = characterIn;
    mSource_PlayerEntity = playerIn ? playerIn->mCurrentlyControllingEntity : nullptr;
    mSource_Player = playerIn;
    mDia_Requested = diaIn;
    // Paused from the request on, so the game does not run in the updates before the first line.
    // The end step, a null script in dia_SetCurrent and the game exit each lift it again.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN, true);
    cGameChanger::player_ClearAllPlayerWaypoints(true);
    state_Set(STATE_REQUESTING_NEW_DIA, 0);
}

bool cDialogueManager::dia_SetCurrent(cDia* diaIn) {
    mDia_Requested = nullptr;
    mDia_Current = diaIn;
    if (diaIn) {
        // Builds the tree and sets the playing node, which dia_ProcessCurrent reads right after.
        diaIn->dia_Request();
        dia_ProcessCurrent();
        return true;
    }
    // Without a script there is no end step, so the pause set by dia_Request is lifted here.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN, false);
    state_Set(STATE_INACTIVE, 0);
    if (cWindow_Dialogue* w = getWindow()) w->setActive(false, true);
    return false;
}

void cDialogueManager::markPlayed(cDiaNode* nodeIn) {
    if (!mDia_Current) return;
    // Every node the reader passes, for the script walkers (cDia::mDiaNode_CurrentPlaying is the node).
    if (cStepTrace::isListening()) cStepTrace::step("dianode:played");
    // This mark makes the next continue step past the node. Call this once per playing of a node,
    // since each call queues the node's action again.
    mDia_Current->mHasFinishedWithCurrentNode = true;
    if (nodeIn && nodeIn->mAction)
        mDia_Current->actionsToProcess_AddQueued_DONTUSETHISFROMDIALOGUECONSTRUCT(nodeIn->mAction);
}

void cDialogueManager::dia_ProcessCurrent() {
    // A sub-tree node hands over to the node it built and the loop plays that one at once.
    for (;;) {
        if (!mDia_Current) {
            dia_HandleComplete(true);
            return;
        }
        // Cleared before the node is tried: a branch that returns without markPlayed leaves the
        // node to be played again from the top.
        mDia_Current->mHasFinishedWithCurrentNode = false;
        cDiaNode* n = cDia::mDiaNode_CurrentPlaying;
        if (!n) {
            dia_HandleComplete(true);
            return;
        }
        state_Set(STATE_PROCESSING_CURRENT, 0);
        cWindow_Dialogue* w = getWindow();
        switch (n->mType) {
        case cDiaNode::TYPE_NORMAL:
        case cDiaNode::TYPE_CHOICE: {
            choice_Clear(true);
            // The skin is not ready, so the node stays unmarked and a later continue replays it.
            if (!skin_EnsureCorrect(n)) return;
            // The window gets a copy, so the node keeps its raw text for a replay.
            std::string text = n->mText;
            if (!w || !w->request_Dialogue(text)) {
                state_Set(STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_OPEN, 0);
                return;
            }
            if (n->mType == cDiaNode::TYPE_CHOICE) {
                if (n->mDiaNode_ChoicesTotal == 0) {
                    // No answer could be given: the question is the dialogue's last line.
                    cUtil::log("Dialogue - a question without answers ends the dialogue");
                    speaker_Set(n);
                    markPlayed(n);
                    cDia::mDiaNode_CurrentPlaying = nullptr;
                    n = nullptr;
                    continue;
                }
                // Reached only once the window has taken the question. Setup empties the slots,
                // each add records one answer and choice_End lays them out, so this order must
                // stay.
                choice_Setup(n->mText);
                for (int i = 0; i < n->mDiaNode_ChoicesTotal; i++)
                    choice_Add(n->getChoiceSafe(i));
                choice_End();
            }
            speaker_Set(n);
            markPlayed(n);
            return;
        }
        case cDiaNode::TYPE_SHOP:
            cGameChanger::shop_Request(n->mShopData, mSource_Player, mSource_TalkingToCharacter);
            // Marked before the end step, which takes the queue, so the shop node's own action is
            // applied too. A shop ends the dialogue, and nodes linked after it are not played. The
            // bank node works the same way.
            markPlayed(n);
            dia_HandleComplete(true);
            return;
        case cDiaNode::TYPE_DIACONSTRUCTIONFUNCTION: {
            cDiaNode* built = nullptr;
            if (n->mDiaConstructionFunction) n->mDiaConstructionFunction(built);
            // The built node replaces this one and its next link is not followed, so the delegate
            // decides everything that comes after.
            cDia::mDiaNode_CurrentPlaying = built;
            continue;
        }
        case cDiaNode::TYPE_BANK:
            cGameChanger::bank_Request(mSource_PlayerEntity);
            markPlayed(n);
            dia_HandleComplete(true);
            return;
        case cDiaNode::TYPE_HIDEDIALOGUEBOX:
            markPlayed(n);
            if (w) w->request_Hide(nullptr);
            state_Set(STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_CLOSE, 0);
            return;
        case cDiaNode::TYPE_WAIT:
            markPlayed(n);
            waiting_Set(n->mWaitTime);
            return;
        case cDiaNode::TYPE_CUTSCENE_EVENT:
            // Marked before the event runs, so a continue goes to the following node. When the
            // event answers false, updateManual does not move the dialogue on; something must call
            // dia_Flow_RequestContinue.
            markPlayed(n);
            if (DBCutsceneBH::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(mSource_PlayerEntity,
                                                                                            n->mText))
                dia_Flow_RequestContinue();
            return;
        default:
            // A type without a case ends the dialogue, and the actions queued so far are still
            // applied.
            markPlayed(n);
            dia_HandleComplete(true);
            return;
        }
    }
}

void cDialogueManager::dia_Flow_RequestContinue() {
    if (!mDia_Current) {
        dia_HandleComplete(true);
        return;
    }
    // Serves both to advance and to retry: after a played line the flag is set and its next node
    // is taken, while a line that still waited for the box has it clear and is played again. A
    // last line has no next node, and dia_ProcessCurrent then completes the dialogue.
    if (mDia_Current->mHasFinishedWithCurrentNode) {
        cDia::mDiaNode_CurrentPlaying =
            cDia::mDiaNode_CurrentPlaying ? cDia::mDiaNode_CurrentPlaying->mDiaNode_Next : nullptr;
        mDia_Current->mHasFinishedWithCurrentNode = false;
    }
    dia_ProcessCurrent();
}

void cDialogueManager::dia_Flow_processChoice(cDiaNode* answerIn) {
    cDia::mDiaNode_CurrentPlaying = answerIn;
    if (mDia_Current) {
        if (answerIn && answerIn->mType == cDiaNode::TYPE_NORMAL) {
            // The answer's label was its line; its branch starts after it.
            markPlayed(answerIn);
        } else {
            // Left unmarked so that the continue below plays the answer node itself, such as a
            // shop, instead of stepping over it.
            mDia_Current->mHasFinishedWithCurrentNode = false;
        }
    }
    dia_Flow_RequestContinue();
}

void cDialogueManager::dia_HandleComplete(bool processAllQueuedActions) {
    trace("dialogue:clearPause");
    // Lifted before the actions run, because a dialogue requested by one of them sets the pause
    // again for itself.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN, false);
    cUtil::log(std::string("Handle dialogue complete, processAllQueuedActions=") +
               (processAllQueuedActions ? "True" : "False") + ", mDia_Current.mActionsToProcess_Total=" +
               std::to_string(mDia_Current ? mDia_Current->mActionsToProcess_Total : 0));
    trace("dialogue:log");
    // The queue and the sources are taken before any action runs: an action may request the next dialogue
    // (a forced speech), which must keep its own state, pause and sources.
    cDia* ended = mDia_Current;
    cCharacterData* spokenTo = mSource_TalkingToCharacter;
    cEntity* sourceEntity = mSource_PlayerEntity;
    cPlayer* sourcePlayer = mSource_Player;
    // Copied by the total and not by the vector's size, since slots past the total are empty. With
    // 4 actions in 8 slots, 4 are taken. When the caller passes false the copy stays empty and no
    // action runs.
    std::vector<cAction::Ptr> queue;
    if (processAllQueuedActions && ended)
        queue.assign(ended->mActionsToProcess.begin(),
                     ended->mActionsToProcess.begin() + ended->mActionsToProcess_Total);
    trace("dialogue:takeQueue");
    mDia_Current = nullptr;
    // Cleared before the actions, so that a request found afterwards can only have come from one
    // of them.
    mDia_Requested = nullptr;
    trace("dialogue:clearScripts");
    // Set before the actions as well, since a requested dialogue replaces this state with its own.
    state_Set(STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED, 0);
    trace("dialogue:state4");
    for (const cAction::Ptr& a : queue) {
        if (a)
            cActionManager::processAction(a.get(), sourceEntity, sourcePlayer, nullptr, 1.0f, sourceEntity, nullptr,
                                          nullptr);
    }
    // An action that requested the next dialogue keeps the box and the camera for it.
    const bool next = mDia_Requested != nullptr;
    if (!next)
        if (cWindow_Dialogue* w = getWindow()) w->request_Hide(nullptr);
    trace("dialogue:hideBox");
    // Set only at the end, so cDia::character_SpokenToAlready keeps its old answer through the
    // whole first talk and in the actions that end it.
    if (spokenTo) spokenTo->mHasSpokenTo_Once = true;
    if (!next) mDialogue_CameraFollowTarget->setActive(false);
    if (sourcePlayer && sourcePlayer->mInputManager_Mem) sourcePlayer->mInputManager_Mem->reset_Everything(true, false);
    trace("dialogue:resetInput");
}

// ---- Choices ----

void cDialogueManager::choice_Setup(const std::string& questionIn) {
    // The window is initialised first; choice_EnsureRecords then makes only the records that are
    // still missing.
    if (cWindow_Dialogue* w = getWindow()) w->fullyInit();
    choice_EnsureRecords();
    choice_Clear(false);
    mChoice_Text = questionIn;
    specialTags_ReplaceTags(mChoice_Text);
}

void cDialogueManager::choice_Add(cDiaNode* answerIn) {
    // A null answer takes no place, and answers beyond the box's slots are dropped, which keeps
    // the total within both arrays.
    if (!answerIn || mChoice_CurrentTotal >= MAX_CHOICES) return;
    cDialogueChoice* rec = mChoice_PreSorted[static_cast<size_t>(mChoice_CurrentTotal)].get();
    rec->mPreSorted_Text = answerIn->mText;
    // Tags are replaced in the record and not in the node, whose text stays raw.
    specialTags_ReplaceTags(rec->mPreSorted_Text);
    rec->mPreSorted_DiaNode = answerIn;
    mChoice_CurrentTotal++;
}

namespace {
void joypad_NotifyBoxActivated(cWindow_Dialogue* w) {
    if (w && w->mLinkedPlayer && w->mLinkedPlayer->mInputManager_Mem)
        if (cJoypadWrapper* j = w->mLinkedPlayer->mInputManager_Mem->mJoypadWrapper.get())
            j->guiNav_NotifyNewWindowActivated(w);
}
} // namespace

void cDialogueManager::choice_End() {
    // With 3 answers, the first goes to slot 2, the second to slot 1 and the third to slot 0.
    // Slots from the total upwards stay as choice_Clear left them, empty and hidden.
    const int total = mChoice_CurrentTotal;
    for (int i = 0; i < total; i++) {
        // The first answer added takes the highest used slot: the box lists slots from the bottom up.
        cDialogueChoice* slot = mChoice[static_cast<size_t>(total - 1 - i)].get();
        const cDialogueChoice* pre = mChoice_PreSorted[static_cast<size_t>(i)].get();
        slot->mPreSorted_Text = pre->mPreSorted_Text;
        slot->mPreSorted_DiaNode = pre->mPreSorted_DiaNode;
        slot->mIsActive = true;
        if (slot->mText) slot->mText->setText(pre->mPreSorted_Text);
        if (slot->mButton) slot->mButton->setActive(true);
    }
    if (cWindow_Dialogue* w = getWindow()) {
        w->choices_SetActive(true, total, false);
        w->text_RestartReveal();
        // A joypad player's cursor goes to the first answer.
        joypad_NotifyBoxActivated(w);
    }
}

void cDialogueManager::choice_Clear(bool setWindowChoiceInactiveToo) {
    for (auto& c : mChoice)
        if (c) {
            c->reset();
            // The arena hands the same nodes to the next tree, so a pointer kept here could lead a
            // late press into another dialogue.
            c->mPreSorted_DiaNode = nullptr;
        }
    mChoice_CurrentTotal = 0;
    mChoice_IsActive = false;
    if (setWindowChoiceInactiveToo)
        if (cWindow_Dialogue* w = getWindow()) w->choices_SetActive(false, 0, false);
}

void cDialogueManager::choice_Process(int slotIn) {
    if (slotIn < 0 || slotIn >= MAX_CHOICES || !mChoice[static_cast<size_t>(slotIn)]) return;
    // slotIn is the slot in the box, not the order of adding. The node is read before
    // choice_Clear, which nulls it, and an inactive slot gives none.
    cDiaNode* answer = mChoice[static_cast<size_t>(slotIn)]->mIsActive
                           ? mChoice[static_cast<size_t>(slotIn)]->mPreSorted_DiaNode
                           : nullptr;
    if (!answer) return;
    // Cleared before the answer is played, so a second press on the same slot finds it inactive,
    // and a following question fills empty slots.
    choice_Clear(true);
    cWindow_Dialogue* w = getWindow();
    if (w && w->mLinkedPlayer && w->mLinkedPlayer->mInputManager_Mem)
        w->mLinkedPlayer->mInputManager_Mem->reset_Everything(true, false);
    if (w) joypad_NotifyBoxActivated(w);
    dia_Flow_processChoice(answer);
}

// ---- Speaker ----

bool cDialogueManager::skin_EnsureCorrect(cDiaNode* nodeIn) {
    // True means the line can go on now. Without a window that is also the answer, and the
    // caller's own window test then makes the line wait.
    cWindow_Dialogue* w = getWindow();
    if (!w || !nodeIn) return true;
    if (nodeIn->mSpeaker_IsNarration) return w->skin_Request_Narrate_ReturnFalseIfNeedToWait();
    // Asked for only while the box is in narration, so going from one spoken line to another needs
    // no skin change.
    if (w->isNarrating) return w->skin_Request_SpeakerSkin_ReturnFalseIfNeedToWait();
    return true;
}

namespace {
cEntity* liveEntityOf(const cCharacterData* c) {
    // Null for a character that has no entity in the world; the speaker's name is still shown, but
    // the camera gets no target.
    return c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
}
} // namespace

void cDialogueManager::speaker_Set(cDiaNode* nodeIn) {
    if (!nodeIn) return;
    // The first matching speaker wins: player, narration, override, companion, then the character
    // being talked to. Narration fills in neither value, so it shows an empty name and gives the
    // camera no target.
    std::string name;
    cEntity* cameraEntity = nullptr;
    if (nodeIn->mSpeaker_IsPlayer) {
        cameraEntity = mSource_Player ? mSource_Player->mCurrentlyControllingEntity : nullptr;
        if (cameraEntity) name = cameraEntity->getName_CharacterNameIfPossible();
    } else if (nodeIn->mSpeaker_IsNarration) {
    } else if (nodeIn->mSpeaker_OverrideCharacter) {
        name = nodeIn->mSpeaker_OverrideCharacter->mName;
        cameraEntity = liveEntityOf(nodeIn->mSpeaker_OverrideCharacter);
    } else if (nodeIn->mSpeaker_IsCompanion) {
        cameraEntity = cGameSaveParty::playerEntity_GetFirstCompanionEntity(false, false, false);
        name = cameraEntity && cameraEntity->mPlayerData ? cameraEntity->mPlayerData->mPlayerName
                                                         : std::string("NULL name");
    } else if (mSource_TalkingToCharacter) {
        name = mSource_TalkingToCharacter->mName;
        cameraEntity = liveEntityOf(mSource_TalkingToCharacter);
    }
    mDialogue_CameraFollowTarget->set(cameraEntity ? cameraEntity->object() : nullptr, true);
    mDialogue_CameraFollowTarget->setActive(true);
    bool left = true;
    // With the setting on, a speaker controlled by a player has the name on the right and all
    // others on the left.
    if (cGameSettings::GUI_DIALOGUEBOX_NAMEBAR_USELEFTRIGHTPOSITION)
        left = !(cameraEntity && cameraEntity->mControlledByPlayer);
    if (cWindow_Dialogue* w = getWindow()) {
        // The side first: a bar that moves side waits for the box's clip before it shows the name.
        if (left)
            w->currentName_SetLeft();
        else
            w->currentName_SetRight();
        w->currentName_Set(name, left, "");
    }
}

// ---- Special tags ----

namespace {
// The argument up to the first "]", removed with it from rest; without "]" the argument is empty, rest stays as it
// is and the answer is false.
bool takeArgument(std::string& rest, std::string& argOut) {
    argOut.clear();
    const size_t end = rest.find(']');
    if (end == std::string::npos) return false;
    // For a rest of "Rope] now" the argument is "Rope" and " now" remains.
    argOut = rest.substr(0, end);
    rest.erase(0, end + 1);
    return true;
}

template <class T> bool parseNumber(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto [p, ec] = std::from_chars(b, e, out);
    // The whole text must be the number: "12" passes, while "", "12a", " 12" and a value too large
    // for the type fail.
    return ec == std::errc() && p == e && !s.empty();
}

using Replace = std::string (*)(std::string& rest, const std::string& prefix);

// One kind: at most TAG_REPEATS occurrences are replaced, in text order.
void replaceKind(std::string& text, const std::string& opening, Replace replace) {
    // For "Take [Item=Rope][3] now" the prefix is "Take " and the rest "Rope][3] now". The
    // replacer removes what it uses from the rest, here "Rope][3]", and the pieces are joined
    // around its result.
    size_t searchFrom = 0;
    for (int n = 0; n < cDialogueManager::TAG_REPEATS; n++) {
        const size_t at = text.find(opening, searchFrom);
        if (at == std::string::npos) return;
        const std::string prefix = text.substr(0, at);
        std::string rest = text.substr(at + opening.size());
        const std::string replacement = replace(rest, prefix);
        text = prefix + replacement + rest;
        // A replacement is never read again as a tag.
        searchFrom = prefix.size() + replacement.size();
    }
}

std::string questTag(std::string& rest, const std::string&) {
    std::string arg;
    // An unclosed tag reads as index 0, as the field readers give 0 without a separator.
    const bool closed = takeArgument(rest, arg);
    int index = 0;
    // A closed tag whose argument is not a number gives no quest, and so the error text, instead
    // of falling back to row 0.
    const cQuestData* q = !closed || parseNumber(arg, index) ? DBQuest::getSafe(index) : nullptr;
    if (!q) {
        cUtil::log("ERROR! Quest not found! index=" + arg);
        return "QUEST NAME ERROR";
    }
    return cTextCol::gold("(Quest)") + " " + q->mTitle;
}

std::string itemTag(std::string& rest, const std::string& prefix) {
    std::string arg;
    // An unclosed tag looks up the empty name.
    takeArgument(rest, arg);
    const cItemData* item = DBItem::getFromName(arg);
    if (!item) {
        cUtil::log("ERROR! Item name not found!");
        return "ITEM NAME ERROR";
    }
    // A quantity must follow the name directly, and 3 characters are the least it can have, as in
    // "[3]". It is parsed on a copy: for "[Item=Rope][x]" the rest is left alone and "[x]" stays
    // in the text.
    if (rest.size() > 2 && rest[0] == '[') {
        std::string quantityText = rest.substr(1);
        std::string q;
        int64_t quantity = 0;
        if (takeArgument(quantityText, q) && parseNumber(q, quantity)) {
            rest = quantityText;
            return item->getName_WithQuantity(quantity);
        }
    }
    cUtil::log("DIDNT PARSE QUAN! REST OF STRING=" + prefix);
    return item->getName();
}

// A tag naming a row of a table by its name: the row's text replaces it, an unknown name its error text.
template <class Find, class Name>
std::string nameTag(std::string& rest, const char* errorText, const char* logName, Find find, Name name) {
    std::string arg;
    // The result is not tested: an unclosed tag looks up the empty name, and the text after its
    // opening is kept.
    takeArgument(rest, arg);
    const auto* row = find(arg);
    if (!row) {
        cUtil::log(std::string("ERROR! ") + logName + " name not found!");
        return errorText;
    }
    return name(row);
}

std::string placeTag(std::string& rest, const std::string&) {
    return nameTag(rest, "PLACE NAME ERROR", "Place", DBPOI::getFromName,
                   [](const cPOIData* p) { return p->getNameForDialogue(); });
}

std::string characterTag(std::string& rest, const std::string&) {
    return nameTag(rest, "CHARACTER NAME ERROR", "Character", DBCharacter::getFromName,
                   [](const cCharacterData* c) { return c->getName(); });
}

std::string skillTag(std::string& rest, const std::string&) {
    return nameTag(rest, "SKILL NAME ERROR", "Skill", DBSkill::getFromName,
                   [](const cSkillData* s) { return s->getName(); });
}

std::string mapObjectTag(std::string& rest, const std::string&) {
    return nameTag(rest, "MAP OBJECT NAME ERROR", "MapObject", DBMapObject::getFromName,
                   [](const cMapObjectData* m) { return m->getName(); });
}

std::string recipeSkillTag(std::string& rest, const std::string&) {
    std::string arg;
    takeArgument(rest, arg);
    const cSkillData* s = DBSkill::getFromName(arg);
    if (!s) {
        cUtil::log("ERROR! Skill name not found!");
        return "SKILL NAME ERROR";
    }
    return s->getName_AsRecipePrefixFormat();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text, as the coloured "[Shop]" does, cannot loop forever. The searched text must not be
    // empty, since that would match at every position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
} // namespace

void cDialogueManager::specialTags_ReplaceTags(std::string& textInOut) {
    if (textInOut.find('[') != std::string::npos) {
        replaceKind(textInOut, "[Quest=", questTag);
        replaceKind(textInOut, "[Item=", itemTag);
        replaceKind(textInOut, "[Place=", placeTag);
        replaceKind(textInOut, "[Character=", characterTag);
        // Matching is case-sensitive, so the second spelling needs its own pass.
        replaceKind(textInOut, "[character=", characterTag);
        replaceKind(textInOut, "[Skill=", skillTag);
        replaceKind(textInOut, "[MapObject=", mapObjectTag);
        replaceKind(textInOut, "[RecipeOfSkillType=", recipeSkillTag);
        if (textInOut.find("[Shop]") != std::string::npos) replaceAll(textInOut, "[Shop]", cTextCol::blue("[Shop]"));
    }
    // Stands outside the bracket test because it applies to texts without tags too.
    replaceAll(textInOut, "\xE2\x80\x99", "'");
    // Last, and in one pass: a chosen name is never read as a tag.
    if (textInOut.find("[PlayerName]") == std::string::npos) return;
    cWindow_Dialogue* w = getWindow();
    const cPlayer* p = w ? w->mLinkedPlayer : nullptr;
    const cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    // Without a linked player who controls an entity with player data, the tag stays in the text
    // as written.
    if (!e || !e->mPlayerData) return;
    replaceAll(textInOut, "[PlayerName]", e->mPlayerData->mPlayerName);
}

// ---- Resets ----

void cDialogueManager::resetAllFromGameExit() {
    // The dialogue is dropped without its end step, so its queued actions are not applied.
    mDia_Current = nullptr;
    mDia_Requested = nullptr;
    state_Set(STATE_INACTIVE, 0);
    mChoice_IsActive = false;
    // A talk left open when the player leaves would keep the next game's world paused.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN, false);
    // A speaker of the last game must not pull the camera in the next.
    mDialogue_CameraFollowTarget->setActive(false);
}

void cDialogueManager::resetAllForTest() {
    mCurrentState = STATE_NULL;
    mSubState = 0;
    mState_IsFirstFrameSinceSet = mState_HasJustChanged = true;
    mIsActive = false;
    mDia_Current = mDia_Requested = nullptr;
    mSource_PlayerEntity = nullptr;
    mSource_Player = nullptr;
    mSource_TalkingToCharacter = nullptr;
    mIsWaiting = false;
    mWaiting_TimeLeft = 0.0f;
    // This destroys the record itself, unlike cDialogueChoice::reset. choice_EnsureRecords makes
    // new ones when the next question is set up.
    for (auto& c : mChoice)
        c.reset();
    for (auto& c : mChoice_PreSorted)
        c.reset();
    mChoice_CurrentTotal = 0;
    mChoice_Text.clear();
    mChoice_IsActive = false;
    mDialogue_CameraFollowTarget->setActive(false);
    mDialogue_CameraFollowTarget->set(nullptr, false);
    // Comes last because it frees the nodes that the choice records above pointed to.
    cDia::resetAllForTest();
}
