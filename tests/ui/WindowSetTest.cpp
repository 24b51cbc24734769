#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GUIFixture.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "items/ItemsFixture.h"
#include "items/trade/cWindow_Rewards.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_Attributes.h"
#include "menus/cWindow_CreatureManage.h"
#include "menus/cWindow_CreatureParty.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "menus/cWindow_PlayerMenu.h"
#include "menus/cWindow_Skills.h"
#include "saves/cWindow_Options.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/hud/cWindow_InteractionDescription.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

using Set = cPlayerWindowCollection;

// A seat's set in the scene with the stand-in hub, inventory and equipment windows and framed
// skills, attributes, ability and creature windows.
class WindowSet : public GUIFixture {
protected:
    Set* mSet = nullptr;

    void SetUp() override {
        GUIFixture::SetUp();
        Set::staticContainer_Reset();
        Set::registerTemplate();
        cPlayer::mMainPlayer = mSeat1.get();
        cPlayer::m2PlayerModeActive = false;
        mSeat1->mIsActive_ = true;
        mSet = makeSet(cGUITemplates::windowParent());
        mSeat1->mPlayerWindow = Set::staticContainer_GetForPlayer(mSeat1.get());
    }
    void TearDown() override {
        for (cPlayer* p : {mSeat1.get(), mSeat2.get()})
            p->mPlayerWindow = nullptr;
        GUIFixture::TearDown();
        Set::staticContainer_Reset();
        cPlayer::mMainPlayer = nullptr;
        cPlayer::m2PlayerModeActive = false;
    }

    static Set* makeSet(pf::Object* parent) {
        pf::Object* o = pf::Object::create("PlayerWindowCollection", parent);
        o->addComponent<pf::RectTransform>();
        cWindow_PlayerMenu::createInScene(false, o);
        cWindow_Equipment::createInScene(false, o);
        cWindow_Inventory_Player::createInScene(false, o);
        cWindow_Journal::createInScene(false, o);
        framed<cWindow_Skills>(o, "Skills");
        framed<cWindow_Attributes>(o, "Attributes");
        framed<cWindow_Ability>(o, "Ability");
        framed<cWindow_CreatureParty>(o, "CreatureParty");
        framed<cWindow_CreatureManage>(o, "CreatureManage");
        return o->addComponent<Set>();
    }
    template <typename T> static T* framed(pf::Object* parent, const char* name) {
        pf::Object* o = cGUITemplates::buildWindowFrame(parent, name, {400, 300});
        T* w = o->addComponent<T>();
        o->setActive(false);
        return w;
    }

    // The open menu-type windows of the set, by name.
    std::vector<std::string> open(const Set* s) const {
        std::vector<std::string> out;
        for (const cWindow* w : s->mWindowArray_PlayerMenuType)
            if (w && w->mIsActive) out.push_back(w->object()->name());
        return out;
    }
    std::vector<std::string> open() const { return open(mSet); }
    // Frames of every live set, as the engine runs them.
    static void frames(int n) {
        for (int i = 0; i < n; i++)
            for (Set* s : {Set::mInstance_Player1, Set::mInstance_Player2})
                if (s) s->updateManual(1.0f / 60.0f);
    }
};

const std::string HUB = "Window_PlayerMenu_P1";
const std::string INV = "Window_Inventory_Player_P1";
const std::string EQUIP = "Window_Equipment_P1";

} // namespace

