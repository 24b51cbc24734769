// The dialogue box on its own and under the runner: the letter reveal frame by frame, the answers it refuses,
// narration, the player's name bar and hiding a box that is already hidden.
#include "DialogueFixture.h"

#include "core/cGameSettings.h"
#include "platform/RichText.h"
#include "support/LogCapture.h"

namespace {

using DM = cDialogueManager;

class DialogueBox : public DialogueFixture {
protected:
    float speed = 0, mult = 0;
    void SetUp() override {
        DialogueFixture::SetUp();
        speed = cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED;
        mult = cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED_USERMULT;
    }
    void TearDown() override {
        cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED = speed;
        cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED_USERMULT = mult;
        DialogueFixture::TearDown();
    }
    // A line revealing from its first letter: the first request opens the box, the second starts the line.
    void playing(const std::string& lineIn) {
        std::string a = lineIn, b = lineIn;
        box->request_Dialogue(a);
        ASSERT_TRUE(box->request_Dialogue(b));
        ASSERT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_SHOWING_PLAYINGTEXT);
    }
};

// Speeds and frame lengths are powers of two, so the progress lands exactly on whole letters.
struct Reveal {
    const char* line;
    std::vector<float> frames;
    int letters;
    bool finished;
};

TEST_F(DialogueBox, TheRevealCountsWholeLettersPastEachOneAndCarriesTheRest) {
    cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED = 16;
    cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED_USERMULT = 2; // letters a second are the product: 32
    const Reveal cases[] = {
        {"abcdef", {0.03125f}, 0, false},           // progress exactly 1 reveals nothing yet
        {"abcdef", {0.03125f, 0.03125f}, 1, false}, // 2: one letter, 1 carried
        {"abcdef", {0.125f}, 3, false},             // one frame covering several letters
        {"abcdef", {0.125f, 0.015625f}, 4, false},  // the carried 1 plus 0.5 passes the next letter
        {"<b>ab</b>c", {0.125f}, 3, true},          // tags are no letters
        {"abc", {1.0f}, 3, true},                   // never more than the line has
        {"", {0.0f}, 0, true},                      // an empty line ends in its first update
    };
    for (const Reveal& c : cases) {
        playing(c.line);
        for (float dt : c.frames)
            box->currentText_Update(dt);
        EXPECT_EQ(box->mCurrentText_LetterCount, c.letters) << c.line << " after " << c.frames.size() << " frames";
        EXPECT_EQ(box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT, c.finished) << c.line;
    }
    // What the text shows is the line's first letters with the tags that wrap them.
    playing("<b>ab</b>cd");
    box->currentText_Update(0.0625f);
    EXPECT_EQ(shownText(), pf::RichText::visiblePrefix("<b>ab</b>cd", 1));
}

TEST_F(DialogueBox, LettersComeAtThirtyASecondWithTheGamesSettings) {
    cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED = 30;
    cGameSettings::GUI_DIALOGUEBOX_ALPHASPEED_USERMULT = 1;
    playing(std::string(100, 'a'));
    for (int i = 0; i < 60; i++)
        box->currentText_Update(1.0f / 60.0f);
    EXPECT_GE(box->mCurrentText_LetterCount, 29);
    EXPECT_LE(box->mCurrentText_LetterCount, 30);
}

TEST_F(DialogueBox, AnswerCountsOutsideOneToSixLeaveTheAnswersOffWithOneLine) {
    box->fullyInit();
    struct Case {
        int count;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{-1, false}, Case{7, false}, Case{1, true}, Case{6, true}}) {
        testsupport::LogCapture log;
        DM::mChoice_IsActive = false;
        box->choices_SetActive(true, c.count, false);
        EXPECT_EQ(DM::mChoice_IsActive, c.shown) << c.count;
        EXPECT_EQ(log.countHolding("cannot be shown"), c.shown ? 0u : 1u) << c.count;
    }
    // With the answers off a click on the finished prompt goes on, so the paused game cannot stick.
    DM::mChoice_IsActive = false;
    box->choices_SetActive(true, 9, false);
    playing("Which?");
    box->input_ProcessClick();
    EXPECT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT);
    EXPECT_FALSE(DM::mChoice_IsActive);
}

TEST_F(DialogueBox, NarrationIsInItalicsWithoutANameBar) {
    TestScript s;
    s.mBuild = [](TestScript& d) {
        cDiaNode* n = d.add("The wind turns.");
        n->mSpeaker_IsNarration = true;
        d.add("Did you hear that?");
    };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    EXPECT_EQ(box->mCurrentText, "<i>The wind turns.</i>");
    EXPECT_EQ(box->mCurrentText_LetterCount, 15) << "the italics tags are no letters";
    EXPECT_FALSE(box->mNamebarLeft->activeSelf());
    EXPECT_FALSE(box->mNamebarRight->activeSelf());
    box->input_ProcessClick();
    untilTyped();
    EXPECT_EQ(box->mCurrentText, "Did you hear that?");
    EXPECT_TRUE(box->mNamebarLeft->activeSelf());
}

TEST_F(DialogueBox, ThePlayersFixedNameShowsAsItsDisplayNameOnTheRightBarOnly) {
    box->fullyInit();
    struct Case {
        const char* name;
        bool left;
        const char* shownLeft;
        const char* shownRight;
    };
    for (const Case c : {Case{"Hero", false, "", cWindow_Dialogue::PLAYERNAME_DISPLAY},
                         Case{"HERO", false, "", cWindow_Dialogue::PLAYERNAME_DISPLAY}, Case{"Hero", true, "Hero", ""},
                         Case{"Heron", false, "", "Heron"}}) {
        box->currentName_Set(c.name, c.left, "");
        EXPECT_EQ(box->mNameLeft->text(), c.shownLeft) << c.name << c.left;
        EXPECT_EQ(box->mNameRight->text(), c.shownRight) << c.name << c.left;
    }
}

TEST_F(DialogueBox, HidingAHiddenBoxRunsItsActionInTheSameCall) {
    box->fullyInit();
    int ran = 0;
    box->request_Hide([&] { ran++; });
    EXPECT_EQ(ran, 1);
    // Hiding an open box waits for its hide to end.
    playing("Hello");
    box->request_Hide([&] { ran++; });
    EXPECT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_DOINGHIDEANIMATION);
    EXPECT_EQ(ran, 1);
    for (int i = 0; i < 60 && box->mCurrentState != cWindow_Dialogue::STATE_HIDDEN; i++)
        frame();
    EXPECT_EQ(ran, 2);
}

} // namespace
