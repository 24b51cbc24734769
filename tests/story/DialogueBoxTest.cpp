// The dialogue box on its own and under the runner: the letter reveal frame by frame, the answers it refuses,
// narration, the player's name bar, hiding a box that is already hidden, and the box moved by its skeleton's
// clips and events: its states, the input icon, the name bars' sides, the backdrop, and a pack without the skeleton.
#include "DialogueFixture.h"

#include "core/cGameSettings.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/Skeleton.h"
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
    EXPECT_FALSE(box->mNameBarL.isShowing());
    EXPECT_FALSE(box->mNameBarR.isShowing());
    box->input_ProcessClick();
    untilTyped();
    EXPECT_EQ(box->mCurrentText, "Did you hear that?");
    EXPECT_TRUE(box->mNameBarL.isShowing());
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
        box->mNameBarL.mText->setText("");
        box->mNameBarR.mText->setText("");
        box->currentName_Set(c.name, c.left, "");
        EXPECT_EQ(box->mNameBarL.mText->text(), c.shownLeft) << c.name << c.left;
        EXPECT_EQ(box->mNameBarR.mText->text(), c.shownRight) << c.name << c.left;
    }
}

TEST_F(DialogueBox, HidingAHiddenBoxRunsItsActionInTheSameCall) {
    box->fullyInit();
    int ran = 0;
    box->request_Hide(countingAction(ran));
    EXPECT_EQ(ran, 1);
    // Hiding an open box waits for its hide to end.
    playing("Hello");
    box->request_Hide(countingAction(ran));
    EXPECT_EQ(box->mCurrentState, cWindow_Dialogue::STATE_DOINGHIDEANIMATION);
    EXPECT_EQ(ran, 1);
    for (int i = 0; i < 60 && box->mCurrentState != cWindow_Dialogue::STATE_HIDDEN; i++)
        frame();
    EXPECT_EQ(ran, 2);
}

} // namespace

