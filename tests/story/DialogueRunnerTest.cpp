// The dialogue runner frame by frame with a real box: its states, the end step's order, choices, speakers and
// the special tags.
#include "DialogueFixture.h"

#include "content/DBCharacterBH.h"
#include "entities/DBCharacter.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "story/DBQuest.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"
#include "world/DBMapObject.h"
#include "world/cMapObjectData.h"

namespace {

using DM = cDialogueManager;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class DialogueRunner : public DialogueFixture {};

TEST_F(DialogueRunner, ARequestDuringInputBecomesCurrentNextFrameAndQueuesTheLineOnlyOnceTheBoxIsOpen) {
    TestScript s;
    // The number is a marker: when the action runs, the trace gets "action:9001".
    s.mBuild = [](TestScript& d) { d.add("Hello")->action_Set(act(9001)); };
    EXPECT_FALSE(DM::isActive());
    DM::dia_Request(&s, seat, &talker);
    // The pause and the new state come with the request itself, before any update has run.
    EXPECT_TRUE(paused());
    EXPECT_EQ(DM::mCurrentState, DM::STATE_REQUESTING_NEW_DIA);
    EXPECT_TRUE(DM::isActive());
    // Set outside an update: this frame is its first, and the first update of state 1 does nothing.
    frame();
    EXPECT_EQ(s.mBuilt, 0);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_REQUESTING_NEW_DIA);
    frame();
    EXPECT_EQ(s.mBuilt, 1);
    EXPECT_EQ(DM::mDia_Current, &s);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_OPEN);
    // Building the script queues nothing. A line's action joins the queue when the line is
    // reached, and here the box is still opening.
    EXPECT_EQ(s.mActionsToProcess_Total, 0);
    // The cap keeps a box that never opens from hanging the test; the state check after the loop
    // then fails instead.
    for (int i = 0; i < 60 && DM::mCurrentState == DM::STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_OPEN; i++)
        frame();
    EXPECT_EQ(DM::mCurrentState, DM::STATE_PROCESSING_CURRENT);
    EXPECT_EQ(s.mActionsToProcess_Total, 1);
    EXPECT_EQ(box->mCurrentName, "Talker");
    untilTyped();
    EXPECT_EQ(shownText(), "Hello");
    // Clicking past the last line ends the dialogue: the action runs after the pause is gone.
    box->input_ProcessClick();
    EXPECT_FALSE(paused());
    EXPECT_EQ(trace.back(), "dialogue:resetInput");
    EXPECT_TRUE(talker.mHasSpokenTo_Once);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED);
    // State 4 lasts until the box has played its hide animation, which takes several frames.
    frame(30);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_INACTIVE);
    EXPECT_FALSE(DM::isActive());
    // Applying the queue does not empty it.
    EXPECT_EQ(s.mActionsToProcess_Total, 1);
}

TEST_F(DialogueRunner, TheEndStepTakesTheQueueBeforeRunningItAndHidesTheBoxAfter) {
    TestScript s;
    s.mBuild = [](TestScript& d) {
        d.add("one")->action_Set(act(9001));
        d.add("two")->action_Set(act(9002));
    };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    box->input_ProcessClick();
    untilTyped();
    // Opening, typing and the first click also leave entries. Emptied here, the trace holds the
    // end step alone.
    trace.clear();
    box->input_ProcessClick();
    // The order carries rules. The queue is taken before the scripts are cleared, because it is
    // reached through the current script. Pause, scripts and state are all settled before the
    // first action runs, since an action may request a new dialogue, and the end step must not
    // overwrite that request afterwards.
    const std::vector<std::string> want = {"dialogue:clearPause",   "dialogue:log",     "dialogue:takeQueue",
                                           "dialogue:clearScripts", "dialogue:state4",  "action:9001",
                                           "action:9002",           "dialogue:hideBox", "dialogue:resetInput"};
    EXPECT_EQ(trace, want);
    EXPECT_EQ(DM::mDia_Current, nullptr);
}

