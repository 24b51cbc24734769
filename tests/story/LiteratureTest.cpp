// Signs and books: the 112 rows, the reader's name in place of the code, requests and the book window's spreads.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../ui/GUIFixture.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBLiteratureBH.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Literature_Context.h"
#include "platform/Audio.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "story/DBLiterature.h"
#include "story/cLiteratureData.h"
#include "support/SoundTables.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

// The tests open signs and books in a real window and check what the reader sees: labels, spreads,
// buttons, the pause and the log. A record reaches the window by its row through
// literature_Request, or directly through setCurrent when a test builds its own. The two entities
// carry different names, so a replaced code shows whose name was taken. Tests that need a reader
// call seatHero before the first request. Players sit in a static container that TearDown empties.
class Literature : public GUIFixture {
protected:
    DBLiteratureBH books;
    cWindow_Literature* window = nullptr;
    cEntity hero;
    cEntity companion;
    // Null until seatHero runs. The player belongs to the static container, so the pointer must
    // not be used once that is cleared.
    cPlayer* seat = nullptr;

    void SetUp() override {
        GUIFixture::SetUp();
        books.loadDatabase();
        window = cWindow_Literature::createInScene();
        // Comes before the name is written, because the name goes through the entity's
        // mPlayerData.
        hero.setAsPlayer();
        hero.mPlayerData->mPlayerName = "Ann";
        companion.setAsPlayer();
        companion.mPlayerData->mPlayerName = "Bo";
    }
    // The players go first: they point at the hero and the companion, which are members of this
    // fixture and die with it.
    void TearDown() override {
        cPlayer::staticContainer_Clear();
        GUIFixture::TearDown();
    }
    // The first player created also serves as the main player, so a request that names no reader
    // ends up with this seat.
    void seatHero() {
        seat = cPlayer::staticContainer_CreateNewPlayer();
        seat->setCurrentlyControllingEntity(&hero, false);
    }
    // A child that cannot be found counts as not shown, so a wrong name gives false and not a
    // crash.
    bool shown(const char* child) const {
        pf::Object* o = window->object()->findChild(child);
        return o && o->activeSelf();
    }
};