namespace {

using DM = cDialogueManager;
using W = cWindow_Dialogue;

// A line long enough to keep typing through every step below.
const std::string LONG_LINE(200, 'a');

class DialogueBoxClips : public DialogueFixture {};

TEST_F(DialogueBoxClips, TheSkeletonsEventsMoveTheBoxThroughItsStates) {
    box->fullyInit();
    ASSERT_TRUE(box->mSpineHelper_DialogueBox) << "the pack's box skeleton";
    enum Op { LINE, PROMPT, HIDE, FORCEHIDE, FRAMES };
    struct Step {
        Op op;
        int frames;
        int state;
        const char* mainClip;
        int hiddenActions;
        const char* why;
    };
    int ran = 0;
    bool lineReturned = false;
    const Step steps[] = {
        {LINE, 0, W::STATE_DOINGSHOWANIMATION, "show", 0, "a line on a box never shown opens it first"},
        {FRAMES, 6, W::STATE_DOINGSHOWANIMATION, "show", 0, "the show clip is still playing"},
        {FRAMES, 8, W::STATE_SHOWING_PLAYINGTEXT, "show", 0, "its end event starts the line"},
        {LINE, 0, W::STATE_SHOWING_PLAYINGTEXT, "show", 0, "a line on an open box plays at once"},
        {HIDE, 0, W::STATE_DOINGHIDEANIMATION, "hide", 0, "hiding waits for the hide clip"},
        {LINE, 0, W::STATE_DOINGSHOWANIMATION, "show", 0, "a line while hiding opens the box again"},
        {FRAMES, 14, W::STATE_SHOWING_PLAYINGTEXT, "show", 0, "the cut-short hide never reports"},
        {HIDE, 0, W::STATE_DOINGHIDEANIMATION, "hide", 0, ""},
        {FRAMES, 14, W::STATE_HIDDEN, "hide", 1, "the hide clip's end event hides it and runs the action"},
        {HIDE, 0, W::STATE_HIDDEN, "hide", 2, "hiding a hidden box runs the action at once"},
        {PROMPT, 0, W::STATE_DOINGSHOWANIMATION, "show", 2, "a prompt on a hidden box opens it"},
        {FRAMES, 14, W::STATE_SHOWING_PLAYINGTEXT, "show", 2, ""},
        {FORCEHIDE, 0, W::STATE_HIDDEN, "forceHidden", 3, "forced: hidden and the action run at once"},
    };
    for (const Step& s : steps) {
        std::string line = LONG_LINE;
        switch (s.op) {
        case LINE:
            lineReturned = box->request_Dialogue(line);
            EXPECT_EQ(lineReturned, s.state == W::STATE_SHOWING_PLAYINGTEXT) << s.why;
            break;
        case PROMPT:
            box->request_Dialogue_NoAnswer(line);
            break;
        case HIDE:
            box->request_Hide(countingAction(ran));
            break;
        case FORCEHIDE:
            box->request_ForceHide(countingAction(ran));
            break;
        case FRAMES:
            frame(s.frames);
            break;
        }
        EXPECT_EQ(box->mCurrentState, s.state) << s.why;
        EXPECT_EQ(clipOn(W::SPINETRACK_MAIN), s.mainClip) << s.why;
        EXPECT_EQ(ran, s.hiddenActions) << s.why;
    }
}

TEST_F(DialogueBoxClips, TheInputIconShowsOnceTheLineIsWholeAndGoesWithTheClickThatContinues) {
    std::string a = LONG_LINE, b = LONG_LINE;
    box->request_Dialogue(a);
    box->request_Dialogue(b);
    EXPECT_EQ(clipOn(W::SPINETRACK_CHARACTERGRAPHIC), "characterGraphic_Talk");
    EXPECT_NE(box->mInputIconState, W::INPUTICONSTATE_SHOWING);
    box->input_ProcessClick();
    EXPECT_EQ(box->mCurrentState, W::STATE_SHOWING_FINISHEDPLAYINGTEXT);
    EXPECT_EQ(shownText(), LONG_LINE);
    EXPECT_EQ(box->mInputIconState, W::INPUTICONSTATE_SHOWING);
    EXPECT_EQ(clipOn(W::SPINETRACK_INPUTICON), "inputIcon_Show");
    EXPECT_EQ(clipOn(W::SPINETRACK_CHARACTERGRAPHIC), "characterGraphic_Idle");
    box->input_ProcessClick();
    EXPECT_EQ(box->mInputIconState, W::INPUTICONSTATE_HIDING);
    EXPECT_EQ(clipOn(W::SPINETRACK_INPUTICON), "inputIcon_Hide");
}

TEST_F(DialogueBoxClips, ANameBarThatChangesSideWaitsForItsClipAndTheSameSideShowsAtOnce) {
    TestScript s;
    s.mBuild = [](TestScript& d) {
        d.add("One.");
        d.add("Two.");
        d.addPlayer("Mine.");
    };
    hero.mControlledByPlayer = seat;
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    frame(60);
    EXPECT_TRUE(box->mNameBarL.isShowing());
    EXPECT_FALSE(box->mNameBarR.isShowing());
    EXPECT_FLOAT_EQ(box->mNameBarL.mCanvasGroup->alpha, 1.0f) << "faded in";
    EXPECT_EQ(box->mNameBarL.mText->text(), "Talker");

    // The same side again: no clip to wait for.
    box->input_ProcessClick();
    frame();
    EXPECT_EQ(box->mCurrentText, "Two.");
    EXPECT_TRUE(box->mNameBarL.isShowing());
    EXPECT_FALSE(box->mNameBarL.canSetActiveFromSpineEvent());

    // The player speaks: the left name goes, the right one waits for the move's end.
    untilTyped();
    box->input_ProcessClick();
    frame();
    EXPECT_EQ(box->mCurrentText, "Mine.");
    EXPECT_FALSE(box->mNameBarL.isShowing());
    EXPECT_FALSE(box->mNameBarR.isShowing());
    EXPECT_TRUE(box->mNameBarR.canSetActiveFromSpineEvent());
    EXPECT_EQ(clipOn(W::SPINETRACK_NAMEBOX_POSITION), "nameBar_ToRight");
    frame(60);
    EXPECT_TRUE(box->mNameBarR.isShowing());
    EXPECT_FLOAT_EQ(box->mNameBarL.mCanvasGroup->alpha, 0.0f) << "faded out";
}

TEST_F(DialogueBoxClips, TheBackdropSpansTheScreenAndFadesWithTheBox) {
    std::string a = LONG_LINE;
    box->request_Dialogue(a);
    pf::RectTransform* rt = box->mBackgroundBlur->rectTransform();
    // The screen in the canvas's units is the top of the box's canvas.
    pf::Object* top = box->object();
    while (top->parent())
        top = top->parent();
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 1.25f * top->getComponent<pf::RectTransform>()->size().x);
    EXPECT_EQ(box->mBackgroundBlur->color().a, 0);
    frame(30);
    const uint8_t shown = box->mBackgroundBlur->color().a;
    EXPECT_GT(shown, 0);
    EXPECT_LE(shown, box->mBackgroundBlur_TemplateColor.a) << "the template's own colour is the most it darkens";
    box->request_Hide(nullptr);
    frame(30);
    EXPECT_LT(box->mBackgroundBlur->color().a, shown);
}

