// The player menu hub: the rows of its four pages, their marks, the companion page's greying, what each row
// opens, and the companion orders going through the rule hub and back into the hub.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "core/cTextCol.h"
#include "entities/cPlayerData.h"
#include "items/trade/cReward.h"
#include "items/trade/cWindow_Rewards.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_Attributes.h"
#include "menus/cWindow_CreatureParty.h"
#include "menus/cWindow_Journal.h"
#include "menus/cWindow_QuestLog.h"
#include "menus/cWindow_Skills.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cAction.h"
#include "saves/cGameSaveManager.h"
#include "story/cLock.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {

using Hub = cWindow_PlayerMenu;

class PlayerMenu : public menusfixture::MenusFixture {
protected:
    cEntity companion;
    std::vector<std::unique_ptr<cAbilityData>> abilities;
    cLock levelLock;

    void SetUp() override {
        MenusFixture::SetUp();
        data()->mPlayerType = cPlayerData::TYPE_MAIN_PLAYER;
        data()->mPlayerName = "Wren";
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &world.hero;
        companion.setAsPlayer();
        companion.mIsActive = true;
        companion.mPlayerData->mPlayerType = cPlayerData::TYPE_AI_COMPANION;
        companion.mPlayerData->mPlayerName = "Moss";
    }
    void TearDown() override {
        if (hub()) hub()->setActive(false, true);
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cGameSaveManager::mPlayerEntitiesInGameSave_Companion = nullptr;
        cPlayer::m2PlayerModeActive = false;
        DBAbility::resetAllForTest();
        MenusFixture::TearDown();
    }
    Hub* hub() { return set ? set->mWindow_PlayerMenu : nullptr; }
    cPlayerData* data() { return world.hero.mPlayerData; }
    void joinCompanion(int32_t stateIn) {
        companion.mPlayerData->mPlayerState = stateIn;
        cGameSaveManager::mPlayerEntitiesInGameSave[2] = &companion;
        cGameSaveManager::mPlayerEntitiesInGameSave_Companion = &companion;
    }
    void open(int pageIn) {
        set->requestWindow_PlayerMenu();
        ASSERT_TRUE(hub()->mIsActive);
        hub()->mPageSystem->setCurrentPage(pageIn, false);
        hub()->sync();
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (int i = 0; i < hub()->mPlayerMenuButtons_TotalVisible; i++)
            out.push_back(hub()->mPlayerMenuButtons[size_t(i)].mText->text());
        return out;
    }
    // One letter a shown row: 'o' usable, 'g' greyed.
    std::string greying() {
        std::string out;
        for (int i = 0; i < hub()->mPlayerMenuButtons_TotalVisible; i++) {
            const cWindow_PlayerMenu_MainButton& b = hub()->mPlayerMenuButtons[size_t(i)];
            out += b.mGreyedOut ? 'g' : 'o';
            EXPECT_EQ(b.mButton->isActiveAndClickEnabled(), !b.mGreyedOut) << i;
            // A greyed row's image takes the grey tint (0.45, 0.45, 0.45, 0.66) over its laid-out colour and its
            // label fades to 0.4; a usable row shows its image untinted and its label at 0.9.
            EXPECT_TRUE(b.mButton->mImage) << i;
            if (!b.mButton->mImage) continue;
            const pf::Color32 shown = b.mButton->mImage->color(), laid = b.mImageColor;
            const float tint = b.mGreyedOut ? 0.45f : 1.0f, alpha = b.mGreyedOut ? 0.66f : 1.0f;
            EXPECT_NEAR(shown.r, laid.r * tint, 1.0f) << i;
            EXPECT_NEAR(shown.g, laid.g * tint, 1.0f) << i;
            EXPECT_NEAR(shown.b, laid.b * tint, 1.0f) << i;
            EXPECT_NEAR(shown.a, laid.a * alpha, 1.0f) << i;
            EXPECT_EQ(b.mText->color().a, b.mGreyedOut ? 102 : 230) << i;
        }
        return out;
    }
    bool emptyPageShown() { return hub()->mText_EmptyPageText && hub()->mText_EmptyPageText->object()->activeSelf(); }
    void click(int contextIn) {
        cWindow_PlayerMenu_MainButton* b = hub()->getVisibleButton_FromContext(contextIn);
        ASSERT_NE(b, nullptr) << contextIn;
        EXPECT_TRUE(hub()->button_HandleClick(b->mButton, mouse(b->mButton)));
    }
    cAbilityData* ability(cAbilityData* parentIn) {
        if (abilities.empty()) {
            DBAbility::resetAllForTest();
            DBAbility::setArraySize(8, 1);
        }
        abilities.push_back(std::make_unique<cAbilityData>());
        cAbilityData* a = abilities.back().get();
        DBAbility::cr(a, 1, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, {}, nullptr, 1, 1, 0, 0, nullptr, nullptr, "",
                      false, true, nullptr);
        if (parentIn) {
            a->mParentAbility = parentIn;
            parentIn->mChildAbility = a;
        }
        return a;
    }
};

