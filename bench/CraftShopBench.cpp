// The crafting window's refresh of six slots over 700 recipes, a shop page redraw and a hotbar sync
// of its 26 slots.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "GuiRoot.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "items/ItemsFixture.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cShopData.h"
#include "items/trade/cWindow_Shop.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "support/ResetAll.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"

namespace {
using itemsfixture::ItemWorld;

// Puts the static GUI state in a known condition for one benchmark. Each benchmark declares it
// first and keeps its ItemWorld in an inner block, so the item data is gone before this destructor
// runs.
struct GUIWorld {
    GUIWorld() {
        pf::setLogToStderr(false);
        pf::App::initHeadlessForTest();
        // Objects left from an earlier benchmark go before the static managers are reset and the
        // new root is built.
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        benchsupport::guiRoot1280(true);
    }
    ~GUIWorld() {
        // Objects are destroyed while the static tables still stand, then those are reset. Logging
        // comes back last, so the teardown stays quiet too.
        pf::Object::destroyAllNow();
        testsupport::resetAll();
        pf::setLogToStderr(true);
    }
};

void BM_CraftingWindowRefresh_SixSlots700Recipes(benchmark::State& state) {
    GUIWorld gui;
    {
        ItemWorld world;
        cSkillData* cooking = DBSkillBH::rCraft_Cooking;
        std::vector<cItemData*> kinds;
        for (int i = 0; i < 40; i++) {
            kinds.push_back(ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, fmt::format("K{}", i)));
            kinds.back()->createCraftData()->setAsSimpleIngredient({cooking});
            world.give(kinds.back(), 50);
        }
        cItemData* dish = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Dish");
        for (int r = 0; r < 700; r++) {
            cRecipeData* row = nullptr;
            // The second ingredient lies r / 40 + 1 places after the first, wrapping at 40: r = 0
            // pairs kinds 0 and 1, r = 40 pairs 0 and 2, r = 699 pairs 19 and 37. The distance
            // stays within 1 to 18, so no recipe uses one kind twice and no pair repeats.
            const std::vector<cItemData*> ings{kinds[size_t(r % 40)], kinds[size_t((r / 40 + r + 1) % 40)]};
            const std::vector<int> counts{1, 2};
            DBRecipe::cr(row, cooking, 1, nullptr, false, true, 0, dish, &ings, &counts, nullptr, 0, 0, "",
                         DBRecipe::BASETYPE_GENERIC, nullptr, 50);
        }
        cWindow_Crafting window;
        window.mLinkedPlayer = world.seat;
        window.setModuleAndSkill(0, cooking);
        // Six kinds no recipe makes together: the whole table is searched on every refresh.
        for (int s = 0; s < 6; s++)
            window.setItemSlot_Final(s, kinds[size_t(s * 7)], false, true);
        for (auto _ : state) {
            // Clears the recipe set by the previous pass, so each pass starts from none.
            window.setRecipe_DoesntAutoSync(nullptr, false);
            window.resolveRecipeAndBakeQuantities();
            benchmark::DoNotOptimize(window.mRecipeResolvedCurrent);
        }
    }
}
BENCHMARK(BM_CraftingWindowRefresh_SixSlots700Recipes)->Unit(benchmark::kMicrosecond);

void BM_ShopPageRedraw(benchmark::State& state) {
    GUIWorld gui;
    {
        ItemWorld world;
        cItemData* coin = ItemWorld::kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Gold");
        DBItem::mCurrencyItemData = coin;
        world.give(coin, 500);
        cShopData shop(11);
        for (int i = 0; i < 11; i++) {
            cItemData* d = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Ware" + std::to_string(i));
            // Prices run from 40 to 440, so the 500 coins given above exceed the price of each
            // single ware.
            d->mShopPrice = 40 * (i + 1);
            shop.addItem(d);
        }
        cWindow_Shop* w = cWindow_Shop::createInScene(false);
        w->mLinkedPlayer = world.seat;
        w->setShopData(&shop, nullptr);
        w->setActive(true, false);
        for (auto _ : state) {
            // Nothing changes the shop between passes, so each one syncs the same eleven wares.
            w->syncToShop();
            benchmark::DoNotOptimize(w->mButton_ShopSlot.data());
        }
        // The currency pointer is static and would outlive this world's coin, so it is cleared
        // before the block ends.
        DBItem::mCurrencyItemData = nullptr;
    }
}
BENCHMARK(BM_ShopPageRedraw)->Unit(benchmark::kMicrosecond);

void BM_HotbarSync_26Slots(benchmark::State& state) {
    GUIWorld gui;
    {
        ItemWorld world;
        cWindow_Hotbar* w = cWindow_Hotbar::createInScene(false);
        w->mLinkedPlayer = world.seat;
        cHotbar* bar = world.data()->mHotbarMain.get();
        w->setHotbar(bar);
        // Each slot gets its own kind with a different amount, i + 1: slot 0 has 1 and slot 9 has
        // 10.
        for (int i = 0; i < bar->getTotalSlots(); i++) {
            cItemData* d = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Food" + std::to_string(i));
            world.give(d, i + 1);
            bar->getHotbarSlot(i)->set(d);
        }
        // Runs after the slots are filled and before the loop, which keeps the window's setup out
        // of the measured time.
        w->fullyInit();
        for (auto _ : state) {
            w->sync();
            benchmark::DoNotOptimize(w->mButton_Slot.data());
        }
    }
}
BENCHMARK(BM_HotbarSync_26Slots)->Unit(benchmark::kMicrosecond);

} // namespace
