/*
 * Runs the detail panels, the rewards window and the enchanting window through real frames, then
 * checks their state and saves pictures of them. Each test makes item kinds, puts items into the
 * hero's bag, runs frames and reads back what the windows are linked to; the hover tests also
 * write mouse lines for the input script, worked out from where a slot really lies. The windows
 * hang on static state and on the main player, so set-up builds the GUI root before the windows,
 * and tear-down clears the pending rewards and the scale again.
 */
#include "../input/InputTestFixture.h"
#include "../platform/RenderTestUtil.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/cBuff.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBSkillBH.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/ItemsFixture.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/trade/cReward.h"
#include "items/trade/cWindow_Enchanting.h"
#include "items/trade/cWindow_Rewards.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/App.h"
#include "platform/Label.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"

namespace {

// The real frame loop and input flow with the seat's window set, its detail panels, the rewards
// window and the message box; the mouse is moved by an input script. Each stage is drawn by the
// software renderer into a picture for a person to look at.
class DetailPanelRun : public InputTest {
protected:
    DBEquipSlotBH mSlots;
    DBSkillBH mSkills;
    // Both pointers are filled late in SetUp and are not deleted here; the tests reach the bag,
    // the enchanting window and the two panels through them.
    cPlayerWindowCollection* mSet = nullptr;
    cSmartBoxContainer* mPanels = nullptr;

