// The real game, headless and in process, at Ashwick's crafting stations in a new game: the
// campfire cooks water and raw meat into the boring meat, the alchemy bench's list knows one potion, and the
// anvil's recipe list gives the iron sword.
// Each case keeps one screenshot for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "content/DBItemBH.h"
#include "content/DBRecipeBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "platform/Label.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "ui/cClickInfo.h"
#include "ui/cPlayerWindowCollection.h"

namespace {
using I = DBItemBH;
using R = DBRecipeBH;

// Runs one scripted game with its save data in a folder of its own; data is a local here, so it
// outlives the run and goes when the call returns. A case that shoots at frame 380 passes 382 next
// to it, two frames beyond the picture.
void runGame(const std::string& scriptIn, float xIn, float yIn, int screenshotFrame, const std::string& shot,
             const std::function<void(int64_t)>& onFrame) {
    TempFolder data;
    testsupport::runGame({data.path, scriptIn, screenshotFrame + 2, shot, screenshotFrame, xIn, yIn}, onFrame);
}

// Null until a main player exists and controls an entity. The frame callbacks ask again on each
// frame and test the answer, as nothing guarantees a hero on the early frames.
cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}
cPlayerWindowCollection* windows() {
    return cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mPlayerWindow : nullptr;
}
cWindow_Crafting* crafting() {
    cPlayerWindowCollection* set = windows();
    return set ? set->mWindow_Crafting : nullptr;
}
// What a click on the item in the bag does while a station is open: it goes into the next slot.
void clickInBag(cItemData* kindIn) {
    // Returns without a word when the windows, the hero or the bag are absent, so a click that
    // never happened shows up only in the caller's later expectations.
    cPlayerWindowCollection* set = windows();
    cEntity* e = hero();
    if (!set || !e || !e->mInventory) return;
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(
        set->mWindow_Inventory_Player, e->mInventory->findFirstItemWithItemData(kindIn), cPlayer::mMainPlayer, false);
}
// A left click of the main player's mouse, as on a button.
cClickInfo* pointer() {
    // The static owner keeps the record alive after the return. The next call replaces it, so use
    // the pointer at once and don't store it.
    static std::unique_ptr<cClickInfo> record;
    record = std::make_unique<cClickInfo>(cPlayer::mMainPlayer);
    record->setAsMouse_LeftClick({0, 0});
    return record.get();
}
} // namespace

TEST(CraftPlazaRun, TheCampfireCooksWaterAndRawMeatIntoTheBoringMeat) {
    // Just south of the cook's fire, turned to face it (north of it the cook herself stands at work and would be
    // the one offered); the interact key opens the station.
    const std::string script =
        testsupport::newGame_ThenInGame("280 key down Up\n283 key up Up\n300 key down e\n302 key up e\n");
    // The callback's frames add NEW_GAME_SHIFT by hand, while the script hands its plain numbers
    // to newGame_ThenInGame. The order matters: items at 250, the interact key at 300, the slots
    // at 340.
    constexpr int GIVE = 250 + testsupport::NEW_GAME_SHIFT;
    constexpr int FILL = 340 + testsupport::NEW_GAME_SHIFT;
    bool opened = false;
    cRecipeData* resolved = nullptr;
    bool lockedAtMatch = false;
    bool cookingView = false;
    runGame(script, respack::ASHWICK_CAMPFIRE_X, respack::ASHWICK_CAMPFIRE_Y + 1, 380 + testsupport::NEW_GAME_SHIFT,
            testsupport::runShotPath("craft_campfire.png"),
            [&](int64_t frame) {
                cEntity* e = hero();
                if (frame == GIVE && e && e->mInventory) {
                    e->mInventory->addItem(I::rWater, 2, false, true);
                    e->mInventory->addItem(I::rRawMeat_S, 2, false, true);
                }
                cWindow_Crafting* c = crafting();
                // Latches: one active frame is enough, even if the window closes again later.
                if (c && c->mIsActive) opened = true;
                if (frame == FILL && c && c->mIsActive) {
                    cookingView = c->mCurrentCraftType_Module == c->mModule_Cooking;
                    clickInBag(I::rWater);
                    clickInBag(I::rRawMeat_S);
                    // Read in the same frame as the two clicks, so the match has to be made by the
                    // clicks themselves and not by a later update.
                    resolved = c->mRecipeResolvedCurrent;
                    lockedAtMatch = resolved && resolved->isLocked();
                }
            });
    EXPECT_TRUE(opened) << "the campfire's crafting window";
    EXPECT_TRUE(cookingView);
    EXPECT_EQ(resolved, R::rCooking_BoringMeat);
    EXPECT_TRUE(lockedAtMatch) << "a new cook may try it all the same";
    EXPECT_TRUE(std::filesystem::exists(testsupport::runShotPath("craft_campfire.png")));
}

