// The card selection window: filling the grid's 30 views from a collection, and a page turn (the fill with the
// grid's flash), which must not allocate.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocCounter.h"
#include "GuiRoot.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "support/ResetAll.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"

namespace {

// The window open from the player menu over a table of 180 families, a third of them owned in mixed tiers.
struct Collection {
    cEntity body;
    cPlayer seat{0};
    std::unique_ptr<cPlayerData> hero;
    cWindow_CardSelection* w = nullptr;

    Collection() {
        pf::setLogToStderr(false);
        testsupport::resetAll();
        pf::App::initHeadlessForTest();
        benchsupport::guiRoot1280(false);
        DBCard::setArraySize(540);
        for (int k = 0; k < 180; k++)
            for (int r = 0; r < 3; r++) {
                cCardData* ref = nullptr;
                DBCard::cr(ref, "Card " + std::to_string(k), "art" + std::to_string(k), nullptr, 1, r,
                           {k % 10, r + 1, 3});
            }
        hero = std::make_unique<cPlayerData>(&body);
        hero->mLinkedEntity = &body;
        body.mPlayerData = hero.get();
        body.mControlledByPlayer = &seat;
        seat.mCurrentlyControllingEntity = &body;
        seat.mIsActive_ = true;
        for (int k = 0; k < 180; k += 3)
            hero->mCardInventory->modify_AddCard(DBCard::get(3 * k + k % 3));
        w = cWindow_CardSelection::createInScene();
        cWindow_CardSelection::setActive_FromPlayerMenu(&seat);
        // Every row's picture has been asked for once, as after the window's first opening.
        for (int p = 0; p < 6; p++)
            w->mCardPicker_PageSystem.page_Change(1, false);
    }
    ~Collection() {
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        testsupport::resetAll();
        pf::App::shutdownForTest();
    }
};

} // namespace

static void BM_CardSelectionGridSync(benchmark::State& state) {
    Collection c;
    if (!c.w->mIsActive || !c.w->getCardInventory_Player() || c.w->mCardPicker_CardContainer.size() != 30) {
        state.SkipWithError("the window did not open on the collection");
        return;
    }
    for (auto _ : state)
        c.w->cardPicker_SyncGrid(false, nullptr);
}
BENCHMARK(BM_CardSelectionGridSync);

static void BM_CardSelectionPageTurn(benchmark::State& state) {
    Collection c;
    AllocCounter allocs;
    for (auto _ : state)
        c.w->mCardPicker_PageSystem.page_Change(1, true);
    allocs.report(state);
}
BENCHMARK(BM_CardSelectionPageTurn);
