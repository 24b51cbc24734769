/*
 * Times redraws of an inventory page whose contents stay the same from frame to frame, and counts
 * the allocations those redraws make. An SDL surface, the renderer and the GUI root come first;
 * then a seat, its hero and a filled bag are linked, and the seat's window set is built and synced
 * to the bag. The timed loop calls only the renderer, so no input, movement or game update enters
 * the figure.
 */
#include "AllocCounter.h"

#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/Time.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The software renderer drawing the player's inventory page (30 filled slots with their quantities,
// the page controls and the frame) over an empty world at 1280 x 720.
static void BM_DrawInventoryPage(benchmark::State& state) {
    pf::App::initHeadlessForTest();
    pf::RichText::reset();
    pf::RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    pf::Renderer::init(sdl, 1280, 720);
    cGUIManager::resetAllForTest();
    cGUI_UserScale::resetAllForTest();
    cPlayerWindowCollection::staticContainer_Reset();
    cUtil::mScreenRect = cRect(0, 0, 1280, 720);
    cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
    cGUITemplates::registerAll();
    cGUITemplates::createGUIRoot();
    cGUIManager::recalcGUIScale();
    cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
    {
        // The block ends the lives of the seat, hero, bag and item rows before the app and
        // renderer are shut down below it.
        auto seat = std::make_unique<cPlayer>(0);
        cPlayer::mMainPlayer = seat.get();
        seat->mIsActive_ = true;
        cEntity hero;
        auto bag = std::make_unique<cInventory>(&hero, false, 40);
        hero.mInventory = bag.get();
        std::vector<std::unique_ptr<cItemData>> rows;
        for (int i = 0; i < 30; i++) {
            rows.push_back(std::make_unique<cItemData>());
            rows.back()->mItemName = "Row " + std::to_string(i);
            // Quantities run from 1 to 30, so each slot has its own number to draw. The rows
            // vector keeps ownership of the item data; the bag is handed a bare pointer.
            bag->addItem(rows.back().get(), i + 1, true, false);
        }
        seat->mCurrentlyControllingEntity = &hero;
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        cPlayerWindowCollection* set = cPlayerWindowCollection::staticContainer_GetForPlayer(seat.get());
        cWindow_Inventory_Player* inv = set->mWindow_Inventory_Player;
        inv->syncToInventory(bag.get(), true, "Inventory", nullptr);
        // The loop runs no window update, so the page is put in place here rather than left to an
        // automove.
        inv->windowPosition_ForceDisableAutomove();
        inv->windowPosition_Set();
        // One frame outside the loop keeps first-draw work out of both the time and the allocation
        // count.
        pf::Renderer::renderFrame();
        if (const char* shot = std::getenv("LORWYCK_BENCH_SHOT")) pf::Renderer::saveScreenshot(shot);
        AllocCounter allocs;
        for (auto _ : state) {
            pf::Renderer::renderFrame();
            benchmark::ClobberMemory();
        }
        allocs.report(state);
        // The scene objects go while the seat, hero and bag they were linked to still exist.
        pf::Object::destroyAllNow();
        cPlayerWindowCollection::staticContainer_Reset();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cPlayer::mMainPlayer = nullptr;
        // The bag is declared after the hero and so is destroyed first; clearing the pointer keeps
        // the hero from holding a dead bag.
        hero.mInventory = nullptr;
    }
    pf::App::shutdownForTest();
    pf::Renderer::shutdown();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    pf::RichText::reset();
}
BENCHMARK(BM_DrawInventoryPage)->Unit(benchmark::kMicrosecond);