TEST_F(Literature, TheTableHoldsItsRowsWithTheirKindsAndPageCounts) {
    ASSERT_EQ(DBLiterature::mTotal, DBLiteratureBH::ROW_COUNT);
    // Rows run from 0 to 111, so 112 is the first index past the end. Both bad indexes give null.
    EXPECT_EQ(DBLiterature::getSafe(112), nullptr);
    EXPECT_EQ(DBLiterature::getSafe(-1), nullptr);
    // The books and their pages; every other row is a sign.
    std::map<int, int> pages = {{25, 1},  {26, 4},  {50, 6},  {94, 4},  {95, 2},  {96, 10}, {97, 4},
                                {98, 2},  {99, 4},  {100, 0}, {101, 3}, {102, 3}, {103, 3}, {104, 4},
                                {105, 2}, {106, 2}, {107, 8}, {108, 0}, {109, 0}, {110, 0}, {111, 4}};
    for (int r = 9; r <= 18; r++)
        pages[r] = 2;
    // Entry i belongs to row 51 + i: row 51 has 8 pages, row 52 has 7 and row 68 has 6. The spread
    // tests below rely on row 52 having seven.
    const int stories[] = {8, 7, 6, 6, 7, 8, 6, 6, 7, 6, 6, 6, 6, 6, 6, 6, 7, 6};
    for (int i = 0; i < 18; i++)
        pages[51 + i] = stories[i];
    int signs = 0;
    for (int r = 0; r < DBLiterature::mTotal; r++) {
        const cLiteratureData* row = DBLiterature::getSafe(r);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mIndexInDatabase, r);
        // The lookup uses count because indexing the map with a sign's row would insert it with
        // zero pages. Zero is a valid page count for a book, as in row 100, so the key's presence
        // decides the kind and not its value.
        if (pages.count(r)) {
            EXPECT_EQ(row->mBaseType, DBLiteratureBH::TYPE_BOOK) << r;
            EXPECT_EQ(row->mGUIContext, DBLiterature::GUI_CONTEXT_BOOK) << r;
            EXPECT_EQ(row->getPageCount(), pages[r]) << r;
            EXPECT_EQ(row->mText_Main, "") << r;
        } else {
            signs++;
            EXPECT_EQ(row->mBaseType, DBLiteratureBH::TYPE_SIGN) << r;
            EXPECT_EQ(row->mGUIContext, DBLiterature::GUI_CONTEXT_SIGN_WOOD) << r;
            // A sign has no page array at all, while a book has an empty main text. Code that
            // reads pages must therefore cope with a null array.
            EXPECT_EQ(row->mText_Array, nullptr) << r;
            EXPECT_NE(row->mText_Main.find("[书 " + std::to_string(r) + "]"), std::string::npos) << r;
        }
    }
    // The map names 21 books, rows 9 to 18 add 10 and rows 51 to 68 add 18. That makes 49 books,
    // and 112 - 49 leaves 63 signs.
    EXPECT_EQ(signs, 63);
    EXPECT_EQ(DBLiterature::get(0)->mTitle, "阿什维克");
    // Searching backwards from position 0 can match at the very start alone, so this tests a
    // prefix. Index 2 is the page labelled 3.
    EXPECT_EQ(DBLiterature::get(51)->getTextArraySafe(2).rfind("[书 51 · 第3页]", 0), 0u);
    // The named pointers must be the very rows of the table, not copies, so addresses are
    // compared.
    EXPECT_EQ(DBLiteratureBH::rTutorial_Companion, DBLiterature::get(50));
    EXPECT_EQ(DBLiteratureBH::rQuestLogConstruct, DBLiterature::get(100));
    EXPECT_EQ(DBLiteratureBH::rTutorial_Card, DBLiterature::get(107));
    EXPECT_EQ(DBLiteratureBH::rTutorial_Card->mTitle, "卡牌教程");
    // The card tutorial's first page names the cards to choose; every page tells a rule, none is only its label.
    EXPECT_NE(DBLiteratureBH::rTutorial_Card->getTextArraySafe(0).find("9"), std::string::npos);
    for (int page = 0; page < 8; page++) {
        const std::string text = DBLiteratureBH::rTutorial_Card->getTextArraySafe(page);
        EXPECT_EQ(text.find("[书"), std::string::npos) << page;
        // The size is in bytes. A Chinese character takes three in UTF-8, so the text must be
        // longer than ten such characters.
        EXPECT_GT(text.size(), 30u) << page;
    }
    // A second run of the loading stages adds nothing.
    books.loadDatabase();
    EXPECT_EQ(DBLiterature::mTotal, DBLiteratureBH::ROW_COUNT);
}

TEST_F(Literature, PageLookupIsSafeOutsideThePages) {
    const cLiteratureData* book = DBLiterature::get(26);
    // Row 26 has four pages, so 4 is the first index past the end.
    for (int i : {-1, 4, 100})
        EXPECT_EQ(book->getTextArraySafe(i), "") << i;
    // Row 0 is a sign without a page array, and the lookup still answers with an empty string.
    EXPECT_EQ(DBLiterature::get(0)->getTextArraySafe(0), "");
    // The lookup returns the stored text with the code still in it. The name is put in later, when
    // the window shows the page.
    EXPECT_EQ(DBLiterature::get(26)->getTextArraySafe(1),
              "<PLAYERNAME> <PLAYERNAME> <PLAYERNAME> <PLAYERNAME> <PLAYERNAME>");
}

// The name comes from the entity being controlled, not from the player. Where there is no such
// entity the code is replaced by nothing and the text around it stays, which gives "Hi , !".
TEST_F(Literature, TheCodeBecomesTheNameOfTheEntityTheReaderControls) {
    const std::string text = "Hi <PLAYERNAME>, <PLAYERNAME>!";
    // No player given and no main player.
    EXPECT_EQ(DBLiterature::replaceAnyCodeInLiteratureString(nullptr, text), "Hi , !");
    // A player controlling nothing.
    cPlayer* empty = cPlayer::staticContainer_CreateNewPlayer();
    EXPECT_EQ(DBLiterature::replaceAnyCodeInLiteratureString(empty, text), "Hi , !");
    empty->setCurrentlyControllingEntity(&hero, false);
    // With no player given, the main player is used. That is the first one created, who by now
    // controls the hero.
    EXPECT_EQ(DBLiterature::replaceAnyCodeInLiteratureString(nullptr, text), "Hi Ann, Ann!");
    // The second seat steering the companion reads the companion's name.
    cPlayer* second = cPlayer::staticContainer_CreateNewPlayer();
    second->setCurrentlyControllingEntity(&companion, false);
    // A player who is given takes precedence over the main player, so the companion's name appears
    // and not the hero's.
    EXPECT_EQ(DBLiterature::replaceAnyCodeInLiteratureString(second, text), "Hi Bo, Bo!");
    EXPECT_EQ(DBLiterature::replaceAnyCodeInLiteratureString(second, "no code here"), "no code here");
    // Without its closing bracket this is not the code, so it stays as written.
    EXPECT_EQ(DBLiterature::replaceAnyCodeInLiteratureString(second, "<PLAYERNAME"), "<PLAYERNAME");
}