// Each request closes the other menu windows, then opens its window and the inventory, which ends on
// top of the stack.
TEST_F(WindowSet, RequestsOpenTheirWindowBesideTheInventory) {
    using J = cWindow_Journal;
    struct Case {
        std::function<void(Set*)> request;
        std::string want;
        int journalContext = -1;
    };
    const std::string JOURNAL = "Window_Journal_P1";
    const std::vector<Case> cases = {
        {[](Set* s) { s->requestWindow_PlayerMenu(); }, HUB},
        {[](Set* s) { s->requestWindow_Skills(); }, "Skills"},
        {[](Set* s) { s->requestWindow_Attributes(); }, "Attributes"},
        {[](Set* s) { s->requestWindow_Abilities(); }, "Ability"},
        {[](Set* s) { s->requestWindow_Equipment(); }, EQUIP},
        {[](Set* s) { s->requestWindow_CreatureParty(); }, "CreatureParty"},
        {[](Set* s) { s->requestWindow_CreatureManage(); }, "CreatureManage"},
        {[](Set* s) { s->requestWindow_Inventory(nullptr); }, ""},
        // The journals open already in their list, still beneath the inventory.
        {[](Set* s) { s->requestWindow_Journal_Hunting(); }, JOURNAL, J::CONTEXT_ENTITY_HUNTING},
        {[](Set* s) { s->requestWindow_Journal_Fishing(); }, JOURNAL, J::CONTEXT_FISHING},
        {[](Set* s) { s->requestWindow_Journal_ItemCollecting(); }, JOURNAL, J::CONTEXT_ITEMCOLLECTING},
        {[](Set* s) { s->requestWindow_Achievements(); }, JOURNAL, J::CONTEXT_ACHIEVEMENTS},
    };
    for (const Case& c : cases) {
        mSet->requestWindow_PlayerMenu();
        c.request(mSet);
        std::vector<std::string> want = {INV};
        if (!c.want.empty()) want.insert(want.begin(), c.want);
        std::sort(want.begin(), want.end());
        std::vector<std::string> got = open();
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want) << c.want;
        EXPECT_EQ(cGUIManager::mWindowContainer[0], mSet->mWindow_Inventory_Player) << c.want;
        if (c.journalContext >= 0) {
            EXPECT_EQ(cGUIManager::mWindowContainer[1], mSet->mWindow_Journal) << c.want;
            EXPECT_EQ(dynamic_cast<J*>(mSet->mWindow_Journal)->mContext, c.journalContext) << c.want;
        }
        mSet->closeAll_PlayerMenuType_Windows({});
        EXPECT_TRUE(open().empty());
    }
}

// What stays open after closing a window of a pair.
TEST_F(WindowSet, ClosingAWindowChainsAsItsKindSays) {
    struct Case {
        std::function<void(Set*)> request;
        std::string close;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {[](Set* s) { s->requestWindow_Skills(); }, "Skills", {HUB, INV}},
        {[](Set* s) { s->requestWindow_Equipment(); }, EQUIP, {HUB, INV}},
        {[](Set* s) { s->requestWindow_Attributes(); }, "Attributes", {HUB, INV}},
        {[](Set* s) { s->requestWindow_PlayerMenu(); }, HUB, {}},
        {[](Set* s) { s->requestWindow_Skills(); }, INV, {}},
        {[](Set* s) { s->requestWindow_CreatureManage(); }, "CreatureManage", {"CreatureParty", INV}},
    };
    for (const Case& c : cases) {
        c.request(mSet);
        for (cWindow* w : mSet->mWindowArray_PlayerMenuType)
            if (w && w->object()->name() == c.close) w->setActive(false, true);
        std::vector<std::string> got = open(), want = c.want;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "closing " << c.close;
        mSet->closeAll_PlayerMenuType_Windows({});
    }
    // Closing one of many with notifications suppressed chains nothing.
    mSet->requestWindow_Skills();
    mSet->closeAll_PlayerMenuType_Windows({mSet->mWindow_Inventory_Player});
    EXPECT_EQ(open(), (std::vector<std::string>{INV}));
}

// The shared windows a seat opens beside its menus: closing the rewards window leaves the seat where it was, and
// the seat's death closes the options window and the full map with its menus.
TEST_F(WindowSet, TheSharedWindowsCloseWithoutSendingTheSeatToItsHubAndGoOnDeath) {
    cWindow_Rewards* rewards = cWindow_Rewards::createInScene();
    cWindow_Options* options = cWindow_Options::createInScene();
    cWindow_Fullmap* map = cWindow_Fullmap::createInScene();
    for (cWindow* w : std::vector<cWindow*>{rewards, options, map})
        w->mLinkedPlayer = mSeat1.get();
    mSet->requestWindow_Skills();
    cGUIManager::window_SetActive(rewards, true, true, false);
    ASSERT_TRUE(rewards->mIsActive);
    rewards->setActive(false, true);
    std::vector<std::string> got = open();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"Skills", INV})) << "the skills stay; no hub opens";
    for (cWindow* w : std::vector<cWindow*>{options, map}) {
        cGUIManager::window_SetActive(w, true, true, false);
        ASSERT_TRUE(w->mIsActive);
    }
    mSet->closeAll_FromPlayerHit();
    EXPECT_TRUE(open().empty());
    EXPECT_FALSE(options->mIsActive);
    EXPECT_FALSE(map->mIsActive);
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
}

