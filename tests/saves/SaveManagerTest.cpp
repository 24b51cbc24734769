// The save manager over the loaded game: the save gate as one table, autosave timing, and deleting a slot.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "SaveWorld.h"
#include "core/cGameTimer.h"
#include "entities/cWaypointCurrentlyFollowing.h"
#include "entities/cWaypointData.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "saves/cPlatform.h"
#include "story/cDialogueManager.h"
#include "support/LogCapture.h"
#include "world/cMapManager.h"

namespace {
using savesfixture::SaveWorld;

// Overrides only the platform's answer on saving; the rest of cPlatform is inherited unchanged.
class RefusingPlatform : public cPlatform {
public:
    bool canSaveGame() override { return false; }
};
// The table's lambdas are stored as plain function pointers and so can't capture anything; this
// global is how the "platform refuses" case reaches an object that lives inside the test body.
RefusingPlatform* gRefusing = nullptr;

class SaveManager : public ::testing::Test {
protected:
    // Declared before the world, so it is built first and destroyed last, and spans the world's
    // loading and teardown.
    testsupport::LogCapture mLog;
    SaveWorld world;
    // Tests hand its address to a character's waypoint override. It is destroyed before the world,
    // so a test that sets such an override resets it before ending.
    cWaypointData route;

    void SetUp() override {
        SaveWorld::newGame();
        cCore::setIsInGame();
        SaveWorld::player(0)->setActive(true);
    }
    void TearDown() override {
        // These are statics that outlive the fixture; a value left here could leak into whichever
        // test runs next.
        cDialogueManager::mCurrentState = cDialogueManager::STATE_INACTIVE;
        cMapManager::mChangingMapWithFade_TargetMapPosition.reset();
        cGameSettings::MODE_PERMADEATH = false;
        pf::setLocalNowForTest(nullptr);
    }
    // Saves written and reported so far (the writes still on their way are settled first).
    size_t saves() const {
        // The count covers the whole captured log since the fixture was built, so a caller either
        // knows its starting number or compares with an earlier count.
        cGameSaveManager::saveWrites_Finish();
        size_t n = 0;
        for (const auto& [level, line] : mLog.lines)
            n += line == "Game saved!";
        return n;
    }
};

} // namespace

// One state of the game and whether the save gate lets a save through in it.
struct GateCase {
    const char* name;
    // The table is built before any fixture exists, so each case receives the character and the
    // route as arguments when it runs.
    void (*arrange)(cEntity* e, cWaypointData* route);
    bool allowed;
};
static const GateCase kGateCases[] = {
    {"playing", [](cEntity*, cWaypointData*) {}, true},
    {"main menu, nobody active",
     [](cEntity* e, cWaypointData*) {
         // This leaves the menu state and an inactive character behind; SetUp puts both back for
         // the next case.
         cCore::setIsInMainMenu();
         e->setActive(false);
     },
     true},
    {"dialogue",
     [](cEntity*, cWaypointData*) { cDialogueManager::mCurrentState = cDialogueManager::STATE_PROCESSING_CURRENT; },
     false},
    {"platform refuses", [](cEntity*, cWaypointData*) { cPlatform::mInstance = gRefusing; }, false},
    {"dead party", [](cEntity* e, cWaypointData*) { e->mIsDead = true; }, false},
    {"dead party, permanent death running",
     [](cEntity* e, cWaypointData*) {
         // Permanent death alone doesn't open the gate for a dead party: the save must also be
         // marked complete. The next case differs from this one by that single flag and is
         // allowed.
         e->mIsDead = true;
         cGameSettings::MODE_PERMADEATH = true;
     },
     false},
    {"dead party, permanent death ended",
     [](cEntity* e, cWaypointData*) {
         e->mIsDead = true;
         cGameSettings::MODE_PERMADEATH = true;
         cGameSaveManager::mCurrentGameSave->mPermaDeath_Complete = true;
     },
     true},
    {"map change, even after permanent death",
     [](cEntity* e, cWaypointData*) {
         e->mIsDead = true;
         cGameSettings::MODE_PERMADEATH = true;
         cGameSaveManager::mCurrentGameSave->mPermaDeath_Complete = true;
         // The lines above repeat the state that was just allowed, so the refusal here can only
         // come from the pending map change.
         cMapManager::mChangingMapWithFade_TargetMapPosition = std::make_unique<cMapPosition>(1.5f, 1.5f, 0);
     },
     false},
    {"on a route",
     [](cEntity* e, cWaypointData* r) {
         // waypoint_Get() goes first because the next line uses mWaypoint_Following directly, a
         // pointer that may be null, as the check in the test's clean-up shows.
         e->waypoint_Get()->mCurrent_Override = std::make_unique<cWaypointCurrentlyFollowing_Sub>();
         e->mWaypoint_Following->mCurrent_Override->mWaypointData = r;
     },
     false},
};