TEST_F(Literature, ASignShowsItsTitleAndTextForTheReader) {
    seatHero();
    // No reader is named, so the window has to link itself to the main player, the seat made
    // above.
    cGameChanger::literature_Request(nullptr, 0, false);
    ASSERT_TRUE(window->mIsActive);
    EXPECT_EQ(window->mLinkedPlayer, seat);
    EXPECT_EQ(window->mText_Title->text(), "阿什维克");
    EXPECT_NE(window->mContext_Sign_Wood->mText_Main->text().find("Ann"), std::string::npos);
    EXPECT_EQ(window->mContext_Sign_Wood->mText_Main->text().find("<PLAYERNAME>"), std::string::npos);
    EXPECT_TRUE(shown(cWindow_Literature::CHILD_CONTEXT_SIGN));
    EXPECT_FALSE(shown(cWindow_Literature::CHILD_CONTEXT_BOOK));
    EXPECT_FALSE(window->mContext_Book->mButton_PageNext->isActive()) << "the page buttons go with the book";
    // The record keeps its code.
    EXPECT_NE(DBLiterature::get(0)->mText_Main.find("<PLAYERNAME>"), std::string::npos);
}

TEST_F(Literature, ABookTurnsBySpreadsAndOpensAtItsLastOne) {
    seatHero();
    // Book 52 has 7 pages: four spreads, the last one with an empty right page.
    cGameChanger::literature_Request(seat, 52, true);
    ASSERT_TRUE(window->mIsActive);
    // Spreads count from 0, and spread n shows pages 2n and 2n + 1. Seven pages make (7 + 1) / 2 =
    // 4 spreads, so the last is 3. Its left page is index 6, and its right page would be index 7,
    // which does not exist and shows as blank.
    EXPECT_EQ(window->mPage_Current, 3);
    EXPECT_EQ(window->mContext_Book->mText_Main->text(), DBLiterature::get(52)->getTextArraySafe(6));
    EXPECT_EQ(window->mContext_Book->mText_Other->text(), "");
    EXPECT_TRUE(shown(cWindow_Literature::CHILD_PREV));
    EXPECT_FALSE(shown(cWindow_Literature::CHILD_NEXT));
    // The argument is a step, not a target, and the result is held within the book: 3 + 5 stays at
    // 3, and 3 - 10 stops at 0.
    window->page_Change(5);
    EXPECT_EQ(window->mPage_Current, 3);
    window->page_Change(-10);
    EXPECT_EQ(window->mPage_Current, 0);
    EXPECT_FALSE(shown(cWindow_Literature::CHILD_PREV));
    EXPECT_TRUE(shown(cWindow_Literature::CHILD_NEXT));
    EXPECT_EQ(window->mContext_Book->mText_Other->text(), DBLiterature::get(52)->getTextArraySafe(1));
    // The fool's book shows the reader's name on its page.
    cGameChanger::literature_Request(seat, 25, false);
    // The new request replaces the open book without a close in between. Row 25's page is nothing
    // but the code, so the label is exactly the name.
    EXPECT_EQ(window->mContext_Book->mText_Main->text(), "Ann");
}

