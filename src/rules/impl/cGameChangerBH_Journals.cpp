// The journals: kill and capture notices and the journals block of the save file.
#include <stdexcept>

#include "content/DBItemBH.h"
#include "core/cPrefetch.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Log.h"
#include "rules/cAction.h"
#include "rules/cGameChangerBH.h"
#include "ui/cPlayerWindowCollection.h"

namespace {
// The cap both stops the counting and bounds what a load accepts, so lowering it would make saves
// with higher counts fail to parse.
constexpr int32_t HUNTING_KILLS_MAX = 10000;
// The save version from which every creature record carries its drop flags.
constexpr int32_t VERSION_DROP_FLAGS = 13;

// The index is not checked here, so callers must stay inside the journal list. Null means an empty
// row or an item without fishing data, and the pointer returned still belongs to the item.
cItemData_FishingData* fishAt(size_t i) {
    cItemData* d = cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray[i];
    return d ? d->mFishingData.get() : nullptr;
}

// A count that must fit in what is left of the block, each entry taking at least minBytesIn.
int32_t readCount(pf::BinaryReader& r, size_t minBytesIn) {
    const int32_t n = r.readInt32();
    // The sign is tested first because a negative count would turn into a huge size in the cast.
    // With 5 bytes an entry, a count of 100 needs 500 bytes left; anything less throws, and the
    // parser's catch turns that into false.
    if (n < 0 || static_cast<size_t>(n) * minBytesIn > r.remaining()) throw std::runtime_error("bad count");
    return n;
}
} // namespace

void cGameChanger::journal_EntityHunting_NotifyKilled(cEntity* e) {
    cEntityData* d = e ? e->mEntityData : nullptr;
    // At the cap the method leaves early, so later kills neither change the count nor refresh the
    // journals.
    if (!d || !d->mHuntingJournal_IncludedInHuntingJournal || d->mHuntingJournal_NumberKilled >= HUNTING_KILLS_MAX)
        return;
    // The count sits on the entity data, not on the entity that was killed, and is what the
    // journals block saves.
    d->mHuntingJournal_NumberKilled++;
    // The kill that reaches the cap builds the journal's reward but pays it to nobody: the journal's rewards are
    // not earned by killing.
    if (d->mHuntingJournal_NumberKilled == HUNTING_KILLS_MAX)
        (void)cGameChangerBH::reward_GenerateHuntingJournalRewardBasedOnEntityData(d);
    cPlayerWindowCollection::staticContainer_SyncAllJournals_IfHasContext(1);
}

cReward cGameChangerBH::reward_GenerateHuntingJournalRewardBasedOnEntityData(const cEntityData* e) {
    // Indices 3, 23, 43 and so on give ability coins. The others pay by level: level 10 gives 3000
    // experience and 1500 gold. Null data counts as level 0.
    if (e && e->mIndexInContainer % 20 == 3) return cReward(cAction::crAbilityCoin_GiveSpecificEntity(2, nullptr));
    const int level = e ? e->mLevel : 0;
    return cReward(cAction::crPlayerExp(static_cast<float>(level * 300), true, false, nullptr),
                   cAction::crItemGive(DBItemBH::rGold, level * 150, nullptr));
}

void cGameChanger::journal_EntityHunting_NotifyCaptured(cEntity* e) {
    cEntityData* d = e ? e->mEntityData : nullptr;
    // Only the first capture counts; repeats return before the journals are refreshed.
    if (!d || !d->mHuntingJournal_IncludedInHuntingJournal || d->mHuntingJournal_HasBeenCaptured) return;
    d->mHuntingJournal_HasBeenCaptured = true;
    cPlayerWindowCollection::staticContainer_SyncAllJournals_IfHasContext(1);
}

