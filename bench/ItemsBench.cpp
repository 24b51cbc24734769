// Items and crafting under load: the recipe search a waiting crafting window runs on every refresh,
// the carried inventory's save list, and a frame of running crafts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "content/DBSkillBH.h"
#include "entities/DBSkill.h"
#include "items/DBItem.h"
#include "items/crafting/DBRecipe.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Log.h"
#include "support/ResetAll.h"
#include "text/cLanguage.h"

namespace {

// Registers an item row for the benchmarks and returns the pointer that DBItem::cr hands back
// through its first argument. Stacking is then set from the base type, which the inventory
// benchmark relies on when it picks quantities.
cItemData* kind(int baseTypeIn, const std::string& nameIn) {
    cItemData* row = nullptr;
    DBItem::cr(row, "", baseTypeIn, nullptr, 0.5f, 1, nullptr, nameIn, std::nullopt, nullptr, nullptr, nullptr, 0,
               false);
    row->mDoesStack = DBItem::calcDoesStackBasedOnItemBaseType(baseTypeIn);
    return row;
}

// 700 recipes over the seven craft skills, generic ones of two to four ingredients and points-based
// ones, searched with six filled slots at a cooking station (a fifth of the rows are cooking).
void BM_RecipeSearch700RowsSixSlots(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    cLanguage::init();
    DBSkillBH skills;
    skills.loadDatabase();
    // Copies the skill pointers, so it has to come after loadDatabase. Cooking must stay at index
    // 0, because the recipe loop picks it by that index.
    cSkillData* crafts[] = {DBSkillBH::rCraft_Cooking,     DBSkillBH::rCraft_Alchemy,     DBSkillBH::rCraft_Smelting,
                            DBSkillBH::rCraft_WeaponSmith, DBSkillBH::rCraft_ArmourSmith, DBSkillBH::rCraft_JewelSmith,
                            DBSkillBH::rCraft_MagicWeaving};
    std::vector<cItemData*> ingredients;
    for (int i = 0; i < 40; i++) {
        cItemData* d = kind(cItemData::BASETYPE_MONSTERDROP, "Ingredient " + std::to_string(i));
        d->createCraftData()->set({crafts[i % 7]}, i % 5, 1.0f + static_cast<float>(i % 3));
        ingredients.push_back(d);
    }
    cItemData* result = kind(cItemData::BASETYPE_CONSUMABLE, "Result");
    // Matches the bound of the loop below; change the two together.
    DBRecipe::setArraySize(700);
    for (int i = 0; i < 700; i++) {
        cRecipeData* r = nullptr;
        // Cooking gets the 140 rows where i is a multiple of 5 and another 80 where only i % 7 is
        // 0, so 220 of the 700.
        cSkillData* skill = crafts[i % 5 == 0 ? 0 : i % 7];
        // Every fourth row, 175 in all, is points-based and passes no ingredient list; the other
        // 525 go on to build one.
        if (i % 4 == 3) {
            DBRecipe::cr(r, skill, i % 50, nullptr, i % 3 == 0, true, 0, result, nullptr, nullptr, nullptr, i % 5, 1e6f,
                         "", DBRecipe::BASETYPE_POINTSBASED, nullptr, 50);
            continue;
        }
        std::vector<cItemData*> ings;
        // Row 5 gets 2 + 5 % 3 = 4 ingredients, at indices 35, 8, 21 and 34, with a quantity of 2
        // each. Steps of 13 stay distinct modulo 40 for up to four ingredients, so no recipe lists
        // the same one twice.
        for (int k = 0; k < 2 + i % 3; k++)
            ings.push_back(ingredients[static_cast<size_t>((i * 7 + k * 13) % 40)]);
        const std::vector<int> q(ings.size(), 1 + i % 2);
        DBRecipe::cr(r, skill, i % 50, nullptr, i % 3 == 0, true, 0, result, &ings, &q, nullptr, 0, 0, "",
                     DBRecipe::BASETYPE_GENERIC, nullptr, 50);
    }
    // The slots are filled by hand, with no crafting window open.
    cWindow_Crafting_ItemDataSlots slots;
    slots.createArrays(6);
    slots.mCurrentTotalSlots = 6;
    for (int s = 0; s < 6; s++) {
        // Indices 0, 7, 14, 21, 28 and 35 are all multiples of 7, so each of the six ingredients
        // was set up with cooking as its skill. A step other than 7 would mix in other crafts'
        // ingredients.
        slots.mItemDataSlot[static_cast<size_t>(s)] = ingredients[static_cast<size_t>(s * 7)];
        // Five covers every generic recipe, as those ask for one or two of each ingredient.
        slots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[static_cast<size_t>(s)] = 5;
    }
    cSkill skill(DBSkillBH::rCraft_Cooking);
    skill.mLevel = 20;
    float points = 0;
    // One search before the counter starts keeps any first-call work out of the allocation count.
    DBRecipe::findFromItemArrayData(slots, nullptr, DBSkillBH::rCraft_Cooking, &skill, points);
    AllocCounter allocs;
    for (auto _ : state) {
        cRecipeData* r = DBRecipe::findFromItemArrayData(slots, nullptr, DBSkillBH::rCraft_Cooking, &skill, points);
        benchmark::DoNotOptimize(r);
    }
    allocs.report(state);
    testsupport::resetAll();
}
BENCHMARK(BM_RecipeSearch700RowsSixSlots);

// A carried inventory of 200 entries, every fourth unique with two buffs, written and read back.
void BM_Inventory200ItemsWriteAndRead(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    std::vector<cItemData*> kinds;
    for (int i = 0; i < 50; i++)
        kinds.push_back(
            kind(i % 2 ? cItemData::BASETYPE_EQUIPMENT : cItemData::BASETYPE_CONSUMABLE, "Kind " + std::to_string(i)));
    // Room for 220 leaves 20 places spare above the 200 entries, here and in the inventory that is
    // read back.
    cInventory inv(nullptr, false, 220);
    for (int i = 0; i < 200; i++) {
        cItemData* k = kinds[static_cast<size_t>(i % 50)];
        // Entries that stack get a quantity that differs per entry, from 1 + i; the rest are
        // single. Entry 100 uses kind 0 again and, if that stacks, holds 101.
        cItem* it = inv.addItem(k, k->mDoesStack ? 1 + i : 1, true, false);
        // Since 50 is even, a multiple of 4 always lands on an even kind, so the buffs go on
        // consumables and never on equipment.
        if (i % 4 == 0) {
            auto buffs = std::make_unique<std::vector<cBuff>>();
            buffs->emplace_back(cBuff::TYPE_ELEMENTAL_MOD_ATTACK, 3.0f, 1, nullptr);
            buffs->emplace_back(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, 2.0f, 0, nullptr);
            it->uniqueBuff_Set(std::move(buffs));
        }
    }
    cInventory loaded(nullptr, false, 220);
    pf::BinaryWriter w;
    for (auto _ : state) {
        // The writer is reused and emptied each round, so it holds one save at a time, and its
        // size after the loop is that of a single save.
        w.clear();
        inv.saveToString_AsInventoryList(w);
        pf::BinaryReader r(w.bytes());
        loaded.parseFromString_AsInventoryList(r, 20, cInventory::PARSE_ERROR_INVENTORY);
        benchmark::DoNotOptimize(loaded.mTotalInArray);
    }
    // Taken from the inventory that was read back, so entries lost on the way through the bytes
    // would show in this number.
    state.counters["entries"] = static_cast<double>(loaded.mTotalInArray);
    // Counts each save's bytes once per iteration, although the time covers both writing and
    // reading them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(w.size()));
    testsupport::resetAll();
}
BENCHMARK(BM_Inventory200ItemsWriteAndRead);

// The game state's crafting step with 15 crafts running at once (the pool's first size).
void BM_FrameWith15RunningCrafts(benchmark::State& state) {
    pf::setLogToStderr(false);
    testsupport::resetAll();
    cLanguage::init();
    DBSkillBH skills;
    skills.loadDatabase();
    cItemData* meat = kind(cItemData::BASETYPE_MONSTERDROP, "Meat");
    meat->createCraftData()->setAsSimpleIngredient({DBSkillBH::rCraft_Cooking});
    cItemData* stew = kind(cItemData::BASETYPE_CONSUMABLE, "Stew");
    cRecipeData* recipe = nullptr;
    const std::vector<cItemData*> ings{meat};
    const std::vector<int> one{1};
    DBRecipe::cr(recipe, DBSkillBH::rCraft_Cooking, 1, nullptr, false, true, 0, stew, &ings, &one, nullptr, 0, 0, "",
                 DBRecipe::BASETYPE_GENERIC, nullptr, 50);
    // Empties the activity pool and fills it again, so it serves for the first set-up and for
    // every restart. Each craft goes through the same order: start, position, item slot, then the
    // call that finishes the set-up.
    auto start = [&] {
        cRecipeActivity::resetToEmpty_ForNewGame();
        for (int i = 0; i < 15; i++) {
            cRecipeActivity* a = cRecipeActivity::findFree();
            a->startActivity(nullptr, recipe, 999, nullptr);
            // Puts the crafts on a row of neighbouring tiles, at x = 0.5 up to 14.5.
            a->mMapPosition_Mem.set(static_cast<float>(i) + 0.5f, 0.5f, 0);
            a->startActivity_SetItemSlot_AddPointsNow(0, meat, 999, nullptr);
            a->startActivity_FinishedAllSetup(nullptr);
        }
    };
    start();
    int64_t frames = 0;
    for (auto _ : state) {
        cRecipeActivity::updateStaticWithDelta(1.0f / 60.0f);
        // Restart before any craft could finish, so every frame has 15 running.
        if (++frames % 10000 == 0) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
    }
    testsupport::resetAll();
}
BENCHMARK(BM_FrameWith15RunningCrafts);

} // namespace