TEST(CraftPlazaRun, TheAnvilsListGivesTheIronSwordWhichItForges) {
    const std::string script = testsupport::newGame_ThenInGame("300 key down e\n302 key up e\n");
    constexpr int GIVE = 250 + testsupport::NEW_GAME_SHIFT;
    constexpr int LIST = 340 + testsupport::NEW_GAME_SHIFT;
    constexpr int CHOOSE = 380 + testsupport::NEW_GAME_SHIFT;
    // Stays -1 when the journal was never open at CHOOSE, which keeps that failure apart from an
    // open journal without a visible row.
    int openRows = -1;
    bool chosen = false, started = false;
    int64_t swords = 0;
    // Shooting at 1300 leaves 920 frames after CHOOSE for the forging to finish and the sword to
    // be collected.
    runGame(script, respack::ASHWICK_ANVIL_X, respack::ASHWICK_ANVIL_Y - 1, 1300 + testsupport::NEW_GAME_SHIFT,
            testsupport::runShotPath("craft_anvil.png"),
            [&](int64_t frame) {
                cEntity* e = hero();
                if (frame == GIVE && e && e->mInventory && e->mPlayerData) {
                    e->mInventory->addItem(I::rSmithing_Ingot_Iron_S, 2, false, true);
                    // A sure hand, so the one attempt succeeds.
                    e->mPlayerData->mBuff_Ability_CraftmanshipMult = 100.0f;
                }
                cWindow_Crafting* c = crafting();
                // Null both when the windows are missing and when the held window is of another
                // type; the uses below test for it.
                auto* journal = windows() ? dynamic_cast<cWindow_Journal*>(windows()->mWindow_Journal) : nullptr;
                // Opens the recipe list 40 frames before CHOOSE reads it.
                if (frame == LIST && c && c->mIsActive) c->button_HandleClick(c->mButton_Recipes, pointer());
                if (frame == CHOOSE && journal && journal->mIsActive) {
                    openRows = 0;
                    cWindow_Journal_Sub* sword = nullptr;
                    for (cWindow_Journal_Sub& s : journal->mJournalData) {
                        openRows += s.mIsActive && !s.mIsEntryHidden;
                        // Only remembers the row. The click waits until the loop is over, so a
                        // handler that changes the journal's rows can't disturb the iteration.
                        if (s.mLinkedRecipeData == R::rIron_Sword) sword = &s;
                    }
                    if (sword) journal->button_HandleClick(sword->mButton_Main, pointer());
                    // True only if the row's click passed the recipe on to the crafting window and
                    // that window is still open. Confirm is pressed on no other condition.
                    chosen = c && c->mIsActive && c->mRecipeResolvedCurrent == R::rIron_Sword;
                    if (chosen) c->button_HandleClick(c->mButton_Confirm, pointer());
                    started = c && c->craftState_IsCrafting();
                }
                // The same button that started the craft takes the finished sword out, which is
                // why this waits for the complete state.
                if (frame > CHOOSE && c && c->mIsActive && c->craftState_IsComplete())
                    c->button_HandleClick(c->mButton_Confirm, pointer());
                // Overwritten on each frame that has a hero, so the value left after the run is
                // the last one seen.
                if (e && e->mInventory) swords = e->mInventory->getQuantity(I::rIron_Sword);
            });
    EXPECT_EQ(openRows, 1) << "only the iron sword is known in a new game";
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(started);
    EXPECT_EQ(swords, 1);
    EXPECT_EQ(R::rIron_Sword->mNumberSuccessfullyCreated, 1);
}

TEST(CraftPlazaRun, TheAlchemyBenchsListKnowsOnlyTheSmallHealthPotion) {
    const std::string script = testsupport::newGame_ThenInGame("300 key down e\n302 key up e\n");
    constexpr int LIST = 340 + testsupport::NEW_GAME_SHIFT;
    constexpr int SHOT = 380 + testsupport::NEW_GAME_SHIFT;
    std::vector<std::string> known;
    int rows = 0;
    runGame(script, respack::ASHWICK_ALCHEMY_X, respack::ASHWICK_ALCHEMY_Y - 1, SHOT,
            testsupport::runShotPath("craft_alchemy_list.png"), [&](int64_t frame) {
        cWindow_Crafting* c = crafting();
        auto* journal = windows() ? dynamic_cast<cWindow_Journal*>(windows()->mWindow_Journal) : nullptr;
        if (frame == LIST && c && c->mIsActive) c->button_HandleClick(c->mButton_Recipes, pointer());
        // One exact frame, just before the picture. A range of frames would add the same rows
        // again and spoil both totals.
        if (frame == SHOT - 1 && journal && journal->mIsActive) {
            for (const cWindow_Journal_Sub& s : journal->mJournalData) {
                // Counts hidden entries as well, whereas known takes visible ones with a name
                // label. That is how ten rows can hold a single known potion.
                rows += s.mIsActive;
                if (s.mIsActive && !s.mIsEntryHidden && s.mText_Name) known.push_back(s.mText_Name->text());
            }
        }
    });
    EXPECT_EQ(rows, 10) << "a full first page";
    EXPECT_EQ(known, std::vector<std::string>{R::rAlchemy_Potion_Health_S->getName_ForJournal()});
}
