// The roguelike block of the save file and the run's reset for a new game.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "items/cInventory.h"
#include "items/trade/cTreasureData.h"
#include "platform/App.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Time.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cRogueManager.h"
#include "world/DBMap.h"
#include "world/cMapManager.h"

namespace {
// The system's millisecond tick; a headless run counts its own frames' time, so a scripted run repeats its floors.
int32_t millisecondTick() {
    const uint64_t ms =
        pf::App::isHeadless() ? static_cast<uint64_t>(pf::Time::unscaledTime() * 1000.0) : pf::ticksMs();
    // Keeping the low 31 bits makes the seed non-negative. The value starts again from 0 after
    // 2^31 ms, about 24.8 days.
    return static_cast<int32_t>(ms & 0x7FFFFFFF);
}
} // namespace

// Shared by a new game and by parseFromSaveString, which passes true. A load skips drawing the
// floor seeds because the stored ones are written over the list right afterwards.
void cRogueManager::reset_ForNewGame_(bool isFromLoadGame) {
    fullyInit();
    seed_SetCurrentAndStorePrevious(millisecondTick());
    mIsNewGame = true;
    mCurrentFloor = HUBWORLD_FLOORLEVEL;
    mHighestFloorFound = 0;
    mMapObjectData_ToPlace_Total = 0;
    mHasJustLoaded = false;
    mLoadTemp_IsOnBossFloor = false;
    mLoadTemp_IsOnHubWorld = false;
    mMapData->mIndexInDatabase = 0;
    mMapData->mBaseType = DBMap::BASETYPE_DUNGEON;
    // The map manager gets a plain pointer while mMapData keeps ownership, so replacing mMapData
    // later means setting this pointer again.
    cMapManager::mCurrentMapData = mMapData.get();
    cMapManager::mCurrentMapIndex = 0;
    reset_CurrentMap();
    cRogueFogOfWar::resetForNewGame();
    if (!isFromLoadGame) {
        mFloorSeeds.assign(MAX_FLOORS, 0);
        for (int32_t& s : mFloorSeeds)
            s = cUtil::randomInt(0, RANDOM_MAX_SEED_INT);
    }
    // After a save, these entries can point at inventories that belong to the chest records, so
    // the list is dropped before the records are emptied.
    mSavedTreasures.clear();
    treasure_ResetForNewGame();
    // Besides clearing the claims this sizes the list, which parseFromSaveString relies on when it
    // writes coins by index.
    mAbilityCoin_HasBeenClaimed.assign(MAX_ABILITYCOINS, false);
}

// The order of the writes is the format: parseFromSaveString reads the same fields in the same
// order, so a change here needs the same change there and a new SAVE_BLOCK_VERSION. Outside
// roguelike mode nothing is written, and the parser then reads nothing.
void cRogueManager::toSaveString(pf::BinaryWriter& writer) {
    if (!cGameSettings::MODE_ROGUELIKE) return;
    fullyInit();
    writer.writeInt32(SAVE_BLOCK_VERSION);
    writer.writeInt32(mHighestFloorFound);
    // Both flags are worked out from the map the player is on now. On loading they land in the
    // mLoadTemp_ fields instead of changing the map directly.
    writer.writeBool(isOnBossMap());
    writer.writeBool(isOnHubWorld());
    writer.writeBool(mIsNewGame);
    writer.writeInt32(MAX_FLOORS);
    for (int i = 0; i < MAX_FLOORS; i++)
        writer.writeInt32(static_cast<size_t>(i) < mFloorSeeds.size() ? mFloorSeeds[static_cast<size_t>(i)] : 0);
    writer.writeInt32(MAX_ABILITYCOINS);
    for (int i = 0; i < MAX_ABILITYCOINS; i++)
        writer.writeBool(static_cast<size_t>(i) < mAbilityCoin_HasBeenClaimed.size() &&
                         mAbilityCoin_HasBeenClaimed[static_cast<size_t>(i)]);
    // The count written is MAX_FLOORS, but the squares come from walking mFloor. The two must stay
    // equal in size, or the reader loses its place in the block.
    cRogueFogOfWar::fullyInit();
    writer.writeInt32(MAX_FLOORS);
    writer.writeInt32(FLOOR_VISIBILITY_SIZE);
    // Block x outer, block y inner: the order the flags lie in memory, so a floor goes out in one write.
    uint8_t flags[FLOOR_VISIBILITY_SIZE * FLOOR_VISIBILITY_SIZE];
    for (const cRogueFogOfWar_Floor& f : cRogueFogOfWar::mFloor) {
        size_t i = 0;
        for (const auto& column : f.mVisible)
            for (bool seen : column)
                flags[i++] = seen ? 1 : 0;
        writer.writeBytes(flags, sizeof flags);
    }
    if (mTreasure_TotalInArray > 0) {
        // The run's records are the truth once a floor placed a chest or a save was adopted; the list only views
        // them (the contents stay the records').
        mSavedTreasures.assign(static_cast<size_t>(mTreasure_TotalInArray), cSavedTreasure{});
        for (int i = 0; i < mTreasure_TotalInArray; ++i) {
            const cTreasureData* t = treasure_GetSafe(i);
            // A missing record leaves a default entry behind instead of shortening the list,
            // because treasure_AdoptSaved takes the position in the list as the record's index.
            if (!t) continue;
            cSavedTreasure& s = mSavedTreasures[static_cast<size_t>(i)];
            cInventory* inv = t->mReward_Inventory_CurrentGame.get();
            s.mPresent = true;
            s.mClaimed = t->mHasBeenClaimed;
            s.mSeed = t->mRogueSeedGen;
            s.mEmptied = t->mHasBeenClaimed && (!inv || !inv->hasAnyItems_Slow());
            // The empty deleter keeps the shared pointer from freeing an inventory the record
            // still owns. The view holds only as long as the record keeps that same inventory.
            if (inv) s.mContents = std::shared_ptr<cInventory>(inv, [](cInventory*) {});
        }
    }
    writer.writeInt32(static_cast<int32_t>(mSavedTreasures.size()));
    for (const cSavedTreasure& t : mSavedTreasures) {
        writer.writeBool(t.mPresent);
        if (!t.mPresent) continue;
        writer.writeBool(t.mClaimed);
        if (!t.mClaimed) {
            // An unopened chest needs nothing but its seed, since its contents are generated from
            // it at the first opening. An opened one stores what is left inside, as the player may
            // have taken part of it.
            writer.writeInt32(t.mSeed);
        } else if (t.mEmptied || !t.mContents) {
            // Tag 2 means opened with nothing left and ends the entry; tag 3 is followed by the
            // inventory list.
            writer.writeByte(2);
        } else {
            writer.writeByte(3);
            t.mContents->saveToString_AsInventoryList(writer);
        }
    }
}

