/*
 * Drives a crafting window through its slots and checks which recipe they resolve to, how many
 * items a craft would take from them and how many crafts the inventory allows. The fixture ties
 * the window to one player's seat and cooking skill, and its helpers make item kinds and register
 * recipes. Most tests stock the hero's inventory, place kinds in slots and then read back the
 * resolved recipe, the baked quantities or the computed maximum. Recipes have to exist before the
 * placement that searches for them, and items have to be held before anything is counted or baked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "combat/cFormulaManagerBH.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cRecipeHelper.h"
#include "items/crafting/cWindow_Crafting.h"
#include "support/LogCapture.h"

namespace {
using itemsfixture::ItemWorld;
using R = DBRecipe;

// A waiting cooking window of the main player with six slots.
class CraftWindow : public ::testing::Test {
protected:
    itemsfixture::RecordingGameChanger rules;
    ItemWorld world;
    // Copied from the static once, after world has been constructed; declared above world, it
    // would be read before that constructor has run.
    cSkillData* cooking = DBSkillBH::rCraft_Cooking;
    // Declared last so that it is destroyed first: it is linked to the seat that comes from world.
    cWindow_Crafting window;

    void SetUp() override {
        window.mLinkedPlayer = world.seat;
        window.setModuleAndSkill(0, cooking);
        // The points formula is handed this skill entry and the success chance formula the player
        // data that holds it, so one fixed level keeps the results of both repeatable.
        world.data()->skill_Get(cooking)->mLevel = 20;
    }
    cItemData* ingredient(const std::string& nameIn) {
        cItemData* d = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, nameIn);
        d->createCraftData()->setAsSimpleIngredient({cooking});
        return d;
    }
    cItemData* typed(const std::string& nameIn, int craftTypeIn, float potencyIn) {
        cItemData* d = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, nameIn);
        d->createCraftData()->set({cooking}, craftTypeIn, potencyIn);
        return d;
    }
    cItemData* booster(const std::string& nameIn, int buffIn) {
        cItemData* d = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, nameIn);
        d->createCraftData()->setAsBuff({cooking}, buffIn, 1.0f);
        return d;
    }
    // Counts pair with ingredients by index, so {a, b} with {1, 2} asks for one a and two b per
    // craft. An empty extras list is passed on as null. The vectors are parameters that end with
    // this call, so the helper relies on cr not holding on to their addresses.
    cRecipeData* generic(std::vector<cItemData*> ings, std::vector<int> counts, std::vector<cItemData*> extras = {}) {
        cRecipeData* r = nullptr;
        R::cr(r, cooking, 1, nullptr, false, true, 0, ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Dish"), &ings,
              &counts, extras.empty() ? nullptr : &extras, 0, 0, "", R::BASETYPE_GENERIC, nullptr, 50);
        return r;
    }
    // Has no ingredient lists: any slotted kind of the given craft type supplies points, and
    // requiredIn is the price of one craft. With 100 required, 250 points pay for two.
    cRecipeData* pointsBased(int craftTypeIn, float requiredIn) {
        cRecipeData* r = nullptr;
        R::cr(r, cooking, 1, nullptr, false, true, 0, ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Soup"), nullptr,
              nullptr, nullptr, craftTypeIn, requiredIn, "", R::BASETYPE_POINTSBASED, nullptr, 50);
        return r;
    }
    cItemData* slot(int i) { return window.mItemDataSlots.mItemDataSlot[static_cast<size_t>(i)]; }
    // Holds what the last bake wrote, so a test has to place items or sync before reading it.
    int64_t baked(int i) { return window.mItemDataSlots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[size_t(i)]; }
    // Asks the real formula what a single item is worth at the fixture's skill level, which lets a
    // test state requirements in items and not in absolute points. The matched flag is required by
    // the call but not used here.
    float pointsOfOne(cItemData* d, int priorityIn) {
        bool matched = false;
        return cFormulaManagerBH::craft_CalculateCraftPointsBasedOnItem(d->mCraftData_CanBeNull.get(), 1, priorityIn,
                                                                        world.data()->skill_Get(cooking), matched);
    }
};

TEST_F(CraftWindow, AResolvedRecipeStaysWhileItemsAreAddedUntilTheSlotsAreCleared) {
    cItemData* a = ingredient("A");
    cItemData* b = ingredient("B");
    cRecipeData* onlyA = generic({a}, {1});
    cRecipeData* aAndB = generic({a, b}, {1, 1});
    world.give(a, 5);
    world.give(b, 5);
    ASSERT_TRUE(window.addToAvailableItemSlot(world.hero.mInventory->findFirstItemWithItemData(a)));
    // Only A is in a slot at this point, so the recipe that needs B as well cannot match yet.
    EXPECT_EQ(window.mRecipeResolvedCurrent, onlyA);
    ASSERT_TRUE(window.addToAvailableItemSlot(world.hero.mInventory->findFirstItemWithItemData(b)));
    EXPECT_EQ(window.mRecipeResolvedCurrent, onlyA);
    EXPECT_EQ(baked(0), 1);
    EXPECT_EQ(baked(1), 0) << "B is no ingredient of the resolved recipe";
    // Clearing the slots lets the next placement search again.
    window.resetAllItemData();
    window.syncFull(true, false);
    EXPECT_EQ(window.mRecipeResolvedCurrent, nullptr);
    // The false holds back the recipe search until B is in place too. Searching now would settle
    // on the recipe with A alone, and that one would then stay, as the first half of the test
    // shows.
    window.setItemSlot_Final(0, a, false, true);
    window.setItemSlot_Final(1, b, true, true);
    EXPECT_EQ(window.mRecipeResolvedCurrent, aAndB);
}

TEST_F(CraftWindow, PlacementKeepsAKindInOneSlotRefusesIrrelevantKindsAndSwaps) {
    cItemData* a = ingredient("A");
    cItemData* b = ingredient("B");
    cItemData* stranger = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Stone");
    window.setItemSlot_Final(0, a, false, true);
    // Placing the same kind again moves it: slot 0 is given up for slot 3.
    window.setItemSlot_Final(3, a, false, true);
    EXPECT_EQ(slot(0), nullptr);
    EXPECT_EQ(slot(3), a);
    window.setItemSlot_Final(1, b, false, true);
    window.setItemSlot_Final(1, stranger, false, true);
    EXPECT_EQ(slot(1), nullptr) << "an irrelevant kind empties the slot";
    // Six slots run from 0 to 5, so 6 is the first index outside. B was pushed out of slot 1 just
    // before and stands nowhere else, so finding -1 afterwards means this placement was refused.
    window.setItemSlot_Final(6, b, false, true);
    EXPECT_EQ(window.mItemDataSlots.getSlotIndexFromItemData(b), -1) << "past the station's slots";
    window.setItemSlot_Final(1, b, false, true);
    window.setItemSlot_Swap(1, 3);
    EXPECT_EQ(slot(1), a);
    EXPECT_EQ(slot(3), b);
    window.setItemSlot_Swap(3, 42);
    EXPECT_EQ(slot(3), b) << "a side that is no slot leaves the other unchanged";
    // From the bag: a stranger goes for the first free slot and stays out; with every slot full it lands on slot 0,
    // which it empties.
    world.give(stranger, 1);
    cItem* stone = world.hero.mInventory->findFirstItemWithItemData(stranger);
    // Slot 0 is the free one here, since A stands in 1 and B in 3, so the refusal disturbs neither
    // of them.
    EXPECT_FALSE(window.addToAvailableItemSlot(stone));
    EXPECT_EQ(slot(1), a);
    EXPECT_EQ(slot(3), b);
    std::vector<cItemData*> kinds;
    for (int s = 0; s < window.mItemDataSlots.mCurrentTotalSlots; s++) {
        // Each slot needs a kind of its own, because repeating one would move it and leave its
        // earlier slot empty. A and B are overwritten on the way.
        kinds.push_back(ingredient(("Filler" + std::to_string(s)).c_str()));
        window.setItemSlot_Final(s, kinds.back(), false, true);
    }
    // Asserted because the next step rests on it: with a free slot left, the stranger would aim
    // there and slot 0 would keep its filler.
    ASSERT_EQ(window.mItemDataSlots.getNextEmptySlotIndex(), -1);
    EXPECT_FALSE(window.addToAvailableItemSlot(stone));
    EXPECT_EQ(slot(0), nullptr) << "the refused kind empties its target slot";
    EXPECT_EQ(slot(1), kinds[1]);
}

TEST_F(CraftWindow, TheQuantityStaysBetweenOneAndTheMaximum) {
    window.mCurrentRequestedQuantity_MAX = 7;
    struct Case {
        int from;
        int step;
        int want;
    };
    // Covers both ends and the middle: 5 + 10 = 15 is cut to 7, 5 - 100 = -95 and 1 - 1 = 0 are
    // both raised to 1, 3 + 1 = 4 passes unchanged, and 7 stays put when it is already the
    // maximum.
    for (Case c : {Case{5, 10, 7}, Case{5, -100, 1}, Case{1, -1, 1}, Case{3, 1, 4}, Case{7, 100, 7}}) {
        // Set afresh for each case, so no case builds on the result of the one before.
        window.mCurrentRequestedQuantity = c.from;
        window.setQuantity_Modify(c.step, false);
        EXPECT_EQ(window.mCurrentRequestedQuantity, c.want) << c.from << " " << c.step;
    }
}

TEST_F(CraftWindow, TheMaximumFollowsTheInventoryTheBoostersAndThePoints) {
    cItemData* a = ingredient("A");
    cRecipeData* threeA = generic({a}, {3});
    world.give(a, 10);
    window.setItemSlot_Final(0, a, true, true);
    ASSERT_EQ(window.mRecipeResolvedCurrent, threeA);
    // Ten held at three per craft gives 3, with one A left over. The points argument is 0 and
    // plays no part for a recipe with fixed ingredients.
    EXPECT_EQ(cRecipeHelper::calcMaxQuantityCraftable(threeA, world.hero.mInventory, 0, &window), 3);
    cItemData* fire = booster("Fire", R::CRAFTBUFF_ELEMENTALBUFF);
    world.give(fire, 1);
    window.setItemSlot_Final(1, fire, false, true);
    // The A still allow three crafts, but only one Fire is held, and the smaller limit wins.
    EXPECT_EQ(cRecipeHelper::calcMaxQuantityCraftable(threeA, world.hero.mInventory, 0, &window), 1);
    // A fixed ingredient missing from the slots makes nothing.
    window.setItemSlot_Final(0, nullptr, false, false);
    // The bag still holds ten A, so this shows that holding an ingredient is not enough; it must
    // also stand in a slot.
    EXPECT_EQ(cRecipeHelper::calcMaxQuantityCraftable(threeA, world.hero.mInventory, 0, &window), 0);

    window.resetAllItemData();
    cItemData* meat = typed("Meat", 2, 1.0f);
    cRecipeData* soup = pointsBased(2, 100);
    world.give(meat, 3);
    window.setItemSlot_Final(0, meat, false, true);
    // 250 points at 100 per craft is 2.5, rounded down to 2.
    EXPECT_EQ(cRecipeHelper::calcMaxQuantityCraftable(soup, world.hero.mInventory, 250, &window), 2);
    // The points passed in are taken as they are: three Meat are held, yet 250000 / 100 gives
    // 2500.
    EXPECT_EQ(cRecipeHelper::calcMaxQuantityCraftable(soup, world.hero.mInventory, 250000, &window), 2500)
        << "no 999 cap for points";
    EXPECT_EQ(cRecipeHelper::calcMaxQuantityCraftable(pointsBased(5, 100), world.hero.mInventory, 250, &window), 0)
        << "nothing of the priority craft type";
    // Without an inventory the answer is 0, even though the same points gave 2 above.
    EXPECT_EQ(cRecipeHelper::calcMaxQuantityCraftable(soup, nullptr, 250, &window), 0);
}

TEST_F(CraftWindow, PointsSlotsBakeOnePastWhatThePointsAskFor) {
    // Two slots: A of p points each and B of three times that.
    cItemData* a = typed("A", 2, 1.0f);
    cItemData* b = typed("B", 2, 3.0f);
    world.give(a, 12);
    world.give(b, 5);
    // Used as the unit for every requirement below, so the expected counts hold whatever one A is
    // worth, as long as B is worth three times as much.
    const float p = pointsOfOne(a, 2);
    ASSERT_GT(p, 0);
    struct Case {
        const char* name;
        float required; // in points of one A
        int64_t wantA;
        int64_t wantB;
    };
    // A slot that covers what is left bakes one item past the whole number of items the points ask for, so ten
    // As' worth takes eleven, and B's three points against three left take two.
    for (Case c : {Case{"exactly ten As", 10, 11, 0}, Case{"a part of one more", 10.5f, 11, 0},
                   Case{"all of A, then B", 15, 12, 2}, Case{"all of both", 100, 12, 5}}) {
        // Each pass registers one more soup of the same type. For 10.5 the whole number is 10, so
        // eleven A are taken. For 15, all twelve A leave three, which B covers. For 100,
        // everything held comes to 12 + 5 * 3 = 27, so both slots are used up and the held amounts
        // are the limit.
        cRecipeData* soup = pointsBased(2, c.required * p);
        window.resetAllItemData();
        window.setItemSlot_Final(0, a, false, true);
        window.setItemSlot_Final(1, b, false, true);
        // Chosen by hand, since the soups of earlier passes exist as well and a search could
        // settle on one of them.
        window.setRecipe_DoesntAutoSync(soup, true);
        window.resolveRecipeAndBakeQuantities();
        // Set right before the sync so that the amounts are those of a single craft, whatever the
        // steps above left here.
        window.mCurrentRequestedQuantity = 1;
        // Starts false so that the true checked below can only come from the call.
        bool any = false;
        cRecipeHelper::sync_EnsureHasRightAmountOfIngredients(&window, soup, true, any);
        EXPECT_TRUE(any);
        EXPECT_EQ(baked(0), c.wantA) << c.name;
        EXPECT_EQ(baked(1), c.wantB) << c.name;
    }
}

TEST_F(CraftWindow, AChosenRecipeFillsTheSlotsFromTheInventory) {
    cItemData* a = ingredient("A");
    cItemData* b = ingredient("B");
    cItemData* salt = ingredient("Salt");
    cItemData* pepper = ingredient("Pepper");
    cItemData* spice = booster("Spice", R::CRAFTBUFF_YIELD);
    cRecipeData* r = generic({a, b}, {1, 2}, {salt, pepper});
    world.give(pepper, 2);
    world.give(spice, 1);
    // Put in slot 4 on purpose: the fill below lays the slots out again from the front, and the
    // booster turning up in slot 3 shows that it was carried over and not just left alone.
    window.setItemSlot_Final(4, spice, false, true);
    cRecipeHelper::autoPickItems_FromRecipe(world.hero.mInventory, &window, r);
    // Fixed ones whether held or not, the first held extra, then the remembered booster.
    EXPECT_EQ(slot(0), a);
    EXPECT_EQ(slot(1), b);
    EXPECT_EQ(slot(2), pepper);
    EXPECT_EQ(slot(3), spice);
    EXPECT_EQ(slot(4), nullptr);
    // No extra held: the first of the list stands in, and the held booster takes its place.
    world.hero.mInventory->removeQuantity(pepper, 2, false, false);
    cRecipeHelper::autoPickItems_FromRecipe(world.hero.mInventory, &window, r);
    // Salt would have stood here as the placeholder, so the booster moves up by one and slot 3
    // ends up empty.
    EXPECT_EQ(slot(2), spice);
    EXPECT_EQ(slot(3), nullptr);
    // Without the booster in hand the placeholder stays.
    world.hero.mInventory->removeQuantity(spice, 1, false, false);
    // Spice still stands in slot 2 from the previous fill, but a remembered booster is put back
    // only while it is held, so it disappears from the slots.
    cRecipeHelper::autoPickItems_FromRecipe(world.hero.mInventory, &window, r);
    EXPECT_EQ(slot(2), salt);
    EXPECT_EQ(window.mItemDataSlots.getSlotIndexFromItemData(spice), -1);

    // Points-based: slots fill with the priority craft type in inventory order.
    cItemData* fish1 = typed("Fish1", 3, 1.0f);
    cItemData* fish2 = typed("Fish2", 3, 1.0f);
    cItemData* meat = typed("Meat", 2, 1.0f);
    world.give(fish1, 1);
    // Handed over between the two fish so that the fill has to skip a kind of another craft type;
    // Fish2 must still land in slot 1 without a gap.
    world.give(meat, 1);
    world.give(fish2, 1);
    window.resetAllItemData();
    cRecipeHelper::autoPickItems_FromRecipe(world.hero.mInventory, &window, pointsBased(3, 10));
    EXPECT_EQ(slot(0), fish1);
    EXPECT_EQ(slot(1), fish2);
    EXPECT_EQ(window.mItemDataSlots.getSlotIndexFromItemData(meat), -1);
}

// A points recipe that needs one of its extras: the list picks the last one held, a second one placed replaces
// the first, and the extras held cap the maximum.
TEST_F(CraftWindow, ARequiredExtraStandsInOneSlotAndCapsTheMaximum) {
    cWindow_Crafting& win = window;
    cItemData* stew = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Stew");
    cItemData* ore = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Ore");
    ore->createCraftData()->set({cooking}, 1, 1.0f);
    const std::vector<cSkillData*> cookingOnly{cooking};
    cItemData* flux = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "Flux");
    flux->createCraftData()->setAs_EXTRAINGREDIENTTHATISREQUIRED(1.0f, &cookingOnly);
    cItemData* flux2 = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "Flux2");
    flux2->createCraftData()->setAs_EXTRAINGREDIENTTHATISREQUIRED(1.0f, &cookingOnly);
    cRecipeData* ingot = nullptr;
    const std::vector<cItemData*> extras{flux, flux2};
    // Passes extras without fixed ingredients. Ore has the priority craft type 1 and pays the
    // single point a craft needs, while the two fluxes are the extras.
    R::cr(ingot, cooking, 1, nullptr, true, true, 0, stew, nullptr, nullptr, &extras, 1, 1.0f, "",
          R::BASETYPE_POINTSBASED, nullptr, 50);
    // Set on the finished recipe before any fill or count; this is what makes one of the extras
    // compulsory.
    ingot->mExtraIngredientsThatsFlexible_AtLeastOneIsRequired = true;
    // Ore is plentiful, so the extra is what limits the result, and the fluxes are held in
    // different amounts so that the maximum reveals which one was counted.
    world.give(ore, 50);
    world.give(flux, 3);
    world.give(flux2, 1);
    // Nothing in the slots: the extras are tried from the last of the list.
    cRecipeHelper::autoPickItems_FromRecipe(world.hero.mInventory, &win, ingot);
    // Both fluxes are held, so the order of the list decides: Flux2 comes last and is tried first.
    // The required extra takes slot 0, ahead of the ore.
    EXPECT_EQ(win.mItemDataSlots.mItemDataSlot[0], flux2);
    EXPECT_EQ(win.mItemDataSlots.mItemDataSlot[1], ore);
    // A second required extra replaces the first.
    win.setRecipe_DoesntAutoSync(ingot, true);
    win.setItemSlot_Final(2, flux, false, true);
    EXPECT_EQ(win.mItemDataSlots.mItemDataSlot[0], nullptr);
    EXPECT_EQ(win.mItemDataSlots.mItemDataSlot[2], flux);
    // Has to exist before the calculation, whose log line is counted below.
    testsupport::LogCapture log;
    // 40 points at 1 per craft would allow 40, but each craft needs one Flux and three are held.
    // Flux2 has left the slots, so its single item does not lower the result to 1.
    EXPECT_EQ(cRecipeHelper::calcMaxQuantityCraftable(ingot, world.hero.mInventory, 40.0f, &win), 3);
    // Checks both limits before the smaller one is taken. The text is matched literally, so
    // rewording that log message breaks this test.
    EXPECT_EQ(log.countHolding("NormalQuan = 40, quanByExtraIngredients=3"), 1u);
}

// A success booster in a slot takes one and raises the chance the window shows; it is no ingredient.
TEST_F(CraftWindow, ASuccessBoosterBakesOneAndRaisesTheChanceShown) {
    cItemData* a = ingredient("A");
    cRecipeData* dish = generic({a}, {1});
    cItemData* luck = booster("Luck", R::CRAFTBUFF_SUCCESSRATE);
    world.give(a, 5);
    world.give(luck, 1);
    window.setItemSlot_Final(0, a, true, true);
    ASSERT_EQ(window.mRecipeResolvedCurrent, dish);
    // Read before the booster goes in, because the next placement updates the same field.
    const float plain = window.mChanceOfSuccess;
    ASSERT_GT(plain, 0.0f);
    window.setItemSlot_Final(1, luck, true, true);
    EXPECT_EQ(window.mRecipeResolvedCurrent, dish);
    // A booster made with strength 1.0 is expected to reach the formula as 2.0. Asking the formula
    // itself keeps the test independent of its numbers, and the comparison with the plain chance
    // makes sure the value really rises.
    EXPECT_FLOAT_EQ(window.mChanceOfSuccess, cFormulaManagerBH::craft_GetChanceOfSuccess(dish, world.data(), 2.0f));
    EXPECT_GT(window.mChanceOfSuccess, plain);
    EXPECT_EQ(baked(1), 1);
    // The quantities used for working out the maximum are kept apart from the baked ones, and the
    // booster has to count as one in both.
    EXPECT_EQ(window.mItemDataSlots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[1], 1);
}

} // namespace
