#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/RenderTestUtil.h"
#include "CraftStationStand.h"
#include "GUIFixture.h"
#include "core/cUtil.h"
#include "input/cInputManager.h"
#include "items/DBItem.h"
#include "items/ItemsFixture.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/crafting/cWindow_CraftingModule.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "saves/cGameSaveManager.h"
#include "story/cInteractionManager.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {
using itemsfixture::ItemWorld;
using R = DBRecipe;
using craftstand::FRAME;

// The main seat's window set with its crafting window and journal, a cooking station the
// interaction finder stands at, and a stew of two meat each.
class CraftWindowRun : public GUIFixture {
protected:
    ItemWorld world;
    cSkillData* cooking = DBSkillBH::rCraft_Cooking;
    cItemData* meat = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Meat");
    cItemData* stew = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Stew");
    cRecipeData* recipe = nullptr;
    cPlayerWindowCollection* set = nullptr;
    cMapObjectData cookerType;
    cMapPosition stationPos{5.5f, 5.5f, 0};
    cMapObject station;
    cInteractionManager finder;

    void SetUp() override {
        GUIFixture::SetUp();
        cLanguage::init();
        meat->createCraftData()->setAsSimpleIngredient({cooking});
        const std::vector<cItemData*> ings{meat};
        const std::vector<int> two{2};
        R::cr(recipe, cooking, 10, nullptr, false, true, 0, stew, &ings, &two, nullptr, 0, 0, "", R::BASETYPE_GENERIC,
              nullptr, 50);
        world.data()->setPlayerType(cPlayerData::TYPE_MAIN_PLAYER);
        world.data()->skill_Get(cooking)->mLevel = 10;
        cookerType.mBaseType = DBMapObject::BASETYPE_COOKER;
        set = craftstand::seatBesideStation(world, station, cookerType, stationPos, finder);
        finder.setCurrentInteraction(nullptr, &station, nullptr, false);
    }
    void TearDown() override {
        craftstand::leaveStation();
        GUIFixture::TearDown();
    }
    cWindow_Crafting* w() { return set->mWindow_Crafting; }
    static float cursorX(cWindow_Crafting* c) {
        return c->mCrafting_Cursor->getComponent<pf::RectTransform>()->anchoredPosition().x;
    }
    bool shown(const cGUIButton* b) { return b && b->mGameObject && b->mGameObject->activeInHierarchy(); }
    void openStation() {
        finder.interaction_RequestProcess(false);
        ASSERT_TRUE(w() && w()->mIsActive);
    }
    void clickInventoryItem(cItemData* kindIn) {
        cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(
            set->mWindow_Inventory_Player, world.hero.mInventory->findFirstItemWithItemData(kindIn), world.seat, false);
    }
    void runFrames(float seconds) { craftstand::runFrames(w(), seconds); }
};

TEST_F(CraftWindowRun, AStationOpensTheWaitingViewBesideTheInventoryWithItsSlotsAndResult) {
    world.give(meat, 7);
    openStation();
    cWindow_Crafting* c = w();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->mIsActive);
    EXPECT_TRUE(set->mWindow_Inventory_Player->mIsActive);
    EXPECT_EQ(c->mCurrentCraftType_Module, c->mModule_Cooking);
    EXPECT_TRUE(c->mModule_Cooking->object()->activeSelf());
    EXPECT_FALSE(c->mModule_Smelting->object()->activeSelf());
    // The cooking view offers five slots: the sixth button hides.
    EXPECT_EQ(c->mItemDataSlots.mCurrentTotalSlots, 5);
    EXPECT_TRUE(shown(c->mInvSlots[4]));
    EXPECT_FALSE(shown(c->mInvSlots[5]));
    EXPECT_EQ(c->mText_Title->text(), cLanguage::CRAFT_WINDOWTITLE_COOKING);
    EXPECT_EQ(c->mText_Success->text(), "结果: 无");
    EXPECT_TRUE(c->mGameObject_Result_QuestionMark->activeSelf());
    EXPECT_FALSE(c->mButton_Confirm->mClickEnabled);
    EXPECT_FALSE(c->mButton_Cancel->mClickEnabled);
    EXPECT_FALSE(c->mCrafting_MainGameObject->activeSelf());
    // Clicking the meat in the inventory places it: the stew resolves with its chance.
    clickInventoryItem(meat);
    EXPECT_EQ(c->mRecipeResolvedCurrent, recipe);
    EXPECT_EQ(c->mCurrentRequestedQuantity_MAX, 3);
    EXPECT_FALSE(c->mGameObject_Result_QuestionMark->activeSelf());
    EXPECT_EQ(c->mText_Success->text().rfind("结果: ", 0), 0u);
    EXPECT_NE(c->mText_Success->text().find("% 成功"), std::string::npos);
    EXPECT_TRUE(c->mButton_Confirm->mClickEnabled);
    EXPECT_TRUE(c->mButton_Cancel->mClickEnabled);
    EXPECT_FALSE(c->mMinus1->mButton->mClickEnabled) << "at quantity 1";
    EXPECT_TRUE(c->mPlus1->mButton->mClickEnabled);
    // The quantity buttons clamp between 1 and the maximum.
    c->button_HandleClick(c->mPlus10->mButton, &click(world.seat, {0, 0}));
    EXPECT_EQ(c->mCurrentRequestedQuantity, 3);
    EXPECT_FALSE(c->mPlus1->mButton->mClickEnabled);
    c->button_HandleClick(c->mMinus100->mButton, &click(world.seat, {0, 0}));
    EXPECT_EQ(c->mCurrentRequestedQuantity, 1);
    // Cancel while waiting clears the slots and the recipe.
    c->button_HandleClick(c->mButton_Cancel, &click(world.seat, {0, 0}));
    EXPECT_EQ(c->mRecipeResolvedCurrent, nullptr);
    EXPECT_EQ(c->mItemDataSlots.getNextEmptySlotIndex(), 0);
}

