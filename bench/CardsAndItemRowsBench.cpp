// The item and card tables' loads, a player's card record written and read, and a character's nine-card draw.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/DBCardBH.h"
#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "items/DBItem.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Log.h"
#include "support/ResetAll.h"
#include "text/cLanguage.h"

namespace {

// The whole item load from made records to the last quest item; the counters say whether the row, journal or
// drop group arrays grew past the room they were made with (1 when any did).
void BM_ItemTableLoad(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    cLanguage::init();
    DBSkillBH skills;
    skills.loadDatabase();
    DBEquipSlotBH slots;
    slots.loadDatabase();
    DBElementBH elements;
    elements.loadDatabase();
    bool grew = false;
    for (auto _ : state) {
        state.PauseTiming();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        auto table = std::make_unique<DBItemBH>();
        state.ResumeTiming();
        table->loadDatabase();
        state.PauseTiming();
        grew = grew || DBItem::mData.capacity() != static_cast<size_t>(DBItemBH::TABLE_CAPACITY) ||
               DBItem::mItemArray_ItemCollecting_Journal.capacity() != static_cast<size_t>(DBItemBH::TABLE_CAPACITY);
        for (const auto& g : DBItemBH::mRandomSpecialItemDrop_ItemDataGroups)
            grew = grew || static_cast<int>(g->mItemDataArray.size()) < g->mItemDataArray_Total;
        table.reset();
        state.ResumeTiming();
    }
    state.counters["arrays_grew"] = grew ? 1.0 : 0.0;
    testsupport::resetAll();
}
BENCHMARK(BM_ItemTableLoad)->Unit(benchmark::kMillisecond);

void BM_CardTableLoad(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    DBElementBH elements;
    elements.loadDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        DBCardBH::resetAllForTest();
        DBCardBH table;
        state.ResumeTiming();
        table.loadDatabase();
        benchmark::DoNotOptimize(DBCard::mTotal);
    }
    testsupport::resetAll();
}
BENCHMARK(BM_CardTableLoad)->Unit(benchmark::kMicrosecond);

// A collection of 120 rows with three full presets, written and read back.
void BM_PlayerCardRecordWriteAndRead(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    DBCardBH table;
    table.loadDatabase();
    cCardInventory_Player collection(nullptr);
    for (int i = 0; i < 120; i++)
        for (int q = 0; q <= i % 3; q++)
            collection.modify_AddCard(DBCard::get(i * 4));
    for (cDeckPlayerPreset& p : collection.mDeckPreset) {
        p.mHasData = true;
        p.mCardData.assign(9, DBCard::get(8));
        p.mCardsInDeck = 9;
    }
    cCardInventory_Player target(nullptr);
    for (auto _ : state) {
        pf::BinaryWriter w;
        collection.toSaveString(w);
        const std::vector<uint8_t> bytes = w.take();
        pf::BinaryReader r(bytes);
        target.resetForNewGame();
        benchmark::DoNotOptimize(target.parseFromSaveString_(r, 18));
    }
    testsupport::resetAll();
}
BENCHMARK(BM_PlayerCardRecordWriteAndRead)->Unit(benchmark::kMicrosecond);

// A character with won and unique cards draws the nine cards of a match.
void BM_CharacterNineCardDraw(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    DBCardBH table;
    table.loadDatabase();
    cCardInventory_CharacterUnique npc(nullptr, 60, {DBCard::get(2), DBCard::get(5), DBCard::get(8)});
    for (int i = 0; i < 6; i++)
        npc.modify_AddCard(DBCard::get(100 + 3 * i));
    for (auto _ : state) {
        npc.randomCard_InitForNewCardGame();
        benchmark::DoNotOptimize(npc.mCalculatedCardsToUseThisCardGame_Total);
    }
    testsupport::resetAll();
}
BENCHMARK(BM_CharacterNineCardDraw)->Unit(benchmark::kMicrosecond);

} // namespace
