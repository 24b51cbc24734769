// The game's own recipes at its stations: the crafting window matching the real rows, the recipe
// list's locks and order, a quest stage opening a row, and a mastered dish paying its reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CraftStationStand.h"
#include "GUIFixture.h"
#include "combat/cBuff.h"
#include "content/DBAchievementBH.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBStatusBH.h"
#include "items/ItemsFixture.h"
#include "items/cItem.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cReward.h"
#include "items/trade/cWindow_Enchanting.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "saves/cGameSaveManager.h"
#include "story/DBAchievement.h"
#include "story/cAchievementData.h"
#include "story/cInteractionManager.h"
#include "story/cLock.h"
#include "story/cQuestData.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {
using itemsfixture::ItemWorld;
using I = DBItemBH;
using R = DBRecipeBH;
using S = DBSkillBH;
using craftstand::FRAME;

// A new game's main seat with its window set, the whole recipe table, and one station of each
// craft the tests use, which the interaction finder stands at in turn.
class RecipeStationRun : public GUIFixture {
protected:
    // Members are built from top to bottom and destroyed in reverse, so the finder and the station
    // go before the world and this log.
    testsupport::LogCapture log;
    ItemWorld world;
    DBElementBH elements;
    DBStatusBH statuses;
    // Held by pointer because construction has to wait for SetUp, after the language, elements and
    // statuses are loaded. A plain member would be built together with the fixture.
    std::unique_ptr<DBItemBH> items;
    std::unique_ptr<DBQuestBH> quests;
    std::unique_ptr<R> recipes;
    DBAchievementBH achievements;
    cPlayerWindowCollection* set = nullptr;
    // Shared by the whole test: openStation rewrites its base type, so this one station plays
    // cooker, furnace, anvil or alchemy bench in turn.
    cMapObjectData stationType;
    cMapPosition stationPos{5.5f, 5.5f, 0};
    cMapObject station;
    cInteractionManager finder;

    // The order matters. Language, elements and statuses come first, then items, recipes, quests
    // and achievements, then the reset to a new game. The seat comes last, as it fills the window
    // set that the helpers below read.
    void SetUp() override {
        GUIFixture::SetUp();
        cLanguage::init();
        elements.loadDatabase();
        statuses.loadDatabase();
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
        quests = std::make_unique<DBQuestBH>();
        // A fixed seed before the recipe table is built makes the draws from the global generator
        // the same in each run.
        pf::Random::global().seed(7);
        recipes = std::make_unique<R>();
        recipes->loadDatabase();
        // Quests are constructed before the recipes load but loaded after them, so the quest
        // object exists during the recipe load and the recipe rows exist during the quest load.
        quests->loadDatabase();
        achievements.loadDatabase();
        // Has to follow the loads: the tests assert that rows begin locked and count successes
        // from zero.
        DBRecipe::resetToEmpty_ForNewGame();
        world.data()->setPlayerType(cPlayerData::TYPE_MAIN_PLAYER);
        set = craftstand::seatBesideStation(world, station, stationType, stationPos, finder);
    }
    // Undoes SetUp backwards: the station is left while the windows still exist, then the base
    // fixture takes the GUI down.
    void TearDown() override {
        craftstand::leaveStation();
        GUIFixture::TearDown();
    }
    // Read through the set at each call and possibly null, which is why openStation tests it
    // before use.
    cWindow_Crafting* w() { return set->mWindow_Crafting; }
    // Goes through the interaction finder as a player's visit would. The fatal assertion at the
    // end returns from this helper, not from the test that called it.
    void openStation(int baseTypeIn) {
        // A window still open from the last visit is closed first, so that the request begins a
        // new visit with empty slots.
        if (w() && w()->mIsActive) w()->setActive(false, false);
        stationType.mBaseType = baseTypeIn;
        finder.setCurrentInteraction(nullptr, &station, nullptr, false);
        finder.interaction_RequestProcess(false);
        ASSERT_TRUE(w() && w()->mIsActive);
    }
    // Takes the first stack of that kind in the hero's inventory, so a test gives the item before
    // clicking it.
    void clickInventoryItem(cItemData* kindIn) {
        cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(
            set->mWindow_Inventory_Player, world.hero.mInventory->findFirstItemWithItemData(kindIn), world.seat, false);
    }
    void runFrames(float seconds) { craftstand::runFrames(w(), seconds); }
    // Needs an open crafting window, since it presses that window's recipe button. EXPECT does not
    // stop the test and the cast can yield null, so callers assert the result before using it.
    cWindow_Journal* recipeList() {
        w()->button_HandleClick(w()->mButton_Recipes, &click(world.seat, {0, 0}));
        auto* journal = dynamic_cast<cWindow_Journal*>(set->mWindow_Journal);
        EXPECT_TRUE(journal && journal->mIsActive);
        return journal;
    }
};
} // namespace