// A menu opening beside a passive overlay stops the seat at once; after its close the recount in the
// next frame lets it move again while the overlay stays.
TEST_F(WindowSet, OpenFlagsDriveTheMovementGate) {
    TestWindow* casting = window("Casting", cWindow::WINDOWTYPE_PASSIVE);
    // The fishing overlays count for the set although they are passive.
    casting->mForceAffect2PlayerwindowEvenIfPassive = true;
    mSet->mWindow_Fishing_Casting = casting;
    mSet->mHasFullyInit = false;
    mSet->fullyInit_();
    EXPECT_TRUE(mSet->getCanDoMovementAndCombatFromOpenWindows());

    casting->setActive(true, true);
    EXPECT_TRUE(mSet->mAreAnyPlayerWindowsOpen);
    EXPECT_TRUE(mSet->mAreAnyPlayerWindowsOpen_OnlyPassiveOnesAreOpen);
    EXPECT_TRUE(mSet->getCanDoMovementAndCombatFromOpenWindows()) << "a passive overlay blocks nothing";

    mSet->mWindow_Inventory_Player->setActive(true, true);
    EXPECT_FALSE(mSet->getCanDoMovementAndCombatFromOpenWindows()) << "the menu stops the seat at once";

    mSet->closeAll_PlayerMenuType_Windows({casting});
    EXPECT_FALSE(mSet->getCanDoMovementAndCombatFromOpenWindows()) << "until the recount";
    frames(1);
    EXPECT_TRUE(mSet->mAreAnyPlayerWindowsOpen);
    EXPECT_TRUE(mSet->getCanDoMovementAndCombatFromOpenWindows());
    casting->setActive(false, true);
    frames(1);
    EXPECT_FALSE(mSet->mAreAnyPlayerWindowsOpen);
}

// In two-player mode the second seat's interaction label leaves its own column for the middle while the main
// seat has any window of its set open, a passive overlay that counts for the set included, and only while that
// seat is in play.
TEST_F(WindowSet, TheOtherSeatsLabelCentresWhileTheMainSeatHasAnyWindowOpen) {
    TestWindow* casting = window("Casting", cWindow::WINDOWTYPE_PASSIVE);
    casting->mForceAffect2PlayerwindowEvenIfPassive = true;
    mSet->mWindow_Fishing_Casting = casting;
    mSet->mHasFullyInit = false;
    mSet->fullyInit_();
    cPlayer::m2PlayerModeActive = true;
    mSeat2->mIsActive_ = true;
    auto* label = cWindow_InteractionDescription::createInScene(true, cGUITemplates::windowParent());
    label->mLinkedPlayer = mSeat2.get();
    const auto anchorWith = [&](const char* what, cWindow* open, bool mainInPlay) {
        mSeat1->mIsActive_ = mainInPlay;
        if (open) open->setActive(true, false);
        label->setCurrentText("Talk", "", false);
        const float x = label->mPositionAnchorX;
        mSet->closeAll_PlayerMenuType_Windows({});
        casting->setActive(false, false);
        frames(1);
        EXPECT_FALSE(mSet->mAreAnyPlayerWindowsOpen) << what;
        return x;
    };
    EXPECT_FLOAT_EQ(anchorWith("nothing open", nullptr, true), 0.7f);
    EXPECT_FLOAT_EQ(anchorWith("equipment", mSet->mWindow_Equipment, true), 0.5f);
    EXPECT_FLOAT_EQ(anchorWith("inventory", mSet->mWindow_Inventory_Player, true), 0.5f);
    EXPECT_FLOAT_EQ(anchorWith("fishing overlay", casting, true), 0.5f);
    EXPECT_FLOAT_EQ(anchorWith("equipment of a seat out of play", mSet->mWindow_Equipment, false), 0.7f);
}

