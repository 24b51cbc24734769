/*
 * Plays crafts at a cooking station through the game's rule calls, with no picture drawn. Opening
 * the station ties a window to a map position, starting moves ingredients from the bag into a
 * pooled cRecipeActivity, ticking makes the attempts, and collecting pays out items and experience
 * and frees the activity. The calls need that order, and time passes only through updateManual.
 * The activity pool, the message queue, the save's player slots and several databases are static,
 * so cases that change them put them back or reset them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "items/cItem.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cRecipeHelper.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cReward.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "saves/cGameSaveManager.h"
#include "support/LogCapture.h"
#include "support/MessageQueue.h"
#include "ui/cGUITemplates.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "ui/messages/cWindow_QuickMessage.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {
using itemsfixture::ItemWorld;
using R = DBRecipe;
constexpr float FRAME = 1.0f / 60.0f;

// A cooking station on map 0 with the main player's crafting window, a stew made of two meat each.
class Crafting : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse, so the rules exist before the
    // world and outlive it. The item kinds come after the world for the same reason.
    itemsfixture::RecordingGameChanger rules;
    ItemWorld world;
    cSkillData* cooking = DBSkillBH::rCraft_Cooking;
    cItemData* meat = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Meat");
    cItemData* salt = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Salt");
    cItemData* spice = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "Spice");
    cItemData* stew = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Stew");
    cRecipeData* recipe = nullptr;
    // The station keeps plain pointers to this type and to the position, so both are declared
    // before it and live longer.
    cMapObjectData cookerType;
    cMapPosition stationPos{5.5f, 5.5f, 0};
    cMapObject station;
    cWindow_Crafting window;

    // Builds the common start: skill and recipe both at level 10, a bag without ingredients and a
    // closed window. Cases give their own items before calling prepare.
    void SetUp() override {
        meat->createCraftData()->setAsSimpleIngredient({cooking});
        salt->createCraftData()->setAsSimpleIngredient({cooking});
        // A yield potency of 1.0 means a sure doubling, which the booster case relies on when ten
        // attempts make twenty stews.
        spice->createCraftData()->setAsBuff({cooking}, R::CRAFTBUFF_YIELD, 1.0f);
        const std::vector<cItemData*> ings{meat};
        const std::vector<int> two{2};
        const std::vector<cItemData*> extra{salt};
        // One stew takes two meat and lists no extra ingredient.
        R::cr(recipe, cooking, 10, nullptr, false, true, 0, stew, &ings, &two, nullptr, 0, 0, "", R::BASETYPE_GENERIC,
              nullptr, 50);
        cookerType.mBaseType = DBMapObject::BASETYPE_COOKER;
        station.mMapObjectData = &cookerType;
        station.mMapPosition = &stationPos;
        world.data()->setPlayerType(cPlayerData::TYPE_MAIN_PLAYER);
        world.data()->skill_Get(cooking)->mLevel = 10;
        // The tests read the experience a craft gives; no level-up takes any of it away.
        world.data()->skill_Get(cooking)->mEXPTNL = 1e9f;
        // The game finds the players through this static array, and the hero is a member of the
        // fixture, so the entry must not outlive the case.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &world.hero;
        window.mLinkedPlayer = world.seat;
        world.seat->mIsActive_ = true;
        // A fixed seed makes the random draws repeat from run to run. An added draw before a check
        // can shift the results after it.
        pf::Random::global().seed(5);
    }
    // Clears the second player's entry too, which some cases fill with a local entity.
    void TearDown() override { cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr); }

    // Opens the station, puts the kinds into the slots, resolves them and asks for a quantity. The
    // quantity is set past the window's own clamp, so the craft request's checks are what is tested.
    void prepare(std::vector<cItemData*> kinds, int quantityIn) {
        // Comes first, because opening ties the window to the station that the later start call
        // uses.
        cGameChanger::craft_ShowWindow(&world.hero, &station);
        int slot = 0;
        for (cItemData* k : kinds) {
            window.setItemSlot_Final(slot++, k, false, true);
            // A fatal failure leaves only prepare, not the calling test, which then goes on with a
            // half-filled window.
            ASSERT_GE(window.mItemDataSlots.getSlotIndexFromItemData(k), 0);
        }
        // Has to run before the quantity is written: it finds the recipe and bakes the amounts
        // from the slots as they are now.
        window.resolveRecipeAndBakeQuantities();
        window.mCurrentRequestedQuantity = quantityIn;
        bool any = false;
        // Uses the recipe just resolved and the quantity just forced, so it stands last. Nothing
        // here reads the flag afterwards.
        cRecipeHelper::sync_EnsureHasRightAmountOfIngredients(&window, window.mRecipeResolvedCurrent, true, any);
    }
    int64_t carried(cItemData* k) { return world.hero.mInventory->getQuantity(k); }
    static void run(cRecipeActivity* a, float seconds) {
        // Small frame steps let the cursor, the chance and the attempts develop as in play. The
        // length is rounded to whole frames, so 6.8 seconds is about 408 updates; zero seconds
        // runs none.
        for (float t = 0; t < seconds; t += FRAME)
            a->updateManual(FRAME);
    }
};

TEST_F(Crafting, AStartedCraftRunsOnFrameTimeAndCancelGivesBackWhatItStillHolds) {
    world.give(meat, 25);
    prepare({meat}, 10);
    ASSERT_EQ(window.mRecipeResolvedCurrent, recipe);
    ASSERT_EQ(window.mCraftState, cWindow_Crafting::CRAFTSTATE_WAITING);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(window.mCraftState, cWindow_Crafting::CRAFTSTATE_CRAFTING);
    // Ten stews at two meat each take 20 of the 25 at the start, not bit by bit as the attempts
    // happen.
    EXPECT_EQ(carried(meat), 5);
    EXPECT_EQ(a->mRecipeItem_Ingredients[0].mQuantityCurrent, 20);
    // Skill 10 against recipe level 10: ((15 x 0.5) - 3) x 0.1 items a second.
    EXPECT_NEAR(a->mMinigame_CraftSpeedMult, 0.45f, 1e-5f);
    EXPECT_EQ(a->mQuantityMax, 10);
    EXPECT_EQ(a->mSourePlayerType_WhoStartedTheCraft, cPlayerData::TYPE_MAIN_PLAYER);

    // Three attempts in a little under 7 seconds; nothing without frame time.
    a->updateManual(0.0f);
    EXPECT_EQ(a->mQuantitySoFar_Int, 0);
    // At 0.45 attempts a second the third ends after about 6.67 seconds and the fourth after 8.89,
    // so 6.8 falls safely between them.
    run(a, 6.8f);
    ASSERT_EQ(a->mQuantitySoFar_Int, 3);
    // Three attempts use 3 x 2 of the 20 meat, whether they succeed or not.
    EXPECT_EQ(a->mRecipeItem_Ingredients[0].mQuantityCurrent, 14);
    // How many of the three succeed depends on the draws, so the count is kept for the later
    // checks instead of being written out. It is copied now because collecting frees the activity.
    const int64_t made = a->mRecipeItem_Result.mQuantityCurrent;
    const float attemptExp = a->mSkillExpReward_FromAttempts;
    EXPECT_GT(attemptExp, 0.0f);

    cGameChanger::craft_CancelCrafting(&window);
    EXPECT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);
    EXPECT_EQ(window.mCraftState, cWindow_Crafting::CRAFTSTATE_FINISHED);
    cGameChanger::craft_CollectItemsAndReset(&window);
    // The 5 never taken plus the 14 the craft still held.
    EXPECT_EQ(carried(meat), 19);
    EXPECT_EQ(carried(stew), made);
    // Only the attempts' experience: the base is lost with the cancel.
    EXPECT_NEAR(world.data()->skill_Get(cooking)->mEXP, attemptExp, 1e-3f);
    // The record goes back to the pool and isn't deleted, so its flag can still be read here.
    EXPECT_FALSE(a->mIsActive);
    EXPECT_EQ(window.mRecipeActivity, nullptr);
    EXPECT_EQ(window.mCraftState, cWindow_Crafting::CRAFTSTATE_WAITING);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mTitle,
              made > 0 ? cLanguage::GUI_MESSAGE_TITLE_SUCCESS : cLanguage::GUI_MESSAGE_TITLE_FAILED);
    // The box shows what came out (when anything did) and the 14 meat given back.
    const cWindow_Message_Entry* result = cWindow_Message::getCurrent();
    // Adding up by kind makes the check independent of the order and the splitting of the box's
    // rows.
    std::map<const cItemData*, int64_t> shown;
    for (int i = 0; i < result->mItemTotal; i++)
        shown[result->mItemArray[size_t(i)]->mItemData] += result->mItemArray[size_t(i)]->mQuantity;
    std::map<const cItemData*, int64_t> want{{meat, 14}};
    // Without a success the box has no stew row at all; an entry of zero would make the maps
    // differ.
    if (made > 0) want[stew] = made;
    EXPECT_EQ(shown, want);
}

TEST_F(Crafting, TheCursorSinksAndDrainsTheChanceUntilThePlayerPushesIt) {
    world.give(meat, 20);
    prepare({meat}, 10);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    const float base = a->mMinigame_BaseChanceOfSuccess;
    // The base has to lie strictly between 0 and 1: at 0 there is nothing to drain, and a sure
    // craft keeps its cursor in the good band.
    ASSERT_GT(base, 0.0f);
    ASSERT_LT(base, 1.0f);
    EXPECT_FLOAT_EQ(a->mMinigamePercChanger.mCurrent, cRecipeActivity::PERCCHANGER_STARTING_TARGET);
    // Two seconds without a press are enough for the cursor to fall from its start past the lower
    // threshold, where the chance begins to drain.
    run(a, 2.0f);
    EXPECT_LT(a->mMinigamePercChanger.mCurrent, a->mBar_Threshold_TooLow);
    const float drained = a->mMinigame_CurrentOneChanceOfSuccessMult;
    EXPECT_LT(drained, base);
    a->activityProcessAction();
    EXPECT_EQ(a->mMinigamePercChanger.mSpeed, cRecipeActivity::PERCCHANGER_GOINGUP_SPEED);
    const float before = a->mMinigamePercChanger.mCurrent;
    EXPECT_GE(a->mMinigamePercChanger.mTarget, before + 0.2f);
    // At speed 1 a tenth of a second lifts the cursor by about 0.1. The check asks for half of
    // that, which leaves room for the frame steps.
    run(a, 0.1f);
    EXPECT_GT(a->mMinigamePercChanger.mCurrent, before + 0.05f);
}

TEST_F(Crafting, ASureCraftWithAYieldBoosterMakesTwoEachAndUsesTheBoosterOnce) {
    world.give(meat, 20);
    world.give(spice, 3);
    // Large enough to push the base chance to its cap of 1, so the number of successes no longer
    // depends on the draws.
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    prepare({meat, spice}, 10);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    // One spice is taken for the whole craft, although ten stews are asked for.
    EXPECT_EQ(carried(spice), 2);
    EXPECT_FLOAT_EQ(a->mMinigame_BaseChanceOfSuccess, 1.0f);
    // A sure craft rests in the good band.
    run(a, 3.0f);
    // The middle lies inside the band from 0.18 to 0.88, so the chance of a sure craft doesn't
    // drain even without a press.
    EXPECT_FLOAT_EQ(a->mMinigamePercChanger.mCurrent, 0.5f);
    // Ten attempts at 0.45 a second need about 22 seconds; with the 3 already run there is time to
    // spare.
    run(a, 30.0f);
    ASSERT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);
    EXPECT_TRUE(a->mIsCompleteAndNotBeenGUISyncedYet);
    // Ten successes, each doubled by the booster.
    EXPECT_EQ(a->mRecipeItem_Result.mQuantityCurrent, 20);
    cGameChanger::craft_CollectItemsAndReset(&window);
    EXPECT_EQ(carried(stew), 20);
    EXPECT_EQ(carried(meat), 0);
    EXPECT_EQ(carried(spice), 2) << "the booster is used up, not given back";
    // Ten successes and the base of 80 per attempt.
    EXPECT_GT(world.data()->skill_Get(cooking)->mEXP, 800.0f);
    // The journal counts what came out, the doubled items included.
    EXPECT_EQ(recipe->mNumberSuccessfullyCreated, 20);
}

TEST_F(Crafting, RefusalsComeAsOneBoxAndTakeNothing) {
    // Two stews need four meat. The text names that total of 4, while the item row shows the 2
    // that one stew takes.
    world.give(meat, 3);
    prepare({meat}, 2);
    cGameChanger::craft_StartCrafting(&window);
    EXPECT_EQ(window.mRecipeActivity, nullptr);
    EXPECT_EQ(carried(meat), 3);
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(cWindow_Message::getCurrent()->mTitle, cLanguage::GUI_MESSAGE_TITLE_ERROR);
    EXPECT_NE(cWindow_Message::getCurrent()->mDescription.find(meat->getName_WithQuantity(4)), std::string::npos);
    // The box shows the missing kind with what one item needs.
    const cWindow_Message_Entry* refusal = cWindow_Message::getCurrent();
    ASSERT_EQ(refusal->mItemTotal, 1);
    EXPECT_EQ(refusal->mItemArray[0]->mItemData, meat);
    EXPECT_EQ(refusal->mItemArray[0]->mQuantity, 2);
    // A quantity of zero is refused as well, with a second box added to the queue and not in place
    // of the first.
    window.mCurrentRequestedQuantity = 0;
    cGameChanger::craft_StartCrafting(&window);
    EXPECT_EQ(testsupport::queuedMessages().size(), 2u);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::CRAFT_ERROR_PLEASECHOOSEQUANTITY);
    // A quantity above the cap is cut to 999.
    window.mCurrentRequestedQuantity = 5000;
    // The cut is written back to the window even though this craft can't begin: 999 stews would
    // need 1998 meat and the hero has 3.
    cGameChanger::craft_StartCrafting(&window);
    EXPECT_EQ(window.mCurrentRequestedQuantity, 999);
}

// The items a box lists, as kind name and quantity, in order.
std::vector<std::pair<std::string, int64_t>> listed(const cWindow_Message_Entry* e) {
    std::vector<std::pair<std::string, int64_t>> out;
    // A null box gives an empty list, and an empty place in the array gives a row with no name and
    // quantity 0, so a wrong box fails the comparison instead of crashing it.
    for (int i = 0; e && i < e->mItemTotal; i++) {
        const cItem* it = e->mItemArray[static_cast<size_t>(i)].get();
        out.emplace_back(it && it->mItemData ? it->mItemData->mItemName : "", it ? it->mQuantity : 0);
    }
    return out;
}

TEST_F(Crafting, CraftBoxesListTheItemsTheyName) {
    using Rows = std::vector<std::pair<std::string, int64_t>>;
    // Equipment doesn't stack here, so fifteen blades would fill fifteen rows, more than the box
    // lists.
    cItemData* blade = ItemWorld::equipment("Blade", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    cRecipeData* forge = nullptr;
    const std::vector<cItemData*> ings{salt};
    const std::vector<int> one{1};
    R::cr(forge, cooking, 10, nullptr, false, true, 0, blade, &ings, &one, nullptr, 0, 0, "", R::BASETYPE_GENERIC,
          nullptr, 50);
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    struct Case {
        const char* name;
        std::function<void()> play;
        Rows want;
    };
    // The lambdas hold references to the fixture and run later, in the loop below, one after
    // another on the same window and bag.
    const std::vector<Case> cases = {
        {"missing meat: what one stew needs",
         [&] {
             world.give(meat, 3);
             prepare({meat}, 2);
             cGameChanger::craft_StartCrafting(&window);
         },
         Rows{{"Meat", 2}}},
        {"a stacking result: one row of all that was made",
         [&] {
             world.give(meat, 8);
             prepare({meat}, 4);
             cGameChanger::craft_StartCrafting(&window);
             // Four attempts at 0.45 a second end after about 9 seconds, well inside this time.
             run(window.mRecipeActivity, 30.0f);
             cGameChanger::craft_CollectItemsAndReset(&window);
         },
         Rows{{"Stew", 4}}},
        {"fifteen single blades: the first ten rows",
         [&] {
             world.give(salt, 15);
             prepare({salt}, 15);
             cGameChanger::craft_StartCrafting(&window);
             run(window.mRecipeActivity, 200.0f);
             cGameChanger::craft_CollectItemsAndReset(&window);
         },
         Rows(10, {"Blade", 1})},
        {"a cancelled stew: the result and the meat it still held",
         [&] {
             world.give(meat, 10);
             prepare({meat}, 5);
             cGameChanger::craft_StartCrafting(&window);
             // One attempt takes about 2.2 seconds, so exactly one is done at 2.5. It used two of
             // the ten meat, and eight come back.
             run(window.mRecipeActivity, 2.5f);
             cGameChanger::craft_CancelCrafting(&window);
             cGameChanger::craft_CollectItemsAndReset(&window);
         },
         Rows{{"Stew", 1}, {"Meat", 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, getCurrent could still return the box of the case before.
        cWindow_Message::resetAll();
        // The refused case leaves its three meat in the bag; emptying both kinds keeps the next
        // case's counts right.
        world.hero.mInventory->removeQuantity(meat, carried(meat), false, false);
        world.hero.mInventory->removeQuantity(salt, carried(salt), false, false);
        c.play();
        const cWindow_Message_Entry* e = cWindow_Message::getCurrent();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(listed(e), c.want);
    }
}

TEST_F(Crafting, EverySlotsBakedQuantityIsCheckedExtraIngredientsIncluded) {
    cRecipeData* salted = nullptr;
    const std::vector<cItemData*> ings{meat}, extras{salt};
    const std::vector<int> one{1};
    // This recipe names salt as an extra, so meat and salt together resolve to it and not to the
    // fixture's plain stew.
    R::cr(salted, cooking, 1, nullptr, true, true, 0, stew, &ings, &one, &extras, 0, 0, "", R::BASETYPE_GENERIC,
          nullptr, 50);
    world.give(meat, 10);
    world.give(salt, 1);
    prepare({meat, salt}, 3);
    ASSERT_EQ(window.mRecipeResolvedCurrent, salted);
    // The window bakes one salt per item; a save edited or a drop elsewhere can leave fewer.
    window.mItemDataSlots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[1] = 3;
    cGameChanger::craft_StartCrafting(&window);
    EXPECT_EQ(window.mRecipeActivity, nullptr);
    // The checks finish before anything is taken: the meat would have been enough and still stays
    // in the bag.
    EXPECT_EQ(carried(meat), 10);
    EXPECT_EQ(carried(salt), 1);
    EXPECT_NE(cWindow_Message::getCurrent()->mDescription.find(salt->getName_WithQuantity(3)), std::string::npos);
}

TEST_F(Crafting, APointsBasedCraftTakesItsRequiredExtraOnceAsABooster) {
    cItemData* ore = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Ore");
    ore->createCraftData()->set({cooking}, 1, 1.0f);
    cItemData* flux = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "Flux");
    const std::vector<cSkillData*> cookingOnly{cooking};
    flux->createCraftData()->setAs_EXTRAINGREDIENTTHATISREQUIRED(1.0f, &cookingOnly);
    cRecipeData* ingot = nullptr;
    const std::vector<cItemData*> extras{flux};
    // No fixed ingredient list here: the recipe asks for ten points per stew and gets them from
    // whatever points the slots supply.
    R::cr(ingot, cooking, 1, nullptr, true, true, 0, stew, nullptr, nullptr, &extras, 1, 10.0f, "",
          R::BASETYPE_POINTSBASED, nullptr, 50);
    // Set after the recipe is made and before prepare, so that resolving the slots already sees
    // the flux as required.
    ingot->mExtraIngredientsThatsFlexible_AtLeastOneIsRequired = true;
    world.give(ore, 4);
    world.give(flux, 3);
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    prepare({ore, flux}, 4);
    ASSERT_EQ(window.mRecipeResolvedCurrent, ingot);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(carried(flux), 2) << "one for the whole craft";
    EXPECT_EQ(carried(ore), 0);
    // Four stews at ten points each. All four ore went in to cover them, hence the empty bag
    // above.
    EXPECT_FLOAT_EQ(a->mMinigame_CurrentPointsLeft, 40.0f);
    run(a, 60.0f);
    ASSERT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);
    // Each attempt takes ten points: the ore the craft still holds keeps just fewer than it owes.
    cGameChanger::craft_CollectItemsAndReset(&window);
    EXPECT_EQ(carried(stew), 4);
    EXPECT_EQ(carried(flux), 2) << "the booster is not given back";
    // The points are used up exactly, so there is no ore left to hand back.
    EXPECT_EQ(carried(ore), 0);
}

TEST_F(Crafting, TheStarterGetsTheExperienceWhenTheOtherPlayerCollects) {
    world.give(meat, 4);
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    prepare({meat}, 2);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    run(a, 10.0f);
    ASSERT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);

    cEntity second;
    second.setAsPlayer();
    second.mIsActive = true;
    second.mPlayerData->setPlayerType(cPlayerData::TYPE_PLAYER_2);
    // Points at a local entity, which is gone once the case ends; TearDown clears the entry.
    cGameSaveManager::mPlayerEntitiesInGameSave[1] = &second;
    cPlayer* seat2 = cPlayer::staticContainer_CreateNewPlayer();
    seat2->setCurrentlyControllingEntity(&second, false);
    cWindow_Crafting window2(true);
    window2.mLinkedPlayer = seat2;
    // Ties the second window to the running craft directly, without opening the station through
    // the rules.
    window2.mRecipeActivity = a;
    ASSERT_TRUE(window.mIsActive);
    ASSERT_EQ(window.mRecipeActivity, a);
    // The collecting window decides who gets the items, while the experience follows the player
    // type the activity stored when it started.
    cGameChanger::craft_CollectItemsAndReset(&window2);
    EXPECT_EQ(second.mInventory->getQuantity(stew), 2);
    // The starter's window that showed the craft forgets it and closes.
    EXPECT_EQ(window.mRecipeActivity, nullptr);
    EXPECT_FALSE(window.mIsActive);
    EXPECT_TRUE(window2.craftState_IsWaiting());
    EXPECT_GT(world.data()->skill_Get(cooking)->mEXP, 0.0f);
    EXPECT_EQ(second.mPlayerData->skill_Get(cooking)->mEXP, 0.0f);
    EXPECT_NE(cWindow_Message::getCurrent()->mDescription.find(world.data()->mPlayerName), std::string::npos);
    // The seats are static and seat2 controls a local entity, so they are cleared while that
    // entity is still alive.
    cPlayer::staticContainer_Clear();
}

TEST_F(Crafting, MasteryGivesTheRewardOnceTheMadeCountReachesItsTotal) {
    cReward mastery(stew, 3);
    recipe->mRewardOnMastered = &mastery;
    recipe->mTotalNeededForMastery = 5;
    cPlayerData* d = world.data();
    // Three of the five needed: counted, but no reward yet.
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, recipe, 3);
    EXPECT_EQ(d->mRewardsPending_Total, 0);
    // 3 + 3 would make 6. The count stops at the total of 5, and reaching it hands out the reward.
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, recipe, 3);
    EXPECT_EQ(recipe->mNumberSuccessfullyCreated, 5);
    ASSERT_EQ(d->mRewardsPending_Total, 1);
    EXPECT_EQ(d->mRewardsPending[0], &mastery);
    // A mastered recipe neither counts on nor gives its reward again.
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, recipe, 3);
    EXPECT_EQ(recipe->mNumberSuccessfullyCreated, 5);
    EXPECT_EQ(d->mRewardsPending_Total, 1);
    // The reward is a local of this case, so the recipe and the pending list must both let go of
    // it before it is destroyed.
    recipe->mRewardOnMastered = nullptr;
    d->rewardsPending_ResetToEmpty();
}

TEST_F(Crafting, StationsAtTheSameTileOnTwoMapsKeepTheirOwnCrafts) {
    world.give(meat, 4);
    prepare({meat}, 2);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cRecipeActivity::findFromMapPosition(stationPos), a);
    // The search compares tiles and not exact coordinates: 5.6, 5.4 lies on the same tile as 5.5,
    // 5.5. The map has to match as well.
    EXPECT_EQ(cRecipeActivity::findFromMapPosition(cMapPosition(5.6f, 5.4f, 0)), a);
    EXPECT_EQ(cRecipeActivity::findFromMapPosition(cMapPosition(5.5f, 5.5f, 1)), nullptr);
    // The same tile on map 1 opens its own, waiting station.
    cMapPosition otherPos{5.5f, 5.5f, 1};
    cMapObject other;
    other.mMapObjectData = &cookerType;
    other.mMapPosition = &otherPos;
    // Opening another station only unties the window from the running craft; the craft itself
    // stays in the pool for the return below.
    cGameChanger::craft_ShowWindow(&world.hero, &other);
    EXPECT_EQ(window.mRecipeActivity, nullptr);
    EXPECT_EQ(window.mCraftState, cWindow_Crafting::CRAFTSTATE_WAITING);
    // Back at the first station, its craft shows again.
    cGameChanger::craft_ShowWindow(&world.hero, &station);
    EXPECT_EQ(window.mRecipeActivity, a);
    EXPECT_EQ(window.mCraftState, cWindow_Crafting::CRAFTSTATE_CRAFTING);
    // The pool reuses a released craft and grows past its first fifteen.
    std::vector<cRecipeActivity*> handed;
    for (int i = 0; i < 20; i++) {
        cRecipeActivity* f = cRecipeActivity::findFree();
        // Marks the entry as taken. Without it the next findFree could hand out the same one
        // again.
        f->setActive(true);
        handed.push_back(f);
    }
    // The twenty taken here and the cooking craft that is still active.
    EXPECT_EQ(cRecipeActivity::mRecipeActivityContainerTotal, 21);
    // All other entries are active, so the released one is the single free place and the pool has
    // no need to grow.
    handed[3]->setActive(false);
    EXPECT_EQ(cRecipeActivity::findFree(), handed[3]);
    // Empties the whole pool, the running craft included. Neither a nor the handed pointers may be
    // used from here on.
    cRecipeActivity::resetToEmpty_ForNewGame();
    EXPECT_EQ(cRecipeActivity::mRecipeActivityContainerTotal, 0);
    EXPECT_EQ(cRecipeActivity::findFromMapPosition(stationPos), nullptr);
}

TEST_F(Crafting, ACraftWhereEveryAttemptFailsEndsWithTheFailureBoxAndStillGivesItsExperience) {
    world.give(meat, 6);
    prepare({meat}, 3);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    // Forced after the start, because starting the craft sets both values itself.
    a->mMinigame_BaseChanceOfSuccess = 0;
    a->mMinigame_CurrentOneChanceOfSuccessMult = 0;
    const float per = a->mSkillExpReward_ExpPerAttemptCalc;
    // Three attempts take about 6.7 seconds, so the craft ends by itself and isn't cancelled.
    run(a, 20.0f);
    ASSERT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);
    EXPECT_EQ(a->mQuantityFailed, 3);
    // A failed attempt earns a third of a success's experience, give or take a tenth.
    const float accrued = a->mSkillExpReward_FromAttempts;
    // Each draw stays within a tenth of its value, so the sum of three stays within a tenth as
    // well and the bounds hold for any seed.
    EXPECT_GE(accrued, 3 * 0.34f * per * 0.9f);
    EXPECT_LE(accrued, 3 * 0.34f * per * 1.1f);
    cGameChanger::craft_CollectItemsAndReset(&window);
    // The base of 80 per attempt is paid for failures too, because the craft ran to its end; a
    // cancel would lose it.
    EXPECT_NEAR(world.data()->skill_Get(cooking)->mEXP, accrued + 80.0f * 3, 1e-2f);
    EXPECT_EQ(carried(meat), 0) << "failed attempts use their ingredients too";
    const cWindow_Message_Entry* e = cWindow_Message::getCurrent();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mTitle, cLanguage::GUI_MESSAGE_TITLE_FAILED);
    // The skill began at zero experience, so its value now equals the gain the box has to name.
    EXPECT_EQ(e->mDescription,
              "制作失败!\n" + cLanguage::skill_Experience_GainGeneric(cooking, world.data()->skill_Get(cooking)->mEXP));
    EXPECT_EQ(carried(stew), 0);
}

TEST_F(Crafting, ABoosterNoLongerCarriedLeavesItsSlotAndTheCraftGoesOnWithoutIt) {
    world.give(meat, 4);
    world.give(spice, 1);
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    prepare({meat, spice}, 2);
    ASSERT_EQ(window.mItemDataSlots.mItemDataSlot[1], spice);
    // The spice goes between placing it and pressing Start.
    world.hero.mInventory->removeQuantity(spice, 1, false, false);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    // A missing booster is dropped from its slot and the craft starts anyway, while a missing
    // ingredient refuses the whole start.
    EXPECT_EQ(window.mItemDataSlots.mItemDataSlot[1], nullptr);
    EXPECT_FLOAT_EQ(a->mBuff_YieldDoubleChance, 0.0f);
    run(a, 20.0f);
    cGameChanger::craft_CollectItemsAndReset(&window);
    const cWindow_Message_Entry* e = cWindow_Message::getCurrent();
    ASSERT_NE(e, nullptr);
    // rfind with position 0 tests whether the text begins with this. The x2 also shows that
    // nothing was doubled without the spice.
    EXPECT_EQ(e->mDescription.rfind("你制作了" + stew->getName() + " x2", 0), 0u) << e->mDescription;
}

TEST_F(Crafting, TheRecipesUniqueBuffGrowsWithTheSkillAndEachItemGetsItsOwnDrawnCopy) {
    cItemData* blade = ItemWorld::equipment("Blade", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    recipe->mResult = blade;
    recipe->mUniqueItemBuffToGiveItems = cBuff::TYPE_ELEMENTAL_MOD_ATTACK;
    recipe->mUniqueItemBuffToGiveItems_FinalAmountMult = 2.0f;
    meat->mCraftData_CanBeNull->mPotency = 3.0f;
    world.give(meat, 4);
    // Has to listen before the start, as that is when the buff amount is worked out and logged.
    testsupport::LogCapture log;
    const float potencyBefore = meat->mCraftData_CanBeNull->mPotency;
    prepare({meat}, 2);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->mBuff_UniqueItemBuffsToGiveItem_Total, 1);
    // potency 3 x (max(0.05, 10/100) + 0.5) x 2
    EXPECT_NEAR(a->mBuff_UniqueItemBuffsToGiveItem[0].mAmount, 3.0f * 0.6f * 2.0f, 1e-4f);
    EXPECT_GT(log.countHolding("Buff amount added ="), 0u);
    const float amount = a->mBuff_UniqueItemBuffsToGiveItem[0].mAmount;
    // Raised after the start, which sets both, so that the two attempts give two blades.
    a->mMinigame_BaseChanceOfSuccess = a->mMinigame_CurrentOneChanceOfSuccessMult = 1.0f;
    run(a, 60.0f);
    ASSERT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);
    cGameChanger::craft_CollectItemsAndReset(&window);
    int blades = 0;
    for (int i = 0; i < world.hero.mInventory->mTotalInArray; i++) {
        const cItem* it = world.hero.mInventory->mItem[size_t(i)].get();
        // The bag's array also keeps places that are not in use, so these are skipped before the
        // item is looked at.
        if (!it->mPooled_IsActive || it->mItemData != blade) continue;
        blades++;
        ASSERT_TRUE(it->mUnique_Buffs);
        ASSERT_EQ(it->mUnique_Buffs->size(), 1u);
        // The blades draw their own amounts within 15 percent: from 3.6 that gives 3.06 to 4.14.
        EXPECT_GE((*it->mUnique_Buffs)[0].mAmount, amount * 0.85f - 1e-4f);
        EXPECT_LE((*it->mUnique_Buffs)[0].mAmount, amount * 1.15f + 1e-4f);
    }
    EXPECT_EQ(blades, 2);
    // The potency was changed on the kind itself, so the old value is put back.
    meat->mCraftData_CanBeNull->mPotency = potencyBefore;
}

TEST_F(Crafting, AnErraticSkillRedrawsTheCursorsSpeedOnTheQuarterSecondTick) {
    // The skill comes from the static database and is shared, so the amount is set back to zero at
    // the end.
    cooking->mCrafting_MinigameSparadicBehaviourAmount = 0.5f;
    world.give(meat, 20);
    prepare({meat}, 10);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    // A reference into the game's static tick flags. Writing it decides by hand whether a quarter
    // second has just passed, and the old value is restored below.
    bool& tick = cUtil::mUniversalTimeLeft_ActiveThisFrame[cUtil::mUniversalTimeLeft_250ms];
    const bool before = tick;
    tick = true;
    // Erratic by 0.5: between 1 - 0.56 x 0.5 and 1.5.
    for (int i = 0; i < 30; i++) {
        a->updateManual(FRAME);
        EXPECT_GE(a->mMinigame_Cursor_SpeedFluctuationAmount, 0.72f - 1e-5f);
        EXPECT_LE(a->mMinigame_Cursor_SpeedFluctuationAmount, 1.5f + 1e-5f);
    }
    // Between ticks the last drawn speed must stay as it is, otherwise the cursor would jitter on
    // each frame.
    tick = false;
    const float kept = a->mMinigame_Cursor_SpeedFluctuationAmount;
    a->updateManual(FRAME);
    EXPECT_FLOAT_EQ(a->mMinigame_Cursor_SpeedFluctuationAmount, kept);
    tick = before;
    cooking->mCrafting_MinigameSparadicBehaviourAmount = 0;
}

TEST_F(Crafting, TheChanceDrainsOnTheBandsEdgesAndBeyondOnly) {
    world.give(meat, 20);
    prepare({meat}, 10);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    struct C {
        float at;
        bool drains;
    };
    for (C c : {C{0.18f, true}, C{0.19f, false}, C{0.87f, false}, C{0.88f, true}}) {
        // Reset for each row, so a drain in one doesn't lower the start of the next.
        a->mMinigame_CurrentOneChanceOfSuccessMult = 0.5f;
        a->mMinigamePercChanger.mCurrent = c.at;
        a->mMinigamePercChanger.mTarget = c.at;
        // Without this floor the cursor would sink during the update and could leave the edge
        // being tested.
        a->mMinigame_Cursor_MinAmount = c.at; // resting there
        a->updateManual(0.1f);
        // A tenth of a second costs 0.007, a rate of 0.07 a second. The edges 0.18 and 0.88
        // themselves drain; 0.19 and 0.87 do not.
        EXPECT_NEAR(a->mMinigame_CurrentOneChanceOfSuccessMult, c.drains ? 0.5f - 0.007f : 0.5f, 1e-5f) << c.at;
    }
}

TEST_F(Crafting, AStationTheOtherPlayerHasOpenAndNoCraftRunsAtIsRefusedWithAQuickMessage) {
    cEntity second;
    second.setAsPlayer();
    second.mIsActive = true;
    second.mPlayerData->setPlayerType(cPlayerData::TYPE_PLAYER_2);
    cPlayer* seat2 = cPlayer::staticContainer_CreateNewPlayer();
    seat2->setCurrentlyControllingEntity(&second, false);
    seat2->mIsActive_ = true;
    cWindow_Crafting window2(true);
    window2.mLinkedPlayer = seat2;
    cGameChanger::craft_ShowWindow(&second, &station);
    // Marks the second window as open by hand; with its remembered position this is what makes the
    // station count as in use.
    window2.mIsActive = true;
    ASSERT_TRUE(window2.mMapPosition_Source_Mem.isInRange(stationPos, 0.2f, 0.2f));
    // The quick message is created under the GUI, so the root is made first.
    cGUITemplates::createGUIRoot();
    cWindow_QuickMessage::createInScene();
    // No craft runs at the station, so there is nothing for the hero to share, and the request
    // ends in the message.
    cGameChanger::craft_ShowWindow(&world.hero, &station);
    ASSERT_NE(cWindow_QuickMessage::mSpecificClassInstance, nullptr);
    EXPECT_EQ(cWindow_QuickMessage::mSpecificClassInstance->mText, cLanguage::PLAYER_OTHERPLAYERISUSINGTHIS);
    EXPECT_FALSE(window.mIsActive) << "the window stays shut";
    pf::Object::destroyAllNow();
    cPlayer::staticContainer_Clear();
}

// Each booster kind does its own thing when the craft starts: yield and success rate add their potency, an
// elemental one gives the result its element as a unique buff, against the weapon's attack or the armour's defence.
TEST_F(Crafting, EachBoosterKindAppliesItsOwnEffectWhenTheCraftStarts) {
    // The element pointers are static and filled by the local database below. They are reset
    // before loading and again at the end, so no other case sees them.
    DBElementBH::resetAllForTest();
    DBElementBH elements;
    elements.loadDatabase();
    ASSERT_NE(DBElementBH::rPhysical, nullptr);
    cItemData* blade = ItemWorld::equipment("Blade", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    // The element takes half of the result's physical amount, following the booster's potency of
    // 0.5: 10 from the blade's 20 and 4 from the helm's 8.
    blade->crItemBuffs(cBuff::crElementModAttack(DBElementBH::rPhysical, 20));
    cItemData* helm = ItemWorld::equipment("Helm", DBEquipSlotBH::ID_RING_0);
    helm->crItemBuffs(cBuff::crElementModDefence(DBElementBH::rPhysical, 8));
    cItemData* sure = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "Lucky herb");
    sure->createCraftData()->setAsBuff({cooking}, R::CRAFTBUFF_SUCCESSRATE, 0.5f);
    cItemData* fire = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "Ember");
    fire->createCraftData()->setAsBuff({cooking}, R::CRAFTBUFF_ELEMENTALBUFF, 0.5f);
    fire->mCraftData_CanBeNull->mElement_CanBeNull = DBElementBH::rFire;
    struct Case {
        const char* name;
        cItemData* booster;
        cItemData* result;
        float yield, successMult;
        int buffType;
        float buffAmount;
    };
    // A buff type of -1 stands for a row that expects no unique buff. The success multiplier is 1
    // plus the potency, so 0.5 gives 1.5.
    const Case cases[] = {
        {"yield", spice, stew, 1.0f, 1.0f, -1, 0},
        {"success rate", sure, stew, 0.0f, 1.5f, -1, 0},
        {"elemental on a weapon", fire, blade, 0.0f, 1.0f, cBuff::TYPE_ELEMENTAL_MOD_ATTACK, 10.0f},
        {"elemental on armour", fire, helm, 0.0f, 1.0f, cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one station position, so an activity left from the row before would be
        // found again there.
        cRecipeActivity::resetAllForTest();
        recipe->mResult = c.result;
        world.give(meat, 2);
        world.give(c.booster, 1);
        prepare({meat, c.booster}, 1);
        cGameChanger::craft_StartCrafting(&window);
        cRecipeActivity* a = window.mRecipeActivity;
        ASSERT_NE(a, nullptr);
        EXPECT_FLOAT_EQ(a->mBuff_YieldDoubleChance, c.yield);
        EXPECT_FLOAT_EQ(a->mBuff_SuccessRateMult, c.successMult);
        ASSERT_EQ(a->mBuff_UniqueItemBuffsToGiveItem_Total, c.buffType < 0 ? 0 : 1);
        if (c.buffType >= 0) {
            const cBuff& b = a->mBuff_UniqueItemBuffsToGiveItem[0];
            EXPECT_EQ(b.mType, c.buffType);
            EXPECT_FLOAT_EQ(b.mAmount, c.buffAmount);
            // The buff stores its element as an index in the database, not as a pointer.
            EXPECT_EQ(b.mCustomInt1, DBElementBH::rFire->mIndexInDatabase);
        }
        // Ends the craft without an attempt and returns the meat, which is then removed so the
        // next row starts without any.
        cGameChanger::craft_CancelCrafting(&window);
        cGameChanger::craft_CollectItemsAndReset(&window);
        world.hero.mInventory->removeQuantity(meat, carried(meat), false, false);
    }
    recipe->mResult = stew;
    DBElementBH::resetAllForTest();
}

// A recipe's give-a-status buff scales its strength and chance with the potency; arrows never take a unique buff.
TEST_F(Crafting, ARecipesStatusBuffScalesWithThePotencyAndArrowsTakeNone) {
    // The 2.0 comes back as mCustomFloat1 and the 0.5 as mProbability_, the two values the potency
    // scales.
    auto status = std::make_shared<cAction>(800, 0, 2.0f, nullptr, 0, 0.5f, nullptr);
    recipe->mUniqueItemBuffToGiveItems = cBuff::TYPE_ELEMENTAL_MOD_ATTACK;
    recipe->mUniqueItemBuffToGiveItems_Action = status;
    cItemData* blade = ItemWorld::equipment("Blade", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    cItemData* arrow = ItemWorld::equipment("Arrow", DBEquipSlotBH::ID_AMMO_ARROW);
    const float potencyBefore = meat->mCraftData_CanBeNull->mPotency;
    meat->mCraftData_CanBeNull->mPotency = 1.0f;
    for (auto [result, buffs] : {std::pair{blade, 1}, std::pair{arrow, 0}}) {
        SCOPED_TRACE(result->mItemName);
        cRecipeActivity::resetAllForTest();
        recipe->mResult = result;
        world.give(meat, 2);
        prepare({meat}, 1);
        cGameChanger::craft_StartCrafting(&window);
        cRecipeActivity* a = window.mRecipeActivity;
        ASSERT_NE(a, nullptr);
        // The recipe asks for a buff in both rows, but the arrow's ammunition slot keeps it from
        // getting one.
        ASSERT_EQ(a->mBuff_UniqueItemBuffsToGiveItem_Total, buffs);
        if (buffs > 0) {
            // Potency 1 at skill 10: 1 x (0.1 + 0.5).
            const cBuff& b = a->mBuff_UniqueItemBuffsToGiveItem[0];
            ASSERT_NE(b.mActionOnHit, nullptr);
            // Scaling works on the copy: 2.0 x 0.6 = 1.2 and 0.5 x 0.6 = 0.3. Scaling the template
            // itself would shrink it again with each craft.
            EXPECT_NE(b.mActionOnHit.get(), status.get()) << "a copy, the template stays";
            EXPECT_NEAR(b.mActionOnHit->mCustomFloat1, 2.0f * 0.6f, 1e-4f);
            EXPECT_NEAR(b.mActionOnHit->mProbability_, 0.5f * 0.6f, 1e-4f);
            EXPECT_FLOAT_EQ(status->mCustomFloat1, 2.0f);
        }
        cGameChanger::craft_CancelCrafting(&window);
        cGameChanger::craft_CollectItemsAndReset(&window);
    }
    meat->mCraftData_CanBeNull->mPotency = potencyBefore;
    recipe->mResult = stew;
    // -1 turns the recipe's own buff off again.
    recipe->mUniqueItemBuffToGiveItems = -1;
    recipe->mUniqueItemBuffToGiveItems_Action = nullptr;
}

// The developer's immortal switch makes crafts a hundred times faster and counts ten more in the journal.
TEST_F(Crafting, TheImmortalSwitchCraftsAHundredTimesFasterAndCountsTenMore) {
    world.give(meat, 4);
    prepare({meat}, 2);
    // Must be on before the start, where the speed is set: 0.45 x 100 = 45.
    cGameSettings::CHEAT_IMMORTAL = true;
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->mMinigame_CraftSpeedMult, 45.0f, 1e-3f);
    // One made item and the extra ten give 11.
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, recipe, 1);
    // Switched off ahead of the last check, as the flag is global and would speed up other cases.
    cGameSettings::CHEAT_IMMORTAL = false;
    EXPECT_EQ(recipe->mNumberSuccessfullyCreated, 11);
    recipe->mNumberSuccessfullyCreated = 0;
}

// A made item with unique-buff slots may gain one more, in about three tries of ten at a sure chance, when the
// recipe allows it; never by more than one, never from none.
TEST_F(Crafting, AMadeItemGainsAUniqueBuffSlotOnlyWhenTheRecipeAllowsIt) {
    cItemData* blade = ItemWorld::equipment("Blade", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    recipe->mResult = blade;
    recipe->mUniqueItemBuffToGiveItems = cBuff::TYPE_ELEMENTAL_MOD_ATTACK;
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    struct Case {
        const char* name;
        bool allowed;
        int slots;
        bool someRaised;
    };
    for (const Case& c : {Case{"allowed", true, 2, true}, Case{"not allowed", false, 2, false},
                          Case{"an item without slots", true, 0, false}}) {
        SCOPED_TRACE(c.name);
        cRecipeActivity::resetAllForTest();
        // Blades from the row before would otherwise be counted again and spoil the total of
        // twenty.
        world.hero.mInventory->removeQuantity(blade, world.hero.mInventory->getQuantity(blade), false, false);
        recipe->mCanIncreaseMaxUniqueBuffSlots = c.allowed;
        // Written to the kind before the craft, since new blades take their number of slots from
        // it.
        blade->mUnique_Buffs_MaxSlots_Default = c.slots;
        world.give(meat, 40);
        prepare({meat}, 20);
        cGameChanger::craft_StartCrafting(&window);
        ASSERT_NE(window.mRecipeActivity, nullptr);
        // Long enough for twenty attempts; the check after it stops the row if the craft is still
        // running.
        run(window.mRecipeActivity, 400.0f);
        ASSERT_TRUE(window.craftState_IsComplete());
        cGameChanger::craft_CollectItemsAndReset(&window);
        int raised = 0, made = 0;
        for (int i = 0; i < world.hero.mInventory->mTotalInArray; i++) {
            const cItem* it = world.hero.mInventory->mItem[size_t(i)].get();
            if (!it->mPooled_IsActive || it->mItemData != blade) continue;
            made++;
            EXPECT_LE(it->mUnique_Buffs_MaxSlots, c.slots + 1);
            raised += it->mUnique_Buffs_MaxSlots > c.slots;
        }
        ASSERT_EQ(made, 20);
        // At three in ten, twenty blades without a single raise would be a chance of about 0.0008,
        // and all twenty raised is rarer still. The bounds therefore hold without naming an exact
        // count.
        if (c.someRaised) {
            EXPECT_GT(raised, 0);
            EXPECT_LT(raised, 20);
        } else {
            EXPECT_EQ(raised, 0);
        }
    }
    // Gives the recipe back its stew and switches off the buff and the slot raise.
    recipe->mResult = stew;
    recipe->mUniqueItemBuffToGiveItems = -1;
    recipe->mCanIncreaseMaxUniqueBuffSlots = false;
}

} // namespace

TEST_F(Crafting, ASlowNonStackingCraftIsClampedAndStartsFromItsSetUpValues) {
    world.give(meat, 25);
    // Ten levels below the recipe, which together with a result that doesn't stack pushes the
    // speed down to its floor.
    world.data()->skill_Get(cooking)->mLevel = 0;
    stew->mDoesStack = false;
    prepare({meat}, 2);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    // At this speed one attempt lasts 25 seconds.
    EXPECT_NEAR(a->mMinigame_CraftSpeedMult, 0.04f, 1e-5f);
    // With a base chance of 0.5, for example, an attempt would be worth 35 + 0.5 x 110 = 90.
    EXPECT_NEAR(a->mSkillExpReward_ExpPerAttemptCalc, 35.0f + a->mMinigame_BaseChanceOfSuccess * 11.0f * 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a->mSkillExpReward_Base, 80.0f);
    EXPECT_FLOAT_EQ(a->mMinigame_CurrentOneChanceOfSuccessMult, a->mMinigame_BaseChanceOfSuccess);
    EXPECT_FLOAT_EQ(a->mBar_Threshold_TooLow, 0.18f);
    EXPECT_FLOAT_EQ(a->mBar_Threshold_TooHigh, 0.88f);
    // A sure craft rests its cursor in the middle, so the usual start of 0.77 and the floor of 0
    // apply only below a chance of 1.
    if (a->mMinigame_BaseChanceOfSuccess < 1.0f) {
        EXPECT_FLOAT_EQ(a->mMinigamePercChanger.mCurrent, 0.77f);
        EXPECT_FLOAT_EQ(a->mMinigame_Cursor_MinAmount, 0.0f);
    }
    // A press lifts the target by 0.2 to 0.4 at full speed.
    const float before = a->mMinigamePercChanger.mCurrent;
    a->activityProcessAction();
    // From 0.77 the target lands between 0.97 and 1.0, because the upper bound of 1.17 is cut at
    // the top of the bar.
    EXPECT_GE(a->mMinigamePercChanger.mTarget, std::min(1.0f, before + 0.2f) - 1e-5f);
    EXPECT_LE(a->mMinigamePercChanger.mTarget, std::min(1.0f, before + 0.4f) + 1e-5f);
    EXPECT_FLOAT_EQ(a->mMinigamePercChanger.mSpeed, 1.0f);
    // The stew kind was changed in place, so its stacking is switched back on.
    stew->mDoesStack = true;
}