TEST_F(RecipeStationRun, WaterAndOneRawMeatCookTheBoringMeatButTwoMeatSlotsDoNot) {
    world.give(I::rWater, 3);
    world.give(I::rRawMeat_S, 3);
    world.give(I::rRawMeat_M, 3);
    openStation(DBMapObject::BASETYPE_COOKER);
    cWindow_Crafting* c = w();
    // Two slots of the extra meats: with water or without, nothing matches.
    clickInventoryItem(I::rRawMeat_S);
    // Small and medium meat are different kinds and take a slot each, slots 0 and 1, which leaves
    // slot 2 for the water.
    clickInventoryItem(I::rRawMeat_M);
    EXPECT_EQ(c->mRecipeResolvedCurrent, nullptr);
    clickInventoryItem(I::rWater);
    ASSERT_EQ(c->mItemDataSlots.mItemDataSlot[2], I::rWater);
    EXPECT_EQ(c->mRecipeResolvedCurrent, nullptr) << "one slot of the extra meats, not two";
    // A fresh visit: water alone makes nothing, water and one raw meat the boring meat.
    openStation(DBMapObject::BASETYPE_COOKER);
    // Slot 0 being free again shows that reopening cleared the two meats and the water.
    ASSERT_EQ(c->mItemDataSlots.getNextEmptySlotIndex(), 0);
    clickInventoryItem(I::rWater);
    EXPECT_EQ(c->mRecipeResolvedCurrent, nullptr) << "water alone makes nothing";
    // Medium meat here and small meat on the last visit lead to the same dish, so either kind
    // fills its single meat slot.
    clickInventoryItem(I::rRawMeat_M);
    EXPECT_EQ(c->mRecipeResolvedCurrent, R::rCooking_BoringMeat);
    EXPECT_TRUE(R::rCooking_BoringMeat->isLocked()) << "a locked dish still matches";
    EXPECT_FALSE(c->mButton_Confirm->mClickEnabled) << "no chance at all, fifteen levels short";
    // A cook of its level learns it at the next try and can start it.
    world.data()->skill_Get(S::rCraft_Cooking)->mLevel = 15;
    // A new visit empties the slots; otherwise these clicks would land behind the water and medium
    // meat already placed.
    openStation(DBMapObject::BASETYPE_COOKER);
    clickInventoryItem(I::rWater);
    clickInventoryItem(I::rRawMeat_S);
    EXPECT_EQ(c->mRecipeResolvedCurrent, R::rCooking_BoringMeat);
    EXPECT_FALSE(R::rCooking_BoringMeat->isLocked());
    EXPECT_TRUE(c->mButton_Confirm->mClickEnabled);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    EXPECT_TRUE(c->craftState_IsCrafting());
}

TEST_F(RecipeStationRun, TheFurnaceSmeltsAnIronIngotOpeningItsRecipeAtTheFirstTry) {
    world.give(I::rSmithing_Ore_Iron_S, 2);
    ASSERT_TRUE(R::rSmithing_Ingot_Iron_S->isLocked());
    openStation(DBMapObject::BASETYPE_SMELTING);
    clickInventoryItem(I::rSmithing_Ore_Iron_S);
    EXPECT_EQ(w()->mRecipeResolvedCurrent, R::rSmithing_Ingot_Iron_S);
    EXPECT_FALSE(R::rSmithing_Ingot_Iron_S->isLocked()) << "smelting level 0 meets its level 0";
    // The medium ingot stays locked, so the try opened the row it matched and not the whole family
    // of ingots.
    EXPECT_TRUE(R::rSmithing_Ingot_Iron_M->isLocked());
}

