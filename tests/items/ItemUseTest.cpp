/*
 * Runs the item rules of cGameChanger against a seated hero with a real inventory and item table,
 * and checks the result through state left behind: stack quantities, worn slots, the visual log,
 * the message queue and the indexes a recording action manager heard. The tests either use an item
 * directly, or send a click through a window, where the kind of window and what else is open
 * decide between taking, placing, selling, giving, equipping and using. Pooled entries stay
 * readable after they are emptied, so tests keep item pointers and ask whether the entry is still
 * active. Windows and window collections are often locals of a test while the seat lives in the
 * fixture, so a test that hands the seat a collection clears that pointer before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "app/cCore.h"
#include "combat/cBuff.h"
#include "core/cTextCol.h"
#include "core/cVisualLogManager.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cWindow_Enchanting.h"
#include "items/trade/cWindow_Rewards.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Object.h"
#include "support/EntityStates.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/cMapManager.h"

namespace {
using itemsfixture::ItemWorld;

// A window of no kind the preview table names.
class TestWindowless : public cWindow {};
using A = itemsfixture::RecordingActionManager;

// Shared setting for the item tests. A gtest fixture is built anew for each test, so the hero, its
// inventory and the recorded actions start empty, while static data such as the map inventories
// has to be reset by hand in SetUp and TearDown.
class ItemUse : public ::testing::Test {
protected:
    // Members are built top to bottom and destroyed in reverse. The action manager and the rule
    // hub therefore register themselves as the current instances before the world is set up, and
    // remain so until the world has been torn down.
    A actions;
    itemsfixture::RecordingGameChanger rules;
    ItemWorld world;

    void SetUp() override {
        // The map inventories are static and would carry traps over from one test to the next. The
        // list is refilled with empty inventories before each test, and entry 3 is the one the
        // trap test reads.
        cMapManager::mMapInventory.clear();
        for (int i = 0; i < 102; i++)
            cMapManager::mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
        // The last argument is the map: a trap the hero places must turn up in mMapInventory[3].
        world.hero.mMapPosition->set(10.5f, 20.5f, 3);
    }
    void TearDown() override { cMapManager::mMapInventory.clear(); }

    // Registers a new consumable kind whose effect answers as the given index does: ACT_YES
    // succeeds, any other index refuses. Depletion and a cooldown are both switched on, so a test
    // can tell from the quantity and the cooldown whether the use took hold.
    static cItemData* potion(int onUseIndex) {
        cItemData* d = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Potion");
        d->mOnUseAction = A::act(onUseIndex);
        d->mDepleteOnUse = true;
        d->mCooldown_DelayMS = 2.0f;
        return d;
    }
    // Reads entry 0 of the log and answers an empty string for an empty log, so a test that clears
    // the log first can also check that nothing was written.
    static std::string lastLogLine() {
        return cVisualLogManager::mData.empty() ? "" : cVisualLogManager::mData[0].mText;
    }
};

// Follows one stack of three down to nothing: 3 to 2 with the cooldown starting, a refused use
// that leaves 2, then 2 to 1 with the cooldown test off, and finally 1 to 0 through the overload
// that takes a kind.
TEST_F(ItemUse, APotionIsUsedUpAndStartsItsCooldownUnlessItsEffectRefuses) {
    cItemData* good = potion(A::ACT_YES);
    cItem* stack = world.give(good, 3);
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(stack, &world.hero, true));
    EXPECT_EQ(stack->mQuantity, 2);
    EXPECT_FALSE(world.data()->cooldown_IsReady(good->mIndexInDatabase));
    // The cooldown refuses the next use; without the cooldown test it goes through.
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(stack, &world.hero, true));
    EXPECT_EQ(stack->mQuantity, 2);
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(stack, &world.hero, false));
    EXPECT_EQ(stack->mQuantity, 1);

    // An effect that answers false removes nothing and starts no cooldown; the use still answers true, the item
    // having been tried.
    cItemData* bad = potion(A::ACT_NO);
    cItem* refused = world.give(bad, 2);
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(refused, &world.hero, true));
    EXPECT_EQ(refused->mQuantity, 2);
    EXPECT_TRUE(world.data()->cooldown_IsReady(bad->mIndexInDatabase));
    // By kind: the first item of it in the inventory; none carried answers false.
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(good, &world.hero, false));
    // The stack was down to one, so the use by kind found that entry and emptied it. The entry is
    // then inactive, but the pointer may still be read because the inventory keeps it in its pool.
    EXPECT_FALSE(stack->mPooled_IsActive);
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(good, &world.hero, false));
}

// Calls the inner step directly with no item, so that only the base type and the action's answer
// matter. The number of recorded actions separates a kind that never runs its action from one
// whose action ran and answered false, since both give false.
TEST_F(ItemUse, TheEffectFollowsTheBaseType) {
    struct Case {
        const char* name;
        int baseType;
        int onUse;
        bool want;
        int wantActions;
    };
    const Case cases[] = {
        {"system button runs its action", cItemData::BASETYPE_SYSTEMBUTTON, A::ACT_YES, true, 1},
        {"a pickup answers its action", cItemData::BASETYPE_PICKUP_NOTREALITEM, A::ACT_NO, false, 1},
        {"a quest item does nothing", cItemData::BASETYPE_QUEST, A::ACT_YES, false, 0},
        {"a monster drop does nothing", cItemData::BASETYPE_MONSTERDROP, A::ACT_YES, false, 0},
        {"a crafting additive does nothing", cItemData::BASETYPE_CRAFTBUFF, A::ACT_YES, false, 0},
        {"a power gem without an item does nothing", cItemData::BASETYPE_POWERGEM, A::ACT_YES, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives as long as the fixture, so without this reset the counts would add up
        // from row to row.
        actions.mSeen.clear();
        cItemData* d = ItemWorld::kind(c.baseType, c.name);
        d->mOnUseAction = A::act(c.onUse);
        EXPECT_EQ(cGameChanger::item_RequestUseItem_Sub(nullptr, d, &world.hero), c.want);
        EXPECT_EQ(static_cast<int>(actions.mSeen.size()), c.wantActions);
    }
    // System buttons and pickups are used by kind without being carried.
    cItemData* button = ItemWorld::kind(cItemData::BASETYPE_SYSTEMBUTTON, "Button");
    button->mOnUseAction = A::act(A::ACT_YES);
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(button, &world.hero, true));
}

TEST_F(ItemUse, EquipmentIsPutOnAndTakenOffAndATrapIsPlacedAtTheUser) {
    cItemData* helm = ItemWorld::equipment("Helm", 2);
    cItem* h = world.give(helm);
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(h, &world.hero, true));
    EXPECT_EQ(world.worn(2), h);
    // The effect of using a worn item takes it off and answers false ...
    EXPECT_FALSE(cGameChanger::item_RequestUseItem_Sub(h, helm, &world.hero));
    EXPECT_EQ(world.worn(2), nullptr);
    // ... while the use counts it as done; nothing is used up.
    ASSERT_TRUE(cGameChanger::item_RequestUseItem(h, &world.hero, true));
    // The line above put the helm back on, so this use takes it off again. The inner step answers
    // false for that, yet the full request answers true.
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(h, &world.hero, true));
    EXPECT_EQ(world.worn(2), nullptr);
    EXPECT_TRUE(h->mPooled_IsActive);

    cItemData* trap = ItemWorld::kind(cItemData::BASETYPE_ITEMTRAP, "Bear trap");
    trap->mDepleteOnUse = true;
    // Two traps are given so that one remains after placing. The placed one is a separate entry in
    // the map's inventory and not the carried stack.
    cItem* t = world.give(trap, 2);
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(t, &world.hero, true));
    EXPECT_EQ(t->mQuantity, 1);
    const cInventory& ground = *cMapManager::mMapInventory[3];
    ASSERT_EQ(ground.mTotalInArray, 1);
    EXPECT_TRUE(ground.mItem[0]->mPlacedAsTrap);
    // The placed trap remembers who laid it, which here is the hero that used it.
    EXPECT_EQ(ground.mItem[0]->mPlacedAsTrap_SourceEntity, &world.hero);
    EXPECT_EQ(lastLogLine(), cLanguage::item_PlacedAsTrap(trap));
}

// Walks the refusals in turn with one stack of two. The quantity is checked after both the dead
// and the fishing attempt, so neither may have used up a potion before the identification part
// begins.
TEST_F(ItemUse, NobodyDeadOrFishingUsesItemsAndAnUnidentifiedItemIsIdentifiedFirst) {
    cItemData* good = potion(A::ACT_YES);
    cItem* p = world.give(good, 2);
    world.hero.mIsDead = true;
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(p, &world.hero, true));
    world.hero.mIsDead = false;
    testsupport::Fishing fishing;
    fishing.start(world.hero);
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(p, &world.hero, true));
    EXPECT_EQ(lastLogLine(), cLanguage::FISHING_CANT_USE_ITEMS_WHILST_FISHING);
    fishing.stop(world.hero);
    EXPECT_EQ(p->mQuantity, 2);

    // Identification instead of the use, whatever the kind; no item or money is taken.
    p->mNeedsToBeIdentified = true;
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(p, &world.hero, true));
    EXPECT_EQ(p->mQuantity, 2);
    // The potion's effect would have been recorded had it run, so an empty list shows that
    // identification replaced the use and did not merely precede it.
    EXPECT_TRUE(actions.mSeen.empty());
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mMessageType, cWindow_Message::TYPE_SPECIAL_IDENTIFYITEM);
    EXPECT_EQ(cWindow_Message::getCurrent()->mTitle, "鉴定中");
    EXPECT_EQ(cWindow_Message::getCurrent()->mSourcePlayer, world.seat);
    // The item being identified is held in a static field between the request and
    // item_Identify_Fulfil. That is why the call that ends the wait is given the seat and no item.
    EXPECT_EQ(cGameChanger::mItem_CurrentlyIdentifying, p);
    // The end of the wait: the wait box gives way to the result.
    cGameChanger::item_Identify_Fulfil(world.seat);
    EXPECT_FALSE(p->mNeedsToBeIdentified);
    // A count of one shows that the result did not queue up behind the wait box.
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(cWindow_Message::getCurrent()->mMessageType, cWindow_Message::TYPE_OK);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::item_Identifying_Complete(p));
    EXPECT_EQ(cWindow_Message::getCurrent()->mSourceItem, p);
}

// The same click call is made again and again while the surroundings change, and the preview label
// is checked beside it so that what the panel promises and what the click does stay in step.
TEST_F(ItemUse, AClickTakesFromAContainerFillsAnOpenCraftingSlotOrUses) {
    cWindow_Inventory_Player window;
    cItemData* good = potion(A::ACT_YES);
    cInventory chest(nullptr, false, 10);
    cItem* inChest = chest.addItem(good, 4, true, false);
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&window, inChest, world.seat, false);
    // The whole stack of four moves over, which leaves the chest's entry inactive.
    EXPECT_FALSE(inChest->mPooled_IsActive);
    EXPECT_EQ(world.hero.mInventory->getQuantity(good), 4);

    // An open crafting window takes the item into a slot instead of using it (an alchemy ingredient
    // at an alchemy station).
    good->createCraftData()->setAsSimpleIngredient({DBSkillBH::rCraft_Alchemy});
    cItem* carried = world.hero.mInventory->findFirstItemWithItemData(good);
    cWindow_Crafting craft;
    // The test ties the crafting window to the seat by this link. Without a station and skill the
    // ingredient would have nothing to match.
    craft.mLinkedPlayer = world.seat;
    craft.setModuleAndSkill(0, DBSkillBH::rCraft_Alchemy);
    craft.mIsActive = true;
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&window, carried, world.seat, false);
    // The slot refers to the kind, not to the carried item. Placing removes nothing from the
    // inventory, so the quantity below is still 4.
    EXPECT_EQ(craft.mItemDataSlots.mItemDataSlot[0], good);
    EXPECT_EQ(carried->mQuantity, 4);
    EXPECT_TRUE(actions.mSeen.empty());
    // An output argument: the preview call writes into it whether the item may be dragged.
    bool canDrag = false;
    EXPECT_EQ(cGameChanger::item_ClickContext_PreviewString(&window, carried, good, world.seat, canDrag), "放置物品");
    EXPECT_TRUE(canDrag);
    // Closing the crafting window is enough to turn the same click back into a use, which takes
    // the stack from 4 to 3.
    craft.mIsActive = false;
    EXPECT_EQ(cGameChanger::item_ClickContext_PreviewString(&window, carried, good, world.seat, canDrag), "使用物品");
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&window, carried, world.seat, false);
    EXPECT_EQ(carried->mQuantity, 3);

    // In the equipment window a click takes a worn item off.
    cWindow_Equipment equipment;
    cItemData* helm = ItemWorld::equipment("Helm", 2);
    cItem* h = world.give(helm);
    EXPECT_EQ(cGameChanger::item_ClickContext_PreviewString(&window, h, helm, world.seat, canDrag), "装备物品");
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&window, h, world.seat, false);
    EXPECT_EQ(world.worn(2), h);
    EXPECT_EQ(cGameChanger::item_ClickContext_PreviewString(&window, h, helm, world.seat, canDrag), "卸下物品");
    EXPECT_EQ(cGameChanger::item_ClickContext_PreviewString(&equipment, h, helm, world.seat, canDrag), "卸下物品");
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&equipment, h, world.seat, false);
    EXPECT_EQ(world.worn(2), nullptr);
}

// The label a detail panel shows for a click on an item, and whether the item may be dragged, row by row of the
// preview table: the hovered window's kind, then what else the seat has open, then the item.
TEST_F(ItemUse, ThePreviewLabelFollowsTheWindowWhatIsOpenBesideItAndTheItem) {
    cWindow_Inventory_Player own;
    cWindow_Inventory_Other chestWindow;
    cWindow_Shop shop;
    cWindow_Enchanting enchanting;
    cWindow_Crafting craft;
    cWindow_Rewards rewards;
    cWindow_Equipment equipment;
    TestWindowless other;
    craft.mLinkedPlayer = world.seat;
    // Gives the seat its set of windows, through which the rules find what is open beside the
    // hovered one. The windows are locals, so the set holds plain pointers to them and owns none.
    cPlayerWindowCollection set;
    set.mWindow_Inventory_Player = &own;
    set.mWindow_Inventory_Other = &chestWindow;
    set.mWindow_Shop = &shop;
    set.mWindow_Enchanting = &enchanting;
    set.mWindow_Crafting = &craft;
    world.seat->mPlayerWindow = &set;
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    cItemData* gem = ItemWorld::kind(cItemData::BASETYPE_POWERGEM, "Gem");
    cItemData* helm = ItemWorld::equipment("Helm", 2);
    cItemData* charm = ItemWorld::equipment("Charm", DBEquipSlotBH::ID_RING_0);
    charm->mEquipmentOnly_SecondaryFunction = A::act(A::ACT_YES);
    cItem* teaItem = world.give(tea);
    cItem* gemItem = world.give(gem);
    cItem* helmItem = world.give(helm);
    cItem* charmItem = world.give(charm);
    // An unidentified ring has a slot and could be worn, yet its expected label is the identifying
    // one. This row shows that the identification check comes before the equipment check.
    cItem* unknown = world.give(ItemWorld::equipment("Odd Ring", DBEquipSlotBH::ID_RING_0));
    unknown->mNeedsToBeIdentified = true;
    cInventory chest(nullptr, false, 10);
    cItem* inChest = chest.addItem(tea, 1, true, false);
    const std::string secondary =
        cLanguage::action_GetDescription(charm->mEquipmentOnly_SecondaryFunction.get(), false);
    // One row of the preview table: the hovered window, at most one other window to open for the
    // duration of the row, the item, and the label and drag answer expected. A null alsoOpen means
    // nothing else is open.
    struct Row {
        const char* name;
        cWindow* window;
        cWindow* alsoOpen;
        cItem* item;
        std::string label;
        bool canDrag;
    };
    const std::vector<Row> rows = {
        {"a chest's item", &chestWindow, nullptr, inChest, "获取物品", true},
        {"with the shop open", &own, &shop, teaItem, "出售物品", true},
        {"with a chest open", &own, &chestWindow, teaItem, "给出物品", true},
        {"with crafting open", &own, &craft, teaItem, "放置物品", true},
        {"a gem with enchanting open", &own, &enchanting, gemItem, "使用宝石", true},
        {"equipment with enchanting open", &own, &enchanting, helmItem, "附魔物品", true},
        {"anything else with enchanting open", &own, &enchanting, teaItem, cTextCol::grey("不兼容"), true},
        {"a gem", &own, nullptr, gemItem, "附魔", true},
        {"an unidentified item", &own, nullptr, unknown, "鉴定", true},
        {"a consumable", &own, nullptr, teaItem, "使用物品", true},
        {"unworn equipment", &own, nullptr, helmItem, "装备物品", true},
        {"worn, with a secondary function", &own, nullptr, charmItem, secondary, true},
        {"worn", &own, nullptr, helmItem, "卸下物品", true},
        {"an offer", &shop, nullptr, teaItem, "购买物品", false},
        {"a reward", &rewards, nullptr, teaItem, "选择奖励", false},
        {"a worn slot", &equipment, nullptr, helmItem, "卸下物品", true},
        {"a crafting slot", &craft, nullptr, teaItem, "", true},
        {"any other window", &other, nullptr, teaItem, "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Matches row names that begin with \"worn\", and puts the item on before the label is
        // asked for. \"unworn equipment\" and \"a worn slot\" do not match. The item stays on
        // afterwards, so the order of the rows matters: the unworn helm has to come before the
        // worn one, and the last helm row relies on it still being worn.
        if (std::string(r.name).rfind("worn", 0) == 0) {
            ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(r.item, &world.hero, -1, false, false, false, false));
        }
        if (r.alsoOpen) r.alsoOpen->mIsActive = true;
        // Starts from the opposite of the expected answer, so a call that leaves the argument
        // untouched fails the row.
        bool canDrag = !r.canDrag;
        EXPECT_EQ(
            cGameChanger::item_ClickContext_PreviewString(r.window, r.item, r.item->mItemData, world.seat, canDrag),
            r.label);
        EXPECT_EQ(canDrag, r.canDrag);
        // Closes the extra window again, since one left open would decide the labels of the rows
        // after it.
        if (r.alsoOpen) r.alsoOpen->mIsActive = false;
    }
    // Without a kind there is no label, and the drag answer must be actively set to false, which
    // is why it starts as true here.
    bool canDrag = true;
    EXPECT_EQ(cGameChanger::item_ClickContext_PreviewString(&own, teaItem, nullptr, world.seat, canDrag), "");
    EXPECT_FALSE(canDrag);
    // The collection and its windows end with this function, but the seat is torn down later with
    // the fixture. Clearing the pointer keeps the seat from holding a dangling one.
    world.seat->mPlayerWindow = nullptr;
}

// Tries one quest item against three places: the bank refuses it with a message, another character
// accepts it, and a chest gives it up freely.
TEST_F(ItemUse, QuestItemsNeverGoIntoABankOrChestButComeOutOfThem) {
    cItemData* letter = ItemWorld::kind(cItemData::BASETYPE_QUEST, "Letter");
    cItemData* coin = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Coin");
    cItem* l = world.give(letter);
    cWindow_Message box;
    cGameChanger::item_RequestGiveToOtherInventoryGUI(world.data()->mInventoryBank.get(), l, &world.hero, false);
    EXPECT_TRUE(l->mPooled_IsActive);
    EXPECT_EQ(world.data()->mInventoryBank->getQuantity(letter), 0);
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mDescription, cLanguage::GUI_CANNOTTRANSFERQUESTITEMS);
    // To another character it goes.
    cEntity companion;
    companion.setAsPlayer();
    cGameChanger::item_RequestGiveToOtherInventoryGUI(companion.mInventory, l, &world.hero, false);
    EXPECT_EQ(companion.mInventory->getQuantity(letter), 1);
    EXPECT_FALSE(l->mPooled_IsActive);

    // Taking has no quest rule; five taken that merge into a stack are told as five.
    cInventory chest(nullptr, false, 10);
    // The order of adding fixes the entries: the letter is mItem[0] and the coins are mItem[1],
    // the entry taken first below.
    chest.addItem(letter, 1, true, false);
    chest.addItem(coin, 5, true, false);
    // The two coins already carried make the five taken merge into 7. The log must name the 5 that
    // arrived and not the size of the merged stack.
    world.give(coin, 2);
    cGameChanger::item_RequestTakeFromOtherInventoryGUI(chest.mItem[1].get(), &world.hero, false);
    EXPECT_EQ(world.hero.mInventory->getQuantity(coin), 7);
    EXPECT_EQ(lastLogLine(), "获得 " + coin->getName_WithQuantity(5));
    cGameChanger::item_RequestTakeFromOtherInventoryGUI_ALLITEMS(&chest, &world.hero);
    EXPECT_EQ(world.hero.mInventory->getQuantity(letter), 1);
    EXPECT_FALSE(chest.hasAnyItems_Slow());
}

TEST_F(ItemUse, TwoSortsInARowGiveTheTwoOrders) {
    // Row ids ascending: a, b, c, d; b and d are worn.
    cItemData* a = ItemWorld::equipment("A", 2);
    cItemData* b = ItemWorld::equipment("B", 3);
    cItemData* c = ItemWorld::equipment("C", 4);
    cItemData* d = ItemWorld::equipment("D", 5);
    // Given in the reverse of row order, so the inventory starts as D, C, B, A. A sort that did
    // nothing, or kept the order of arrival, could not pass.
    cItem* id = world.give(d);
    cItem* ic = world.give(c);
    cItem* ib = world.give(b);
    cItem* ia = world.give(a);
    // Marks the items as worn by writing their slot directly. The player's equipment slots are not
    // filled, because the sort needs just the mark on the item.
    ib->mEquippedToSlot = 3;
    id->mEquippedToSlot = 5;
    // Lists the item names by slot position. Each position is used as an index into four places,
    // so the sort must hand out 0 to 3. Two items sharing a position would overwrite one name and
    // leave another place empty, which fails the comparison.
    auto order = [&] {
        std::vector<std::string> out(4);
        for (cItem* i : {ia, ib, ic, id})
            out[static_cast<size_t>(i->mInventory_SlotPosition)] = i->mItemData->mItemName;
        return out;
    };
    // The first sort of a run puts worn items first, the next goes by row id alone, and so on.
    cGameChanger::inventory_Autosort(world.hero.mInventory, nullptr, true);
    EXPECT_EQ(order(), (std::vector<std::string>{"B", "D", "A", "C"}));
    // The mode flips with each sort. Nothing in the inventory changed since the last call, yet the
    // order does.
    cGameChanger::inventory_Autosort(world.hero.mInventory, nullptr, true);
    EXPECT_EQ(order(), (std::vector<std::string>{"A", "B", "C", "D"}));
    cGameChanger::inventory_Autosort(world.hero.mInventory, nullptr, true);
    EXPECT_EQ(order(), (std::vector<std::string>{"B", "D", "A", "C"}));
}

TEST_F(ItemUse, TheFirstOfAKindIsFoundOnlyInTheGame) {
    cItemData* gem = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Gem");
    world.give(gem);
    EXPECT_FALSE(gem->mCurrentGame_HasFoundOne);
    // The flag is static, so it is switched on for this one gift and off again at once to keep
    // later tests outside the game.
    cCore::mAppState_QuickBool_IsInGame = true;
    world.give(gem);
    cCore::mAppState_QuickBool_IsInGame = false;
    EXPECT_TRUE(gem->mCurrentGame_HasFoundOne);
}

// Clicks on the own inventory with other windows open beside it: the shop comes before an open chest, the chest
// before everything else, and a worn item with a second function runs it instead of coming off.
TEST_F(ItemUse, AClickSellsBeforeItGivesAndAWornItemRunsItsSecondFunction) {
    // Creates the GUI root on entry and destroys the engine objects on exit. It is declared first,
    // so it is destroyed after the other locals of the test, and the clean-up also runs when an
    // ASSERT leaves the function early.
    struct Scene {
        Scene() { cGUITemplates::createGUIRoot(); }
        ~Scene() { pf::Object::destroyAllNow(); }
    } scene;
    cWindow_ShopConfirm* confirm = cWindow_ShopConfirm::createInScene(false, pf::Object::create("root"));
    confirm->mLinkedPlayer = world.seat;
    cWindow_Inventory_Player own;
    cWindow_Inventory_Other chestWindow;
    cWindow_Shop shop;
    cPlayerWindowCollection set;
    set.mWindow_Inventory_Player = &own;
    set.mWindow_Inventory_Other = &chestWindow;
    set.mWindow_Shop = &shop;
    set.mWindow_ShopConfirm = confirm;
    world.seat->mPlayerWindow = &set;
    cInventory chest(nullptr, false, 10);
    // The chest window gives to the inventory it is synced with, so this link decides where the
    // clicked tea ends up.
    chestWindow.mCurrentSyncedInventory = &chest;
    cItemData* tea = potion(A::ACT_YES);
    tea->mShopPrice = 10;
    cItem* t = world.give(tea, 3);
    shop.mIsActive = true;
    chestWindow.mIsActive = true;
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&own, t, world.seat, false);
    EXPECT_TRUE(confirm->mIsActive) << "offered for sale";
    // Nothing may have reached the chest while the shop was open, even though both windows were
    // active.
    EXPECT_EQ(chest.getQuantity(tea), 0);
    shop.mIsActive = false;
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&own, t, world.seat, false);
    // The click hands over the full stack: 3 in the chest and 0 on the hero.
    EXPECT_EQ(chest.getQuantity(tea), 3);
    EXPECT_EQ(world.hero.mInventory->getQuantity(tea), 0);
    chestWindow.mIsActive = false;

    cItemData* charm = ItemWorld::equipment("Charm", DBEquipSlotBH::ID_RING_0);
    charm->mEquipmentOnly_SecondaryFunction = A::act(A::ACT_YES);
    cItem* c = world.give(charm);
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(c, &world.hero, -1, false, false, true, false));
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&own, c, world.seat, false);
    // The recorder must hold one entry. The tea has an action with the same index, so a tea used
    // by mistake in the clicks above would show up here as a second one.
    EXPECT_EQ(actions.mSeen, std::vector<int>{A::ACT_YES});
    EXPECT_TRUE(c->isEquipped());
    // An emptied stack, and the equipment window's form without a window, do nothing.
    cItem* left = world.give(potion(A::ACT_YES), 2);
    // Empties the stack by hand while leaving its entry active, so the click meets a quantity of 0
    // on an otherwise usable item.
    left->mQuantity = 0;
    actions.mSeen.clear();
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(&own, left, world.seat, false);
    // Restored so that the second call is stopped by the missing window and not by the empty
    // stack. The cast selects the equipment window's overload, which a bare nullptr could not do.
    left->mQuantity = 2;
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(static_cast<cWindow_Equipment*>(nullptr), left,
                                                                     world.seat, false);
    EXPECT_TRUE(actions.mSeen.empty());
    EXPECT_EQ(left->mQuantity, 2);
    world.seat->mPlayerWindow = nullptr;
}

// The order of the first two uses matters: the pickup must run while the hero is still fishing,
// since the button's use brings the fishing to an end.
TEST_F(ItemUse, TheSystemButtonEndsFishingAndOtherUsesAnswerByTheirKind) {
    testsupport::Fishing fishing;
    cItemData* button = ItemWorld::kind(cItemData::BASETYPE_SYSTEMBUTTON, "Button");
    button->mOnUseAction = A::act(A::ACT_YES);
    cItemData* pickup = ItemWorld::kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Pickup");
    pickup->mOnUseAction = A::act(A::ACT_YES);
    fishing.start(world.hero);
    EXPECT_TRUE(cGameChanger::item_RequestUseItem_Sub(nullptr, pickup, &world.hero)) << "a pickup still works";
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(button, &world.hero, true));
    EXPECT_FALSE(world.hero.isFishing());
    EXPECT_EQ(lastLogLine(), cLanguage::FISHING_FAILED_CANCELLED);
    // The single entry comes from the pickup. The button has the same action index, so a count of
    // 2 would mean that it ran as well.
    EXPECT_EQ(actions.mSeen.size(), 1u) << "the button's own action does not run";
    fishing.stop(world.hero);

    cItemData* plain = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Plain");
    // Given a cooldown so that the check after the loop means something: the failed effect must
    // leave the kind ready for use.
    plain->mCooldown_DelayMS = 2.0f;
    cItemData* gem = ItemWorld::kind(cItemData::BASETYPE_POWERGEM, "Gem");
    struct Case {
        const char* name;
        cItem* item;
        bool want;
    };
    const Case cases[] = {
        {"a consumable without an effect", world.give(plain, 2), false},
        {"a power gem carried opens enchanting", world.give(gem), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cGameChanger::item_RequestUseItem_Sub(c.item, c.item->mItemData, &world.hero), c.want);
    }
    EXPECT_TRUE(world.data()->cooldown_IsReady(plain->mIndexInDatabase));
    // The casts choose between the overload for a kind and the one for an item. Both must answer
    // false for null.
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(static_cast<cItemData*>(nullptr), &world.hero, true));
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(static_cast<cItem*>(nullptr), &world.hero, true));
    world.hero.mIsDead = true;
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(button, &world.hero, true));
    world.hero.mIsDead = false;
}

// Calls the arrival notice directly, with the items already in their inventories, and checks both
// the log line and the actions for each case.
TEST_F(ItemUse, ArrivalsRunAQuestItemsActionAndNameWhatCame) {
    cItemData* letter = ItemWorld::kind(cItemData::BASETYPE_QUEST, "Letter");
    letter->mOnReceiveAction = A::act(A::ACT_YES);
    cItemData* coin = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Coin");
    cItem* l = world.give(letter);
    cItem* c = world.give(coin, 6);
    cInventory chest(nullptr, false, 10);
    cItem* inChest = chest.addItem(coin, 2, true, false);
    struct Case {
        const char* name;
        cInventory* inv;
        cItem* item;
        // The amount to announce. The pick-up row passes -1000, which makes the notice use the
        // stack's own quantity, 6.
        int64_t quantity;
        int context;
        std::string line;
        std::vector<int> actions;
    };
    const Case cases[] = {
        {"a quest item runs its action", world.hero.mInventory, l, 1, 0, cLanguage::item_Got(l, 1, true), {A::ACT_YES}},
        {"a pick-up, its own quantity",
         world.hero.mInventory,
         c,
         -1000,
         1,
         "拾取 " + coin->getName_WithQuantity(6),
         {}},
        {"an inventory nobody owns", &chest, inChest, 2, 0, "", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Both recorders are emptied for each row, because the last one expects no line and no
        // action and would otherwise see those of the rows before it.
        cVisualLogManager::mData.clear();
        actions.mSeen.clear();
        cGameChanger::item_NotifyJustReceived(k.inv, k.item, k.quantity, k.context);
        EXPECT_EQ(lastLogLine(), k.line);
        EXPECT_EQ(actions.mSeen, k.actions);
    }
}

TEST_F(ItemUse, AUniqueItemGivenAwayKeepsItsBuffsInAnEntryOfItsOwn) {
    cItemData* coin = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Coin");
    cEntity companion;
    companion.setAsPlayer();
    // The companion already carries a plain coin of the same kind, so there is a stack the unique
    // coin could merge into. Merging would lose its buffs.
    companion.mInventory->addItem(coin, 1, true, false);
    cItem* u = world.give(coin, 1);
    // The item takes over the buff list through the move, so the local pointer is empty afterwards
    // and must not be read.
    auto buffs = std::make_unique<std::vector<cBuff>>();
    buffs->emplace_back(cBuff::TYPE_ELEMENTAL_MOD_ATTACK, 2.0f, 0, nullptr);
    u->uniqueBuff_Set(std::move(buffs));
    cGameChanger::item_RequestGiveToOtherInventoryGUI(companion.mInventory, u, &world.hero, false);
    EXPECT_FALSE(u->mPooled_IsActive);
    int uniques = 0;
    // Walks the whole pool, free entries included. The chained tests stop early, so the buff list
    // is reached only for an active, unique entry, and each match adds 1.
    for (auto& it : companion.mInventory->mItem)
        uniques += it->mPooled_IsActive && it->isUnique() && it->mUnique_Buffs->size() == 1;
    EXPECT_EQ(uniques, 1);
    // One plain coin and one unique coin make 2: the quantity counts both entries although they
    // are kept apart.
    EXPECT_EQ(companion.mInventory->getQuantity(coin), 2);
}

// The same request is made twice with no seat. An item that needs no identifying opens no box, and
// marking it then makes the box appear for the main player.
TEST_F(ItemUse, IdentifyingWithoutASeatAsksTheMainPlayer) {
    cItem* o = world.give(ItemWorld::equipment("Odd", 2));
    cGameChanger::item_Identify_Request(o, nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr) << "nothing to identify";
    o->mNeedsToBeIdentified = true;
    cGameChanger::item_Identify_Request(o, nullptr);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mSourcePlayer, cPlayer::mMainPlayer);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::item_Identifying_Description(o));
}

// Equal row ids keep pool order in both modes, a free entry gets no slot, and a sort from the window's button
// turns the window back to its first page.
TEST_F(ItemUse, SortingKeepsPoolOrderForEqualKindsAndShowsTheFirstPage) {
    cItemData* a = ItemWorld::equipment("A", 2);
    cItemData* b = ItemWorld::equipment("B", 3);
    cItem* b1 = world.give(b);
    cItem* a1 = world.give(a);
    cItem* gone = world.give(a);
    cItem* a2 = world.give(a);
    // Leaves a free entry between the two A items. The pool then reads B, A, free, A, and the sort
    // must number the three live items 0, 1, 2 without a gap.
    world.hero.mInventory->removeQuantity(gone, 1, false, false);
    // The later of the two equal items is the worn one. Pool order puts it second among the A
    // items and worn-first order puts it at the front, so the two modes give different results.
    a2->mEquippedToSlot = 2;
    cWindow_Inventory_Player window;
    window.mPageSystem.mPage_Max = 3;
    window.mPageSystem.mPage_Current = 2;
    // The sort mode is static and shared with other tests, so its value is kept here and put back
    // at the end.
    const bool before = cGameChanger::mAutosortType_EquippedFirst;
    // Fixes where the run starts: from true, the next sort goes by row id alone and the one after
    // it puts worn items first.
    cGameChanger::mAutosortType_EquippedFirst = true;
    cGameChanger::inventory_Autosort(world.hero.mInventory, &window, false);
    EXPECT_EQ((std::vector<int>{a1->mInventory_SlotPosition, a2->mInventory_SlotPosition, b1->mInventory_SlotPosition}),
              (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(window.mPageSystem.mPage_Current, 2) << "not asked to sync";
    cGameChanger::inventory_Autosort(world.hero.mInventory, &window, true);
    // Worn A comes first, then the unworn A ahead of B by row id. This call also passes true as
    // its last argument, and that is what sends the page from 2 back to 0.
    EXPECT_EQ((std::vector<int>{a2->mInventory_SlotPosition, a1->mInventory_SlotPosition, b1->mInventory_SlotPosition}),
              (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(window.mPageSystem.mPage_Current, 0);
    cGameChanger::mAutosortType_EquippedFirst = before;
}

} // namespace
