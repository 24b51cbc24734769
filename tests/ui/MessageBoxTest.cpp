#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GUIFixture.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cWindow_GamepadRemap.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "text/cLanguage.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"

namespace {

// Records each action with the player, entity and source item it ran with, and the typed text.
class RecordingBoxActions : public cActionManager {
public:
    struct Seen {
        int index;
        cPlayer* player;
        cEntity* entity;
        std::string shownWhenRun;
        std::string typed;
    };
    std::vector<Seen> mSeen;
    std::function<void(int)> mThen;
    RecordingBoxActions() { mInstance = this; }
    ~RecordingBoxActions() override {
        if (mInstance == this) mInstance = nullptr;
    }
    bool processAction_GameSpecific(const cAction* a, cEntity* e, cPlayer* p) override {
        const cWindow_Message_Entry* now = cWindow_Message::getCurrent();
        cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        mSeen.push_back({a->mActionIndex, p, e, now ? now->mDescription : "",
                         box ? box->mOnScreenKeyboardModule->getCurrentString_Final() : ""});
        if (mThen) mThen(a->mActionIndex);
        return true;
    }
    std::vector<int> indexes() const {
        std::vector<int> out;
        for (const Seen& s : mSeen)
            out.push_back(s.index);
        return out;
    }
};

// The real box built from its layout under a GUI root, with two seats each controlling an entity.
class MessageBox : public GUIFixture {
protected:
    RecordingBoxActions rec;
    cWindow_Message* box = nullptr;
    cEntity hero1, hero2;
    cItemData apple, pear;

    void SetUp() override {
        GUIFixture::SetUp();
        cWindow_Message_Entry::resetAllForTest();
        cPlayer::mMainPlayer = mSeat1.get();
        mSeat1->mCurrentlyControllingEntity = &hero1;
        mSeat2->mCurrentlyControllingEntity = &hero2;
        box = cWindow_Message::createInScene();
        apple.mItemName = "Apple";
        pear.mItemName = "Pear";
    }
    void TearDown() override {
        cWindow_Message::resetAll();
        GUIFixture::TearDown();
        cWindow_Message_Entry::resetAllForTest();
        cPlayer::mMainPlayer = nullptr;
    }
    static bool messagePause() { return cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN]; }
    static std::string shown() {
        const cWindow_Message_Entry* e = cWindow_Message::getCurrent();
        return e ? e->mDescription : "";
    }
    std::vector<cGUIButton*> shownSlots() const {
        std::vector<cGUIButton*> out;
        for (cGUIButton* b : box->mButton_InvSlot)
            if (b->isActive()) out.push_back(b);
        return out;
    }
};

} // namespace

// A, B and C unanswered: C shows; answering C shows B, then A, each running its own action with its own
// seat and that seat's entity, and the next box is on screen before the answered action runs.
TEST_F(MessageBox, UnansweredRequestsReturnNewestFirstEachWithItsOwnActionAndPlayer) {
    cWindow_Message::reqNew_YES_NO(mSeat1.get(), "A", act(8001), act(8002), "", nullptr);
    cWindow_Message::reqNew_OK(mSeat2.get(), "B", act(8003));
    cWindow_Message::reqNew_YES_NO(nullptr, "C", act(8005), act(8006), "", nullptr);
    EXPECT_EQ(shown(), "C");
    EXPECT_TRUE(box->mIsActive);
    EXPECT_TRUE(messagePause());
    EXPECT_TRUE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
    EXPECT_EQ(box->mLinkedPlayer, mSeat1.get()) << "a request without a player is the main player's";

    cWindow_Message::button_NoClicked();
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(box->mLinkedPlayer, mSeat2.get());
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(shown(), "A");
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(shown(), "");

    ASSERT_EQ(rec.indexes(), (std::vector<int>{8006, 8003, 8001}));
    EXPECT_EQ(rec.mSeen[0].player, mSeat1.get());
    EXPECT_EQ(rec.mSeen[0].shownWhenRun, "B") << "the next box shows before the action runs";
    EXPECT_EQ(rec.mSeen[1].player, mSeat2.get());
    EXPECT_EQ(rec.mSeen[1].entity, &hero2);
    EXPECT_EQ(rec.mSeen[1].shownWhenRun, "A");
    EXPECT_EQ(rec.mSeen[2].entity, &hero1);
    EXPECT_FALSE(box->mIsActive);
    EXPECT_FALSE(messagePause());
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
}

// A box asked for by an answer's action shows over the queued one, which returns after it.
TEST_F(MessageBox, ABoxAskedByTheActionShowsOverTheReturningOne) {
    rec.mThen = [](int index) {
        if (index == 8102) cWindow_Message::reqNew_OK(nullptr, "from the action", nullptr);
    };
    cWindow_Message::reqNew_OK(nullptr, "queued", nullptr);
    cWindow_Message::reqNew_YES_NO(nullptr, "question", act(8102), nullptr, "", nullptr);
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(shown(), "from the action");
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(shown(), "queued");
    cWindow_Message::button_OKClicked();
    EXPECT_FALSE(box->mIsActive);
}