TEST_F(RecipeStationRun, TheAnvilMakesTheIronSwordAndALockedWeaponStillCrafts) {
    // Set before the craft starts. The checks below rely on this first craft succeeding: one sword
    // in the bag and one recorded success.
    world.data()->mBuff_Ability_CraftmanshipMult = 100.0f;
    world.give(I::rSmithing_Ingot_Iron_S, 2);
    openStation(DBMapObject::BASETYPE_WEAPONSMITH);
    cWindow_Journal* list = recipeList();
    ASSERT_NE(list, nullptr);
    cWindow_Journal_Sub* sword = nullptr;
    int open = 0;
    for (cWindow_Journal_Sub& s : list->mJournalData) {
        if (s.mLinkedRecipeData == R::rIron_Sword) sword = &s;
        // The condition adds 1 for a row that is both in use and not hidden, else 0, so the sum is
        // the number of rows a player can read.
        open += s.mIsActive && !s.mIsEntryHidden;
    }
    ASSERT_NE(sword, nullptr) << "the weapon list starts with the iron sword";
    EXPECT_EQ(open, 1);
    // Picking a row returns to the crafting window with the recipe already resolved, so no ingot
    // has to be clicked.
    list->button_HandleClick(sword->mButton_Main, &click(world.seat, {0, 0}));
    cWindow_Crafting* c = w();
    ASSERT_TRUE(c->mIsActive);
    ASSERT_EQ(c->mRecipeResolvedCurrent, R::rIron_Sword);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsCrafting());
    runFrames(60.0f);
    ASSERT_TRUE(c->craftState_IsComplete());
    // The confirm button has two roles: it started the craft above, and once the craft is complete
    // it hands over the sword.
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    EXPECT_EQ(world.hero.mInventory->getQuantity(I::rIron_Sword), 1);
    // Two ingots were given and none is left, so one sword costs both.
    EXPECT_EQ(world.hero.mInventory->getQuantity(I::rSmithing_Ingot_Iron_S), 0);
    EXPECT_EQ(R::rIron_Sword->mNumberSuccessfullyCreated, 1);

    // Steel ingots name only locked recipes at level 0; one of them still crafts, at the locked chance.
    world.give(I::rSmithing_Ingot_Steel_S, 11);
    clickInventoryItem(I::rSmithing_Ingot_Steel_S);
    cRecipeData* locked = c->mRecipeResolvedCurrent;
    // Which steel recipe gets resolved is left open; the test asks that it be locked and belong to
    // weaponsmithing.
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isLocked());
    EXPECT_EQ(locked->mRelatedSkill, S::rCraft_WeaponSmith);
    // Looks for the percent sign with its label and leaves the number before it unchecked.
    EXPECT_NE(c->mText_Success->text().find("% 成功"), std::string::npos);
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    EXPECT_TRUE(c->craftState_IsCrafting());
}