TEST_F(PlayerMenu, EachPageListsItsRowsInOrder) {
    const std::string done = " - " + cTextCol::gold("100%");
    const struct {
        int page;
        std::string title;
        std::vector<std::string> rows;
    } cases[] = {
        {Hub::PAGE_PLAYER,
         "Player menu",
         {cLanguage::PLAYERMENU_TITLES_ATTRIBUTES, cLanguage::PLAYERMENU_TITLES_EQUIPMENT,
          cLanguage::PLAYERMENU_TITLES_SKILLS, cLanguage::PLAYERMENU_TITLES_ABILITIES,
          cLanguage::PLAYERMENU_TITLES_REWARDS}},
        // Every journal list is empty here, so each is complete.
        {Hub::PAGE_JOURNALS,
         "Journals",
         {cLanguage::PLAYERMENU_TITLES_QUEST_LOG, cLanguage::PLAYERMENU_TITLES_ACHIEVEMENTS + done,
          cLanguage::JOURNAL_TITLE_ENTITY_HUNTING + done, cLanguage::JOURNAL_TITLE_ITEMCOLLECTING + done,
          cLanguage::JOURNAL_TITLE_FISHING + done}},
        {Hub::PAGE_OTHER, "Other", {cLanguage::PLAYERMENU_TITLES_CREATURE_PARTY, cLanguage::PLAYERMENU_TITLES_CARDS}},
    };
    DBItem::mItemArray_ItemCollecting_Journal_TotalCount = 0;
    for (const auto& c : cases) {
        open(c.page);
        EXPECT_EQ(hub()->mText_Title->text(), c.title) << c.page;
        EXPECT_EQ(labels(), c.rows) << c.page;
        EXPECT_EQ(greying(), std::string(c.rows.size(), 'o')) << c.page;
        EXPECT_FALSE(emptyPageShown()) << c.page;
        // The rows past the page's own are hidden.
        for (size_t i = c.rows.size(); i < hub()->mPlayerMenuButtons.size(); i++)
            EXPECT_FALSE(hub()->mPlayerMenuButtons[i].mButton->isActive()) << c.page << " row " << i;
    }
    // Two seats on one screen: the first page is named after its player.
    cPlayer::m2PlayerModeActive = true;
    open(Hub::PAGE_PLAYER);
    EXPECT_EQ(hub()->mText_Title->text(), "Wren");
    open(Hub::PAGE_OTHER);
    EXPECT_EQ(hub()->mText_Title->text(), "Other");
}