TEST_F(DialogueBoxClips, ABoxWithoutItsSkeletonOpensAndClosesAtOnceWithOneLine) {
    // The pack lacks the skeleton: the layout carries the stand-in that has no clips.
    pf::Object* spine = box->object()->findChild(W::CHILD_SKELETON);
    spine->getComponent<pf::SkeletonGraphic>()->setSkeletonData(pf::SkeletonData::sharedPlaceholder());
    testsupport::LogCapture log;
    std::string a = "Hello";
    EXPECT_TRUE(box->request_Dialogue(a));
    EXPECT_EQ(box->mCurrentState, W::STATE_SHOWING_PLAYINGTEXT);
    EXPECT_EQ(log.countHolding("no skeleton"), 1u);
    int ran = 0;
    box->request_Hide(countingAction(ran));
    EXPECT_EQ(box->mCurrentState, W::STATE_HIDDEN);
    EXPECT_EQ(ran, 1);
    std::string b = "Again";
    EXPECT_TRUE(box->request_Dialogue(b));
    EXPECT_EQ(log.countHolding("no skeleton"), 1u) << "said once";
}

TEST_F(DialogueBoxClips, TheChoiceRecordsLetGoOfADestroyedBoxsButtons) {
    box->fullyInit();
    ASSERT_NE(DM::mChoice[0]->mButton, nullptr);
    // A scene change takes the box with it; the runner's records stay for the next scene's box.
    pf::Object::destroyAllNow();
    EXPECT_EQ(cWindow_Dialogue::mSpecificClassInstance, nullptr);
    for (const auto& c : DM::mChoice) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->mButton, nullptr);
        EXPECT_EQ(c->mText, nullptr);
    }
    // The next dialogue's first step clears the choices before any box is set up.
    DM::choice_Clear(true);
    EXPECT_FALSE(DM::mChoice_IsActive);
}

// A layout with only the line's text: every other child is optional and its feature is left out.
TEST_F(DialogueBoxClips, ALayoutWithOnlyItsTextStillTalksAndHides) {
    pf::Object::destroy(box->object());
    pf::Object* w = pf::Object::create("Window_Dialogue_Bare", cGUITemplates::windowParent());
    w->addComponent<pf::RectTransform>()->setSizeDelta({600, 120});
    pf::Object* parent = cGUITemplates::rectChild(w, "textParent", {600, 120}, {0, 0});
    cGUITemplates::rectChild(parent, "text", {560, 100}, {0, 0})->addComponent<pf::Label>("");
    testsupport::LogCapture log;
    cWindow_Dialogue* bare = w->addComponent<cWindow_Dialogue>();
    ASSERT_EQ(cWindow_Dialogue::mSpecificClassInstance, bare);
    box = bare;
    std::string line = "Just words.";
    EXPECT_TRUE(bare->request_Dialogue(line)) << "no show clip to wait for";
    bare->currentName_SetLeft();
    bare->currentName_Set("Talker", true, "");
    bare->choices_SetActive(true, 2, false);
    frame(60);
    EXPECT_EQ(bare->mCurrentState, W::STATE_SHOWING_FINISHEDPLAYINGTEXT);
    EXPECT_EQ(shownText(), "Just words.");
    EXPECT_FALSE(bare->mNameBarL.isShowing());
    int ran = 0;
    bare->request_Hide(countingAction(ran));
    EXPECT_EQ(bare->mCurrentState, W::STATE_HIDDEN);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.countHolding("no skeleton"), 1u);
}

// The skin system is off in this game; switched on, narration after a spoken line hides the box, changes its
// skeleton to the narrator's skin and the runner plays the narration once the box shows again.
TEST_F(DialogueBoxClips, WithTheSkinSystemOnNarrationHidesTheBoxForItsSkinAndPlaysOn) {
    struct SkinSystemOn {
        bool was = cGameSettings::GUI_DIALOGUEBOX_USESKINSYSTEM;
        SkinSystemOn() { cGameSettings::GUI_DIALOGUEBOX_USESKINSYSTEM = true; }
        ~SkinSystemOn() { cGameSettings::GUI_DIALOGUEBOX_USESKINSYSTEM = was; }
    } on;
    TestScript s;
    s.mBuild = [](TestScript& d) {
        d.add("Spoken.");
        d.add("The wind turns.")->mSpeaker_IsNarration = true;
    };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    EXPECT_EQ(box->mSkin_Current, cGameSettings::GUI_DIALOGUEBOX_SKIN_INDEX_NORMAL);
    box->input_ProcessClick();
    EXPECT_EQ(box->mCurrentState, W::STATE_DOINGHIDEANIMATION) << "the box hides to change its skin";
    EXPECT_EQ(box->mCurrentText, "") << "the narration waits";
    untilTyped();
    EXPECT_EQ(box->mCurrentText, "<i>The wind turns.</i>");
    EXPECT_EQ(box->mSkin_Current, cGameSettings::GUI_DIALOGUEBOX_SKIN_INDEX_NARRATOR);
    const pf::Skin* skin = box->mSpineHelper_DialogueBox->mSkeleton->skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->name, "1");
}

