#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "items/cItem.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cRecipeHelper.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cReward.h"
#include "platform/Random.h"
#include "saves/cGameSaveManager.h"
#include "support/MessageQueue.h"
#include "ui/messages/cWindow_Message_Entry.h"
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
    itemsfixture::RecordingGameChanger rules;
    ItemWorld world;
    cSkillData* cooking = DBSkillBH::rCraft_Cooking;
    cItemData* meat = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Meat");
    cItemData* salt = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Salt");
    cItemData* spice = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "Spice");
    cItemData* stew = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Stew");
    cRecipeData* recipe = nullptr;
    cMapObjectData cookerType;
    cMapPosition stationPos{5.5f, 5.5f, 0};
    cMapObject station;
    cWindow_Crafting window;

    void SetUp() override {
        meat->createCraftData()->setAsSimpleIngredient({cooking});
        salt->createCraftData()->setAsSimpleIngredient({cooking});
        spice->createCraftData()->setAsBuff({cooking}, R::CRAFTBUFF_YIELD, 1.0f);
        const std::vector<cItemData*> ings{meat};
        const std::vector<int> two{2};
        const std::vector<cItemData*> extra{salt};
        R::cr(recipe, cooking, 10, nullptr, false, true, 0, stew, &ings, &two, nullptr, 0, 0, "", R::BASETYPE_GENERIC,
              nullptr, 50);
        cookerType.mBaseType = DBMapObject::BASETYPE_COOKER;
        station.mMapObjectData = &cookerType;
        station.mMapPosition = &stationPos;
        world.data()->setPlayerType(cPlayerData::TYPE_MAIN_PLAYER);
        world.data()->skill_Get(cooking)->mLevel = 10;
        // The tests read the experience a craft gives; no level-up takes any of it away.
        world.data()->skill_Get(cooking)->mEXPTNL = 1e9f;
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &world.hero;
        window.mLinkedPlayer = world.seat;
        world.seat->mIsActive_ = true;
        pf::Random::global().seed(5);
    }
    void TearDown() override { cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr); }

    // Opens the station, puts the kinds into the slots, resolves them and asks for a quantity. The
    // quantity is set past the window's own clamp, so the craft request's checks are what is tested.
    void prepare(std::vector<cItemData*> kinds, int quantityIn) {
        cGameChanger::craft_ShowWindow(&world.hero, &station);
        int slot = 0;
        for (cItemData* k : kinds) {
            window.setItemSlot_Final(slot++, k, false, true);
            ASSERT_GE(window.mItemDataSlots.getSlotIndexFromItemData(k), 0);
        }
        window.resolveRecipeAndBakeQuantities();
        window.mCurrentRequestedQuantity = quantityIn;
        bool any = false;
        cRecipeHelper::sync_EnsureHasRightAmountOfIngredients(&window, window.mRecipeResolvedCurrent, true, any);
    }
    int64_t carried(cItemData* k) { return world.hero.mInventory->getQuantity(k); }
    static void run(cRecipeActivity* a, float seconds) {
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
    EXPECT_EQ(carried(meat), 5);
    EXPECT_EQ(a->mRecipeItem_Ingredients[0].mQuantityCurrent, 20);
    // Skill 10 against recipe level 10: ((15 x 0.5) - 3) x 0.1 items a second.
    EXPECT_NEAR(a->mMinigame_CraftSpeedMult, 0.45f, 1e-5f);
    EXPECT_EQ(a->mQuantityMax, 10);
    EXPECT_EQ(a->mSourePlayerType_WhoStartedTheCraft, cPlayerData::TYPE_MAIN_PLAYER);

    // Three attempts in a little under 7 seconds; nothing without frame time.
    a->updateManual(0.0f);
    EXPECT_EQ(a->mQuantitySoFar_Int, 0);
    run(a, 6.8f);
    ASSERT_EQ(a->mQuantitySoFar_Int, 3);
    EXPECT_EQ(a->mRecipeItem_Ingredients[0].mQuantityCurrent, 14);
    const int64_t made = a->mRecipeItem_Result.mQuantityCurrent;
    const float attemptExp = a->mSkillExpReward_FromAttempts;
    EXPECT_GT(attemptExp, 0.0f);

    cGameChanger::craft_CancelCrafting(&window);
    EXPECT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);
    EXPECT_EQ(window.mCraftState, cWindow_Crafting::CRAFTSTATE_FINISHED);
    cGameChanger::craft_CollectItemsAndReset(&window);
    EXPECT_EQ(carried(meat), 19);
    EXPECT_EQ(carried(stew), made);
    // Only the attempts' experience: the base is lost with the cancel.
    EXPECT_NEAR(world.data()->skill_Get(cooking)->mEXP, attemptExp, 1e-3f);
    EXPECT_FALSE(a->mIsActive);
    EXPECT_EQ(window.mRecipeActivity, nullptr);
    EXPECT_EQ(window.mCraftState, cWindow_Crafting::CRAFTSTATE_WAITING);
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mTitle,
              made > 0 ? cLanguage::GUI_MESSAGE_TITLE_SUCCESS : cLanguage::GUI_MESSAGE_TITLE_FAILED);
    // The box shows what came out (when anything did) and the 14 meat given back.
    const cWindow_Message_Entry* result = cWindow_Message::getCurrent();
    std::map<const cItemData*, int64_t> shown;
    for (int i = 0; i < result->mItemTotal; i++)
        shown[result->mItemArray[size_t(i)]->mItemData] += result->mItemArray[size_t(i)]->mQuantity;
    std::map<const cItemData*, int64_t> want{{meat, 14}};
    if (made > 0) want[stew] = made;
    EXPECT_EQ(shown, want);
}

