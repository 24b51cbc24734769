// The creation panel inside the appearance editor and the main menu's rules for it, the editor opened from the
// appearance object through the interaction finder and confirmed through the rule hub, and the speed-run clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/api/cAppStatus.h"
#include "app/cCore.h"
#include "content/DBAchievementBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "menus/MenusFixture.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_SpeedRunWindow.h"
#include "platform/Audio.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Skeleton.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "saves/cGameSaveData.h"
#include "saves/cGameSaveManager.h"
#include "story/cInteractionManager.h"
#include "support/MessageQueue.h"
#include "support/SoundTables.h"
#include "text/cLanguage.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {

class CharacterCreation : public menusfixture::MenusFixture {
protected:
    cWindow_AppearanceEdit* editor = nullptr;
    cGUIModule_PlayerCreation* panel = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        cLanguage::init();
        cCore::mAppState_QuickBool_IsInMainMenu = false;
        cGameTimer::mPauseConditions = {};
        cGameTimer::mIsPausedOverall = false;
        world.data()->mPlayerName = "Aila";
        world.data()->mHairType = 14;
        world.data()->mSkinColorIndex = 15;
        world.data()->mHairColorIndex = 3;
        world.data()->mVoiceIndex = 2;
        editor = cWindow_AppearanceEdit::createInScene();
        panel = editor->mPlayerCreationModule.get();
    }
    void TearDown() override {
        cGameSaveManager::mGameSaveData.clear();
        cGameTimer::mPauseConditions = {};
        cGameTimer::mIsPausedOverall = false;
        cCore::mAppState_QuickBool_IsInMainMenu = false;
        MenusFixture::TearDown();
    }
    void open() { cGameChanger::appearance_RequestChange(&world.hero); }
    cClickInfo* right(cGUIButton* b) {
        return clickRecord->setAsMouse_RightClick(b ? b->screenPosition() : pf::Vec2{});
    }
    // Frames of the editor as the engine runs them: the window's update, which fades the panel and its confirm button.
    void frames(int countIn, float dtIn = 1.0f / 60.0f) {
        for (int i = 0; i < countIn; ++i) {
            pf::Time::setFrameTimesForTest(dtIn, pf::Time::frameCount() + 1);
            editor->update();
        }
    }
    int previewAlpha() const {
        return panel->mSpineHelper_Entity && panel->mSpineHelper_Entity->mSkeleton
                   ? panel->mSpineHelper_Entity->mSkeleton->color().a
                   : -1;
    }
    static void loadedSaveNamed(const std::string& nameIn) {
        auto s = std::make_unique<cGameSaveData>();
        s->mHasHeaderBeenLoaded = true;
        s->mValidState = cGameSaveData::VALIDSTATE_VALID;
        s->mLoadedEntityName = nameIn;
        cGameSaveManager::mGameSaveData.push_back(std::move(s));
    }
};

TEST_F(CharacterCreation, OpeningStartsThePanelFromTheCharacterAndHoldsTheClockUntilCancelled) {
    open();
    ASSERT_TRUE(editor->mIsActive);
    EXPECT_EQ(editor->mLinkedPlayer, world.seat);
    EXPECT_EQ(editor->mCurrentlyEditingEntity, &world.hero);
    EXPECT_TRUE(cGameTimer::mPauseConditions[size_t(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN)]);
    EXPECT_EQ(panel->mPlayer_Name, "Aila");
    EXPECT_EQ(panel->mPlayer_HairType, 14);
    EXPECT_EQ(panel->mPlayer_SkinColorIndex, 15);
    EXPECT_EQ(panel->mPlayer_Voice, 2);
    ASSERT_NE(editor->mText_Title, nullptr);
    EXPECT_EQ(editor->mText_Title->text(), "Appearance");
    EXPECT_EQ(editor->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), panel->mButton_Name);

    // The shoulder keys do nothing; cancel closes without copying and lets the clock run.
    EXPECT_FALSE(editor->button_HandleClick(panel->mButton_HairType, pad(true, false, true)));
    EXPECT_EQ(panel->mPlayer_HairType, 14);
    editor->button_HandleCancelOrBackRequest(pad(false));
    EXPECT_FALSE(editor->mIsActive);
    EXPECT_EQ(editor->mCurrentlyEditingEntity, nullptr);
    EXPECT_FALSE(cGameTimer::mPauseConditions[size_t(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN)]);
    EXPECT_EQ(world.data()->mHairType, 14);
}