TEST_F(RecipeStationRun, TheAlchemyListShowsOneOpenRowAndTheCookingListRisesByLevel) {
    openStation(DBMapObject::BASETYPE_ALCHEMYBENCH);
    cWindow_Journal* list = recipeList();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> shown;
    for (const cWindow_Journal_Sub& s : list->mJournalData)
        if (s.mIsActive && !s.mIsEntryHidden) shown.push_back(s.mText_Name->text());
    // Comparing whole lists checks the count and the name at once: a second visible row would fail
    // even if the first is right.
    EXPECT_EQ(shown, std::vector<std::string>{R::rAlchemy_Potion_Health_S->getName_ForJournal()});
    EXPECT_EQ(list->mJournalData[0].mLinkedRecipeData, R::rAlchemy_Potion_Health_S) << "alchemy keeps table order";
    // This row is linked to its recipe although it is hidden, as the list above held a single
    // name.
    EXPECT_EQ(list->mJournalData[1].mLinkedRecipeData, R::rAlchemy_Potion_Health_M);
    // Closed by hand because openStation closes the crafting window, not the recipe list.
    list->setActive(false, false);

    openStation(DBMapObject::BASETYPE_COOKER);
    list = recipeList();
    ASSERT_NE(list, nullptr);
    // Starts below level 0 so the first row passes. After that a level 3 row following a level 5
    // row would fail, as 3 is less than 5.
    int last = -1;
    for (const cWindow_Journal_Sub& s : list->mJournalData) {
        // Fatal, because the next line follows the row's recipe pointer, which an unused row need
        // not have.
        ASSERT_TRUE(s.mIsActive);
        EXPECT_GE(s.mLinkedRecipeData->mRelatedSkillLevel, last);
        last = s.mLinkedRecipeData->mRelatedSkillLevel;
    }
    EXPECT_EQ(list->mJournalData[0].mLinkedRecipeData, R::rCooking_SmellyBroth);
    EXPECT_EQ(list->mJournalData[1].mLinkedRecipeData, R::rCooking_PotatoSoup);
    EXPECT_EQ(list->mJournalData[2].mLinkedRecipeData, R::rCooking_VegSoup) << "equal levels keep table order";
    EXPECT_EQ(list->mJournalData[3].mLinkedRecipeData, R::rFriedRatTail);
    EXPECT_EQ(list->mJournalData[4].mLinkedRecipeData, R::rCookedMeat_S);
}

TEST_F(RecipeStationRun, AQuestStageOpensItsRecipeInTheList) {
    ASSERT_TRUE(R::rAlchemy_Tea_Red_S->isLocked());
    // A quest wait never opens by the level test, however high the level.
    world.data()->skill_Get(S::rCraft_Alchemy)->mLevel = 90;
    openStation(DBMapObject::BASETYPE_ALCHEMYBENCH);
    cWindow_Journal* list = recipeList();
    ASSERT_NE(list, nullptr);
    // The tea row is looked for on this page, so the page is set and the list synced before its
    // rows are read.
    list->mPageSystem->setCurrentPage(1, false);
    list->sync(false);
    EXPECT_TRUE(R::rAlchemy_Tea_Red_S->isLocked());
    EXPECT_FALSE(R::rAlchemy_Potion_Elixer_L->isLocked()) << "its level lock opened on show";
    list->setActive(false, false);

    cGameChanger::questStart(DBQuestBH::rVaziQuest, &world.hero);
    cGameChanger::questSet(DBQuestBH::rVaziQuest, 1, &world.hero);
    // Checked before the station is opened again, so it is the quest stage that opens the row and
    // not the showing of the list.
    EXPECT_FALSE(R::rAlchemy_Tea_Red_S->isLocked());
    // The stage opens its own tea and leaves the other one locked.
    EXPECT_TRUE(R::rAlchemy_Tea_Berry_S->isLocked());
    openStation(DBMapObject::BASETYPE_ALCHEMYBENCH);
    list = recipeList();
    ASSERT_NE(list, nullptr);
    list->mPageSystem->setCurrentPage(1, false);
    list->sync(false);
    const cWindow_Journal_Sub* tea = nullptr;
    for (const cWindow_Journal_Sub& s : list->mJournalData)
        if (s.mLinkedRecipeData == R::rAlchemy_Tea_Red_S) tea = &s;
    ASSERT_NE(tea, nullptr);
    EXPECT_FALSE(tea->mIsEntryHidden);
    EXPECT_EQ(tea->mText_Name->text(), R::rAlchemy_Tea_Red_S->getName_ForJournal());
    // The other quest lessons teach their rows too.
    for (auto [quest, row] : {std::pair{DBQuestBH::rAshwick_Foddy_Food, R::rCooking_SmellyBroth},
                              {DBQuestBH::rFirlun_Metalwork, R::rSmithing_Ingot_Iron_S},
                              {DBQuestBH::rElmson_Mitten, R::rIron_Shard},
                              {DBQuestBH::rCoulstell_Ressem, R::rPlateOfTheVellmoorGods}}) {
        // Without this check a row that was already open would pass the test below with no help
        // from its quest.
        ASSERT_TRUE(row->isLocked());
        cGameChanger::questStart(quest, &world.hero);
        // Walks the stages in order and skips numbers the quest lacks, so the test need not know
        // which stage teaches the row. A quest with stages 1 and 3 would get two calls.
        for (int stage = 1; stage <= 6; stage++)
            if (quest->findChild(stage)) cGameChanger::questSet(quest, stage, &world.hero);
        EXPECT_FALSE(row->isLocked()) << row->getName_ForJournal();
    }
}