TEST_F(Crafting, TheCursorSinksAndDrainsTheChanceUntilThePlayerPushesIt) {
    world.give(meat, 20);
    prepare({meat}, 10);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    const float base = a->mMinigame_BaseChanceOfSuccess;
    ASSERT_GT(base, 0.0f);
    ASSERT_LT(base, 1.0f);
    EXPECT_FLOAT_EQ(a->mMinigamePercChanger.mCurrent, cRecipeActivity::PERCCHANGER_STARTING_TARGET);
    run(a, 2.0f);
    EXPECT_LT(a->mMinigamePercChanger.mCurrent, a->mBar_Threshold_TooLow);
    const float drained = a->mMinigame_CurrentOneChanceOfSuccessMult;
    EXPECT_LT(drained, base);
    a->activityProcessAction();
    EXPECT_EQ(a->mMinigamePercChanger.mSpeed, cRecipeActivity::PERCCHANGER_GOINGUP_SPEED);
    const float before = a->mMinigamePercChanger.mCurrent;
    EXPECT_GE(a->mMinigamePercChanger.mTarget, before + 0.2f);
    run(a, 0.1f);
    EXPECT_GT(a->mMinigamePercChanger.mCurrent, before + 0.05f);
}

TEST_F(Crafting, ASureCraftWithAYieldBoosterMakesTwoEachAndUsesTheBoosterOnce) {
    world.give(meat, 20);
    world.give(spice, 3);
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    prepare({meat, spice}, 10);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    EXPECT_EQ(carried(spice), 2);
    EXPECT_FLOAT_EQ(a->mMinigame_BaseChanceOfSuccess, 1.0f);
    // A sure craft rests in the good band.
    run(a, 3.0f);
    EXPECT_FLOAT_EQ(a->mMinigamePercChanger.mCurrent, 0.5f);
    run(a, 30.0f);
    ASSERT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);
    EXPECT_TRUE(a->mIsCompleteAndNotBeenGUISyncedYet);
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
    window.mCurrentRequestedQuantity = 0;
    cGameChanger::craft_StartCrafting(&window);
    EXPECT_EQ(testsupport::queuedMessages().size(), 2u);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::CRAFT_ERROR_PLEASECHOOSEQUANTITY);
    // A quantity above the cap is cut to 999.
    window.mCurrentRequestedQuantity = 5000;
    cGameChanger::craft_StartCrafting(&window);
    EXPECT_EQ(window.mCurrentRequestedQuantity, 999);
}

// The items a box lists, as kind name and quantity, in order.
std::vector<std::pair<std::string, int64_t>> listed(const cWindow_Message_Entry* e) {
    std::vector<std::pair<std::string, int64_t>> out;
    for (int i = 0; e && i < e->mItemTotal; i++) {
        const cItem* it = e->mItemArray[static_cast<size_t>(i)].get();
        out.emplace_back(it && it->mItemData ? it->mItemData->mItemName : "", it ? it->mQuantity : 0);
    }
    return out;
}

