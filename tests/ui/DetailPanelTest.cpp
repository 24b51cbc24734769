/*
 * Fills the two detail panels by direct calls, without running frames, and compares the rows they
 * show with the expected ones. Some tests add modules by hand after module_Reset(), others hand
 * over a subject such as an item, a place or a journal row; shownModules() then reads the rows
 * back from the object tree by height. A repeated request for an unchanged item is skipped until a
 * change is signalled or the panel closes, so tests that alter an item signal it before asking
 * again. The screen, the GUI scale, the platform type and the key sprites are static, so whatever
 * is changed has to be put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/cBuff.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntityData.h"
#include "entities/cSoulBindData.h"
#include "input/cInputManager.h"
#include "items/ItemsFixture.h"
#include "items/cInventory.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/cReward.h"
#include "items/trade/cWindow_Enchanting.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "platform/App.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cActionManager.h"
#include "saves/cPlatform.h"
#include "story/DBPOI.h"
#include "story/cAchievementData.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIProgressBar.h"

namespace {
using itemsfixture::ItemWorld;

// A seat's two panels from the stand-in layout in a GUI root on a 1280 x 720 screen.
class DetailPanel : public ::testing::Test {
protected:
    // Built with the fixture, before SetUp, and destroyed after TearDown, so its seat, hero and
    // items outlive the panels that point at them.
    ItemWorld world;
    // Both panels belong to the object tree that TearDown destroys; the pointers are good from the
    // end of SetUp until then.
    cWindow_SmartBoxModular_Main* main = nullptr;
    cWindow_SmartBoxModular_Comparison* comp = nullptr;

    void SetUp() override {
        // The app comes up first and the manager and scale are reset next, so that the root and
        // the panels are built on fresh static state. The screen size has to be set before the
        // scale is calculated.
        pf::App::initHeadlessForTest();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        cSmartBoxContainer* holder = cSmartBoxContainer::createInScene(false);
        main = holder->mWindow_SBMain;
        comp = holder->mWindow_SBComparison;
        main->mLinkedPlayer = world.seat;
    }
    void TearDown() override {
        // The reverse of SetUp: the objects go while the manager and the app still stand, and the
        // app is shut down last.
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        pf::App::shutdownForTest();
    }

    // The shown modules from top to bottom, each as its name and, for texts, ": " and the text.
    static std::vector<std::string> shownModules(const cWindow_SmartBoxModular* p) {
        // The sort key is the distance below the panel's origin and the second part is the
        // finished line of text.
        std::vector<std::pair<float, std::string>> rows;
        for (pf::Object* o : p->object()->children()) {
            const std::string& n = o->name();
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix. Inactive children are passed over as well: the pools keep spare
            // modules from earlier builds, and those must not count as rows.
            if (!o->activeSelf() || n.rfind("module_", 0) != 0) continue;
            std::string line = n;
            if (auto* l = o->getComponent<pf::Label>()) line += ": " + l->text();
            // A header is an image whose text sits on its first child, so the label lookup above
            // does not find it.
            if (n == "module_Header_Image" && !o->children().empty())
                if (auto* l = o->children()[0]->getComponent<pf::Label>()) line += ": " + l->text();
            // Anchored positions grow more negative further down, so y is negated to make the top
            // row the smallest. Rows at -10 and -60 get the keys 10 and 60 and come out in that
            // order.
            rows.emplace_back(-o->getComponent<pf::RectTransform>()->anchoredPosition().y, line);
        }
        // The sort is stable and looks at height alone, so modules at the same height keep their
        // order as children instead of changing places between runs.
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<std::string> out;
        for (auto& r : rows)
            out.push_back(r.second);
        return out;
    }
    static std::string title(const cWindow_SmartBoxModular* p) { return p->mText_Name_->text(); }
};

TEST_F(DetailPanel, PoolsCopyTheFirstInstanceAndARebuildReusesThem) {
    main->module_Reset();
    for (int i = 0; i < 5; i++)
        main->module_Header("h" + std::to_string(i), nullptr);
    main->module_Complete();
    EXPECT_EQ(main->mModule_Header_TotalCreated, 5);
    EXPECT_EQ(main->mModule_Header_CurrentCount, 5);
    // The second build needs fewer headers than the first made. The total must stay at 5 while the
    // count in use falls to 2, which shows that the old instances were taken again.
    main->module_Reset();
    main->module_Header("a", nullptr);
    main->module_Header("b", nullptr);
    main->module_Complete();
    EXPECT_EQ(main->mModule_Header_TotalCreated, 5);
    EXPECT_EQ(main->mModule_Header_CurrentCount, 2);
    int shown = 0;
    // Goes over the whole pool and not just the part in use, so a leftover header that was not
    // hidden would push the sum past 2.
    for (pf::Image* img : main->mModule_Header_Image)
        shown += img->object()->activeSelf();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shownModules(main), (std::vector<std::string>{"module_Header_Image: a", "module_Header_Image: b"}));
}

TEST_F(DetailPanel, EachModuleAdvancesAsItsKindSays) {
    main->module_Reset();
    const float gap = main->mModularResize_PaddingBetweenModules;
    // With a gap of zero, the sums below could not tell a module that adds the gap from one that
    // does not.
    ASSERT_GT(gap, 0.0f);
    // The height as it appears in the panel: a module 40 high at scale 0.5 takes 20.
    const auto h = [&](const char* name) {
        pf::Object* o = main->object()->findChild(name);
        return o->getComponent<pf::RectTransform>()->size().y * o->localScale().y;
    };
    // A module to add and how far the panel's running y must move for it.
    struct Case {
        const char* name;
        std::function<void()> add;
        float want;
    };
    // The wanted advances are worked out while this list is built, before a module is added; the
    // add functions run later, in the loop. The kinds differ on purpose: a title and a picture
    // without a sprite take no room, most others add one gap, the item row adds two, and the small
    // spacer takes 0.7 of its height with no gap.
    const std::vector<Case> cases = {
        {"title", [&] { main->module_Title("T"); }, 0.0f},
        {"header", [&] { main->module_Header("H", nullptr); }, gap + h("module_Header_Image")},
        {"spacer", [&] { main->module_AddSpacer(); }, gap + h("module_Spacer_Image")},
        {"small spacer", [&] { main->module_AddSpacer_Small(); }, 0.7f * h("module_Spacer_Small_Image")},
        {"empty space", [&] { main->module_AddEmptySpace(12.5f); }, 12.5f},
        {"item row", [&] { main->module_ItemMain(nullptr, ItemWorld::kind(1, "Tea"), 0, false, true, false, false); },
         2 * gap + main->mModule_ItemMain_ButtonInvSlot->mRectTransform->size().y},
        {"picture without sprite", [&] { main->module_EntitySprite(nullptr); }, 0.0f},
        {"progress bar", [&] { main->module_AddProgressBar(0.5f, nullptr); }, gap + h("module_ProgressBar")},
    };
    for (const Case& k : cases) {
        // The modules pile up in one build, so each advance is the difference from the y just
        // before it and not from zero.
        const float before = main->mModularResize_CurrentY;
        k.add();
        EXPECT_NEAR(main->mModularResize_CurrentY - before, k.want, 0.01f) << k.name;
    }
    // A text advances by its laid-out height, measured while it is being filled.
    const float before = main->mModularResize_CurrentY;
    main->module_AddTextQuick("one\ntwo\nthree");
    // The gap is taken off, because it does not grow with the number of lines. The comparison asks
    // for more than 2.5 times one line, not exactly 3, which leaves room for spacing: if one line
    // takes 20, three must take more than 50.
    const float three = main->mModularResize_CurrentY - before - gap;
    const float before2 = main->mModularResize_CurrentY;
    main->module_AddTextQuick("one");
    EXPECT_GT(three, 2.5f * (main->mModularResize_CurrentY - before2 - gap));
}

TEST_F(DetailPanel, TheFrameFitsTheContent) {
    main->module_Reset();
    // A fresh build does not start at zero but at the scaled height of the bare backdrop, and the
    // backdrop's stretch is measured against that.
    const float empty = main->mModularResize_BackdropOriginalRectTransform_SizeY_Scaled;
    EXPECT_FLOAT_EQ(main->mModularResize_CurrentY, empty);
    main->module_Header("H", nullptr);
    main->module_AddTextQuick("text");
    main->module_Complete();
    const float y = main->mModularResize_CurrentY;
    pf::Object* backdrop = main->object()->findChild("backdrop");
    // The backdrop is stretched by scale, not by size. If it is 50 high when bare and the content
    // ends at 200, its y scale has to be 4.
    EXPECT_NEAR(backdrop->localScale().y * empty, y, 0.01f);
    // The running y counts downwards as positive while anchored positions go negative, hence the
    // minus sign.
    EXPECT_NEAR(main->object()->findChild("frameBottom")->getComponent<pf::RectTransform>()->anchoredPosition().y, -y,
                0.01f);
    // getH() also takes in the panel's own scale: content ending at 200 in a panel at scale 0.5
    // gives 100.
    EXPECT_NEAR(main->getH(), y * main->object()->localScale().y, 0.01f);
    // No setActive() call was made; building the content is enough to leave the panel open.
    EXPECT_TRUE(main->mIsActive);
}

TEST_F(DetailPanel, TheSameItemRebuildsOnceUntilSomethingChanged) {
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    cItem* item = world.give(tea, 2);
    // The arguments are the same on every call, so a new title can only come from a rebuild. The
    // test renames the kind without telling the panel and uses the title to see whether one took
    // place.
    const auto show = [&] {
        main->setFromItem(nullptr, item, nullptr, true, false, false, false, nullptr, false, false, -1);
    };
    show();
    EXPECT_EQ(title(main), "Tea");
    tea->mItemName = "Green tea";
    show();
    EXPECT_EQ(title(main), "Tea") << "unchanged subject, no rebuild";
    main->setSomethingChanged_ForceSyncSmartBoxes_();
    // Signalling on the main panel marks the comparison panel too, so neither keeps old content.
    EXPECT_TRUE(comp->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED);
    show();
    EXPECT_EQ(title(main), "Green tea");
    // The rebuild uses up the signal. That is why the next rename goes unseen again until the
    // panel is closed.
    EXPECT_FALSE(main->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED);
    tea->mItemName = "Black tea";
    show();
    EXPECT_EQ(title(main), "Green tea");
    // Closing forgets the subject, so the next request rebuilds.
    main->setActive(false, true);
    show();
    EXPECT_EQ(title(main), "Black tea");
    // Nothing to show closes the panel.
    main->setFromItem(nullptr, nullptr, nullptr, true, false, false, false, nullptr, false, false, -1);
    EXPECT_FALSE(main->mIsActive);
}

// The buff lines are kept between subjects: a buff's line must follow its own numbers, and the free-slot line
// its own count, whichever item was shown before.
TEST_F(DetailPanel, BuffLinesFollowTheirBuffsAcrossSubjects) {
    cItemData* ring = ItemWorld::equipment("Ring", DBEquipSlotBH::ID_RING_0);
    cItem* a = world.give(ring);
    cItem* b = world.give(ring);
    // One buff in two slots leaves 1 slot free here, and one buff in twelve leaves 11 for the
    // other ring. The buffs are of different kinds too, so a line left over from the other ring
    // cannot pass for the right one.
    a->mUnique_Buffs_MaxSlots = 2;
    a->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(1, cBuff::crHPMult(0.1f)));
    b->mUnique_Buffs_MaxSlots = 12;
    b->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(1, cBuff::crMovementSpeed(0.1f)));
    // Signals a change first, since asking for the same ring twice would otherwise be skipped. It
    // keeps the text rows only, cutting the 13 characters of "module_Text: " off the front.
    const auto linesOf = [&](cItem* it) {
        main->setSomethingChanged_ForceSyncSmartBoxes_();
        main->setFromItem(nullptr, it, nullptr, true, false, false, false, nullptr, false, false, -1);
        std::vector<std::string> out;
        for (const std::string& m : shownModules(main))
            if (m.rfind("module_Text: ", 0) == 0) out.push_back(m.substr(13));
        return out;
    };
    // Worked out from the ring's state at the moment of the call, so it follows later changes to
    // the buff or the slot count. It reads the first buff only, which is enough as both rings
    // carry one.
    const auto want = [](cItem* it) {
        return std::vector<std::string>{cLanguage::buff_GetDescription(&(*it->mUnique_Buffs)[0]) + "\n",
                                        cLanguage::item_TotalFreeBuffSlotsLeft(it->calcFreeBuffSlotsLeft())};
    };
    // The second pass meets both rings again after the other one was shown, when the kept lines
    // already exist and must be matched to the right buff.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(linesOf(a), want(a)) << pass;
        EXPECT_EQ(linesOf(b), want(b)) << pass << ": eleven free slots, past the kept counts";
    }
    (*a->mUnique_Buffs)[0].mAmount = 0.25f;
    // One buff in three slots: the free count goes from 1 to 2, while the buff's own line changes
    // with its amount.
    a->mUnique_Buffs_MaxSlots = 3;
    EXPECT_EQ(linesOf(a), want(a)) << "a changed buff and count show their new words";
    EXPECT_NE(linesOf(a)[0], cLanguage::buff_GetDescription(&(*b->mUnique_Buffs)[0]) + "\n");
}

TEST_F(DetailPanel, ItemContentsListTheirRowsInOrder) {
    cItemData* ring = ItemWorld::equipment("Ring", DBEquipSlotBH::ID_RING_0);
    cItem* r = world.give(ring);
    // Two equal buffs in three slots, so the same buff line is expected twice and then one free
    // slot.
    r->mUnique_Buffs_MaxSlots = 3;
    r->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(2, cBuff::crHPMult(0.1f)));
    main->setFromItem(nullptr, r, nullptr, true, false, false, false, nullptr, false, false, -1);
    // Needed only as an argument of the next call; the colour is not checked.
    cColor c;
    const std::string kind = cLanguage::item_GetType(ring, c);
    const std::string buff = cLanguage::buff_GetDescription(&(*r->mUnique_Buffs)[0]) + "\n";
    EXPECT_EQ(
        shownModules(main),
        (std::vector<std::string>{"module_ItemMain", "module_Header_Image: " + kind,
                                  "module_Quantity_Text: " + cLanguage::GUI_QUANTITY + ": 1",
                                  "module_Header_Image: " + cLanguage::BUFF_UNIQUEBUFFS, "module_Spacer_Small_Image",
                                  "module_Text: " + buff, "module_Spacer_Small_Image", "module_Text: " + buff,
                                  "module_Spacer_Image", "module_Text: " + cLanguage::item_TotalFreeBuffSlotsLeft(1)}));
    // A locked shop offer: "???" for title and value, the kind, and the extra text; nothing after it.
    const std::string locked = cLanguage::GUI_SHOP_ITEMISLOCKED;
    // The same ring is asked for again with other arguments, so the change is signalled first.
    main->setSomethingChanged_ForceSyncSmartBoxes_();
    main->setFromItem(nullptr, r, nullptr, false, false, true, false, &locked, true, false, -1);
    EXPECT_EQ(title(main), "???");
    EXPECT_EQ(main->mModule_ItemMain_ItemValue->text(), "???");
    EXPECT_EQ(shownModules(main),
              (std::vector<std::string>{"module_ItemMain", "module_Text: " + locked, "module_Spacer_Small_Image",
                                        "module_Header_Image: " + kind}));
    // A never-found journal entry: only the extra text.
    const std::string found = cLanguage::JOURNAL_HASFOUNDITEM(ring);
    // Here the item is null and the kind is passed in its place. The subject is a new one, and no
    // change is signalled before it.
    main->setFromItem(nullptr, nullptr, ring, false, false, false, false, &found, false, true, -1);
    EXPECT_EQ(shownModules(main),
              (std::vector<std::string>{"module_ItemMain", "module_Text: " + found, "module_Spacer_Small_Image"}));
    // An item that needs identifying says so instead of its buffs.
    r->mNeedsToBeIdentified = true;
    main->setSomethingChanged_ForceSyncSmartBoxes_();
    main->setFromItem(nullptr, r, nullptr, true, false, false, false, nullptr, false, false, -1);
    const std::vector<std::string> rows = shownModules(main);
    // Only the presence of this row is checked, not its place or the rows around it.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "module_Unidentified: " + cLanguage::BUFF_NEEDSIDENTIFYING),
              rows.end());
    // A plain text, and an empty one that closes the panel.
    main->setAsText("附魔中", "Place Power Gems in these slots to apply to the equipment.");
    EXPECT_EQ(shownModules(main),
              (std::vector<std::string>{"module_Spacer_Image",
                                        "module_Text: Place Power Gems in these slots to apply to the equipment."}));
    // The title alone does not keep the panel open: with an empty text it closes.
    main->setAsText("附魔中", "");
    EXPECT_FALSE(main->mIsActive);
}

TEST_F(DetailPanel, DescribingAnItemWhoseLockIsNowMetUnlocksIt) {
    cItemData* helmet = ItemWorld::equipment("Helmet", 2, cItemData::SUBTYPE_ARMOUR_AGILE);
    // The lock belongs to the kind, not to the single item, so unlocking it changes the kind
    // itself. It asks for player level 5.
    helmet->mEquipment_Lock = cLock::cr_PlayerLevel(5, nullptr, nullptr, "Veteran", "Level 5");
    cItem* h = world.give(helmet);
    const std::string warning = "module_Header_Image: " + cTextCol::red(cLanguage::EQUIP_CANTEQUIP_LOCKED_SHORT);
    // Looks through all the rows, so the test holds wherever the warning stands in the panel.
    const auto hasWarning = [&] {
        const std::vector<std::string> rows = shownModules(main);
        return std::find(rows.begin(), rows.end(), warning) != rows.end();
    };
    world.data()->mLevel = 1;
    main->setFromItem(nullptr, h, nullptr, true, false, false, false, nullptr, false, false, -1);
    EXPECT_TRUE(hasWarning());
    EXPECT_TRUE(helmet->mEquipment_Lock->mIsLocked);
    // Exactly the level asked for, which must count as met. Nothing else here touches the lock, so
    // it is the describing that opens it, and the warning has to be gone in that same build.
    world.data()->mLevel = 5;
    main->setSomethingChanged_ForceSyncSmartBoxes_();
    main->setFromItem(nullptr, h, nullptr, true, false, false, false, nullptr, false, false, -1);
    EXPECT_FALSE(hasWarning());
    EXPECT_FALSE(helmet->mEquipment_Lock->mIsLocked);
}

TEST_F(DetailPanel, HoverChoosesTheContentByTheHoveredWindowsKind) {
    pf::Object* parent = cGUITemplates::windowParent();
    auto* inv = cWindow_Inventory_Player::createInScene(false, parent);
    auto* ench = cWindow_Enchanting::createInScene(false, parent);
    inv->mLinkedPlayer = ench->mLinkedPlayer = world.seat;
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    cItem* item = world.give(tea, 2);
    // Puts the tea into the slot at 0, 0. This has to come before the list of cases, which takes
    // that button and expects its item.
    inv->syncToInventory(world.hero.mInventory, true, "Inventory", nullptr);
    ench->setActive(true, true);
    // The title is compared only for cases that open the panel, so the closed ones leave it empty.
    struct Case {
        const char* name;
        cWindow* w;
        cGUIButton* b;
        bool open;
        std::string title;
    };
    // Open and closed cases take turns, so each closed one starts from an open panel and really
    // sees it close.
    const std::vector<Case> cases = {
        {"an inventory slot", inv, inv->getInvButtonFromXY(0, 0), true, "Tea"},
        {"an inventory window off its slots", inv, nullptr, false, ""},
        {"the empty target slot", ench, ench->mButton_ItemToEnchant, true, "附魔中"},
        {"nothing", nullptr, nullptr, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Writes the hovered window and button straight into the panel in place of a mouse;
        // updateHovering_() then picks the content from these two.
        main->mCurrentHoverOnWindow = k.w;
        main->mCurrentHoverOnButton = k.b;
        main->updateHovering_();
        EXPECT_EQ(main->mIsActive, k.open);
        if (k.open) {
            EXPECT_EQ(title(main), k.title);
        }
    }
    // Confirms that the slot used in the first case held the very item given above.
    ASSERT_EQ(inv->getInvButtonFromXY(0, 0)->mLinkedItem, item);
}

TEST_F(DetailPanel, UnwornEquipmentBringsTheComparisonPanelAboveOrBeside) {
    cItemData* ring = ItemWorld::equipment("Ring", DBEquipSlotBH::ID_RING_0);
    // Both rings go to the same slot. One has to be worn before the other is shown, or there would
    // be nothing to compare with.
    cItem* worn = world.give(ring);
    cItem* other = world.give(ring);
    ASSERT_TRUE(
        cGameChanger::equip_RequestEquipItem(worn, &world.hero, DBEquipSlotBH::ID_RING_0, false, false, true, true));
    main->setTargetPosition({640, 600});
    main->setFromItem(nullptr, other, nullptr, true, false, false, false, nullptr, false, false, -1);
    ASSERT_TRUE(comp->mIsActive);
    EXPECT_EQ(comp->mCurrentlyLinked_Item, worn);
    // Both fit on the screen: the comparison panel stands on top of the main one.
    EXPECT_NEAR(comp->getWorldPosition().x, main->getWorldPosition().x, 0.5f);
    // World y grows upwards, so standing on top means the larger y.
    EXPECT_GT(comp->getWorldPosition().y, main->getWorldPosition().y);
    // Too tall together: beside it.
    for (int i = 0; i < 30; i++)
        comp->module_AddEmptySpace(20.0f);
    // The loop added 30 times 20, which is 600 units, to a panel on a screen 720 high. Adding
    // space by hand does not place the panels anew, so this call is needed before the positions
    // are read.
    main->ensureInCorrectPosition();
    // Beside means level with the main panel and to its right, the larger x.
    EXPECT_NEAR(comp->getWorldPosition().y, main->getWorldPosition().y, 0.5f);
    EXPECT_GT(comp->getWorldPosition().x, main->getWorldPosition().x);
    // The worn item itself has nothing to compare with.
    main->setFromItem(nullptr, worn, nullptr, true, false, false, false, nullptr, false, false, -1);
    EXPECT_FALSE(comp->mIsActive);
}

} // namespace

namespace {

// The item sub-rows' texts, top to bottom.
std::vector<std::string> subRows(const cWindow_SmartBoxModular* p) {
    std::vector<std::string> out;
    // Stops at the count in use and not at the end of the list, since the pooled rows can
    // outnumber those of the current subject.
    for (int i = 0; i < p->mModule_ItemSub_CurrentCount; i++)
        out.push_back(p->mModule_ItemSub_Text[size_t(i)]->text());
    return out;
}

TEST_F(DetailPanel, APlaceShowsItsKindAndProsperityOnlyOnceDiscovered) {
    cPOIData town, crypt, hidden;
    town.setLanguage(cLanguage::lang("Thornbury", "", ""));
    town.mType = DBPOI::BASETYPE_SETTLEMENT;
    town.mDiscovery_HasDiscovered = true;
    town.mProsperityData = std::make_unique<cProsperityData>();
    // Current and target value are set together, so the panel reads 0.4 at once and shows 40%
    // without frames to get there.
    town.mProsperityData->mValue.setCurrentAndTarget_AsSame(0.4f);
    crypt.setLanguage(cLanguage::lang("Old Crypt", "", ""));
    crypt.mType = DBPOI::BASETYPE_DUNGEON_COMPLETEABLE;
    crypt.mDiscovery_HasDiscovered = true;
    // The dungeon carries the same kind of data as the town, but its type turns the wording from
    // prosperity into completion.
    crypt.mProsperityData = std::make_unique<cProsperityData>();
    crypt.mProsperityData->mValue.setCurrentAndTarget_AsSame(1.0f);
    // Gets a name but is not marked as discovered, so the name must stay out of the title and the
    // picture is the only row left.
    hidden.setLanguage(cLanguage::lang("Secret", "", ""));
    struct Case {
        cPOIData* p;
        std::string wantTitle;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {&town,
         "Thornbury",
         {"module_BigImage", "module_Spacer_Image",
          "module_Text: " + cLanguage::poi_TypeString(town.mType) + "\n" + cLanguage::GUI_MINIMAP_PROSPERITY +
              ": 40%"}},
        {&crypt,
         "Old Crypt",
         {"module_BigImage", "module_Spacer_Image",
          "module_Text: " + cLanguage::poi_TypeString(crypt.mType) + "\n" + cLanguage::GUI_MINIMAP_COMPLETE +
              ": 100%"}},
        {&hidden, cLanguage::GUI_UNKNOWN, {"module_BigImage"}},
    };
    for (const Case& c : cases) {
        main->setFromPOI(c.p);
        EXPECT_EQ(title(main), c.wantTitle);
        EXPECT_EQ(shownModules(main), c.want) << c.wantTitle;
        // The link is kept for the undiscovered place as well, although the panel hides what it
        // is.
        EXPECT_EQ(main->mCurrentlyLinked_POI, c.p);
    }
}

TEST_F(DetailPanel, AFishingAreaListsItsFishOnceSomethingWasCaughtThere) {
    cFishingAreaData area;
    cItemData* perch = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Perch");
    cItemData* eel = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Eel");
    perch->createFishingData()->mNumberCaught = 2;
    eel->createFishingData();
    area.mFishItemDataArray = {perch, eel};
    main->setFromFishingArea(&area);
    EXPECT_EQ(title(main), "???");
    EXPECT_TRUE(subRows(main).empty());
    // The same area is asked for again without signalling a change, and the panel must still pick
    // up the new flag.
    area.mHasCaughtFishHere = true;
    main->setFromFishingArea(&area);
    EXPECT_EQ(title(main), cLanguage::FISHING_AREA);
    // The rows follow the order of the area's list. The perch has been caught and shows its name;
    // the eel has not.
    EXPECT_EQ(subRows(main), (std::vector<std::string>{perch->getName(), "???"}));
}

TEST_F(DetailPanel, JournalRowsShowKillsMasteryCatchesAndAchievements) {
    // One row serves the whole test. It is cleared between subjects, because a link or flag left
    // over would mix the last subject into the next.
    cWindow_Journal_Sub row;
    cEntityData rat;
    rat.mName = "Rat";
    struct Kills {
        int k;
        std::string want;
    };
    // The wording changes at two points. Below the goal, 7 kills read 7/100 in red; past it, 150
    // turn green and the goal is dropped; 12000 is cut to ">" and the formatted 9999.
    const std::vector<Kills> kills = {
        {7, cTextCol::red("7/100") + " 击杀"},
        {150, cTextCol::green("150 击杀")},
        {12000, cTextCol::green(">" + cUtil::intToFormattedString(9999) + " 击杀")},
    };
    row.mLinkedEntityData = &rat;
    for (const Kills& c : kills) {
        rat.mHuntingJournal_NumberKilled = c.k;
        main->setFromJournal(&row, &row);
        EXPECT_EQ(title(main), "Rat");
        // The header reads 0% whatever the number of kills, since it follows the row's own stored
        // progress, which is not set here.
        EXPECT_EQ(shownModules(main),
                  (std::vector<std::string>{"module_Header_Image: 0% 完成度", "module_Text: " + c.want}))
            << c.k;
    }
    // The rat is still linked, but a hidden entry must not give its name away.
    row.mIsEntryHidden = true;
    main->setFromJournal(&row, &row);
    EXPECT_EQ(title(main), "尚未发现");
    row = {};

    cRecipeData recipe;
    // More made than needed: the count is capped at the goal, so 12 of 10 reads 10/10.
    recipe.mNumberSuccessfullyCreated = 12;
    recipe.mTotalNeededForMastery = 10;
    recipe.mType = 1;
    row.mLinkedRecipeData = &recipe;
    // The percentage in the header comes from this value and not from the counts above: 1.0 gives
    // 100%.
    row.mLastSyncedProgress = 1.0f;
    main->setFromJournal(&row, &row);
    EXPECT_EQ(shownModules(main), (std::vector<std::string>{"module_Header_Image: 100% 精通",
                                                            "module_Text: " + cTextCol::green("10/10") + " 已制造",
                                                            "module_Spacer_Image"}));
    row = {};

    cItemData* fish = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Carp");
    fish->createFishingData()->mTotalNeededForJournalCompletion = 10;
    row.mLinkedFishingData = fish;
    main->setFromJournal(&row, &row);
    EXPECT_EQ(title(main), "尚未发现") << "nothing caught yet";
    // Unlike the recipe's count, the catch is not capped: 12 against a goal of 10 reads 12/10.
    fish->mFishingData->mNumberCaught = 12;
    fish->mFishingData->mLargestFoundCM = 40.0f;
    // Set apart from the catch on purpose: the header must read 90% although 12 of 10 were caught,
    // which shows that it follows the row.
    row.mLastSyncedProgress = 0.9f;
    main->setFromJournal(&row, &row);
    const std::vector<std::string> rows = shownModules(main);
    // Stops the test here if there are no rows, since back() must not be called on an empty list.
    ASSERT_FALSE(rows.empty());
    // The record, the count and the line about the big one form one text, so a single row is
    // compared.
    EXPECT_EQ(rows.back(), "module_Text: " + cLanguage::FISHINGJOURNAL_RECORD(40.0f) + "\n\n" +
                               cTextCol::green("12/10") + " 已捕获\n\n" + cLanguage::FISHINGJOURNAL_BIGONEFOUND_NO);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "module_Header_Image: 90% 完成度"), rows.end());
    row = {};

    cAchievementData a;
    a.mName = "First catch";
    a.mDescription = "Land a fish.";
    a.mHasBeenAchieved_OnceAndSaved = true;
    row.mLinkedAchievementData = &a;
    main->setFromJournal(&row, &row);
    EXPECT_EQ(title(main), "First catch");
    EXPECT_EQ(shownModules(main),
              (std::vector<std::string>{"module_Spacer_Image", "module_Text: Land a fish.", "module_Spacer_Image",
                                        "module_Text: " + cLanguage::REWARD_GIVEN}));
    row = {};
    main->setFromJournal(&row, &row);
    EXPECT_FALSE(main->mIsActive) << "a row without a subject closes the panel";
}

TEST_F(DetailPanel, ASoulBoundItemShowsItsBindingProgressInItsColour) {
    const itemsfixture::OwnSoulBoundList ownList;
    cItemData* book = ItemWorld::equipment("Book of Tides", DBEquipSlotBH::ID_RING_0);
    cReward reward(ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea"), 1);
    book->setSoulBindActive(1.0f, &reward);
    // The binding entry is made here, from the book marked just before, and the size check guards
    // the index 0 below.
    world.data()->recalcAsPlayer();
    ASSERT_EQ(world.data()->mSoulBindData.size(), 1u);
    // The player data keeps ownership. The pointer holds as long as the list is not built anew, so
    // the loop only changes the entry's values.
    cSoulBindData* bind = world.data()->mSoulBindData[0].get();
    cItem* item = world.give(book);
    struct Case {
        const char* name;
        bool given;
        std::string text;
        pf::Color32 colour;
        float target;
    };
    // Both cases run with a stored progress of 0.4. Once the reward has been given that number no
    // longer counts: the bar aims at 1.0 and turns green.
    const std::vector<Case> cases = {
        {"binding", false, cLanguage::SOUL_BIND_SMARTBOXPROGRESS_DESC(book), {255, 226, 158, 255}, 0.4f},
        {"bound", true, cLanguage::SOUL_BIND_SMARTBOXPROGRESS_COMPLETE_DESC(book), {128, 255, 128, 255}, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind->mProgress = 0.4f;
        bind->mHasGivenReward = k.given;
        // The item is the same in both cases and only its binding changed, so the change has to be
        // signalled.
        main->setSomethingChanged_ForceSyncSmartBoxes_();
        main->setFromItem(nullptr, item, nullptr, true, false, false, false, nullptr, false, false, -1);
        const std::vector<std::string> rows = shownModules(main);
        // Guards the step three rows back from the end; the rows before those are not checked.
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
                  (std::vector<std::string>{"module_Spacer_Image", "module_Text: " + k.text, "module_ProgressBar"}));
        cGUIProgressBar* bar = main->mModule_ProgressBar_ProgressBar;
        ASSERT_NE(bar, nullptr);
        // No frames run here, so the bar has had no time to move; the value it is heading for is
        // checked, not the one shown.
        EXPECT_FLOAT_EQ(bar->mPercChanger.mTarget, k.target);
        ASSERT_NE(bar->mChildBar_Optional, nullptr);
        EXPECT_EQ(bar->mChildBar_Optional->getComponent<pf::Image>()->color(), k.colour);
    }
    // A bar given no colour is white.
    main->module_Reset();
    // The last case left this bar green, so white here also shows that the colour is written anew
    // and not kept from the build before.
    main->module_AddProgressBar(0.5f, nullptr);
    EXPECT_EQ(main->mModule_ProgressBar_ProgressBar->mChildBar_Optional->getComponent<pf::Image>()->color(),
              (pf::Color32{255, 255, 255, 255}));
    main->setActive(false, true);
}

TEST_F(DetailPanel, TheConsoleKeyStripFindsItsIconsAndStaysHiddenOffConsoles) {
    // Only the addresses of these two matter: they show which platform icon ended up in which
    // place of the strip.
    pf::Sprite useKey, moveKey;
    pf::Sprite* const keptUse = cPlatform::mSprite_ButtonDefined_Use;
    pf::Sprite* const keptMove = cPlatform::mSprite_Button_Square;
    cPlatform::mSprite_ButtonDefined_Use = &useKey;
    cPlatform::mSprite_Button_Square = &moveKey;
    // The only call made while the icons are swapped, so it must be the one that fills the strip.
    // The kept pointers go back right after it, ahead of the first assertion that could leave the
    // test and its locals behind.
    main->module_Reset();
    cPlatform::mSprite_ButtonDefined_Use = keptUse;
    cPlatform::mSprite_Button_Square = keptMove;
    pf::Object* strip = main->object()->findChild("joypadHelp");
    ASSERT_EQ(main->mGameObject_JoypadHelp, strip);
    EXPECT_FALSE(strip->activeSelf()) << "this build is no console";
    pf::Object* use = strip->findChild("use");
    pf::Object* move = strip->findChild("move");
    pf::Object* group = use->findChild("languageless");
    ASSERT_NE(main->mGameObject_JoypadHelp_Image_Use, nullptr);
    EXPECT_EQ(main->mGameObject_JoypadHelp_Image_Use->object(), use);
    EXPECT_EQ(main->mGameObject_JoypadHelp_Image_Use->sprite(), &useKey);
    EXPECT_EQ(main->mGameObject_JoypadHelp_Text_Use, use->findChild("text")->getComponent<pf::Label>());
    EXPECT_EQ(main->mGameObject_JoypadHelp_Use_Description_Languageless, group);
    // Found and linked, yet switched off: the lookup must not depend on the strip being in use.
    EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(main->mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Equip,
              group->findChild("equip")->getComponent<pf::Image>());
    EXPECT_EQ(main->mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Consume,
              group->findChild("consume")->getComponent<pf::Image>());
    EXPECT_EQ(main->mGameObject_JoypadHelp_Use_Description_Languageless_Icon_Buy, group->findChild("buy"));
    ASSERT_NE(main->mGameObject_JoypadHelp_Image_Move, nullptr);
    EXPECT_EQ(main->mGameObject_JoypadHelp_Image_Move->object(), move);
    EXPECT_EQ(main->mGameObject_JoypadHelp_Image_Move->sprite(), &moveKey);
    EXPECT_EQ(main->mGameObject_JoypadHelp_Text_Move, move->findChild("text")->getComponent<pf::Label>());
    EXPECT_EQ(main->mGameObject_JoypadHelp_Move_Description_Languageless, move->findChild("languageless"));
    EXPECT_FALSE(move->findChild("languageless")->activeSelf());
}

TEST_F(DetailPanel, OnAPhoneTheTouchActionButtonCarriesWhatATapDoes) {
    pf::Object* parent = cGUITemplates::windowParent();
    auto* inv = cWindow_Inventory_Player::createInScene(false, parent);
    inv->mLinkedPlayer = world.seat;
    cItem* item = world.give(ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea"), 2);
    inv->syncToInventory(world.hero.mInventory, true, "Inventory", nullptr);
    ASSERT_NE(world.seat->mInputManager_Mem, nullptr);
    // Kept so that the seat's input method can be put back, as the test has to pose as touch input
    // for a while.
    const int keptInput = world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod;
    cUtil::setPlatformType(cUtil::Platform::Android);
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH;
    bool canDrag = false;
    // The expected words are asked for while platform and input method are already those of a
    // phone, the same state in which the panel is filled two lines on.
    const std::string what =
        cGameChanger::item_ClickContext_PreviewString(inv, item, item->mItemData, world.seat, canDrag);
    // The bag window is passed along here, since what a tap does is worked out from the window as
    // well as the item.
    main->setFromItem(inv, item, nullptr, true, false, false, false, nullptr, false, false, -1);
    // Put back before the first assertion: a failing one returns from the test at once and would
    // leave the static platform type on Android for the tests after it.
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = keptInput;
    // An empty text would make the comparison with the button's label worthless.
    ASSERT_FALSE(what.empty());
    const std::vector<std::string> rows = shownModules(main);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(rows.end() - 2, rows.end()),
              (std::vector<std::string>{"module_Spacer_Image", "module_InputMobile"}));
    cGUIButton* b = main->mModule_InputMobileButton_GUIButton;
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->mTMP, nullptr);
    EXPECT_EQ(b->mTMP->text(), what);
    ASSERT_NE(b->mAction_OnPressed, nullptr);
    // The label says what a tap does, while the action behind the button is the general one for
    // using the panel's item.
    EXPECT_EQ(b->mAction_OnPressed->mActionIndex, cActionManager::GAME_MOBILE_SMARTBOX_USEITEM);
}

TEST_F(DetailPanel, OnAPhoneTheTouchActionOnAChestItemTakesIt) {
    pf::Object* parent = cGUITemplates::windowParent();
    auto* other = cWindow_Inventory_Other::createInScene(false, parent);
    other->mLinkedPlayer = world.seat;
    cPlayerWindowCollection* set = cPlayerWindowCollection::staticContainer_GetForPlayer(world.seat);
    // The action further down is given the seat but no window, so the way from the seat to this
    // panel, by its window set, is put together here.
    world.seat->mPlayerWindow = set;
    set->mWindow_SmartBoxMain = main;
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    // A local chest that belongs to nobody, so the tea in it is clearly apart from the hero's own
    // bag.
    cInventory chest(nullptr, false, 10);
    cItem* inChest = chest.addItem(tea, 3, true, false);
    other->syncToInventory(&chest, true, "Chest", nullptr);
    ASSERT_EQ(other->getInvButtonFromXY(0, 0)->mLinkedItem, inChest);
    const int keptInput = world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod;
    cUtil::setPlatformType(cUtil::Platform::Android);
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH;
    // The tap on the chest's slot makes it the panel's subject; the panel's touch button then takes it.
    main->updateHovering_SetFromTouch(other->getInvButtonFromXY(0, 0), nullptr);
    // The touch alone only records the slot; this call turns it into the panel's content and its
    // button.
    main->updateHovering_();
    cGUIButton* b = main->mModule_InputMobileButton_GUIButton;
    // Each step is tested before the next one uses it. The outcome is kept and asserted later, so
    // that platform and input method are put back even when the button is missing.
    const bool shown = b && b->mGameObject && b->mGameObject->activeSelf() && b->mAction_OnPressed;
    if (shown)
        cActionManager::processAction(b->mAction_OnPressed.get(), nullptr, world.seat, nullptr, 1.0f, nullptr, nullptr,
                                      nullptr);
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = keptInput;
    ASSERT_TRUE(shown);
    // The whole stack of 3 has to move: the hero ends with 3 and the chest with none, so nothing
    // is copied or left behind.
    EXPECT_EQ(world.hero.mInventory->getQuantity(tea), 3);
    EXPECT_EQ(chest.getQuantity(tea), 0);
    // The set still points at this fixture's panel, which TearDown is about to destroy, so the
    // seat lets go of it.
    world.seat->mPlayerWindow = nullptr;
}

} // namespace
