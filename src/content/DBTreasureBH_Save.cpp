// The chests' save block.
#include <fmt/format.h>

#include <stdexcept>

#include "content/DBTreasureBH.h"
#include "core/cGameSaveParty.h"
#include "core/cPrefetch.h"
#include "core/cUtil.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

void DBTreasureBH::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(mTotal);
    for (int32_t i = 0; i < mTotal; i++) {
        if (const cTreasureData* ahead = getSafe(i + 2 * cPrefetch::ROWS_AHEAD))
            cPrefetch::forRead(&ahead->mReward_Inventory_CurrentGame);
        if (const cTreasureData* near = getSafe(i + cPrefetch::ROWS_AHEAD))
            cPrefetch::forRead(near->mReward_Inventory_CurrentGame.get());
        const cTreasureData* t = getSafe(i);
        const cInventory* inv = t ? t->mReward_Inventory_CurrentGame.get() : nullptr;
        if (cGameSaveParty::mSavingAsNewGame || !inv || !inv->mHasBeenModified_TreasureOnly) {
            writer.writeUInt8(SAVETYPE_UNCHANGED);
        } else if (inv->hasAnyItems_Slow()) {
            writer.writeUInt8(SAVETYPE_HASFULLDATA);
            inv->saveToString_AsInventoryList(writer);
        } else {
            writer.writeUInt8(SAVETYPE_EMPTY);
        }
    }
}

bool DBTreasureBH::parseFromSaveString_(pf::BinaryReader& reader) {
    try {
        const int32_t n = reader.readInt32();
        cUtil::log(fmt::format("Loading Treasure total={}, should be ={}", n, mTotal));
        // Every chest record takes at least its kind byte, and every item record at least one byte, so a
        // damaged count fails here rather than reserving room for it.
        if (n < 0 || static_cast<size_t>(n) > reader.remaining()) throw std::runtime_error("bad chest count");
        for (int32_t j = 0; j < n; j++) {
            cTreasureData* t = getSafe(j < mTotal ? j : 0);
            if (!t) throw std::runtime_error("no chest row to read into");
            t->mLoadedDataType = reader.readUInt8();
            if (t->mLoadedDataType != SAVETYPE_HASFULLDATA) continue;
            const int32_t m = reader.readInt32();
            if (m < 0 || static_cast<size_t>(m) > reader.remaining()) throw std::runtime_error("bad entry count");
            if (t->mReward_Inventory_CurrentGame) {
                t->mReward_Inventory_CurrentGame->array_EnsureHasSize(m);
                t->mReward_Inventory_CurrentGame->resetToEmpty_ForLoading();
            } else {
                t->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, m);
            }
            // An item record that does not read leaves the stream at an unknown place: everything after it would
            // be read from the middle of a record, so the block fails and the load keeps the file as it is.
            for (int32_t k = 0; k < m; k++)
                if (!t->mReward_Inventory_CurrentGame->getItemIndex_CreateIfNull(k)->parseFromString_AsCoreItem_(
                        reader))
                    return false;
        }
        for (int32_t j = n; j < mTotal; j++)
            if (cTreasureData* t = getSafe(j)) t->mLoadedDataType = SAVETYPE_UNCHANGED;
        return true;
    } catch (const std::exception&) {
        // The save reader names the failed block in its own line.
        return false;
    }
}