TEST_F(CharacterCreation, ValueButtonsStepAndWrapByMouseButton) {
    open();
    const int hairColours = static_cast<int>(cColor::mColor_HairColor_Array.size());
    const int skinColours = static_cast<int>(cColor::mColor_SkinColor_Array.size());
    struct Case {
        const char* what;
        cGUIButton* button;
        int* value;
        int start;
        bool rightClick;
        int want;
    } cases[] = {
        {"hair type 14, left click", panel->mButton_HairType, &panel->mPlayer_HairType, 14, false, 0},
        {"hair type 0, right click", panel->mButton_HairType, &panel->mPlayer_HairType, 0, true, 14},
        {"hair type 5, left click", panel->mButton_HairType, &panel->mPlayer_HairType, 5, false, 6},
        {"skin colour last, left click", panel->mButton_SkinColor, &panel->mPlayer_SkinColorIndex, skinColours - 1,
         false, 0},
        {"hair colour 0, right click", panel->mButton_HairColor, &panel->mPlayer_HairColorIndex, 0, true,
         hairColours - 1},
        {"voice High, left click", panel->mButton_Voice, &panel->mPlayer_Voice, 2, false, 0},
        {"voice Low, right click", panel->mButton_Voice, &panel->mPlayer_Voice, 0, true, 2},
        {"hair swatch, left click", panel->mButton_HairColor_ALT, &panel->mPlayer_HairColorIndex, 2, false, 3},
        {"skin swatch 0, right click", panel->mButton_SkinColor_ALT, &panel->mPlayer_SkinColorIndex, 0, true,
         skinColours - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.button, nullptr);
        *c.value = c.start;
        EXPECT_TRUE(editor->button_HandleClick(c.button, c.rightClick ? right(c.button) : mouse(c.button)));
        EXPECT_EQ(*c.value, c.want);
    }
    // The labels follow the values: hair type as n/15, the voice by its name.
    panel->mPlayer_HairType = 14;
    panel->mPlayer_Voice = 1;
    panel->sync(nullptr);
    ASSERT_NE(panel->mButton_HairType->mTMP, nullptr);
    EXPECT_NE(panel->mButton_HairType->mTMP->text().find("15/15"), std::string::npos);
    EXPECT_NE(panel->mButton_Voice->mTMP->text().find("Med"), std::string::npos);
    // A voice the list does not name (from a save) reads as its number of the count.
    panel->mPlayer_Voice = 5;
    panel->sync(nullptr);
    EXPECT_NE(panel->mButton_Voice->mTMP->text().find("6/3"), std::string::npos) << panel->mButton_Voice->mTMP->text();
    // The swatches wear the chosen colours.
    panel->mPlayer_HairColorIndex = 4;
    panel->sync(nullptr);
    ASSERT_NE(panel->mImage_ColorValue_Hair, nullptr);
    const cColor hair = cColor::mColor_HairColor_Array[4];
    EXPECT_NEAR(panel->mImage_ColorValue_Hair->color().r, hair.r() * 255.0f, 1.0f);
    EXPECT_NEAR(panel->mImage_ColorValue_Hair->color().g, hair.g() * 255.0f, 1.0f);
    // An empty name shows the caption and a grey request for one.
    panel->setPlayerName("", true);
    EXPECT_EQ(panel->mButton_Name->mTMP->text().rfind(cLanguage::GUI_PLAYERCREATE_NAME_DISPLAY + "<color=", 0), 0u);
}

