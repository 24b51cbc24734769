// The roguelike block of the save file and the run's reset for a new game.
#include <exception>
#include <memory>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "items/cInventory.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rogue/cRogueManager.h"

void cRogueManager::reset_ForNewGame_(bool isFromLoadGame) {
    fullyInit();
    mCurrentFloor = 0;
    mHighestFloorFound = 0;
    mIsNewGame = true;
    mLoadTemp_IsOnBossFloor = false;
    mLoadTemp_IsOnHubWorld = true;
    mAbilityCoinsClaimed.assign(MAX_FLOORS, false);
    mFloorVisibility.clear();
    mSavedTreasures.clear();
    if (!isFromLoadGame) {
        mFloorSeeds.assign(MAX_FLOORS, 0);
        for (int32_t& s : mFloorSeeds)
            s = cUtil::randomInt(0, 2147483647);
    }
}

void cRogueManager::toSaveString(pf::BinaryWriter& writer) {
    if (!cGameSettings::MODE_ROGUELIKE) return;
    writer.writeInt32(1);
    writer.writeInt32(mHighestFloorFound);
    writer.writeBool(mLoadTemp_IsOnBossFloor);
    writer.writeBool(mLoadTemp_IsOnHubWorld);
    writer.writeBool(mIsNewGame);
    writer.writeInt32(static_cast<int32_t>(mFloorSeeds.size()));
    for (int32_t s : mFloorSeeds)
        writer.writeInt32(s);
    writer.writeInt32(static_cast<int32_t>(mAbilityCoinsClaimed.size()));
    for (bool c : mAbilityCoinsClaimed)
        writer.writeBool(c);
    writer.writeInt32(static_cast<int32_t>(mFloorVisibility.size()));
    for (const auto& floor : mFloorVisibility) {
        writer.writeInt32(FLOOR_VISIBILITY_SIZE);
        for (int i = 0; i < FLOOR_VISIBILITY_SIZE * FLOOR_VISIBILITY_SIZE; i++)
            writer.writeBool(static_cast<size_t>(i) < floor.size() && floor[static_cast<size_t>(i)] != 0);
    }
    writer.writeInt32(static_cast<int32_t>(mSavedTreasures.size()));
    for (const cSavedTreasure& t : mSavedTreasures) {
        writer.writeBool(t.mPresent);
        if (!t.mPresent) continue;
        writer.writeBool(t.mClaimed);
        if (!t.mClaimed) {
            writer.writeInt32(t.mSeed);
        } else if (t.mEmptied || !t.mContents) {
            writer.writeByte(2);
        } else {
            writer.writeByte(3);
            t.mContents->saveToString_AsInventoryList(writer);
        }
    }
}

bool cRogueManager::parseFromSaveString(pf::BinaryReader& reader) {
    if (!cGameSettings::MODE_ROGUELIKE) return true;
    try {
        reset_ForNewGame_(true);
        (void)reader.readInt32();
        mHighestFloorFound = reader.readInt32();
        mLoadTemp_IsOnBossFloor = reader.readBool();
        mLoadTemp_IsOnHubWorld = reader.readBool();
        mIsNewGame = reader.readBool();
        const int32_t seeds = reader.readInt32();
        if (!reader.countFits(seeds, 4)) return false;
        mFloorSeeds.assign(static_cast<size_t>(seeds), 0);
        for (int32_t& s : mFloorSeeds)
            s = reader.readInt32();
        const int32_t coins = reader.readInt32();
        if (!reader.countFits(coins, 1)) return false;
        mAbilityCoinsClaimed.assign(static_cast<size_t>(coins), false);
        for (int32_t i = 0; i < coins; i++)
            mAbilityCoinsClaimed[static_cast<size_t>(i)] = reader.readBool();
        const int32_t floors = reader.readInt32();
        if (!reader.countFits(floors, 4)) return false;
        mFloorVisibility.clear();
        for (int32_t f = 0; f < floors; f++) {
            const int32_t size = reader.readInt32();
            if (size < 0 || size > 1000 || !reader.countFits(size * size, 1)) return false;
            std::vector<uint8_t> seen(static_cast<size_t>(size * size));
            for (uint8_t& b : seen)
                b = reader.readBool() ? 1 : 0;
            seen.resize(static_cast<size_t>(FLOOR_VISIBILITY_SIZE * FLOOR_VISIBILITY_SIZE), 0);
            mFloorVisibility.push_back(std::move(seen));
        }
        const int32_t treasures = reader.readInt32();
        if (!reader.countFits(treasures, 1)) return false;
        mSavedTreasures.clear();
        mSavedTreasures.resize(static_cast<size_t>(treasures));
        for (cSavedTreasure& t : mSavedTreasures) {
            t.mPresent = reader.readBool();
            if (!t.mPresent) continue;
            t.mClaimed = reader.readBool();
            if (!t.mClaimed) {
                t.mSeed = reader.readInt32();
                continue;
            }
            const uint8_t tag = reader.readByte();
            if (tag == 2) {
                t.mEmptied = true;
            } else if (tag == 3) {
                t.mContents = std::make_shared<cInventory>(nullptr, false, 0);
                t.mContents->parseFromString_AsInventoryList(reader, 0, "rogue treasure failed to parse");
            } else {
                return false;
            }
        }
        mCurrentFloor = mLoadTemp_IsOnHubWorld ? 0 : mHighestFloorFound;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
