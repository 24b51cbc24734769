#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "combat/cBuff.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"

#include "core/cColor.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"
#include "text/cLanguageDia.h"

// Filling the whole text table, as start-up does once, every town's dialogue lines with it (under a millisecond).
static void BM_LanguageInit(benchmark::State& state) {
    for (auto _ : state) {
        cLanguage::init();
        benchmark::DoNotOptimize(cLanguage::STATUS_LANGUAGE.data());
    }
    const size_t lines = cLanguageDia::all().size();
    if (lines == 0) state.SkipWithError("no dialogue line reached the table");
    state.counters["dialogue_lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LanguageInit)->Unit(benchmark::kMicrosecond);

// A catch message and a visual-log line, the kind of text a frame may build.
static void BM_LanguageMessages(benchmark::State& state) {
    cLanguage::init();
    cItemData fish;
    fish.mItemName = "鲑鱼";
    std::string title;
    for (auto _ : state) {
        std::string a = cLanguage::FISHING_COMPLETE(&fish, 42.37f, true, true);
        std::string b = cLanguage::EXPERIENCE_GAINED_MESSAGE(123456.0f, title);
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_LanguageMessages)->Unit(benchmark::kMicrosecond);

// The texts of one item's detail panel: its kind line, a five-action chain and four buff lines.
static void BM_LanguageItemDetailPanel(benchmark::State& state) {
    cLanguage::init();
    using AM = cActionManager;
    auto chain = std::make_shared<cAction>(AM::GAME_SPMOD, 0, 5.0f, nullptr, 0, 1.0f, nullptr);
    for (int index : {AM::GAME_MPMOD_PERCENT, AM::GAME_MPMOD, AM::GAME_HPMOD_PERCENT, AM::GAME_HPMOD})
        chain = std::make_shared<cAction>(index, 0, 25.5f, chain, 0, 1.0f, nullptr);
    const cBuff buffs[] = {cBuff(cBuff::TYPE_MOVEMENT, 0.1f, 0, nullptr), cBuff(cBuff::TYPE_ELEMENTAL_MULT_ATTACK, 0.25f, 2, nullptr),
                           cBuff(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, 12.0f, 3, nullptr), cBuff(cBuff::TYPE_EXP_BOOST, 0.05f, 0, nullptr)};
    cItemData helmet;
    helmet.mBaseType = cItemData::BASETYPE_EQUIPMENT;
    helmet.mEquipmentSlot = 2;
    cColor boxColour;
    for (auto _ : state) {
        std::string panel = cLanguage::item_GetType(&helmet, boxColour) + "\n";
        panel += cLanguage::action_GetDescription(chain.get(), false);
        for (const cBuff& b : buffs)
            panel.append("\n").append(cLanguage::buff_GetDescription(&b));
        benchmark::DoNotOptimize(panel.data());
    }
}
BENCHMARK(BM_LanguageItemDetailPanel)->Unit(benchmark::kMicrosecond);