// The second seat's set comes from the template, sits first among its siblings and is linked to the
// seat; calling again reuses it.
TEST_F(WindowSet, TheSecondSeatsSetComesFromItsTemplate) {
    EXPECT_EQ(Set::staticContainer_GetForPlayer(nullptr), nullptr);
    Set* second = Set::staticContainer_GetForPlayer(mSeat2.get());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, mSet);
    EXPECT_EQ(Set::mInstance_Player2, second);
    EXPECT_EQ(Set::mInstance_Player1, mSet);
    EXPECT_EQ(second->object()->parent(), mSet->object()->parent());
    EXPECT_EQ(second->object()->siblingIndex(), 0);
    ASSERT_NE(second->mWindow_Inventory_Player, nullptr);
    EXPECT_EQ(second->mWindow_Inventory_Player->mLinkedPlayer, mSeat2.get());
    EXPECT_EQ(second->mWindow_Inventory_Player, cWindow_Inventory_Player::mSpecificClassInstance_Player2);
    EXPECT_EQ(Set::staticContainer_GetForPlayer(mSeat2.get()), second);
}

// Each seat's list of all its windows holds its hotbar, statistics panel and detail panel, which live beside
// the set in the scene: so the second seat's leaving closes them with its menus, and its joining again
// reopens its bars.
TEST_F(WindowSet, TheSetsListHoldsTheSeatsHudAndDetailPanelSoLeavingClosesThem) {
    for (bool second : {false, true}) {
        cWindow_Hotbar::createInScene(second);
        cWindow_PlayerStats::createInScene(second);
        cSmartBoxContainer::createInScene(second);
    }
    for (cPlayer* p : {mSeat1.get(), mSeat2.get()}) {
        Set* s = Set::staticContainer_GetForPlayer(p);
        p->mPlayerWindow = s;
        ASSERT_EQ(s->mWindowArray_All.size(), 23u);
        const std::pair<size_t, cWindow*> places[] = {
            {8, s->mWindow_Hotbar}, {14, s->mWindow_PlayerStats}, {18, s->mWindow_SmartBoxMain}};
        for (const auto& [index, window] : places) {
            ASSERT_NE(window, nullptr) << index;
            EXPECT_EQ(s->mWindowArray_All[index], window) << "seat " << p->mPlayerIndexInContainer << " at " << index;
            EXPECT_EQ(window->mLinkedPlayer, p) << index;
        }
    }
    Set* second = mSeat2->mPlayerWindow;
    second->mWindow_SmartBoxMain->setActive(true, false);
    second->setActive_(false);
    for (const cWindow* w :
         {static_cast<cWindow*>(second->mWindow_SmartBoxMain), static_cast<cWindow*>(second->mWindow_Hotbar),
          static_cast<cWindow*>(second->mWindow_PlayerStats)})
        EXPECT_FALSE(w->mIsActive) << w->object()->name();
    Set::staticContainer_GetForPlayer(mSeat2.get());
    EXPECT_TRUE(second->mWindow_Hotbar->mIsActive);
    EXPECT_TRUE(second->mWindow_PlayerStats->mIsActive);
}