// An ingredient that makes nothing yet is drawn in its slot all the same, with Cancel to take it out; a kind the
// station does not take stays in the bag and leaves the window as it was.
TEST_F(CraftWindowRun, AnIngredientOfNoRecipeIsDrawnAndAStrangerIsRefused) {
    cItemData* salt = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Salt");
    salt->createCraftData()->setAsSimpleIngredient({cooking});
    cItemData* bread = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Bread");
    world.give(salt, 3);
    world.give(bread, 2);
    openStation();
    cWindow_Crafting* c = w();
    clickInventoryItem(bread);
    EXPECT_EQ(c->mItemDataSlots.getNextEmptySlotIndex(), 0);
    EXPECT_EQ(c->mInvSlots[0]->mLinkedItemData, nullptr);
    EXPECT_FALSE(c->mButton_Cancel->mClickEnabled) << "nothing to clear";
    clickInventoryItem(salt);
    ASSERT_EQ(c->mItemDataSlots.mItemDataSlot[0], salt);
    EXPECT_EQ(c->mRecipeResolvedCurrent, nullptr);
    EXPECT_EQ(c->mInvSlots[0]->mLinkedItemData, salt) << "the placed kind is drawn in its slot";
    EXPECT_EQ(c->mText_Success->text(), "结果: 无");
    EXPECT_TRUE(c->mButton_Cancel->mClickEnabled);
    EXPECT_FALSE(c->mButton_Confirm->mClickEnabled);
    // The meat joins it: the stew does not ask for salt, so salt's slot shows empty and takes nothing.
    world.give(meat, 2);
    clickInventoryItem(meat);
    EXPECT_EQ(c->mRecipeResolvedCurrent, nullptr) << "salt is no ingredient of the stew";
    EXPECT_EQ(c->mInvSlots[1]->mLinkedItemData, meat);
}

