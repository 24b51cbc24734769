/*
 * Drives the player menu windows through the same entry points play uses (requests on the seat's
 * window set, clicks and cancels with a made-up pad state) and checks the flags, positions and
 * links left behind. The set, the seat's own and other inventory and the log come from the fixture
 * and are shared by the tests' helpers. Windows that belong to no request on the set are built
 * with createInScene and linked to the seat's player by the call that opens them. Most checks run
 * over tables whose row name is printed on failure. A window has to be opened or fully initialised
 * before a table stores its button pointers, because the table copies them once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "menus/MenusFixture.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_Attributes.h"
#include "menus/cWindow_CreatureManage.h"
#include "menus/cWindow_CreatureParty.h"
#include "menus/cWindow_Drop.h"
#include "menus/cWindow_Journal.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Literature_Context.h"
#include "menus/cWindow_QuestLog.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "menus/cWindow_Skills.h"
#include "platform/Label.h"
#include "rogue/cWindow_RogueFloorChooser.h"
#include "story/DBQuest.h"
#include "story/cQuestData.h"
#include "text/cLanguage.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {

using menusfixture::MenusFixture;

// Gives the tests typed access to windows of the fixture's set. Each accessor reads the set anew
// on every call, so it follows whatever the set holds at that moment and owns nothing.
class CharacterFrame : public MenusFixture {
protected:
    cWindow_PlayerMenu* hub() { return set->mWindow_PlayerMenu; }
    cWindow_Equipment* equipment() { return set->mWindow_Equipment; }
    // The downcast yields null if the set's slot is empty or holds another kind of window. The
    // anchor test asserts that this result is not null; other tests dereference it directly.
    cWindow_Journal* journal() { return dynamic_cast<cWindow_Journal*>(set->mWindow_Journal); }
    cWindow_QuestLog* questLog() { return dynamic_cast<cWindow_QuestLog*>(set->mWindow_QuestLog); }
};

// Every window of the menus is anchored as its row of the registration table says, its pivot on that anchor, and
// is of its row's kind; only the two choosers take a dead player's clicks.
TEST_F(CharacterFrame, WindowsTakeTheirAnchorsFromTheTable) {
    // These four windows are not reached through the set, so they are built here. Each class must
    // then report the new window as its single instance, which the next checks compare.
    cWindow_Literature* books = cWindow_Literature::createInScene();
    cWindow_Respawn_CrystalBean* bean = cWindow_Respawn_CrystalBean::createInScene();
    cWindow_RogueFloorChooser* floors = cWindow_RogueFloorChooser::createInScene();
    cWindow_AppearanceEdit* editor = cWindow_AppearanceEdit::createInScene();
    EXPECT_EQ(cWindow_Literature::mSpecificClassInstance, books);
    EXPECT_EQ(cWindow_Respawn_CrystalBean::mSpecificClassInstance, bean);
    EXPECT_EQ(cWindow_RogueFloorChooser::mSpecificClassInstance, floors);
    EXPECT_EQ(cWindow_AppearanceEdit::mSpecificClassInstance, editor);
    // The struct below is local to the function and may use these names in its default initialiser
    // because they are compile-time constants; an ordinary local variable would not compile there.
    constexpr int NONCRITICAL = cWindow::WINDOWTYPE_NONCRITICAL, CRITICAL = cWindow::WINDOWTYPE_CRITICAL;
    const struct {
        const char* name;
        cWindow* w;
        float x, y;
        // Rows that stop after the anchor get a noncritical window that ignores a dead player's
        // clicks. The crystal bean has to spell out NONCRITICAL again to reach the last field and
        // set it to true.
        int kind = NONCRITICAL;
        bool whileDead = false;
    } cases[] = {
        {"hub", hub(), 0, 0.5f},
        {"own inventory", own, 1, 0.5f},
        {"other inventory", other, 0, 0.5f},
        {"equipment", equipment(), 0, 0.5f},
        {"attributes", set->mWindow_Attributes, 0, 0.5f},
        {"skills", set->mWindow_Skills, 0, 0.5f},
        {"ability", set->mWindow_Ability, 0, 0.5f},
        {"creature party", set->mWindow_CreatureParty, 0, 0.5f},
        {"creature manage", set->mWindow_CreatureManage, 0, 0.5f},
        {"journal", journal(), 0, 0.5f},
        {"quest log", questLog(), 0, 0.5f},
        {"drop", set->mWindow_Drop, 0.5f, 0.5f},
        {"books", books, 0.5f, 0.45f, CRITICAL},
        {"appearance editor", editor, 0.5f, 0.4f, CRITICAL},
        {"crystal bean", bean, 0.5f, 0.8f, NONCRITICAL, true},
        {"floor chooser", floors, 0.5f, 0.5f, CRITICAL, true},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.w, nullptr) << c.name;
        // Nothing has opened these windows yet in this test, so initialisation is run by hand
        // before the anchor, pivot and kind are read.
        c.w->fullyInit();
        EXPECT_FLOAT_EQ(c.w->mPositionAnchorX, c.x) << c.name;
        EXPECT_FLOAT_EQ(c.w->mPositionAnchorY, c.y) << c.name;
        // The pivot is compared in x alone: the crystal bean at anchor (0.5, 0.8) has to have
        // pivot x 0.5, and its pivot y is not looked at.
        EXPECT_FLOAT_EQ(c.w->object()->getComponent<pf::RectTransform>()->pivot().x, c.x) << c.name;
        EXPECT_EQ(c.w->mWindowType, c.kind) << c.name;
        EXPECT_EQ(c.w->mCanBeClickedWhenPlayerIsDead, c.whileDead) << c.name;
    }
    // The edge windows lie inside their edges once they have slid in.
    set->requestWindow_PlayerMenu();
    // The target of the slide is read, not the current position, so the check needs no frames to
    // pass. A window anchored at x 0 has to aim at about 0 and one at x 1 at about 1280, each
    // within one unit.
    const float left = hub()->mAutoMove_TargetPosition.x;
    const float right = own->mAutoMove_TargetPosition.x;
    EXPECT_NEAR(left, 0.0f, 1.0f);
    EXPECT_NEAR(right, 1280.0f, 1.0f);
}

// Works by counting the registered buttons before and after a reopening. If opening built the
// buttons again, the container would grow, and clicks or joypad links could meet stale duplicates.
TEST_F(CharacterFrame, OpeningAgainBuildsNoSecondSetOfButtons) {
    set->requestWindow_PlayerMenu();
    const size_t hubButtons = hub()->mContainer_Buttons.size();
    // The sum is 1 close + 2 page + 1 autosort + 1 take-all + 1 coins + 30 slots = 36, so adding a
    // button to the inventory means changing the number below.
    const size_t ownButtons = own->mContainer_Buttons.size();
    // Close, page buttons, autosort, take-all, coins and the 30 slots.
    EXPECT_EQ(ownButtons, 36u);
    // The hub is closed first so that the second request has to open it again instead of finding
    // it already active.
    hub()->setActive(false, true);
    set->requestWindow_PlayerMenu();
    EXPECT_EQ(hub()->mContainer_Buttons.size(), hubButtons);
    EXPECT_EQ(own->mContainer_Buttons.size(), ownButtons);
}

// Close button and cancel close a character window and return the player to the hub; the hub's own close takes
// the inventory with it. Choosers keep their offer on cancel.
TEST_F(CharacterFrame, CloseAndCancelCloseTheWindowAndReturnToTheHub) {
    struct Case {
        const char* name;
        std::function<void()> open;
        // The window is fetched through a function so that it is looked up after open() has run.
        // The return type also brings the different window classes to their common base, whose
        // close button and handlers the loop uses.
        std::function<cWindow_CharacterFrame*()> window;
        bool byCancel;
        // What has to be active afterwards: true, true for a character window, which hands the
        // player back to the hub beside the inventory, and false, false for the hub itself.
        bool hubAfter, inventoryAfter;
    };
    const std::vector<Case> cases = {
        {"equipment close", [this] { set->requestWindow_Equipment(); }, [this] { return equipment(); }, false, true,
         true},
        {"equipment cancel", [this] { set->requestWindow_Equipment(); }, [this] { return equipment(); }, true, true,
         true},
        {"quest log cancel", [this] { set->requestWindow_QuestLog(); }, [this] { return questLog(); }, true, true,
         true},
        {"journal close", [this] { set->requestWindow_Journal_Hunting(); }, [this] { return journal(); }, false, true,
         true},
        {"hub close", [this] { set->requestWindow_PlayerMenu(); }, [this] { return hub(); }, false, false, false},
        {"hub cancel", [this] { set->requestWindow_PlayerMenu(); }, [this] { return hub(); }, true, false, false},
    };
    for (const auto& c : cases) {
        c.open();
        cWindow_CharacterFrame* w = c.window();
        // Without this check a window that never opened would pass the later test for being
        // closed.
        ASSERT_TRUE(w->mIsActive) << c.name;
        // Both roads must end in the same state. The cancel handler is just called, while a click
        // also has to return true, meaning the window used it.
        if (c.byCancel)
            w->button_HandleCancelOrBackRequest(pad(false));
        else
            EXPECT_TRUE(w->button_HandleClick(w->mButton_Close, pad(true))) << c.name;
        EXPECT_FALSE(w->mIsActive) << c.name;
        EXPECT_EQ(hub()->mIsActive, c.hubAfter) << c.name;
        EXPECT_EQ(own->mIsActive, c.inventoryAfter) << c.name;
        // The character window rows end with the hub and inventory still open. Closing them here
        // keeps one row's leftovers from satisfying or spoiling the next row's expectations.
        set->closeAll_PlayerMenuType_Windows({});
    }
    cWindow_Respawn_CrystalBean* bean = cWindow_Respawn_CrystalBean::createInScene();
    // A chooser has no request on the set, so it is opened by linking it to the seat's player
    // directly. Cancel comes first, since the window must still be open for the close button to be
    // tried.
    bean->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, world.seat);
    bean->button_HandleCancelOrBackRequest(pad(false));
    EXPECT_TRUE(bean->mIsActive);
    EXPECT_TRUE(bean->button_HandleClick(bean->mButton_Close, pad(true)));
    EXPECT_FALSE(bean->mIsActive);
}

// The shoulder keys turn pages only where there are pages; elsewhere they are not used at all.
TEST_F(CharacterFrame, ShoulderKeysActOnlyOnPagedWindows) {
    cWindow_Respawn_CrystalBean* bean = cWindow_Respawn_CrystalBean::createInScene();
    bean->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, world.seat);
    // The third and fourth pad arguments are L1 and R1. The key is sent while the close button is
    // the target, so a window that took it for an ordinary click would close, which the mIsActive
    // check below would show.
    EXPECT_FALSE(bean->button_HandleClick(bean->mButton_Close, pad(false, false, true, false)));
    EXPECT_FALSE(bean->button_HandleClick(bean->mButton_Close, pad(false, false, false, true)));
    EXPECT_TRUE(bean->mIsActive);
    bean->setActive(false, true);
    cWindow_RogueFloorChooser* floors = cWindow_RogueFloorChooser::createInScene();
    cWindow_RogueFloorChooser::open_LinkedToPlayer(world.seat);
    cWindow_AppearanceEdit* editor = cWindow_AppearanceEdit::createInScene();
    // The editor is initialised but not opened, so it has a close button to pass to the handler
    // although the window stays inactive.
    editor->fullyInit();
    // The casts give both list entries one pointer type, which the braced list needs. The inner
    // loop then sends L1 alone and R1 alone to each window.
    for (cWindow_CharacterFrame* w :
         {static_cast<cWindow_CharacterFrame*>(floors), static_cast<cWindow_CharacterFrame*>(editor)})
        for (auto [l1, r1] : {std::pair{true, false}, std::pair{false, true}})
            EXPECT_FALSE(w->button_HandleClick(w->mButton_Close, pad(false, false, l1, r1))) << w->object()->name();
    EXPECT_TRUE(floors->mIsActive);
    floors->setActive(false, true);
    set->requestWindow_PlayerMenu();
    // R1 over the close button turns the page instead of closing: the call returns true, the hub
    // stays open and the page index, starting from 0, becomes 1.
    EXPECT_TRUE(hub()->button_HandleClick(hub()->mButton_Close, pad(false, false, false, true)));
    EXPECT_TRUE(hub()->mIsActive);
    EXPECT_EQ(hub()->mPageSystem->getCurrentPage(), 1);
    set->requestWindow_QuestLog();
    // No quest is started in this test, so the log has no further page to show. The key still
    // counts as used and must not fall through to the close button.
    EXPECT_TRUE(questLog()->button_HandleClick(questLog()->mButton_Close, pad(false, false, false, true)));
    EXPECT_TRUE(questLog()->mIsActive);
}

// A list window's rows walk up to close and down to the next-page button once the next row is hidden; the page
// buttons climb back to the last shown row, and the right side leads into the player's inventory.
TEST_F(CharacterFrame, AListWindowsLinksFallBackToThePageButtons) {
    // Three quests fill rows 0 to 2 and leave the next row hidden, which makes row 2 the last
    // shown row in the table below. Each quest gets one step before it is started.
    for (int i = 0; i < 3; i++) {
        cQuestData* q = nullptr;
        q = DBQuest::cr(nullptr, q, "Quest " + std::to_string(i), "about", nullptr, false);
        // The temporary unique pointer hands the step over to the quest, so the test keeps no
        // pointer to it.
        q->addChild(nullptr, std::make_unique<cQuestData>(1, "step", "", nullptr));
        cGameChanger::questStart(q, nullptr);
    }
    set->requestWindow_QuestLog();
    cWindow_QuestLog* w = questLog();
    // The inventory has to be open as well, because the last row of the table expects the cursor
    // to cross into its slot (0, 0).
    ASSERT_TRUE(w->mIsActive && own->mIsActive);
    auto row = [w](int i) -> cGUIButton* { return w->mQuestLogSubs[size_t(i)].mButton_Main; };
    const auto go = menusfixture::joypadStep;
    cGUIButton* next = w->mPageSystem->mButton_PageNext;
    cGUIButton* prev = w->mPageSystem->mButton_PagePrev;
    // Each row is one step of the pad: start button, direction letter and the button it has to
    // reach. The pointers are taken after the log has opened with its three rows, so the links are
    // those of a filled list.
    const struct {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"first row up", row(0), 'U', w->mButton_Close},
        {"row down", row(0), 'D', row(1)},
        {"last shown row down", row(2), 'D', next},
        {"next page up", next, 'U', row(2)},
        {"previous page left", prev, 'L', next},
        {"close down", w->mButton_Close, 'D', row(0)},
        {"row right to its map button", row(1), 'R', w->mQuestLogSubs[1].mButton_Map},
        {"map button left back to its row", w->mQuestLogSubs[1].mButton_Map, 'L', row(1)},
        {"map button down", w->mQuestLogSubs[0].mButton_Map, 'D', w->mQuestLogSubs[1].mButton_Map},
        {"map button right into the inventory", w->mQuestLogSubs[1].mButton_Map, 'R', own->getInvButtonFromXY(0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.name;
    // The pad lands on the first row, on its map button when it comes across from another window.
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), row(0));
    // The first argument tells that the pad arrives from another window. Coming from the inventory
    // on the right, the nearest button of a row is its map button, so that one is chosen over the
    // row itself.
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false), w->mQuestLogSubs[0].mButton_Map);
    // Three quests fit on one page, hence 1/1; the empty log in the next test reads 1/0.
    EXPECT_EQ(w->mPageSystem->mText_Page->text(), cLanguage::GUI_PAGE + "1/1");
}

// An empty log shows no rows and reads page 1 of 0; the pad goes to the next-page button.
TEST_F(CharacterFrame, AnEmptyQuestLogReadsPageOneOfNone) {
    // No quest has been started, so the page count is 0 while the current page is still shown as
    // 1.
    set->requestWindow_QuestLog();
    cWindow_QuestLog* w = questLog();
    ASSERT_TRUE(w->mIsActive);
    EXPECT_EQ(w->mPageSystem->mText_Page->text(), cLanguage::GUI_PAGE + "1/0");
    // The row entries exist even with nothing to list; they are hidden by deactivating their
    // objects, so code walking this array has to check for that.
    for (const cWindow_QuestLog_Sub& s : w->mQuestLogSubs)
        EXPECT_FALSE(s.mGameObjectMain->activeSelf());
    // With quests present this same call returns the first map button. No row is shown here, so it
    // falls back to a button that is still there.
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false), w->mPageSystem->mButton_PageNext);
}

// A frame whose layout lacks its close button says so once and opens without one.
TEST_F(CharacterFrame, AMissingCloseButtonIsLoggedOnceAndLeftOut) {
    // A separate hub is built instead of spoiling the one in the fixture's set.
    pf::Object* o = cWindow_PlayerMenu::createInScene(false, cGUITemplates::windowParent())->object();
    auto* w = o->getComponent<cWindow_PlayerMenu>();
    // The close button is found by its child name, so renaming the child is enough to lose it.
    // This has to happen before the window is first opened, when the lookup runs.
    o->findChild(cGUITemplates::CHILD_CLOSE)->setName("lost");
    // Lines logged during setup are dropped, so the count below covers just the openings that
    // follow.
    log.lines.clear();
    // Calling setActive directly bypasses the set's request, so the seat's player is linked by
    // hand first.
    w->mLinkedPlayer = world.seat;
    w->setActive(true, true);
    w->setActive(false, true);
    // The second opening is the point of the sequence: if the lookup were repeated each time, the
    // log would hold two lines instead of one.
    w->setActive(true, true);
    EXPECT_TRUE(w->mIsActive);
    EXPECT_EQ(w->mButton_Close, nullptr);
    EXPECT_EQ(log.countHolding("has no child buttonClose"), 1u);
    // Even without a close button the pad needs a place to land, and the first menu row provides
    // it.
    EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), w->mPlayerMenuButtons[0].mButton);
}

// Every redraw of a menu window tells the seat's detail panels that what they describe may have changed, so the
// panel over a slot rebuilds although the slot's subject stayed the same.
TEST_F(CharacterFrame, EveryRedrawMarksTheSeatsDetailPanelsForARebuild) {
    // Both this panel and its linked comparison window carry the flag, and a redraw has to raise
    // it on the two of them.
    cWindow_SmartBoxModular_Main* panel = seatsDetailPanel();
    cWindow_Literature* books = cWindow_Literature::createInScene();
    cWindow_Respawn_CrystalBean* bean = cWindow_Respawn_CrystalBean::createInScene();
    cWindow_RogueFloorChooser* floors = cWindow_RogueFloorChooser::createInScene();
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> redraw;
    };
    // The [&] lambdas refer to the window pointers above by reference, which holds because the
    // table is used up within this function.
    const std::vector<Case> cases = {
        {"attributes", [this] { set->requestWindow_Attributes(); },
         [this] { set->mWindow_Attributes->syncToPlayer(); }},
        {"skills", [this] { set->requestWindow_Skills(); }, [this] { set->mWindow_Skills->sync(); }},
        {"creature party", [this] { set->requestWindow_CreatureParty(); },
         [this] { set->mWindow_CreatureParty->sync(); }},
        {"creature manage", [this] { set->requestWindow_CreatureManage(); },
         [this] { set->mWindow_CreatureManage->sync(); }},
        {"quest log", [this] { set->requestWindow_QuestLog(); }, [this] { questLog()->sync(); }},
        {"books", [&] { books->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, world.seat); },
         [&] { books->sync(false); }},
        {"crystal bean", [&] { bean->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, world.seat); },
         [&] { bean->sync(); }},
        {"floor chooser", [&] { cWindow_RogueFloorChooser::open_LinkedToPlayer(world.seat); }, [&] { floors->sync(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // The flags are cleared after opening, since opening may draw the window too. A raised
        // flag after c.redraw() can then come from that call alone.
        panel->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
        panel->mLinkedComparisonWindow->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = false;
        c.redraw();
        EXPECT_TRUE(panel->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED);
        EXPECT_TRUE(panel->mLinkedComparisonWindow->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED);
        set->closeAll_PlayerMenuType_Windows({});
        // The shared windows were built outside the set, so they are closed one by one if still
        // open, and the next row starts with them closed.
        for (cWindow* w : {static_cast<cWindow*>(books), static_cast<cWindow*>(bean), static_cast<cWindow*>(floors)})
            if (w->mIsActive) w->setActive(false, true);
    }
}

// The two choosers slide in from the side like the menu windows; the books and the drop window open in place.
TEST_F(CharacterFrame, TheChoosersSlideInAndTheBooksAndTheDropWindowOpenInPlace) {
    cWindow_Literature* books = cWindow_Literature::createInScene();
    cWindow_Respawn_CrystalBean* bean = cWindow_Respawn_CrystalBean::createInScene();
    cWindow_RogueFloorChooser* floors = cWindow_RogueFloorChooser::createInScene();
    const struct {
        const char* name;
        cWindow* w;
        bool slides;
    } cases[] = {
        {"crystal bean", bean, true},
        {"floor chooser", floors, true},
        {"books", books, false},
        {"drop", set->mWindow_Drop, false},
    };
    // The slide flag is read straight after opening, with no frame run in between, so a sliding
    // window is still on its way. A window that opens in place must not have started a slide at
    // all.
    for (const auto& c : cases) {
        ASSERT_NE(c.w, nullptr) << c.name;
        c.w->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, world.seat);
        ASSERT_TRUE(c.w->mIsActive) << c.name;
        EXPECT_EQ(c.w->mAutoMove_Active, c.slides) << c.name;
        c.w->setActive(false, true);
    }
}

// Where the joypad cursor rests on a button: near the right end of a journal row, on a quest's title, low on the
// book's page buttons towards the middle, and at the usual spot on everything else.
TEST_F(CharacterFrame, TheCursorRestsWhereEachButtonAsksForIt) {
    // Initialisation comes before the table because the table reads button pointers out of these
    // windows while it is being built.
    cWindow_Literature* books = cWindow_Literature::createInScene();
    books->fullyInit();
    journal()->fullyInit();
    questLog()->fullyInit();
    // The table dereferences the book context, so a missing one has to stop the test here instead
    // of crashing it.
    ASSERT_NE(books->mContext_Book, nullptr);
    // The usual spot is (0.8, 0.6), as on the three rows for close and map buttons. The book's
    // page buttons mirror each other around the middle, 0.3 and 0.7 in x, at the same height.
    const struct {
        const char* name;
        const cGUIButton* b;
        float x, y;
    } cases[] = {
        {"journal row", journal()->mJournalData[0].mButton_Main, 0.95f, 0.6f},
        {"journal close", journal()->mButton_Close, 0.8f, 0.6f},
        {"quest title", questLog()->mQuestLogSubs[0].mButton_Main, 0.6f, 0.6f},
        {"quest map button", questLog()->mQuestLogSubs[0].mButton_Map, 0.8f, 0.6f},
        {"book previous page", books->mContext_Book->mButton_PagePrev, 0.3f, 0.88f},
        {"book next page", books->mContext_Book->mButton_PageNext, 0.7f, 0.88f},
        {"book close", books->mButton_Close, 0.8f, 0.6f},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.b, nullptr) << c.name;
        // The resting spot is stored on the button's joypad extension, so that has to exist before
        // the anchors are read.
        ASSERT_NE(c.b->mExtension_Joypad, nullptr) << c.name;
        EXPECT_FLOAT_EQ(c.b->mExtension_Joypad->mAnchorX, c.x) << c.name;
        EXPECT_FLOAT_EQ(c.b->mExtension_Joypad->mAnchorY, c.y) << c.name;
    }
}

// Each button sounds as its kind says: close and cancel go back, page buttons turn a page, rows and values click,
// confirm confirms, and take-all is silent (the take itself is heard).
TEST_F(CharacterFrame, ButtonsSoundAsTheirKindSays) {
    set->requestWindow_PlayerMenu();
    cWindow_Attributes* attributes = set->mWindow_Attributes;
    // Attributes and skills are initialised without being opened, which is enough for their
    // buttons to carry a sound kind. openChest() does the same service for the other inventory,
    // whose rows come last in the table.
    attributes->fullyInit();
    set->mWindow_Skills->fullyInit();
    openChest();
    const struct {
        const char* name;
        cGUIButton* b;
        int kind;
    } cases[] = {
        {"hub close", hub()->mButton_Close, cWindow::AUDIOTYPE_BACK},
        {"hub next page", hub()->mPageSystem->mButton_PageNext, cWindow::AUDIOTYPE_PAGETURN},
        {"hub previous page", hub()->mPageSystem->mButton_PagePrev, cWindow::AUDIOTYPE_PAGETURN},
        {"hub row", hub()->mPlayerMenuButtons[0].mButton, cWindow::AUDIOTYPE_NORMALCLICK},
        {"attributes confirm", attributes->mButton_Confirm, cWindow::AUDIOTYPE_CONFIRM},
        {"attributes cancel", attributes->mButton_Cancel, cWindow::AUDIOTYPE_BACK},
        {"attributes plus", attributes->mAttributesSubData[0].mButton_Plus, cWindow::AUDIOTYPE_NORMALCLICK},
        {"attributes name", attributes->mAttributesSubData[0].mButton_Label, cWindow::AUDIOTYPE_NORMALCLICK},
        {"skills row", set->mWindow_Skills->mSkillsData[0].mButton_Main, cWindow::AUDIOTYPE_NORMALCLICK},
        {"chest take-all", other->mButton_TakeAll, cWindow::AUDIOTYPE_NONE},
        {"chest coins", other->mButton_Coin, cWindow::AUDIOTYPE_NORMALCLICK},
        {"chest autosort", other->mButton_AutoSort, cWindow::AUDIOTYPE_NORMALCLICK},
        {"chest close", other->mButton_Close, cWindow::AUDIOTYPE_BACK},
        {"chest slot", other->getInvButtonFromXY(3, 2), cWindow::AUDIOTYPE_NORMALCLICK},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.b, nullptr) << c.name;
        // The stored kind is compared, not a played sound, so no click is needed and nothing
        // changes in the windows.
        EXPECT_EQ(c.b->mSFX_AudioType, c.kind) << c.name;
    }
}

// A map change closes every menu window of the seat, also where a closing character window would bring the hub
// back, and leaves a screen chooser open.
TEST_F(CharacterFrame, AMapChangeClosesTheSeatsMenusButNotAChooser) {
    cWindow_Respawn_CrystalBean* bean = cWindow_Respawn_CrystalBean::createInScene();
    // The character window is the hard case: closed by its own button it would bring the hub back,
    // so a map change that closed the windows one after another could end with the hub open again.
    set->requestWindow_Attributes();
    bean->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, world.seat);
    // Both must be open beforehand, or the loop below would pass without anything having been
    // closed.
    ASSERT_TRUE(set->mWindow_Attributes->mIsActive && own->mIsActive);
    cGUIManager::closeAllFromMapChange();
    // The array may hold empty slots, which are skipped. Walking all of it also catches a hub that
    // was reopened by another window's closing.
    for (cWindow* w : set->mWindowArray_PlayerMenuType)
        if (w) {
            EXPECT_FALSE(w->mIsActive) << w->object()->name();
        }
    // The chooser is linked to the same seat but has to survive, so the map change must not close
    // windows by their linked player alone.
    EXPECT_TRUE(bean->mIsActive);
    bean->setActive(false, true);
}

} // namespace
