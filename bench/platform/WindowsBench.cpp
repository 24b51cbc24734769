/*
 * Measures the GUI and inventory code by the piece: routing a click through stacked windows,
 * stepping windows and faders, swapping inventory entries, and drawing one large window. The GUI
 * benchmarks share a root built and torn down by two helpers, and the first two fill it with test
 * windows from a third. Clicks and steps are driven by direct calls with no app loop, so the time
 * holds only the calls named in each loop. Allocation counting starts after the setup in each
 * benchmark, so building the scene is not counted.
 */
#include "AllocCounter.h"

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/App.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/Time.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cWindow.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

// A window that claims every click on its buttons and stays where it is in the stack.
class ClaimingWindow : public cWindow {
public:
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return true; }
};

// The GUI statics are reset before the root is made, so nothing from an earlier benchmark stays
// registered. The screen rectangle must be set before the scale is recalculated, and the sub-scale
// object is switched on so that windows placed under it are active.
void setUpRoot() {
    cGUIManager::resetAllForTest();
    cGUI_UserScale::resetAllForTest();
    cUtil::mScreenRect = cRect(0, 0, 1280, 720);
    cGUITemplates::createGUIRoot();
    cGUIManager::recalcGUIScale();
    cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
}

// Objects are destroyed first, while the manager's statics are still in place, and only then are
// those statics reset.
void tearDownRoot() {
    pf::Object::destroyAllNow();
    cGUIManager::resetAllForTest();
    cGUI_UserScale::resetAllForTest();
}

ClaimingWindow* openWindow(cPlayer* seat, const std::string& name, float anchorX, float anchorY, int buttons) {
    pf::Object* o = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), name, {160, 160});
    auto* w = o->addComponent<ClaimingWindow>();
    w->mLinkedPlayer = seat;
    // A claimed click must not reorder the stack, or the next iteration would meet the windows in
    // another order and measure different work.
    w->mPushWindowToTopIfClicked = false;
    w->mPositionAnchorX = anchorX;
    w->mPositionAnchorY = anchorY;
    w->backdrop_Create(o->findChild(cGUITemplates::CHILD_BACKDROP), nullptr);
    for (int i = 0; i < buttons; i++) {
        pf::Object* b = pf::Object::create(fmt::format("b{}", i), o);
        auto* rt = b->addComponent<pf::RectTransform>();
        rt->setSizeDelta({16, 16});
        // Buttons fill rows of 8, 18 apart and 16 wide, which leaves gaps of 2. Button 0 sits at
        // (-72, -72), its edge on the frame's edge at -80; button 39 is column 7 of row 4, at (54,
        // 0).
        rt->setAnchoredPosition({-72.0f + 18.0f * float(i % 8), -72.0f + 18.0f * float(i / 8)});
        w->button_CreateFromUIImageTransform(b, nullptr, -1, cWindow::AUDIOTYPE_NONE);
    }
    w->setActive(true, false);
    // Pixel sizes are worked out once all buttons exist and the window is active, as the hit tests
    // need them for the last button too.
    w->buttons_RecalcAllPixelSizes();
    return w;
}

} // namespace

// One mouse click routed through 20 open windows of 40 buttons, claimed by the last button of the
// bottom window: every other hit box is tested and misses.
static void BM_ClickThrough20WindowsOf40Buttons(benchmark::State& state) {
    setUpRoot();
    cPlayer seat(0);
    // Opened first, so the 19 windows made after it lie above it. Its anchor is far from theirs,
    // which go only from 0.1 to 0.46 across and 0.2 to 0.25 down the other axis, so the click
    // point is clear of them.
    ClaimingWindow* bottom = openWindow(&seat, "bottom", 0.9f, 0.85f, 40);
    for (int i = 0; i < 19; i++)
        openWindow(&seat, fmt::format("w{}", i), 0.1f + 0.04f * float(i % 10), 0.2f + 0.05f * float(i / 10), 40);
    cGUIButton* target = bottom->mContainer_Buttons.back().get();
    cClickInfo click(&seat);
    // Nothing moves during the loop, so the target's position is read once and stays valid.
    const pf::Vec2 at = target->screenPosition();
    AllocCounter allocs;
    for (auto _ : state) {
        // The click is set anew each time, so a claim made in one iteration does not carry into
        // the next.
        click.setAsMouse_LeftClick(at);
        benchmark::DoNotOptimize(cGUIManager::clicks_RouteMouseOrTouch(&click));
    }
    allocs.report(state);
    tearDownRoot();
}
BENCHMARK(BM_ClickThrough20WindowsOf40Buttons)->Unit(benchmark::kMicrosecond);