// The joypad's submit button and R1 step a look forwards, every other joypad button backwards. The editor and the
// main menu keep the shoulders for themselves, so the panel is asked here directly.
TEST_F(CharacterCreation, TheJoypadsSubmitAndR1StepTheLooksForwardAndItsOtherButtonsBack) {
    open();
    ASSERT_NE(world.seat->mInputManager_Mem, nullptr);
    cJoypadWrapper* joypad = world.seat->mInputManager_Mem->mJoypadWrapper.get();
    ASSERT_NE(joypad, nullptr);
    const struct {
        const char* what;
        bool submit, drag, triangle, l1, r1;
        int want;
    } cases[] = {
        {"submit", true, false, false, false, false, 6}, {"R1", false, false, false, false, true, 6},
        {"drag", false, true, false, false, false, 4},   {"triangle", false, false, true, false, false, 4},
        {"L1", false, false, false, true, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->mPlayer_HairType = 5;
        EXPECT_TRUE(panel->button_HandleClick(
            panel->mButton_HairType,
            clickRecord->setAsJoypad__(joypad, {}, c.submit, c.drag, c.triangle, false, c.l1, c.r1)));
        EXPECT_EQ(panel->mPlayer_HairType, c.want);
    }
    // Through the editor the face buttons reach the panel too: triangle on voice Low wraps to High.
    panel->mPlayer_Voice = 0;
    EXPECT_TRUE(editor->button_HandleClick(
        panel->mButton_Voice, clickRecord->setAsJoypad__(joypad, {}, false, false, true, false, false, false)));
    EXPECT_EQ(panel->mPlayer_Voice, 2);
}

// The confirm button is dimmed to half its alpha while the name is not valid, not tinted, and still takes the click
// that says why the name is refused.
TEST_F(CharacterCreation, TheConfirmButtonFadesToHalfWhileTheNameIsInvalidAndStaysClickable) {
    open();
    cGUIButton* submit = editor->mButton_Submit;
    ASSERT_TRUE(submit && submit->mImage);
    const pf::Color32 drawn = submit->mImage->color();
    frames(60);
    EXPECT_EQ(submit->mImage->color().a, 255) << "the character's own name is valid";
    panel->setPlayerName("A", true);
    EXPECT_EQ(submit->mImage->color().a, 255) << "the dimming is a fade";
    frames(60);
    const pf::Color32 dimmed = submit->mImage->color();
    EXPECT_NEAR(dimmed.a, 128, 1);
    EXPECT_EQ(dimmed.r, drawn.r);
    EXPECT_EQ(dimmed.g, drawn.g);
    EXPECT_EQ(dimmed.b, drawn.b);
    EXPECT_TRUE(submit->mClickEnabled);
    panel->setPlayerName("Bryn", true);
    frames(60);
    EXPECT_EQ(submit->mImage->color().a, 255);
    // Confirming a too-short name keeps the old one and tells the player.
    panel->setPlayerName("A", true);
    const size_t before = testsupport::queuedMessages().size();
    EXPECT_TRUE(editor->button_HandleClick(submit, mouse(submit)));
    EXPECT_EQ(world.data()->mPlayerName, "Aila");
    ASSERT_EQ(testsupport::queuedMessages().size(), before + 1);
    EXPECT_EQ(testsupport::queuedMessages().back()->mDescription, cLanguage::GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT);
}

// The panel's group and its preview follow the opacity; a fade-out leaves the panel in place at opacity 0 with its
// buttons out of use, and only a hide once faded, or at once, takes it away.
TEST_F(CharacterCreation, TheOpacityFadesThePanelAndItsPreviewAndAFadedOutPanelStaysPresent) {
    open();
    pf::Object* o = panel->mGameObject;
    ASSERT_TRUE(o && panel->mCanvasGroup_MainAlpha);
    EXPECT_TRUE(o->activeSelf()) << "shown at once, fading in";
    EXPECT_EQ(panel->mCanvasGroup_MainAlpha->alpha, 0.0f);
    frames(1, 0.1f);
    EXPECT_NEAR(panel->mCanvasGroup_MainAlpha->alpha, 0.4f, 1e-4f);
    EXPECT_NEAR(previewAlpha(), 102, 1) << "the preview fades with the panel";
    frames(3, 0.1f);
    EXPECT_EQ(panel->mCanvasGroup_MainAlpha->alpha, 1.0f);
    EXPECT_EQ(previewAlpha(), 255);

    panel->setActive(false, false);
    EXPECT_TRUE(o->activeSelf());
    frames(5, 0.1f);
    EXPECT_EQ(panel->mPercChanger_MainAlpha.mCurrent, 0.0f);
    EXPECT_TRUE(o->activeSelf()) << "a panel that fades out stays present at opacity 0";
    EXPECT_EQ(panel->mCanvasGroup_MainAlpha->alpha, 0.0f);
    EXPECT_EQ(previewAlpha(), 0);
    EXPECT_FALSE(panel->mButton_HairType->mClickEnabled);
    ASSERT_NE(panel->mButton_HairType->mExtension_Joypad, nullptr);
    EXPECT_FALSE(panel->mButton_HairType->mExtension_Joypad->mGUINavEnabled);
    EXPECT_FALSE(panel->button_HandleClick(panel->mButton_HairType, mouse(panel->mButton_HairType)));

    panel->setActive(false, false);
    EXPECT_FALSE(o->activeSelf()) << "hidden once already faded";
    panel->setActive(true, false);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(panel->mPercChanger_MainAlpha.mCurrent, 0.0f);
    frames(1, 0.1f);
    panel->setActive(false, true);
    EXPECT_FALSE(o->activeSelf()) << "hidden at once when asked";
    EXPECT_EQ(panel->mCanvasGroup_MainAlpha->alpha, 0.0f);
}

// A layout without some of the panel's parts: the panel makes what it has, once, and the editor starts the joypad on
// its confirm button.
TEST_F(CharacterCreation, APanelMakesItsButtonsOnceWhateverItsLayoutLacks) {
    pf::Object* host = cWindow_AppearanceEdit::buildTemplate(cGUITemplates::windowParent());
    pf::Object* name = host->findChild("PlayerCreation/buttonName");
    ASSERT_NE(name, nullptr);
    name->setName("somethingElse");
    auto* w = host->addComponent<cWindow_AppearanceEdit>();
    w->mLinkedPlayer = world.seat;
    w->fullyInit();
    cGUIModule_PlayerCreation& p = *w->mPlayerCreationModule;
    EXPECT_EQ(p.mButton_Name, nullptr);
    ASSERT_NE(p.mButton_HairType, nullptr);
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), w->mButton_Submit);
    const size_t made = w->mContainer_Buttons.size();
    cGUIButton* hairType = p.mButton_HairType;
    p.fullyInit(w, host->findChild(cGUIModule_PlayerCreation::OBJECT_NAME));
    EXPECT_EQ(w->mContainer_Buttons.size(), made);
    EXPECT_EQ(p.mButton_HairType, hairType);
}