// Writes four lists in a fixed order: creatures, items, fishing areas, fish. Each starts with its
// count and is keyed only by position, so a missing row still writes default values; skipping it
// would shift every record after it.
void cGameChangerBH::toSaveString_Journals(pf::BinaryWriter& w) {
    w.writeInt32(DBEntity::mTotal);
    for (int32_t i = 0; i < DBEntity::mTotal; i++) {
        // Only a hint to load a later row early; the bytes written do not depend on it.
        if (const cEntityData* ahead = DBEntity::getSafe(i + cPrefetch::ROWS_AHEAD)) {
            cPrefetch::forRead(&ahead->mHuntingJournal_NumberKilled);
            cPrefetch::forRead(&ahead->mDropData);
        }
        const cEntityData* d = DBEntity::getSafe(i);
        w.writeBool(d && d->mHuntingJournal_HasBeenCaptured);
        w.writeInt32(d ? d->mHuntingJournal_NumberKilled : 0);
        const bool hasDrops = d && !d->mDropData.empty();
        // A creature without drops writes just this false and no count, and the parser relies on
        // that to know whether a count follows.
        w.writeBool(hasDrops);
        if (!hasDrops) continue;
        w.writeInt32(static_cast<int32_t>(d->mDropData.size()));
        for (const cItemDrop& drop : d->mDropData)
            w.writeBool(drop.mHuntingJournal_HasBeenFound);
    }
    w.writeInt32(DBItem::mTotal);
    for (int32_t i = 0; i < DBItem::mTotal; i++) {
        if (const cItemData* ahead = DBItem::getSafe(i + cPrefetch::ROWS_AHEAD))
            cPrefetch::forRead(&ahead->mCurrentGame_HasFoundOne);
        const cItemData* d = DBItem::getSafe(i);
        w.writeBool(d && d->mCurrentGame_HasFoundOne);
    }
    w.writeInt32(DBFishingArea::mTotal);
    for (int32_t i = 0; i < DBFishingArea::mTotal; i++) {
        const cFishingAreaData* a = DBFishingArea::getSafe(i);
        w.writeBool(a && a->mHasCaughtFishHere);
    }
    const auto& fish = cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray;
    w.writeInt32(static_cast<int32_t>(fish.size()));
    for (size_t i = 0; i < fish.size(); i++) {
        const cItemData_FishingData* f = fishAt(i);
        // A fish record is a bool, a float and an int, the 9 bytes the parser asks for per entry.
        w.writeBool(f && f->mHasCaughtHugeOne);
        w.writeFloat(f ? f->mLargestFoundCM : 0.0f);
        w.writeInt32(f ? f->mNumberCaught : 0);
    }
}

// Reads in the order toSaveString_Journals writes. Values are stored as they arrive, so after a
// false return the records read before the failure already hold the loaded values.
bool cGameChangerBH::parseFromSaveString_Journals(pf::BinaryReader& r, int32_t vNumIn) {
    try {
        const bool hasDropFlags = vNumIn >= VERSION_DROP_FLAGS;
        // Five bytes is the smallest creature record in any version: the captured bool and the
        // kill count.
        const int32_t creatures = readCount(r, 5);
        // Fewer creatures than the table holds is accepted, and the rows beyond the saved count
        // are left as they were.
        if (creatures > DBEntity::mTotal) throw std::runtime_error("more creatures than the body table");
        for (int32_t i = 0; i < creatures; i++) {
            cEntityData* d = DBEntity::getSafe(i);
            const bool captured = r.readBool();
            const int32_t kills = r.readInt32();
            if (kills < 0 || kills > HUNTING_KILLS_MAX) throw std::runtime_error("a kill count beyond the journal");
            // The fields are read before this test, so a missing row still uses up its bytes and
            // the next record lines up.
            if (d) {
                d->mHuntingJournal_HasBeenCaptured = captured;
                d->mHuntingJournal_NumberKilled = kills;
            }
            // The version test must come first: older saves have no flag here, and reading one
            // would eat the first byte of the next creature.
            if (!hasDropFlags || !r.readBool()) continue;
            const int32_t n = readCount(r, 1);
            for (int32_t j = 0; j < n; j++) {
                const bool found = r.readBool();
                // Flags past the end of the drop list are read and ignored. With 5 saved and 3
                // drops in the list, the last two only move the reader on.
                if (d && j < static_cast<int32_t>(d->mDropData.size()))
                    d->mDropData[static_cast<size_t>(j)].mHuntingJournal_HasBeenFound = found;
            }
        }
        const int32_t items = readCount(r, 1);
        for (int32_t i = 0; i < items; i++) {
            const bool found = r.readBool();
            // Unlike creatures, areas and fish, surplus items are no error: flags beyond the item
            // table are read and dropped.
            if (cItemData* d = i < DBItem::mTotal ? DBItem::getSafe(i) : nullptr) d->mCurrentGame_HasFoundOne = found;
        }
        const int32_t areas = readCount(r, 1);
        if (areas > DBFishingArea::mTotal) throw std::runtime_error("more fishing areas than the area table");
        for (int32_t i = 0; i < areas; i++) {
            const bool caught = r.readBool();
            if (cFishingAreaData* a = DBFishingArea::getSafe(i)) a->mHasCaughtFishHere = caught;
        }
        const auto& fishList = cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray;
        const int32_t fish = readCount(r, 9);
        // This bound is needed because fishAt indexes the list without a check of its own.
        if (fish > static_cast<int32_t>(fishList.size())) throw std::runtime_error("more fish than the journal list");
        for (int32_t i = 0; i < fish; i++) {
            const bool huge = r.readBool();
            const float largest = r.readFloat();
            const int32_t caught = r.readInt32();
            if (!cUtil::counter_IsValid(caught)) throw std::runtime_error("a fish count beyond the bound");
            if (cItemData_FishingData* f = fishAt(static_cast<size_t>(i))) {
                f->mHasCaughtHugeOne = huge;
                f->mLargestFoundCM = largest;
                f->mNumberCaught = caught;
            }
        }
        return true;
    } catch (const std::exception& e) {
        pf::logError("cGameChangerBH::parseFromSaveString_Journals failed: {}", e.what());
        return false;
    }
}
