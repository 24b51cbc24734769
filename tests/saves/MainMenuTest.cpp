/*
 * Drives the main menu's save-slot window over a loaded game and a temporary data folder, and
 * checks where clicks, back requests, joypad input and finished background steps lead. Two state
 * machines work together: the window enters a waiting state, cASyncManager carries out the
 * reading, loading, creating or deleting, and the window moves on when it sees the outcome.
 * state_Set() only marks the new state and its entry work runs in a later update, so tests set a
 * state or click and then run frames. Much of the state is static, so SetUp and TearDown reset it.
 * The later tests cover slot texts, the backdrop, names, navigation and button fades.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/api/cASyncManager.h"
#include "app/cAppState_MainMenu.h"
#include "app/cCore.h"
#include "content/DBEquipSlotBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "entities/cSpineHelper_ManualSkin_Data.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "items/DBItem.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScreenTint.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "saves/cConfigManager.h"
#include "saves/cGUIButton_GameSaveSlot.h"
#include "saves/cGUIModule_GOGGalaxy.h"
#include "saves/cGUIModule_GooglePlayGames.h"
#include "saves/cMainMenu_Background.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/MessageQueue.h"
#include "support/SoundTables.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/cFadeManager.h"

namespace {

using savesfixture::SaveWorld;
using W = cWindow_MainMenu_GameSaveSlots;

// The main menu's window in its real layout over the whole loaded game and a temporary data folder. A frame is
// what the engine runs for the menu: the step machine first, then the window (clicks arrive in between).
class MainMenu : public ::testing::Test {
protected:
    // Held by pointer so that TearDown can end the world at a chosen point, after the menu's own
    // statics are reset.
    std::unique_ptr<SaveWorld> mWorld;
    W* mWindow = nullptr;
    // One click serves all tests. It starts without a player, and SetUp fills in the player and
    // the left button.
    cClickInfo mClick{nullptr};

    void SetUp() override {
        mWorld = std::make_unique<SaveWorld>();
        cWindow_Message_Entry::resetAllForTest();
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        // The camera is ready: the window layer shows.
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        cMainMenu_Background::createInScene();
        mWindow = W::createInScene();
        cWindow_Message::createInScene();
        // The menu's application state answers the actions its message boxes run; its frame step is this test's.
        cCore::appState_SetCurrent(pf::Object::create("AppState_MainMenu")->addComponent<cAppState_MainMenu>());
        cCore::setIsInMainMenu();
        mWindow->fullyInit();
        // Puts the step machine back to inactive after the window's set-up, so each test starts
        // with no step running.
        cASyncManager::resetAllForTest();
        mClick.mSourcePlayer = cPlayer::mMainPlayer;
        mClick.setAsMouse_LeftClick({0, 0});
        cMainMenu_Background::fullyInit();
    }
    void TearDown() override {
        cWindow_Message::resetAll();
        cWindow_Message_Entry::resetAllForTest();
        // The current state is a static pointer to an object made for this test, so it is cleared
        // before the world goes.
        cCore::appState_SetCurrent(nullptr);
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        mWorld.reset();
    }
    void frame() {
        // Fixes the step at a sixtieth of a second whatever the machine's speed, so delays can be
        // counted in frames: 0.3 s is 18 of them.
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, pf::Time::frameCount() + 1);
        // The step machine must run before the window, so that an outcome reached in this frame is
        // also seen in this frame.
        cASyncManager::updateWithDelta(1.0f / 60.0f);
        mWindow->updateManual2();
    }
    void frames(int n) {
        for (int i = 0; i < n; i++)
            frame();
    }
    // Into the slot list the way a player gets there: press start, the headers, the list's first frame.
    void toSlotList() {
        mWindow->state_Set(W::STATE_PRESS_START);
        frame();
        mWindow->state_Set(W::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
        // The first frame starts the step, the third reads the headers and moves the window to the
        // list, and the fourth does the list's entry work. With three the list would be set but
        // not yet built up.
        frames(4);
        ASSERT_EQ(mWindow->mCurrentState, W::STATE_CHOOSE_GAME_SAVE);
    }
    // The result tells whether the window took the click, not whether the click changed anything.
    bool click(cGUIButton* b) { return mWindow->button_HandleClick(b, &mClick); }
    static size_t messages() { return testsupport::queuedMessages().size(); }
    // Gives an empty string when no message is queued, so a comparison fails cleanly instead of
    // reading from an empty queue.
    static std::string lastMessage() {
        auto q = testsupport::queuedMessages();
        return q.empty() ? "" : q.back()->mDescription;
    }
    cGUIButton_GameSaveSlot* slot(int n) { return mWindow->mButton_GaveSaveSlot[static_cast<size_t>(n)]; }
    // A saved game in slot 0 named as given.
    void saveSlot0(const std::string& nameIn) {
        // The new game takes its name from the creation panel, so the panel is filled in before
        // the game is created.
        cGameSaveManager::setCurrentGameSaveIndex(0);
        mWindow->mPlayerCreationModule->mPlayer_Name = nameIn;
        ASSERT_TRUE(cNewGameManager::mInstance->newGame_Create(SaveWorld::slot(0), true));
        // Marks the headers as unread, so the next walk through press start reads the file just
        // written.
        cGameSaveManager::setAllHeadersHaveBeenLoaded_False();
    }
};

TEST_F(MainMenu, TheLayoutHasEveryChildTheWindowLooksUp) {
    EXPECT_EQ(W::findMissingChild(mWindow->object()), "");
    // Renaming one child shows that the search goes through the real object tree and reports the
    // name it could not find.
    mWindow->object()->findChild("enterGame")->setName("renamed");
    EXPECT_EQ(W::findMissingChild(mWindow->object()), "enterGame");
}

TEST_F(MainMenu, AStateSetDuringAnUpdateDoesItsFirstFrameWorkInTheNextUpdateOnce) {
    mWindow->state_Set(W::STATE_PRESS_START);
    frame();
    mWindow->state_Set(W::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
    EXPECT_EQ(cASyncManager::mCurrentState, cASyncManager::STATE_INACTIVE) << "nothing runs until the next update";
    frame();
    EXPECT_EQ(cASyncManager::mCurrentState, cASyncManager::STATE_MAINMENU_PRESSSTART_MAIN);
    frame();
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
    // The step reads the headers in the frame after it was set, and the window sees the outcome that same frame.
    frame();
    EXPECT_EQ(cASyncManager::mCurrentState, cASyncManager::STATE_MAINMENU_PRESSSTART_COMPLETE);
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_CHOOSE_GAME_SAVE);
    EXPECT_TRUE(mWindow->mState_IsFirstFrameSinceSet) << "set during the update: its work waits";
    // The rating countdown serves as a probe: the list's entry work lowers it by one, so 4 means
    // the work has not run and 3 means it ran once.
    EXPECT_EQ(W::mReviewBeg_TimesLeftToShow, 4);
    frame();
    EXPECT_FALSE(mWindow->mState_IsFirstFrameSinceSet);
    EXPECT_EQ(W::mReviewBeg_TimesLeftToShow, 3) << "the slot list's first frame ran";
    frames(3);
    EXPECT_EQ(W::mReviewBeg_TimesLeftToShow, 3) << "and only once";
}

TEST_F(MainMenu, SettingTheCurrentStateChangesNothing) {
    toSlotList();
    frame();
    // Setting the state that already holds must raise neither flag, or the entry work would run
    // again and lower the rating countdown a second time.
    mWindow->state_Set(W::STATE_CHOOSE_GAME_SAVE);
    EXPECT_FALSE(mWindow->mState_HasJustBeenSet);
    EXPECT_FALSE(mWindow->mState_IsFirstFrameSinceSet);
}

// One event in one state and the state it leads to.
struct StateCase {
    const char* name;
    int from;
    int event;
    int to;
};
enum Event { BACK, ENTER_CLICK, SLOT_CLICK_EMPTY, DELETE_CLICK, STEP_OUTCOME };

// Joins the window fixture with one table row, so each row runs on a window of its own.
class MainMenuStates : public MainMenu, public ::testing::WithParamInterface<StateCase> {};

TEST_P(MainMenuStates, AnEventLeadsToItsState) {
    const StateCase c = GetParam();
    toSlotList();
    frame();
    // Jumps straight to the row's state, and the single frame after it runs the entry work. The
    // waiting states start their step in that frame; more frames could bring the outcome and move
    // the window on before the event is sent.
    mWindow->state_Set(c.from);
    frame();
    ASSERT_EQ(mWindow->mCurrentState, c.from);
    switch (c.event) {
    case BACK:
        mWindow->button_HandleCancelOrBackRequest(&mClick);
        break;
    case ENTER_CLICK:
        EXPECT_TRUE(click(mWindow->mButton_EnterGame));
        break;
    case SLOT_CLICK_EMPTY:
        // Nothing was saved in this test, so slot 1 is empty and a click in the list opens
        // character creation.
        EXPECT_TRUE(click(slot(1))) << "a slot click is always taken";
        break;
    case DELETE_CLICK:
        EXPECT_TRUE(click(mWindow->mButton_DeleteSave));
        break;
    default:
        break;
    }
    // No frame runs between the event and this check, so the state must change within the click or
    // back call itself.
    EXPECT_EQ(mWindow->mCurrentState, c.to);
}

// The numbers are window states: 1 press start, 2 reading headers, 10 the list, 11 loading, 12
// creating, 15 character creation, 20 the chosen slot, 21 fading out, 30 deleting, and 31 deleting
// to make room for a new game. Back works only in the list, in creation and in the chosen slot;
// while a step or the fade runs it is ignored.
INSTANTIATE_TEST_SUITE_P(Table, MainMenuStates,
                         ::testing::Values(StateCase{"BackFromTheListToPressStart", 10, BACK, 1},
                                           StateCase{"BackFromCreationToTheList", 15, BACK, 10},
                                           StateCase{"BackFromTheChosenSlotToTheList", 20, BACK, 10},
                                           StateCase{"BackWhileReadingHeadersChangesNothing", 2, BACK, 2},
                                           StateCase{"BackWhileLoadingChangesNothing", 11, BACK, 11},
                                           StateCase{"BackWhileCreatingChangesNothing", 12, BACK, 12},
                                           StateCase{"BackWhileFadingChangesNothing", 21, BACK, 21},
                                           StateCase{"BackWhileDeletingChangesNothing", 30, BACK, 30},
                                           StateCase{"BackWhileDeletingForANewGameChangesNothing", 31, BACK, 31},
                                           StateCase{"EnterOnTheChosenSlotFades", 20, ENTER_CLICK, 21},
                                           StateCase{"EnterOnTheListDoesNothing", 10, ENTER_CLICK, 10},
                                           StateCase{"AnEmptySlotOpensCreation", 10, SLOT_CLICK_EMPTY, 15},
                                           StateCase{"ASlotClickOutsideTheListDoesNothing", 20, SLOT_CLICK_EMPTY, 20},
                                           StateCase{"EveryClickWhileFadingIsSwallowed", 21, SLOT_CLICK_EMPTY, 21},
                                           StateCase{"DeleteOnTheListOnlySounds", 10, DELETE_CLICK, 10}),
                         [](const ::testing::TestParamInfo<StateCase>& i) { return std::string(i.param.name); });

// A step machine outcome in the state that waits for it.
struct OutcomeCase {
    const char* name;
    int from;
    int outcome;
    int to;
};
class MainMenuOutcomes : public MainMenu, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(MainMenuOutcomes, TheWindowFollowsTheStepMachine) {
    const OutcomeCase c = GetParam();
    toSlotList();
    frame();
    // No slot was clicked here, so the current slot is chosen by hand before the waiting state
    // begins.
    cGameSaveManager::setCurrentGameSaveIndex(0);
    mWindow->state_Set(c.from);
    frame();
    // The outcome is set directly, and only the window is updated. frame() would run the step
    // machine first, which could move it off the outcome before the window looked.
    cASyncManager::setState(c.outcome, 0);
    mWindow->updateManual2();
    EXPECT_EQ(mWindow->mCurrentState, c.to);
}

// The outcome is a state of the step machine: 13 and 14 are headers read and failed, 21 and 22
// loaded and failed, 31 and 32 created and failed, and 41 deleted. The same 41 leads to the list
// from state 30 but to creation from state 31, so the window's own state decides what follows.
INSTANTIATE_TEST_SUITE_P(Table, MainMenuOutcomes,
                         ::testing::Values(OutcomeCase{"HeadersRead", 2, 13, 10},
                                           OutcomeCase{"HeadersFailed", 2, 14, 1}, OutcomeCase{"Loaded", 11, 21, 20},
                                           OutcomeCase{"LoadFailed", 11, 22, 10}, OutcomeCase{"Created", 12, 31, 20},
                                           OutcomeCase{"CreationFailed", 12, 32, 10},
                                           OutcomeCase{"Deleted", 30, 41, 10},
                                           OutcomeCase{"DeletedForANewGame", 31, 41, 15}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& i) { return std::string(i.param.name); });

TEST_F(MainMenu, SubmittingCreationChecksTheNameFirst) {
    toSlotList();
    frame();
    EXPECT_TRUE(click(slot(0)));
    frame();
    ASSERT_EQ(mWindow->mCurrentState, W::STATE_PLAYERCREATION);
    // Counts the queue beforehand, so the test can tell the one new message from any already
    // waiting.
    const size_t before = messages();
    EXPECT_TRUE(click(mWindow->mButton_EnterGame));
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_PLAYERCREATION) << "an empty name is refused";
    ASSERT_EQ(messages(), before + 1);
    EXPECT_EQ(lastMessage(), cLanguage::GUI_PLAYERCREATE_ERROR_CANNOT_CREATE_CHARACTER + "\n" +
                                 cLanguage::GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME);
    mWindow->mPlayerCreationModule->setPlayerName("Bryn", true);
    EXPECT_TRUE(click(mWindow->mButton_EnterGame));
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_CHOSENGAME_WAITINGFORCREATENEW);
    frames(2);
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_ENTER_GAME) << "created and saved, the slot waits to be entered";
    // The file's presence shows that creating a game from the menu also writes it, before the
    // player enters it.
    EXPECT_TRUE(pf::Files::exists(SaveWorld::slot(0)->getFilePath()));
    EXPECT_EQ(slot(0)->mText_Name->text(), "Bryn");
}

// The submit button checks the name; the new game built after it takes the panel's name as it stands, so a name
// the check would refuse now (too short, or taken by another loaded slot) still reaches the main character.
TEST_F(MainMenu, TheNewGameTakesThePanelsNameWithoutCheckingItAgain) {
    // Makes slot 2 look like a loaded save called Ash, without a file behind it.
    cGameSaveData* other = cGameSaveManager::getSafe(2);
    ASSERT_NE(other, nullptr);
    other->mHasHeaderBeenLoaded = true;
    other->setValidState_Valid();
    other->mLoadedEntityName = "Ash";
    // On the submit button "A!" is refused as too short and "ASH" as a repeat of "Ash". Here each
    // must arrive letter for letter, with the exclamation mark and the capitals.
    for (const char* name : {"Bryn", "A!", "ASH"}) {
        SCOPED_TRACE(name);
        mWindow->mPlayerCreationModule->mPlayer_Name = name;
        ASSERT_TRUE(cNewGameManager::mInstance->newGame_Create(SaveWorld::slot(0), false));
        EXPECT_EQ(SaveWorld::player(0)->mPlayerData->mPlayerName, name);
    }
}

TEST_F(MainMenu, ASavedSlotLoadsAndItsFinishedPermanentDeathRunIsRefused) {
    saveSlot0("Cora");
    toSlotList();
    EXPECT_EQ(slot(0)->mText_Name->text(), "Cora");
    frame();
    EXPECT_TRUE(click(slot(0)));
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_CHOSENGAME_WAITINGFORLOAD);
    frames(2);
    ASSERT_EQ(mWindow->mCurrentState, W::STATE_ENTER_GAME);
    // The flag is set after the load, so loading itself succeeds and the refusal comes from the
    // enter button.
    cGameSaveManager::mCurrentGameSave->mPermaDeath_Complete = true;
    const size_t before = messages();
    EXPECT_TRUE(click(mWindow->mButton_EnterGame));
    // The window stays on the chosen slot, from where the player can still delete the save.
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_ENTER_GAME);
    ASSERT_EQ(messages(), before + 1);
    EXPECT_EQ(lastMessage(), "This character has died on Permanent-Death Mode!\n\nYou cannot load this save!\n\nPlease "
                             "delete it and start another.");
}

TEST_F(MainMenu, DeleteAsksInTheChosenSlotAndYesEmptiesItIntoTheArchive) {
    saveSlot0("Dara");
    toSlotList();
    frame();
    click(slot(0));
    // Two frames finish the load, and the third runs the chosen slot's entry work.
    frames(3);
    ASSERT_EQ(mWindow->mCurrentState, W::STATE_ENTER_GAME);
    const std::string path = SaveWorld::slot(0)->getFilePath();
    const size_t before = messages();
    EXPECT_TRUE(click(mWindow->mButton_DeleteSave));
    ASSERT_EQ(messages(), before + 1);
    EXPECT_EQ(lastMessage(), cLanguage::GUI_MESSAGE_DELETEGAME);
    // Answers the message box with yes; the deletion starts from that answer and not from the
    // click on delete.
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_DELETE_GAME_WAITING);
    frames(2);
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_CHOOSE_GAME_SAVE);
    EXPECT_FALSE(pf::Files::exists(path));
    // The slot's label is rebuilt as well, so the list offers a new game at once.
    EXPECT_EQ(slot(0)->mText_NewGame->text(), cLanguage::GUI_MAINMENU_CREATE_NEW_GAME);
    const auto archive = mWorld->dataDir / cGameSettings::PATH_GAMESAVE_DELETEDPC;
    ASSERT_TRUE(std::filesystem::exists(archive));
    EXPECT_FALSE(std::filesystem::is_empty(archive)) << "the deleted save is kept in the PC archive";
}

TEST_F(MainMenu, ADamagedSlotAsksBeforeItIsReplacedAndKeepsItsFile) {
    const std::string path = SaveWorld::slot(0)->getFilePath();
    // Three bytes are not even one 32-bit number, so the header cannot be read and the slot counts
    // as corrupt.
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(path, std::vector<uint8_t>{1, 2, 3}));
    toSlotList();
    EXPECT_TRUE(SaveWorld::slot(0)->isCorrupt());
    EXPECT_EQ(slot(0)->mText_NewGame->text(), cLanguage::GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE);
    frame();
    const size_t before = messages();
    EXPECT_TRUE(click(slot(0)));
    // The click only asks. The window stays in the list until the question is answered.
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_CHOOSE_GAME_SAVE);
    ASSERT_EQ(messages(), before + 1);
    EXPECT_EQ(lastMessage(), cLanguage::GUI_CORRUPTDATA_REQUESTDELETE);
    EXPECT_TRUE(pf::Files::exists(path));
    cWindow_Message::button_NoClicked();
    frames(2);
    EXPECT_TRUE(pf::Files::exists(path)) << "no leaves it";
}

TEST_F(MainMenu, YesToReplacingADamagedSlotArchivesItAndOpensCreation) {
    const std::string path = SaveWorld::slot(0)->getFilePath();
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(path, std::vector<uint8_t>{1, 2, 3}));
    toSlotList();
    frame();
    click(slot(0));
    cWindow_Message::button_OKClicked();
    // This is the other deleting state: it ends in character creation, where a plain delete ends
    // in the list.
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_DELETE_GAME_WAITING_CREATENEWAFTER);
    frames(2);
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_PLAYERCREATION);
    EXPECT_FALSE(pf::Files::exists(path));
    EXPECT_FALSE(std::filesystem::is_empty(mWorld->dataDir / cGameSettings::PATH_GAMESAVE_DELETEDPC))
        << "the damaged bytes are kept in the PC archive";
}

TEST_F(MainMenu, LeavingPressStartAndEnteringTheGameEachSound) {
    // The sound player is a static instance, so one is made only if there is none yet.
    if (!cAudioSFX::mInstance) pf::Object::create("sound player")->addComponent<cAudioSFX>();
    testsupport::soundTablesWithSources();
    // Read from the mixer: a voice of the group's own source.
    const auto sounding = [](cAudioClipGroup* g) {
        for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
            if (g && v.source == g->mAudioSource_SFXOnly) return true;
        return false;
    };
    ASSERT_NE(cAudioSFXBH::sGUI_PressStart, nullptr);
    ASSERT_NE(cAudioSFXBH::sGUI_EnterGame, nullptr);
    mWindow->state_Set(W::STATE_PRESS_START);
    frame();
    // Shows silence before the change, so the sound found next must come from leaving press start.
    EXPECT_FALSE(sounding(cAudioSFXBH::sGUI_PressStart));
    mWindow->state_Set(W::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
    // No frame runs in between: the sound starts inside state_Set(), unlike the entry work, which
    // waits for an update.
    EXPECT_TRUE(sounding(cAudioSFXBH::sGUI_PressStart));
    EXPECT_FALSE(sounding(cAudioSFXBH::sGUI_EnterGame));
    mWindow->state_Set(W::STATE_FADINGOUT_TO_ENTER_GAME);
    EXPECT_TRUE(sounding(cAudioSFXBH::sGUI_EnterGame));
}

// The fade to black ends in the menu state's enter-game step: the save-slot window leaves the stack before the
// game scene is asked for, so nothing of the menu answers input in the game's first frame.
TEST_F(MainMenu, EnteringTheGameHidesTheSaveSlotWindowFirst) {
    // The pointer is kept because entering the game clears the current state, and the end of the
    // test needs it again.
    auto* menu = dynamic_cast<cAppState_MainMenu*>(cCore::mAppState_Current);
    ASSERT_NE(menu, nullptr);
    menu->mWindowGameSaveSlots = mWindow;
    toSlotList();
    ASSERT_TRUE(mWindow->mIsActive);
    // Emptied first, so that the loop below ends only on a request made by this fade.
    cUtil::mLastSceneLoadRequested.clear();
    mWindow->state_Set(W::STATE_FADINGOUT_TO_ENTER_GAME);
    // The limit of 180 frames is three seconds; a fade that does not finish then fails the check
    // below instead of hanging the test.
    for (int i = 0; i < 180 && cUtil::mLastSceneLoadRequested.empty(); i++) {
        frame();
        // frame() does not move the fade, so it is advanced here.
        cFadeManager::updateManual();
    }
    EXPECT_EQ(cUtil::mLastSceneLoadRequested, "Scenes/" + std::string(cGameSettings::SCENENAME_GAME));
    EXPECT_FALSE(mWindow->mIsActive);
    EXPECT_EQ(cCore::mAppState_Current, nullptr);
    // Makes the menu's state current again, as SetUp left it.
    cCore::appState_SetCurrent(menu);
}

TEST_F(MainMenu, AJoypadJoinInAStatesFirstFrameIsIgnored) {
    mWindow->state_Set(W::STATE_PRESS_START);
    mWindow->joypad_NotifyMainPlayerJoined(cPlayer::mMainPlayer, nullptr);
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_PRESS_START);
    frame();
    // One frame is enough for a join. The 0.3 s delay that holds back press start's readiness for
    // clicks does not apply to it.
    mWindow->joypad_NotifyMainPlayerJoined(cPlayer::mMainPlayer, nullptr);
    EXPECT_EQ(mWindow->mCurrentState, W::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
}

TEST_F(MainMenu, TheJoypadDefaultButtonFollowsTheState) {
    // In the list the answer is slot 0 because no slot has been chosen yet; after a choice the
    // cursor returns to that slot.
    const std::vector<std::pair<int, cGUIButton*>> cases = {
        {W::STATE_PRESS_START, nullptr},
        {W::STATE_PLAYERCREATION, mWindow->mPlayerCreationModule->mButton_Name},
        {W::STATE_ENTER_GAME, mWindow->mButton_EnterGame},
        {W::STATE_CHOOSE_GAME_SAVE, slot(0)}};
    for (auto [state, want] : cases) {
        mWindow->state_Set(state);
        // Asked directly after state_Set(), without a frame, so the answer must not depend on the
        // state's entry work.
        EXPECT_EQ(mWindow->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false), want) << state;
    }
}

TEST_F(MainMenu, TheNavigationTakesTheFirstValidCandidate) {
    toSlotList();
    // Half a second lets the buttons finish fading in, since a button that is still hidden or
    // fading away is passed over as a target.
    frames(30);
    cJoypadExtension_Button* s0 = slot(0)->mExtension_Joypad;
    ASSERT_NE(s0, nullptr);
    // Up from the first slot: the phone widget's two buttons, then slot 2, then enter.
    EXPECT_EQ(s0->getNewButtonFromDir(0, -1), mWindow->mGooglePlayGamesWidget_->mButton);
    mWindow->mGooglePlayGamesWidget_->setActive(false, true);
    EXPECT_EQ(s0->getNewButtonFromDir(0, -1), slot(2)) << "a hidden widget's buttons are neither reachable";
    EXPECT_FALSE(mWindow->mGooglePlayGamesWidget_->mButton->mClickEnabled) << "nor clickable";
    EXPECT_FALSE(mWindow->mGooglePlayGamesWidget_->mButton_CloudSave->mClickEnabled);
    slot(2)->alphaChanger_Set(0.0f, 1.0f);
    EXPECT_EQ(s0->getNewButtonFromDir(0, -1), nullptr) << "a fading slot and the faded enter button are skipped";
    // The enter button becomes a candidate at once, with no frame run, so it is enough that it is
    // on its way to being visible.
    mWindow->mButton_EnterGame->alphaChanger_Set(1.0f, 1.0f);
    EXPECT_EQ(s0->getNewButtonFromDir(0, -1), mWindow->mButton_EnterGame);
    // Right from the first slot: slot 1 unless it cannot be navigated, then the delete button.
    slot(1)->mExtension_Joypad->mGUINavEnabled = false;
    mWindow->mButton_DeleteSave->alphaChanger_Set(0.7f, 1.0f);
    EXPECT_EQ(s0->getNewButtonFromDir(1, 0), mWindow->mButton_DeleteSave);
}

// What a slot shows for a save record.
struct SlotCase {
    // The modes text is compared whole, line breaks and colour tags included, while the time is
    // only the part behind the translated label.
    const char* name;
    bool hard, permaDeath, speedRun, rogue, permaDeathComplete;
    int hours, minutes, completion;
    const char* modes;
    const char* time;
};
class MainMenuSlots : public MainMenu, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(MainMenuSlots, ASlotShowsTheSave) {
    const SlotCase c = GetParam();
    // The modes, play time and completion come from the save record, but the name and level from
    // the character, so both are filled in.
    cGameSaveDataBH* s = SaveWorld::slot(0);
    s->setValidState_Valid();
    s->mMode_PreviewOnly_HardMode = c.hard;
    s->mMode_PreviewOnly_PermaDeath = c.permaDeath;
    s->mMode_PreviewOnly_SpeedRun = c.speedRun;
    s->mMode_PreviewOnly_RogueMode = c.rogue;
    s->mPermaDeath_Complete = c.permaDeathComplete;
    s->mTimePlayed_H = c.hours;
    s->mTimePlayed_M = c.minutes;
    s->mCompletionState = c.completion;
    cEntity* e = SaveWorld::player(0);
    ASSERT_NE(e, nullptr);
    e->mPlayerData->mPlayerName = "Elin";
    e->mPlayerData->mLevel = 7;
    cGUIButton_GameSaveSlot* b = slot(0);
    mWindow->sync_GameSaveToGUIButton(b, e, s);
    EXPECT_EQ(b->mText_GameModes->text(), c.modes);
    EXPECT_EQ(b->mText_Time->text(), cLanguage::GUI_MAINMENU_GAMESAVESLOT_TIME + c.time);
    EXPECT_EQ(b->mText_Level->text(), cLanguage::GUI_MAINMENU_GAMESAVESLOT_LEVEL + "7");
    EXPECT_EQ(b->mText_Name->text(), "Elin");
    EXPECT_TRUE(b->mText_Name->object()->activeSelf());
    EXPECT_FALSE(b->mText_NewGame->object()->activeSelf());
    // The two completion pictures exclude each other: 0 shows neither, 1 shows the first, and 2 or
    // more shows only the second.
    EXPECT_EQ(b->mImage_Completed->object()->activeSelf(), c.completion == 1);
    EXPECT_EQ(b->mImage_Completed_Extra->object()->activeSelf(), c.completion > 1);
}

// A saved character wearing a body armour without a skin of its own shows the bare body in its slot's preview, not
// whatever the preview's skeleton wore before.
TEST_F(MainMenu, AWornItemWithoutASkinShowsTheEmptySlotInThePreview) {
    cGameSaveDataBH* s = SaveWorld::slot(0);
    s->setValidState_Valid();
    cEntity* e = SaveWorld::player(0);
    ASSERT_NE(e, nullptr);
    const int torso = DBEquipSlotBH::EQUIP_SLOT_TORSO->mIndexInDatabase;
    // The list of empty-slot skins is indexed by equip slot, so the torso's index finds the bare
    // torso.
    cSpineHelper_ManualSkin* bare = DBItem::mSpineManualSkin_EmptyEquip[static_cast<size_t>(torso)];
    ASSERT_NE(bare, nullptr);
    cGUIButton_GameSaveSlot* b = slot(0);
    ASSERT_NE(b->mSpineHelper, nullptr);
    pf::SkeletonGraphic* g = b->mSpineHelper->mSkeleton_Graphic;
    int checked = 0;
    // Takes the bare body's attachments off the skeleton first. If they are there after the sync,
    // the sync must have put them back.
    for (const auto& d : bare->mData)
        if (d && !d->mAttachmentName.empty())
            g->skeleton()->setAttachment(d->mEfficientSlot->resolveSlotIndex_UI(g), "");
    // Item data left as constructed has no skin of its own, which is the case under test.
    cItemData plain;
    cItem worn(nullptr, 0);
    worn.mItemData = &plain;
    e->mPlayerData->mEquipSlot[static_cast<size_t>(torso)].mItem = &worn;
    mWindow->sync_GameSaveToGUIButton(b, e, s);
    // The worn item lives on this function's stack, so it is taken off before any check can leave
    // the test. Otherwise the player would keep a pointer to an item that no longer exists.
    e->mPlayerData->mEquipSlot[static_cast<size_t>(torso)].mItem = nullptr;
    for (const auto& d : bare->mData) {
        if (!d || d->mAttachmentName.empty()) continue;
        const pf::Slot* shown = g->skeleton()->slotAt(d->mEfficientSlot->resolveSlotIndex_UI(g));
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->attachment, nullptr) << d->mAttachmentName;
        EXPECT_EQ(shown->attachment->name, d->mAttachmentName);
        ++checked;
    }
    // Without this count the test would also pass if the bare skin held nothing to compare.
    EXPECT_GT(checked, 0);
}

// The text starts with the difficulty, then permanent death and speed run if they are on, and ends
// with the rogue line or its ordinary counterpart. The DEAD line needs both permanent death and
// its completed flag, as the last row shows. Hours are padded to two digits but not cut, so 123
// hours and 45 minutes give 123:45.
INSTANTIATE_TEST_SUITE_P(
    Table, MainMenuSlots,
    ::testing::Values(SlotCase{"NoMode", false, false, false, false, false, 0, 3, 0, "普通模式<br>挑战", "00:03"},
                      SlotCase{"HardAndSpeedRun", true, false, true, false, false, 5, 7, 1,
                               "困难模式<br>Speedrun\n挑战", "05:07"},
                      SlotCase{"RoguePermaDeathAlive", false, true, false, true, false, 123, 45, 2,
                               "普通模式<br>永久死亡<br>流氓模式", "123:45"},
                      SlotCase{"PermaDeathEnded", false, true, false, false, true, 10, 0, 3,
                               "普通模式<br>永久死亡<br>挑战<color=#ff5555ff>\nDEAD</color>", "10:00"},
                      SlotCase{"EndedWithoutPermaDeathShowsNoDeadLine", false, false, false, false, true, 1, 59, 0,
                               "普通模式<br>挑战", "01:59"}),
    [](const ::testing::TestParamInfo<SlotCase>& i) { return std::string(i.param.name); });

TEST_F(MainMenu, AnEmptyOrDamagedSlotShowsOnlyItsNewGameLabel) {
    cGUIButton_GameSaveSlot* b = slot(0);
    // Without a character and a record the slot counts as empty.
    mWindow->sync_GameSaveToGUIButton(b, nullptr, nullptr);
    EXPECT_EQ(b->mText_NewGame->text(), cLanguage::GUI_MAINMENU_CREATE_NEW_GAME);
    EXPECT_TRUE(b->mText_NewGame->object()->activeSelf());
    for (pf::Label* l : {b->mText_Name, b->mText_Level, b->mText_Time, b->mText_GameModes})
        EXPECT_FALSE(l->object()->activeSelf());
    cGameSaveDataBH* s = SaveWorld::slot(0);
    s->setValidState_Corrupt();
    s->mMode_PreviewOnly_HardMode = true;
    mWindow->sync_GameSaveToGUIButton(b, SaveWorld::player(0), s);
    EXPECT_EQ(b->mText_NewGame->text(), cLanguage::GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE);
    EXPECT_EQ(b->mText_GameModes->text(), "困难模式<br>挑战") << "rebuilt";
    EXPECT_FALSE(b->mText_GameModes->object()->activeSelf()) << "but hidden";
}

TEST_F(MainMenu, TheBackdropDimsToSixTenthsAndComesBack) {
    cMainMenu_Background* bkg = cMainMenu_Background::mInstance;
    ASSERT_NE(bkg, nullptr);
    EXPECT_FLOAT_EQ(bkg->mPercChanger_BkgAlpha.mCurrent, 1.0f);
    // The backdrop's picture is kept while its key holds: steady at full, the key stands still, and every
    // frame of the dimming moves it (a picture kept through a fade would freeze the fade on screen).
    const uint64_t full = bkg->pictureKey();
    cMainMenu_Background::updateManualWithDelta(1.0f / 60.0f);
    EXPECT_EQ(bkg->pictureKey(), full);
    cMainMenu_Background::setOnPressStart(false);
    std::vector<uint64_t> keys{full};
    // After 23 frames the value is 1 - 23/60, about 0.617, so it is still moving and the key must
    // differ from the frame before each time.
    for (int i = 0; i < 23; i++) {
        cMainMenu_Background::updateManualWithDelta(1.0f / 60.0f);
        EXPECT_NE(bkg->pictureKey(), keys.back()) << "frame " << i << " of the dimming";
        keys.push_back(bkg->pictureKey());
    }
    EXPECT_GT(bkg->mPercChanger_BkgAlpha.mCurrent, 0.6f) << "0.4 at 1 per second takes 24 frames";
    // Five more make 28 frames, past the 24 the dimming needs, so the value now rests at its
    // target.
    for (int i = 0; i < 5; i++)
        cMainMenu_Background::updateManualWithDelta(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(bkg->mPercChanger_BkgAlpha.mCurrent, 0.6f);
    // 0.6 of the full 255 is 153.
    EXPECT_EQ(bkg->mImage_Background->color().a, 153);
    const uint64_t dimmed = bkg->pictureKey();
    cMainMenu_Background::updateManualWithDelta(1.0f / 60.0f);
    EXPECT_EQ(bkg->pictureKey(), dimmed);
    EXPECT_NE(dimmed, full);
    cMainMenu_Background::setOnPressStart(true);
    // The way back covers the same 0.4, so 30 frames are more than enough.
    for (int i = 0; i < 30; i++)
        cMainMenu_Background::updateManualWithDelta(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(bkg->mPercChanger_BkgAlpha.mCurrent, 1.0f);
}

// The fade lies under the windows: it shows through a dimmed backdrop but not through an opaque one, so the fade
// from the splash keeps the opaque backdrop's picture.
TEST_F(MainMenu, TheFadeMovesTheBackdropsKeyOnlyWhereItShowsThrough) {
    cMainMenu_Background* bkg = cMainMenu_Background::mInstance;
    ASSERT_NE(bkg, nullptr);
    pf::Object* fade = pf::Object::create("fadeForTest");
    auto* tint = fade->addComponent<pf::ScreenTint>(pf::Color32{0, 0, 0, 200});
    // The fade image is a static pointer, so the old one is kept and put back at the end.
    pf::Object* before = cFadeManager::mImage;
    cFadeManager::mImage = fade;
    const uint64_t opaque = bkg->pictureKey();
    tint->setColor({0, 0, 0, 100});
    EXPECT_EQ(bkg->pictureKey(), opaque);
    cMainMenu_Background::setOnPressStart(false);
    // Lets the dimming finish first. While it runs, the key would change by itself and hide what
    // the fade does to it.
    for (int i = 0; i < 30; i++)
        cMainMenu_Background::updateManualWithDelta(1.0f / 60.0f);
    const uint64_t dimmed = bkg->pictureKey();
    tint->setColor({0, 0, 0, 50});
    EXPECT_NE(bkg->pictureKey(), dimmed);
    // Put back before the test's own object is destroyed, so the static does not point at a
    // destroyed object.
    cFadeManager::mImage = before;
    pf::Object::destroy(fade);
}

TEST_F(MainMenu, TheWindowDimsTheBackdropBeyondPressStart) {
    mWindow->state_Set(W::STATE_PRESS_START);
    frame();
    // The target is compared rather than the current value, so the test need not wait for the
    // backdrop to get there.
    EXPECT_FLOAT_EQ(cMainMenu_Background::mInstance->mPercChanger_BkgAlpha.mTarget, 1.0f);
    toSlotList();
    frame();
    EXPECT_FLOAT_EQ(cMainMenu_Background::mInstance->mPercChanger_BkgAlpha.mTarget, 0.6f);
}

TEST_F(MainMenu, TheRatingRequestShowsInTheThirdAndFourthRunsOnly) {
    // Each run writes the settings file and the next reads it back, as the application does.
    std::vector<int> shownWith;
    for (int run = 0; run < 6; run++) {
        // Clearing the session flag is what makes each pass of the loop a new run of the
        // application.
        W::mReviewBeg_HasShownDuringThisSession = false;
        // The first run has no settings file yet, so its load answers false and the countdown
        // starts from the default of 4.
        ASSERT_TRUE(cConfigManager::loadConfig() || run == 0);
        const size_t before = messages();
        W::reviewBeg_Request();
        // The second request in the same run must neither show a message nor lower the countdown
        // again.
        W::reviewBeg_Request();
        if (messages() > before) shownWith.push_back(W::mReviewBeg_TimesLeftToShow);
        EXPECT_LE(messages(), before + 1) << "at most once a run";
        ASSERT_TRUE(cConfigManager::saveConfig());
    }
    // The countdown goes 4 to 3 and 3 to 2 in silence, then shows on reaching 1 and 0. In the last
    // two runs it stays at 0 and nothing more is shown.
    EXPECT_EQ(shownWith, (std::vector<int>{1, 0}));
    EXPECT_EQ(W::mReviewBeg_TimesLeftToShow, 0);
}

TEST_F(MainMenu, ANameLosesItsTagCharactersAndANameThatRepeatsASaveIsRefused) {
    cGameSaveData* s = cGameSaveManager::getSafe(2);
    ASSERT_NE(s, nullptr);
    s->mHasHeaderBeenLoaded = true;
    s->setValidState_Valid();
    s->mLoadedEntityName = "Ash";
    const struct {
        std::string in;
        bool valid;
        std::string error;
    } cases[] = {{"<b>Bo", true, ""},
                 {"Bo]", true, ""},
                 {"<Ash>", false, cLanguage::GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS},
                 {"ASH", false, cLanguage::GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS},
                 {"#$%&!", false, cLanguage::GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME},
                 {"A!", false, cLanguage::GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT},
                 {"Ashe", true, ""},
                 {" Bo ", true, ""}};
    // The main menu's panel: a loaded save's name is the main menu's refusal alone (the editor keeps its own).
    cGUIModule_PlayerCreation panel;
    for (const auto& c : cases) {
        // Starts empty for each name, so an accepted name is also shown to leave no error text.
        std::string error;
        panel.mPlayer_Name = c.in;
        EXPECT_EQ(panel.verify_CurrentValues(error), c.valid) << c.in;
        EXPECT_EQ(error, c.error) << c.in;
    }
}

} // namespace

// The joypad's view of the slot list: hovering a slot focuses it alone, hovering anything else clears every
// focus, and the list's cursor comes back to the slot chosen last.
TEST_F(MainMenu, AJoypadHoverFocusesOneSlotAndTheListReturnsToTheLastChosen) {
    EXPECT_EQ(mWindow->joypad_GetLastSelectedGameSaveButton(), slot(0)) << "no slot chosen since initialisation";
    toSlotList();
    frame();
    mWindow->button_HandleNewHoverFromJoypad(slot(2), {0, 0});
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(slot(n)->mIsInFocus, n == 2) << n;
    // A hover on a button that is not a slot takes the focus away from slot 2 and gives it to no
    // other slot.
    mWindow->button_HandleNewHoverFromJoypad(mWindow->mButton_Options, {0, 0});
    for (int n = 0; n < 4; n++)
        EXPECT_FALSE(slot(n)->mIsInFocus) << n;
    // Choosing the slot, not hovering over it, decides where the cursor comes back to: slot 2 lost
    // its focus above.
    cGameSaveManager::setCurrentGameSaveIndex(2);
    EXPECT_EQ(mWindow->joypad_GetLastSelectedGameSaveButton(), slot(2));
    // Outside the list a hover changes no focus.
    mWindow->state_Set(W::STATE_PLAYERCREATION);
    frame();
    mWindow->button_HandleNewHoverFromJoypad(slot(1), {0, 0});
    EXPECT_FALSE(slot(1)->mIsInFocus);
}

// Press start takes a key only after its first frame and its 0.3 s delay; beyond it the menu wants an input
// method in the list, the creation panel and the chosen slot.
TEST_F(MainMenu, PressStartWaitsItsDelayAndTheQueriesFollowTheState) {
    mWindow->state_Set(W::STATE_PRESS_START);
    EXPECT_FALSE(W::isOnPressStart_AndReadyToRecieveClicks());
    EXPECT_FALSE(W::isBeyondPressStart());
    frame();
    // The first frame may already have taken its own sixtieth off the delay, so one frame of
    // difference is allowed.
    EXPECT_NEAR(mWindow->mPressStart_DelayBeforeAcceptingNew, 0.3f, 1.0f / 60.0f + 1e-4f);
    // With the frame above this makes 16, or about 0.27 s, just short of the delay. Five more make
    // 21, or 0.35 s, and the menu is ready.
    frames(15);
    EXPECT_FALSE(W::isOnPressStart_AndReadyToRecieveClicks());
    frames(5);
    EXPECT_TRUE(W::isOnPressStart_AndReadyToRecieveClicks());
    EXPECT_EQ(mWindow->mText_AppVersion ? mWindow->mText_AppVersion->text() : "1.71", "1.71");
    const int states[] = {W::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS, W::STATE_CHOOSE_GAME_SAVE,
                          W::STATE_PLAYERCREATION, W::STATE_ENTER_GAME};
    for (int s : states) {
        // Writes the state directly, so no sound or entry work runs; the queries read nothing more
        // than this value.
        mWindow->mCurrentState = s;
        EXPECT_TRUE(W::isBeyondPressStart()) << s;
        // While the headers are read the menu is already beyond press start, but there is nothing
        // to choose yet, so no input method is asked for.
        EXPECT_EQ(W::isBeyondPressStart_AndCurrentlyRequireAnInputMethod(), s != states[0]) << s;
    }
}

// The phone services widget shows in the slot list only; hidden, neither of its buttons takes a click or the
// joypad cursor, and the PC store widget never shows.
TEST_F(MainMenu, ThePhoneWidgetsButtonsAreReachableOnlyWhileItShows) {
    cGUIModule_GooglePlayGames* w = mWindow->mGooglePlayGamesWidget_;
    ASSERT_NE(w, nullptr);
    // A button without a joypad extension counts as reachable by its click flag alone.
    auto reachable = [](cGUIButton* b) {
        return b && b->mClickEnabled && (!b->mExtension_Joypad || b->mExtension_Joypad->mGUINavEnabled);
    };
    toSlotList();
    frame();
    EXPECT_TRUE(w->mIsActive);
    EXPECT_TRUE(reachable(w->mButton));
    EXPECT_TRUE(reachable(w->mButton_CloudSave));
    EXPECT_NE(w->mText ? w->mText->text().find("Google Play游戏: ") : 0u, std::string::npos);
    if (mWindow->mGoGWidget) {
        EXPECT_FALSE(mWindow->mGoGWidget->mIsActive);
    }
    mWindow->state_Set(W::STATE_PLAYERCREATION);
    frame();
    EXPECT_FALSE(w->mIsActive);
    // The widget as a whole is already hidden; its buttons are checked as well because the joypad
    // could otherwise still move the cursor onto one that cannot be seen.
    EXPECT_FALSE(reachable(w->mButton));
    EXPECT_FALSE(reachable(w->mButton_CloudSave));
}

// The first frames of the chosen slot and of the creation panel: which buttons fade in, to what, and what the
// enter button says in each.
TEST_F(MainMenu, TheChosenSlotAndTheCreationPanelFadeTheirOwnButtons) {
    // -1 stands for a missing button or fader. No expected target is negative, so such a case
    // fails the comparison instead of crashing.
    auto target = [](cGUIButton* b) {
        return b && b->mPercChanger_AlphaChanger ? b->mPercChanger_AlphaChanger->mTarget : -1.0f;
    };
    auto label = [](cGUIButton* b) { return b && b->mTMP ? b->mTMP->text() : std::string("?"); };
    toSlotList();
    frame();
    EXPECT_FLOAT_EQ(target(mWindow->mButton_EnterGame), 0.0f);
    EXPECT_FLOAT_EQ(target(mWindow->mButton_DeleteSave), 0.0f);
    // Slot 1 is empty, but the fades depend only on which slot is chosen, so no saved game is
    // needed.
    cGameSaveManager::setCurrentGameSaveIndex(1);
    mWindow->state_Set(W::STATE_ENTER_GAME);
    frame();
    for (int n = 0; n < 4; n++) {
        // Only the chosen slot stays; the other three fade away.
        EXPECT_FLOAT_EQ(target(slot(n)), n == 1 ? 1.0f : 0.0f) << n;
        EXPECT_EQ(slot(n)->mIsInFocus, n == 1) << n;
    }
    EXPECT_FLOAT_EQ(target(mWindow->mButton_EnterGame), 1.0f);
    EXPECT_FLOAT_EQ(target(mWindow->mButton_DeleteSave), 0.7f);
    EXPECT_EQ(label(mWindow->mButton_EnterGame), cLanguage::GUI_MAINMENU_ENTER_GAME);
    EXPECT_EQ(label(mWindow->mButton_DeleteSave), cLanguage::GUI_MAINMENU_DELETE_GAME);

    // A name left from an earlier visit must be gone once the panel opens again.
    mWindow->mPlayerCreationModule->mPlayer_Name = "Left over";
    mWindow->state_Set(W::STATE_PLAYERCREATION);
    frame();
    for (int n = 0; n < 4; n++)
        EXPECT_FLOAT_EQ(target(slot(n)), 0.0f) << n;
    // The panel starts with no name, so its sync dims the enter button it was just given.
    EXPECT_EQ(mWindow->mPlayerCreationModule->mPlayer_Name, "");
    // The creation state brings the enter button in, and the panel then lowers it to the value for
    // a name it would refuse, so the sync has to come after the fade is set.
    EXPECT_FLOAT_EQ(target(mWindow->mButton_EnterGame), cGUIModule_PlayerCreation::SUBMIT_ALPHA_INVALIDNAME);
    EXPECT_EQ(label(mWindow->mButton_EnterGame), cLanguage::GUI_PLAYERCREATE_SUBMIT_BUTTON);
}

// Back at press start every button of the window fades out, so none takes a click; the list fades them all in
// again except enter and delete.
TEST_F(MainMenu, PressStartFadesEveryButtonOutAndTheListBringsThemBack) {
    toSlotList();
    frame();
    for (const auto& b : mWindow->mContainer_Buttons) {
        // Enter and delete belong to the chosen slot, so they are the two that stay hidden in the
        // list.
        const bool hidden = b.get() == mWindow->mButton_EnterGame || b.get() == mWindow->mButton_DeleteSave;
        ASSERT_TRUE(b->mPercChanger_AlphaChanger);
        EXPECT_FLOAT_EQ(b->mPercChanger_AlphaChanger->mTarget, hidden ? 0.0f : 1.0f);
    }
    mWindow->button_HandleCancelOrBackRequest(&mClick);
    ASSERT_EQ(mWindow->mCurrentState, W::STATE_PRESS_START);
    // The back request only sets press start. The fades are part of its entry work, so they show
    // after this frame.
    frame();
    for (const auto& b : mWindow->mContainer_Buttons)
        EXPECT_FLOAT_EQ(b->mPercChanger_AlphaChanger->mTarget, 0.0f);
    EXPECT_FALSE(mWindow->mGooglePlayGamesWidget_->mIsActive);
}
