// Save files of every version from 7 to 18, written by the fixture writer from one late game and read back
// through the version branches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveWorld.h"
#include "content/DBItemBH.h"
#include "support/LogCapture.h"
#include "tools/respack/cSaveFileWriter.h"

namespace {
using respack::cSaveFileWriter;
using savesfixture::SaveWorld;

class SaveVersions : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    SaveWorld world;

    void SetUp() override {
        SaveWorld::newGame();
        cEntity* e = SaveWorld::player(0);
        e->mPlayerData->mPlayerName = "Old Timer";
        e->mInventory->addItem(DBItemBH::rGold, 900, false, false);
        e->mPlayerData->mStatMP = 12;
        SaveWorld::slot(0)->mAndroidGooglePlay_HasFilenameBeenResolved = true;
        SaveWorld::slot(0)->mAndroidGooglePlay_Filename = "cloud-7";
        cGameSettings::MODE_SPEEDRUN = true;
        cGameSettings::SPEEDRUN_TIME_M = 41;
        cGameSettings::MODE_HARDMODE = true;
    }
    // The file read after a fresh game, as the main menu loads a slot.
    bool loadFresh(const std::vector<uint8_t>& b) {
        SaveWorld::newGame();
        cGameSettings::SPEEDRUN_TIME_M = 0;
        SaveWorld::slot(0)->mAndroidGooglePlay_Filename.clear();
        return SaveWorld::loadBytes(b);
    }
};

} // namespace

TEST_F(SaveVersions, VersionEighteenOfTheFixtureWriterIsTheGamesOwnFile) {
    EXPECT_EQ(cSaveFileWriter::write(18), SaveWorld::bytes());
}

TEST_F(SaveVersions, EachVersionLoadsWithItsOwnBranches) {
    for (int v = 7; v <= 18; v++) {
        SetUp();
        const std::vector<uint8_t> b = cSaveFileWriter::write(v);
        ASSERT_TRUE(loadFresh(b)) << "version " << v;
        const cGameSaveDataBH* s = SaveWorld::slot(0);
        const cEntity* e = SaveWorld::player(0);
        EXPECT_EQ(s->mLoadedEntityName, "Old Timer") << v;
        EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rGold), 1000) << v;
        EXPECT_EQ(s->mAndroidGooglePlay_Filename, v >= 9 ? "cloud-7" : "") << v;
        // Before 10 the new game's full mana stays.
        EXPECT_FLOAT_EQ(e->mPlayerData->mStatMP, v >= 10 ? 12.0f : e->mPlayerData->mStatTMP) << v;
        EXPECT_EQ(cGameSettings::MODE_SPEEDRUN, v >= 11) << v;
        EXPECT_EQ(cGameSettings::SPEEDRUN_TIME_M, v >= 11 ? 41 : 0) << v;
        // Hard mode lives in the file from 17; before, the new game's (off) stays and no previews show.
        EXPECT_EQ(cGameSettings::MODE_HARDMODE, v >= 17) << v;
        EXPECT_EQ(s->mMode_PreviewOnly_HardMode, v >= 17) << v;
        EXPECT_EQ(s->mMode_PreviewOnly_SpeedRun, v >= 17) << v;
        // An older file is written back as 18 at the next save and reads the same.
        const std::vector<uint8_t> again = SaveWorld::bytes();
        ASSERT_TRUE(loadFresh(again)) << v;
        EXPECT_EQ(SaveWorld::player(0)->mInventory->getQuantity(DBItemBH::rGold), 1000) << v;
    }
}

TEST_F(SaveVersions, FilesEndingAfterTheRoguelikeOrRecipesBlockLoadWithTheCompanionWaiting) {
    for (auto end : {cSaveFileWriter::End::AfterRogue, cSaveFileWriter::End::AfterRecipes}) {
        SetUp();
        const std::vector<uint8_t> b = cSaveFileWriter::write(18, end);
        mLog.lines.clear();
        ASSERT_TRUE(loadFresh(b));
        EXPECT_EQ(SaveWorld::player(2)->mPlayerData->mPlayerState, cPlayerData::STATE_WAITING_ON_MAP);
        const std::string line =
            end == cSaveFileWriter::End::AfterRogue ? "End of file rogue treasure bug" : "End of file recipe bug";
        bool seen = false;
        for (const auto& [level, l] : mLog.lines)
            seen |= l == line;
        EXPECT_TRUE(seen) << line;
    }
}

// Offsets counted by hand from the layout pin the writer and the reader apart: a change to either side that
// the other follows would still move these.
TEST_F(SaveVersions, AVersionEighteenFileHasItsHeaderAndFirstPlayerWhereTheLayoutSays) {
    const std::vector<uint8_t> b = SaveWorld::bytes();
    pf::BinaryReader r(b);
    EXPECT_EQ(r.readInt32(), 18);
    for (int i = 0; i < 5; i++)
        (void)r.readInt32();
    EXPECT_EQ(r.position(), 24u);
    EXPECT_FALSE(r.readBool());
    EXPECT_TRUE(r.readBool());  // hard mode
    EXPECT_FALSE(r.readBool()); // permanent death
    EXPECT_TRUE(r.readBool());  // speed run
    EXPECT_FALSE(r.readBool()); // roguelike
    (void)r.readInt32();
    EXPECT_EQ(r.readInt32(), 41);
    (void)r.readFloat();
    EXPECT_FALSE(r.readBool());
    EXPECT_EQ(r.position(), 42u);
    (void)r.readInt32();
    EXPECT_EQ(r.readString(), "Old Timer");
    EXPECT_EQ(r.position(), 46u + 1 + 9);
    for (int i = 0; i < 4; i++)
        (void)r.readInt32();
    EXPECT_EQ(r.readInt32(), cPlayerData::STATE_ACTIVE_IN_PARTY);
    EXPECT_EQ(r.readInt32(), cPlayerData::TYPE_MAIN_PLAYER);
    EXPECT_FLOAT_EQ(r.readFloat(), 366.5f);
    EXPECT_FLOAT_EQ(r.readFloat(), 702.5f);
    EXPECT_EQ(r.readInt32(), 1);
}