TEST_F(MessageBox, ClosingTheBoxByAnyPathDropsEveryQueuedRequest) {
    cWindow_Message::reqNew_OK(nullptr, "first", act(1));
    cWindow_Message_Entry* never = cWindow_Message::reqNew_OK_NotYet(nullptr, "t", "never shown", nullptr);
    cWindow_Message::reqNew_YES_NO(nullptr, "second", act(2), act(3), "", nullptr);
    box->setActive(false, true);
    EXPECT_FALSE(never->mIsActive);
    EXPECT_EQ(cWindow_Message_Entry::findNextInQueue(), nullptr);
    EXPECT_EQ(shown(), "");
    cWindow_Message::button_OKClicked();
    EXPECT_TRUE(rec.mSeen.empty()) << "nothing is left to answer";
}

// Cancel, back and the backdrop never close a box; a wait box has no button to answer it.
TEST_F(MessageBox, CancelBackAndBackdropNeverCloseAndAWaitBoxHasNoButtons) {
    cWindow_Message::reqNew_YES_NO(nullptr, "sure?", act(1), act(2), "", nullptr);
    cClickInfo joypad(mSeat1.get());
    joypad.mJoypad_Cancel = true;
    box->button_HandleCancelOrBackRequest(&joypad);
    box->button_HandleCancelOrBackRequest(nullptr);
    EXPECT_FALSE(box->button_HandleClick(box->mButton_Backdrop, nullptr));
    EXPECT_EQ(shown(), "sure?");

    cWindow_Message::reqNew_WAIT(nullptr, "saving", true, "");
    EXPECT_TRUE(cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial());
    EXPECT_FALSE(box->mButton_Yes->isActive());
    EXPECT_FALSE(box->mButton_No->isActive());
    EXPECT_FALSE(box->mButton_OK->isActive());
    EXPECT_TRUE(box->mProgressBarWAIT->object()->activeSelf());
    EXPECT_TRUE(cWindow_Message::setActiveFalseIfCurrentTextIs("saving"));
    EXPECT_FALSE(cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial());
    EXPECT_EQ(shown(), "sure?");
}

// The buttons each kind shows and the titles it falls back to.
TEST_F(MessageBox, EachKindShowsItsButtonsAndTitle) {
    auto title = [&] { return box->mTMP_Title->text(); };
    cWindow_Message::reqNew_OK(nullptr, "info", nullptr);
    EXPECT_EQ(title(), cLanguage::GUI_MESSAGE_TITLE_INFO);
    EXPECT_TRUE(box->mButton_OK->isActive());
    EXPECT_FALSE(box->mButton_Yes->isActive()) << "the layout has its own OK button";
    EXPECT_FALSE(box->mButton_No->isActive());

    cWindow_Message::reqNew_OK_Error(nullptr, "bad", nullptr);
    EXPECT_EQ(title(), cLanguage::GUI_MESSAGE_TITLE_ERROR);
    cWindow_Message::reqNew_OK_NotYet(nullptr, "", "untitled", nullptr)->requestShowNow();
    EXPECT_EQ(title(), cLanguage::GUI_MESSAGE_TITLE_ERROR) << "no title keeps the one shown before";

    cWindow_Message::reqNew_YES_NO(nullptr, "q", nullptr, nullptr, "Choose", nullptr);
    EXPECT_EQ(title(), "Choose");
    EXPECT_TRUE(box->mButton_Yes->isActive());
    EXPECT_TRUE(box->mButton_No->isActive());
    EXPECT_FALSE(box->mButton_OK->isActive());
    EXPECT_FALSE(box->mButton_StringInput->isActive());

    // An answer without an action only closes its box.
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(shown(), "untitled");
    EXPECT_TRUE(rec.mSeen.empty());
}

// A long message without line breaks of its own, the controller preset's lag warning, stays inside the box.
TEST_F(MessageBox, ALongMessageBreaksAtTheBoxesEdge) {
    cWindow_Message::reqNew_OK(nullptr, cWindow_GamepadRemap::PS4_ANDROID_WARNING, nullptr);
    const pf::Label* text = box->mTMP_Context;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), cWindow_GamepadRemap::PS4_ANDROID_WARNING);
    const float width = text->object()->getComponent<pf::RectTransform>()->sizeDelta().x;
    EXPECT_LE(text->bounds().width, width);
    EXPECT_GT(text->bounds().lineCount, 1);
}

TEST_F(MessageBox, ButtonsAnswerAndOtherButtonsAreNotHandled) {
    cWindow_Message::reqNew_YES_NO(nullptr, "a", act(8101), act(8102), "", nullptr);
    EXPECT_FALSE(box->button_HandleClick(box->mButton_InvSlot[0], nullptr));
    EXPECT_TRUE(box->button_HandleClick(box->mButton_Yes, nullptr));
    cWindow_Message::reqNew_YES_NO(nullptr, "b", act(8101), act(8102), "", nullptr);
    EXPECT_TRUE(box->button_HandleClick(box->mButton_No, nullptr));
    cWindow_Message::reqNew_OK(nullptr, "c", act(8103));
    EXPECT_TRUE(box->button_HandleClick(box->mButton_OK, nullptr));
    EXPECT_EQ(rec.indexes(), (std::vector<int>{8101, 8102, 8103}));
}