TEST_F(Crafting, CraftBoxesListTheItemsTheyName) {
    using Rows = std::vector<std::pair<std::string, int64_t>>;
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
             run(window.mRecipeActivity, 2.5f);
             cGameChanger::craft_CancelCrafting(&window);
             cGameChanger::craft_CollectItemsAndReset(&window);
         },
         Rows{{"Stew", 1}, {"Meat", 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cWindow_Message::resetAll();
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
    R::cr(ingot, cooking, 1, nullptr, true, true, 0, stew, nullptr, nullptr, &extras, 1, 10.0f, "",
          R::BASETYPE_POINTSBASED, nullptr, 50);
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
    EXPECT_FLOAT_EQ(a->mMinigame_CurrentPointsLeft, 40.0f);
    run(a, 60.0f);
    ASSERT_EQ(a->mState, cRecipeActivity::STATE_FINISHED);
    // Each attempt takes ten points: the ore the craft still holds keeps just fewer than it owes.
    cGameChanger::craft_CollectItemsAndReset(&window);
    EXPECT_EQ(carried(stew), 4);
    EXPECT_EQ(carried(flux), 2) << "the booster is not given back";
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
    cGameSaveManager::mPlayerEntitiesInGameSave[1] = &second;
    cPlayer* seat2 = cPlayer::staticContainer_CreateNewPlayer();
    seat2->setCurrentlyControllingEntity(&second, false);
    cWindow_Crafting window2(true);
    window2.mLinkedPlayer = seat2;
    window2.mRecipeActivity = a;
    cGameChanger::craft_CollectItemsAndReset(&window2);
    EXPECT_EQ(second.mInventory->getQuantity(stew), 2);
    EXPECT_GT(world.data()->skill_Get(cooking)->mEXP, 0.0f);
    EXPECT_EQ(second.mPlayerData->skill_Get(cooking)->mEXP, 0.0f);
    EXPECT_NE(cWindow_Message::getCurrent()->mDescription.find(world.data()->mPlayerName), std::string::npos);
    cPlayer::staticContainer_Clear();
}

TEST_F(Crafting, MasteryGivesTheRewardOnceTheMadeCountReachesItsTotal) {
    cReward mastery(stew, 3);
    recipe->mRewardOnMastered = &mastery;
    recipe->mTotalNeededForMastery = 5;
    cPlayerData* d = world.data();
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, recipe, 3);
    EXPECT_EQ(d->mRewardsPending_Total, 0);
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, recipe, 3);
    EXPECT_EQ(recipe->mNumberSuccessfullyCreated, 5);
    ASSERT_EQ(d->mRewardsPending_Total, 1);
    EXPECT_EQ(d->mRewardsPending[0], &mastery);
    cGameChanger::journal_Crafting_NotifyCreated(nullptr, recipe, 3);
    EXPECT_EQ(recipe->mNumberSuccessfullyCreated, 5);
    EXPECT_EQ(d->mRewardsPending_Total, 1);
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
    EXPECT_EQ(cRecipeActivity::findFromMapPosition(cMapPosition(5.6f, 5.4f, 0)), a);
    EXPECT_EQ(cRecipeActivity::findFromMapPosition(cMapPosition(5.5f, 5.5f, 1)), nullptr);
    // The same tile on map 1 opens its own, waiting station.
    cMapPosition otherPos{5.5f, 5.5f, 1};
    cMapObject other;
    other.mMapObjectData = &cookerType;
    other.mMapPosition = &otherPos;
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
        f->setActive(true);
        handed.push_back(f);
    }
    EXPECT_EQ(cRecipeActivity::mRecipeActivityContainerTotal, 21);
    handed[3]->setActive(false);
    EXPECT_EQ(cRecipeActivity::findFree(), handed[3]);
    cRecipeActivity::resetToEmpty_ForNewGame();
    EXPECT_EQ(cRecipeActivity::mRecipeActivityContainerTotal, 0);
    EXPECT_EQ(cRecipeActivity::findFromMapPosition(stationPos), nullptr);
}

} // namespace

TEST_F(Crafting, ASlowNonStackingCraftIsClampedAndStartsFromItsSetUpValues) {
    world.give(meat, 25);
    world.data()->skill_Get(cooking)->mLevel = 0;
    stew->mDoesStack = false;
    prepare({meat}, 2);
    cGameChanger::craft_StartCrafting(&window);
    cRecipeActivity* a = window.mRecipeActivity;
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->mMinigame_CraftSpeedMult, 0.04f, 1e-5f);
    EXPECT_NEAR(a->mSkillExpReward_ExpPerAttemptCalc, 35.0f + a->mMinigame_BaseChanceOfSuccess * 11.0f * 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a->mSkillExpReward_Base, 80.0f);
    EXPECT_FLOAT_EQ(a->mMinigame_CurrentOneChanceOfSuccessMult, a->mMinigame_BaseChanceOfSuccess);
    EXPECT_FLOAT_EQ(a->mBar_Threshold_TooLow, 0.18f);
    EXPECT_FLOAT_EQ(a->mBar_Threshold_TooHigh, 0.88f);
    if (a->mMinigame_BaseChanceOfSuccess < 1.0f) {
        EXPECT_FLOAT_EQ(a->mMinigamePercChanger.mCurrent, 0.77f);
        EXPECT_FLOAT_EQ(a->mMinigame_Cursor_MinAmount, 0.0f);
    }
    // A press lifts the target by 0.2 to 0.4 at full speed.
    const float before = a->mMinigamePercChanger.mCurrent;
    a->activityProcessAction();
    EXPECT_GE(a->mMinigamePercChanger.mTarget, std::min(1.0f, before + 0.2f) - 1e-5f);
    EXPECT_LE(a->mMinigamePercChanger.mTarget, std::min(1.0f, before + 0.4f) + 1e-5f);
    EXPECT_FLOAT_EQ(a->mMinigamePercChanger.mSpeed, 1.0f);
    stew->mDoesStack = true;
}