// A press on a filled slot of the open window picks the ingredient up; let go over another slot it changes
// places, let go over the inventory it leaves the slot.
TEST_F(CraftWindowRun, ADragFromASlotMovesTheIngredientOrTakesItOut) {
    world.give(meat, 7);
    openStation();
    cWindow_Crafting* c = w();
    clickInventoryItem(meat);
    ASSERT_EQ(c->mItemDataSlots.mItemDataSlot[0], meat);
    cDragAndDropManager& drag = *world.seat->mDragAndDropManager;
    auto pickUp = [&](int slotIn) {
        cGUIButton_InvSlot* slot = c->mInvSlots[size_t(slotIn)];
        EXPECT_TRUE(c->button_HandleClick(slot, &click(world.seat, slot->screenPosition())));
        ASSERT_TRUE(drag.mIsActive);
        EXPECT_EQ(drag.mCurrentState, cDragAndDropManager::STATE_DRAGGINGFROM_CRAFTING);
    };
    pickUp(0);
    drag.mCurrentDragPosition = c->mInvSlots[2]->screenPosition();
    drag.processDrop();
    EXPECT_FALSE(drag.mIsActive);
    EXPECT_EQ(c->mItemDataSlots.mItemDataSlot[0], nullptr);
    EXPECT_EQ(c->mItemDataSlots.mItemDataSlot[2], meat);
    EXPECT_EQ(c->mRecipeResolvedCurrent, recipe) << "the slots still hold the stew's meat";
    // An empty slot gives nothing to drag.
    EXPECT_FALSE(c->button_HandleClick(c->mInvSlots[0], &click(world.seat, c->mInvSlots[0]->screenPosition())));
    EXPECT_FALSE(drag.mIsActive);
    pickUp(2);
    drag.mCurrentDragPosition = set->mWindow_Inventory_Player->mButton_InventorySlot[0]->screenPosition();
    drag.processDrop();
    EXPECT_EQ(c->mItemDataSlots.mItemDataSlot[2], nullptr);
    EXPECT_EQ(c->mItemDataSlots.getNextEmptySlotIndex(), 0);
    EXPECT_EQ(world.hero.mInventory->getQuantity(meat), 7) << "a slot only names a kind: nothing left the bag";
}

// An inventory item let go over the window itself (not over a slot) takes the first free slot, and the window
// shows what it now makes: the result, its chance and a Start to press.
TEST_F(CraftWindowRun, AnItemDroppedOnTheWindowOutsideTheSlotsIsPlacedAndTheResultShown) {
    world.give(meat, 7);
    openStation();
    cWindow_Crafting* c = w();
    cWindow_Inventory_Player* inv = set->mWindow_Inventory_Player;
    cGUIButton_InvSlot* from = nullptr;
    for (cGUIButton_InvSlot* b : inv->mButton_InventorySlot)
        if (b->mLinkedItem && b->mLinkedItem->mItemData == meat) from = b;
    ASSERT_NE(from, nullptr);
    cDragAndDropManager& drag = *world.seat->mDragAndDropManager;
    drag.setDrag_FromInventory(&click(world.seat, from->screenPosition()), world.hero.mInventory, from->mLinkedItem,
                               from);
    ASSERT_TRUE(drag.mIsActive);
    // The skill line: inside the window, over no button.
    drag.mCurrentDragPosition = c->object()->findChild("Skill")->getComponent<pf::RectTransform>()->worldPosition();
    cWindow* over = nullptr;
    cGUIButton* button = nullptr;
    ASSERT_TRUE(cGUIManager::hovering_GetIsOverWindow(world.seat, &click(world.seat, drag.mCurrentDragPosition),
                                                      drag.mCurrentDragPosition, over, button, {}, 1.09f));
    ASSERT_EQ(over, c);
    ASSERT_EQ(button, nullptr);
    drag.processDrop();
    EXPECT_EQ(c->mItemDataSlots.mItemDataSlot[0], meat);
    EXPECT_EQ(c->mRecipeResolvedCurrent, recipe);
    EXPECT_EQ(c->mInvSlot_Result->mLinkedItemData, stew);
    EXPECT_FALSE(c->mGameObject_Result_QuestionMark->activeSelf());
    EXPECT_NE(c->mText_Success->text().find("% 成功"), std::string::npos) << c->mText_Success->text();
    EXPECT_TRUE(c->mButton_Confirm->mClickEnabled);
}

// While a craft runs the station's ambience sounds on the game's one-second tick, at a volume drawn for it; a long
// frame without that tick draws nothing.
TEST_F(CraftWindowRun, TheAmbienceOfARunningCraftKeepsTheGamesOneSecondTick) {
    world.give(meat, 4);
    openStation();
    cWindow_Crafting* c = w();
    clickInventoryItem(meat);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsCrafting());
    bool& tick = cUtil::mUniversalTimeLeft_ActiveThisFrame[cUtil::mUniversalTimeLeft_1000ms];
    const bool tickBefore = tick;
    tick = false;
    const pf::Random::State before = pf::Random::global().state();
    c->updateWithDelta(1.5f);
    EXPECT_EQ(pf::Random::global().state(), before) << "no tick, no ambience";
    tick = true;
    c->updateWithDelta(FRAME);
    EXPECT_NE(pf::Random::global().state(), before) << "the tick draws the ambience's volume";
    tick = tickBefore;
}