TEST_F(MessageBox, TextEntryKeepsTheTypedTextForTheYesActionAndJoypadCancelDeletes) {
    cWindow_Message::reqNew_STRING_INPUT(nullptr, "name?", act(8201), nullptr, "", "Ab 1",
                                         cGUIModule_OnScreenKeyboard::TYPE_TEXT_SPACES_NOT_ALLOWED, 5);
    cGUIModule_OnScreenKeyboard* kb = box->mOnScreenKeyboardModule.get();
    EXPECT_TRUE(kb->mIsActive);
    EXPECT_TRUE(box->mButton_StringInput->isActive());
    EXPECT_EQ(kb->getCurrentString_Final(), "Ab 1");
    cJoypadWrapper pad(nullptr);
    cClickInfo joypad(mSeat1.get());
    joypad.mJoypad = &pad;
    joypad.mJoypad_Cancel = true;
    box->button_HandleCancelOrBackRequest(&joypad);
    EXPECT_EQ(kb->getCurrentString_Final(), "Ab");
    EXPECT_EQ(shown(), "name?");

    cWindow_Message::button_OKClicked();
    EXPECT_FALSE(kb->mIsActive);
    ASSERT_EQ(rec.mSeen.size(), 1u);
    EXPECT_EQ(rec.mSeen[0].typed, "Ab");
}

// A prompt for the second seat shows that seat's joypad pictures beside the keys, not the main seat's.
TEST_F(MessageBox, APromptShowsTheTypingSeatsKeyPictures) {
    cJoypadDevice device(0);
    pf::Sprite start;
    device.mButton_Start->mKeySprite = &start;
    cJoypadWrapper* pad = mSeat2->mInputManager_Mem->mJoypadWrapper.get();
    pad->mJoypadDevice = &device;
    mSeat2->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD;
    cWindow_Message::reqNew_STRING_INPUT(mSeat2.get(), "name?", nullptr, nullptr, "", "",
                                         cGUIModule_OnScreenKeyboard::TYPE_TEXT_SPACES_ALLOWED, 14);
    cGUIModule_OnScreenKeyboard* kb = box->mOnScreenKeyboardModule.get();
    ASSERT_NE(kb->mKeySprite_Confirm, nullptr);
    EXPECT_TRUE(kb->mKeySprite_Confirm->activeSelf());
    EXPECT_EQ(kb->mKeySprite_Confirm->getComponent<pf::Image>()->sprite(), &start);
    cWindow_Message::button_OKClicked();
    pad->mJoypadDevice = nullptr;
}

// The second seat's boxes go when it leaves; the main seat's box returns.
TEST_F(MessageBox, RemovingAPlayersEntriesBringsBackTheOthers) {
    cWindow_Message::reqNew_OK(mSeat1.get(), "main", nullptr);
    cWindow_Message::reqNew_OK(mSeat2.get(), "second 1", nullptr);
    cWindow_Message::reqNew_OK(mSeat2.get(), "second 2", nullptr);
    EXPECT_EQ(box->mLinkedPlayer, mSeat2.get());
    cWindow_Message::removeAllEntriesForPlayer(mSeat2.get());
    EXPECT_EQ(shown(), "main");
    EXPECT_EQ(box->mLinkedPlayer, mSeat1.get());
    cWindow_Message::removeAllEntriesForPlayer(mSeat2.get());
    EXPECT_EQ(shown(), "main") << "nothing of that player is left";
}

// Entries are reused lowest pool position first and the pool grows past its first five.
TEST_F(MessageBox, ThePoolReusesFreeEntriesAndGrows) {
    for (int i = 0; i < 7; i++)
        cWindow_Message::reqNew_OK(nullptr, std::to_string(i), nullptr);
    EXPECT_EQ(cWindow_Message_Entry::mStaticContainer_Total_WME, 7);
    for (int i = 6; i >= 0; i--) {
        EXPECT_EQ(shown(), std::to_string(i));
        cWindow_Message::button_OKClicked();
    }
    cWindow_Message::reqNew_OK(nullptr, "again", nullptr);
    EXPECT_EQ(cWindow_Message_Entry::mStaticContainer_Total_WME, 7);
    EXPECT_EQ(cWindow_Message::getCurrent(), cWindow_Message_Entry::mStaticContainer[0].get());
}