// The ability row is marked while a coin could open some locked ability; the rewards row counts what is pending.
TEST_F(PlayerMenu, TheAbilityAndRewardRowsCarryTheirMarks) {
    cAbilityData* root = ability(nullptr);
    ability(root);
    // Out of reach at once: a level the hero does not have.
    levelLock.mLockType = cLock::LOCKTYPE_PLAYER_LEVEL;
    levelLock.mRequirementInt1 = 99;
    const struct {
        const char* name;
        int coins;
        std::vector<bool> locked;
        bool rootOutOfReach;
        int pending;
        bool star;
    } cases[] = {
        {"no coin", 0, {true, true}, false, 0, false},
        {"a coin and a locked root", 1, {true, true}, false, 0, true},
        {"a coin, nothing locked", 1, {false, false}, false, 0, false},
        {"a coin and a locked child of an open root", 1, {false, true}, false, 0, true},
        {"the root out of reach, the child behind it", 3, {true, true}, true, 0, false},
        {"three rewards pending", 0, {false, false}, false, 3, false},
    };
    for (const auto& c : cases) {
        data()->mAbilityCoins_ = c.coins;
        data()->mAbilityLocked = c.locked;
        root->mLock_ActualValueStoredInPlayerData = c.rootOutOfReach ? &levelLock : nullptr;
        data()->mRewardsPending_Total = c.pending;
        open(Hub::PAGE_PLAYER);
        const std::vector<std::string> rows = labels();
        ASSERT_EQ(rows.size(), 5u) << c.name;
        EXPECT_EQ(rows[3], cLanguage::PLAYERMENU_TITLES_ABILITIES + (c.star ? cTextCol::gold(" *") : "")) << c.name;
        EXPECT_EQ(rows[4], cLanguage::PLAYERMENU_TITLES_REWARDS +
                               (c.pending ? cTextCol::gold(" (" + std::to_string(c.pending) + ")") : ""))
            << c.name;
    }
    root->mLock_ActualValueStoredInPlayerData = nullptr;
}

// A reward given while the menu is open counts at once in its rewards row.
TEST_F(PlayerMenu, ARewardGivenWhileTheMenuIsOpenCountsAtOnce) {
    data()->rewardsPending_ResetToEmpty();
    open(Hub::PAGE_PLAYER);
    cReward gift{std::shared_ptr<cAction>(nullptr)};
    cGameChanger::reward_Give__DontCallOutisdeAllPlayers(data(), &gift, false, true);
    const std::vector<std::string> rows = labels();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4], cLanguage::PLAYERMENU_TITLES_REWARDS + cTextCol::gold(" (1)"));
    data()->rewardsPending_ResetToEmpty();
}