TEST_F(RecipeStationRun, TheSixtiethDishPaysTheMasteryRewardOnceAndTheRangeWalkFollows) {
    cRecipeData* dish = R::rCooking_SmellyBroth;
    // Later checks compare against this count, so rewards already waiting in a new game do not
    // disturb them.
    const int pendingBefore = world.data()->mRewardsPending_Total;
    cGameChanger::journal_Crafting_NotifyCreated(&world.hero, dish, 59);
    EXPECT_EQ(world.data()->mRewardsPending_Total, pendingBefore);
    // 59 + 5 would be 64; the count stops at 60, and crossing that mark adds one reward.
    cGameChanger::journal_Crafting_NotifyCreated(&world.hero, dish, 5);
    EXPECT_EQ(dish->mNumberSuccessfullyCreated, 60) << "held at the total";
    ASSERT_EQ(world.data()->mRewardsPending_Total, pendingBefore + 1);
    // New rewards go at the end, so the old total is the index of the one just added.
    EXPECT_EQ(world.data()->mRewardsPending[static_cast<size_t>(pendingBefore)], dish->mRewardOnMastered);
    cGameChanger::journal_Crafting_NotifyCreated(&world.hero, dish, 60);
    EXPECT_EQ(world.data()->mRewardsPending_Total, pendingBefore + 1) << "once per game";
    // Cooking's range walk: done only when every dish from the broth to the plate is mastered.
    cAchievementData* all = DBAchievementBH::aCraft_MakeAll_Cooking;
    ASSERT_NE(all, nullptr);
    // The broth alone is mastered at this point, which is not enough for the range.
    EXPECT_FALSE(all->mHasBeenAchieved_ThisSession);
    // Both ends are included. The broth is walked again although it is already at 60, so the count
    // below also proves that it is not paid twice.
    for (int id = dish->mIndexInDatabase; id <= R::rPlateOfTheVellmoorGods->mIndexInDatabase; id++)
        cGameChanger::journal_Crafting_NotifyCreated(&world.hero, DBRecipe::get(id), 60);
    EXPECT_TRUE(all->mHasBeenAchieved_ThisSession);
    // Every dish's reward waits once; the achievement may bring its own.
    for (int id = dish->mIndexInDatabase; id <= R::rPlateOfTheVellmoorGods->mIndexInDatabase; id++) {
        // Rewards are matched by pointer, so anything the achievement adds is not mistaken for a
        // dish's own reward.
        const cReward* reward = DBRecipe::get(id)->mRewardOnMastered;
        int waiting = 0;
        for (int i = 0; i < world.data()->mRewardsPending_Total; i++)
            waiting += world.data()->mRewardsPending[static_cast<size_t>(i)] == reward;
        EXPECT_EQ(waiting, 1) << id;
    }
}