// n items of a box sit centred: -w (n - 1) / 2 + w i, w being the slot width times 1.1.
TEST_F(MessageBox, ItemRowsAreCentred) {
    for (int n : {1, 3, 5, 7}) {
        cWindow_Message_Entry* e = cWindow_Message::reqNew_OK_NotYet(nullptr, "t", "items", nullptr);
        for (int i = 0; i < n; i++)
            e->addItem(&apple, i + 1);
        e->requestShowNow();
        const std::vector<cGUIButton*> slots = shownSlots();
        const int want = std::min(n, 5);
        ASSERT_EQ(static_cast<int>(slots.size()), want) << n;
        const float w = 84.0f * 1.1f;
        for (int i = 0; i < want; i++)
            EXPECT_NEAR(slots[i]->mGameObject->getComponent<pf::RectTransform>()->anchoredPosition().x,
                        -0.5f * w * (want - 1) + w * i, 1e-3f)
                << n;
        EXPECT_EQ(box->mTMP_Context_TalkingAboutItem->text(), "items");
        EXPECT_EQ(box->mTMP_Context->text(), "");
        // Each slot is the listed item: linked to it and showing its own quantity.
        for (int i = 0; i < want; i++) {
            EXPECT_EQ(box->mButton_InvSlot[size_t(i)]->mLinkedItem, e->mItemArray[size_t(i)].get()) << n;
            EXPECT_EQ(box->mButton_InvSlot[size_t(i)]->mText_Quantity->text(), std::to_string(i + 1)) << n;
        }
        // With a row on show the answers find it by place, so the joypad can go back up to it.
        for (cGUIButton* b : {box->mButton_OK, box->mButton_Yes, box->mButton_No})
            EXPECT_TRUE(b->mExtension_Joypad->mOverride_CalculateNearest) << n;
        cWindow_Message::button_OKClicked();
    }
    cWindow_Message::reqNew_YES_NO(nullptr, "no items", nullptr, nullptr, "", nullptr);
    EXPECT_TRUE(shownSlots().empty());
    EXPECT_EQ(box->mTMP_Context->text(), "no items");
    for (cGUIButton* b : {box->mButton_OK, box->mButton_Yes, box->mButton_No})
        EXPECT_FALSE(b->mExtension_Joypad->mOverride_CalculateNearest);
    EXPECT_EQ(box->mButton_InvSlot[0]->mLinkedItem, nullptr);
}

// Received items with 5 slots: 0 items show nothing, 5 one page, 6 two pages with the last item's
// page first.
TEST_F(MessageBox, ReceivedItemsPagesShowTheLastItemFirst) {
    struct Case {
        int items;
        std::vector<int> pageSizes;
    };
    for (const Case& c : {Case{0, {}}, Case{5, {5}}, Case{6, {1, 5}}, Case{11, {1, 5, 5}}}) {
        box->itemNotification_Begin();
        std::vector<std::unique_ptr<cItem>> got;
        for (int i = 0; i < c.items; i++) {
            got.push_back(std::make_unique<cItem>(nullptr, i));
            got.back()->set(i % 2 ? &pear : &apple, 10 + i);
            box->itemNotification_Add(got.back().get(), 10 + i);
        }
        box->itemNotification_End(mSeat2.get());
        std::vector<int> sizes;
        int64_t lastFirst = -1;
        while (const cWindow_Message_Entry* e = cWindow_Message::getCurrent()) {
            if (sizes.empty() && e->mItemTotal > 0) lastFirst = e->mItemArray[e->mItemTotal - 1]->mQuantity;
            EXPECT_EQ(e->mTitle, "收到物品");
            EXPECT_EQ(e->mDescription, "新物品已增加到你的包裹");
            EXPECT_EQ(e->mSourcePlayer, mSeat2.get());
            sizes.push_back(e->mItemTotal);
            cWindow_Message::button_OKClicked();
        }
        EXPECT_EQ(sizes, c.pageSizes) << c.items;
        if (c.items > 0) {
            EXPECT_EQ(lastFirst, 10 + c.items - 1) << c.items;
        }
    }
}

// The identify bar runs from empty to full and the rule is called once it is full; a box shown over it
// hides the panel, and when the identify box returns its bar starts from empty again.
TEST_F(MessageBox, IdentifyAndEnchantBarsCallTheirRulesOnceFull) {
    cItem item(nullptr, 0);
    item.set(&apple, 1);
    for (bool identify : {true, false}) {
        if (identify)
            cWindow_Message::reqNew_IdentifyItem(nullptr, &item, "Identify", "identifying", nullptr);
        else
            cWindow_Message::reqNew_EnchantingItem(nullptr, &item, "Enchant", "enchanting", nullptr);
        cGUIProgressBar* bar = identify ? box->mItemIdentify_ProgressBar : box->mItemEnchant_ProgressBar;
        pf::Object* panel = identify ? box->mItemIdentify_GameObject : box->mItemEnchant_GameObject;
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_FALSE(box->mButton_Yes->isActive());
        bar->updateManual(0.5f);
        cWindow_Message::reqNew_OK(nullptr, "over it", nullptr);
        EXPECT_FALSE(panel->activeSelf());
        cWindow_Message::button_OKClicked();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_FLOAT_EQ(bar->mPercChanger.mCurrent, 0.0f) << "starts again from empty";
        int frames = 0;
        while (cWindow_Message::getCurrent() && frames < 1000) {
            bar->updateManual(1.0f / 60.0f);
            box->updateManual2();
            frames++;
        }
        // Bar speed 0.5 per second: two seconds to full.
        EXPECT_NEAR(frames, 120, 2) << identify;
        EXPECT_TRUE(rec.mSeen.empty()) << "the box runs no action for these kinds";
    }
}