class SaveGate : public SaveManager, public ::testing::WithParamInterface<GateCase> {};

// Each case checks that the gate's own answer, the return value of the save, the number of logged
// saves and the stored result all agree. They are EXPECTs, so a failed one still lets the clean-up
// at the end run.
TEST_P(SaveGate, AllowsOnlyWhenAPlayableSaveCanBeWritten) {
    const GateCase& c = GetParam();
    RefusingPlatform refusing;
    gRefusing = &refusing;
    // Must be read before arrange(), which may replace the instance.
    cPlatform* real = cPlatform::mInstance;
    cEntity* e = SaveWorld::player(0);
    c.arrange(e, &route);
    EXPECT_EQ(cGameSaveManager::gameSave_CanSaveGame(), c.allowed);
    // Taken after arrange(), so only the save attempt below can change the difference: 1 when
    // allowed, 0 when refused.
    const size_t before = saves();
    EXPECT_EQ(cGameSaveManager::saveCurrentGame(false, false), c.allowed);
    EXPECT_EQ(saves() - before, c.allowed ? 1u : 0u);
    EXPECT_EQ(cGameSaveManager::mLastSaveCurrentGameResult,
              c.allowed ? cGameSaveManager::SAVECURRENT_SAVED : cGameSaveManager::SAVECURRENT_REFUSED);
    // The refusing platform is a local, so the real one has to be back before this body returns
    // and the world is torn down.
    cPlatform::mInstance = real;
    gRefusing = nullptr;
    if (e->mWaypoint_Following) e->mWaypoint_Following->mCurrent_Override.reset();
    e->mIsDead = false;
    cGameSaveManager::mCurrentGameSave->mPermaDeath_Complete = false;
}

INSTANTIATE_TEST_SUITE_P(SaveManager, SaveGate, ::testing::ValuesIn(kGateCases),
                         [](const ::testing::TestParamInfo<GateCase>& i) {
                             std::string n;
                             // GoogleTest doesn't accept spaces or commas in a parameter name, so
                             // only letters and digits are kept: "on a route" becomes "onaroute".
                             // Names in the table must still differ after this. The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (const char* p = i.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

TEST_F(SaveManager, AutosaveComesTenSecondsInThenEvery240AndStandsStillWhilePaused) {
    // A half is exact in binary, so the repeated steps add up without rounding drift.
    constexpr float dt = 0.5f;
    auto run = [](float seconds) {
        // The small margin keeps the end point out of the loop: run(9.5f) makes 19 steps, with t
        // from 0 to 9.0. Durations should be multiples of dt.
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            cGameSaveManager::autoSave_UpdateWithDelta(dt);
    };
    cGameSaveManager::autoSave_SecondsTillAutoSave = 10.0f;
    // 19 steps leave 0.5 s of the 10, so the single step that follows is the one that saves.
    run(9.5f);
    EXPECT_EQ(saves(), 0u);
    run(0.5f);
    EXPECT_EQ(saves(), 1u);
    // Entering the game restarts the countdown at 240 s.
    cGameSaveManager::autoSave_ResetCount();
    run(239.5f);
    EXPECT_EQ(saves(), 1u);
    run(0.5f);
    EXPECT_EQ(saves(), 2u);

    // Paused (a menu), neither clock moves.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, true);
    // Long enough for two full 240 s countdowns, so a clock that still ran would show up as extra
    // saves.
    run(600.0f);
    EXPECT_EQ(saves(), 2u);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, false);

    // A request saves in the next update; another 2 s later is refused, one after 3 s goes through.
    cGameSaveManager::autoSave_Request(true);
    run(0.5f);
    EXPECT_EQ(saves(), 3u);
    run(1.5f);
    cGameSaveManager::autoSave_Request(true);
    run(0.5f);
    EXPECT_EQ(saves(), 3u);
    bool refusedLogged = false;
    for (const auto& [level, line] : mLog.lines)
        refusedLogged |= line == "Cannot autosave, called too soon since last time!";
    EXPECT_TRUE(refusedLogged);
    // The third request comes 1.5 s after the refused one, less than the 2 s that was too soon for
    // that one. Its success shows that a refusal doesn't restart the wait.
    run(1.0f);
    cGameSaveManager::autoSave_Request(true);
    run(0.5f);
    EXPECT_EQ(saves(), 4u);

    // A refused autosave waits the full 240 s again.
    cDialogueManager::mCurrentState = cDialogueManager::STATE_PROCESSING_CURRENT;
    // Exactly one step away, so the autosave falls due while the dialogue is still open.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 0.5f;
    run(0.5f);
    cDialogueManager::mCurrentState = cDialogueManager::STATE_INACTIVE;
    EXPECT_FLOAT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, cGameSettings::AUTOSAVE_DELAY_SECONDS);
    EXPECT_EQ(saves(), 4u);
}