TEST_F(Literature, AnIdOutsideTheTableOrABookWithoutPagesOpensNothingOrNoText) {
    seatHero();
    for (int id : {112, -1, 5000}) {
        cGameChanger::literature_Request(seat, id, false);
        EXPECT_FALSE(window->mIsActive) << id;
    }
    window->setCurrent(seat, nullptr, false);
    EXPECT_FALSE(window->mIsActive);
    // The count covers the whole log, so the three bad ids above must not have written this
    // message. They are turned away without it, and the direct call with null accounts for the
    // single line.
    EXPECT_EQ(mLog.countHolding("ERROR! Literature is null!"), 1u);
    // The quest log's book before the log fills it: it opens empty and says so in the developer log.
    cGameChanger::literature_Request(seat, 100, false);
    // Row 100 is a book with zero pages. Unlike an unknown id it still opens the window, with an
    // empty page.
    EXPECT_TRUE(window->mIsActive);
    EXPECT_EQ(window->mContext_Book->mText_Main->text(), "");
    EXPECT_EQ(window->mText_Title->text(), DBLiterature::get(100)->mTitle) << "the title is still written";
    bool said = false;
    for (const auto& l : mLog.lines)
        said |= l.second.find("FATAL ERROR! book is not set up correctly! 100") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(Literature, ClicksInTheFirstMomentsAreSwallowedButPageKeysTurn) {
    seatHero();
    cClickInfo click(seat);
    // Book 52: four spreads.
    cGameChanger::literature_Request(seat, 52, false);
    ASSERT_TRUE(window->mIsActive);
    for (int i = 0; i < 18; i++)
        pf::Time::beginFrame(1.0f / 60.0f); // 0.3 s
    // True means the window took the click, not that a page turned. Taking it keeps an early click
    // from reaching anything else while the page stays at 0.
    EXPECT_TRUE(window->button_HandleClick(window->mContext_Book->mButton_PageNext, click.setAsMouse_LeftClick({})));
    EXPECT_EQ(window->mPage_Current, 0);
    // A pad key arrives without a button, and its last flag asks for the next page. Only 0.3 s
    // have passed, so the turn from 0 to 1 shows that the opening delay does not hold back page
    // keys.
    EXPECT_TRUE(
        window->button_HandleClick(nullptr, click.setAsJoypad__(nullptr, {}, false, false, false, false, false, true)));
    EXPECT_EQ(window->mPage_Current, 1);
    for (int i = 0; i < 30; i++)
        pf::Time::beginFrame(1.0f / 60.0f); // past 0.6 s
    // The same click as before now turns the page: 18 + 30 frames at 1/60 s make 0.8 s since the
    // opening.
    EXPECT_TRUE(window->button_HandleClick(window->mContext_Book->mButton_PageNext, click.setAsMouse_LeftClick({})));
    EXPECT_EQ(window->mPage_Current, 2);
}

// A click beside the board, routed by the window manager as the input flow routes a mouse click, is the window's:
// it puts a sign away once the opening's delay is over, lifting the pause, and leaves a book open.
TEST_F(Literature, AClickBesideASignClosesItAfterTheDelayButABookStays) {
    seatHero();
    cClickInfo click(seat);
    // Routes a left click at whatever point is given and returns whether it was taken. It also
    // serves for the click on the board itself, further down.
    const auto besideTheBoard = [&](pf::Vec2 at) {
        return cGUIManager::clicks_RouteMouseOrTouch(click.setAsMouse_LeftClick(at));
    };
    const auto wait = [](int frames) {
        for (int i = 0; i < frames; i++)
            pf::Time::beginFrame(1.0f / 60.0f);
    };
    cGameChanger::literature_Request(seat, 0, false);
    ASSERT_TRUE(window->mIsActive);
    ASSERT_TRUE(window->isSignLayout());
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN]);
    wait(18); // 0.3 s
    // The click is taken although nothing happens, so it does not fall through to whatever lies
    // behind the sign.
    EXPECT_TRUE(besideTheBoard({12, 12}));
    EXPECT_TRUE(window->mIsActive) << "the click that opened the sign must not close it";
    wait(30); // past 0.6 s
    const pf::Object* board = window->object()->findChild(cWindow_Literature::CHILD_BOARD);
    ASSERT_NE(board, nullptr);
    const pf::Rectf onTheBoard = board->getComponent<pf::RectTransform>()->worldRect();
    // The point is the middle of the board's rectangle: its corner plus half its width and half
    // its height.
    EXPECT_TRUE(besideTheBoard({onTheBoard.x + onTheBoard.w * 0.5f, onTheBoard.y + onTheBoard.h * 0.5f}));
    EXPECT_TRUE(window->mIsActive) << "a click on the sign itself is not one beside it";
    EXPECT_TRUE(besideTheBoard({1268, 708}));
    EXPECT_FALSE(window->mIsActive);
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN]);

    cGameChanger::literature_Request(seat, 52, false);
    ASSERT_TRUE(window->mIsActive);
    // 48 frames are 0.8 s, the same wait after which the sign closed. The delay therefore cannot
    // be the reason the book stays open.
    wait(48);
    EXPECT_TRUE(besideTheBoard({12, 12})) << "the book takes the click and ignores it";
    EXPECT_TRUE(window->mIsActive);
    // The click left the book open, so the test closes it itself.
    window->processClose();
}