// A seat with a joypad answers the box with its cursor: it starts on Yes, moves to No, Circle is
// taken but never closes the box, and Cross answers No.
TEST_F(MessageBox, TheJoypadCursorStartsOnYesAndCrossAnswersTheFocusedButton) {
    cJoypadDevice device(0);
    cJoypadWrapper* pad = mSeat1->mInputManager_Mem->mJoypadWrapper.get();
    pad->mJoypadDevice = &device;
    pad->mIsUsingJoypad = true;
    cWindow_Message::reqNew_YES_NO(mSeat1.get(), "Leave the village?", act(8101), act(8102), "", nullptr);
    ASSERT_TRUE(box->mIsActive);
    EXPECT_EQ(pad->mGUINav_CurrentButton, box->mButton_Yes);
    EXPECT_TRUE(pad->guiNav_IsActive());
    pad->guiNav_ProcessDirectionPress(1, 0, true);
    EXPECT_EQ(pad->mGUINav_CurrentButton, box->mButton_No);
    const auto press = [&](cInputManagerButton* key) {
        key->update_AsAlreadyCalculated(false);
        key->update_AsAlreadyCalculated(true);
        cClickInfo info(mSeat1.get());
        const bool consumed = pad->guiNav_CheckForClicks(&info);
        key->update_AsAlreadyCalculated(false);
        return consumed;
    };
    EXPECT_TRUE(press(device.mButton_Circle));
    EXPECT_EQ(shown(), "Leave the village?");
    // While the box still rises into place its buttons take no click.
    EXPECT_FALSE(press(device.mButton_Cross));
    EXPECT_TRUE(rec.indexes().empty());
    box->windowPosition_ForceDisableAutomove();
    EXPECT_TRUE(press(device.mButton_Cross));
    EXPECT_EQ(rec.indexes(), (std::vector<int>{8102}));
    EXPECT_FALSE(box->mIsActive);
    EXPECT_FALSE(pad->guiNav_IsActive()) << "the box was the seat's only window";
    pad->mJoypadDevice = nullptr;
}

// A player with only a joypad types on the keys below the box: from Yes the cursor goes up onto M, Cross types
// it (upper case for one key), left onto N types a lower-case n; the keys and their backdrop show only while a
// text prompt is open.
TEST_F(MessageBox, AJoypadAloneTypesANameOnTheOnScreenKeys) {
    cJoypadDevice device(0);
    cJoypadWrapper* pad = mSeat1->mInputManager_Mem->mJoypadWrapper.get();
    pad->mJoypadDevice = &device;
    pad->mIsUsingJoypad = true;
    cWindow_Message::reqNew_STRING_INPUT(mSeat1.get(), "name?", act(8201), nullptr, "", "",
                                         cGUIModule_OnScreenKeyboard::TYPE_TEXT_SPACES_ALLOWED, 14);
    box->windowPosition_ForceDisableAutomove();
    cGUIModule_OnScreenKeyboard* kb = box->mOnScreenKeyboardModule.get();
    ASSERT_NE(kb->mTransform_Root, nullptr) << "the box's layout carries the keyboard";
    for (const auto& k : kb->mKeyArray)
        ASSERT_NE(k.mButton, nullptr);
    for (cGUIButton* b : {kb->mButton_Case, kb->mButton_Backspace, kb->mButton_Space, kb->mButton_Submit,
                          kb->mButton_ArrowL, kb->mButton_ArrowR})
        ASSERT_NE(b, nullptr);
    EXPECT_TRUE(kb->mTransform_Root->activeSelf());
    EXPECT_EQ(pad->mGUINav_CurrentButton, box->mButton_Yes);
    const auto cross = [&] {
        device.mButton_Cross->update_AsAlreadyCalculated(false);
        device.mButton_Cross->update_AsAlreadyCalculated(true);
        cClickInfo info(mSeat1.get());
        const bool consumed = pad->guiNav_CheckForClicks(&info);
        device.mButton_Cross->update_AsAlreadyCalculated(false);
        return consumed;
    };
    pad->guiNav_ProcessDirectionPress(0, -1, true);
    EXPECT_EQ(pad->mGUINav_CurrentButton, kb->mKeyArray[25].mButton);
    EXPECT_TRUE(cross());
    pad->guiNav_ProcessDirectionPress(-1, 0, true);
    EXPECT_EQ(pad->mGUINav_CurrentButton, kb->mKeyArray[24].mButton);
    EXPECT_TRUE(cross());
    EXPECT_EQ(kb->getCurrentString_Final(), "Mn");

    cWindow_Message::button_OKClicked();
    EXPECT_FALSE(kb->mTransform_Root->activeSelf());
    cWindow_Message::reqNew_OK(mSeat1.get(), "plain", nullptr);
    EXPECT_FALSE(kb->mTransform_Root->activeSelf()) << "a box without a prompt shows no keys";
    pad->mJoypadDevice = nullptr;
}