TEST_F(SaveManager, DeletingOnPCArchivesTheFileUnderAStampedName) {
    ASSERT_TRUE(cGameSaveManager::saveCurrentGame(false, false));
    // In the archive name the third field is padded and comes before the unpadded second: 2026, 3,
    // 7 gives 2026-07-3, and 9, 5, 4 gives 09-05-04.
    const pf::LocalTime fixed{2026, 3, 7, 9, 5, 4, 0, 0};
    pf::setLocalNowForTest(&fixed);
    // The probe has the same seed, so its first draw predicts the number in the name. This holds
    // only while the deletion's draw is the first from the global generator after seeding and uses
    // the same range.
    pf::Random::global().seed(11);
    pf::Random probe(11);
    const int number = static_cast<int>(probe.range(0, 1000));
    cGameSaveManager::deleteCurrentGame();
    cGameSaveDataBH* s = SaveWorld::slot(0);
    EXPECT_FALSE(pf::Files::exists(s->getFilePath()));
    EXPECT_EQ(s->mValidState, cGameSaveData::VALIDSTATE_INVALID);
    const std::string archive = "gameBin5_0_DEL_2026-07-3--09-05-04_" + std::to_string(number) + ".txt";
    EXPECT_TRUE(pf::Files::exists(s->getPath_ForDeletePC(archive))) << archive;
    EXPECT_EQ(pf::Files::list(s->getPath_ForDeletePC("")).size(), 1u);
    // A slot with no file moves nothing, and the folder is still there.
    cGameSaveManager::deleteCurrentGame();
    EXPECT_EQ(pf::Files::list(s->getPath_ForDeletePC("")).size(), 1u);
}

// The registry of the save's three characters: each question answered from the new game's own entities.
TEST_F(SaveManager, TheCharacterRegistryAnswersByPlaceTypeAndState) {
    using M = cGameSaveManager;
    cEntity* main = SaveWorld::player(0);
    cEntity* second = SaveWorld::player(1);
    cEntity* companion = SaveWorld::player(2);
    ASSERT_TRUE(main && second && companion);
    // Both ends just outside the valid indexes give null.
    EXPECT_EQ(M::playerEntity_GetSafe(-1, true), nullptr);
    EXPECT_EQ(M::playerEntity_GetSafe(M::MAX_ENTITIES, true), nullptr);
    EXPECT_EQ(M::playerEntity_GetFromPlayerType(cPlayerData::TYPE_AI_COMPANION), companion);
    EXPECT_EQ(M::playerEntity_GetFromPlayerType(cPlayerData::TYPE_NULL), nullptr);

    // The new game's companion waits, not yet unlocked, on its map.
    M::mPlayerEntitiesInGameSave_Companion = nullptr;
    // The pointer was cleared first, so the lookup has to find the companion itself.
    M::playerEntity_FindAndSetCompanionEntity_FromGameLoad();
    ASSERT_EQ(M::mPlayerEntitiesInGameSave_Companion, companion);
    companion->setActive(true);
    // As the checks below show, the first flag leaves out a dead companion, the second one that is
    // still locked, and the third an inactive one.
    EXPECT_EQ(M::playerEntity_GetFirstCompanionEntity(true, false, true), companion);
    EXPECT_EQ(M::playerEntity_GetFirstCompanionEntity(true, true, true), nullptr);
    companion->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP;
    EXPECT_EQ(M::playerEntity_GetFirstCompanionEntity(true, true, true), companion);
    companion->mIsDead = true;
    EXPECT_EQ(M::playerEntity_GetFirstCompanionEntity(true, true, true), nullptr);
    EXPECT_EQ(M::playerEntity_GetFirstCompanionEntity(false, true, true), companion);
    companion->setActive(false);
    EXPECT_EQ(M::playerEntity_GetFirstCompanionEntity(false, true, true), nullptr);
    EXPECT_EQ(M::playerEntity_GetFirstCompanionEntity(false, true, false), companion);
    companion->mPlayerData->mPlayerState = cPlayerData::STATE_INACTIVE_NOTPARTOFGAME;
    // Even with every filter off, a companion that isn't part of the game is not returned.
    EXPECT_EQ(M::playerEntity_GetFirstCompanionEntity(false, false, false), nullptr);
    companion->mIsDead = false;

    // Only the active, living main character passes; with it dead the answer is none.
    EXPECT_EQ(M::playerEntity_GetAllActive_Slow(true), std::vector<cEntity*>{main});
    main->mIsDead = true;
    EXPECT_TRUE(M::playerEntity_GetAllActive_Slow(true).empty());
    EXPECT_EQ(M::playerEntity_GetAllActive_Slow(false), std::vector<cEntity*>{main});
    main->mIsDead = false;

    EXPECT_FALSE(M::playerEntity_AreAnyFollowingAWaypoint());
    // The second character was absent from the active list above, so this shows that the question
    // covers inactive ones too.
    second->waypoint_Get()->mCurrent_Override = std::make_unique<cWaypointCurrentlyFollowing_Sub>();
    second->mWaypoint_Following->mCurrent_Override->mWaypointData = &route;
    EXPECT_TRUE(M::playerEntity_AreAnyFollowingAWaypoint());
    second->mWaypoint_Following->mCurrent_Override.reset();
}