TEST_F(CraftWindowRun, StartShowsTheTimingGameTheActionPushesTheCursorAndCollectEndsIt) {
    world.give(meat, 4);
    openStation();
    cWindow_Crafting* c = w();
    clickInventoryItem(meat);
    c->button_HandleClick(c->mPlus1->mButton, &click(world.seat, {0, 0}));
    ASSERT_EQ(c->mCurrentRequestedQuantity, 2);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsCrafting());
    EXPECT_TRUE(c->mCrafting_MainGameObject->activeSelf());
    EXPECT_FALSE(shown(c->mButton_Confirm));
    EXPECT_FALSE(shown(c->mButton_Recipes));
    EXPECT_FALSE(shown(c->mPlus1->mButton));
    EXPECT_TRUE(c->mButton_Cancel->mClickEnabled);
    EXPECT_EQ(world.hero.mInventory->getQuantity(meat), 0);
    EXPECT_EQ(c->mCrafting_ProgressText->text(), cLanguage::CRAFT_MINIGAME_PROGRESS + ": 0/2");
    // The cursor sits on the bar where the activity's position puts it, and an action pushes it.
    runFrames(0.2f);
    const float before = cursorX(c);
    const float expected = c->mCrafting_Cursor_OriginalPositionX +
                           c->mRecipeActivity->mMinigamePercChanger.mCurrent * c->mCrafting_Cursor_MaxW;
    EXPECT_NEAR(before, expected, 0.01f);
    // The progress bar runs over the whole craft: the item in progress plus the attempts made, of the quantity.
    EXPECT_FLOAT_EQ(c->mCrafting_ProgressBar->mPercChanger.mTarget,
                    (c->mRecipeActivity->mCurrentOne_Progress + float(c->mRecipeActivity->mQuantitySoFar_Int)) / 2.0f);
    c->button_HandleClick(c->mCrafting_Action, &click(world.seat, {0, 0}));
    runFrames(FRAME);
    EXPECT_GT(cursorX(c), before);
    // Left to run, both attempts end and the window turns to the finished view by itself.
    runFrames(60.0f);
    ASSERT_TRUE(c->craftState_IsComplete());
    EXPECT_EQ(c->mCraftState, cWindow_Crafting::CRAFTSTATE_FINISHED);
    EXPECT_FALSE(c->mCrafting_MainGameObject->activeSelf());
    EXPECT_TRUE(shown(c->mButton_Confirm));
    EXPECT_EQ(c->mButton_Confirm->mTMP->text(), cLanguage::GUI_CRAFT_COLLECT);
    EXPECT_EQ(c->mText_Success->text(), cLanguage::GUI_CRAFT_COLLECT_HELP);
    EXPECT_FALSE(c->mButton_Cancel->mClickEnabled);
    const int64_t made = c->mRecipeActivity->mRecipeItem_Result.mQuantityCurrent;
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    EXPECT_EQ(world.hero.mInventory->getQuantity(stew), made);
    EXPECT_TRUE(c->craftState_IsWaiting());
    EXPECT_TRUE(shown(c->mButton_Recipes));
}

TEST_F(CraftWindowRun, AnItemChangeRefreshesTheCraftingWindowAndTheCarriedMoney) {
    cItemData* coin = ItemWorld::kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Gold");
    coin->mDoesStack = true;
    DBItem::mCurrencyItemData = coin;
    world.give(meat, 4);
    openStation();
    cWindow_Crafting* c = w();
    clickInventoryItem(meat);
    ASSERT_EQ(c->mRecipeResolvedCurrent, recipe);
    ASSERT_EQ(c->mCurrentRequestedQuantity_MAX, 2) << "four meat make two stews";
    // The items change without the crafting window hearing of it: half the meat goes, gold arrives.
    world.hero.mInventory->removeQuantity(meat, 2, false, false);
    world.hero.mInventory->addItem(coin, 30, false, false);
    set->sync_SyncAllPlayerWindows_JustThoseRelatedToItems();
    EXPECT_EQ(c->mCurrentRequestedQuantity_MAX, 1);
    EXPECT_EQ(world.hero.mInventory->mCurrencyCount, 30);
    DBItem::mCurrencyItemData = nullptr;
}