// The per-frame step of 30 open windows, each sliding in again when it has landed, and 30 faders
// fading in and out.
static void BM_FrameStep30WindowsAndFaders(benchmark::State& state) {
    setUpRoot();
    cPlayer seat(0);
    std::vector<ClaimingWindow*> windows;
    std::vector<cGUIModule_CanvasGroupFader*> faders;
    for (int i = 0; i < 30; i++) {
        // The anchors form a grid of 6 by 5 that reaches both ends of each axis: window 0 is at
        // (0, 0), window 29 at (1, 1).
        ClaimingWindow* w = openWindow(&seat, fmt::format("w{}", i), float(i % 6) / 5.0f, float(i / 6) / 4.0f, 4);
        windows.push_back(w);
        faders.push_back(w->object()->addComponent<cGUIModule_CanvasGroupFader>());
    }
    // There is no app loop to advance the clock, so the frame time that the windows' updates see
    // is fixed by hand.
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
    const float dt = 1.0f / 60.0f;
    // 120 updates at 1/60 s are two seconds of window time, which lets the motion and setup of
    // opening pass before counting starts.
    for (int i = 0; i < 120; i++)
        for (auto* w : windows)
            w->update();
    AllocCounter allocs;
    for (auto _ : state) {
        for (size_t i = 0; i < windows.size(); i++) {
            if (!windows[i]->mAutoMove_Active) windows[i]->windowPosition_SetAutoMove_FromOffscreenToOnScreen();
            windows[i]->update();
            cGUIModule_CanvasGroupFader* f = faders[i];
            // The fader turns round only when its value equals its target exactly: resting at 1 it
            // is sent to 0, resting at 0 back to 1. While it is still on its way the target is
            // left alone.
            if (f->mPercChanger_PageOpacity.mCurrent == f->mPercChanger_PageOpacity.mTarget)
                f->setTarget(f->mPercChanger_PageOpacity.mTarget > 0.5f ? 0.0f : 1.0f, 1.0f);
            f->step(dt);
        }
    }
    allocs.report(state);
    tearDownRoot();
}
BENCHMARK(BM_FrameStep30WindowsAndFaders)->Unit(benchmark::kMicrosecond);

// One add and one remove in an inventory of 200 entries of a kind that does not stack.
static void BM_InventoryAddRemoveIn200(benchmark::State& state) {
    cItemData sword;
    sword.mBaseType = cItemData::BASETYPE_EQUIPMENT;
    // The stacking flag follows from the base type. If these items stacked, the 200 adds would
    // merge and the loop would not be working on 200 entries.
    sword.mDoesStack = DBItem::calcDoesStackBasedOnItemBaseType(sword.mBaseType);
    cInventory inv(nullptr, false, 10);
    for (int i = 0; i < 200; i++)
        inv.addItem(&sword, 1, false, false);
    int at = 0;
    AllocCounter allocs;
    for (auto _ : state) {
        cItem* it = inv.mItem[static_cast<size_t>(at)].get();
        inv.removeQuantity(it, 1, false, false);
        benchmark::DoNotOptimize(inv.addItem(&sword, 1, false, false));
        // Each iteration removes one entry and adds one, so the count stays at 200 and the index
        // stays in range. 37 shares no factor with 200, so the walk 0, 37, 74, 111, 148, 185, 22
        // and on visits all 200 places before it repeats.
        at = (at + 37) % 200;
    }
    allocs.report(state);
}
BENCHMARK(BM_InventoryAddRemoveIn200)->Unit(benchmark::kNanosecond);

// The software renderer drawing one window of 60 images and 60 labels over an empty world at
// 1280 x 720.
static void BM_DrawWindow60Images60Labels(benchmark::State& state) {
    pf::App::initHeadlessForTest();
    pf::RichText::reset();
    pf::RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    pf::Renderer::init(sdl, 1280, 720);
    setUpRoot();
    pf::Object* w = cGUITemplates::buildWindowFrame(cGUITemplates::windowParent(), "big", {900, 700});
    for (int i = 0; i < 60; i++) {
        pf::Object* img = pf::Object::create("img" + std::to_string(i), w);
        auto* rt = img->addComponent<pf::RectTransform>();
        rt->setSizeDelta({80, 40});
        // Ten columns and six rows, 90 apart: image 59 is at (410, 200), and its right edge at 450
        // just meets the edge of the 900-wide frame.
        rt->setAnchoredPosition({-400.0f + 90.0f * float(i % 10), -250.0f + 90.0f * float(i / 10)});
        // Blue climbs from 60 to 237, still within a byte, so no two images have the same colour.
        img->addComponent<pf::Image>(nullptr)->setColor({90, 120, uint8_t(60 + i * 3), 255});
        pf::Object* text = pf::Object::create("label", img);
        // Each label is a child of its image and has the same size, so its text lies over that
        // image. The texts differ too, from x0 to x1475.
        text->addComponent<pf::RectTransform>()->setSizeDelta({80, 40});
        text->addComponent<pf::Label>(fmt::format("x{}", i * 25))->setFontSize(22);
    }
    // The first frame is drawn ahead of the loop so that work done once, such as preparing the
    // texts, is not counted.
    pf::Renderer::renderFrame();
    AllocCounter allocs;
    for (auto _ : state) {
        pf::Renderer::renderFrame();
        benchmark::ClobberMemory();
    }
    allocs.report(state);
    // The GUI goes before the app and the renderer, and the surface last, since the SDL renderer
    // draws into it.
    tearDownRoot();
    pf::App::shutdownForTest();
    pf::Renderer::shutdown();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    pf::RichText::reset();
}
BENCHMARK(BM_DrawWindow60Images60Labels)->Unit(benchmark::kMicrosecond);
