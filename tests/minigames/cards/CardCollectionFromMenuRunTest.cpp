// The card collection reached like a player reaches it: the player menu's key, the page buttons to the last page
// and its cards row, all with the mouse and keyboard. The collection opens alone: the menu and the bag that were
// open step aside instead of peeking out around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../platform/TempFolder.h"
#include "entities/cPlayer.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_PlayerMenu.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/App.h"
#include "platform/Renderer.h"
#include "support/ButtonClick.h"
#include "support/GameRun.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {

TEST(CardCollectionFromMenuRun, TheCollectionOpensAloneFromThePlayerMenu) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("card_collection_from_menu.png");
    std::filesystem::remove(shot);
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 200;
    game.startX = 386.5f;
    game.startY = 612.5f;
    int64_t first = -1;
    std::string error;
    bool menuAndBagOpen = false, onCardsPage = false, collectionOpen = false, menuOpen = true, bagOpen = true,
         panelsResynced = false;
    testsupport::runGame(game, [&](int64_t frame) {
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        cPlayer* seat = cPlayer::getMainPlayer();
        cPlayerWindowCollection* set = seat ? seat->mPlayerWindow : nullptr;
        if (!set || !set->mWindow_PlayerMenu) return;
        cWindow_PlayerMenu* hub = set->mWindow_PlayerMenu;
        // The player menu's key opens the hub, the bag key the bag beside it.
        if (t == 10)
            pf::App::setInputScript(std::to_string(frame + 5) + " key down c\n" + std::to_string(frame + 7) +
                                        " key up c\n" + std::to_string(frame + 20) + " key down i\n" +
                                        std::to_string(frame + 22) + " key up i\n",
                                    "open", error);
        // Back one page from the first turns round to the last, where the cards row is.
        if (t == 60 && hub->mPageSystem && hub->mPageSystem->mButton_PagePrev) {
            menuAndBagOpen =
                hub->mIsActive && set->mWindow_Inventory_Player && set->mWindow_Inventory_Player->mIsActive;
            pf::App::setInputScript(testsupport::clickButton(frame + 2, hub->mPageSystem->mButton_PagePrev), "page",
                                    error);
        }
        if (t == 90) {
            auto* row = hub->getVisibleButton_FromContext(cWindow_PlayerMenu::BUTTON_CONTEXT_CARDS);
            onCardsPage = row != nullptr;
            if (row) pf::App::setInputScript(testsupport::clickButton(frame + 2, row->mButton), "cards", error);
        }
        if (t == 150) {
            const cWindow_CardSelection* w = cWindow_CardSelection::mSpecificClassInstance;
            collectionOpen = w && w->mIsActive;
            // A second player joining re-syncs the open collection, and the seat's detail panels with it.
            if (collectionOpen && set->mWindow_SmartBoxMain) {
                set->mWindow_SmartBoxMain->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
                cWindow_CardSelection::mSpecificClassInstance->sync(false);
                panelsResynced = set->mWindow_SmartBoxMain->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED;
            }
            menuOpen = hub->mIsActive;
            bagOpen = set->mWindow_Inventory_Player && set->mWindow_Inventory_Player->mIsActive;
            pf::Renderer::saveScreenshot(shot);
        }
    });
    ASSERT_TRUE(menuAndBagOpen) << "the keys open the menu and the bag";
    ASSERT_TRUE(onCardsPage) << "the menu's last page offers the cards";
    EXPECT_TRUE(collectionOpen) << "the cards row opens the collection";
    EXPECT_TRUE(panelsResynced) << "the collection's sync reaches the detail panels";
    EXPECT_FALSE(menuOpen) << "the menu steps aside";
    EXPECT_FALSE(bagOpen) << "and so does the bag";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