TEST_F(Literature, ARecordOfAnUnknownLayoutDrawsNothing) {
    seatHero();
    cGameChanger::literature_Request(seat, 0, false);
    const std::string before = window->mText_Title->text();
    cLiteratureData odd;
    odd.mGUIContext = 7;
    odd.mTitle = "Odd";
    window->setCurrent(seat, &odd, false);
    // The old title stays, so the layout is checked before anything is written. A book without
    // pages differs: its title is still set.
    EXPECT_EQ(window->mText_Title->text(), before);
    bool said = false;
    for (const auto& l : mLog.lines)
        said |= l.second.find("GUIContext ID = 7") != std::string::npos;
    EXPECT_TRUE(said);
    // The window keeps a pointer to the record it was given. This one is a local that dies with
    // the test, while the window lives on into TearDown.
    window->mLiteratureData = nullptr;
}

} // namespace

namespace {

// The pad lands on the next-page button while there is a spread ahead, else on close; close and the page buttons
// lead to one another; only the pad's cancel closes the book.
TEST_F(Literature, ThePadWalksTheBookAndOnlyItsCancelCloses) {
    seatHero();
    cClickInfo click(seat);
    cGameChanger::literature_Request(seat, 52, false);
    ASSERT_TRUE(window->mIsActive);
    EXPECT_EQ(window->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false),
              window->mContext_Book->mButton_PageNext);
    // Follows one pad link from a button, with any letter other than L and R read as up. A button
    // without a pad extension gives null, so a missing link fails the comparison and does not
    // crash.
    const auto go = [](const cGUIButton* from, char dir) -> cGUIButton* {
        const cJoypadExtension_Button* j = from ? from->mExtension_Joypad : nullptr;
        if (!j) return nullptr;
        if (dir == 'L') return j->getButton(j->mTravelToWindowL, j->mButtonL);
        if (dir == 'R') return j->getButton(j->mTravelToWindowR, j->mButtonR);
        return j->getButton(j->mTravelToWindowU, j->mButtonU);
    };
    EXPECT_EQ(go(window->mButton_Close, 'R'), window->mContext_Book->mButton_PageNext);
    EXPECT_EQ(go(window->mContext_Book->mButton_PageNext, 'U'), window->mButton_Close);
    EXPECT_EQ(go(window->mContext_Book->mButton_PageNext, 'L'), window->mButton_Close)
        << "the previous button is hidden on spread 0";
    // At the last spread there is nothing ahead.
    window->page_Change(10);
    // A step of 10 is held at the last spread, 3, where the next-page button is hidden. The
    // default must be a button that can be seen, so it falls to close.
    EXPECT_EQ(window->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), window->mButton_Close);
    // A back request that came from a mouse click is ignored. The next one has the pad's cancel
    // flag set, the fourth of the six, and closes the book at once although no frame has passed
    // since it opened.
    window->button_HandleCancelOrBackRequest(click.setAsMouse_LeftClick({}));
    EXPECT_TRUE(window->mIsActive) << "no pad cancel";
    window->button_HandleCancelOrBackRequest(click.setAsJoypad__(nullptr, {}, false, false, false, true, false, false));
    EXPECT_FALSE(window->mIsActive);
}

} // namespace