// A question, a text prompt and a box shown over an open one glide up from the anchor (the prompt twice
// as far, to clear the keyboard); a notice opening a closed box stays where it is.
TEST_F(MessageBox, QuestionsGlideUpAndANoticeOnAClosedBoxStaysAtItsAnchor) {
    struct Case {
        const char* what;
        std::function<void()> request;
        bool glides;
        float rise;
    };
    const std::vector<Case> cases = {
        {"OK on a closed box", [] { cWindow_Message::reqNew_OK(nullptr, "info", nullptr); }, false, 0},
        {"wait on a closed box", [] { cWindow_Message::reqNew_WAIT(nullptr, "saving", false, ""); }, false, 0},
        {"question", [] { cWindow_Message::reqNew_YES_NO(nullptr, "q", nullptr, nullptr, "", nullptr); }, true, 0.05f},
        {"text prompt",
         [] { cWindow_Message::reqNew_STRING_INPUT(nullptr, "name", nullptr, nullptr, "", "Bob", 1, 14); }, true, 0.1f},
    };
    for (const Case& c : cases) {
        cWindow_Message::resetAll();
        c.request();
        EXPECT_EQ(box->mAutoMove_Active, c.glides) << c.what;
        if (c.glides) {
            EXPECT_NEAR(box->mAutoMove_TargetPosition.y, box->mOnScreenPosition_FromWindowPositionSet.y * (1 + c.rise),
                        1e-3f)
                << c.what;
        }
    }
    // An OK box shown over the open prompt glides too.
    cWindow_Message::reqNew_OK(nullptr, "over", nullptr);
    EXPECT_TRUE(box->mAutoMove_Active);
    EXPECT_NEAR(box->mAutoMove_TargetPosition.y, box->mOnScreenPosition_FromWindowPositionSet.y * 1.05f, 1e-3f);
}

// The joypad neighbours between the answers and the keys, a few keys' own, and the set-up's log line.
TEST_F(MessageBox, TheAnswersAndKeysLeadToTheirJoypadNeighbours) {
    cWindow_Message::reqNew_STRING_INPUT(nullptr, "name", nullptr, nullptr, "", "Bob", 1, 14);
    cGUIModule_OnScreenKeyboard* kb = box->mOnScreenKeyboardModule.get();
    auto key = [&](int i) { return kb->mKeyArray[static_cast<size_t>(i)].mButton; };
    using B = cJoypadExtension_Button::Buttons;
    auto ext = [](cGUIButton* b) { return b->mExtension_Joypad; };
    ASSERT_TRUE(ext(box->mButton_No) && ext(box->mButton_Yes));
    EXPECT_EQ(ext(box->mButton_No)->mButtonL, (B{box->mButton_Yes, box->mButton_OK}));
    EXPECT_EQ(ext(box->mButton_No)->mButtonD, B{key(3)});
    EXPECT_EQ(ext(box->mButton_No)->mButtonU, B{key(21)});
    EXPECT_EQ(ext(box->mButton_Yes)->mButtonL, B{box->mButton_No});
    EXPECT_EQ(ext(box->mButton_Yes)->mButtonD, B{key(6)});
    EXPECT_EQ(ext(box->mButton_Yes)->mButtonU, B{key(25)});
    EXPECT_EQ(ext(key(0))->mButtonU, (B{box->mButton_No, box->mButton_Yes}));
    EXPECT_EQ(ext(key(9))->mButtonD, B{kb->mButton_Backspace});
    EXPECT_EQ(ext(key(12))->mButtonU, B{key(2)});
    EXPECT_EQ(ext(key(17))->mButtonD, B{kb->mButton_Space});
    EXPECT_EQ(ext(key(19))->mButtonL, B{kb->mButton_ArrowR});
    EXPECT_EQ(ext(key(20))->mButtonD, (B{box->mButton_No, box->mButton_Yes}));
    EXPECT_EQ(ext(key(22))->mButtonU, B{key(13)});
    EXPECT_EQ(ext(key(25))->mButtonR, B{kb->mButton_Space});
    EXPECT_EQ(ext(kb->mButton_Submit)->mButtonR, B{kb->mButton_ArrowL});
    EXPECT_EQ(ext(kb->mButton_Space)->mButtonD, B{box->mButton_Yes});
    EXPECT_FLOAT_EQ(ext(key(5))->mAnchorX, 0.8f);
    EXPECT_FLOAT_EQ(ext(key(5))->mAnchorY, 0.6f);
    const std::string line =
        "cPlayer.getMainPlayer().mInputManager_Mem.buttonWrapper_GetSprite_OnScreenKeyboard_BackSpace() =False";
    EXPECT_TRUE(std::any_of(mLog.lines.begin(), mLog.lines.end(),
                            [&](const auto& l) { return l.second.find(line) != std::string::npos; }));
}