TEST_F(CharacterCreation, TheEditorHidesTheModesAndKeepsTheCharactersOwnName) {
    loadedSaveNamed("Aila");
    open();
    EXPECT_EQ(panel->mModeButton_SpeedRun.mButton, nullptr);
    pf::Object* row = editor->object()->findChild("PlayerCreation/modeSpeedRun");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->activeSelf());

    std::string error;
    EXPECT_TRUE(panel->verify_CurrentValues(error)) << error;
    // Confirming without changes keeps the name the loaded save already has.
    ASSERT_NE(editor->mButton_Submit, nullptr);
    EXPECT_TRUE(editor->button_HandleClick(editor->mButton_Submit, mouse(editor->mButton_Submit)));
    EXPECT_FALSE(editor->mIsActive);
    EXPECT_EQ(world.data()->mPlayerName, "Aila");

    // The main menu's panel refuses a new character of that name.
    cGUIModule_PlayerCreation menuPanel;
    menuPanel.mPlayer_Name = "aila";
    EXPECT_FALSE(menuPanel.verify_CurrentValues(error));
    EXPECT_EQ(error, cLanguage::GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS);
}

TEST_F(CharacterCreation, TheNameButtonAsksForTextThatComesBackToItsOwnPanel) {
    open();
    const size_t before = testsupport::queuedMessages().size();
    EXPECT_TRUE(editor->button_HandleClick(panel->mButton_Name, mouse(panel->mButton_Name)));
    const auto queued = testsupport::queuedMessages();
    ASSERT_EQ(queued.size(), before + 1);
    const cWindow_Message_Entry* prompt = queued.back();
    EXPECT_EQ(prompt->mStringInput_StartingString, "Aila");
    ASSERT_TRUE(prompt->mActionOnYesPressed);
    EXPECT_EQ(prompt->mActionOnYesPressed->mActionIndex, cActionManager::GAME_APPEARANCE_EDIT_SETNAME);
    // What the prompt hands back lands on the editor's panel, cleaned when it is shown.
    cGameChanger::appearance_SetPlayerName_FromTypedText(world.seat, " Bryn ");
    EXPECT_EQ(panel->mPlayer_Name, "Bryn");

    cGUIModule_PlayerCreation menuPanel;
    EXPECT_TRUE(menuPanel.mIsMainMenu);
}

TEST_F(CharacterCreation, MainMenuModesToggleWithSpeedRunAndRoguelikeExcludingEachOther) {
    cCore::mAppState_QuickBool_IsInMainMenu = true;
    pf::Object* host = cWindow_AppearanceEdit::buildTemplate(cGUITemplates::windowParent());
    auto* w = host->addComponent<cWindow_AppearanceEdit>();
    cGUIModule_PlayerCreation& menu = *w->mPlayerCreationModule;
    // As the main menu's panel: the mode rows are made and offered.
    menu.mIsMainMenu = true;
    w->mLinkedPlayer = world.seat;
    w->fullyInit();
    menu.setActive(true, true);
    ASSERT_NE(menu.mModeButton_SpeedRun.mButton, nullptr);
    cGUIModule_ModeButton* const modes[] = {&menu.mModeButton_HardMode, &menu.mModeButton_PermaDeath,
                                            &menu.mModeButton_SpeedRun, &menu.mModeButton_RogueLike};
    // Each mode's tick is drawn exactly while that mode is on, after every click.
    const auto ticksFollowModes = [&](const char* when) {
        for (const cGUIModule_ModeButton* m : modes) {
            ASSERT_NE(m->mTickImage, nullptr) << when;
            EXPECT_EQ(m->mTickImage->enabled(), m->mModeEnabled) << when;
        }
    };
    const auto click = [&](cGUIModule_ModeButton& m) {
        const size_t before = testsupport::queuedMessages().size();
        EXPECT_TRUE(menu.button_HandleClick(m.mButton, mouse(m.mButton)));
        ticksFollowModes("after a click");
        return testsupport::queuedMessages().size() - before;
    };
    menu.mModeButton_RogueLike.toggleValue(true);
    EXPECT_EQ(click(menu.mModeButton_SpeedRun), 1u) << "switching a mode on warns";
    EXPECT_EQ(testsupport::queuedMessages().back()->mDescription, cLanguage::TUTORIAL_SPEEDRUN_HELP);
    EXPECT_TRUE(menu.mModeButton_SpeedRun.mModeEnabled);
    EXPECT_FALSE(menu.mModeButton_RogueLike.mModeEnabled);
    EXPECT_EQ(click(menu.mModeButton_SpeedRun), 0u) << "switching it off says nothing";
    EXPECT_FALSE(menu.mModeButton_SpeedRun.mModeEnabled);
    EXPECT_FALSE(menu.mModeButton_RogueLike.mModeEnabled);
    // Hard mode and permanent death combine with each other and with either of the two.
    click(menu.mModeButton_HardMode);
    click(menu.mModeButton_PermaDeath);
    click(menu.mModeButton_RogueLike);
    EXPECT_TRUE(menu.mModeButton_HardMode.mModeEnabled && menu.mModeButton_PermaDeath.mModeEnabled &&
                menu.mModeButton_RogueLike.mModeEnabled);
    // A new use of the panel starts with every mode off and no tick drawn.
    menu.reset();
    menu.sync(nullptr);
    for (const cGUIModule_ModeButton* m : modes)
        EXPECT_FALSE(m->mModeEnabled);
    ticksFollowModes("after a reset");
    click(menu.mModeButton_HardMode);
    // Out of the main menu the same buttons are not the panel's.
    cCore::mAppState_QuickBool_IsInMainMenu = false;
    EXPECT_FALSE(menu.button_HandleClick(menu.mModeButton_HardMode.mButton, mouse(menu.mModeButton_HardMode.mButton)));
    EXPECT_TRUE(menu.mModeButton_HardMode.mModeEnabled);
}