// Both seats' menus open: both sets shrink over 0.2 s to their halves; either seat closing its last
// window grows both back after the recount. Scale and width factor by screen shape.
TEST_F(WindowSet, SplitScreenScalesBySeatsAndScreenShape) {
    struct Case {
        int w, h;
        float small, full;
        // The detail panels' scales while small: never above 1.
        float panel, comparison;
    };
    cSmartBoxContainer* holder = cSmartBoxContainer::createInScene(false);
    mSet->mWindow_SmartBoxMain = holder->mWindow_SBMain;
    const auto panelScale = [&] { return holder->mWindow_SBMain->object()->localScale().x; };
    const auto comparisonScale = [&] { return holder->mWindow_SBComparison->object()->localScale().x; };
    for (const Case& c :
         {Case{1280, 720, 0.66f, 1.0f, 0.795f, 0.695f}, Case{2520, 1080, 0.86625f, 1.0f, 1.0f, 0.912188f},
          Case{960, 720, 0.495f, 0.75f, 0.59625f, 0.52125f}}) {
        setScreen(c.w, c.h);
        cPlayer::m2PlayerModeActive = true;
        mSeat2->mIsActive_ = true;
        Set* second = Set::staticContainer_GetForPlayer(mSeat2.get());
        mSeat2->mPlayerWindow = second;
        EXPECT_FLOAT_EQ(mSet->object()->localScale().x, 1.0f) << "unchanged until the value moves";
        EXPECT_FLOAT_EQ(mSet->mMSplitScreenScaling_CalculatedScreenWToUseMult, 1.0f);

        mSet->requestWindow_PlayerMenu();
        frames(12);
        EXPECT_FLOAT_EQ(mSet->mSplitScreenScaling_ScalePercChanger.mTarget, 0.0f) << "one seat alone stays full";
        second->requestWindow_PlayerMenu();
        EXPECT_FLOAT_EQ(mSet->mSplitScreenScaling_ScalePercChanger.mTarget, 1.0f);
        EXPECT_FLOAT_EQ(second->mSplitScreenScaling_ScalePercChanger.mTarget, 1.0f);
        EXPECT_NEAR(panelScale(), c.panel, 1e-4f) << c.w;
        EXPECT_NEAR(comparisonScale(), c.comparison, 1e-4f) << c.w;
        frames(6);
        EXPECT_GT(mSet->object()->localScale().x, c.small + 0.01f) << "still shrinking at 0.1 s";
        frames(6);
        for (Set* s : {mSet, second}) {
            EXPECT_NEAR(s->object()->localScale().x, c.small, 1e-3f) << c.w;
            EXPECT_NEAR(s->mMSplitScreenScaling_CalculatedScreenWToUseMult, 0.5f / c.small, 1e-3f) << c.w;
        }
        EXPECT_FLOAT_EQ(mSet->mMSplitScreenScaling_OffsetMultForPlayer, 1.0f);
        EXPECT_FLOAT_EQ(second->mMSplitScreenScaling_OffsetMultForPlayer, -1.0f);
        // The main seat's hub sits in the left half, the second seat's in the right one.
        EXPECT_LT(mSet->mWindow_PlayerMenu->getWorldPosition().x, second->mWindow_PlayerMenu->getWorldPosition().x);

        second->closeAll_PlayerMenuType_Windows({});
        EXPECT_FLOAT_EQ(mSet->mSplitScreenScaling_ScalePercChanger.mTarget, 1.0f) << "until the recount";
        frames(1);
        EXPECT_FLOAT_EQ(mSet->mSplitScreenScaling_ScalePercChanger.mTarget, 0.0f);
        EXPECT_FLOAT_EQ(panelScale(), 1.0f);
        EXPECT_FLOAT_EQ(comparisonScale(), 1.0f);
        frames(30);
        EXPECT_NEAR(mSet->object()->localScale().x, c.full, 1e-3f) << c.w;
        mSet->closeAll_PlayerMenuType_Windows({});
        frames(1);
    }
}