// Each kind of entry shown through request gets its own form: the answers, panels, actions and labels of its column.
TEST_F(MessageBox, RequestShowsEachKindThroughItsOwnForm) {
    struct Case {
        const char* what;
        int kind;
        bool items = false;     // the entry lists an item
        bool textInput = false; // YES/NO with a text field
        bool useBar = false;    // WAIT with its bar
        // What shows.
        bool yes = false, no = false, ok = false, waitBar = false, field = false, keyboard = false;
        bool identify = false, enchant = false;
        int actionYes = 0, actionNo = 0; // the actions the answers would run (0 none)
        bool itemLabel = false;          // the description went to the item label
        bool opens = true;
    };
    using M = cWindow_Message;
    const std::vector<Case> cases = {
        {.what = "yes/no", .kind = M::TYPE_YESNO, .yes = true, .no = true, .actionYes = 11, .actionNo = 12},
        {.what = "text prompt",
         .kind = M::TYPE_YESNO,
         .textInput = true,
         .yes = true,
         .no = true,
         .field = true,
         .keyboard = true,
         .actionYes = 11,
         .actionNo = 12},
        {.what = "ok", .kind = M::TYPE_OK, .ok = true, .actionYes = 11},
        {.what = "ok listing items", .kind = M::TYPE_OK, .items = true, .ok = true, .actionYes = 11, .itemLabel = true},
        {.what = "wait", .kind = M::TYPE_WAIT},
        {.what = "wait with its bar", .kind = M::TYPE_WAIT, .useBar = true, .waitBar = true},
        {.what = "wait listing items", .kind = M::TYPE_WAIT, .items = true, .itemLabel = true},
        {.what = "identify", .kind = M::TYPE_SPECIAL_IDENTIFYITEM, .items = true, .identify = true},
        {.what = "enchant", .kind = M::TYPE_SPECIAL_ENCHANTITEM, .items = true, .enchant = true},
        {.what = "console notice as an entry", .kind = M::TYPE_XBOXONESPECIAL, .opens = false},
    };
    for (const Case& c : cases) {
        cWindow_Message::resetAll();
        cWindow_Message_Entry::resetAllForTest();
        cWindow_Message_Entry* e = cWindow_Message_Entry::findFree();
        e->mMessageType = c.kind;
        e->mSourcePlayer = mSeat2.get();
        e->mDescription = std::string("about ") + c.what;
        e->mTitle = c.what;
        e->mActionOnYesPressed = act(11);
        e->mActionOnNoPressed = act(12);
        e->mUseProgressBar = c.useBar;
        e->mStringInput_Enabled = c.textInput;
        e->mStringInput_StartingString = "Bo";
        e->mStringInput_MaxCharacters = 8;
        if (c.items) e->addItem(&apple, 3);
        cWindow_Message::request(e);
        EXPECT_EQ(cWindow_Message::getCurrent(), e) << c.what;
        EXPECT_EQ(box->mIsActive, c.opens) << c.what;
        if (!c.opens) continue;
        EXPECT_EQ(box->mType, c.kind) << c.what;
        EXPECT_EQ(box->mLinkedPlayer, mSeat2.get()) << c.what;
        EXPECT_EQ(box->mCurrentText, e->mDescription) << c.what;
        EXPECT_EQ(box->mTMP_Title->text(), c.what) << c.what;
        EXPECT_EQ(box->mButton_Yes->isActive(), c.yes) << c.what;
        EXPECT_EQ(box->mButton_No->isActive(), c.no) << c.what;
        EXPECT_EQ(box->mButton_OK->isActive(), c.ok) << c.what;
        EXPECT_EQ(box->mProgressBarWAIT->object()->activeSelf(), c.waitBar) << c.what;
        EXPECT_EQ(box->mProgressBarWAIT_ShadowAndExtras->activeSelf(), c.waitBar) << c.what;
        EXPECT_EQ(box->mButton_StringInput->isActive(), c.field) << c.what;
        EXPECT_EQ(box->mOnScreenKeyboardModule->mIsActive, c.keyboard) << c.what;
        EXPECT_EQ(box->mItemIdentify_GameObject->activeSelf(), c.identify) << c.what;
        EXPECT_EQ(box->mItemEnchant_GameObject->activeSelf(), c.enchant) << c.what;
        EXPECT_FALSE(box->mXboxOneWidget->activeSelf()) << c.what;
        EXPECT_FALSE(box->mImage_Context->activeSelf()) << c.what;
        EXPECT_EQ(box->mAction_Yes ? box->mAction_Yes->mActionIndex : 0, c.actionYes) << c.what;
        EXPECT_EQ(box->mAction_No ? box->mAction_No->mActionIndex : 0, c.actionNo) << c.what;
        EXPECT_EQ(box->mTMP_Context_TalkingAboutItem->text(), c.itemLabel ? e->mDescription : "") << c.what;
        EXPECT_EQ(box->mTMP_Context->text(), c.itemLabel ? "" : e->mDescription) << c.what;
        EXPECT_EQ(shownSlots().size(), c.itemLabel ? 1u : 0u) << c.what;
        if (c.keyboard) {
            EXPECT_EQ(box->mOnScreenKeyboardModule->getCurrentString_Final(), "Bo") << c.what;
        }
    }
    cWindow_Message::request(nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent(), cWindow_Message_Entry::mStaticContainer[0].get()) << "none is ignored";
}

