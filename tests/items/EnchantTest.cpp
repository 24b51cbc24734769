/*
 * Drives the enchanting window and the enchant requests of cGameChanger against a real window set,
 * then reads the result back from the window, the hero's inventory and the current message box.
 * Most tests follow one path: a gem opens the window, more gems and a target are added, and a
 * confirm refuses, asks or performs. Window, message and GUI state is static or outlives a step,
 * so SetUp and TearDown reset it and the looping tests clear it by hand after each case. Order
 * matters throughout: the window must be open and filled before the confirm, and the confirm must
 * come before the result box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cBuff.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "items/crafting/DBRecipe.h"
#include "items/trade/cWindow_Enchanting.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/CanvasGroup.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "support/LogCapture.h"
#include "support/SoundTables.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {
using itemsfixture::ItemWorld;

// These texts are compared whole with the box's description, so line breaks and punctuation count.
constexpr const char* NO_TARGET = "无法附魔 - 未选择目标物品!\n请选择装备来进行附魔!";
constexpr const char* NO_GEMS = "无法附魔 - 未选择能量宝石!\n请选择1个或多个能量宝石!";
constexpr const char* NO_SLOTS = "无法附魔 - 目标物品无空的buff槽!\n请选择其他有buff空槽的装备来进行附魔。";
constexpr const char* INCOMPATIBLE = "能量宝石与当前目标物品不兼容!";
constexpr const char* NOT_EQUIPMENT = "在附魔期间不能使用此物品,请使用能量宝石或装备物品!";
// Expected when equipment without a free slot is put in the window. NO_SLOTS is the refusal at
// confirm time, for a target that filled up after it was placed.
constexpr const char* NO_FREE_SLOT = "无法附魔此物品,因为它没有可用的附魔槽!";

// The seat's real window set with its enchanting window, and power gems that carry unique buffs.
class Enchanting : public ::testing::Test {
protected:
    // Members are built in this order and before SetUp runs, so the world and the item kinds exist
    // before the headless app and the GUI do.
    ItemWorld world;
    cItemData* sword = ItemWorld::equipment("Sword", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    cItemData* helmet = ItemWorld::equipment("Helmet", 2, cItemData::SUBTYPE_ARMOUR_AGILE);
    cItemData* berry = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Berry");
    // The sword can take this gem but not the armour gem below; the compatibility cases rest on
    // that pair.
    cItemData* weaponGem = gemKind("Weapon gem", DBRecipe::POWERUPGEM__APPLICATION_WEAPONONLY);
    cItemData* armourGem = gemKind("Armour gem", DBRecipe::POWERUPGEM__APPLICATION_ARMOURONLY);
    // Borrowed from the seat's window set, and null until SetUp finds it there.
    cWindow_Enchanting* w = nullptr;

    // The application type sits in the kind's craft data, not on a single item, so it holds for
    // each gem given from this kind.
    static cItemData* gemKind(const std::string& nameIn, int applicationIn) {
        cItemData* g = ItemWorld::kind(cItemData::BASETYPE_POWERGEM, nameIn);
        g->createCraftData()->mPowerGem_EquipmentApplicationType = applicationIn;
        return g;
    }

    void SetUp() override {
        pf::App::initHeadlessForTest();
        // Static GUI state outlives a fixture, so it is reset before anything is built and again
        // in TearDown.
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        // A fixed 1280 by 720 screen with an equally large safe area, set before the root is
        // created and the scale recalculated.
        cUtil::mScreenRect = cRect(0, 0, 1280, 720);
        cUtil::mScreenRect_SafeArea = {0, 0, 1280, 720};
        cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        cWindow_Message::createInScene();
        // The seat is linked to its window collection by hand. The requests get only the hero or
        // the seat, yet the tests expect this very window to change.
        world.seat->mPlayerWindow = cPlayerWindowCollection::staticContainer_GetForPlayer(world.seat);
        w = dynamic_cast<cWindow_Enchanting*>(world.seat->mPlayerWindow->mWindow_Enchanting);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use w
        // without checking it.
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        cWindow_Message::resetAll();
        pf::Object::destroyAllNow();
        cPlayerWindowCollection::staticContainer_Reset();
        cGUIManager::resetAllForTest();
        cGUI_UserScale::resetAllForTest();
        // The app shuts down last, after the objects and static containers that were set up while
        // it ran.
        pf::App::shutdownForTest();
    }

    // With buffed false the gem gets no unique buff list from here, which is how the tests obtain
    // a gem that has nothing to move.
    cItem* gem(cItemData* kindIn, bool buffed = true) {
        cItem* g = world.give(kindIn);
        if (buffed) g->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(1, cBuff::crHPMult(0.1f)));
        return g;
    }
    // The slots argument is the maximum, not the free count. With the default of no buffs the two
    // agree: target(sword, 2) has two free slots.
    cItem* target(cItemData* kindIn, int slots, int buffs = 0) {
        cItem* t = world.give(kindIn);
        t->mUnique_Buffs_MaxSlots = slots;
        if (buffs > 0) t->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(size_t(buffs), cBuff::crHPMult(0.1f)));
        return t;
    }
    // The gem handed over takes the first gem slot, so a gem added afterwards lands in slot 1.
    void open(cItem* firstGem) { cGameChanger::enchant_RequestWindow(firstGem, &world.hero); }
    // Gives an empty string when no box is up, so a comparison with an expected text fails instead
    // of crashing. A test for inequality needs its own check that a box exists.
    std::string shown() const {
        const cWindow_Message_Entry* e = cWindow_Message::getCurrent();
        return e ? e->mDescription : std::string();
    }
    // An item without a buff list counts as having zero buffs.
    size_t buffsOn(const cItem* i) const { return i->mUnique_Buffs ? i->mUnique_Buffs->size() : 0; }
};

TEST_F(Enchanting, UsingAGemOpensTheWindowBesideTheInventoryWithTheGemPlaced) {
    cItem* g = gem(weaponGem);
    // Goes through the ordinary use request rather than open(), to show that using a gem is itself
    // enough to bring up the window.
    EXPECT_TRUE(cGameChanger::item_RequestUseItem(g, &world.hero, false));
    EXPECT_TRUE(w->mIsActive);
    EXPECT_TRUE(world.seat->mPlayerWindow->mWindow_Inventory_Player->mIsActive);
    EXPECT_EQ(w->mGemSlots[0].mLinkedItem, g);
    EXPECT_TRUE(w->isItemBeingUsedInAnySlot(g));
    // The gem's slot stands for the gem itself and shows no count.
    const cGUIButton_InvSlot* slot = w->mGemSlots[0].mButtonInvSlot;
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->mLinkedItem, g);
    EXPECT_EQ(slot->mLinkedItemData, nullptr);
    ASSERT_NE(slot->mText_Quantity, nullptr);
    EXPECT_EQ(slot->mText_Quantity->text(), "");
    // The two buttons say what they do.
    for (const char* b : {"buttonCancel/text", "buttonConfirm/text"}) {
        // The name is a path: the text object under the button, which is itself under the window.
        pf::Object* caption = w->object()->findChild(b);
        ASSERT_NE(caption, nullptr) << b;
        EXPECT_FALSE(caption->getComponent<pf::Label>()->text().empty()) << b;
    }
}

// Each case satisfies what the earlier ones lacked and breaks the next condition: first a target,
// then a gem, then a free slot, then compatibility.
TEST_F(Enchanting, ConfirmRefusesInOrderAndChangesNothing) {
    struct Case {
        const char* name;
        // Runs inside the loop, once the window is open with one weapon gem in it, so a case
        // states only how it departs from that.
        std::function<void()> arrange;
        const char* want;
    };
    const std::vector<Case> cases = {
        {"no target", [] {}, NO_TARGET},
        {"no gems",
         [&] {
             // With no slot named, the window sorts the item by its kind: equipment becomes the
             // target and a gem goes to an empty gem slot.
             w->addGeneralItemToWindow(target(sword, 2), nullptr, true);
             // Takes out the gem that opening placed. It stays in the inventory, so the refusal
             // must depend on the window's slots and not on what the hero carries.
             for (auto& s : w->mGemSlots)
                 s.setItem(nullptr);
         },
         NO_GEMS},
        {"no free slot",
         [&] {
             // A target that filled up after it was placed.
             cItem* t = target(sword, 2);
             // The target has to be placed while it still has room, because the window turns away
             // equipment without free slots. Two buffs then fill its maximum of two.
             w->addGeneralItemToWindow(t, nullptr, true);
             t->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(2, cBuff::crHPMult(0.1f)));
         },
         NO_SLOTS},
        {"incompatible gem among the used ones",
         [&] {
             // Two free slots are needed here: the weapon gem takes the first and the armour gem
             // the second, so both would be used. With one slot the second gem would not be
             // tested.
             w->addGeneralItemToWindow(target(sword, 2), nullptr, true);
             w->addGeneralItemToWindow(gem(armourGem), nullptr, true);
         },
         INCOMPATIBLE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cItem* first = gem(weaponGem);
        open(first);
        // The first case arranges nothing, so the missing target it relies on is ensured here.
        w->mItemToEnchant = nullptr;
        k.arrange();
        // Counted after the arrangement and compared with itself, because gems pile up from case
        // to case: one in the first, and five in the last, which adds an armour gem.
        const int64_t gemsBefore =
            world.hero.mInventory->getQuantity(weaponGem) + world.hero.mInventory->getQuantity(armourGem);
        cGameChanger::enchant_RequestConfirm(w);
        EXPECT_EQ(shown(), k.want);
        EXPECT_EQ(world.hero.mInventory->getQuantity(weaponGem) + world.hero.mInventory->getQuantity(armourGem),
                  gemsBefore);
        // An old box would answer for the next case through shown(), and closing the window does
        // not drop its target, so both are cleared.
        cWindow_Message::resetAll();
        w->setActive(false, true);
        w->mItemToEnchant = nullptr;
        for (auto& s : w->mGemSlots)
            s.setItem(nullptr);
    }
}

// Each used gem gives one buff, and the number used is the smaller of gems and free slots. The
// question appears only when gems would be left over.
TEST_F(Enchanting, PerformingMovesTheFirstBuffOfEachUsedGemAndSpendsTheGems) {
    struct Case {
        const char* name;
        int freeSlots;
        std::vector<bool> gemsBuffed;
        bool asks;
        size_t wantBuffs;
        int wantGemsLeft;
    };
    // Three gems on two slots ask first, then give two buffs and leave one gem. An unbuffed gem
    // beside a buffed one is spent without adding a buff, giving one buff and no gems left. If no
    // used gem has a buff, both stay.
    const Case cases[] = {
        {"more slots than gems", 3, {true, true}, false, 2, 0},
        {"more gems than slots", 2, {true, true, true}, true, 2, 1},
        {"an unbuffed gem goes too", 2, {false, true}, false, 1, 0},
        {"only unbuffed gems: nothing happens", 2, {false, false}, false, 0, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cItem* t = target(sword, k.freeSlots);
        std::vector<cItem*> gems;
        for (bool buffed : k.gemsBuffed)
            gems.push_back(gem(weaponGem, buffed));
        open(gems[0]);
        w->addGeneralItemToWindow(t, nullptr, true);
        // Starts at 1 because opening the window has already placed the first gem.
        for (size_t i = 1; i < gems.size(); i++)
            w->addGeneralItemToWindow(gems[i], nullptr, true);
        cGameChanger::enchant_RequestConfirm(w);
        if (k.asks) {
            ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
            // The question carries as many items as there are free slots: two here, although three
            // gems are in the window.
            EXPECT_EQ(cWindow_Message::getCurrent()->mItemArray.size(), size_t(k.freeSlots));
            EXPECT_EQ(buffsOn(t), 0u) << "nothing before the yes";
            cWindow_Message::button_OKClicked();
        }
        EXPECT_EQ(buffsOn(t), k.wantBuffs);
        EXPECT_EQ(world.hero.mInventory->getQuantity(weaponGem), k.wantGemsLeft);
        // After a performed enchant the window holds just the leftover gems. When nothing happened
        // it still holds each gem placed, two in the last case.
        EXPECT_EQ(w->getTotalPowerGems(), k.wantBuffs ? k.wantGemsLeft : int(k.gemsBuffed.size()));
        if (k.wantBuffs) {
            // The target stays recorded after the buffs have moved, and the result request below
            // gets only the seat. Calling it directly skips the wait for the progress bar.
            EXPECT_EQ(cGameChanger::mItem_CurrentlyEnchanting, t);
            cGameChanger::enchant_RequestFinallyPerform_ShowConfirmation(world.seat);
            EXPECT_EQ(shown(), "附魔完成!");
        }
        cWindow_Message::resetAll();
        w->setActive(false, true);
        w->mItemToEnchant = nullptr;
        for (auto& s : w->mGemSlots)
            s.setItem(nullptr);
        // Without this the gem left over from the second case would be counted in the third,
        // giving one where none is expected. The window's slots are cleared first, so they do not
        // keep pointing at removed items.
        world.hero.mInventory->resetToEmpty_ForLoading();
    }
}

// The sword has one free slot, so of the gems in slots 0 and 1 just the first counts. The armour
// gem in slot 1 must neither block the enchant nor be spent.
TEST_F(Enchanting, GemsBeyondTheFreeSlotsAreNotTestedForCompatibility) {
    cItem* t = target(sword, 1);
    cItem* good = gem(weaponGem);
    cItem* wrong = gem(armourGem);
    open(good);
    w->addGeneralItemToWindow(wrong, nullptr, true);
    w->addGeneralItemToWindow(t, nullptr, true);
    cGameChanger::enchant_RequestConfirm(w);
    // The question, not the incompatibility: only the first gem would be used.
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_NE(shown(), INCOMPATIBLE);
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(buffsOn(t), 1u);
    // Spending a gem clears its active flag, and the item object is still read here through the
    // old pointer.
    EXPECT_FALSE(good->mPooled_IsActive);
    EXPECT_TRUE(wrong->mPooled_IsActive);
    // The leftover gem has moved up from slot 1 to the slot the spent gem freed.
    EXPECT_EQ(w->mGemSlots[0].mLinkedItem, wrong);
}

TEST_F(Enchanting, PuttingItemsInTheWindow) {
    cItem* g1 = gem(weaponGem);
    cItem* g2 = gem(weaponGem);
    open(g1);
    w->addGeneralItemToWindow(g2, nullptr, true);
    // A gem dropped on an occupied slot swaps with the gem it stands in.
    w->addGeneralItemToWindow(g2, w->mGemSlots[0].mButtonInvSlot, true);
    EXPECT_EQ(w->mGemSlots[0].mLinkedItem, g2);
    EXPECT_EQ(w->mGemSlots[1].mLinkedItem, g1);
    // A second piece of equipment replaces the target; one without free slots empties it, with a message.
    cItem* a = target(sword, 2);
    // The gems in the window are for weapons only, yet the helmet is accepted as target:
    // compatibility does not stop an item from being placed.
    cItem* b = target(helmet, 1);
    w->addGeneralItemToWindow(a, nullptr, true);
    w->addGeneralItemToWindow(b, nullptr, true);
    EXPECT_EQ(w->mItemToEnchant, b);
    // Reads as gems placed over free slots: two gems for the helmet's single slot, in red because
    // there are more than it can take.
    EXPECT_EQ(w->gemsLabel(), "附魔用宝石: " + cTextCol::red("2/1"));
    w->addGeneralItemToWindow(target(sword, 0), nullptr, true);
    EXPECT_EQ(w->mItemToEnchant, nullptr);
    EXPECT_EQ(shown(), NO_FREE_SLOT);
    cWindow_Message::resetAll();
    // Anything else is refused with its message.
    w->addGeneralItemToWindow(world.give(berry), nullptr, true);
    EXPECT_EQ(shown(), NOT_EQUIPMENT);
    // A gem that leaves the inventory leaves the window.
    world.hero.mInventory->removeQuantity(g1, 1, false, false);
    EXPECT_FALSE(w->isItemBeingUsedInAnySlot(g1));
    EXPECT_EQ(w->getTotalPowerGems(), 1);
    // Reopening with a target keeps target and gems; without a target the gems are cleared.
    w->addGeneralItemToWindow(a, nullptr, true);
    w->setActive(false, true);
    w->setActive(true, true);
    EXPECT_EQ(w->mItemToEnchant, a);
    EXPECT_EQ(w->getTotalPowerGems(), 1);
    // The same label without red: one gem fits within the sword's two slots.
    EXPECT_EQ(w->gemsLabel(), "附魔用宝石: 1/2");
    w->mItemToEnchant = nullptr;
    w->setActive(false, true);
    w->setActive(true, true);
    EXPECT_EQ(w->getTotalPowerGems(), 0);
}

TEST_F(Enchanting, AnInventoryClickWhileTheWindowIsOpenPutsTheItemInIt) {
    cItem* g1 = gem(weaponGem);
    open(g1);
    cItem* a = target(sword, 2);
    cItem* g2 = gem(weaponGem);
    auto* inv = dynamic_cast<cWindow_Inventory_Player*>(world.seat->mPlayerWindow->mWindow_Inventory_Player);
    ASSERT_NE(inv, nullptr);
    // The same request is used for both items, and the window tells them apart: the sword becomes
    // the target and the gem takes a slot.
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(inv, a, world.seat, false);
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(inv, g2, world.seat, false);
    EXPECT_EQ(w->mItemToEnchant, a);
    EXPECT_TRUE(w->isItemBeingUsedInAnySlot(g2));
    EXPECT_FALSE(a->isEquipped()) << "the click fed the window instead of equipping";
    // Closed, the same click uses the item again.
    w->setActive(false, true);
    // The sword is still the window's target here, so it is the closed window, not an emptied one,
    // that brings back equipping.
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(inv, a, world.seat, false);
    EXPECT_TRUE(a->isEquipped());
}

// Slots past the target's free ones are dimmed and keep their gems, a gem the target cannot take is covered, and
// gems dropped on an occupied slot or on their own slot land as the drop says.
TEST_F(Enchanting, TheGemSlotsShowWhatWouldBeUsed) {
    cItem* g1 = gem(weaponGem);
    open(g1);
    EXPECT_EQ(w->mText_Title->text(), "附魔中");
    // Without a target the number of free slots is unknown, so a red question mark stands in its
    // place.
    EXPECT_EQ(w->gemsLabel(), "附魔用宝石: 1/" + cTextCol::red("?"));
    cItem* g2 = gem(armourGem);
    w->addGeneralItemToWindow(g2, nullptr, true);
    // One free slot makes slot 1 fail in two separate ways: it lies past the free slots, so it is
    // dimmed, and its armour gem does not suit a sword, so it is covered.
    w->addGeneralItemToWindow(target(sword, 1), nullptr, true);
    struct Case {
        int slot;
        float alpha;
        bool covered;
    };
    for (const Case& c : {Case{0, 1.0f, false}, Case{1, cWindow_Enchanting::ALPHA_DISABLED, true}}) {
        const cWindow_Enchanting_Sub& s = w->mGemSlots[size_t(c.slot)];
        EXPECT_FLOAT_EQ(s.mCanvasGroup->alpha, c.alpha) << c.slot;
        ASSERT_NE(s.mButtonInvSlot->mCooldown, nullptr);
        // The cover is the slot's cooldown display, so any value above zero means covered.
        EXPECT_EQ(s.mButtonInvSlot->mCooldown->mCurrentCooldown > 0.0f, c.covered) << c.slot;
    }
    EXPECT_EQ(w->mGemSlots[1].mLinkedItem, g2) << "a dimmed slot keeps its gem";
    // Dropped on its own slot nothing changes; a gem from outside the window replaces the one it is dropped on.
    w->addGeneralItemToWindow(g1, w->mGemSlots[0].mButtonInvSlot, true);
    EXPECT_EQ(w->mGemSlots[0].mLinkedItem, g1);
    cItem* g3 = gem(weaponGem);
    // This gem is not in the window yet, so g1 is pushed out. A gem that already stands in another
    // slot would swap places instead.
    w->addGeneralItemToWindow(g3, w->mGemSlots[0].mButtonInvSlot, true);
    EXPECT_EQ(w->mGemSlots[0].mLinkedItem, g3);
    EXPECT_FALSE(w->isItemBeingUsedInAnySlot(g1));
    // Cancel empties the gem slots and keeps the target; close closes.
    w->button_HandleClick(w->mButton_Cancel, nullptr);
    EXPECT_EQ(w->getTotalPowerGems(), 0);
    EXPECT_NE(w->mItemToEnchant, nullptr);
    w->button_HandleClick(w->mButton_Close, nullptr);
    EXPECT_FALSE(w->mIsActive);
}

// Gems without buffs are only logged; with a buffed gem the progress box runs and, once its bar is full, the box
// itself asks for the result.
TEST_F(Enchanting, TheProgressBoxEndsInTheResultBox) {
    testsupport::LogCapture log;
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::Audio::init();
    pf::Audio::resetVoices();
    pf::Object::create("sound player")->addComponent<cAudioSFX>();
    testsupport::soundTablesWithSources();
    // A sound counts as heard when a reported voice plays from that group's own source, so the
    // start and completion sounds can be told apart.
    const auto heard = [](const cAudioClipGroup* g) {
        for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
            if (v.source == g->mAudioSource_SFXOnly) return true;
        return false;
    };
    cItem* plain = gem(weaponGem, false);
    open(plain);
    w->addGeneralItemToWindow(target(sword, 2), nullptr, true);
    cGameChanger::enchant_RequestConfirm(w);
    bool said = false;
    // Looks for the text within each captured line, so anything else on the line does not matter.
    for (const auto& l : log.lines)
        said = said || l.second.find("Error - no buffs were found on any powergems") != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_TRUE(plain->mPooled_IsActive);
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr);
    // The plain gem stays in its slot, so this confirm runs with one plain and one buffed gem on
    // two free slots, which is enough to perform.
    w->addGeneralItemToWindow(gem(weaponGem), nullptr, true);
    cGameChanger::enchant_RequestConfirm(w);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mTitle, "附魔中");
    EXPECT_EQ(shown(), "正在将能量宝石的魔力注入物品...");
    EXPECT_TRUE(heard(cAudioSFXBH::sItem_Enchant_Start));
    EXPECT_FALSE(heard(cAudioSFXBH::sItem_Enchant_Complete));
    cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
    ASSERT_NE(box, nullptr);
    // No frame loop runs here, so the test advances the bar and then the box itself. The cap of
    // 600 steps at 1/60 second is ten seconds; a bar that never fills then fails the checks below
    // instead of hanging.
    for (int frame = 0; frame < 600 && cWindow_Message::getCurrent() && shown() != "附魔完成!"; frame++) {
        box->mItemEnchant_ProgressBar->updateManual(1.0f / 60.0f);
        box->updateManual2();
    }
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mTitle, cLanguage::GUI_MESSAGE_TITLE_SUCCESS);
    EXPECT_EQ(shown(), "附魔完成!");
    EXPECT_EQ(cWindow_Message::getCurrent()->mItemArray.size(), 1u);
    EXPECT_TRUE(heard(cAudioSFXBH::sItem_Enchant_Complete));
    // The sound tables and mixer were set up by this test alone, and TearDown does not undo them.
    testsupport::soundTablesAndMixerReset();
    cAudioSFX::resetAllForTest();
}

TEST_F(Enchanting, TheJoypadMapFollowsItsTableAndAPressOnTheTargetDragsIt) {
    w->fullyInit();
    using V = std::vector<cGUIButton*>;
    cGUIButton* slot = w->mButton_ItemToEnchant;
    cGUIButton* close = w->mButton_Close;
    cGUIButton* cancel = w->mButton_Cancel;
    cGUIButton* confirm = w->mButton_Confirm;
    // Column first, then row: x runs from 0 to 2 and y from 0 to 1, as the table below uses them.
    auto g = [&](int x, int y) -> cGUIButton* { return w->getGemButtonFromXY(x, y); };
    // Compared by address: a button that leads out to the right must refer to the seat's own list
    // of windows, not to a copy.
    const auto* right = &world.seat->mPlayerWindow->mWindowArray_PossibleGUINavToRight;
    struct Row {
        cGUIButton* b;
        V u, d, l, r;
        // When set, the exit to other windows is checked and r is not compared, which is why those
        // rows leave r empty.
        bool rightToWindows;
    };
    // Targets run up, down, left, right. Left wraps within a gem row, so g(0, 0) leads to g(2, 0),
    // but right from the last column leaves for the neighbouring windows.
    const Row rows[] = {
        {slot, {close}, {g(1, 0)}, {g(0, 0)}, {}, true},
        {close, {cancel}, {slot}, {}, {confirm}, false},
        {cancel, {g(0, 1)}, {close}, {confirm}, {confirm}, false},
        {confirm, {g(2, 1)}, {close}, {cancel}, {}, true},
        {g(0, 0), {slot}, {g(0, 1)}, {g(2, 0)}, {g(1, 0)}, false},
        {g(1, 0), {slot}, {g(1, 1)}, {g(0, 0)}, {g(2, 0)}, false},
        {g(2, 0), {slot}, {g(2, 1)}, {g(1, 0)}, {}, true},
        {g(0, 1), {g(0, 0)}, {cancel}, {g(2, 1)}, {g(1, 1)}, false},
        {g(1, 1), {g(1, 0)}, {confirm}, {g(0, 1)}, {g(2, 1)}, false},
        {g(2, 1), {g(2, 0)}, {confirm}, {g(1, 1)}, {}, true},
    };
    for (size_t i = 0; i < std::size(rows); i++) {
        const Row& row = rows[i];
        ASSERT_NE(row.b->mExtension_Joypad, nullptr) << i;
        const cJoypadExtension_Button& j = *row.b->mExtension_Joypad;
        EXPECT_EQ(j.mButtonU, row.u) << i;
        EXPECT_EQ(j.mButtonD, row.d) << i;
        EXPECT_EQ(j.mButtonL, row.l) << i;
        if (row.rightToWindows)
            EXPECT_EQ(j.mTravelToWindowR, right) << i;
        else
            EXPECT_EQ(j.mButtonR, row.r) << i;
    }
    // A joypad press on the target picks it up without counting as a click.
    open(gem(weaponGem));
    w->addGeneralItemToWindow(target(sword, 2), nullptr, true);
    world.seat->mIsActive_ = true;
    cJoypadWrapper pad(nullptr);
    cClickInfo press(world.seat);
    // This pointer is what marks the click as a joypad press; the pad is a local that outlives the
    // call.
    press.mJoypad = &pad;
    // False means the press was not counted as a click, though it did have an effect: the drag
    // manager is now active, with the enchanting window as its source.
    EXPECT_FALSE(w->button_HandleClick(w->mButton_ItemToEnchant, &press));
    EXPECT_TRUE(world.seat->mDragAndDropManager->mIsActive);
    EXPECT_EQ(world.seat->mDragAndDropManager->mCurrentState, cDragAndDropManager::STATE_DRAGGINGFROM_ENCHANTING);
    // Ends the drag while the window and the dragged target still exist, before TearDown destroys
    // the objects.
    world.seat->mDragAndDropManager->reset();
}

} // namespace