namespace {

// Each record shows its own layout and hides the other; the close button moves onto the layout shown, and a
// record of a layout nobody built hides both.
TEST_F(Literature, EachRecordShowsItsLayoutWithTheCloseButtonOnIt) {
    seatHero();
    // Reads the position anew on each call, since the button moves with every record shown.
    auto closeAt = [this] {
        return window->mButton_Close->mGameObject->getComponent<pf::RectTransform>()->anchoredPosition();
    };
    auto placeOf = [](const cWindow_Literature_Context* c) {
        return c->mCloseButtonPosition->getComponent<pf::RectTransform>()->anchoredPosition();
    };
    // The stand-in layouts put it in different places, so the move shows.
    window->fullyInit();
    window->mContext_Book->mCloseButtonPosition->getComponent<pf::RectTransform>()->setAnchoredPosition({300, 250});
    // The sign comes back after the book, which shows that the button returns to its first place
    // and that the book's layout is hidden again.
    const struct {
        int record;
        bool book;
    } cases[] = {{0, false}, {52, true}, {0, false}};
    for (const auto& c : cases) {
        cGameChanger::literature_Request(seat, c.record, false);
        ASSERT_TRUE(window->mIsActive) << c.record;
        const cWindow_Literature_Context* want = c.book ? window->mContext_Book : window->mContext_Sign_Wood;
        EXPECT_EQ(window->mCurrentContext, want) << c.record;
        EXPECT_EQ(shown(cWindow_Literature::CHILD_CONTEXT_BOOK), c.book) << c.record;
        EXPECT_EQ(shown(cWindow_Literature::CHILD_CONTEXT_SIGN), !c.book) << c.record;
        EXPECT_EQ(closeAt().x, placeOf(want).x) << c.record;
        EXPECT_EQ(closeAt().y, placeOf(want).y) << c.record;
    }
    cLiteratureData odd;
    odd.mGUIContext = 7;
    window->setCurrent(seat, &odd, false);
    EXPECT_EQ(window->mCurrentContext, nullptr);
    EXPECT_FALSE(shown(cWindow_Literature::CHILD_CONTEXT_SIGN));
    EXPECT_FALSE(shown(cWindow_Literature::CHILD_CONTEXT_BOOK));
    // Cleared before the close because the record is a local. The window must then close with
    // neither a record nor a current layout.
    window->mLiteratureData = nullptr;
    window->processClose();
    EXPECT_FALSE(window->mIsActive);
}

} // namespace