TEST_F(CraftWindowRun, ABatchRecipesResultSlotCountsWhatTheSuccessesHandOut) {
    recipe->mQuantityProducedMult = 3;
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    world.give(meat, 4);
    openStation();
    cWindow_Crafting* c = w();
    clickInventoryItem(meat);
    c->button_HandleClick(c->mPlus1->mButton, &click(world.seat, {0, 0}));
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsCrafting());
    const auto resultText = [c] {
        const auto* slot = dynamic_cast<cGUIButton_InvSlot*>(c->mInvSlot_Result);
        return slot && slot->mTMP_Quantity    ? slot->mTMP_Quantity->text()
               : slot && slot->mText_Quantity ? slot->mText_Quantity->text()
                                              : std::string();
    };
    // One sure success while crafting, both at the end: three stews each.
    while (c->mRecipeActivity && c->mRecipeActivity->mQuantitySoFar_Int < 1)
        runFrames(FRAME);
    ASSERT_EQ(c->mRecipeActivity->mRecipeItem_Result.mQuantityCurrent, 1);
    EXPECT_EQ(resultText(), "3");
    runFrames(60.0f);
    ASSERT_TRUE(c->craftState_IsComplete());
    EXPECT_EQ(resultText(), "6");
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    EXPECT_EQ(world.hero.mInventory->getQuantity(stew), 6);
}

TEST_F(CraftWindowRun, TheRecipeListFillsTheSlotsForAChosenRecipeAndRefusesALockedOne) {
    world.give(meat, 4);
    cRecipeData* locked = nullptr;
    const std::vector<cItemData*> ings{meat};
    const std::vector<int> one{1};
    R::cr(locked, cooking, 50, nullptr, true, true, 0, ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Pie"), &ings,
          &one, nullptr, 0, 0, "", R::BASETYPE_GENERIC, nullptr, 50);
    openStation();
    cWindow_Crafting* c = w();
    c->button_HandleClick(c->mButton_Recipes, &click(world.seat, {0, 0}));
    auto* journal = dynamic_cast<cWindow_Journal*>(set->mWindow_Journal);
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(journal->mIsActive);
    EXPECT_FALSE(c->mIsActive) << "the list replaces the crafting window";
    EXPECT_EQ(journal->mContext, cWindow_Journal::CONTEXT_CRAFT_CHOOSINGRECIPE);
    cWindow_Journal_Sub* stewRow = nullptr;
    cWindow_Journal_Sub* lockedRow = nullptr;
    for (cWindow_Journal_Sub& s : journal->mJournalData) {
        if (s.mLinkedRecipeData == recipe) stewRow = &s;
        if (s.mLinkedRecipeData == locked) lockedRow = &s;
    }
    ASSERT_NE(stewRow, nullptr);
    ASSERT_NE(lockedRow, nullptr);
    ASSERT_TRUE(locked->isLocked());
    EXPECT_EQ(lockedRow->mText_Name->text(), "???");
    // A locked recipe is refused with the error box; the list stays.
    const size_t before = testsupport::queuedMessages().size();
    journal->button_HandleClick(lockedRow->mButton_Main, &click(world.seat, {0, 0}));
    EXPECT_TRUE(journal->mIsActive);
    EXPECT_GT(testsupport::queuedMessages().size(), before);
    // The stew fills its slot from the inventory and the crafting window comes back.
    journal->button_HandleClick(stewRow->mButton_Main, &click(world.seat, {0, 0}));
    EXPECT_FALSE(journal->mIsActive);
    ASSERT_TRUE(c->mIsActive);
    EXPECT_EQ(c->mRecipeResolvedCurrent, recipe);
    EXPECT_TRUE(c->mRecipeResolvedCurrent_WasManuallyChosen);
    EXPECT_EQ(c->mItemDataSlots.mItemDataSlot[0], meat);
    // Leaving the list without a choice also gives the window back.
    c->button_HandleClick(c->mButton_Recipes, &click(world.seat, {0, 0}));
    ASSERT_TRUE(journal->mIsActive);
    journal->button_HandleCancelOrBackRequest(&click(world.seat, {0, 0}));
    EXPECT_FALSE(journal->mIsActive);
    EXPECT_TRUE(c->mIsActive);
    // The other journals open in their own context, never as a recipe list.
    set->requestWindow_Journal_Hunting();
    ASSERT_TRUE(journal->mIsActive);
    EXPECT_EQ(journal->mContext, cWindow_Journal::CONTEXT_ENTITY_HUNTING);
    for (const cWindow_Journal_Sub& s : journal->mJournalData)
        EXPECT_EQ(s.mLinkedRecipeData, nullptr);
}