TEST_F(DialogueRunner, AForcedSpeechFromAnEndingDialogueKeepsItsOwnStateAndPause) {
    TestScript first;
    TestScript second;
    cCharacterData other("Other");
    first.mBuild = [](TestScript& d) { d.add("bye")->action_Set(act(9001)); };
    second.mBuild = [](TestScript& d) { d.add("hi"); };
    // The second request is made from inside the first dialogue's end step, while its queue is
    // being run.
    actions.mOnAction = [&](int) { DM::dia_Request(&second, seat, &other); };
    DM::dia_Request(&first, seat, &talker);
    frame(2);
    untilTyped();
    box->input_ProcessClick();
    // State 4 was set before the action ran, so the request's state stands. Set after the actions,
    // it would wipe out the new dialogue.
    EXPECT_EQ(DM::mCurrentState, DM::STATE_REQUESTING_NEW_DIA);
    EXPECT_EQ(DM::mDia_Requested, &second);
    EXPECT_EQ(DM::mSource_TalkingToCharacter, &other);
    EXPECT_TRUE(paused());
    // The flag goes to the character whose dialogue has ended, although the source already names
    // the next one by now.
    EXPECT_TRUE(talker.mHasSpokenTo_Once);
    EXPECT_FALSE(other.mHasSpokenTo_Once);
    frame(2);
    untilTyped();
    EXPECT_EQ(shownText(), "hi");
    EXPECT_EQ(box->mCurrentName, "Other");
}

TEST_F(DialogueRunner, AnEmptyScriptEndsInTheUpdateItBecomesCurrent) {
    // No build function is set, so the script has no node to show.
    TestScript s;
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(talker.mHasSpokenTo_Once);
    // The box was never opened, so there is no hide animation to wait for and two frames are
    // enough, where the first test allows 30.
    frame(2);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_INACTIVE);
}

TEST_F(DialogueRunner, WaitsAndHideBoxNodesGoOnOnlyWhenTheirTimeOrTheBoxIsDone) {
    TestScript s;
    // The zero wait, the hide node and the half second each hold the runner in their own way, so
    // each is followed by a line that shows when it went on.
    s.mBuild = [](TestScript& d) {
        d.wait(0.0f);
        d.add("after zero");
        d.hideDialogueBox();
        d.wait(0.5f);
        d.add("after half");
    };
    DM::dia_Request(&s, seat, &talker);
    frame();
    frame();
    // A zero wait: nothing in the first update of state 3, the next one goes on.
    EXPECT_EQ(DM::mCurrentState, DM::STATE_WAITING);
    // The flag stays false for a wait of zero; the half-second wait further down sets it. The
    // state alone does not tell the two apart.
    EXPECT_FALSE(DM::mIsWaiting);
    frame();
    EXPECT_EQ(DM::mCurrentState, DM::STATE_WAITING);
    frame();
    EXPECT_EQ(DM::mCurrentState, DM::STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_OPEN);
    untilTyped();
    // The click moves past "after zero" straight onto the hide node, which starts the animation in
    // the same call.
    box->input_ProcessClick();
    EXPECT_EQ(DM::mCurrentState, DM::STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_CLOSE);
    EXPECT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_DOINGHIDEANIMATION);
    int frames = 0;
    while (DM::mCurrentState == DM::STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_CLOSE && frames < 100) {
        frame();
        frames++;
    }
    EXPECT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_HIDDEN);
    // A lower bound on the hide animation: a node that went on without waiting for the box would
    // leave the loop after a frame or so.
    EXPECT_GE(frames, 12);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_WAITING);
    EXPECT_TRUE(DM::mIsWaiting);
    // The half second has to end between these two checks: still waiting after 20 frames, past it
    // after 40.
    frame(20);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_WAITING);
    frame(20);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_WAITING_FOR_DIALOGUE_WINDOW_TO_FULLY_OPEN);
    untilTyped();
    EXPECT_EQ(shownText(), "after half");
}