    void SetUp() override {
        InputTest::SetUp();
        cLanguage::init();
        mSlots.loadDatabase();
        mSkills.loadDatabase();
        mHero.setAsPlayer();
        mHero.mIsActive = true;
        cPlayer::mMainPlayer->setCurrentlyControllingEntity(&mHero, false);
        cGUI_UserScale::resetAllForTest();
        // The screen and its safe area get the same 1280 x 720 that the pictures are drawn at, and
        // they get it before the GUI root and its scale are worked out.
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        mPanels = cSmartBoxContainer::createInScene(false);
        cWindow_Rewards::createInScene();
        cWindow_Message::createInScene();
        // The set can be looked up by player only once buildSet() has run; it is then hung on the
        // player as well, so both ways lead to the same windows.
        mSet = cPlayerWindowCollection::staticContainer_GetForPlayer(cPlayer::mMainPlayer);
        cPlayer::mMainPlayer->mPlayerWindow = mSet;
    }
    void TearDown() override {
        cWindow_Message::resetAll();
        // The rewards test queues the addresses of its own locals, which have gone out of scope by
        // now, so the queue is emptied before the base fixture tears down.
        mHero.mPlayerData->rewardsPending_ResetToEmpty();
        InputTest::TearDown();
        cGUI_UserScale::resetAllForTest();
    }
    static cItemData* kind(int baseTypeIn, const std::string& nameIn, int slotIn = -1) {
        cItemData* row = nullptr;
        DBItem::cr(row, "", baseTypeIn, nullptr, 0.5f, 10, nullptr, nameIn, std::nullopt, nullptr, nullptr, nullptr, 0,
                   false);
        // The row pointer is null until the call above has filled it, so the stacking flag and the
        // slot can only be written afterwards. A kind made without a slot keeps -1.
        row->mDoesStack = DBItem::calcDoesStackBasedOnItemBaseType(baseTypeIn);
        row->mEquipmentSlot = slotIn;
        return row;
    }
    void shoot(const std::string& name) {
        pf::RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        // The target is not named again, but it has to stay in scope until the picture is saved.
        // Only the saving is checked here, not what the picture shows.
        SoftwareTarget target(1280, 720, true);
        pf::Renderer::renderFrame();
        const std::string shot = ::testing::TempDir() + name;
        EXPECT_TRUE(pf::Renderer::saveScreenshot(shot));
        pf::RichText::reset();
    }
    // The script's top-left pixel of a button's centre.
    static std::string over(const cGUIButton* b, int frame) {
        // The rect counts y from the bottom of the screen and the script from the top, hence the
        // flip at 720. A button at x 100, y 200, 40 wide and 40 high has its centre at 120, 220
        // and gives "move 120 500".
        const pf::Rectf r = b->isInBounds_Sub_GetRect();
        return fmt::format("{} mouse move {} {}\n", frame, static_cast<int>(r.x + r.w / 2),
                           static_cast<int>(720 - (r.y + r.h / 2)));
    }
    // Shows the hero's bag and moves the mouse over the slot holding the item; none when no slot shows it.
    cGUIButton_InvSlot* hoverInTheBag(const cItem* item) {
        cWindow_Inventory_Player* inv = mSet->mWindow_Inventory_Player;
        inv->syncToInventory(mHero.mInventory, true, "Inventory", nullptr);
        // The frames run before the slots are searched and measured, so that the window has opened
        // and the rect read is its settled one.
        pf::App::runFrames(60);
        cGUIButton_InvSlot* slot = nullptr;
        for (cGUIButton_InvSlot* b : inv->mButton_InventorySlot)
            if (b->mLinkedItem == item) slot = b;
        // Without a matching slot no mouse line is written and null goes back, which the callers
        // assert on before they run more frames.
        if (slot) script(over(slot, 2));
        return slot;
    }
};

TEST_F(DetailPanelRun, TheMouseOverAnUnwornRingShowsItAndTheWornOneBesideIt) {
    cItemData* ring = kind(cItemData::BASETYPE_EQUIPMENT, "Ring of Dawn", DBEquipSlotBH::ID_RING_0);
    // Both rings are of one kind and share a name, so the checks below tell the two panels apart
    // by item pointer.
    cItem* worn = mHero.mInventory->addItem(ring, 1, true, false);
    cItem* spare = mHero.mInventory->addItem(ring, 1, true, false);
    // Two buffs in three slots leave one slot free. The other ring is put on before the mouse
    // moves, so the comparison panel has something to show.
    spare->mUnique_Buffs_MaxSlots = 3;
    spare->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(2, cBuff::crHPMult(0.1f)));
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(worn, &mHero, DBEquipSlotBH::ID_RING_0, false, false, true, true));
    ASSERT_NE(hoverInTheBag(spare), nullptr);
    pf::App::runFrames(40);
    cWindow_SmartBoxModular_Main* panel = mPanels->mWindow_SBMain;
    ASSERT_TRUE(panel->mIsActive);
    EXPECT_EQ(panel->mCurrentlyLinked_Item, spare);
    EXPECT_EQ(panel->mText_Name_->text(), "Ring of Dawn");
    ASSERT_TRUE(mPanels->mWindow_SBComparison->mIsActive);
    EXPECT_EQ(mPanels->mWindow_SBComparison->mCurrentlyLinked_Item, worn);
    // The panel stands clear of the inventory's backdrop.
    const pf::Rectf invRect = mSet->mWindow_Inventory_Player->mButton_Backdrop->isInBounds_Sub_GetRect();
    // The panel must lie wholly to the left or wholly to the right, with one pixel of tolerance.
    // For a backdrop at x 800 and 400 wide, its right edge may reach 801 or its left edge must
    // start at 1199 or later.
    EXPECT_TRUE(panel->getWorldPosition().x + panel->getHalfW() <= invRect.x + 1.0f ||
                panel->getWorldPosition().x - panel->getHalfW() >= invRect.x + invRect.w - 1.0f);
    shoot("details_panels.png");
    // Off every window both panels close.
    script("2 mouse move 20 20\n");
    pf::App::runFrames(10);
    EXPECT_FALSE(panel->mIsActive);
    EXPECT_FALSE(mPanels->mWindow_SBComparison->mIsActive);
}