// Slots chosen by their cloud saved game's name, and the reset that forgets those names.
TEST_F(SaveManager, ACloudNameFindsItsResolvedSlotOrTheFirstFreeOne) {
    using M = cGameSaveManager;
    // With all four slots valid there is no free one to fall back on.
    for (int i = 0; i < 4; i++)
        SaveWorld::slot(i)->setValidState_Valid();
    SaveWorld::slot(2)->mAndroidGooglePlay_Filename = "g2";
    // The name matches but isn't resolved yet, so it doesn't count, and no slot is free.
    EXPECT_EQ(M::findFromGooglePlayFileName("g2", true), nullptr);
    SaveWorld::slot(2)->mAndroidGooglePlay_HasFilenameBeenResolved = true;
    EXPECT_EQ(M::findFromGooglePlayFileName("g2", false), SaveWorld::slot(2));
    EXPECT_EQ(M::findFromGooglePlayFileName("g9", false), nullptr);
    // Now the only free slot, which an unknown name gets when the second argument is true.
    SaveWorld::slot(3)->setValidState_Invalid();
    EXPECT_EQ(M::findFromGooglePlayFileName("g9", true), SaveWorld::slot(3));
    // A reset leaves the name: the slot keeps writing to the same cloud game.
    SaveWorld::slot(2)->reset();
    EXPECT_EQ(SaveWorld::slot(2)->mAndroidGooglePlay_Filename, "g2");
    EXPECT_FALSE(SaveWorld::slot(2)->mAndroidGooglePlay_HasFilenameBeenResolved);
    // Set again so that the check after resetFromLoad() proves the flag was cleared there.
    SaveWorld::slot(2)->mAndroidGooglePlay_HasFilenameBeenResolved = true;
    M::resetFromLoad();
    EXPECT_EQ(SaveWorld::slot(2)->mAndroidGooglePlay_Filename, "");
    EXPECT_FALSE(SaveWorld::slot(2)->mAndroidGooglePlay_HasFilenameBeenResolved);
    M::setCurrentGameSaveIndex_GS(nullptr, SaveWorld::slot(1));
    EXPECT_EQ(M::mCurrentGameSave, SaveWorld::slot(1));
    M::setCurrentGameSaveIndex(3);
    EXPECT_EQ(M::mCurrentGameSave, SaveWorld::slot(3));
}

// With autosave switched off a due autosave only restarts the countdown; a request that is not low priority is
// never held back by the safeguard.
TEST_F(SaveManager, AutosaveOffOnlyRestartsTheCountdownAndAnUrgentRequestSkipsTheSafeguard) {
    const size_t before = saves();
    cGameSettings::AUTOSAVE_ENABLED = false;
    // Less than one 0.5 s step, so a single update makes it due.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 0.25f;
    cGameSaveManager::autoSave_UpdateWithDelta(0.5f);
    cGameSettings::AUTOSAVE_ENABLED = true;
    EXPECT_EQ(saves(), before);
    EXPECT_FLOAT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, cGameSettings::AUTOSAVE_DELAY_SECONDS);
    cGameSaveManager::autoSave_Request(true);
    cGameSaveManager::autoSave_UpdateWithDelta(0.5f);
    EXPECT_EQ(saves(), before + 1);
    // Only one update has passed since the last save, soon enough for a low priority request to be
    // refused. The request itself doesn't save: it sets the countdown to zero and the cooldown to
    // its full value, and the next update writes the file.
    cGameSaveManager::autoSave_Request(false);
    EXPECT_FLOAT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, 0.0f);
    EXPECT_FLOAT_EQ(cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown,
                    cGameSaveManager::AUTOSAVE_SAFEGUARD_AUTOSAVECOOLDOWN);
    cGameSaveManager::autoSave_UpdateWithDelta(0.5f);
    EXPECT_EQ(saves(), before + 2);
}