// An OK box shown without an entry, over a queued one: its own title and text; Yes or the pad's Cross on OK closes
// it, the queued box returns, and then its action runs; the queued box is still answerable after it.
TEST_F(MessageBox, AnEntrylessOkBoxRunsItsActionAndTheQueueGoesOn) {
    cJoypadDevice device(0);
    cJoypadWrapper* pad = mSeat1->mInputManager_Mem->mJoypadWrapper.get();
    pad->mJoypadDevice = &device;
    // The seat lets go of the device before it goes, also when a check fails half-way.
    struct Unplug {
        cJoypadWrapper* pad;
        ~Unplug() { pad->mJoypadDevice = nullptr; }
    } unplug{pad};
    for (bool byPad : {false, true}) {
        cWindow_Message::resetAll();
        rec.mSeen.clear();
        pad->mIsUsingJoypad = byPad;
        cWindow_Message::reqNew_OK(nullptr, "queued", act(8301), "Queued");
        cWindow_Message::request_OK_Titled(nullptr, "Profile", "Signed out.", act(8302));
        ASSERT_TRUE(box->mIsActive);
        EXPECT_EQ(cWindow_Message::getCurrent(), nullptr) << "no entry stands for it";
        EXPECT_EQ(box->mTMP_Title->text(), "Profile");
        EXPECT_EQ(box->mTMP_Context->text(), "Signed out.");
        EXPECT_EQ(box->mCurrentText, "Signed out.");
        EXPECT_TRUE(box->mButton_OK->isActive());
        EXPECT_FALSE(box->mButton_No->isActive());
        if (byPad) {
            EXPECT_EQ(pad->mGUINav_CurrentButton, box->mButton_OK);
            box->windowPosition_ForceDisableAutomove();
            device.mButton_Cross->update_AsAlreadyCalculated(false);
            device.mButton_Cross->update_AsAlreadyCalculated(true);
            cClickInfo info(mSeat1.get());
            EXPECT_TRUE(pad->guiNav_CheckForClicks(&info));
            device.mButton_Cross->update_AsAlreadyCalculated(false);
        } else {
            EXPECT_TRUE(box->button_HandleClick(box->mButton_OK, nullptr));
        }
        ASSERT_EQ(rec.indexes(), std::vector<int>{8302}) << byPad;
        EXPECT_EQ(rec.mSeen[0].shownWhenRun, "queued") << "the queued box is back before the action runs";
        EXPECT_EQ(rec.mSeen[0].player, mSeat1.get());
        EXPECT_EQ(rec.mSeen[0].entity, &hero1);
        EXPECT_EQ(box->mTMP_Title->text(), "Queued");
        cWindow_Message::button_OKClicked();
        EXPECT_EQ(rec.indexes(), (std::vector<int>{8302, 8301})) << byPad;
        EXPECT_FALSE(box->mIsActive);
    }
    // Alone, its answer closes the box and lifts the pause.
    cWindow_Message::request_OK_Titled(mSeat2.get(), "Alone", "Nothing queued.", nullptr);
    EXPECT_EQ(box->mLinkedPlayer, mSeat2.get());
    EXPECT_TRUE(messagePause());
    cWindow_Message::button_OKClicked();
    EXPECT_FALSE(box->mIsActive);
    EXPECT_FALSE(messagePause());
}

// The console profile notice is a waiting kind: no answers, the pad's submit is taken and does nothing, the
// description shows but leaves the text setActiveFalseIfCurrentTextIs matches; only the requester ends it.
TEST_F(MessageBox, TheConsoleNoticeIsAWaitingKindWithoutAnswers) {
    struct Case {
        const char* what;
        std::function<void()> show;
        bool waiting, onConsoleNotice;
    };
    const std::vector<Case> cases = {
        {"console notice", [] { cWindow_Message::request_SpecialXBOXONE(nullptr, "Choose a profile"); }, true, true},
        {"wait", [] { cWindow_Message::reqNew_WAIT(nullptr, "saving", false, ""); }, true, false},
        {"ok", [] { cWindow_Message::reqNew_OK(nullptr, "info", nullptr); }, false, false},
        {"closed", [] {}, false, false},
    };
    for (const Case& c : cases) {
        cWindow_Message::resetAll();
        c.show();
        EXPECT_EQ(cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial(), c.waiting) << c.what;
        EXPECT_EQ(cWindow_Message::isOnXBOXOneSpecial(), c.onConsoleNotice) << c.what;
        EXPECT_EQ(box->isShowingXboxOneSpecial(), c.onConsoleNotice) << c.what;
    }

    cWindow_Message::reqNew_OK(nullptr, "queued", act(8401), "Queued");
    cWindow_Message::request_SpecialXBOXONE(nullptr, "Choose a profile");
    EXPECT_EQ(box->mType, cWindow_Message::TYPE_XBOXONESPECIAL);
    EXPECT_TRUE(box->mXboxOneWidget->activeSelf());
    for (cGUIButton* b : {box->mButton_Yes, box->mButton_No, box->mButton_OK})
        EXPECT_FALSE(b->isActive());
    EXPECT_EQ(box->mTMP_Context->text(), "Choose a profile");
    EXPECT_EQ(box->mTMP_Title->text(), "Queued") << "the title stays";
    EXPECT_EQ(box->mCurrentText, "queued");
    cClickInfo submit(mSeat1.get());
    submit.mJoypad_Submit = true;
    EXPECT_TRUE(box->button_HandleClick(box->mButton_OK, &submit));
    EXPECT_TRUE(cWindow_Message::isOnXBOXOneSpecial());
    EXPECT_TRUE(rec.mSeen.empty());
    // Its requester ends it and the queued box returns.
    cWindow_Message::closeCurrentAndGetNext();
    EXPECT_FALSE(cWindow_Message::isOnXBOXOneSpecial());
    EXPECT_EQ(shown(), "queued");
    EXPECT_FALSE(box->mXboxOneWidget->activeSelf());
}