// Returns false on an unknown version, a refused count or an exception. Fields are assigned as
// they are read, so after a failure the run is a reset one with the part read so far laid over it.
bool cRogueManager::parseFromSaveString(pf::BinaryReader& reader) {
    if (!cGameSettings::MODE_ROGUELIKE) return true;
    fullyInit();
    // The reset has to come before the flag below, because it clears mHasJustLoaded itself.
    reset_ForNewGame_(true);
    mHasJustLoaded = true;
    try {
        // A block of a version this game does not know cannot be read on from: where its fields lie is unknown.
        if (const int32_t v = reader.readInt32(); v != SAVE_BLOCK_VERSION) {
            cUtil::log("ERROR! The roguelike block has version " + std::to_string(v) + "; this game reads version " +
                       std::to_string(SAVE_BLOCK_VERSION));
            return false;
        }
        mHighestFloorFound = reader.readInt32();
        mLoadTemp_IsOnBossFloor = reader.readBool();
        mLoadTemp_IsOnHubWorld = reader.readBool();
        mIsNewGame = reader.readBool();
        const int32_t seeds = reader.readInt32();
        if (!reader.countFits(seeds, 4)) return false;
        for (int32_t i = 0; i < seeds; i++) {
            const int32_t s = reader.readInt32();
            // Surplus seeds are still read, though dropped, so that the reader ends up on the coin
            // count. The coins below work the same way.
            if (i < MAX_FLOORS) mFloorSeeds[static_cast<size_t>(i)] = s;
        }
        const int32_t coins = reader.readInt32();
        if (!reader.countFits(coins, 1)) return false;
        for (int32_t i = 0; i < coins; i++) {
            const bool c = reader.readBool();
            if (i < MAX_ABILITYCOINS) mAbilityCoin_HasBeenClaimed[static_cast<size_t>(i)] = c;
        }
        // The fog is a fixed square per floor: any other shape is a broken block, not a smaller run.
        const int32_t floors = reader.readInt32();
        const int32_t side = reader.readInt32();
        // Fewer floors than MAX_FLOORS are accepted, and the rest keep the fog the reset left.
        // Checking both numbers first also bounds the product on the next line.
        if (floors < 0 || floors > MAX_FLOORS || side != FLOOR_VISIBILITY_SIZE) return false;
        if (!reader.countFits(floors * side * side, 1)) return false;
        for (int32_t f = 0; f < floors; f++) {
            cRogueFogOfWar_Floor& fog = cRogueFogOfWar::mFloor[static_cast<size_t>(f)];
            const std::vector<uint8_t> flags = reader.readBytes(static_cast<size_t>(side * side));
            size_t i = 0;
            for (auto& column : fog.mVisible)
                for (bool& seen : column)
                    seen = flags[i++] != 0;
        }
        const int32_t treasures = reader.readInt32();
        cUtil::log("loading treasures, total=" + std::to_string(treasures) + ", expected = ");
        // Each entry takes at least one byte, its present flag, hence the size of 1.
        if (treasures < 0 || treasures > MAX_TREASURES || !reader.countFits(treasures, 1)) return false;
        mSavedTreasures.assign(static_cast<size_t>(treasures), cSavedTreasure{});
        for (cSavedTreasure& t : mSavedTreasures) {
            t.mPresent = reader.readBool();
            if (!t.mPresent) continue;
            t.mClaimed = reader.readBool();
            if (!t.mClaimed) {
                t.mSeed = reader.readInt32();
                continue;
            }
            if (reader.remaining() == 0) {
                // Older runs wrote an opened chest's list cut short; what was read stands.
                cUtil::log("Treasure rogue bug...");
                // The entry stays claimed without contents, which treasure_AdoptSaved turns into
                // an empty inventory. The load still counts as successful.
                break;
            }
            const uint8_t tag = reader.readByte();
            if (tag == 2) {
                t.mEmptied = true;
            } else if (tag == 3) {
                t.mContents = std::make_shared<cInventory>(nullptr, false, 0);
                t.mContents->parseFromString_AsInventoryList(reader, 0, "rogue treasure failed to parse");
            }
        }
        // Comes after the whole list, so a return or an exception above leaves the records as the
        // reset made them.
        treasure_AdoptSaved();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