// The seat's cursor walks the real hub, inventory and equipment windows through their joypad maps
// and the set's travel lists.
TEST_F(WindowSet, TheJoypadCursorWalksTheMenusAndTravelsBetweenThem) {
    cJoypadDevice device(0);
    cJoypadWrapper* pad = mSeat1->mInputManager_Mem->mJoypadWrapper.get();
    pad->mJoypadDevice = &device;
    pad->mIsUsingJoypad = true;
    mSet->requestWindow_PlayerMenu();
    auto* hub = mSet->mWindow_PlayerMenu;
    auto* inv = mSet->mWindow_Inventory_Player;
    ASSERT_TRUE(hub->mIsActive && inv->mIsActive);
    const auto move = [&](float x, float y) {
        pad->guiNav_ProcessDirectionPress(x, y, true);
        return pad->mGUINav_CurrentButton;
    };
    // The cursor lands on the default button of whichever of the pair opened last.
    ASSERT_TRUE(pad->mGUINav_CurrentButton == hub->mButton_Close ||
                pad->mGUINav_CurrentButton == inv->getInvButtonFromXY(0, 0));
    pad->guiNav_SetCurrentButton(hub->mButton_Close);
    // Right: the drop window is closed, so the player's inventory, on its first slot.
    EXPECT_EQ(move(1, 0), inv->getInvButtonFromXY(0, 0));
    EXPECT_EQ(pad->mGUINav_CurrentWindow, inv);
    EXPECT_EQ(cGUIManager::mWindowContainer[0], inv) << "focus raises the window";
    struct Step {
        pf::Vec2 dir;
        cGUIButton* want;
    };
    const Step walk[] = {
        {{1, 0}, inv->getInvButtonFromXY(1, 0)},
        {{0, 1}, inv->getInvButtonFromXY(1, 1)},
        {{-1, 0}, inv->getInvButtonFromXY(0, 1)},
        {{1, 0}, inv->getInvButtonFromXY(1, 1)},
        {{-1, 0}, inv->getInvButtonFromXY(0, 1)},
        // The left edge leaves for the windows on the left: the hub, on its first row.
        {{-1, 0}, hub->mPlayerMenuButtons[0].mButton},
        {{1, 0}, inv->getInvButtonFromXY(0, 0)},
        {{0, -1}, inv->mButton_Close},
        {{0, 1}, inv->getInvButtonFromXY(0, 0)},
        // The right edge of the player's inventory wraps within its row.
        {{-1, 0}, hub->mPlayerMenuButtons[0].mButton},
    };
    for (const Step& s : walk)
        EXPECT_EQ(move(s.dir.x, s.dir.y), s.want) << s.dir.x << "," << s.dir.y;
    cGUIButton* lastInRow = inv->getInvButtonFromXY(inv->mSlots_X - 1, 0);
    pad->guiNav_SetCurrentButton(lastInRow);
    EXPECT_EQ(move(1, 0), inv->getInvButtonFromXY(0, 0));
    // The equipment window starts on the head slot; up from it is its close button.
    mSet->requestWindow_Equipment();
    auto* eq = mSet->mWindow_Equipment;
    ASSERT_TRUE(eq->mIsActive);
    if (!eq->mEquipSlots.empty()) {
        EXPECT_EQ(eq->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), eq->getSlotButton(2));
        EXPECT_EQ(eq->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false), eq->getSlotButton(18));
        pad->guiNav_SetCurrentButton(eq->getSlotButton(2));
        EXPECT_EQ(move(0, -1), eq->mButton_Close);
        // The ring column by the inventory leads right into it.
        pad->guiNav_SetCurrentButton(eq->getSlotButton(18));
        EXPECT_EQ(move(1, 0), inv->getInvButtonFromXY(0, 0));
    }
    // Circle backs out of the focused window; the set closes the rest as it does for the close button.
    pad->guiNav_SetCurrentButton(inv->getInvButtonFromXY(0, 0));
    device.mButton_Circle->update_AsAlreadyCalculated(false);
    device.mButton_Circle->update_AsAlreadyCalculated(true);
    cClickInfo info(mSeat1.get());
    EXPECT_TRUE(pad->guiNav_CheckForClicks(&info));
    EXPECT_FALSE(inv->mIsActive);
    pad->mJoypadDevice = nullptr;
}