TEST_F(DetailPanelRun, TheRewardsAndEnchantingWindowsAsTheyAreDrawn) {
    cItemData* apple = kind(cItemData::BASETYPE_CONSUMABLE, "Apple");
    cItemData* pear = kind(cItemData::BASETYPE_CONSUMABLE, "Pear");
    cItemData* peach = kind(cItemData::BASETYPE_CONSUMABLE, "Peach");
    cReward three(apple, 3, pear, 2, peach, 1);
    three.mName = "Cooking mastery";
    cReward one(apple, 10);
    // The order matters: the window is expected to show the reward queued last, so the single one
    // goes in first.
    mHero.mPlayerData->rewardsPending_Add(&one);
    mHero.mPlayerData->rewardsPending_Add(&three);
    mSet->requestWindow_Rewards();
    pf::App::runFrames(60);
    ASSERT_TRUE(cWindow_Rewards::mSpecificClassInstance->mIsActive);
    EXPECT_EQ(cWindow_Rewards::mSpecificClassInstance->mCurrentlySyncedReward, &three);
    shoot("details_rewards.png");
    cWindow_Rewards::mSpecificClassInstance->setActive(false, true);

    cItemData* sword = kind(cItemData::BASETYPE_EQUIPMENT, "Sword", DBEquipSlotBH::ID_HAND_B);
    sword->mSubType = cItemData::SUBTYPE_WEAPON;
    cItemData* gemKind = kind(cItemData::BASETYPE_POWERGEM, "Fire gem");
    // The gem goes on weapons only, which is why the sword above is given the weapon subtype.
    gemKind->createCraftData()->mPowerGem_EquipmentApplicationType = DBRecipe::POWERUPGEM__APPLICATION_WEAPONONLY;
    cItem* target = mHero.mInventory->addItem(sword, 1, true, false);
    target->mUnique_Buffs_MaxSlots = 2;
    cItem* gem = nullptr;
    // Three gems go into the bag, but two reach the window: the first asks for it to open, once
    // its buff is set, and the last is added by hand after the sword. The second stays in the bag,
    // so the count below is 2.
    for (int i = 0; i < 3; i++) {
        gem = mHero.mInventory->addItem(gemKind, 1, true, false);
        gem->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(1, cBuff::crHPMult(0.05f)));
        if (i == 0) cGameChanger::enchant_RequestWindow(gem, &mHero);
    }
    auto* w = dynamic_cast<cWindow_Enchanting*>(mSet->mWindow_Enchanting);
    ASSERT_NE(w, nullptr);
    for (cItem* it : {target, gem})
        w->addGeneralItemToWindow(it, nullptr, true);
    pf::App::runFrames(60);
    EXPECT_TRUE(w->mIsActive);
    EXPECT_TRUE(mSet->mWindow_Inventory_Player->mIsActive);
    EXPECT_EQ(w->getTotalPowerGems(), 2);
    shoot("details_enchanting.png");
}

TEST_F(DetailPanelRun, TheMouseOverASoulBoundBookShowsHowFarItIsBound) {
    // This object is not used by name; it has to exist before the book is bound and to last until
    // the end of the test.
    const itemsfixture::OwnSoulBoundList ownList;
    cItemData* book = kind(cItemData::BASETYPE_EQUIPMENT, "Book of Tides", DBEquipSlotBH::ID_RING_0);
    cReward reward(kind(cItemData::BASETYPE_CONSUMABLE, "Tea"), 1);
    book->setSoulBindActive(1.0f, &reward);
    // The binding entry appears only through this call, after the book has been marked, so the
    // progress cannot be set earlier. The size check guards the index 0.
    mHero.mPlayerData->recalcAsPlayer();
    ASSERT_EQ(mHero.mPlayerData->mSoulBindData.size(), 1u);
    mHero.mPlayerData->mSoulBindData[0]->mProgress = 0.4f;
    cItem* item = mHero.mInventory->addItem(book, 1, true, false);
    ASSERT_NE(hoverInTheBag(item), nullptr);
    // Long enough for the bar to run down from full to the book's progress.
    pf::App::runFrames(90);
    cWindow_SmartBoxModular_Main* panel = mPanels->mWindow_SBMain;
    ASSERT_TRUE(panel->mIsActive);
    EXPECT_EQ(panel->mCurrentlyLinked_Item, item);
    cGUIProgressBar* bar = panel->mModule_ProgressBar_ProgressBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->object()->activeInHierarchy());
    EXPECT_NEAR(bar->getShownValue(), 0.4f, 0.001f);
    // The drawn fill: the soul-bind colour at a tenth of the bar, the trough at three quarters.
    pf::RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    // The pixels are read after the frame, so the target has to outlive it; shoot() would have
    // dropped its own on return.
    SoftwareTarget target(1280, 720, true);
    pf::Renderer::renderFrame();
    const pf::Rectf r = bar->object()->getComponent<pf::RectTransform>()->screenRect();
    const int y = static_cast<int>(r.y + r.h / 2);
    // The fill ends at 0.4 of the width. For a bar at x 100 and 200 wide it ends at 180, so column
    // 120 lies in the fill and column 250 in the trough.
    EXPECT_TRUE(near(target.at(static_cast<int>(r.x + r.w * 0.1f), y), {255, 226, 158, 255}));
    EXPECT_TRUE(near(target.at(static_cast<int>(r.x + r.w * 0.75f), y), {20, 22, 30, 255}));
    EXPECT_TRUE(pf::Renderer::saveScreenshot(::testing::TempDir() + "details_soulbind.png"));
    pf::RichText::reset();
}

} // namespace