// The show clip's end starts the first line, and the runner, seeing the box open, plays the same line again from its
// first letter and only then names its speaker.
TEST_F(DialogueBoxClips, TheFirstLineStartsAtTheShowsEndAndAgainWithItsNameWhenTheRunnerGoesOn) {
    TestScript s;
    s.mBuild = [](TestScript& d) { d.add(LONG_LINE); };
    DM::dia_Request(&s, seat, &talker);
    for (int i = 0; i < 60 && box->mCurrentState != W::STATE_SHOWING_PLAYINGTEXT; i++)
        frame();
    ASSERT_EQ(box->mCurrentState, W::STATE_SHOWING_PLAYINGTEXT);
    EXPECT_EQ(box->mCurrentName, "") << "no name before the runner's pass";
    box->currentText_Update(0.5f);
    ASSERT_GT(box->mCurrentText_LetterCount, 10);
    frame();
    EXPECT_EQ(box->mCurrentText_LetterCount, 0) << "the line started again";
    EXPECT_EQ(box->mCurrentName, "Talker");
}

} // namespace

namespace {

// The letter-stepping tag utilities: each row puts the reveal at a position of a line and asks the box.
TEST(DialogueBoxTags, AKnownTagIsSteppedOverWithItsClosingTagAndColourKept) {
    struct Case {
        std::string line;
        int at;
        std::string extraBefore;
        bool want;
        int wantCount;
        std::string wantExtra;
        pf::Color32 wantColour;
    };
    const pf::Color32 white{255, 255, 255, 255}, gold{0xf7, 0xde, 0x3c, 0xff};
    const std::vector<Case> cases = {
        {"Hi <b>you</b>", 3, "", true, 6, "</b>", white},
        {"Hi <b>you</b>", 9, "</b>", true, 13, "", white},
        {"<i>a</i>", 0, "", true, 3, "</i>", white},
        {"<size=40>a</size>", 0, "", true, 9, "</size>", white},
        {"<color=#f7de3cff>a</color>", 0, "</b>", true, 17, "</color></b>", gold},
        {"a</color>", 1, "</color></b>", true, 9, "</b>", white},
        {"a<br>b", 1, "", true, 5, "", white},
        {"a<u>b", 1, "", false, 1, "", white},  // unknown tag
        {"a</u>b", 1, "", false, 1, "", white}, // unknown closing tag
        {"a<>b", 1, "", false, 1, "", white},   // too short
        {"a<b", 1, "", false, 1, "", white},    // never closed
        {"abc", 1, "", false, 1, "", white},    // no tag here
        {"abc", 7, "", false, 7, "", white},    // past the end
    };
    for (const Case& c : cases) {
        cWindow_Dialogue box;
        box.mCurrentText = c.line;
        box.mCurrentText_LetterCount = c.at;
        box.mCurrentText_ExtraTags = c.extraBefore;
        if (c.at == 1 && c.line == "a</color>") box.mCurrentText_InteruptedColor = gold;
        EXPECT_EQ(box.currentText_IsLetterIndexAtStartOfATag_AdjustIfSo(), c.want) << c.line << " @" << c.at;
        EXPECT_EQ(box.mCurrentText_LetterCount, c.wantCount) << c.line;
        EXPECT_EQ(box.mCurrentText_ExtraTags, c.wantExtra) << c.line;
        EXPECT_EQ(box.mCurrentText_InteruptedColor.r, c.wantColour.r) << c.line;
        EXPECT_EQ(box.mCurrentText_InteruptedColor.g, c.wantColour.g) << c.line;
    }
}

TEST(DialogueBoxTags, RemovingTagsLeavesOnlyTheLetters) {
    EXPECT_EQ(cWindow_Dialogue::currentText_RemoveAllTags("<b>Hi</b> <i>you</i>"), "Hi you");
    EXPECT_EQ(cWindow_Dialogue::currentText_RemoveAllTags("<color=#f7de3cff>gold</color> <size=40>big</size>"),
              "gold big");
    EXPECT_EQ(cWindow_Dialogue::currentText_RemoveAllTags("plain"), "plain");
    // A cut colour tag at the end goes without reaching past the line.
    EXPECT_EQ(cWindow_Dialogue::currentText_RemoveAllTags("a<color=#f7"), "a");
}

} // namespace
