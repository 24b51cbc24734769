// A saved game whose creature block is damaged, read from its slot's file as the main menu reads it: the load
// fails with the creature block's one line, and the file on disk stays byte for byte what it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "content/DBEntityBH.h"
#include "content/DBFactionBH.h"
#include "entities/cCreatureParty.h"
#include "platform/Files.h"
#include "support/LogCapture.h"

namespace {
using savesfixture::SaveWorld;

class CreatureBlockSave : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    SaveWorld world;

    size_t countLines(const std::string& s) const { return mLog.countHolding(s); }
    // A creature in the main hero's storage, so the first player's block holds one record.
    static void storeCreature(const std::string& name) {
        cEntity* hero = SaveWorld::player(0);
        auto c = std::make_unique<cCreatureParty>(nullptr);
        c->mEntityData = DBEntityBH::de_Rat_S;
        c->mFaction = DBFactionBH::rCreatureSameTeam;
        c->mName = name;
        c->mLevel = 4;
        c->mStatHP_Stored = 30.0f;
        c->mCreatureParty_BelongToPartyLeader = hero;
        cCreatureParty* kept = hero->mPlayerData->creatureParty_Adopt(std::move(c));
        hero->mPlayerData->creatureParty_Storage_Add(kept);
    }
    // Where the record's name string starts (its length byte), found by the name itself.
    static size_t nameAt(const std::vector<uint8_t>& b, const std::string& name) {
        const auto it = std::search(b.begin(), b.end(), name.begin(), name.end());
        return it == b.end() ? std::string::npos : static_cast<size_t>(it - b.begin()) - 1;
    }
};

} // namespace

TEST_F(CreatureBlockSave, ADamagedCreatureRecordFailsTheLoadWithOneLineAndLeavesTheFileAsItWas) {
    const std::string name = "Brindlewick";
    SaveWorld::newGame();
    storeCreature(name);
    const std::vector<uint8_t> good = SaveWorld::bytes();
    const size_t at = nameAt(good, name);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(good[at], name.size());
    const size_t bodyAt = at - 4, factionAt = at + 1 + name.size();
    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
    };
    // The record reads body, name, faction: ids that name no row, read straight from the player's file.
    const std::vector<Case> cases = {
        {"a faction id the table lacks", factionAt, 9999},
        {"a negative faction id", factionAt, -3},
        {"a body id the table lacks", bodyAt, 1 << 20},
        {"no body at all", bodyAt, -1},
        // After the faction: genetics, loyalty, then the state, which is alive, dead or revivable.
        {"a creature state that is none of the three", factionAt + 12, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bad = good;
        std::memcpy(bad.data() + c.offset, &c.value, sizeof c.value);
        ASSERT_TRUE(pf::Files::writeAllBytesAtomic(SaveWorld::slot(0)->getFilePath(), bad));
        SaveWorld::newGame();
        mLog.lines.clear();
        ASSERT_TRUE(cGameSaveManager::load_HeaderData(0, true));
        EXPECT_FALSE(cGameSaveManager::load_CurrentGameFully());
        EXPECT_EQ(mLog.countExactly("EXCEPTION!"), 1u) << mLog.text();
        EXPECT_EQ(mLog.countExactly("EXCEPTION WITH CREATURE!"), 1u) << mLog.text();
        std::vector<uint8_t> onDisk;
        ASSERT_TRUE(pf::Files::readAllBytes(SaveWorld::slot(0)->getFilePath(), onDisk));
        EXPECT_EQ(onDisk, bad) << "a failed load never writes the file";
    }
    // The same file undamaged loads, creature and all.
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(SaveWorld::slot(0)->getFilePath(), good));
    SaveWorld::newGame();
    ASSERT_TRUE(cGameSaveManager::load_HeaderData(0, true));
    ASSERT_TRUE(cGameSaveManager::load_CurrentGameFully());
    const cPlayerData* pd = SaveWorld::player(0)->mPlayerData;
    ASSERT_EQ(pd->mCreatureParty_Storage_Total, 1);
    EXPECT_EQ(pd->creatureParty_Storage_GetSafe(0)->mName, name);
}