namespace {
// Every row's title, and the two fools' books that hold only the code, once and then 3, 5, 3 and 6 times.
TEST_F(Literature, EveryRowHasItsTitleAndTheFoolsBooksHoldTheCode) {
    // Pairs of a row and its exact title. Several rows share one, so a failure prints the row.
    // Rows 108 to 110 exist in the table but have empty titles.
    const std::vector<std::pair<int, std::string>> titles = {
        {0, "阿什维克"},
        {1, "福迪厨房"},
        {2, "护甲 - 结实的... 护甲"},
        {3, "锋利的武器"},
        {4, "中型酒馆"},
        {5, "炼金术...!"},
        {6, "吓人的一切"},
        {7, "银行"},
        {8, "禁止通行"},
        {9, "教程 #1"},
        {10, "教程 #2"},
        {11, "教程 #3"},
        {12, "教程 #4"},
        {13, "教程 #5"},
        {14, "教程 #8"},
        {15, "教程 #9"},
        {16, "教程 完结"},
        {17, "教程 #7"},
        {18, "教程 #6"},
        {19, "鲁比遗迹"},
        {20, "渔夫 蒂姆"},
        {21, "里莱诺的魔法编织！"},
        {22, "努力工作，金属工作"},
        {23, "米兰德护甲"},
        {24, "考斯文木工"},
        {25, "愚人之书"},
        {26, "愚人之书"},
        {27, "谎言之屋"},
        {28, "谎言之屋"},
        {29, "谎言之屋"},
        {30, "科尔洞"},
        {31, "科尔洞"},
        {32, "科尔洞"},
        {33, "科尔洞"},
        {34, "兰顿"},
        {35, "金属加工"},
        {36, "武器店"},
        {37, "护甲店"},
        {38, "珠宝店"},
        {39, "渔场"},
        {40, "炼金术"},
        {41, "鲁登的厨房"},
        {42, "魔物商店"},
        {43, "魔法编织"},
        {44, "埃尔姆森"},
        {45, "护甲店"},
        {46, "武器店"},
        {47, "渔具店"},
        {48, "一般性补给"},
        {49, "珠宝店"},
        {50, "同伴已解锁"},
        {51, "悠闲之书"},
        {52, "故事书"},
        {53, "古老传说"},
        {54, "妈妈的配方"},
        {55, "鱼的低语"},
        {56, "旧锄头"},
        {57, "铁砧自白"},
        {58, "珠宝鉴定"},
        {59, "魔物之声"},
        {60, "巨响爆炸"},
        {61, "咒语之声"},
        {62, "敏捷之书"},
        {63, "防御之书"},
        {64, "意志之书"},
        {65, "让我升级!"},
        {66, "破产之声"},
        {67, "瓦切斯特的沉睡"},
        {69, "霍杜恩"},
        {70, "库克里"},
        {71, "铁匠铺"},
        {72, "武器店"},
        {73, "护甲店"},
        {74, "魔法编织"},
        {75, "珠宝店"},
        {76, "炼金术士"},
        {77, "魔物商店"},
        {78, "美味食品店"},
        {79, "渔场"},
        {80, "铁匠铺"},
        {81, "武器店"},
        {82, "护甲店"},
        {83, "珠宝店"},
        {84, "魔物商店"},
        {85, "炼金术士"},
        {86, "魔法编织"},
        {87, "最佳肉铺"},
        {88, "库克里"},
        {89, "渔场"},
        {90, "铁匠铺"},
        {91, "护甲店"},
        {92, "魔物商店"},
        {93, "炼金术士"},
        {94, "卡牌斗士"},
        {95, "影杀"},
        {96, "暗影公会"},
        {97, "冰霜守护者"},
        {98, "埃西鲁"},
        {99, "恭喜"},
        {100, "任务日志"},
        {101, "蛇...?"},
        {102, "蛇之道"},
        {103, "我就是蛇"},
        {104, "我的最后一口气"},
        {105, "神奇的水"},
        {106, "教程 #10"},
        {107, "卡牌教程"},
        {108, ""},
        {109, ""},
        {110, ""},
        {111, "恭喜"},
    };
    for (const auto& [row, title] : titles)
        EXPECT_EQ(DBLiterature::get(row)->mTitle, title) << row;
    // Counts the codes in a text. Each search starts one character after the last match, which is
    // enough because two codes cannot overlap.
    auto count = [](const std::string& s) {
        int n = 0;
        for (size_t at = s.find("<PLAYERNAME>"); at != std::string::npos; at = s.find("<PLAYERNAME>", at + 1))
            n++;
        return n;
    };
    EXPECT_EQ(DBLiterature::get(25)->getTextArraySafe(0), "<PLAYERNAME>");
    const int want[] = {3, 5, 3, 6};
    for (int p = 0; p < 4; p++)
        EXPECT_EQ(count(DBLiterature::get(26)->getTextArraySafe(p)), want[p]) << p;
}
} // namespace