TEST_F(DialogueRunner, ThreeAnswersFillTheSlotsLastFirstAndAPlainAnswerGoesOnWithItsBranch) {
    TestScript s;
    s.mBuild = [](TestScript& d) {
        // choice_Setup hands the question's node back through this pointer, and each answer is
        // then attached to it. Lines added after an answer belong to that answer's branch until
        // the next answer is added.
        cDiaNode* q = nullptr;
        d.choice_Setup(q, "Which?", false, nullptr);
        d.addChoice(q, "first")->action_Set(act(9001));
        d.add("branch of first");
        d.addChoice(q, "second");
        d.add("branch of second")->action_Set(act(9002));
        d.addChoice(q, "third");
    };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    ASSERT_EQ(DM::mChoice_CurrentTotal, 3);
    // With three answers "first" takes slot 2, "second" slot 1 and "third" slot 0, so the highest
    // used slot is the top answer on screen.
    EXPECT_EQ(DM::mChoice[2]->mPreSorted_Text, "first");
    EXPECT_EQ(DM::mChoice[0]->mPreSorted_Text, "third");
    EXPECT_TRUE(DM::mChoice[2]->mIsActive);
    EXPECT_FALSE(DM::mChoice[3]->mIsActive);
    EXPECT_TRUE(DM::mChoice_IsActive);
    // The clip's name carries the number of answers, so each count needs a clip of its own.
    EXPECT_EQ(clipOn(cWindow_Dialogue::SPINETRACK_CHOICES), "choices_Show3");
    EXPECT_EQ(DM::mChoice[2]->mText->text(), "first");
    // A click past the question does nothing while answers are up.
    box->input_ProcessClick();
    EXPECT_TRUE(DM::mChoice_IsActive);
    // Button 1 stands for slot 1, the answer "second".
    box->button_HandleClick(box->mChoiceButtons[1], nullptr);
    EXPECT_FALSE(DM::mChoice_IsActive);
    EXPECT_EQ(clipOn(cWindow_Dialogue::SPINETRACK_CHOICES), "choices_Hide");
    untilTyped();
    EXPECT_EQ(shownText(), "branch of second");
    box->input_ProcessClick();
    // The end step closes with the action, then hideBox, then resetInput, so the action is third
    // from the end.
    EXPECT_EQ(trace[trace.size() - 3], "action:9002");
    // The action of an answer that was not picked must never reach the queue, even though its node
    // was built with the others.
    for (const std::string& t : trace)
        EXPECT_NE(t, "action:9001");
}

// A click on an answer counts only once its question is whole. Before that, and on a line without answers, the box
// answers that it took nothing, so the window framework passes the click on; the click that finishes a typing
// line is the input flow's, not the answer button's.
TEST_F(DialogueRunner, AnAnswerButtonTakesAClickOnlyOnceItsQuestionIsWhole) {
    TestScript s;
    s.mBuild = [](TestScript& d) {
        cDiaNode* q = nullptr;
        d.choice_Setup(q, "A question long enough to keep typing for a good while", false, nullptr);
        d.addChoice(q, "first");
        d.add("branch of first");
        d.addChoice(q, "second");
        d.add("branch of second");
    };
    DM::dia_Request(&s, seat, &talker);
    // Looks for the moment when the answers are already up while the question is still typing. The
    // long question makes that stretch wide enough to hit, and the cap ends the loop if it never
    // comes.
    for (int i = 0;
         i < 200 && !(DM::mChoice_IsActive && box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_PLAYINGTEXT); i++)
        frame();
    ASSERT_TRUE(DM::mChoice_IsActive);
    ASSERT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_SHOWING_PLAYINGTEXT);
    // Of two answers the later one sits in slot 0.
    cGUIButton* second = box->mChoiceButtons[0];
    // The rectangle read next comes from the button's pixel size, which has to be current for the
    // click to land on the button.
    box->buttons_RecalcAllPixelSizes();
    const pf::Rectf r = second->isInBounds_Sub_GetRect();
    const pf::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    // The mouse and the joypad's confirm, each through the window framework.
    EXPECT_FALSE(cGUIManager::clicks_RouteMouseOrTouch(&click(seat, at)));
    EXPECT_FALSE(box->button_ProcessClickFromJoypad(second, nullptr));
    EXPECT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_SHOWING_PLAYINGTEXT) << "an answer button forced the line";
    EXPECT_TRUE(DM::mChoice_IsActive);
    untilTyped();
    // The same position as before is now taken, so the earlier refusal was due to the typing and
    // not to a click beside the button.
    EXPECT_TRUE(cGUIManager::clicks_RouteMouseOrTouch(&click(seat, at)));
    EXPECT_FALSE(DM::mChoice_IsActive);
    untilTyped();
    EXPECT_EQ(shownText(), "branch of second");
    // A whole line without answers: the hidden answer buttons take nothing and the dialogue waits.
    EXPECT_FALSE(box->button_ProcessClickFromJoypad(second, nullptr));
    EXPECT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT);
    EXPECT_EQ(shownText(), "branch of second");
}

