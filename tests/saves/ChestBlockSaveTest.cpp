// The chests' block inside a whole save file: a damaged item record in it fails the load with the save
// reader's one line for the block, and the game can load its good file again afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "SaveWorld.h"
#include "content/DBItemBH.h"
#include "items/trade/DBTreasure.h"
#include "platform/BinaryWriter.h"
#include "support/LogCapture.h"

namespace {
using savesfixture::SaveWorld;

class ChestBlockSave : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    SaveWorld world;
};

// Where the chests' block of a new game starts: the chest count, then every chest unchanged.
size_t findNewGameChestBlock(const std::vector<uint8_t>& fileIn) {
    std::vector<uint8_t> block = {0x2B, 0x01, 0x00, 0x00};
    block.insert(block.end(), 299, 0x01);
    const auto at = std::search(fileIn.begin(), fileIn.end(), block.begin(), block.end());
    return at == fileIn.end() ? fileIn.size() : static_cast<size_t>(at - fileIn.begin());
}

} // namespace

TEST_F(ChestBlockSave, AnItemRecordThatDoesNotReadFailsTheLoadWithOneLine) {
    SaveWorld::newGame();
    const std::vector<uint8_t> good = SaveWorld::bytes();
    const size_t block = findNewGameChestBlock(good);
    ASSERT_LT(block, good.size()) << "no chests' block of a new game in the file";
    // Chest 5 turned into a kind-3 record whose one item claims more buffs than the file holds.
    pf::BinaryWriter bad;
    bad.writeUInt8(DBTreasure::SAVETYPE_HASFULLDATA);
    bad.writeInt32(1);
    bad.writeBool(true);
    bad.writeInt32(DBItemBH::rApple->mIndexInDatabase);
    bad.writeInt64(2);
    bad.writeInt32(-1);
    bad.writeInt32(0);
    bad.writeBool(false);
    bad.writeInt32(0);
    bad.writeBool(true);
    bad.writeInt32(0x7fffffff);
    std::vector<uint8_t> damaged(good.begin(), good.begin() + long(block + 4 + 5));
    damaged.insert(damaged.end(), bad.bytes().begin(), bad.bytes().end());
    damaged.insert(damaged.end(), good.begin() + long(block + 4 + 6), good.end());

    mLog.lines.clear();
    EXPECT_FALSE(SaveWorld::loadBytes(damaged));
    EXPECT_EQ(mLog.countHolding("Load game failed! Exception: DBTreasure failed to parse 3"), 1u);
    EXPECT_EQ(mLog.countHolding("DBTreasure"), 1u) << "the block adds no line of its own";
    // The good file still loads, every chest as the new game left it.
    ASSERT_TRUE(SaveWorld::loadBytes(good));
    for (int i = 0; i < DBTreasure::mTotal; i++)
        EXPECT_EQ(DBTreasure::getSafe(i)->mLoadedDataType, DBTreasure::SAVETYPE_UNCHANGED) << i;
}
