/*
 * Checks cloud saving and loading by driving the platform object directly and answering its
 * requests through local game services. A slot's save() leaves a request, the next
 * OnPostRender_FromCamera takes the screenshot and starts opening the cloud game, and the answers
 * arrive only when the services are pumped, the commit coming last. Loading goes the other way: a
 * scripted chooser picks a game, which is opened, read and put into a slot. No frame loop runs
 * here, so each test makes the renders and pumps itself, and their order is what is being tested.
 * Outcomes are read from captured log lines, queued message boxes and the bytes left in the cloud.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "core/cTextCol.h"
#include "platform/Files.h"
#include "platform/LocalGameServices.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/LogCapture.h"
#include "support/MessageQueue.h"

namespace {

using savesfixture::SaveWorld;
using GP = cAndroidGooglePlay;

// The whole game over a temporary data folder, with the platform object made at start-up over the local
// services (whose "cloud" is that folder); the start-up sign-in has been answered.
class CloudSave : public ::testing::Test {
protected:
    // Declared before the world, so it is constructed first and destroyed last, and can catch
    // lines logged while the world starts up and shuts down.
    testsupport::LogCapture log;
    SaveWorld world;

    static pf::LocalGameServices& local() { return static_cast<pf::LocalGameServices&>(pf::GameServices::instance()); }
    static GP& gp() { return *GP::mSpecificClassInstance; }

    // The sign-in started at start-up is answered only by a pump, so that comes before anything
    // that depends on being signed in. The checks are fatal because gp() dereferences the instance
    // unchecked; a fatal failure here makes gtest skip the test body.
    void SetUp() override {
        ASSERT_NE(GP::mSpecificClassInstance, nullptr) << "the start-up makes the platform object";
        local().pump();
        ASSERT_TRUE(GP::isSignedIn());
        SaveWorld::newGame();
        cCore::setIsInGame();
        SaveWorld::player(0)->setActive(true);
    }
    // Runs even when an assertion ended the body early, so a clock set by one test cannot reach
    // the next.
    void TearDown() override { pf::setLocalNowForTest(nullptr); }

    // Counts lines, not occurrences, and over the whole test so far. Expected counts therefore add
    // up: a second commit in the same test shows as 2, not as another 1.
    size_t linesWith(const std::string& text) const {
        size_t n = 0;
        for (const auto& l : log.lines)
            n += l.second.find(text) != std::string::npos;
        return n;
    }
    static std::vector<uint8_t> fileBytes(int slot) {
        std::vector<uint8_t> out;
        pf::Files::readAllBytes(SaveWorld::slot(slot)->getFilePath(), out);
        return out;
    }
    // An answer may start a further request, as an open's answer starts a commit or a read, so one
    // pump is not enough. The limit of ten rounds keeps a request that renews itself from hanging
    // the test. With nothing pending it returns at once, without waiting for writes.
    static void pumpAll() {
        for (int i = 0; i < 10 && local().pendingAnswers() > 0; i++) {
            // A commit answers once its files, written off the frame, have landed.
            pf::Files::waitForWrites();
            local().pump();
        }
    }
    static std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const cWindow_Message_Entry* e : testsupport::queuedMessages())
            out.push_back(e->mDescription);
        return out;
    }
    // A cloud game holding slot 0's game as it is now, named as given.
    static void putCloudGame(const std::string& name) {
        // The bytes are built and put in the cloud directly, so no save request, screenshot or
        // commit line comes from this. A fatal failure in here only returns from this helper; the
        // calling test goes on.
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(SaveWorld::slot(0)->save_BuildBytes(bytes));
        ASSERT_TRUE(local().writeSavedGame(name, bytes, "d", 60, {}));
    }
};

TEST_F(CloudSave, SignInOutcomesAndTheTextsThatShowThem) {
    EXPECT_EQ(GP::getTextForMainMenuWidget(), "Google Play游戏: " + cTextCol::green("已连接"));
    EXPECT_EQ(GP::getTextForSignInOutButton(), "注销");
    // The same click signs out when signed in and signs in when signed out. Signing out takes
    // effect at once, so no pump is needed before the checks; signing in waits for its answer. The
    // button's text names the action it offers, the widget's text the present state.
    GP::request_SignInSignOutClick();
    EXPECT_FALSE(GP::isSignedIn());
    EXPECT_EQ(GP::getTextForMainMenuWidget(), "Google Play游戏: " + cTextCol::red("未连接"));
    EXPECT_EQ(GP::getTextForSignInOutButton(), "登录");

    // A failed sign-in on request shows its box; the next one succeeds.
    local().failNext(pf::LocalGameServices::Op::SignIn);
    // Only this one sign-in is made to fail, which is why the request further down succeeds
    // without anything being reset.
    GP::request_SignInSignOutClick();
    EXPECT_TRUE(boxes().empty()) << "nothing until the answer comes";
    local().pump();
    EXPECT_FALSE(GP::isSignedIn());
    EXPECT_EQ(linesWith("GOOGLE PLAY FAILED!"), 1u);
    EXPECT_EQ(boxes(), (std::vector<std::string>{std::string(GP::TEXT_COULDNOTSIGNIN)}));
    GP::request_SignIn();
    local().pump();
    EXPECT_TRUE(GP::isSignedIn());

    // The achievement list while signed out: the box, and the list is still asked for.
    GP::request_SignOut();
    int listsShown = 0;
    local().setAchievementsPresenter([&](const std::vector<std::string>&) { ++listsShown; });
    GP::achievement_ShowUI();
    local().pump();
    EXPECT_EQ(listsShown, 1);
    const auto shown = boxes();
    // Searched for rather than compared with the whole list, because the box of the earlier failed
    // sign-in may still be queued.
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(GP::TEXT_COULDNOTSHOWACHIEVEMENTS)), shown.end());
}

TEST_F(CloudSave, CloudNamesRunTheClockTogetherWithoutSeparators) {
    const pf::LocalTime a{2024, 11, 1, 14, 7, 9};
    pf::setLocalNowForTest(&a);
    // For 1 November 2024, 14:07:09, the day and month give 111 in either order, followed by 2024,
    // 14, 7 and 9 without zero padding: 11120241479.
    const std::string prefix = "VellmoorIII11120241479";
    const std::string first = GP::makeCloudName();
    ASSERT_TRUE(first.starts_with(prefix)) << first;
    const std::string rest = first.substr(prefix.size());
    // Fatal because std::stoi throws on an empty string, which would hide the name that caused it.
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.find_first_not_of("0123456789"), std::string::npos) << first;
    EXPECT_LT(std::stoi(rest), 50000) << "a random number below 50000 ends the name";
    // Day 1 of month 11 and day 11 of month 1 run together the same way.
    const pf::LocalTime b{2024, 1, 11, 14, 7, 9};
    pf::setLocalNowForTest(&b);
    EXPECT_TRUE(GP::makeCloudName().starts_with(prefix));
}

TEST_F(CloudSave, TwoSavesBeforeARenderMakeOneScreenshotAndOneCommitWithTheNewerBytes) {
    cGameSaveDataBH* s = SaveWorld::slot(0);
    // 1 h 2 min 3 s must come back from the cloud as 3600 + 120 + 3 = 3723 seconds.
    s->mTimePlayed_H = 1;
    s->mTimePlayed_M = 2;
    s->mTimePlayed_S = 3;
    ASSERT_TRUE(s->save());
    ASSERT_TRUE(s->mAndroidGooglePlay_HasFilenameBeenResolved) << "a first cloud save while signed in names it";
    const std::string name = s->mAndroidGooglePlay_Filename;
    EXPECT_TRUE(name.starts_with("VellmoorIII"));
    // The added gold makes the second save's bytes differ from the first's, so the comparison at
    // the end tells which of the two was committed.
    SaveWorld::player(0)->mInventory->addItem(DBItemBH::rGold, 777, false, false);
    ASSERT_TRUE(s->save());
    const std::vector<uint8_t> newer = fileBytes(0);
    EXPECT_EQ(s->mAndroidGooglePlay_Filename, name) << "the slot keeps its cloud name";

    // Both saves are still one waiting request at this point. The first render takes it up; the
    // second finds nothing left to photograph, so the screenshot line stays at one.
    GP::OnPostRender_FromCamera();
    GP::OnPostRender_FromCamera();
    EXPECT_EQ(linesWith("TAKING SCREENSHOT"), 1u);
    pumpAll();
    EXPECT_EQ(linesWith("Cloud SAVING - 44 - with screenshot = "), 1u);
    EXPECT_EQ(linesWith("Cloud SAVING - 55 - success"), 1u);
    const auto games = local().listSavedGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].name, name);
    EXPECT_EQ(games[0].playedSeconds, 3723.0);
    EXPECT_TRUE(games[0].description.starts_with("Saved game at "));
    std::vector<uint8_t> cloud;
    ASSERT_TRUE(local().readSavedGame(name, cloud));
    EXPECT_EQ(cloud, newer) << "the real writer's bytes of the second save";
}

TEST_F(CloudSave, ASaveDuringAPendingOpenCommitsTheNewerBytesThenCommitsAgainAfterTheNextRender) {
    cGameSaveDataBH* s = SaveWorld::slot(0);
    ASSERT_TRUE(s->save());
    GP::OnPostRender_FromCamera(); // the open is under way
    // This save replaces the bytes of the request whose open is already pending and asks for a new
    // screenshot. The open's answer then commits the new bytes without a cover, and the request
    // stays alive for the next render, which brings the second screenshot and commit.
    SaveWorld::player(0)->mInventory->addItem(DBItemBH::rGold, 5, false, false);
    ASSERT_TRUE(s->save());
    const std::vector<uint8_t> newer = fileBytes(0);
    pumpAll();
    EXPECT_EQ(linesWith("Cloud SAVING - 44 - with screenshot = False"), 1u) << "no cover: its screenshot is not taken";
    std::vector<uint8_t> cloud;
    ASSERT_TRUE(local().readSavedGame(s->mAndroidGooglePlay_Filename, cloud));
    EXPECT_EQ(cloud, newer);
    GP::OnPostRender_FromCamera();
    pumpAll();
    EXPECT_EQ(linesWith("TAKING SCREENSHOT"), 2u);
    EXPECT_EQ(linesWith("Cloud SAVING - 55 - success"), 2u);
    // Emptied so that the second comparison cannot pass on what the first read left behind.
    cloud.clear();
    ASSERT_TRUE(local().readSavedGame(s->mAndroidGooglePlay_Filename, cloud));
    EXPECT_EQ(cloud, newer) << "the second commit carries the newer bytes too, not an emptied buffer";
}

// The save's bytes are made on the writer's thread, which may still be busy with another file when the save's
// cloud game opens: the commit waits for them on later frames, without holding the frame, and carries them.
TEST_F(CloudSave, ACloudGameOpenedBeforeItsSaveIsMadeCommitsTheBytesOnceTheyAre) {
    // The test holds this mutex, so the builder of busy.bin blocks on the writer's thread and the
    // slot's save has to queue behind it.
    std::mutex gate;
    std::unique_lock<std::mutex> held(gate);
    pf::Files::buildAndWriteAllBytesAtomicLater("busy.bin", [&gate] {
        std::lock_guard<std::mutex> pass(gate);
        return std::vector<uint8_t>{1};
    });
    cGameSaveDataBH* s = SaveWorld::slot(0);
    ASSERT_TRUE(s->save());
    GP::OnPostRender_FromCamera();
    // A plain pump and not pumpAll, which first waits for all writes and would never return while
    // the gate is held.
    local().pump(); // the open answers while the writer is held
    gp().updateManual();
    EXPECT_EQ(linesWith("Cloud SAVING - 44"), 0u) << "nothing to commit yet";
    EXPECT_TRUE(gp().cloudSave_IsInFlight());
    // save() returned true although nothing is on disk yet: here true means the write was
    // accepted, and the result stays at writing until the writer gets to it.
    EXPECT_EQ(s->mLastSaveResult, cGameSaveDataBH::SAVERESULT_WRITING);

    // The order matters: the writer must be let go before its writes can be waited for, and the
    // bytes must exist before updateManual looks for them. It is updateManual that starts the
    // commit; pumpAll only delivers the answer.
    held.unlock();
    pf::Files::waitForWrites();
    gp().updateManual();
    pumpAll();
    EXPECT_EQ(linesWith("Cloud SAVING - 44"), 1u);
    EXPECT_EQ(linesWith("Cloud SAVING - 55 - success"), 1u);
    std::vector<uint8_t> cloud;
    ASSERT_TRUE(local().readSavedGame(s->mAndroidGooglePlay_Filename, cloud));
    EXPECT_EQ(cloud, fileBytes(0));
}

// After its commit a request keeps neither the save nor the screen: the next save brings its own.
TEST_F(CloudSave, EverySaveAfterACommitCarriesItsOwnBytes) {
    cGameSaveDataBH* s = SaveWorld::slot(0);
    // The slot's gold grows by 3 and then by 11 more, so each round's bytes differ, and a buffer
    // kept from the first commit would fail the second comparison. Both rounds write to the same
    // cloud name.
    for (int gold : {3, 11}) {
        SCOPED_TRACE(gold);
        SaveWorld::player(0)->mInventory->addItem(DBItemBH::rGold, gold, false, false);
        ASSERT_TRUE(s->save());
        const std::vector<uint8_t> bytes = fileBytes(0);
        GP::OnPostRender_FromCamera();
        pumpAll();
        std::vector<uint8_t> cloud;
        ASSERT_TRUE(local().readSavedGame(s->mAndroidGooglePlay_Filename, cloud));
        EXPECT_EQ(cloud, bytes);
    }
    EXPECT_EQ(linesWith("Cloud SAVING - 55 - success"), 2u);
}

// A new game that cannot be written does not exist, in the cloud either; made again once the folder can hold
// it, its cloud copy is its file.
TEST_F(CloudSave, ANewGameGetsItsCloudCopyOnlyOnceItsFileIsOnDisk) {
    const std::filesystem::path saveFolder = world.dataDir / "SaveData";
    cGameSaveDataBH* s = SaveWorld::slot(0);
    // The fixture left the game running, while a new game is created from the main menu.
    cCore::setIsInMainMenu();
    std::filesystem::remove_all(saveFolder);
    // Where the save folder belongs there is a file: the slot cannot be written, the cloud still can.
    std::ofstream(saveFolder) << "not a folder";
    EXPECT_FALSE(cNewGameManager::mInstance->newGame_Create(s, true));
    EXPECT_EQ(cGameSaveManager::mLastSaveCurrentGameResult, cGameSaveManager::SAVECURRENT_FAILED);
    // Rendered and pumped although the creation failed, so that a request made by mistake would
    // have its chance to show up in the checks below.
    GP::OnPostRender_FromCamera();
    pumpAll();
    EXPECT_EQ(linesWith("TAKING SCREENSHOT"), 0u) << "no cloud request was made";
    EXPECT_FALSE(s->mAndroidGooglePlay_HasFilenameBeenResolved) << "no cloud game was named for it";
    EXPECT_TRUE(local().listSavedGames().empty());

    // Only the blocking file is removed. The folder itself is not put back here, so the next
    // creation has to make it.
    std::filesystem::remove(saveFolder);
    ASSERT_TRUE(cNewGameManager::mInstance->newGame_Create(s, true));
    GP::OnPostRender_FromCamera();
    pumpAll();
    ASSERT_EQ(local().listSavedGames().size(), 1u);
    std::vector<uint8_t> cloud;
    ASSERT_TRUE(local().readSavedGame(s->mAndroidGooglePlay_Filename, cloud));
    EXPECT_EQ(cloud, fileBytes(0));
}

TEST_F(CloudSave, SignedOutANamelessSlotMakesNoRequestAndANamedOneEndsSilentlyAtTheOpen) {
    GP::request_SignOut();
    cGameSaveDataBH* s = SaveWorld::slot(0);
    // The local save succeeds whether or not the player is signed in. Only the cloud part is
    // dropped, since a slot gets its cloud name while signed in.
    ASSERT_TRUE(s->save());
    EXPECT_FALSE(s->mAndroidGooglePlay_HasFilenameBeenResolved);
    GP::OnPostRender_FromCamera();
    EXPECT_EQ(linesWith("TAKING SCREENSHOT"), 0u);

    // With a name already resolved the save does make a request, and it is the open that fails for
    // want of a sign-in.
    s->mAndroidGooglePlay_Filename = "VellmoorIII1";
    s->mAndroidGooglePlay_HasFilenameBeenResolved = true;
    ASSERT_TRUE(s->save());
    GP::OnPostRender_FromCamera();
    pumpAll();
    // The spelling is that of the logged text and has to match it letter for letter.
    EXPECT_EQ(linesWith("Clous save 888"), 1u);
    EXPECT_TRUE(local().listSavedGames().empty());
    EXPECT_TRUE(boxes().empty()) << "a failed cloud save is only logged";
}

TEST_F(CloudSave, AStaleOpenNeverCommitsIntoAnotherSlotsCloudGameNorBecomesALoad) {
    cGameSaveDataBH* a = SaveWorld::slot(0);
    cGameSaveDataBH* b = SaveWorld::slot(1);
    ASSERT_TRUE(a->save());
    GP::OnPostRender_FromCamera(); // slot 0's open is under way
    b->mAndroidGooglePlay_Filename = "VellmoorIIIother";
    b->mAndroidGooglePlay_HasFilenameBeenResolved = true;
    // Makes slot 1's request the current one while slot 0's open is unanswered. Were that answer
    // accepted, these three bytes would end up in slot 0's cloud game. No render follows, so slot
    // 1's own open is not started and the cloud stays empty.
    gp().cloudSave_RequestSave(b, {1, 2, 3});
    local().pump(); // slot 0's open answers while slot 1's request is current
    EXPECT_EQ(linesWith("ignored a stale open answer of the save request"), 1u);
    EXPECT_EQ(linesWith("Cloud SAVING - 44"), 0u);
    pumpAll();
    EXPECT_TRUE(local().listSavedGames().empty());

    // A save's open answering after the chooser started a load is ignored too.
    ASSERT_TRUE(a->save());
    GP::OnPostRender_FromCamera();
    // The chooser ends without a choice, so any load line in the log could only come from the
    // save's open being mistaken for the load's.
    local().scriptChooser(pf::ChooserStatus::Cancelled);
    GP::cloudSave_ShowUI();
    pumpAll();
    EXPECT_EQ(linesWith("ignored a stale open answer of the save request"), 2u);
    EXPECT_EQ(linesWith("Cloud - Load game request"), 0u);
    EXPECT_TRUE(local().listSavedGames().empty());
}

TEST_F(CloudSave, DeletingByNameOpensThenDeletesThatGameOnly) {
    putCloudGame("VellmoorIIIa");
    putCloudGame("VellmoorIIIb");
    GP::DeleteGameData("VellmoorIIIa");
    // An empty name deletes nothing, and must not disturb the deletion requested just before it.
    GP::DeleteGameData("");
    EXPECT_EQ(local().listSavedGames().size(), 2u) << "nothing until the open answers";
    pumpAll();
    const auto games = local().listSavedGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].name, "VellmoorIIIb");
}

// ---- Loading ----

TEST_F(CloudSave, AChosenGameLoadsIntoItsSlotTheFirstEmptyOneOrTheCloudOnlyRecord) {
    putCloudGame("VellmoorIIIcloud");
    // A slot with the same cloud name wins even when it holds a valid game. Otherwise the lowest
    // invalid slot is used: with 0 and 1 valid, that is 2. With all four taken and none of that
    // name, the game goes to the record at index 5, outside the slots 0 to 3.
    struct Case {
        const char* what;
        std::vector<int> validSlots;
        int namedSlot; // the slot already holding this cloud name, or -1
        int wantIndex;
    } cases[] = {
        {"the slot with that cloud name", {0, 1, 2, 3}, 2, 2},
        {"the first slot without a valid game", {0, 1}, -1, 2},
        {"all four slots hold games", {0, 1, 2, 3}, -1, 5},
    };
    for (const Case& c : cases) {
        // Each load leaves its slot valid and named. Without this reset, slot 2, filled by the
        // second case, would match by name in the third, which would then end at 2 instead of 5.
        for (int i = 0; i < 4; i++) {
            cGameSaveDataBH* s = SaveWorld::slot(i);
            s->mValidState = cGameSaveData::VALIDSTATE_INVALID;
            s->mAndroidGooglePlay_HasFilenameBeenResolved = false;
            s->mAndroidGooglePlay_Filename.clear();
        }
        for (int i : c.validSlots)
            SaveWorld::slot(i)->mValidState = cGameSaveData::VALIDSTATE_VALID;
        if (c.namedSlot >= 0) {
            SaveWorld::slot(c.namedSlot)->mAndroidGooglePlay_Filename = "VellmoorIIIcloud";
            SaveWorld::slot(c.namedSlot)->mAndroidGooglePlay_HasFilenameBeenResolved = true;
        }
        local().scriptChooser(pf::ChooserStatus::Selected, "VellmoorIIIcloud");
        GP::cloudSave_ShowUI();
        pumpAll();
        ASSERT_NE(cGameSaveManager::mCurrentGameSave, nullptr) << c.what;
        EXPECT_EQ(cGameSaveManager::mCurrentGameSave->mIndexInContainer_, c.wantIndex) << c.what;
        EXPECT_TRUE(cGameSaveManager::mCurrentGameSave->isValid()) << c.what;
        EXPECT_EQ(cGameSaveManager::mCurrentGameSave->mAndroidGooglePlay_Filename, "VellmoorIIIcloud") << c.what;
        EXPECT_TRUE(boxes().empty()) << c.what << ": no wait box is left";
    }
    EXPECT_EQ(gp().mGameSaveData_IfCannotResolveMainOne->mIndexInContainer_, 5);
    EXPECT_TRUE(gp().mGameSaveData_IfCannotResolveMainOne->mIsGooglePlayGames_CLOUDONLY_Save);
    // One line for each of the three cases, so every load really fetched its bytes.
    EXPECT_EQ(linesWith("CLOUD LOAD - got bytes!"), 3u);
}

TEST_F(CloudSave, ThroughTheMainMenuWindowAChosenGameAsksForTheFadeIntoTheGame) {
    putCloudGame("VellmoorIIIcloud");
    // Has to exist before the load finishes, since it is the window that is asked to fade. The
    // load itself does not need it: the cases of the previous test run without one.
    auto& window = *pf::Object::create("menu")->addComponent<cWindow_MainMenu_GameSaveSlots>();
    local().scriptChooser(pf::ChooserStatus::Selected, "VellmoorIIIcloud");
    GP::cloudSave_ShowUI();
    local().pump(); // chosen: the wait box shows while the game is opened
    EXPECT_EQ(boxes(), (std::vector<std::string>{std::string(GP::TEXT_CLOUDSAVE_LOADING_1)}));
    pumpAll();
    EXPECT_EQ(window.mCurrentState, cWindow_MainMenu_GameSaveSlots::STATE_FADINGOUT_TO_ENTER_GAME);
}

TEST_F(CloudSave, ClosedChooserFailedOpenFailedReadAndABadGameEachEndAsTheirOwn) {
    putCloudGame("VellmoorIIIcloud");
    // Three bytes that the services open and read without an error but that do not make a game, so
    // the failure comes only when the slot tries to read them.
    ASSERT_TRUE(local().writeSavedGame("VellmoorIIIbroken", {18, 0, 0}, "d", 1, {}));
    using Op = pf::LocalGameServices::Op;
    struct Case {
        const char* what;
        pf::ChooserStatus status;
        const char* name;
        Op failing;
        std::vector<std::string> boxes;
        const char* logLine;
    } cases[] = {
        {"closed chooser", pf::ChooserStatus::Cancelled, "", Op::Count, {}, "ERROR! =UserClosedUI"},
        {"failed open",
         pf::ChooserStatus::Selected,
         "VellmoorIIIcloud",
         Op::Open,
         {std::string(GP::TEXT_CLOUDSAVE_LOADING_FAILED)},
         "Clous save 888"},
        {"failed read",
         pf::ChooserStatus::Selected,
         "VellmoorIIIcloud",
         Op::Read,
         {std::string(GP::TEXT_CLOUDSAVE_LOADING_FAILED)},
         "CLOUD LOAD - error"},
        {"a game that does not read",
         pf::ChooserStatus::Selected,
         "VellmoorIIIbroken",
         Op::Count,
         {std::string(GP::TEXT_CLOUDSAVE_LOADING_FAILED_2)},
         "CLOUD LOAD - got bytes!"},
    };
    // Slot 1 holds a game of its own on disk, which a failed load must leave as it was.
    SaveWorld::slot(0)->mValidState = cGameSaveData::VALIDSTATE_VALID;
    cGameSaveManager::setCurrentGameSaveIndex(1);
    ASSERT_TRUE(SaveWorld::slot(1)->save());
    // Taken once before the loop and compared after every case, so damage done by any one of the
    // failed loads shows.
    const std::vector<uint8_t> slot1 = fileBytes(1);
    for (const Case& c : cases) {
        // Puts away the boxes of the previous case, so that the list compared below holds only
        // this case's. The wait box is in none of the expected lists: it must be gone once the
        // load has failed.
        for (const cWindow_Message_Entry* e : testsupport::queuedMessages())
            const_cast<cWindow_Message_Entry*>(e)->mIsActive = false;
        // Slot 0 is marked valid, so marking slot 1 invalid makes it the target of the load,
        // although its file still holds a good game. The header flag is cleared as well, so that a
        // later re-read can be noticed.
        SaveWorld::slot(1)->mValidState = cGameSaveData::VALIDSTATE_INVALID; // the first empty slot
        SaveWorld::slot(1)->mHasHeaderBeenLoaded = false;
        // A new window for each case, so the state checked below was not left by an earlier one.
        auto& window = *pf::Object::create("menu")->addComponent<cWindow_MainMenu_GameSaveSlots>();
        // Op::Count stands for no operation in this table, so nothing is made to fail for those
        // cases.
        if (c.failing != Op::Count) local().failNext(c.failing);
        local().scriptChooser(c.status, c.name);
        GP::cloudSave_ShowUI();
        pumpAll();
        EXPECT_EQ(boxes(), c.boxes) << c.what;
        EXPECT_GE(linesWith(c.logLine), 1u) << c.what;
        EXPECT_NE(window.mCurrentState, cWindow_MainMenu_GameSaveSlots::STATE_FADINGOUT_TO_ENTER_GAME) << c.what;
        EXPECT_EQ(fileBytes(1), slot1) << c.what << ": the slot's own file is untouched";
    }
    // After the bad game the slot's header was read again from its own file.
    EXPECT_TRUE(SaveWorld::slot(1)->mHasHeaderBeenLoaded);
    // Both flags were cleared at the start of the last case, so they show what that case did. The
    // bad game must therefore stay last in the table.
    EXPECT_TRUE(SaveWorld::slot(1)->isValid());
}

} // namespace