// Switch, wait, follow: which the seat may give depends on who holds the companion and the state of the one
// whose orders this seat gives.
TEST_F(PlayerMenu, TheCompanionPageGreysByWhoHoldsWhom) {
    cPlayer* other = cPlayer::staticContainer_CreateNewPlayer();
    const struct {
        const char* name;
        int32_t state;
        bool dead;
        bool heldByOther;
        bool seatHoldsCompanion;
        int32_t heroState;
        std::string want;
    } cases[] = {
        {"following", cPlayerData::STATE_ACTIVE_IN_PARTY, false, false, false, 1, "oog"},
        {"waiting", cPlayerData::STATE_WAITING_ON_MAP, false, false, false, 1, "ogo"},
        {"dead", cPlayerData::STATE_ACTIVE_IN_PARTY, true, false, false, 1, "ggg"},
        {"steered by the other seat", cPlayerData::STATE_ACTIVE_IN_PARTY, false, true, false, 1, "ggg"},
        // Steering the companion, the seat gives orders to its own hero left behind.
        {"steering it, the hero waits", cPlayerData::STATE_ACTIVE_IN_PARTY, false, false, true,
         cPlayerData::STATE_WAITING_ON_MAP, "ogo"},
        {"steering it, the hero follows", cPlayerData::STATE_WAITING_ON_MAP, false, false, true,
         cPlayerData::STATE_ACTIVE_IN_PARTY, "oog"},
    };
    for (const auto& c : cases) {
        joinCompanion(c.state);
        companion.mIsDead = c.dead;
        companion.mControlledByPlayer = c.heldByOther ? other : nullptr;
        data()->mPlayerState = c.heroState;
        if (c.seatHoldsCompanion) world.seat->mCurrentlyControllingEntity = &companion;
        open(Hub::PAGE_COMPANION);
        EXPECT_EQ(labels(), (std::vector<std::string>{cLanguage::PLAYERMENU_TITLES_COMPANION_SWITCH,
                                                      cLanguage::PLAYERMENU_TITLES_COMPANION_INSTRUCT_WAIT,
                                                      cLanguage::PLAYERMENU_TITLES_COMPANION_INSTRUCT_FOLLOW}))
            << c.name;
        EXPECT_EQ(greying(), c.want) << c.name;
        EXPECT_FALSE(emptyPageShown()) << c.name;
        ASSERT_TRUE(hub()->mExtraInfoBox->activeSelf()) << c.name;
        const std::string& box = hub()->mText_ExtraInfoBox_Text->text();
        EXPECT_EQ(box.rfind(cLanguage::COMPANION_STATUS_HEADER, 0), 0u) << c.name;
        EXPECT_NE(box.find("Moss"), std::string::npos) << c.name;
        world.seat->mCurrentlyControllingEntity = &world.hero;
        companion.mIsDead = false;
        companion.mControlledByPlayer = nullptr;
        data()->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    }
    // No companion yet, or one still to be found: the page says so instead of offering orders.
    for (bool present : {false, true}) {
        cGameSaveManager::mPlayerEntitiesInGameSave_Companion = nullptr;
        if (present) joinCompanion(cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET);
        open(Hub::PAGE_COMPANION);
        EXPECT_TRUE(labels().empty()) << present;
        EXPECT_TRUE(emptyPageShown()) << present;
        EXPECT_EQ(hub()->mText_EmptyPageText->text(), cLanguage::COMPANION_PLAYERMNEU_NOTUNLOCKEDYET);
        // Its first line stands clear below the title bar (screen rectangles grow downwards).
        const pf::Rectf text = hub()->mText_EmptyPageText->object()->getComponent<pf::RectTransform>()->screenRect();
        const pf::Rectf bar = hub()->object()->findChild("imgNamebar")->getComponent<pf::RectTransform>()->screenRect();
        EXPECT_GE(text.y, bar.y + bar.h) << present;
        EXPECT_FALSE(hub()->mExtraInfoBox->activeSelf()) << present;
        // The joypad has no row to land on and goes to the page button.
        EXPECT_EQ(hub()->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false),
                  hub()->mPageSystem->mButton_PageNext);
    }
    // Another page hides the companion page's text and box again.
    open(Hub::PAGE_PLAYER);
    EXPECT_FALSE(emptyPageShown());
    EXPECT_FALSE(hub()->mExtraInfoBox->activeSelf());
}

