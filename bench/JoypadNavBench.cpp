/*
 * Builds a headless GUI holding one window whose buttons each carry a joypad extension, then times
 * getNewButtonFromDir on one of them. The window's navigation type is set to calculate the nearest
 * button, and the search starts from the extension of the chosen button.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "core/cUtil.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/cWindow.h"

// The nearest-button search in a window of 100 buttons (a 10 by 10 grid), from a button in the
// middle, the four directions in turn.
static void BM_ConeSearch100Buttons(benchmark::State& state) {
    pf::App::initHeadlessForTest();
    cGUIManager::resetAllForTest();
    cGUI_UserScale::resetAllForTest();
    cUtil::mScreenRect = cRect(0, 0, 1280, 720);
    cGUITemplates::createGUIRoot();
    pf::Object* o = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), "grid", {900, 700});
    auto* w = o->addComponent<cWindow>();
    w->joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_CALCULATENEAREST);
    cGUIButton* from = nullptr;
    for (int i = 0; i < 100; i++) {
        cGUIButton* b = w->button_Register(std::make_unique<cGUIButton>(w, nullptr));
        b->setHitBox_WithoutObject(
            {200.0f + 80.0f * static_cast<float>(i % 10), 80.0f + 60.0f * static_cast<float>(i / 10)}, {30, 20});
        b->joypad_CreateExtension(0.8f, 0.6f);
        // Index 45 is column 5 of row 4, at (600, 320), so there are buttons on all four sides.
        if (i == 45) from = b;
    }
    const float dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    int d = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(from->mExtension_Joypad->getNewButtonFromDir(dirs[d][0], dirs[d][1]));
        // The mask wraps 3 back to 0, which works because there are exactly four directions.
        d = (d + 1) & 3;
    }
    pf::Object::destroyAllNow();
    cGUIManager::resetAllForTest();
    cGUI_UserScale::resetAllForTest();
    pf::App::shutdownForTest();
}
BENCHMARK(BM_ConeSearch100Buttons)->Unit(benchmark::kMicrosecond);
