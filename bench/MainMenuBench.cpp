// The main menu: one frame of the slot list (the window with its four slot buttons, their fades and cursors, the
// backdrop and the creation panel; goal: under 50 us and no allocation after warm-up) and the frame that leaves
// press start (four header reads and four slot syncs with their preview dressing; goal: under 4 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "AllocCounter.h"
#include "app/api/cASyncManager.h"
#include "app/cCore.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "saves/cGUIButton_GameSaveSlot.h"
#include "saves/cGameSaveManager.h"
#include "saves/cMainMenu_Background.h"
#include "saves/cNewGameManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "tools/respack/cSaveFileWriter.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"

namespace {

using W = cWindow_MainMenu_GameSaveSlots;

// The whole game loaded once, four saved slots, and the main menu's window layer on a 1280 x 720 screen.
struct MenuWorld {
    W* window = nullptr;
    MenuWorld() {
        pf::setLogToStderr(false);
        const std::string dataDir =
            (std::filesystem::temp_directory_path() / ("lorwyck_menu_bench_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dataDir);
        respack::cSaveFileWriter::loadGameForTools(LORWYCK_RESOURCES_DIR, dataDir);
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        cMainMenu_Background::createInScene();
        window = W::createInScene();
        cCore::setIsInMainMenu();
        window->fullyInit();
        cMainMenu_Background::fullyInit();
        for (int slot = 0; slot < 4; slot++) {
            cGameSaveManager::setCurrentGameSaveIndex(slot);
            window->mPlayerCreationModule->mPlayer_Name = "Slot" + std::string(1, static_cast<char>('A' + slot));
            cNewGameManager::mInstance->newGame_Create(cGameSaveManager::getSafe(slot), true);
        }
        cGameSaveManager::setAllHeadersHaveBeenLoaded_False();
    }
    static MenuWorld& get() {
        static MenuWorld w;
        return w;
    }
    void frame() {
        pf::Time::setFrameTimesForTest(1.0f / 60.0f, pf::Time::frameCount() + 1);
        cASyncManager::updateWithDelta(1.0f / 60.0f);
        window->updateManual2();
    }
};

void BM_MainMenu_SlotListFrame(benchmark::State& state) {
    MenuWorld& w = MenuWorld::get();
    w.window->state_Set(W::STATE_PRESS_START);
    w.frame();
    w.window->state_Set(W::STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
    for (int i = 0; i < 120; i++)
        w.frame();
    // The slots keep fading and their cursors moving: hover one so its cursor runs too.
    w.window->button_HandleNewHoverFromJoypad(w.window->mButton_GaveSaveSlot[1], {});
    AllocCounter allocs;
    for (auto _ : state) {
        w.frame();
        w.window->setAllButtons_AlphaChanger(state.iterations() % 2 ? 1.0f : 0.5f, 1.0f);
    }
    allocs.report(state);
}

void BM_MainMenu_LeavePressStartFrame(benchmark::State& state) {
    // The step reads the menu's saves and windows, which the world loads on first use.
    MenuWorld::get();
    for (auto _ : state) {
        state.PauseTiming();
        cGameSaveManager::setAllHeadersHaveBeenLoaded_False();
        cASyncManager::setState(cASyncManager::STATE_MAINMENU_PRESSSTART_LOADGAMESAVEHEADERS, 0);
        state.ResumeTiming();
        cASyncManager::updateWithDelta(1.0f / 60.0f);
    }
}

} // namespace

BENCHMARK(BM_MainMenu_SlotListFrame);
BENCHMARK(BM_MainMenu_LeavePressStartFrame)->Unit(benchmark::kMillisecond);