// A creature whose body or faction row is missing (a body the table does not have yet) cannot be read back,
// so the save leaves it out instead of writing a record that would fail every later load of the slot.
TEST_F(CreatureBlockSave, ARecordTheReaderWouldRefuseIsNeverWritten) {
    SaveWorld::newGame();
    storeCreature("Keeper");
    cPlayerData* pd = SaveWorld::player(0)->mPlayerData;
    struct Bad {
        const char* name;
        bool noBody, noFaction;
    };
    for (const Bad& b : {Bad{"Bodiless", true, false}, Bad{"Factionless", false, true}}) {
        auto c = std::make_unique<cCreatureParty>(nullptr);
        c->mEntityData = b.noBody ? nullptr : DBEntityBH::de_Rat_S;
        c->mFaction = b.noFaction ? nullptr : DBFactionBH::rCreatureSameTeam;
        c->mName = b.name;
        c->mCreatureParty_BelongToPartyLeader = SaveWorld::player(0);
        pd->creatureParty_Storage_Add(pd->creatureParty_Adopt(std::move(c)));
    }
    storeCreature("Second");
    ASSERT_EQ(pd->mCreatureParty_Storage_Total, 4);
    const std::vector<uint8_t> saved = SaveWorld::bytes();
    EXPECT_EQ(countLines("not saved"), 2u);

    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(SaveWorld::slot(0)->getFilePath(), saved));
    SaveWorld::newGame();
    ASSERT_TRUE(cGameSaveManager::load_HeaderData(0, true));
    ASSERT_TRUE(cGameSaveManager::load_CurrentGameFully());
    const cPlayerData* loaded = SaveWorld::player(0)->mPlayerData;
    ASSERT_EQ(loaded->mCreatureParty_Storage_Total, 2);
    EXPECT_EQ(loaded->creatureParty_Storage_GetSafe(0)->mName, "Keeper");
    EXPECT_EQ(loaded->creatureParty_Storage_GetSafe(1)->mName, "Second");
}

// Captured creatures come back on their bodies by id, from every part of the body table.
TEST_F(CreatureBlockSave, CapturedCreaturesComeBackOnTheirBodiesById) {
    SaveWorld::newGame();
    cPlayerData* pd = SaveWorld::player(0)->mPlayerData;
    cEntityData* const bodies[] = {DBEntityBH::de_Rat_S, DBEntityBH::de_Curfian_Summoner, DBEntityBH::de_Spirit_Lord,
                                   DBEntityBH::de_Dragon_Golden, DBEntityBH::de_WaterGernFriendly};
    for (cEntityData* body : bodies) {
        ASSERT_NE(body, nullptr);
        auto c = std::make_unique<cCreatureParty>(nullptr);
        c->mEntityData = body;
        c->mFaction = DBFactionBH::rCreatureSameTeam;
        c->mName = "Caught" + std::to_string(body->mIndexInContainer);
        c->mCreatureParty_BelongToPartyLeader = SaveWorld::player(0);
        pd->creatureParty_Storage_Add(pd->creatureParty_Adopt(std::move(c)));
    }
    const std::vector<uint8_t> saved = SaveWorld::bytes();
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(SaveWorld::slot(0)->getFilePath(), saved));
    SaveWorld::newGame();
    ASSERT_TRUE(cGameSaveManager::load_HeaderData(0, true));
    ASSERT_TRUE(cGameSaveManager::load_CurrentGameFully());
    const cPlayerData* loaded = SaveWorld::player(0)->mPlayerData;
    ASSERT_EQ(loaded->mCreatureParty_Storage_Total, 5);
    for (int i = 0; i < 5; ++i) {
        const cCreatureParty* c = loaded->creatureParty_Storage_GetSafe(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->mEntityData, bodies[i]) << c->mName;
    }
}