// A layout that lacks one mode's row leaves that mode out, says so once, and the other modes work on.
TEST_F(CharacterCreation, AModeRowMissingFromTheLayoutIsLeftOut) {
    cCore::mAppState_QuickBool_IsInMainMenu = true;
    pf::Object* host = cWindow_AppearanceEdit::buildTemplate(cGUITemplates::windowParent());
    pf::Object* row = host->findChild("PlayerCreation/modeSpeedRun");
    ASSERT_NE(row, nullptr);
    row->setName("somethingElse");
    auto* w = host->addComponent<cWindow_AppearanceEdit>();
    cGUIModule_PlayerCreation& menu = *w->mPlayerCreationModule;
    menu.mIsMainMenu = true;
    w->mLinkedPlayer = world.seat;
    const size_t before = log.lines.size();
    w->fullyInit();
    size_t said = 0;
    for (size_t i = before; i < log.lines.size(); ++i)
        said += log.lines[i].second.find("creation panel has no row modeSpeedRun") != std::string::npos;
    EXPECT_EQ(said, 1u);
    menu.setActive(true, true);
    EXPECT_EQ(menu.mModeButton_SpeedRun.mButton, nullptr);
    EXPECT_EQ(menu.mModeButton_SpeedRun.mTickImage, nullptr);
    ASSERT_NE(menu.mModeButton_RogueLike.mButton, nullptr);
    EXPECT_TRUE(menu.button_HandleClick(menu.mModeButton_RogueLike.mButton, mouse(menu.mModeButton_RogueLike.mButton)));
    EXPECT_TRUE(menu.mModeButton_RogueLike.mModeEnabled);
    menu.reset();
    menu.sync(nullptr);
    EXPECT_FALSE(menu.mModeButton_SpeedRun.mModeEnabled);
    cCore::mAppState_QuickBool_IsInMainMenu = false;
}

// The appearance object, used through the player's interaction finder, opens the editor; confirming goes through
// the rule hub's change and the character takes the panel's values.
TEST_F(CharacterCreation, TheAppearanceObjectOpensTheEditorAndConfirmingChangesTheCharacter) {
    cMapObjectData mirrorRow;
    mirrorRow.mBaseType = DBMapObject::BASETYPE_APPEARANCECHANGE;
    auto* mirror = pf::Object::create("mirror")->addComponent<cMapObject>();
    mirror->mMapObjectData = &mirrorRow;
    auto* finder = pf::Object::create("finder")->addComponent<cInteractionManager>();
    finder->mBelongToEntity = &world.hero;

    EXPECT_FALSE(finder->interaction_Process_ReturnTrueToSearchForNewInteraction(mirror, false));
    ASSERT_TRUE(editor->mIsActive);
    EXPECT_EQ(editor->mCurrentlyEditingEntity, &world.hero);
    EXPECT_TRUE(cGameTimer::mPauseConditions[size_t(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN)]);

    EXPECT_TRUE(editor->button_HandleClick(panel->mButton_HairType, mouse(panel->mButton_HairType)));
    panel->setPlayerName("Corin", true);
    EXPECT_TRUE(editor->button_HandleClick(editor->mButton_Submit, mouse(editor->mButton_Submit)));
    EXPECT_FALSE(editor->mIsActive);
    EXPECT_FALSE(cGameTimer::mPauseConditions[size_t(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN)]);
    EXPECT_EQ(world.data()->mPlayerName, "Corin");
    EXPECT_EQ(world.data()->mHairType, 0);
    EXPECT_EQ(world.data()->mSkinColorIndex, 15);
}

