/*
 * Checks a player's list of pending rewards from two sides: the data, where rewards are added,
 * saved, parsed back, removed and handed to several players, and the window that shows them one
 * page at a time and runs the option picked. Both fixtures share one world whose hero is entered
 * in the static table of player entities, and the window fixture builds its window on top of that.
 * The list holds pointers to rewards, so tests compare addresses to tell which reward sits where,
 * and one reward can stand in several lists, or twice in one. The window reads the same list, so a
 * change made on the player data directly shows only after the window is synced.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cColor.h"
#include "core/cGameTimer.h"
#include "core/cTextCol.h"
#include "core/cVisualLogManager.h"
#include "entities/cPlayerData.h"
#include "entities/cSoulBindData.h"
#include "items/trade/cReward.h"
#include "items/trade/cWindow_Rewards.h"
#include "platform/Audio.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "support/ScreenProbe.h"
#include "support/SoundTables.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {
using itemsfixture::ItemWorld;
using AM = cActionManager;

// The result holds the list's block and nothing before it: byte 0 starts the reward count and byte
// 4 the first reward's option count. The test of garbled blocks overwrites those offsets.
std::vector<uint8_t> saved(const cPlayerData& d) {
    pf::BinaryWriter w;
    d.rewardsPending_ToSaveString(w);
    return w.take();
}

// Index, ints, float and probability of each action of a chain, in order.
std::vector<std::vector<float>> chain(const cAction* a) {
    // A null start leaves the result empty, so two absent options compare equal, and an absent one
    // differs from an option with an action. The ints become floats, which are exact up to
    // 16777216; larger values could round to the same number and hide a difference.
    std::vector<std::vector<float>> out;
    for (; a; a = a->mChildAction.get())
        out.push_back(
            {float(a->mActionIndex), float(a->mCustomInt1), float(a->mCustomInt2), a->mCustomFloat1, a->mProbability_});
    return out;
}

// Members are initialised in declaration order, and the three rewards take gem and ore in their
// initialisers, so the item kinds must stay declared above them. On destruction the order
// reverses: the rewards go first and the world, with the hero's list, goes last.
class Rewards : public ::testing::Test {
protected:
    ItemWorld world;
    cItemData* gem = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Berry");
    cItemData* ore = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Ore");
    cReward single{gem, 4};
    // Option 1 is the only one with ore, so two ore in the inventory prove that this option ran;
    // options 0 and 2 differ only in their amount of gem, 1 against 3.
    cReward triple{gem, 1, ore, 2, gem, 3};
    // One option made of two linked actions, 50 experience and then 7 ore, followed by a null
    // option. The option array therefore has two entries although only one can do something.
    cReward chained{cAction::crPlayerExp(50, false, false, cAction::crItemGive(ore, 7, nullptr)), nullptr};

    void SetUp() override { cGameSaveManager::mPlayerEntitiesInGameSave[0] = &world.hero; }
    // The table is static and outlives the fixture. Clearing all of it also drops the extra
    // entities that single tests enter in places 1 and 2, which are locals of those tests.
    void TearDown() override { cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr); }
};

// The reward added first is added again last, so the block must carry duplicates as separate
// entries: four rewards written, four read.
TEST_F(Rewards, ThePendingListSurvivesItsSaveBlockInOrderWithoutNames) {
    cPlayerData& d = *world.data();
    // The name is set so that the check for an empty name after parsing means something; without
    // it the name would be empty either way.
    single.mName = "Mastery";
    for (cReward* r : {&single, &triple, &chained, &single})
        d.rewardsPending_Add(r);
    const std::vector<uint8_t> bytes = saved(d);

    cEntity other;
    other.setAsPlayer();
    cPlayerData& back = *other.mPlayerData;
    pf::BinaryReader r(bytes);
    back.rewardsPending_ParseFromSaveString(r);
    EXPECT_TRUE(r.atEnd());
    ASSERT_EQ(back.mRewardsPending_Total, 4);
    // The vector may be longer than the number of rewards in it. The total says how many entries
    // count, so the size is checked only as a lower bound.
    EXPECT_GE(back.mRewardsPending.size(), 4u);
    for (int i = 0; i < 4; i++) {
        const cReward* want = d.mRewardsPending[size_t(i)];
        const cReward* got = back.mRewardsPending[size_t(i)];
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(got->mName.empty());
        ASSERT_EQ(got->mRewardActionArray.size(), want->mRewardActionArray.size()) << i;
        for (size_t k = 0; k < want->mRewardActionArray.size(); k++)
            EXPECT_EQ(chain(got->mRewardActionArray[k].get()), chain(want->mRewardActionArray[k].get())) << i << k;
    }
    // The absent second option of the chained reward comes back absent.
    EXPECT_EQ(back.mRewardsPending[2]->mRewardActionArray[1], nullptr);
    // This list points at rewards of the fixture, which are destroyed before the world that holds
    // the list, so it is emptied while they still exist.
    d.rewardsPending_ResetToEmpty();
}

// A pending reward is read by its place in the list; a place outside the list, or one the list kept its room for
// after a reward was taken out, gives none.
TEST_F(Rewards, APendingRewardIsReadByItsPlaceAndNoneOutsideTheList) {
    cEntity hero;
    hero.setAsPlayer();
    cPlayerData& d = *hero.mPlayerData;
    cReward& first = single;
    cReward& second = triple;
    d.rewardsPending_Add(&first);
    d.rewardsPending_Add(&second);
    // Makes sure that place 2 lies inside the vector but past the last reward. Otherwise the case
    // for index 2 below would only repeat the out-of-range cases.
    ASSERT_GT(d.mRewardsPending.size(), 2u);
    for (auto [index, want] :
         {std::pair<int32_t, cReward*>{0, &first}, {1, &second}, {2, nullptr}, {-1, nullptr}, {1 << 30, nullptr}})
        EXPECT_EQ(d.getRewardsPendingSafe(index), want) << index;
    ASSERT_TRUE(d.rewardsPending_RemoveFirst(&first));
    // Taking out the first reward closes the gap: the second moves from place 1 to place 0, and
    // place 1 reads as empty.
    EXPECT_EQ(d.getRewardsPendingSafe(0), &second);
    EXPECT_EQ(d.getRewardsPendingSafe(1), nullptr);
}

TEST_F(Rewards, ACutOrGarbledBlockFailsAndLeavesTheListAsItWas) {
    cPlayerData& d = *world.data();
    // The reward with three options goes in first, so the option count at byte 4 of the block is
    // its own.
    d.rewardsPending_Add(&triple);
    d.rewardsPending_Add(&chained);
    const std::vector<uint8_t> bytes = saved(d);

    cEntity other;
    other.setAsPlayer();
    cPlayerData& back = *other.mPlayerData;
    // One reward is already in the receiving list, so a parse that emptied or partly filled the
    // list before failing would show.
    back.rewardsPending_Add(&single);
    // Every cut short of the whole block.
    for (size_t cut = 0; cut < bytes.size(); cut++) {
        // The cut runs from 0 to one byte less than the block. The full length is left out because
        // a whole block parses without throwing.
        pf::BinaryReader r(bytes.data(), cut);
        EXPECT_THROW(back.rewardsPending_ParseFromSaveString(r), std::runtime_error) << cut;
        // Stops the test if the total has changed, as the next line reads entry 0.
        ASSERT_EQ(back.mRewardsPending_Total, 1) << cut;
        EXPECT_EQ(back.mRewardsPending[0], &single);
    }
    // A count or an option count far beyond the bytes left is refused before anything is made.
    for (auto [at, value] : {std::pair<size_t, int32_t>{0, 1 << 30}, {4, 1 << 30}, {0, -1}, {4, -3}}) {
        // Each case starts from a fresh copy, so exactly one field is wrong at a time.
        std::vector<uint8_t> bad = bytes;
        // Writes the value lowest byte first: 1 << 30 becomes 00 00 00 40 and -3 becomes FD FF FF
        // FF. It is made unsigned before shifting so that negative values shift as plain bit
        // patterns.
        for (int k = 0; k < 4; k++)
            bad[at + size_t(k)] = uint8_t(uint32_t(value) >> (8 * k));
        pf::BinaryReader r(bad);
        EXPECT_THROW(back.rewardsPending_ParseFromSaveString(r), std::runtime_error) << at << " " << value;
        EXPECT_EQ(back.mRewardsPending_Total, 1);
    }
    // A single reward block says false on its own.
    cReward lone(true);
    // Skips the four bytes of the reward count and hands over six bytes: the option count of 3 and
    // two bytes more, too few for three options. Parsing one reward reports this by its return
    // value, while parsing the whole list throws.
    pf::BinaryReader cutReward(bytes.data() + 4, 6);
    EXPECT_FALSE(lone.parseFromString(cutReward));
    d.rewardsPending_ResetToEmpty();
    back.rewardsPending_ResetToEmpty();
}

TEST_F(Rewards, GivingToAllPlayersFilesTheRewardInEveryPlayerEntitysList) {
    cEntity second, companion;
    for (cEntity* e : {&second, &companion}) {
        e->setAsPlayer();
        e->mIsActive = true;
    }
    cGameSaveManager::mPlayerEntitiesInGameSave[1] = &second;
    cGameSaveManager::mPlayerEntitiesInGameSave[2] = &companion;
    // Two calls with the same reward file it twice in each list, whichever value the second
    // argument has, so all three totals reach 2 with the same pointer in both places.
    cGameChanger::reward_Give_AllPlayers(&single, true, true);
    cGameChanger::reward_Give_AllPlayers(&single, false, true);
    for (cEntity* e : {&world.hero, &second, &companion}) {
        ASSERT_EQ(e->mPlayerData->mRewardsPending_Total, 2);
        EXPECT_EQ(e->mPlayerData->mRewardsPending[1], &single);
    }
    // Choosing in one list leaves the others pending; one occurrence goes at a time.
    EXPECT_TRUE(second.mPlayerData->rewardsPending_RemoveFirst(&single));
    EXPECT_EQ(second.mPlayerData->mRewardsPending_Total, 1);
    EXPECT_EQ(world.data()->mRewardsPending_Total, 2);
    // This reward was never filed, so removal finds nothing and returns false.
    EXPECT_FALSE(companion.mPlayerData->rewardsPending_RemoveFirst(&triple));
    // Null rewards and null players are ignored.
    cGameChanger::reward_Give_AllPlayers(nullptr, true, true);
    cGameChanger::reward_Give__DontCallOutisdeAllPlayers(nullptr, &single, true, true);
    EXPECT_EQ(world.data()->mRewardsPending_Total, 2);
    for (cEntity* e : {&world.hero, &second, &companion})
        e->mPlayerData->rewardsPending_ResetToEmpty();
}

// Giving to everyone sounds the reward once and tells the first receiver only.
TEST_F(Rewards, GivingToAllPlayersSoundsOnceAndTellsTheFirst) {
    testsupport::soundPlayerOverTheMixer();
    testsupport::soundTablesWithSources();
    // Voices left from earlier playing would be counted below, so the count starts from a cleared
    // state.
    pf::Audio::resetVoices();
    cGUITemplates::createGUIRoot();
    cWindow_QuickMessage::createInScene();
    cEntity second;
    second.setAsPlayer();
    second.mIsActive = true;
    cGameSaveManager::mPlayerEntitiesInGameSave[1] = &second;
    cGameChanger::reward_Give_AllPlayers(&chained, true, true);
    int heard = 0;
    // Each comparison adds 1 or 0, so the sum is the number of voices playing the reward sound.
    // Two players receive the reward, so a sound per receiver would give 2.
    for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
        heard += v.source == cAudioSFXBH::sEntity_RewardGet->mAudioSource_SFXOnly;
    EXPECT_EQ(heard, 1);
    ASSERT_NE(cWindow_QuickMessage::mSpecificClassInstance, nullptr);
    EXPECT_EQ(cWindow_QuickMessage::mSpecificClassInstance->mText, cLanguage::reward_GetShort(&chained));
    EXPECT_EQ(second.mPlayerData->mRewardsPending_Total, 1);
    // Lists are emptied first, then the scene objects go, then the static sound and window state
    // is put back, because that state would otherwise carry over into later tests.
    world.data()->rewardsPending_ResetToEmpty();
    second.mPlayerData->rewardsPending_ResetToEmpty();
    pf::Object::destroyAllNow();
    cAudioSFXBH::resetAllForTest();
    pf::Audio::resetVoices();
    testsupport::soundPlayerOverTheMixerReset();
    cGUIManager::resetAllForTest();
}

// Adds a window to the world of the base fixture. The pointer is valid from SetUp until the scene
// objects are destroyed in TearDown, and the helpers below read through it without a check.
class RewardsWindow : public Rewards {
protected:
    cWindow_Rewards* window = nullptr;
    void SetUp() override {
        Rewards::SetUp();
        window = cWindow_Rewards::buildTemplate(nullptr)->addComponent<cWindow_Rewards>();
    }
    // Closing comes first, while the window object and the hero's entry in the table still exist.
    // The base TearDown runs last since it removes that entry.
    void TearDown() override {
        if (window->mIsActive) window->setActive(false, true);
        world.data()->rewardsPending_ResetToEmpty();
        pf::Object::destroyAllNow();
        Rewards::TearDown();
    }
    void submit() { window->button_HandleClick(window->mButton_Submit, nullptr); }
    // Row i of the count shown stands (i - (count - 1) / 2) steps from the middle of the rows, a step being the
    // drawn width of the first card's backdrop and 5 % more; all at one height.
    void expectRowsDrawnCentred(int countIn) const {
        // The rows are measured against their common parent, so the check holds wherever the
        // window itself is drawn.
        const pf::Object* first = window->mRewardOptionArray[0].mGameObjectMain;
        ASSERT_TRUE(first && first->parent() && window->mRewardOptionArray[0].mButtonBackdrop);
        const pf::Vec2 middle = testsupport::drawnCentre(first->parent());
        const float step = window->mRewardOptionArray[0].mButtonBackdrop->mRectTransform->worldRect().w * 1.05f;
        // Guards against a collapsed layout: with a step of 0 all cards would lie on one spot and
        // still pass the checks below.
        ASSERT_GT(step, 100.0f);
        // With a card 200 wide the step is 210: three rows stand at -210, 0 and 210 from the
        // middle, two would stand at -105 and 105, and a single one stands at 0.
        for (int i = 0; i < countIn; i++) {
            const pf::Vec2 at =
                testsupport::drawnCentre(window->mRewardOptionArray[static_cast<size_t>(i)].mGameObjectMain);
            EXPECT_NEAR(at.x - middle.x, step * (static_cast<float>(i) - static_cast<float>(countIn - 1) * 0.5f), 0.01f)
                << i << " of " << countIn;
            EXPECT_NEAR(at.y, testsupport::drawnCentre(first).y, 0.01f) << i << " of " << countIn;
        }
    }
    int shownRows() const {
        int n = 0;
        for (auto& o : window->mRewardOptionArray)
            n += o.mIsActive;
        return n;
    }
};

TEST_F(RewardsWindow, ShowsTheNewestFirstAndRunsTheChosenOptionAfterTakingTheRewardOut) {
    cPlayerData& d = *world.data();
    d.rewardsPending_Add(&single);
    d.rewardsPending_Add(&triple);
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, true);
    ASSERT_TRUE(window->mIsActive);
    EXPECT_EQ(window->mCurrentlySyncedReward, &triple);
    EXPECT_EQ(shownRows(), 3);
    // Three options: nothing is chosen, and confirming asks for a choice and keeps the reward.
    EXPECT_EQ(window->mRewardOptionCurrentlySelected, -1);
    submit();
    EXPECT_EQ(d.mRewardsPending_Total, 2);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::REWARD_PLEASE_SELECT_A_REWARD);
    // Drops the message that asks for a choice, so it is not still current when the test goes on.
    cWindow_Message::resetAll();
    // The shown rows are drawn centred in their row, a card's width and a little apart.
    expectRowsDrawnCentred(3);
    window->button_HandleClick(window->mRewardOptionArray[1].mButtonBackdrop, nullptr);
    EXPECT_EQ(window->mRewardOptionCurrentlySelected, 1);
    submit();
    EXPECT_EQ(world.hero.mInventory->getQuantity(ore), 2);
    EXPECT_EQ(d.mRewardsPending_Total, 1);
    // The next newest follows, preselected because it has one option, and closes the window last.
    ASSERT_TRUE(window->mIsActive);
    EXPECT_EQ(window->mCurrentlySyncedReward, &single);
    EXPECT_EQ(window->mRewardOptionCurrentlySelected, 0);
    EXPECT_EQ(shownRows(), 1);
    expectRowsDrawnCentred(1);
    submit();
    // Exactly 4 gems means that nothing from the first reward's gem options was given: option 0
    // would have made it 5 and option 2 would have made it 7.
    EXPECT_EQ(world.hero.mInventory->getQuantity(gem), 4);
    EXPECT_EQ(d.mRewardsPending_Total, 0);
    EXPECT_FALSE(window->mIsActive);
}

// The selection tints a card and the buttons white or grey: what is written on them must stay readable in
// both states.
TEST_F(RewardsWindow, TheWritingOnTheCardsStandsOutFromTheirTintSelectedOrNot) {
    world.data()->rewardsPending_Add(&triple);
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, true);
    ASSERT_TRUE(window->mIsActive);
    // With row 1 chosen, the loop over rows 0 and 1 below sees one card in each state.
    window->button_HandleClick(window->mRewardOptionArray[1].mButtonBackdrop, nullptr);
    // Weighted brightness from 0 for black to 1 for white; a grey of 128 gives about 0.5. The
    // check asks for a gap above 0.4, so white writing on that grey would pass and light grey on
    // white would not.
    const auto luma = [](pf::Color32 c) { return (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) / 255.0f; };
    const auto readable = [&](const cGUIButton* under, pf::Object* writing) {
        // A failed assertion here leaves only the lambda, so the remaining buttons are still
        // checked.
        ASSERT_NE(writing, nullptr);
        const pf::Label* l = writing->getComponent<pf::Label>();
        ASSERT_NE(l, nullptr);
        EXPECT_GT(std::abs(luma(under->mImage->color()) - luma(l->color())), 0.4f) << writing->name();
    };
    for (int i : {0, 1}) {
        cWindow_Rewards_Option& o = window->mRewardOptionArray[size_t(i)];
        readable(o.mButtonBackdrop, o.mGameObjectMain->findChild("text_TalkingAboutItem"));
        readable(o.mButtonSelect, o.mGameObjectMain->findChild("buttonConfirm/text"));
    }
    readable(window->mButton_Submit, window->object()->findChild("buttonSubmit/text"));
}

// The chosen card's backdrop is white and its select button solid grey; every other card has the disabled-button
// grey backdrop and a white select button.
TEST_F(RewardsWindow, TheChosenCardIsTintedAsChosenAndTheOthersAsNot) {
    world.data()->rewardsPending_Add(&triple);
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, true);
    ASSERT_TRUE(window->mIsActive);
    // Clicks the select button, where other tests click the backdrop; either one chooses the card.
    window->button_HandleClick(window->mRewardOptionArray[1].mButtonSelect, nullptr);
    ASSERT_EQ(window->mRewardOptionCurrentlySelected, 1);
    // Turns channels from the range 0 to 1 into bytes by rounding, so 0.5 becomes 128. Truncating
    // would give 127 and miss the drawn colour by one.
    const auto drawn = [](const cEngineColor& c) {
        const auto to255 = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.f)); };
        return pf::Color32{to255(c.r), to255(c.g), to255(c.b), to255(c.a)};
    };
    struct Case {
        int row;
        cEngineColor backdrop;
        cEngineColor select;
    };
    for (const Case& c : {Case{0, cColor::mColor_ButtonGreyedOut, cColor::mOrmetColor_GUI_White},
                          Case{1, cColor::mOrmetColor_GUI_White, cColor::mColor_ButtonGreyedOut_SolidAlpha},
                          Case{2, cColor::mColor_ButtonGreyedOut, cColor::mOrmetColor_GUI_White}}) {
        const cWindow_Rewards_Option& o = window->mRewardOptionArray[size_t(c.row)];
        EXPECT_TRUE(o.mButtonBackdrop->mImage->color() == drawn(c.backdrop)) << c.row;
        EXPECT_TRUE(o.mButtonSelect->mImage->color() == drawn(c.select)) << c.row;
    }
}

// Open, the window holds the game timer, names the shown reward and counts the pages; an action that gives no
// item is described in words; cancel closes, lets the timer go and forgets the reward but keeps the list.
TEST_F(RewardsWindow, OpenItPausesTheGameAndNamesTheRewardShown) {
    cReward named{gem, 1, gem, 2};
    named.mName = "Mastery";
    cPlayerData& d = *world.data();
    d.rewardsPending_Add(&chained);
    // Added last, so this reward is the newest and comes up as page 1 of 2; the older one is
    // reached with the next button.
    d.rewardsPending_Add(&named);
    EXPECT_EQ(window->mWindowType, cWindow::WINDOWTYPE_CRITICAL);
    EXPECT_EQ(cWindow_Rewards::mSpecificClassInstance, window);
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, true);
    ASSERT_TRUE(window->mIsActive);
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_REWARDS_WINDOW]);
    EXPECT_EQ(window->mText_Title->text(), cLanguage::REWARD_WINDOW_TITLE);
    EXPECT_EQ(window->mText_RewardDescription->text(), cTextCol::reward("Mastery"));
    EXPECT_EQ(window->mPageSystem.mText_Page->text(), cLanguage::REWARD + ": 1/2");
    EXPECT_EQ(window->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false),
              window->mRewardOptionArray[0].mButtonSelect);
    window->button_HandleClick(window->mPageSystem.mButton_PageNext, nullptr);
    ASSERT_EQ(window->mCurrentlySyncedReward, &chained);
    const cWindow_Rewards_Option& o = window->mRewardOptionArray[0];
    EXPECT_EQ(o.mText_Normal->text(), cLanguage::action_GetDescription(chained.mRewardActionArray[0].get(), true));
    // The plain text stands in for the item display: when it is shown, the slot picture and the
    // item label are both hidden.
    EXPECT_TRUE(o.mText_Normal->object()->activeSelf());
    EXPECT_FALSE(o.mInvSlot->isActive());
    EXPECT_FALSE(o.mText_TalkingAboutItem->object()->activeSelf());
    window->button_HandleCancelOrBackRequest(nullptr);
    EXPECT_FALSE(window->mIsActive);
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_REWARDS_WINDOW]);
    EXPECT_EQ(window->mCurrentlySyncedReward, nullptr);
    EXPECT_EQ(d.mRewardsPending_Total, 2);
}

// Neighbours are compared as ordered lists, so the same buttons in another order fail.
TEST_F(RewardsWindow, TheJoypadMapFollowsItsTable) {
    window->fullyInit();
    using V = std::vector<cGUIButton*>;
    const int m = static_cast<int>(window->mRewardOptionArray.size());
    ASSERT_GE(m, 3);
    auto sel = [&](int i) { return window->mRewardOptionArray[size_t(i)].mButtonSelect; };
    cGUIButton* prev = window->mPageSystem.mButton_PagePrev;
    cGUIButton* next = window->mPageSystem.mButton_PageNext;
    cGUIButton* submit = window->mButton_Submit;
    cGUIButton* close = window->mButton_Close;
    struct Row {
        cGUIButton* b;
        V u, d, l, r;
    };
    std::vector<Row> rows = {
        {prev, {sel(0), sel(1)}, {submit, close}, {next}, {next}},
        {next, {sel(2), sel(1), sel(0)}, {submit, close}, {prev}, {prev}},
        {submit, {next, sel(1), sel(0)}, {close}, {}, {}},
        {close, {submit, sel(1), sel(0)}, {sel(1), sel(0)}, {}, {}},
    };
    // With three rows, row 0 goes left to rows 2 and 1, and row 2 goes right to row 0, so the line
    // wraps. Downwards, m / 2 is 1, so row 0 leads to the previous-page button and rows 1 and 2 to
    // the next-page button.
    for (int i = 0; i < m; i++) {
        V left;
        for (int k = m - 1; i == 0 && k >= 1; k--)
            left.push_back(sel(k));
        if (i > 0) left.push_back(sel(i - 1));
        rows.push_back({sel(i),
                        {close},
                        {i < m / 2 ? prev : next, submit, close},
                        left,
                        i == m - 1 ? V{sel(0)} : V{sel(i + 1), sel(0)}});
    }
    for (size_t i = 0; i < rows.size(); i++) {
        ASSERT_NE(rows[i].b->mExtension_Joypad, nullptr) << i;
        const cJoypadExtension_Button& j = *rows[i].b->mExtension_Joypad;
        EXPECT_EQ(j.mButtonU, rows[i].u) << i;
        EXPECT_EQ(j.mButtonD, rows[i].d) << i;
        EXPECT_EQ(j.mButtonL, rows[i].l) << i;
        EXPECT_EQ(j.mButtonR, rows[i].r) << i;
    }
}

TEST_F(RewardsWindow, PagesGoFromNewestToOldestAndResetTheSelection) {
    cPlayerData& d = *world.data();
    for (cReward* r : {&single, &triple, &chained})
        d.rewardsPending_Add(r);
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, false);
    EXPECT_EQ(window->mPageSystem.getMaxPage(), 3);
    EXPECT_TRUE(window->mPageSystem_MainGameObject->activeSelf());
    // Three rewards and four entries: the last turn goes past the oldest reward and comes back to
    // the newest.
    const std::vector<cReward*> order{&chained, &triple, &single, &chained};
    for (cReward* want : order) {
        EXPECT_EQ(window->mCurrentlySyncedReward, want);
        // Set by hand so that the reset made by the page turn can be seen.
        window->mRewardOptionCurrentlySelected = 0;
        window->button_HandleClick(window->mPageSystem.mButton_PageNext, nullptr);
        // The reward with one option is left out because it is preselected with 0. The chained
        // reward is checked and stays at -1: its absent second option still counts as an entry, so
        // it does not get the preselection.
        if (window->mCurrentlySyncedReward != &single) {
            EXPECT_EQ(window->mRewardOptionCurrentlySelected, -1);
        }
    }
    // One reward left: the page controls hide.
    d.rewardsPending_RemoveFirst(&chained);
    d.rewardsPending_RemoveFirst(&triple);
    // The rewards were removed from the list without going through the window, so the window has
    // to be told to read it again.
    window->sync(false, true);
    EXPECT_FALSE(window->mPageSystem_MainGameObject->activeSelf());
}

// A shoulder press turns the page; the cursor on a row the next reward does not have moves to one it has.
TEST_F(RewardsWindow, AShoulderPageTurnMovesTheJoypadCursorOffARowTheNextRewardHides) {
    cPlayerData& d = *world.data();
    d.rewardsPending_Add(&single);
    d.rewardsPending_Add(&triple);
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, true);
    ASSERT_EQ(window->mCurrentlySyncedReward, &triple);
    cJoypadWrapper pad(nullptr);
    pad.mGUINav_CurrentWindow = window;
    // Row 2 exists only while the reward with three options is shown, so the page turn hides the
    // button under the cursor.
    pad.mGUINav_CurrentButton = window->mRewardOptionArray[2].mButtonSelect;
    cClickInfo shoulder(world.seat);
    shoulder.mJoypad = &pad;
    shoulder.mJoypad_R1 = true;
    // No button is passed; the shoulder flag in the click info alone turns the page.
    EXPECT_TRUE(window->button_HandleClick(nullptr, &shoulder));
    ASSERT_EQ(window->mCurrentlySyncedReward, &single);
    EXPECT_FALSE(window->mRewardOptionArray[2].mButtonSelect->isActive());
    EXPECT_EQ(pad.mGUINav_CurrentButton, window->mRewardOptionArray[0].mButtonSelect);
}

TEST_F(RewardsWindow, AnOptionNamingNoItemRowShowsTheErrorTextAndNoPicture) {
    cReward broken(std::make_shared<cAction>(AM::GAME_ITEM_GIVE, 999999, 0.0f, nullptr, 2, 1.0f, nullptr));
    world.data()->rewardsPending_Add(&broken);
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, true);
    const cWindow_Rewards_Option& o = window->mRewardOptionArray[0];
    // An item action whose item is not found still uses the item label, now with the error text,
    // and not the plain description, which stays hidden.
    EXPECT_EQ(o.mText_TalkingAboutItem->text(), cLanguage::ERROR);
    EXPECT_FALSE(o.mInvSlot->isActive());
    EXPECT_FALSE(o.mText_Normal->object()->activeSelf());
}

TEST_F(RewardsWindow, OpeningWithoutRewardsSaysSoWhenAsked) {
    // The last argument decides whether an empty list is reported. Trying the quiet call first
    // lets the null check show that it left no message behind.
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, false);
    EXPECT_FALSE(window->mIsActive);
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr);
    cWindow_Rewards::setActive_OnlyIfHasRewards(world.seat, true);
    EXPECT_FALSE(window->mIsActive);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::REWARD_YOUDONTHAVEANYREWARDS);
}

} // namespace

// A finished binding pays its reward into the pending list once and, when asked to, says so in the on-screen log.
TEST_F(Rewards, AFinishedSoulBindPaysOnceAndSaysSoWhenAsked) {
    cPlayerData& d = *world.data();
    cItemData* book = ItemWorld::kind(cItemData::BASETYPE_EQUIPMENT, "Tome");
    book->mSoulBound_Reward = &single;
    for (bool showMessage : {false, true}) {
        SCOPED_TRACE(showMessage);
        cVisualLogManager::resetToEmpty_ForNewGame();
        // A new record for each round: the flag that marks the reward as given sits on the record,
        // so reusing one would make the second round pay nothing.
        cSoulBindData record(&d, book);
        // The list is not emptied between rounds, so the starting total is 0 in the first and 1 in
        // the second; only the increase is checked.
        const int pendingBefore = d.mRewardsPending_Total;
        cGameChanger::soulBind_ProcessComplete(&d, &record, book, showMessage);
        // The repeated call uses the same record, whose flag is now set, and must add nothing.
        cGameChanger::soulBind_ProcessComplete(&d, &record, book, showMessage);
        EXPECT_TRUE(record.mHasGivenReward);
        EXPECT_EQ(d.mRewardsPending_Total, pendingBefore + 1) << "given once";
        // The emptiness test comes first because the later parts read entry 0. In the round
        // without a message the result has to be false.
        const bool logged = !cVisualLogManager::mData.empty() && cVisualLogManager::mData[0].mIsActive &&
                            cVisualLogManager::mData[0].mText == cLanguage::SOUL_BIND_COMPLETE(book);
        EXPECT_EQ(logged, showMessage);
    }
    // The item kind points at a reward of the fixture, so the link is taken off before that reward
    // is destroyed.
    book->mSoulBound_Reward = nullptr;
}