TEST_F(RecipeStationRun, AGemRecipesPanelNamesWhatItsGemFits) {
    cSmartBoxContainer* holder = cSmartBoxContainer::createInScene(false);
    cWindow_SmartBoxModular_Main* panel = holder->mWindow_SBMain;
    panel->mLinkedPlayer = world.seat;
    // Fills the panel from a throwaway row that has just its recipe set, then copies out the label
    // texts, so the result outlives the row.
    auto texts = [&](cRecipeData* r) {
        cWindow_Journal_Sub row;
        row.mLinkedRecipeData = r;
        panel->setFromJournal(&row, &row);
        std::vector<std::string> out;
        for (pf::Object* o : panel->object()->children()) {
            // With a start position of 0, rfind can match only at the front, which makes this a
            // test for the prefix. Hidden modules are skipped, so text left in them does not
            // count.
            if (!o->activeSelf() || o->name().rfind("module_", 0) != 0) continue;
            if (auto* l = o->getComponent<pf::Label>()) out.push_back(l->text());
            for (pf::Object* c : o->children())
                if (auto* l = c->getComponent<pf::Label>()) out.push_back(l->text());
        }
        return out;
    };
    // Whole strings are compared, so a longer line that merely contains the wanted text is no
    // match.
    auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    using L = cLanguage;
    // The first two flags go with a gem that fits both kinds of gear; the other two stand for gems
    // limited to one kind.
    struct Case {
        cRecipeData* row;
        bool weapon, armour, weaponOnly, armourOnly;
    };
    for (const Case& c : {Case{R::rJewelery_Generic_EXPBoost, true, true, false, false},
                          Case{R::rJewelery_Weapon_Bleeding, false, false, true, false},
                          Case{R::rJewelery_Armour_ElementDefence_Dark, false, false, false, true},
                          Case{R::rSilk_Hat, false, false, false, false}}) {
        // A recipe still locked shows only its lock; these are known.
        c.row->mLock->mIsLocked = false;
        const std::vector<std::string> lines = texts(c.row);
        SCOPED_TRACE(c.row->getName_ForJournal());
        // Armour is left out because the one case that sets it sets weapon as well. The silk hat
        // has no flag, so even the heading must be missing.
        const bool gem = c.weapon || c.weaponOnly || c.armourOnly;
        EXPECT_EQ(has(lines, L::CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO), gem);
        EXPECT_EQ(has(lines, L::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON), c.weapon);
        EXPECT_EQ(has(lines, L::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR), c.armour);
        EXPECT_EQ(has(lines, L::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY), c.weaponOnly);
        EXPECT_EQ(has(lines, L::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY), c.armourOnly);
    }
}

TEST_F(RecipeStationRun, EnchantingRefusesAnArmourGemOnAWeaponAndTakesItOnARobe) {
    // Needed because the refusal is read back below as the current message.
    cWindow_Message::createInScene();
    auto* enchant = dynamic_cast<cWindow_Enchanting*>(set->mWindow_Enchanting);
    ASSERT_NE(enchant, nullptr);
    const std::string incompatible = "能量宝石与当前目标物品不兼容!";
    for (auto [targetKind, refused] : {std::pair{I::rIron_Sword, true}, {I::rShaman_Robe, false}}) {
        SCOPED_TRACE(targetKind->mItemName);
        cItem* gem = world.give(I::rJewelers_PowerGem_ElemDefence_Phys);
        // A vector of one buff, whose ownership passes to the gem.
        gem->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(1, cBuff::crHPMult(0.1f)));
        cItem* target = world.give(targetKind);
        // Two slots for a gem with one buff, so a lack of room is not what decides the outcome.
        target->mUnique_Buffs_MaxSlots = 2;
        cGameChanger::enchant_RequestWindow(gem, &world.hero);
        ASSERT_TRUE(enchant->mIsActive);
        enchant->addGeneralItemToWindow(target, nullptr, true);
        cGameChanger::enchant_RequestConfirm(enchant);
        const cWindow_Message_Entry* shown = cWindow_Message::getCurrent();
        // No message at all counts as not refused, and so does a message with another text. The
        // sword needs exactly this text, the robe anything but it.
        EXPECT_EQ(shown && shown->mDescription == incompatible, refused);
        // Clears the sword's refusal, which would otherwise still be current when the robe is
        // checked.
        cWindow_Message::resetAll();
        enchant->setActive(false, true);
    }
}