// The clock opens itself in a speed-run game only, and counts the engine's unscaled time while the world is
// stopped.
TEST_F(CharacterCreation, TheSpeedRunClockShowsOnlyInASpeedRunAndCountsThroughAStoppedWorld) {
    cGameSettings::SPEEDRUN_TIME_H = cGameSettings::SPEEDRUN_TIME_M = 0;
    cGameSettings::SPEEDRUN_TIME_S = 0.0f;
    cWindow_SpeedRunWindow* plain = cWindow_SpeedRunWindow::createInScene();
    ASSERT_NE(plain, nullptr);
    plain->update();
    EXPECT_FALSE(plain->object()->activeSelf());
    EXPECT_EQ(cGameSettings::SPEEDRUN_TIME_S, 0.0f);
    cGameSettings::MODE_SPEEDRUN = true;
    cWindow_SpeedRunWindow* clock = cWindow_SpeedRunWindow::createInScene();
    pf::Time::setTimeScale(0.0f);
    pf::Time::setFrameTimesForTest(0.5f, pf::Time::frameCount() + 1);
    clock->update();
    pf::Time::setTimeScale(1.0f);
    EXPECT_TRUE(clock->mIsActive);
    EXPECT_EQ(clock->mWindowType, cWindow::WINDOWTYPE_PASSIVE);
    EXPECT_FLOAT_EQ(cGameSettings::SPEEDRUN_TIME_S, 0.5f);
    ASSERT_NE(clock->mText, nullptr);
    EXPECT_EQ(clock->mText->text(), "Speedrun v1\n00:00:00");
    clock->setActive(false, true);
    cGameSettings::SPEEDRUN_TIME_S = 0.0f;
}

// ---- The speed-run clock --------------------------------------------------------------------------------------

class SpeedRunClock : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    void SetUp() override { set(0, 0, 0); }
    void TearDown() override {
        set(0, 0, 0);
        cGameSettings::MODE_SPEEDRUN = false;
    }
    static void set(int h, int m, float s) {
        cGameSettings::SPEEDRUN_TIME_H = h;
        cGameSettings::SPEEDRUN_TIME_M = m;
        cGameSettings::SPEEDRUN_TIME_S = s;
    }
    static std::string shown() {
        const std::string t = cWindow_SpeedRunWindow::clockText();
        return t.substr(t.find('\n') + 1);
    }
};

TEST_F(SpeedRunClock, CarriesSecondsIntoMinutesAndHours) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        int h, m;
        float s, step;
        const char* want;
        bool logged;
    } cases[] = {
        {"59.9 s", 0, 0, 59.8f, 0.1f, "00:00:59", false},
        {"a tenth after 59.9 s", 0, 0, 59.9f, 0.1f, "00:01:00", false},
        {"59 min 60 s", 0, 59, 59.99f, 0.02f, "01:00:00", false},
        {"a stall of two hours", 0, 58, 30.0f, 7265.5f, "02:59:35", false},
        {"123 hours", 123, 0, 0.0f, 0.0f, "123:00:00", false},
        {"a saved clock not a number", 4, 5, nan, 1.0f, "00:00:01", true},
        {"negative saved seconds", 0, 3, -5.0f, 1.0f, "00:00:01", true},
        {"an endless frame", 1, 2, 3.0f, inf, "00:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.h, c.m, c.s);
        log.lines.clear();
        cWindow_SpeedRunWindow::addTime(c.step);
        EXPECT_EQ(shown(), c.want);
        EXPECT_EQ(log.lines.size(), c.logged ? 1u : 0u);
        EXPECT_GE(cGameSettings::SPEEDRUN_TIME_S, 0.0f);
        EXPECT_LT(cGameSettings::SPEEDRUN_TIME_S, 60.0f);
    }
    EXPECT_EQ(cWindow_SpeedRunWindow::clockText().substr(0, 11), "Speedrun v1");
}

} // namespace