TEST_F(CraftWindowRun, TheJoypadMapFollowsItsTable) {
    openStation();
    cWindow_Crafting* c = w();
    using B = std::vector<cGUIButton*>;
    cGUIButton* result = c->mInvSlot_Result;
    cGUIButton* recipes = c->mButton_Recipes;
    cGUIButton* action = c->mCrafting_Action;
    struct Row {
        cGUIButton* b;
        B up, down, left, right;
    };
    const Row rows[] = {
        {c->mButton_Close, {c->mButton_Cancel}, {recipes, action}, {}, {c->mButton_Confirm, c->mButton_Cancel, result}},
        {c->mButton_Cancel,
         {c->mMinus10->mButton, result, recipes, action},
         {c->mButton_Close},
         {c->mButton_Confirm},
         {c->mButton_Confirm, result}},
        {c->mButton_Confirm,
         {c->mPlus10->mButton, result, action, recipes},
         {c->mButton_Close},
         {c->mButton_Cancel},
         {}},
        {result,
         {recipes, action},
         {c->mButton_Confirm, c->mButton_Cancel},
         {c->mMinus1->mButton},
         {c->mPlus1->mButton}},
        {c->mMinus1->mButton, {recipes, action}, {c->mButton_Cancel}, {c->mMinus10->mButton}, {result}},
        {c->mPlus100->mButton, {recipes, action}, {c->mButton_Confirm, c->mButton_Cancel}, {c->mPlus10->mButton}, {}},
        {c->mMinus100->mButton, {recipes, action}, {c->mButton_Cancel}, {c->mPlus100->mButton}, {c->mMinus10->mButton}},
        {c->mMinus10->mButton, {recipes, action}, {c->mButton_Cancel}, {c->mMinus100->mButton}, {c->mMinus1->mButton}},
        {c->mPlus1->mButton,
         {recipes, action},
         {c->mButton_Confirm, c->mButton_Cancel},
         {result},
         {c->mPlus10->mButton}},
        {c->mPlus10->mButton,
         {recipes, action},
         {c->mButton_Confirm, c->mButton_Cancel},
         {c->mPlus1->mButton},
         {c->mPlus100->mButton}},
        {recipes, {}, {result}, {action}, {action}},
        {action, {}, {c->mPlus100->mButton, c->mPlus10->mButton, result}, {recipes, result}, {}},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.b->mExtension_Joypad, nullptr);
        const cJoypadExtension_Button& j = *r.b->mExtension_Joypad;
        EXPECT_EQ(j.mButtonU, r.up);
        EXPECT_EQ(j.mButtonD, r.down);
        EXPECT_EQ(j.mButtonL, r.left);
        EXPECT_EQ(j.mButtonR, r.right);
    }
    // Recipes and the action button look up for the nearest button; Recipes, the result slot and the buttons at
    // the right edge lead on to the windows on the right.
    EXPECT_TRUE(recipes->mExtension_Joypad->mOverride_CalculateNearest_U);
    EXPECT_TRUE(action->mExtension_Joypad->mOverride_CalculateNearest_U);
    for (cGUIButton* b : {recipes, action, c->mButton_Confirm, c->mPlus100->mButton})
        EXPECT_EQ(b->mExtension_Joypad->mTravelToWindowR, &set->mWindowArray_PossibleGUINavToRight);
    EXPECT_TRUE(recipes->mExtension_Joypad->mPrioritiseButtonsOverWindows);
    EXPECT_TRUE(result->mExtension_Joypad->mPrioritiseButtonsOverWindows);
    EXPECT_EQ(result->mExtension_Joypad->mTravelToWindowR, &set->mWindowArray_PossibleGUINavToRight);
    // The first slot wraps left over the others from the last; the last leads to the windows right.
    const int n = static_cast<int>(c->mInvSlots.size());
    B back;
    for (int k = n - 1; k >= 1; k--)
        back.push_back(c->mInvSlots[size_t(k)]);
    EXPECT_EQ(c->mInvSlots[0]->mExtension_Joypad->mButtonL, back);
    EXPECT_EQ(c->mInvSlots[size_t(n - 1)]->mExtension_Joypad->mTravelToWindowR,
              &set->mWindowArray_PossibleGUINavToRight);
    EXPECT_EQ(c->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), recipes);
}