TEST_F(DialogueRunner, AJoypadPlayersCursorGoesToTheFirstAnswerAndLeavesWithTheAnswers) {
    cJoypadDevice device(0);
    cJoypadWrapper* pad = seat->mInputManager_Mem->mJoypadWrapper.get();
    // Both the device and the flag are set, so that the seat counts as one that plays by joypad.
    pad->mJoypadDevice = &device;
    pad->mIsUsingJoypad = true;
    TestScript s;
    s.mBuild = [](TestScript& d) {
        cDiaNode* q = nullptr;
        d.choice_Setup(q, "Which?", false, nullptr);
        d.addChoice(q, "first");
        d.add("branch of first");
        d.addChoice(q, "second");
        d.addChoice(q, "third");
    };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    ASSERT_EQ(DM::mChoice_CurrentTotal, 3);
    EXPECT_EQ(pad->mGUINav_CurrentWindow, box);
    // The cursor starts on the top answer, which is slot 2 of three, not slot 0.
    EXPECT_EQ(pad->mGUINav_CurrentButton, box->mChoiceButtons[2]);
    EXPECT_TRUE(pad->mGUINav_Active);
    // Up from the top answer finds no shown slot above it and wraps to the bottom one; down goes one lower.
    cJoypadExtension_Button* top = box->mChoiceButtons[2]->mExtension_Joypad;
    ASSERT_NE(top, nullptr);
    // Each list is a row of candidates tried in order. Slot 3 is hidden with three answers, so the
    // cursor lands on slot 0.
    EXPECT_EQ(top->mButtonU, (cJoypadExtension_Button::Buttons{box->mChoiceButtons[3], box->mChoiceButtons[0]}));
    EXPECT_EQ(top->mButtonD, (cJoypadExtension_Button::Buttons{box->mChoiceButtons[1]}));
    // The wrap downward tries the slots from the highest. With three answers 5, 4 and 3 are hidden
    // and slot 2, the top one, is taken; with two answers the same list would lead to slot 1.
    EXPECT_EQ(box->mChoiceButtons[0]->mExtension_Joypad->mButtonD,
              (cJoypadExtension_Button::Buttons{box->mChoiceButtons[5], box->mChoiceButtons[4], box->mChoiceButtons[3],
                                                box->mChoiceButtons[2], box->mChoiceButtons[1]}));
    box->button_HandleClick(box->mChoiceButtons[2], nullptr);
    EXPECT_FALSE(DM::mChoice_IsActive);
    // Both the button and the navigation flag are dropped with the answers, so the joypad is not
    // left pointing at a hidden button.
    EXPECT_EQ(pad->mGUINav_CurrentButton, nullptr);
    EXPECT_FALSE(pad->mGUINav_Active);
    // The device is a local of this test, while the wrapper belongs to the seat and outlives it.
    pad->mJoypadDevice = nullptr;
}

TEST_F(DialogueRunner, AQuestionWithoutAnswersEndsTheDialogue) {
    TestScript s;
    s.mBuild = [](TestScript& d) {
        cDiaNode* q = nullptr;
        d.choice_Setup(q, "Nothing to answer", false, nullptr);
    };
    testsupport::LogCapture log;
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    // No click is sent. The runner ends the dialogue by itself rather than wait for an answer that
    // cannot come.
    untilTyped();
    EXPECT_FALSE(DM::isActive());
    EXPECT_FALSE(paused());
    bool said = false;
    for (auto& l : log.lines)
        said = said || l.second == "Dialogue - a question without answers ends the dialogue";
    EXPECT_TRUE(said);
}