namespace {
// The editor's name box, its labels, the draw order of new looks (the random character draws the same), the
// editor's pad links, and the voice chosen heard at once.
TEST_F(CharacterCreation, TheNameBoxTheRandomLooksTheLinksAndTheVoiceHeard) {
    open();
    // The name box as the editor asks for it.
    editor->button_HandleClick(panel->mButton_Name, mouse(panel->mButton_Name));
    const cWindow_Message_Entry* prompt = testsupport::queuedMessages().back();
    EXPECT_EQ(prompt->mDescription, cLanguage::GUI_PLAYERCREATE_ENTER_CHARACTER_NAME);
    EXPECT_EQ(prompt->mTitle, cLanguage::GUI_PLAYERCREATE_ENTER_CHARACTER_NAME_TITLE);
    EXPECT_EQ(prompt->mStringInput_Type, 1);
    EXPECT_EQ(prompt->mStringInput_MaxCharacters, 14);
    EXPECT_EQ(prompt->mActionOnYesPressed->mActionIndex, 730);
    EXPECT_EQ(prompt->mSourcePlayer, world.seat);
    // Its yes hands the typed text back to the editor's panel, only while the game state is current.
    panel->mPlayer_Name = "Zed";
    cAppStatus::mAppState_QuickBool_IsInGame = true;
    cWindow_Message::button_OKClicked();
    cAppStatus::mAppState_QuickBool_IsInGame = false;
    EXPECT_EQ(panel->mPlayer_Name, "Aila");
    editor->button_HandleClick(panel->mButton_Name, mouse(panel->mButton_Name));
    panel->mPlayer_Name = "Zed";
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(panel->mPlayer_Name, "Zed") << "outside the game the action does nothing";
    EXPECT_EQ(editor->mButton_Submit->mTMP ? editor->mButton_Submit->mTMP->text() : std::string("?"),
              cLanguage::GUI_PLAYERCREATE_SUBMIT_BUTTON);
    // A label reads value + 1 over the count.
    EXPECT_NE(panel->mButton_HairType->mTMP->text().find("15/15"), std::string::npos);
    // Draw order of a reset and of a random character.
    const pf::Random::State randomBefore = pf::Random::global().state();
    pf::Random::global().seed(77);
    panel->reset();
    pf::Random::global().seed(77);
    const int skin = cUtil::randomInt(static_cast<int>(cColor::mColor_SkinColor_Array.size()));
    const int hair = cUtil::randomInt(15);
    const int hairColour = cUtil::randomInt(static_cast<int>(cColor::mColor_HairColor_Array.size()));
    const int voice = cUtil::randomInt(3);
    EXPECT_EQ(panel->mPlayer_SkinColorIndex, skin);
    EXPECT_EQ(panel->mPlayer_HairType, hair);
    EXPECT_EQ(panel->mPlayer_HairColorIndex, hairColour);
    EXPECT_EQ(panel->mPlayer_Voice, voice);
    EXPECT_EQ(panel->mPlayer_Name, "");
    pf::Random::global().seed(77);
    cGUIModule_PlayerCreation::setupEntityAsRandom(world.data());
    EXPECT_EQ(world.data()->mSkinColorIndex, skin);
    EXPECT_EQ(world.data()->mHairType, hair);
    EXPECT_EQ(world.data()->mHairColorIndex, hairColour);
    EXPECT_EQ(world.data()->mVoiceIndex, voice);
    EXPECT_EQ(world.data()->mPlayerName, "Aila");
    pf::Random::global().setState(randomBefore);
    // The editor's links.
    const auto go = menusfixture::joypadStep;
    cGUIButton* name = panel->mButton_Name;
    cGUIButton* type = panel->mButton_HairType;
    cGUIButton* hc = panel->mButton_HairColor;
    cGUIButton* v = panel->mButton_Voice;
    cGUIButton* sc = panel->mButton_SkinColor;
    cGUIButton* sub = editor->mButton_Submit;
    cGUIButton* close = editor->mButton_Close;
    const struct {
        const char* n;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"name up", name, 'U', close},     {"name down", name, 'D', type},     {"type down", type, 'D', v},
        {"type right", type, 'R', hc},     {"hc left", hc, 'L', type},         {"hc down", hc, 'D', sc},
        {"voice up", v, 'U', type},        {"voice down", v, 'D', sub},        {"voice right", v, 'R', sc},
        {"skin left", sc, 'L', v},         {"skin up", sc, 'U', hc},           {"submit up", sub, 'U', sc},
        {"submit down", sub, 'D', close},  {"close up", close, 'U', sub},      {"close down", close, 'D', name},
        {"name left", name, 'L', nullptr}, {"submit left", sub, 'L', nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.n;
    EXPECT_EQ(panel->mButton_HairColor_ALT->mExtension_Joypad ? go(panel->mButton_HairColor_ALT, 'U') : nullptr,
              nullptr);
    // The close button cancels: nothing copied, the clock runs again.
    const int hairBefore = world.data()->mHairType;
    panel->mPlayer_HairType = (hairBefore + 1) % 15;
    EXPECT_TRUE(editor->button_HandleClick(close, mouse(close)));
    EXPECT_FALSE(editor->mIsActive);
    EXPECT_FALSE(cGameTimer::mPauseConditions[size_t(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN)]);
    EXPECT_EQ(world.data()->mHairType, hairBefore);
    EXPECT_EQ(editor->mWindowType, cWindow::WINDOWTYPE_CRITICAL);
    EXPECT_FLOAT_EQ(editor->mPositionAnchorX, 0.5f);
    EXPECT_FLOAT_EQ(editor->mPositionAnchorY, 0.4f);
    open();
    EXPECT_FALSE(editor->mAutoMove_Active) << "it opens in place";
    // The voice chosen is heard.
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::Audio::init();
    pf::Audio::resetVoices();
    pf::Object::create("sound player")->addComponent<cAudioSFX>();
    testsupport::soundTablesWithSources();
    panel->mPlayer_Voice = 0;
    ASSERT_GE(cAudioSFXBH::mVoiceArray_Pain.size(), 3u);
    EXPECT_TRUE(editor->button_HandleClick(v, mouse(v)));
    EXPECT_EQ(panel->mPlayer_Voice, 1);
    bool heard = false, wrong = false;
    for (const pf::Audio::VoiceReport& r : pf::Audio::reportVoices()) {
        heard = heard || r.source == cAudioSFXBH::mVoiceArray_Pain[1]->mAudioSource_SFXOnly;
        wrong = wrong || r.source == cAudioSFXBH::mVoiceArray_Pain[0]->mAudioSource_SFXOnly;
    }
    EXPECT_TRUE(heard);
    EXPECT_FALSE(wrong);
    testsupport::soundTablesAndMixerReset();
}

// A companion renamed only in letter case is no rename for the goals, and confirming asks for an autosave; the main
// menu's modes warn for the main player under "Warning!", and its name box answers with the main menu's action.
TEST_F(CharacterCreation, ACaseOnlyRenameIsNoRenameAndTheMainMenuModesWarn) {
    // The companion renamed in another letter case only is no rename for the goals.
    DBAchievementBH table;
    table.loadDatabase();
    table.resetToEmpty_ForNewGame();
    world.data()->setPlayerType(cPlayerData::TYPE_AI_COMPANION);
    open();
    panel->setPlayerName("AILA", true);
    cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0;
    cGameSaveManager::autoSave_SecondsTillAutoSave = 100;
    EXPECT_TRUE(editor->button_HandleClick(editor->mButton_Submit, mouse(editor->mButton_Submit)));
    EXPECT_EQ(world.data()->mPlayerName, "AILA");
    EXPECT_FALSE(DBAchievementBH::aCompanion_Rename->mHasBeenAchieved_ThisSession);
    EXPECT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, 0.0f) << "confirming asks for an autosave";
    open();
    panel->setPlayerName("Bryn", true);
    EXPECT_TRUE(editor->button_HandleClick(editor->mButton_Submit, mouse(editor->mButton_Submit)));
    EXPECT_TRUE(DBAchievementBH::aCompanion_Rename->mHasBeenAchieved_ThisSession);
    DBAchievement::resetAllForTest();
    cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0;
    cGameSaveManager::autoSave_SecondsTillAutoSave = 10;
    cCore::mAppState_QuickBool_IsInMainMenu = true;
    pf::Object* host = cWindow_AppearanceEdit::buildTemplate(cGUITemplates::windowParent());
    auto* w = host->addComponent<cWindow_AppearanceEdit>();
    cGUIModule_PlayerCreation& menu = *w->mPlayerCreationModule;
    menu.mIsMainMenu = true;
    w->mLinkedPlayer = world.seat;
    w->fullyInit();
    menu.setActive(true, true);
    for (auto [mode, help] : {std::pair{&menu.mModeButton_HardMode, &cLanguage::TUTORIAL_HARDMODE_HELP},
                              std::pair{&menu.mModeButton_PermaDeath, &cLanguage::TUTORIAL_PERMADEATH_HELP},
                              std::pair{&menu.mModeButton_RogueLike, &cLanguage::TUTORIAL_ROGUELIKE_HELP}}) {
        ASSERT_TRUE(menu.button_HandleClick(mode->mButton, mouse(mode->mButton)));
        const cWindow_Message_Entry* m = testsupport::queuedMessages().back();
        EXPECT_EQ(m->mDescription, *help);
        EXPECT_EQ(m->mTitle, "Warning!");
        EXPECT_EQ(m->mSourcePlayer, cPlayer::mMainPlayer);
    }
    menu.button_HandleClick(menu.mButton_Name, mouse(menu.mButton_Name));
    EXPECT_EQ(testsupport::queuedMessages().back()->mActionOnYesPressed->mActionIndex, 24);
    cCore::mAppState_QuickBool_IsInMainMenu = false;
}
} // namespace