// Each window row closes the hub and opens its window beside the inventory; the journals open in their lists.
TEST_F(PlayerMenu, EachRowOpensItsWindowBesideTheInventory) {
    auto journalIn = [this](int contextIn) {
        return [this, contextIn] {
            auto* j = dynamic_cast<cWindow_Journal*>(set->mWindow_Journal);
            return j && j->mIsActive && j->mContext == contextIn;
        };
    };
    const struct {
        int page;
        int context;
        std::function<bool()> opened;
    } cases[] = {
        {Hub::PAGE_PLAYER, Hub::BUTTON_CONTEXT_PLAYER_ATTRIBUTES,
         [this] { return set->mWindow_Attributes->mIsActive; }},
        {Hub::PAGE_PLAYER, Hub::BUTTON_CONTEXT_PLAYER_EQUIPMENT, [this] { return set->mWindow_Equipment->mIsActive; }},
        {Hub::PAGE_PLAYER, Hub::BUTTON_CONTEXT_PLAYER_SKILLS, [this] { return set->mWindow_Skills->mIsActive; }},
        {Hub::PAGE_PLAYER, Hub::BUTTON_CONTEXT_PLAYER_ABILITIES, [this] { return set->mWindow_Ability->mIsActive; }},
        {Hub::PAGE_JOURNALS, Hub::BUTTON_CONTEXT_QUEST_QUESTLOG, [this] { return set->mWindow_QuestLog->mIsActive; }},
        {Hub::PAGE_JOURNALS, Hub::BUTTON_CONTEXT_ACHIEVEMENTS, journalIn(cWindow_Journal::CONTEXT_ACHIEVEMENTS)},
        {Hub::PAGE_JOURNALS, Hub::BUTTON_CONTEXT_HUNTING_JOURNAL, journalIn(cWindow_Journal::CONTEXT_ENTITY_HUNTING)},
        {Hub::PAGE_JOURNALS, Hub::BUTTON_CONTEXT_ITEMCOLLECTING_JOURNAL,
         journalIn(cWindow_Journal::CONTEXT_ITEMCOLLECTING)},
        {Hub::PAGE_JOURNALS, Hub::BUTTON_CONTEXT_FISHING_JOURNAL, journalIn(cWindow_Journal::CONTEXT_FISHING)},
        {Hub::PAGE_OTHER, Hub::BUTTON_CONTEXT_CREATURES_PARTY,
         [this] { return set->mWindow_CreatureParty->mIsActive; }},
    };
    for (const auto& c : cases) {
        open(c.page);
        click(c.context);
        EXPECT_TRUE(c.opened()) << c.context;
        EXPECT_FALSE(hub()->mIsActive) << c.context;
        EXPECT_TRUE(own->mIsActive) << c.context;
        // Closing the window brings the hub back, on the page it was left at.
        set->closeNotify(set->mWindow_Attributes);
        EXPECT_TRUE(hub()->mIsActive) << c.context;
        EXPECT_EQ(hub()->mPageSystem->getCurrentPage(), c.page) << c.context;
        set->closeAll_PlayerMenuType_Windows({});
    }
    // Nothing pending: the rewards row says so and the hub stays.
    cWindow_Rewards::createInScene();
    data()->mRewardsPending_Total = 0;
    open(Hub::PAGE_PLAYER);
    click(Hub::BUTTON_CONTEXT_PLAYER_REWARDS);
    EXPECT_TRUE(hub()->mIsActive);
    const auto messages = testsupport::queuedMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back()->mDescription.find(cLanguage::REWARD_YOUDONTHAVEANYREWARDS), std::string::npos);
}

// The wait and follow rows go through the rule hub, which changes the companion and re-syncs this hub through the
// seat's window set: the row just used greys and the other one opens.
TEST_F(PlayerMenu, CompanionOrdersChangeTheCompanionAndComeBackIntoTheHub) {
    joinCompanion(cPlayerData::STATE_ACTIVE_IN_PARTY);
    open(Hub::PAGE_COMPANION);
    ASSERT_EQ(greying(), "oog");
    click(Hub::BUTTON_CONTEXT_COMPANION_INSTRUCT_WAIT);
    EXPECT_EQ(companion.mPlayerData->mPlayerState, cPlayerData::STATE_WAITING_ON_MAP);
    EXPECT_TRUE(hub()->mIsActive) << "orders keep the hub open";
    EXPECT_EQ(greying(), "ogo");
    click(Hub::BUTTON_CONTEXT_COMPANION_INSTRUCT_FOLLOW);
    EXPECT_EQ(companion.mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
    EXPECT_EQ(greying(), "oog");
    // A greyed row takes no click.
    cWindow_PlayerMenu_MainButton* follow =
        hub()->getVisibleButton_FromContext(Hub::BUTTON_CONTEXT_COMPANION_INSTRUCT_FOLLOW);
    EXPECT_FALSE(follow->mButton->isActiveAndClickEnabled());
}

// The joypad walks the rows as a list: up to close from the first, down to the next-page button past the last
// shown row, and right into the inventory.
TEST_F(PlayerMenu, TheJoypadWalksTheShownRows) {
    open(Hub::PAGE_OTHER);
    const auto go = menusfixture::joypadStep;
    auto row = [this](int i) { return hub()->mPlayerMenuButtons[size_t(i)].mButton; };
    cGUIButton* next = hub()->mPageSystem->mButton_PageNext;
    EXPECT_EQ(hub()->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), row(0));
    EXPECT_EQ(go(row(0), 'U'), hub()->mButton_Close);
    EXPECT_EQ(go(row(0), 'D'), row(1));
    EXPECT_EQ(go(row(1), 'D'), next) << "row 2 is hidden on this page";
    EXPECT_EQ(go(next, 'U'), row(1));
    EXPECT_EQ(go(row(0), 'R'), own->getInvButtonFromXY(0, 0));
    // The page buttons and the close button as the list table links them.
    cGUIButton* prev = hub()->mPageSystem->mButton_PagePrev;
    cGUIButton* close = hub()->mButton_Close;
    cGUIButton* inventory = own->getInvButtonFromXY(0, 0);
    const struct {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"row left", row(1), 'L', inventory},  {"next down", next, 'D', close},
        {"next left", next, 'L', prev},        {"next right", next, 'R', inventory},
        {"previous up", prev, 'U', row(1)},    {"previous down", prev, 'D', close},
        {"previous left", prev, 'L', next},    {"previous right", prev, 'R', next},
        {"close up", close, 'U', prev},        {"close down", close, 'D', row(0)},
        {"close left", close, 'L', inventory}, {"close right", close, 'R', inventory},
    };
    for (const auto& c : cases)
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.name;
}