namespace {
// Books of one, two and five pages opened at their last spread: a key past the end turns nothing and is silent,
// a real turn plays the page sound, and the close button puts the book away and lifts the pause.
TEST_F(Literature, OnlyARealTurnPlaysThePageSoundAndCloseLiftsThePause) {
    seatHero();
    // The resources, the mixer, a sound player and the sound tables must all be in place before
    // the first turn. Without them no turn could be heard, and the checks for silence would prove
    // nothing.
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::Audio::init();
    pf::Audio::resetVoices();
    pf::Object::create("sound player")->addComponent<cAudioSFX>();
    testsupport::soundTablesWithSources();
    // Looks for the page sound among the reported voices and then clears them, so each call
    // answers for the time since the previous one. The call just before the first key throws away
    // whatever the opening played.
    const auto heardTurn = [] {
        bool heard = false;
        for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
            heard = heard || v.source == cAudioSFXBH::sGUI_PageTurn->mAudioSource_SFXOnly;
        pf::Audio::resetVoices();
        return heard;
    };
    cClickInfo click(seat);
    for (int pages : {1, 2, 5}) {
        SCOPED_TRACE(pages);
        cLiteratureData book;
        book.mGUIContext = DBLiterature::GUI_CONTEXT_BOOK;
        book.mTitle = "Short";
        book.mText_Array = std::make_unique<std::vector<std::string>>();
        for (int i = 0; i < pages; i++)
            book.mText_Array->push_back("p" + std::to_string(i + 1));
        window->setCurrent(seat, &book, true);
        // Integer division rounds an odd page count up: 1 and 2 pages give one spread, 5 pages
        // give three. mPage_Max is this count, while mPage_Current stops one below it.
        const int spreads = (pages + 1) / 2;
        EXPECT_EQ(window->mPage_Current, spreads - 1);
        EXPECT_EQ(window->mPage_Max, spreads);
        (void)heardTurn();
        // The window takes the key even at the end of the book, so true does not mean a turn. The
        // page number and the silence tell.
        EXPECT_TRUE(window->button_HandleClick(
            nullptr, click.setAsJoypad__(nullptr, {}, false, false, false, false, false, true)));
        EXPECT_EQ(window->mPage_Current, spreads - 1);
        EXPECT_FALSE(heardTurn()) << "no turn past the last spread";
        // With a single spread there is nowhere to go either way, so both buttons are hidden and
        // the key back is as silent as the key ahead.
        if (pages <= 2) {
            EXPECT_FALSE(shown(cWindow_Literature::CHILD_PREV));
            EXPECT_FALSE(shown(cWindow_Literature::CHILD_NEXT));
            EXPECT_TRUE(window->button_HandleClick(
                nullptr, click.setAsJoypad__(nullptr, {}, false, false, false, false, true, false)));
            EXPECT_EQ(window->mPage_Current, 0);
            EXPECT_FALSE(heardTurn());
        } else {
            // Spread 2 of the five pages starts at index 4, which is "p5". Index 5 does not exist,
            // so the right page is blank.
            EXPECT_EQ(window->mContext_Book->mText_Main->text(), "p5");
            EXPECT_EQ(window->mContext_Book->mText_Other->text(), "");
            EXPECT_TRUE(window->button_HandleClick(
                nullptr, click.setAsJoypad__(nullptr, {}, false, false, false, false, true, false)));
            EXPECT_EQ(window->mPage_Current, 1);
            EXPECT_TRUE(heardTurn());
            // Shows the same record again without asking for its last spread. It starts at 0, so
            // the page reached before is not carried over.
            window->setCurrent(seat, &book, false);
            EXPECT_EQ(window->mPage_Current, 0);
            EXPECT_EQ(window->mContext_Book->mText_Main->text(), "p1");
        }
        // The close button puts it away and lifts the pause, after the delay.
        for (int i = 0; i < 40; i++)
            pf::Time::beginFrame(1.0f / 60.0f);
        // 40 frames are about 0.67 s, just past the opening delay. A mouse click any sooner could
        // be swallowed, even on the close button.
        EXPECT_TRUE(window->button_HandleClick(window->mButton_Close, click.setAsMouse_LeftClick({})));
        EXPECT_FALSE(window->mIsActive);
        EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_LITERATUREOPEN]);
        // The book is a local of this pass of the loop, so the window must let go of it before the
        // pass ends.
        window->mLiteratureData = nullptr;
    }
    // The sound tables and the mixer are shared by the whole process, so they are put back for the
    // tests that follow.
    testsupport::soundTablesAndMixerReset();
}
// A pad reader's cursor starts on the next-page button of a book, though the window was raised before the book's
// layout showed, and leaves it when the last spread hides it.
TEST_F(Literature, APadReaderStartsOnTheNextPageButton) {
    seatHero();
    ASSERT_TRUE(seat->mInputManager_Mem);
    cJoypadWrapper* pad = seat->mInputManager_Mem->mJoypadWrapper.get();
    ASSERT_NE(pad, nullptr);
    cJoypadDevice device(0);
    pad->mJoypadDevice = &device;
    // The pad is switched on before the request, because the cursor is placed while the window
    // opens.
    pad->mIsUsingJoypad = true;
    cGameChanger::literature_Request(seat, 52, false);
    ASSERT_TRUE(window->mIsActive);
    EXPECT_EQ(pad->mGUINav_CurrentWindow, window);
    EXPECT_EQ(pad->mGUINav_CurrentButton, window->mContext_Book->mButton_PageNext);
    // At the last spread the next button hides and the cursor moves off it.
    window->page_Change(10);
    // The window may not leave the cursor on a hidden button, where the reader could no longer see
    // what a press would do.
    EXPECT_NE(pad->mGUINav_CurrentButton, window->mContext_Book->mButton_PageNext);
    window->processClose();
    // The device is a local, while the player's pad wrapper lives until TearDown clears the
    // players. The pointer is taken back before the device dies.
    pad->mJoypadDevice = nullptr;
    pad->mIsUsingJoypad = false;
}
} // namespace