TEST_F(DialogueRunner, SubTreesAreBuiltWhenReachedAndANullSubTreeEnds) {
    TestScript s;
    // Counts runs of the construct function, which tells building from showing: 0 while "before"
    // is up, 1 from the click past it.
    int built = 0;
    s.mBuild = [&](TestScript& d) {
        d.add("before");
        // The function hands its first node back through the reference, and the runner goes on
        // from there.
        d.addDiaConstructFunction([&](cDiaNode*& first) {
            built++;
            first = d.add("inside");
        });
    };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    EXPECT_EQ(built, 0);
    box->input_ProcessClick();
    EXPECT_EQ(built, 1);
    untilTyped();
    EXPECT_EQ(shownText(), "inside");
    TestScript t;
    // The function leaves the node pointer null, so there is nothing to go on with and the
    // dialogue ends as it does for an empty script.
    t.mBuild = [](TestScript& d) { d.addDiaConstructFunction([](cDiaNode*&) {}); };
    // Requested while the first script still shows "inside"; the new request simply takes over.
    DM::dia_Request(&t, seat, &talker);
    frame(4);
    EXPECT_EQ(DM::mCurrentState, DM::STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED);
}

TEST_F(DialogueRunner, TheSpeakerRulesNameTheLineAndPickTheNameBarSide) {
    cCharacterData override("Guest");
    TestScript s;
    s.mBuild = [&](TestScript& d) {
        d.addPlayer("me");
        d.add("guest", &override);
        d.addCompanion("comp");
        cDiaNode* n = d.add("narrated");
        // Narration is a mark on the node, set after the line is added. It empties the name
        // although the talker is still the source.
        n->mSpeaker_IsNarration = true;
        d.add("talker");
    };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    struct Want {
        std::string name;
        bool left;
    };
    // The player's entity is steered by a seat: its bar is the right one.
    hero.mControlledByPlayer = seat;
    // In the order of the lines above. This test sets up no companion, so that line shows "NULL
    // name" rather than being skipped, and narration leaves the bar empty.
    for (const Want& w : {Want{hero.getName_CharacterNameIfPossible(), false}, Want{"Guest", true},
                          Want{"NULL name", true}, Want{"", true}, Want{"Talker", true}}) {
        untilTyped();
        EXPECT_EQ(box->mCurrentName, w.name);
        // The name is looked for in the bar on the expected side, so a right name on the wrong
        // side fails.
        EXPECT_EQ((w.left ? box->mNameBarL : box->mNameBarR).mText->text(), w.name) << w.name;
        box->input_ProcessClick();
    }
    // No live entity for the talker or the guest: no camera target, the name still shows.
    EXPECT_EQ(DM::mDialogue_CameraFollowTarget->mFollowGameObject, nullptr);
}

TEST(DialogueState, IsActiveFollowsTheStateAndAStateSetInAnUpdateStartsNextFrame) {
    for (int state = -1; state <= 6; state++) {
        DM::state_Set(state, 0);
        // The rule is a plain threshold: -1 and 0 are inactive and 1 upward is active, so any
        // state that should keep the dialogue going needs a number of at least 1.
        EXPECT_EQ(DM::isActive(), state >= 1) << state;
    }
    DM::state_Set(DM::STATE_WAITING, 0);
    DM::mWaiting_TimeLeft = 0.0f;
    // This update merely uses up the first-frame mark. The wait is already at zero, yet it does
    // not go on before the next update.
    DM::updateManual();
    EXPECT_FALSE(DM::mState_IsFirstFrameSinceSet);
    // Continue without a current script ends the dialogue inside this update: state 4 starts next frame.
    DM::updateManual();
    EXPECT_EQ(DM::mCurrentState, DM::STATE_SETINACTIVE_ONCE_DIALOGUE_WINDOW_CLOSED);
    EXPECT_TRUE(DM::mState_IsFirstFrameSinceSet);
}

// ---- Special tags ----