// A started craft leaves the slots to the activity's records; while it runs and once it is done the window offers
// only the action, cancel and collect.
TEST_F(CraftWindowRun, ARunningOrFinishedCraftOffersOnlyWhatItsViewShows) {
    world.give(meat, 6);
    openStation();
    cWindow_Crafting* c = w();
    clickInventoryItem(meat);
    c->button_HandleClick(c->mPlus1->mButton, &click(world.seat, {0, 0}));
    ASSERT_EQ(c->mCurrentRequestedQuantity, 2);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsCrafting());
    EXPECT_EQ(c->mItemDataSlots.mItemDataSlot[0], nullptr) << "the new view starts from empty slots";
    EXPECT_EQ(c->mInvSlots[0]->mLinkedItemData, meat) << "the slot shows what the craft holds";
    struct Case {
        const char* name;
        cGUIButton* button;
        bool used;
    };
    for (const Case& k : {Case{"start again", c->mButton_Confirm, true},
                          Case{"the recipe list", c->mButton_Recipes, true}, Case{"a slot", c->mInvSlots[0], false}}) {
        EXPECT_EQ(c->button_HandleClick(k.button, &click(world.seat, c->mInvSlots[0]->screenPosition())), k.used)
            << k.name;
        EXPECT_TRUE(c->craftState_IsCrafting()) << k.name;
        EXPECT_TRUE(c->mIsActive) << k.name;
        EXPECT_FALSE(set->mWindow_Journal->mIsActive) << k.name;
    }
    // The shoulder buttons of a pad are never a press.
    cClickInfo& shoulder = click(world.seat, {0, 0});
    shoulder.mJoypad_R1 = true;
    const float target = c->mRecipeActivity->mMinigamePercChanger.mTarget;
    EXPECT_FALSE(c->button_HandleClick(c->mCrafting_Action, &shoulder));
    EXPECT_EQ(c->mRecipeActivity->mMinigamePercChanger.mTarget, target);
    shoulder.mJoypad_R1 = false;
    runFrames(60.0f);
    ASSERT_TRUE(c->craftState_IsComplete());
    EXPECT_FALSE(shown(c->mButton_Recipes));
    EXPECT_FALSE(shown(c->mPlus1->mButton));
    EXPECT_EQ(c->mText_Success->color(), (pf::Color32{110, 220, 110, 255})) << "the collect help is green";
    EXPECT_EQ(c->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), c->mButton_Confirm);
    EXPECT_TRUE(c->button_HandleClick(c->mButton_Cancel, &click(world.seat, {0, 0})));
    EXPECT_TRUE(c->craftState_IsComplete()) << "nothing to cancel once done";
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsWaiting());
    EXPECT_EQ(c->mButton_Confirm->mTMP->text(), cLanguage::CRAFT_STARTBUTTON_COOKING) << "Start again, not Collect";
}

// A pad player's focus follows the craft: to the action button when it starts, to Collect when it ends.
TEST_F(CraftWindowRun, APadPlayersFocusFollowsTheCraft) {
    world.give(meat, 2);
    cJoypadWrapper* pad = world.seat->mInputManager_Mem->mJoypadWrapper.get();
    pad->mIsUsingJoypad = true;
    openStation();
    cWindow_Crafting* c = w();
    pad->mGUINav_CurrentWindow = c;
    clickInventoryItem(meat);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsCrafting());
    EXPECT_EQ(pad->mGUINav_CurrentButton, c->mCrafting_Action);
    runFrames(10.0f);
    ASSERT_TRUE(c->craftState_IsComplete());
    EXPECT_EQ(pad->mGUINav_CurrentButton, c->mButton_Confirm);
}

// Back closes the window and the inventory beside it; the craft goes on, and the station shows it again.
TEST_F(CraftWindowRun, TheChanceLineCutsItsPercentAndBackClosesWhileTheCraftGoesOn) {
    world.give(meat, 2);
    openStation();
    cWindow_Crafting* c = w();
    for (auto [chance, want] :
         {std::pair{0.999f, "结果: 99% 成功"}, std::pair{0.5f, "结果: 50% 成功"}, std::pair{0.0f, "结果: 0% 成功"}}) {
        c->setResultText_Chance(chance);
        EXPECT_EQ(c->mText_Success->text(), want);
    }
    clickInventoryItem(meat);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    cRecipeActivity* a = c->mRecipeActivity;
    ASSERT_TRUE(a && c->craftState_IsCrafting());
    c->button_HandleCancelOrBackRequest(&click(world.seat, {0, 0}));
    EXPECT_FALSE(c->mIsActive);
    EXPECT_FALSE(set->mWindow_Inventory_Player->mIsActive);
    for (int i = 0; i < 60 && a->mQuantitySoFar_Int < 1; i++)
        cRecipeActivity::updateStaticWithDelta(1.0f);
    EXPECT_EQ(a->mState, cRecipeActivity::STATE_FINISHED) << "the craft ran on behind the closed window";
    // Closing the inventory sent the finder looking again; the player still stands at the station.
    finder.setCurrentInteraction(nullptr, &station, nullptr, false);
    openStation();
    EXPECT_EQ(c->mRecipeActivity, a);
    EXPECT_TRUE(c->craftState_IsComplete());
}