// A click on a slot of the seat's inventory window runs the item's click rules on that item: a
// consumable whose effect answers is used up by one; an empty slot does nothing.
TEST_F(WindowSet, ASlotClickInTheInventoryUsesItsItem) {
    itemsfixture::ItemWorld world;
    itemsfixture::RecordingActionManager actions;
    cItemData* potion = itemsfixture::ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Potion");
    potion->mOnUseAction = itemsfixture::RecordingActionManager::act(itemsfixture::RecordingActionManager::ACT_YES);
    potion->mDepleteOnUse = true;
    cItem* stack = world.give(potion, 3);
    cWindow_Inventory_Player* inv = mSet->mWindow_Inventory_Player;
    ASSERT_NE(inv, nullptr);
    inv->setPlayer(world.seat);
    inv->syncToInventory(world.hero.mInventory, true, "", nullptr);
    cGUIButton_InvSlot* first = inv->getInvButtonFromXY(0, 0);
    cGUIButton_InvSlot* second = inv->getInvButtonFromXY(1, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->mLinkedItem, stack);
    EXPECT_TRUE(inv->button_HandleClick(first, nullptr));
    EXPECT_EQ(stack->mQuantity, 2);
    EXPECT_EQ(actions.mSeen, std::vector<int>{itemsfixture::RecordingActionManager::ACT_YES});
    EXPECT_TRUE(inv->button_HandleClick(second, nullptr));
    EXPECT_EQ(actions.mSeen.size(), 1u);
}

// The equipment window shows what the seat's character wears, and a click on a worn item takes it off.
TEST_F(WindowSet, TheEquipmentWindowShowsWornItemsAndAClickTakesOneOff) {
    itemsfixture::ItemWorld world;
    cItemData* sword = itemsfixture::ItemWorld::equipment("Sword", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    cItem* item = world.give(sword);
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(item, &world.hero, -1, false, false, false, false));
    cWindow_Equipment* eq = mSet->mWindow_Equipment;
    ASSERT_NE(eq, nullptr);
    mSet->requestWindow_Equipment();
    eq->setPlayer(world.seat);
    eq->syncToPlayer();
    auto* slot = dynamic_cast<cGUIButton_InvSlot*>(eq->getSlotButton(DBEquipSlotBH::ID_HAND_B));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->mLinkedItem, item);
    auto* empty = dynamic_cast<cGUIButton_InvSlot*>(eq->getSlotButton(DBEquipSlotBH::ID_HAND_F));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->mLinkedItem, nullptr);
    // Using an empty slot is claimed: the rule hub answers it with its cannot-use sound.
    EXPECT_TRUE(eq->button_HandleClick(empty, nullptr));
    EXPECT_TRUE(eq->button_HandleClick(slot, nullptr));
    EXPECT_EQ(world.worn(DBEquipSlotBH::ID_HAND_B), nullptr);
    EXPECT_FALSE(item->isEquipped());
}

// Putting an item on shows the equipment window beside an open inventory, in place of the other menu
// windows, unless a trading, container or crafting window is busy beside it; without an open inventory
// nothing opens.
TEST_F(WindowSet, EquippingShowsTheEquipmentWindowBesideAnOpenInventoryUnlessAnotherMenuIsBusy) {
    itemsfixture::ItemWorld world;
    world.seat->mPlayerWindow = mSet;
    TestWindow* enchanting = window("Enchanting");
    mSet->mWindow_Enchanting = enchanting;
    struct Case {
        const char* name;
        bool inventoryOpen, enchantingOpen;
        std::vector<std::string> wantOpen;
    };
    const Case cases[] = {
        {"beside the inventory", true, false, {EQUIP, INV}},
        {"no inventory", false, false, {}},
        {"the enchanting window is busy", true, true, {HUB, INV}},
    };
    for (const Case& c : cases) {
        cItemData* ring = itemsfixture::ItemWorld::equipment("Ring", DBEquipSlotBH::ID_RING_0);
        cItem* item = world.give(ring);
        if (c.inventoryOpen) mSet->requestWindow_PlayerMenu();
        if (c.enchantingOpen) enchanting->setActive(true, false);
        ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(item, &world.hero, -1, false, false, false, false)) << c.name;
        std::vector<std::string> got = open();
        std::sort(got.begin(), got.end());
        std::vector<std::string> want = c.wantOpen;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.name;
        enchanting->setActive(false, false);
        mSet->closeAll_PlayerMenuType_Windows({});
        frames(1);
    }
    world.seat->mPlayerWindow = nullptr;
}
