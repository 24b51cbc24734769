/*
 * Checks how the recipe table chooses one recipe for the items lying in a station's crafting
 * slots, and how locks, names, sorted lists and gem fitting behave around that choice. Before each
 * test the fixture fills the table through R::cr, so rows are numbered in call order, and sizes
 * the slots. find() then empties the slots, loads the given items and runs the search. Several
 * tests change locks, levels or craft types between searches, so their steps build on one another
 * and cannot be reordered freely. A search can itself open a lock, which later steps then see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "core/cGameSettings.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/cLock.h"
#include "support/LogCapture.h"

namespace {
using itemsfixture::ItemWorld;
using R = DBRecipe;

// Makes an item kind that belongs to exactly one skill. Craft type and potency only matter to the
// points-based recipes; generic ones go by the item kind.
cItemData* ingredient(const std::string& nameIn, cSkillData* skillIn, int craftTypeIn = 0, float potencyIn = 1.0f) {
    cItemData* d = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, nameIn);
    d->createCraftData()->set({skillIn}, craftTypeIn, potencyIn);
    return d;
}

// Six recipes over two skills: four generic cooking recipes that all take A (one known), one with
// extra ingredients, and two points-based smelting recipes of different priority craft types.
class Recipes : public ::testing::Test {
protected:
    // Must stay the first member. Members are initialised in declaration order, so the world is
    // constructed before the initialisers below read the DBSkillBH pointers and create item kinds.
    ItemWorld world;
    cSkillData* cooking = DBSkillBH::rCraft_Cooking;
    cSkillData* smelting = DBSkillBH::rCraft_Smelting;
    cItemData* a = ingredient("A", cooking);
    cItemData* b = ingredient("B", cooking);
    cItemData* c = ingredient("C", cooking);
    cItemData* x = ingredient("X", cooking);
    cItemData* y = ingredient("Y", cooking);
    cItemData* ore1 = ingredient("Ore of type 1", smelting, 1, 1.0f);
    cItemData* stew = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Stew");
    cItemData* booster = ItemWorld::kind(cItemData::BASETYPE_CRAFTBUFF, "Spice");
    // Each pointer is filled by R::cr through its first argument. Those registered directly start
    // as null so that nothing indeterminate is passed in.
    cRecipeData *known5 = nullptr, *unknown8 = nullptr, *unknown3 = nullptr, *unknown3b = nullptr, *extras = nullptr,
                *points2 = nullptr, *points1 = nullptr;
    cWindow_Crafting_ItemDataSlots slots;

    void SetUp() override {
        booster->createCraftData()->setAsBuff({cooking, smelting}, R::CRAFTBUFF_YIELD, 0.5f);
        // The table is sized before the first row goes in. Ten leaves room for the rows made here
        // and for the one or two that single tests add; a test that adds more than three needs a
        // larger number.
        R::setArraySize(10);
        const std::vector<cItemData*> justA{a};
        const std::vector<int> one{1};
        known5 = generic(cooking, 5, false, &justA);
        unknown8 = generic(cooking, 8, true, &justA);
        unknown3 = generic(cooking, 3, true, &justA);
        unknown3b = generic(cooking, 3, true, &justA);
        const std::vector<cItemData*> justC{c}, xy{x, y};
        // Needs C as a fixed ingredient plus an item from the flexible pair X and Y. It is the
        // fifth row, so its index is 4.
        R::cr(extras, cooking, 1, nullptr, false, true, 0, stew, &justC, &one, &xy, 0, 0, "", R::BASETYPE_GENERIC,
              nullptr, 50);
        // The two smelting rows differ in level (10 and 4) and in preferred craft type (2 and 1)
        // but ask for the same 3.0 points, which lets the tests vary one tie-break at a time.
        R::cr(points2, smelting, 10, nullptr, false, true, 0, stew, nullptr, nullptr, nullptr, 2, 3.0f, "",
              R::BASETYPE_POINTSBASED, nullptr, 50);
        R::cr(points1, smelting, 4, nullptr, false, true, 0, stew, nullptr, nullptr, nullptr, 1, 3.0f, "",
              R::BASETYPE_POINTSBASED, nullptr, 50);
        slots.createArrays(6);
        slots.mCurrentTotalSlots = 6;
    }
    // The list must not be null, since its size is read at once. The parentheses on q matter: they
    // make one quantity of 2 per ingredient, while braces would make a two-element list.
    cRecipeData* generic(cSkillData* s, int level, bool locked, const std::vector<cItemData*>* ings) {
        cRecipeData* r = nullptr;
        const std::vector<int> q(ings->size(), 2);
        R::cr(r, s, level, nullptr, locked, true, 0, stew, ings, &q, nullptr, 0, 0, "", R::BASETYPE_GENERIC, nullptr,
              50);
        return r;
    }
    // Loads the items into slots from index 0 and returns the search's choice, or null when
    // nothing matches. The list may hold at most 6 items, the size the slot arrays were created
    // with.
    cRecipeData* find(std::vector<cItemData*> in, cSkillData* s, float* pointsOut = nullptr) {
        // Without this, items from an earlier search in the same test would remain in the higher
        // slots and spoil the match.
        slots.resetAll();
        for (size_t i = 0; i < in.size(); i++) {
            slots.mItemDataSlot[i] = in[i];
            // One unit is entered per slot although generic() asks for 2 of each ingredient, so
            // the matches expected below do not hinge on having enough.
            slots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[i] = 1;
        }
        float points = -1;
        cRecipeData* r = R::findFromItemArrayData(slots, world.data(), s, world.data()->skill_Get(s), points);
        if (pointsOut) *pointsOut = points;
        return r;
    }
};

TEST_F(Recipes, RegistrationKeepsRowOrderLocksAndCounts) {
    EXPECT_EQ(R::mTotal, 7);
    EXPECT_EQ(R::get(4), extras);
    EXPECT_EQ(extras->mIndexInDatabase, 4);
    EXPECT_EQ(cooking->mRecipeData_SortedBySkillLevel_Total_AutoCalculated, 5);
    ASSERT_NE(unknown8->mLock, nullptr);
    EXPECT_EQ(unknown8->mLock->mLockType, cLock::LOCKTYPE_PLAYER_SKILL_LEVEL);
    EXPECT_EQ(unknown8->mLock->mRequirementInt2, 8);
    EXPECT_TRUE(unknown8->isLocked());
    EXPECT_FALSE(known5->isLocked());
    EXPECT_EQ(unknown8->mIngredients[0].mQuantityNeeded, 2);
    EXPECT_EQ(extras->mIngredients_ExtraThatsFlexible.size(), 2u);
    // Index 7 is the first one past the seven filled rows, though still inside the table size of
    // 10.
    EXPECT_EQ(R::getSafe(7), nullptr);
    EXPECT_EQ(R::getSafe(-1), nullptr);
    // A new game locks again what the game opened and forgets the made counts.
    unknown8->mLock->mIsLocked = false;
    known5->mNumberSuccessfullyCreated = 4;
    R::resetToEmpty_ForNewGame();
    EXPECT_TRUE(unknown8->isLocked());
    EXPECT_EQ(known5->mNumberSuccessfullyCreated, 0);
}

// All four candidates take A. The three unknown ones beat known5, level 3 beats level 8, and of
// the two level 3 rows the one registered first wins.
TEST_F(Recipes, GenericTieBreaksPreferTheUnknownThenTheLowerLevelThenTheEarlierRow) {
    EXPECT_EQ(find({a}, cooking), unknown3);
    // Only the earlier unknown of equal level, then only known ones left.
    unknown3->mLock->mIsLocked = false;
    EXPECT_EQ(find({a}, cooking), unknown3b);
    unknown3b->mLock->mIsLocked = false;
    unknown8->mLock->mIsLocked = false;
    // The known level 3 rows do not displace known5: level breaks ties between unknown recipes
    // only.
    EXPECT_EQ(find({a}, cooking), known5) << "among known recipes the first row stays";
    // Another skill's station finds none of them.
    EXPECT_EQ(find({a}, DBSkillBH::rCraft_Alchemy), nullptr);
}

TEST_F(Recipes, EveryItemMustBeAnIngredientAndExactlyOneExtraTakesPart) {
    struct Case {
        const char* name;
        std::vector<cItemData*> in;
        bool makesExtras;
    };
    // A is absent from every case but the first, so the generic recipes cannot match there. In the
    // first, A alone would have matched them, and B is what prevents it.
    const Case cases[] = {
        {"a stranger item spoils the match", {a, b}, false},
        {"fixed ingredients alone do not make an extras recipe", {c}, false},
        {"one extra makes it", {c, x}, true},
        {"the other extra too, in any slot", {y, c}, true},
        {"two extras do not", {c, x, y}, false},
        {"a booster neither helps nor hinders", {booster, c, x}, true},
        {"a booster alone makes nothing", {booster}, false},
        {"empty slots make nothing", {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A false case expects no recipe at all, not merely some recipe other than extras.
        EXPECT_EQ(find(k.in, cooking), k.makesExtras ? extras : nullptr);
    }
}

TEST_F(Recipes, PointsBasedTieBreaksPreferTheMatchedCraftType) {
    float points = 0;
    // Only the later recipe matched the ore's craft type: it wins at a lower level.
    EXPECT_EQ(find({ore1}, smelting, &points), points1);
    // Potency 1.0 in the preferred type comes to 10 points. points2 prefers type 2 and counts the
    // same ore as 10 * 0.32 = 3.2, which still passes its 3.0, so both qualify and the tie-break
    // decides.
    EXPECT_FLOAT_EQ(points, 10.0f);
    // Both matched: the higher level wins.
    points2->mIngredients_PointsBased_ItemCraftType_Priority = 1;
    EXPECT_EQ(find({ore1}, smelting), points2);
    // Neither matched: the lower level wins; a foreign type counts 0.32 of its points.
    points2->mIngredients_PointsBased_ItemCraftType_Priority = 3;
    points1->mIngredients_PointsBased_ItemCraftType_Priority = 3;
    EXPECT_EQ(find({ore1}, smelting, &points), points1);
    EXPECT_FLOAT_EQ(points, 3.2f);
    // Below the points required nothing matches.
    points1->mIngredients_PointsBased_PointsRequired = 4;
    points2->mIngredients_PointsBased_PointsRequired = 4;
    // Both recipes still prefer type 3 from the step above, so the ore is worth 3.2 points and
    // falls short of 4.
    EXPECT_EQ(find({ore1}, smelting), nullptr);
}

TEST_F(Recipes, MatchingOpensALockWhoseRequirementIsMetAndTheActionOpensAnyRow) {
    unknown3->mCanBeMadeEvenIfIsLocked = false;
    unknown3b->mCanBeMadeEvenIfIsLocked = false;
    // unknown8 keeps its permission to be made while locked, and as an unknown recipe it still
    // outranks known5.
    EXPECT_EQ(find({a}, cooking), unknown8) << "the level 3 rows cannot be made unknown";
    // Meets the requirement of the two level 3 locks but not that of level 8. The search opens the
    // met locks itself, and once known those rows rank behind unknown8.
    world.data()->skill_Get(cooking)->mLevel = 3;
    // The level-3 recipes become known in the search; the unknown level-8 one now wins.
    EXPECT_EQ(find({a}, cooking), unknown8);
    EXPECT_FALSE(unknown3->isLocked());
    EXPECT_FALSE(unknown3b->isLocked());
    EXPECT_TRUE(unknown8->isLocked());

    // Opens the row by index although the skill is still at level 3 and the lock asks for 8.
    cGameChanger::recipe_Unlock_FromAction(unknown8->mIndexInDatabase);
    EXPECT_FALSE(unknown8->isLocked());
    // An index far outside the table. No check follows: the call only has to return.
    cGameChanger::recipe_Unlock_FromAction(70);
}

TEST_F(Recipes, SkillListsAreSortedByLevelForTheSkillsThatKeepThem) {
    std::vector<cRecipeData*> out;
    ASSERT_EQ(R::calcTotalRecipesRelatedToSkill(cooking, out), 5);
    // Levels run 1, 3, 3, 5, 8, and the two equal ones keep their row order.
    EXPECT_EQ(out, (std::vector<cRecipeData*>{extras, unknown3, unknown3b, known5, unknown8}));
    ASSERT_EQ(R::calcTotalRecipesRelatedToSkill(smelting, out), 2);
    // The vector still held the five cooking recipes before this call, so a filled answer replaces
    // old contents instead of adding to them.
    EXPECT_EQ(out, (std::vector<cRecipeData*>{points2, points1})) << "table order for a skill without a sorted list";
    // When a skill has no recipes the vector is not cleared, so a caller must go by the returned
    // count and not by the vector's size.
    std::vector<cRecipeData*> untouched{known5};
    EXPECT_EQ(R::calcTotalRecipesRelatedToSkill(DBSkillBH::rCraft_Alchemy, untouched), 0);
    EXPECT_EQ(untouched, std::vector<cRecipeData*>{known5});
}

TEST_F(Recipes, PowerGemsFitTheEquipmentTheirTypeNames) {
    cItemData* sword = ItemWorld::equipment("Sword", 0, cItemData::SUBTYPE_WEAPON);
    cItemData* ring = ItemWorld::equipment("Ring", 15);
    cInventory inv(nullptr, false, 4);
    cItem* s = inv.addItem(sword, 1, true, false);
    cItem* r = inv.addItem(ring, 1, true, false);
    cItemData* gem = ItemWorld::kind(cItemData::BASETYPE_POWERGEM, "Gem");
    EXPECT_FALSE(R::powerGem_IsCompatibleWithItem(gem, s)) << "no crafting data";
    // The loop below writes through this crafting data, so it has to exist first.
    gem->createCraftData();
    const struct {
        // Type 1 takes the weapon, 2 the ring, 3 accepts what either of them does, and 0 fits
        // neither.
        int type;
        bool sword, ring;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (auto k : cases) {
        gem->mCraftData_CanBeNull->mPowerGem_EquipmentApplicationType = k.type;
        EXPECT_EQ(R::powerGem_IsCompatibleWithItem(gem, s), k.sword) << k.type;
        EXPECT_EQ(R::powerGem_IsCompatibleWithItem(gem, r), k.ring) << k.type;
    }
}

TEST_F(Recipes, NamesComeFromTheResultUnlessTheRecipeHasOne) {
    EXPECT_EQ(known5->getName(), stew->getName());
    EXPECT_EQ(known5->getName_ForJournal(), "Stew");
    known5->mName = "Hunter's stew";
    EXPECT_EQ(known5->getName_ForJournal(), "Hunter's stew");
    // getName() wraps the name in quotes and a colour tag, while the journal form is the bare
    // text. Both follow a change of mName on the next call.
    EXPECT_EQ(known5->getName(), "'<color=#e088e1ff>Hunter's stew</color>'");
}

TEST_F(Recipes, AnIngredientOfAnotherSkillIsLoggedAndKept) {
    // Has to exist before the recipe is registered, because the message is logged during R::cr.
    testsupport::LogCapture log;
    cItemData* stone = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Stone");
    cRecipeData* odd = nullptr;
    const std::vector<cItemData*> ings{stone};
    const std::vector<int> one{1};
    R::cr(odd, cooking, 50, nullptr, true, true, 0, stew, &ings, &one, nullptr, 0, 0, "", R::BASETYPE_GENERIC, nullptr,
          50);
    EXPECT_EQ(log.countHolding("ERROR! Recipe for " + stew->getName() + " ingredient hasnt got relevant skill! Ing=" +
                               stone->getName() + " skill=" + cooking->getName()),
              1u);
    ASSERT_EQ(odd->mIngredients.size(), 1u);
    EXPECT_EQ(odd->mIngredients[0].mItemData, stone);
    // A second sizing keeps the table it has.
    R::setArraySize(3);
    // The odd recipe sits in row 7, beyond the 3 asked for, so shrinking or clearing the table
    // would lose it.
    EXPECT_EQ(R::get(odd->mIndexInDatabase), odd);
    EXPECT_EQ(R::get(0), known5);
}

// The developer switches open every recipe; the unlock action opens one row for good and says so in the log.
TEST_F(Recipes, TheCheatsAndTheUnlockActionOpenRecipes) {
    ASSERT_TRUE(unknown8->isLocked());
    // The switches are static and outlive the test, so each is turned off again within its pass.
    // EXPECT rather than ASSERT lets a failing check still reach that reset.
    for (bool* cheat : {&cGameSettings::CHEAT_ALLRECIPESUNLOCKED, &cGameSettings::CHEAT_IMMORTAL}) {
        *cheat = true;
        EXPECT_FALSE(unknown8->isLocked());
        *cheat = false;
    }
    // The switches only override the answer of isLocked(); the lock itself was never opened.
    EXPECT_TRUE(unknown8->isLocked());
    testsupport::LogCapture log;
    auto unlock = cAction::crUnlockRecipe(unknown8, nullptr);
    cActionManager::processAction(unlock.get(), &world.hero, world.seat, nullptr, 1, nullptr, nullptr, nullptr);
    EXPECT_FALSE(unknown8->isLocked());
    EXPECT_EQ(log.countHolding("RECIPE UNLOCKED! name is " + unknown8->getName() + ", " + stew->getName()), 1u);
}

TEST_F(Recipes, SlotContentsAndLookupsAnswerWithinTheStationsSlots) {
    slots.resetAll();
    slots.mCurrentTotalSlots = 2;
    // Slot 3 exists in the arrays, which hold 6, but lies outside the 2 slots the station now has.
    slots.mItemDataSlot[3] = a;
    slots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[0] = 7;
    slots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[0] = 7;
    EXPECT_EQ(slots.getSlotIndexFromItemData(a), -1) << "beyond the station's slots";
    EXPECT_EQ(slots.getNextEmptySlotIndex(), 0);
    slots.mItemDataSlot[0] = b;
    slots.mItemDataSlot[1] = c;
    // Slot 2 is empty too, yet it is not offered because only indexes 0 and 1 count.
    EXPECT_EQ(slots.getNextEmptySlotIndex(), -1);
    slots.resetAll();
    // The reset reaches past the station's current 2 slots, so nothing hidden there survives into
    // a larger station.
    EXPECT_EQ(slots.mItemDataSlot[3], nullptr);
    EXPECT_EQ(slots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[0], 0);
    EXPECT_EQ(slots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[0], 7) << "the baked quantities stay";
    // A fixed ingredient is found before an extra of the same kind; no kind is never an extra.
    cRecipeData* both = nullptr;
    const std::vector<cItemData*> justA{a};
    const std::vector<int> three{3};
    R::cr(both, cooking, 1, nullptr, false, true, 0, stew, &justA, &three, &justA, 0, 0, "", R::BASETYPE_GENERIC,
          nullptr, 50);
    // A is registered both as fixed ingredient and as extra; the returned address shows that the
    // fixed entry is the one found.
    EXPECT_EQ(both->findIngredient(a), &both->mIngredients[0]);
    EXPECT_EQ(both->findIngredient(x), nullptr);
    EXPECT_FALSE(both->isItemInsideExtraIngredients(nullptr));
    // A points recipe asking for no points is made from empty slots.
    points1->mIngredients_PointsBased_PointsRequired = 0;
    // Empty slots satisfy a requirement of 0, while points2 still asks for 3.0 and drops out.
    EXPECT_EQ(find({}, smelting), points1);
}

// A later recipe is judged by its own base type's rule whatever the found one's type: a generic find counts as
// matching the craft type, so a points recipe takes over only at a higher level. Unknown base types never match.
TEST_F(Recipes, ALaterPointsRecipeOutranksAGenericFindOnlyAtAHigherLevel) {
    ASSERT_EQ(find({a}, cooking), unknown3);
    cRecipeData* low = nullptr;
    cRecipeData* high = nullptr;
    R::cr(low, cooking, 2, nullptr, false, true, 0, stew, nullptr, nullptr, nullptr, 0, 0.5f, "",
          R::BASETYPE_POINTSBASED, nullptr, 50);
    // A has craft type 0, which is the type this recipe prefers, and easily passes 0.5 points. It
    // qualifies, then, and loses only on level, 2 against 3.
    EXPECT_EQ(find({a}, cooking), unknown3) << "a lower points recipe does not replace it";
    R::cr(high, cooking, 9, nullptr, false, true, 0, stew, nullptr, nullptr, nullptr, 0, 0.5f, "",
          R::BASETYPE_POINTSBASED, nullptr, 50);
    // Level 9 is above the found recipe's 3, so the later row takes over.
    EXPECT_EQ(find({a}, cooking), high);
    // These are the cooking rows that A can make; extras needs C and cannot match here anyway.
    for (cRecipeData* r : {low, high, known5, unknown8, unknown3, unknown3b})
        r->mType = 7;
    EXPECT_EQ(find({a}, cooking), nullptr) << "no recipe of an unknown base type matches";
}

} // namespace