TEST_F(CraftWindowRun, TheThreeViewsAreDrawn) {
    world.give(meat, 6);
    openStation();
    cWindow_Crafting* c = w();
    clickInventoryItem(meat);
    c->button_HandleClick(c->mPlus1->mButton, &click(world.seat, {0, 0}));
    // The frames drawn by the software renderer, for a person to look at.
    pf::RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    SoftwareTarget target(1280, 720, true);
    // The window is drawn where its slide in ends.
    c->windowPosition_ForceDisableAutomove();
    c->windowPosition_Set();
    pf::Renderer::renderFrame();
    EXPECT_TRUE(pf::Renderer::saveScreenshot(::testing::TempDir() + "craft_waiting.png"));
    // The window stands a margin in from the screen's left edge, its frame whole.
    ASSERT_NE(c->mButton_Backdrop, nullptr);
    ASSERT_NE(c->mButton_Backdrop->mRectTransform, nullptr);
    EXPECT_GE(c->mButton_Backdrop->mRectTransform->screenRect().x, 8.0f);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsCrafting());
    runFrames(0.5f);
    pf::Renderer::renderFrame();
    EXPECT_TRUE(pf::Renderer::saveScreenshot(::testing::TempDir() + "craft_crafting.png"));
    runFrames(60.0f);
    ASSERT_TRUE(c->craftState_IsComplete());
    pf::Renderer::renderFrame();
    EXPECT_TRUE(pf::Renderer::saveScreenshot(::testing::TempDir() + "craft_finished.png"));
    pf::RichText::reset();
}

} // namespace

namespace {
// A recipe the cook now knows enough for opens in the sync that draws its row, which shows it at once; a dish made
// while the list is open counts on its row; a skill without recipes gives one empty page.
TEST_F(CraftWindowRun, ALockThePlayerMeetsOpensInTheSyncThatDrawsIt) {
    cRecipeData* learnable = nullptr;
    const std::vector<cItemData*> ings{meat};
    const std::vector<int> one{1};
    R::cr(learnable, cooking, 5, nullptr, true, true, 0, ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Broth"),
          &ings, &one, nullptr, 0, 0, "", R::BASETYPE_GENERIC, nullptr, 50);
    ASSERT_TRUE(learnable->isLocked());
    openStation();
    cWindow_Crafting* c = w();
    c->button_HandleClick(c->mButton_Recipes, &click(world.seat, {0, 0}));
    auto* journal = dynamic_cast<cWindow_Journal*>(set->mWindow_Journal);
    ASSERT_TRUE(journal->mIsActive);
    EXPECT_EQ(journal->mText_Title->text(), cLanguage::JOURNAL_TITLE_CHOOSE_RECIPE);
    const cWindow_Journal_Sub* row = nullptr;
    for (const cWindow_Journal_Sub& s : journal->mJournalData)
        if (s.mLinkedRecipeData == learnable) row = &s;
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(learnable->isLocked());
    EXPECT_FALSE(row->mIsEntryHidden);
    EXPECT_NE(row->mText_Name->text(), "???");
    // A dish made while the list is open is counted on its row at once.
    const float before = row->mLastSyncedProgress;
    cGameChanger::journal_Crafting_NotifyCreated(&world.hero, learnable, 1);
    EXPECT_GT(row->mLastSyncedProgress, before);
    // A skill with no recipe: one empty page.
    journal->setContextAndSetActive(cWindow_Journal::CONTEXT_CRAFT_CHOOSINGRECIPE, DBSkillBH::rCraft_MagicWeaving);
    EXPECT_EQ(journal->mPageSystem->getMaxPage(), 1);
    int shown = 0;
    for (const cWindow_Journal_Sub& s : journal->mJournalData)
        shown += s.mIsActive;
    EXPECT_EQ(shown, 0);
}
} // namespace