class Tags : public DialogueFixture {
protected:
    void SetUp() override {
        DialogueFixture::SetUp();
        // [PlayerName] is filled from the player linked to the box; without this link the tag
        // would stay in the text.
        box->setPlayer(seat);
        cItemData* row = nullptr;
        DBItem::cr(row, "", cItemData::BASETYPE_PICKUP_NOTREALITEM, nullptr, 0.5f, 10, nullptr, "Apple", std::nullopt,
                   nullptr, nullptr, nullptr, 0, false);
        apple = row;
        cQuestData* q = nullptr;
        // The first quest made here becomes number 0, which the [Quest=0] cases name.
        DBQuest::cr(nullptr, q, "Lost Cat", "", nullptr, false);
        DBCharacter::setArraySize(10);
        DBCharacter::cr("Bob");
        cMapObjectData* fire = nullptr;
        DBMapObject::cr(fire, {}, DBMapObject::BASETYPE_COOKER, "", "", true, false, false, 0, 0, 1, 0, 1, nullptr, "",
                        "Fry-Fire", 0, 0, 0, 0, 0, false, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
    }
    cItemData* apple = nullptr;
    // Takes its text by value because the replacement works in place; the caller's string is left
    // as it was.
    std::string tags(std::string s) {
        DM::specialTags_ReplaceTags(s);
        return s;
    }
    // Counts the lines that contain the text, so a message may carry more around it.
    int logged(const std::string& text) const {
        int n = 0;
        for (auto& l : mLog.lines)
            n += l.second.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(Tags, EveryKindReplacesItsTagOrGivesItsErrorText) {
    struct Case {
        std::string in, want, log;
    };
    const std::string gold = "<color=#f7de3cff>(Quest)</color>";
    // An item tag may be followed by a quantity in brackets: "[Item=apple][5]" finds Apple
    // whatever the case and gives x5 before the name. Without the number the name alone is put in
    // and the failed parse is logged. "[Shop]" is replaced by a text that itself holds "[Shop]",
    // so the search has to go on behind what it has just inserted.
    for (const Case& c : {
             Case{"Hi [PlayerName]!", "Hi Ann!", ""},
             Case{"[Quest=0] now", gold + " Lost Cat now", ""},
             Case{"[Quest=7]", "QUEST NAME ERROR", "ERROR! Quest not found!"},
             Case{"[Quest=x]", "QUEST NAME ERROR", "ERROR! Quest not found!"},
             // An unclosed tag has an empty argument and keeps the rest: quest 0, or a name nothing has.
             Case{"[Quest=0", gold + " Lost Cat0", ""},
             Case{"[Item=Apple", "ITEM NAME ERRORApple", "ERROR! Item name not found!"},
             Case{"[Place=Nowhere", "PLACE NAME ERRORNowhere", "ERROR! Place name not found!"},
             Case{"[RecipeOfSkillType=Nope", "SKILL NAME ERRORNope", "ERROR! Skill name not found!"},
             Case{"a [Item=apple][5] b", "a x5 '<color=#b9e28aff>Apple</color>' b", ""},
             Case{"a [Item=Apple] b", "a '<color=#b9e28aff>Apple</color>' b", "DIDNT PARSE QUAN! REST OF STRING=a "},
             Case{"[Item=Pear]", "ITEM NAME ERROR", "ERROR! Item name not found!"},
             Case{"[Place=Nowhere]", "PLACE NAME ERROR", "ERROR! Place name not found!"},
             Case{"[Character=bob] and [character=BOB]",
                  "<color=#e088e1ff>Bob</color> and <color=#e088e1ff>Bob</color>", ""},
             Case{"[Character=Nobody]", "CHARACTER NAME ERROR", "ERROR! Character name not found!"},
             Case{"[Skill=Nope]", "SKILL NAME ERROR", "ERROR! Skill name not found!"},
             Case{"Cook on the [MapObject=Fry-Fire].", "Cook on the '<color=#b9e28aff>Fry-Fire</color>'.", ""},
             // Map object types match their name exactly.
             Case{"[MapObject=fry-fire]", "MAP OBJECT NAME ERROR", "ERROR! MapObject name not found!"},
             Case{"[MapObject=Nope]", "MAP OBJECT NAME ERROR", "ERROR! MapObject name not found!"},
             Case{"[RecipeOfSkillType=Nope]", "SKILL NAME ERROR", "ERROR! Skill name not found!"},
             Case{"[Shop] and [Shop]", "<color=#95ecffff>[Shop]</color> and <color=#95ecffff>[Shop]</color>", ""},
             Case{"it\xE2\x80\x99s", "it's", ""},
         }) {
        // Emptied for each case, or a message logged by an earlier one would satisfy this one.
        mLog.lines.clear();
        EXPECT_EQ(tags(c.in), c.want) << c.in;
        // An empty entry asks nothing of the log; it does not demand that the log is empty.
        if (!c.log.empty()) {
            EXPECT_GE(logged(c.log), 1) << c.in;
        }
    }
}

TEST_F(Tags, TenOfAKindAreReplacedAndTheEleventhStays) {
    std::string s;
    // The skill is unknown, and its error text counts as a replacement too, so failed lookups use
    // up the ten just as good ones do.
    for (int i = 0; i < 11; i++)
        s += "[Skill=X]";
    EXPECT_EQ(tags(s), [] {
        std::string w;
        for (int i = 0; i < 10; i++)
            w += "SKILL NAME ERROR";
        return w + "[Skill=X]";
    }());
}

TEST_F(Tags, ANameHoldingTagsIsNeverReadAsATag) {
    // The name holds a tag of another kind, its own tag and the shop tag. That catches both a
    // later kind reading the inserted name and the same kind reading its own result again.
    hero.mPlayerData->mPlayerName = "[Item=Apple][PlayerName][Shop]";
    EXPECT_EQ(tags("I am [PlayerName]."), "I am [Item=Apple][PlayerName][Shop].");
    // Without a linked player the tag stays.
    box->setPlayer(nullptr);
    EXPECT_EQ(tags("[PlayerName]"), "[PlayerName]");
}

// The end step says how many queued actions it runs; a script applying its queue itself logs it, runs it in order
// and keeps it; continuing with no dialogue ends with a total of 0.
TEST_F(DialogueRunner, TheEndStepAndTheScriptLogTheQueueTheyRunAndTheQueueStays) {
    TestScript s;
    s.mBuild = [](TestScript& d) {
        d.add("One")->action_Set(act(9001));
        d.add("Two")->action_Set(act(9002));
    };
    DM::dia_Request(&s, seat, &talker);
    // Runs until the first line is reached, which is when its action is queued; the second loop
    // below does the same for the second line.
    for (int i = 0; i < 200 && s.mActionsToProcess_Total < 1; i++)
        frame();
    untilTyped();
    box->input_ProcessClick();
    for (int i = 0; i < 200 && s.mActionsToProcess_Total < 2; i++)
        frame();
    untilTyped();
    trace.clear();
    box->input_ProcessClick();
    EXPECT_TRUE(mLog.countHolding(
        "Handle dialogue complete, processAllQueuedActions=True, mDia_Current.mActionsToProcess_Total=2"));
    std::vector<std::string> acts;
    // The trace also holds the runner's own steps, so the actions are picked out by their prefix.
    for (auto& t : trace)
        if (t.rfind("action:", 0) == 0) acts.push_back(t);
    EXPECT_EQ(acts, (std::vector<std::string>{"action:9001", "action:9002"}));
    // Applying the queue by the script: logged, in order, not emptied.
    trace.clear();
    // The queue outlives the dialogue, so applying it again runs both actions a second time.
    // Whoever calls this on a finished script has to reckon with the repeat.
    s.actionsToProcess_ApplyAllQueuedActions();
    EXPECT_TRUE(mLog.countHolding("Dialogue - processing all actions, total=2"));
    EXPECT_EQ(s.mActionsToProcess_Total, 2);
    acts.clear();
    for (auto& t : trace)
        if (t.rfind("action:", 0) == 0) acts.push_back(t);
    EXPECT_EQ(acts, (std::vector<std::string>{"action:9001", "action:9002"}));
    // Gives the box time to close, so that the call below does not meet a dialogue still on its
    // way out.
    frame(40);
    // Continue with no current script: the end step with a total of 0.
    mLog.lines.clear();
    // With no current script there is no queue to count, and the message must give 0 instead of
    // reading through a null pointer.
    DM::dia_Flow_RequestContinue();
    EXPECT_TRUE(mLog.countHolding(
        "Handle dialogue complete, processAllQueuedActions=True, mDia_Current.mActionsToProcess_Total=0"));
}

} // namespace
