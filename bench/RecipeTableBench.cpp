// The game's own recipe table: building all 827 rows at start-up, the crafting window's slot search over
// them, one page of a sorted recipe list, and writing the recipe block of a save.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "entities/DBSkill.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"
#include "platform/BinaryWriter.h"
#include "platform/Log.h"
#include "story/cLock.h"
#include "support/ResetAll.h"
#include "text/cLanguage.h"

namespace {
using I = DBItemBH;

// Every table the recipe rows name, loaded as the loading stages do before the recipes.
struct Tables {
    DBSkillBH skills;
    DBEquipSlotBH slots;
    DBElementBH elements;
    DBStatusBH statuses;
    std::unique_ptr<DBItemBH> items;
    std::unique_ptr<DBQuestBH> quests;
    std::unique_ptr<DBRecipeBH> recipes;
    Tables() {
        pf::setLogToStderr(false);
        testsupport::resetAll();
        cLanguage::init();
        skills.loadDatabase();
        slots.loadDatabase();
        elements.loadDatabase();
        statuses.loadDatabase();
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
        quests = std::make_unique<DBQuestBH>();
    }
    void loadRecipes() {
        recipes = std::make_unique<DBRecipeBH>();
        recipes->loadDatabase();
    }
    ~Tables() {
        recipes.reset();
        testsupport::resetAll();
        pf::setLogToStderr(true);
    }
};

void BM_RecipeTableBuild827Rows(benchmark::State& state) {
    Tables t;
    for (auto _ : state) {
        state.PauseTiming();
        DBRecipeBH::resetAllForTest();
        cLock::clearCreatedLocks();
        state.ResumeTiming();
        t.loadRecipes();
        benchmark::DoNotOptimize(DBRecipe::mTotal);
    }
}
BENCHMARK(BM_RecipeTableBuild827Rows)->Unit(benchmark::kMicrosecond);

// Six filled slots at an anvil: ingots and monster drops that many weapon rows name.
void BM_RecipeSearch827RowsSixSlots(benchmark::State& state) {
    Tables t;
    t.loadRecipes();
    cWindow_Crafting_ItemDataSlots slots;
    slots.createArrays(6);
    slots.mCurrentTotalSlots = 6;
    cItemData* const in[] = {I::rSmithing_Ingot_Steel_L,
                             I::rSmithing_Ingot_Gold_M,
                             I::rBaneCrystal,
                             I::rSmithing_Ingot_Legendary_S,
                             I::rDragonHorn,
                             I::rDragonScaleFire};
    for (int s = 0; s < 6; s++) {
        slots.mItemDataSlot[static_cast<size_t>(s)] = in[s];
        slots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[static_cast<size_t>(s)] = 50;
    }
    cSkill skill(DBSkillBH::rCraft_WeaponSmith);
    skill.mLevel = 40;
    float points = 0;
    DBRecipe::findFromItemArrayData(slots, nullptr, DBSkillBH::rCraft_WeaponSmith, &skill, points);
    AllocCounter allocs;
    for (auto _ : state) {
        cRecipeData* r = DBRecipe::findFromItemArrayData(slots, nullptr, DBSkillBH::rCraft_WeaponSmith, &skill, points);
        benchmark::DoNotOptimize(r);
    }
    allocs.report(state);
}
BENCHMARK(BM_RecipeSearch827RowsSixSlots);

// One page (ten rows) of the armour list, sorted by level: the list is built on the first call and kept.
void BM_RecipeJournalSortedPage(benchmark::State& state) {
    Tables t;
    t.loadRecipes();
    std::vector<cRecipeData*> list;
    DBRecipe::calcTotalRecipesRelatedToSkill(DBSkillBH::rCraft_ArmourSmith, list);
    AllocCounter allocs;
    int page = 0;
    for (auto _ : state) {
        const int n = DBRecipe::calcTotalRecipesRelatedToSkill(DBSkillBH::rCraft_ArmourSmith, list);
        int open = 0;
        for (int k = page * 10; k < page * 10 + 10 && k < n; k++)
            open += !list[static_cast<size_t>(k)]->isLocked();
        benchmark::DoNotOptimize(open);
        page = (page + 1) % (n / 10);
    }
    allocs.report(state);
}
BENCHMARK(BM_RecipeJournalSortedPage);

// The block of a late game: every row, and two crafts of three ingredients and three buffs.
void BM_RecipeBlockWrite(benchmark::State& state) {
    Tables t;
    t.loadRecipes();
    for (int k = 0; k < 2; k++) {
        cRecipeActivity* a = cRecipeActivity::findFree();
        a->setActive(true);
        a->mRecipe = DBRecipeBH::rIron_Sword;
        a->mRecipeItem_Result.set(I::rIron_Sword, 1, -1);
        a->mTotalIngredientCount = 3;
        a->mRecipeItem_Ingredients[0].set(I::rSmithing_Ingot_Iron_S, 2, 0);
        a->mRecipeItem_Ingredients[2].set(I::rSmithing_Ingot_Iron_M, 1, 2);
        for (int b = 0; b < 3; b++)
            a->buffs_AddUnique(b + 3, 1.0f, nullptr, nullptr);
    }
    pf::BinaryWriter w;
    DBRecipeBH::toSaveString(w);
    for (auto _ : state) {
        pf::BinaryWriter out;
        DBRecipeBH::toSaveString(out);
        benchmark::DoNotOptimize(out.bytes().data());
    }
    cRecipeActivity::resetAllForTest();
}
BENCHMARK(BM_RecipeBlockWrite)->Unit(benchmark::kMicrosecond);
} // namespace