// A layout short of rows is named once in the log; its pages show the rows it has and nothing is written past them.
TEST_F(PlayerMenu, ALayoutShortOfRowsShowsWhatFits) {
    Hub* w = Hub::createInScene(false, cGUITemplates::windowParent());
    pf::Object* rows = w->object()->findChild(Hub::CHILD_MAINBUTTONS);
    // Two rows moved out of the list, as a layout edited down to three would have it.
    for (int i = 0; i < 2; i++)
        rows->children().back()->setParent(w->object(), false);
    log.lines.clear();
    w->mLinkedPlayer = world.seat;
    w->setActive(true, true);
    EXPECT_EQ(log.countHolding("main buttons"), 1u);
    ASSERT_EQ(w->mPlayerMenuButtons.size(), 3u);
    EXPECT_EQ(w->mPlayerMenuButtons_TotalVisible, 3);
    w->setActive(false, true);
}

} // namespace

namespace {

// A reward handed out by the rule hub shows at once on the open hub's rewards row.
TEST_F(PlayerMenu, ARewardGivenByTheRuleHubMarksTheOpenHub) {
    data()->mRewardsPending_Total = 0;
    open(Hub::PAGE_PLAYER);
    ASSERT_EQ(labels()[4], cLanguage::PLAYERMENU_TITLES_REWARDS);
    cReward first(cAction::crPlayerExp(10, true, false, nullptr));
    cReward second(cAction::crPlayerExp(20, true, false, nullptr));
    cGameChanger::reward_Give__DontCallOutisdeAllPlayers(data(), &first, false, true);
    EXPECT_EQ(labels()[4], cLanguage::PLAYERMENU_TITLES_REWARDS + cTextCol::gold(" (1)"));
    cGameChanger::reward_Give__DontCallOutisdeAllPlayers(data(), &second, false, true);
    EXPECT_EQ(labels()[4], cLanguage::PLAYERMENU_TITLES_REWARDS + cTextCol::gold(" (2)"));
    // The rewards window opens over the hub; when it closes the hub redraws what is still pending.
    cWindow_Rewards* rewards = cWindow_Rewards::createInScene();
    click(Hub::BUTTON_CONTEXT_PLAYER_REWARDS);
    ASSERT_TRUE(rewards->mIsActive);
    EXPECT_TRUE(hub()->mIsActive);
    data()->mRewardsPending_Total = 0;
    rewards->setActive(false, true);
    EXPECT_TRUE(hub()->mIsActive);
    EXPECT_EQ(labels()[4], cLanguage::PLAYERMENU_TITLES_REWARDS);
}

} // namespace
