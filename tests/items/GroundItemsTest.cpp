/*
 * Puts items on one map's ground through cGameChanger, then picks them up, drops them, rolls them
 * from drop lists and removes them, reading the results back from that map's inventory. A lying
 * item is an entry in cMapManager::mMapInventory, and a cMapItem is its view in the scene. Map
 * inventories, camera tile, save slots and views are static state, so the fixture rebuilds what
 * the tests need before each one and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntityData.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "saves/cGameSaveManager.h"
#include "support/LogCapture.h"
#include "ui/cGUITemplates.h"
#include "ui/messages/cWindow_QuickMessage.h"
#include "world/cItemDrop.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPresenter.h"

namespace {
using itemsfixture::ItemWorld;

// Used both as the current map and as an index into mMapInventory, so it must stay below the 102
// inventories SetUp creates.
constexpr int MAP = 3;

class GroundRules : public ::testing::Test {
protected:
    ItemWorld world;
    cItemData* arrows = ItemWorld::kind(cItemData::BASETYPE_AMMO, "Arrow");
    cItemData* sword = ItemWorld::equipment("Sword", DBEquipSlotBH::ID_HAND_B, cItemData::SUBTYPE_WEAPON);
    cItemData* letter = ItemWorld::kind(cItemData::BASETYPE_QUEST, "Letter");
    cMapPosition here{10.5f, 20.5f, MAP};

    void SetUp() override {
        pf::App::initHeadlessForTest();
        cMapManager::mMapInventory.clear();
        for (int i = 0; i < 102; i++)
            cMapManager::mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
        cMapManager::mCurrentMapIndex = MAP;
        // Tile 10, 20 is the one holding the point 10.5, 20.5, so items spawned at `here` count as
        // near the camera and are given views.
        cMapPresenter::mSync_LastSyncedCameraTileX = 10;
        cMapPresenter::mSync_LastSyncedCameraTileY = 20;
        // Stacking is switched on by hand; the tests rely on 7 arrows being one entry while 3
        // swords are three.
        arrows->mDoesStack = true;
        world.hero.mMapPosition->set(here);
        // Dropped items take their ignore list from these slots, so the hero has to be in one.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &world.hero;
    }
    // These statics outlive the fixture, and slot 0 points at a hero that is destroyed with it.
    // Views are cleared before the inventories that own the items they were made from.
    void TearDown() override {
        cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
        cMapItem::container_ClearAll();
        cMapManager::mMapInventory.clear();
        pf::App::shutdownForTest();
    }
    cInventory& ground() { return *cMapManager::mMapInventory[MAP]; }
    // Counts active entries, not mTotalInArray: entries are pooled, so one that was removed can
    // still sit in the array with its active flag off.
    int groundCount() {
        int n = 0;
        for (int i = 0; i < ground().mTotalInArray; i++)
            n += ground().mItem[static_cast<size_t>(i)]->mPooled_IsActive;
        return n;
    }
    // A live view, as the presenter makes for an item near the camera, with its fall over.
    cMapItem* viewOf(cItem* it) {
        // A fresh spawn still carries a falling extension, so it is reset here to let pick-up
        // tests start from an item at rest.
        cMapItem* v = cMapItem::container_SpawnNew();
        v->initFromNewData(it);
        it->mFallingExtension.reset();
        return v;
    }
};

// A quantity of 0 and a null kind both return null and add nothing, which the later count
// confirms: one stack of 7 arrows plus three single swords makes 4 entries.
TEST_F(GroundRules, PlacingAKindScattersItAndNothingIsPlacedForNoQuantity) {
    EXPECT_EQ(
        cGameChanger::itemMap_SpawnOntoGround(&here, arrows, 0, true, false, false, false, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(
        cGameChanger::itemMap_SpawnOntoGround(&here, nullptr, 3, true, false, false, false, nullptr, nullptr, nullptr),
        nullptr);
    // A stacking kind lies as one stack, anything else as single items.
    cItem* stack =
        cGameChanger::itemMap_SpawnOntoGround(&here, arrows, 7, true, false, false, false, nullptr, nullptr, nullptr);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->mQuantity, 7);
    // Three swords make three entries but one pointer comes back, so the trap flag and the view
    // are checked on that entry alone.
    cItem* last =
        cGameChanger::itemMap_SpawnOntoGround(&here, sword, 3, true, false, true, true, &world.hero, nullptr, nullptr);
    EXPECT_EQ(groundCount(), 4);
    EXPECT_TRUE(last->mPlacedAsTrap);
    EXPECT_EQ(last->mMapPosition.mMapIndex, MAP);
    ASSERT_TRUE(stack->mFallingExtension);
    // The presenter was asked for views of the items near the camera.
    EXPECT_NE(last->mLinkedMapItem, nullptr);
}

// The first arrow plus 199 more fills the ground to 200. Each spawn takes its own entry although
// arrows stack, so lying stacks are not merged with each other.
TEST_F(GroundRules, AGroundHoldsTwoHundredAndTheOldestGoes) {
    cItem* first =
        cGameChanger::itemMap_SpawnOntoGround(&here, arrows, 1, true, false, false, false, nullptr, nullptr, nullptr);
    // Ageing the first entry makes it the clear oldest; the others were created just now.
    first->mMapTimeSinceCreated = 50.0f;
    for (int i = 1; i < cInventory::ITEM_MAP_MAXITEMS; i++)
        cGameChanger::itemMap_SpawnOntoGround(&here, arrows, 1, true, false, false, false, nullptr, nullptr, nullptr);
    EXPECT_EQ(groundCount(), 200);
    cItem* extra =
        cGameChanger::itemMap_SpawnOntoGround(&here, sword, 1, true, false, false, false, nullptr, nullptr, nullptr);
    EXPECT_EQ(groundCount(), 200);
    // The same cItem object comes back holding a sword, so a pointer kept to a lying item may
    // later describe a different one.
    EXPECT_EQ(extra, first) << "the oldest entry is reused";
    EXPECT_EQ(extra->mItemData, sword);
}

// The 7 lying arrows join the 5 carried for 12. Success also has to switch off the view and clear
// the item's link to it, and the log line names the 7 picked up, not the new total.
TEST_F(GroundRules, PickingUpMergesIntoAStackAndTellsTheQuantity) {
    world.give(arrows, 5);
    cItem* lying =
        cGameChanger::itemMap_SpawnOntoGround(&here, arrows, 7, true, false, false, false, nullptr, nullptr, nullptr);
    cMapItem* view = viewOf(lying);
    ASSERT_TRUE(view->canBePickedUp_Immediately(&world.hero));
    EXPECT_TRUE(cGameChanger::itemMap_RequestPickUp(view, &world.hero, true));
    EXPECT_EQ(world.hero.mInventory->getQuantity(arrows), 12);
    EXPECT_EQ(groundCount(), 0);
    EXPECT_FALSE(view->mIsActive);
    EXPECT_EQ(lying->mLinkedMapItem, nullptr);
    EXPECT_EQ(cVisualLogManager::mData[0].mText, "拾取 " + arrows->getName_WithQuantity(7));
}

// Each request fails for one reason, and the closing count shows that no refusal consumed the
// item.
TEST_F(GroundRules, PickUpRefusals) {
    cEntity companion;
    companion.setAsPlayer();
    companion.mIsActive = true;
    cEntity bare;
    cItem* lying =
        cGameChanger::itemMap_SpawnOntoGround(&here, arrows, 2, true, false, false, false, nullptr, nullptr, nullptr);
    cMapItem* view = viewOf(lying);
    EXPECT_FALSE(cGameChanger::itemMap_RequestPickUp(nullptr, &world.hero, true));
    EXPECT_FALSE(cGameChanger::itemMap_RequestPickUp(view, &companion, true)) << "no player controls it";
    EXPECT_FALSE(cGameChanger::itemMap_RequestPickUp(view, &bare, true)) << "no inventory";
    lying->mDroppedByPlayer_IgnorePlayerEntities.push_back(&world.hero);
    EXPECT_FALSE(cGameChanger::itemMap_RequestPickUp(view, &world.hero, true)) << "still ignoring its dropper";
    // The ignore list is emptied again so that the next refusal can come only from the inactive
    // scene object.
    lying->mDroppedByPlayer_IgnorePlayerEntities.clear();
    view->object()->setActive(false);
    EXPECT_FALSE(cGameChanger::itemMap_RequestPickUp(view, &world.hero, true)) << "not in the scene";
    EXPECT_EQ(groundCount(), 1);
}

TEST_F(GroundRules, DroppingLeavesACopyNeitherPlayerTakesBackAndRefusesQuestsAndContainers) {
    cEntity second;
    second.setAsPlayer();
    second.mIsActive = true;
    // With a second player in the save, the dropped copy must ignore both, in slot order, and not
    // just the one who dropped it.
    cGameSaveManager::mPlayerEntitiesInGameSave[1] = &second;
    cItem* s = world.give(sword);
    ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(s, &world.hero, -1, false, false, true, true));
    cGameChanger::itemMap_RequestDropOnFloorFromEntity(s, &world.hero);
    // The carried entry goes back to the pool but its memory stays owned by the inventory, so
    // reading it here is still valid.
    EXPECT_FALSE(s->mPooled_IsActive);
    EXPECT_EQ(world.worn(DBEquipSlotBH::ID_HAND_B), nullptr) << "taken off on the way out";
    ASSERT_EQ(groundCount(), 1);
    cItem* dropped = ground().mItem[0].get();
    EXPECT_EQ(dropped->mItemData, sword);
    // The ground entry is a separate copy and must not keep the slot the sword was worn in; -1
    // means not equipped.
    EXPECT_EQ(dropped->mEquippedToSlot, -1);
    EXPECT_EQ(dropped->mDroppedByPlayer_IgnorePlayerEntities, (std::vector<cEntity*>{&world.hero, &second}));

    cItem* l = world.give(letter);
    cGameChanger::itemMap_RequestDropOnFloorFromEntity(l, &world.hero);
    EXPECT_TRUE(l->mPooled_IsActive);
    cInventory chest(nullptr, false, 10);
    cItem* c = chest.addItem(arrows, 3, true, false);
    cGameChanger::itemMap_RequestDropOnFloorFromEntity(c, &world.hero);
    EXPECT_TRUE(c->mPooled_IsActive);
    // The count is still 1, the sword from before: neither the quest letter nor the chest's arrows
    // reached the ground.
    EXPECT_EQ(groundCount(), 1);
}

TEST_F(GroundRules, DropListsRollEveryEntryWithTheSeededGenerator) {
    cEntityData rat;
    // The null entry must be passed over without harm, and the sword with chance 0 must never
    // fall, so its journal flag stays unset.
    rat.mDropData = {cItemDrop(arrows, 1.0f, 1, 1), cItemDrop(nullptr, 1.0f, 1, 1), cItemDrop(sword, 0.0f, 1, 1)};
    cEntity dead;
    dead.mEntityData = &rat;
    dead.mMapPosition->set(here);
    int kills = 0, dropped = 0;
    // A fixed seed makes the share of kills with a drop repeatable from run to run.
    pf::Random::global().seed(1234);
    for (; kills < 400; kills++) {
        const int before = groundCount();
        cGameChanger::itemDrops_HandleDropsFromDeadEnemy(&dead);
        // Adds 1 for a kill that dropped something, however many items fell. Emptying the ground
        // after each kill keeps the 200 limit from hiding a drop.
        dropped += groundCount() > before;
        ground().resetToEmpty_ForLoading();
    }
    // A creature's certain drop falls in about 35 percent of kills.
    EXPECT_NEAR(static_cast<double>(dropped) / kills, 0.35, 0.06);
    // The roll writes to the drop entry itself: a creature's drop that fell is marked as found.
    // The map object's entry below stays unmarked although it falls every time.
    EXPECT_TRUE(rat.mDropData[0].mHuntingJournal_HasBeenFound);
    EXPECT_FALSE(rat.mDropData[2].mHuntingJournal_HasBeenFound);

    // A map object's certain drop always falls, and the same seed gives the same ground.
    cMapObjectData barrelType;
    // The larger bound comes first and is exclusive: 6, 2 gives quantities from 2 to 5.
    barrelType.mDropData = {cItemDrop(arrows, 1.0f, 6, 2)};
    cMapObject barrel;
    barrel.mMapObjectData = &barrelType;
    barrel.mMapPosition = &here;
    std::vector<int64_t> first;
    for (int run = 0; run < 2; run++) {
        // Seeding again at the start of each run replays the same draws, so both lists of 20
        // quantities must match.
        pf::Random::global().seed(99);
        std::vector<int64_t> quantities;
        for (int i = 0; i < 20; i++) {
            cGameChanger::itemDrops_HandleDropsFromDeadMapObject(&barrel);
            // The ground was just emptied and arrows stack, so entry 0 holds the whole drop.
            quantities.push_back(ground().mItem[0]->mQuantity);
            EXPECT_EQ(groundCount(), 1);
            ground().resetToEmpty_ForLoading();
        }
        if (run == 0)
            first = quantities;
        else
            EXPECT_EQ(quantities, first);
    }
    for (int64_t q : first) {
        EXPECT_GE(q, 2);
        EXPECT_LT(q, 6);
    }
    EXPECT_FALSE(barrelType.mDropData[0].mHuntingJournal_HasBeenFound);
}

TEST_F(GroundRules, AnItemOnAMapThePlayersLeftGoesAtThatMapsNextUpdate) {
    cItem* lying =
        cGameChanger::itemMap_SpawnOntoGround(&here, arrows, 2, true, false, false, false, nullptr, nullptr, nullptr);
    // Spawning near the camera gave the item a view; clearing the link leaves an item that nothing
    // displays.
    lying->mLinkedMapItem = nullptr;
    ground().update_AsMapInventory(102.0f);
    EXPECT_EQ(groundCount(), 0);
}

// A refused drop says why: a quest item in the developer log, another container's item to the player; a copy
// placed from an instance is never a trap and, with nobody dropping it, anybody may take it.
TEST_F(GroundRules, RefusedDropsSayWhyAndAPlacedCopyIsNoTrap) {
    testsupport::LogCapture log;
    // The destructor clears the scene even if an ASSERT leaves the test early, and it runs before
    // TearDown shuts the app down.
    struct Scene {
        Scene() {
            cGUITemplates::createGUIRoot();
            cWindow_QuickMessage::createInScene();
        }
        ~Scene() { pf::Object::destroyAllNow(); }
    } scene;
    cGameChanger::itemMap_RequestDropOnFloorFromEntity(world.give(letter), &world.hero);
    EXPECT_EQ(log.countHolding("无法丢弃任务物品"), 1u);
    cInventory chest(nullptr, false, 10);
    cGameChanger::itemMap_RequestDropOnFloorFromEntity(chest.addItem(sword, 1, true, false), &world.hero);
    ASSERT_NE(cWindow_QuickMessage::mSpecificClassInstance, nullptr);
    EXPECT_EQ(cWindow_QuickMessage::mSpecificClassInstance->mText, "无法丢弃不属于你的物品!");
    EXPECT_EQ(groundCount(), 0);

    // The source carries both a trap flag and an ignore list, so the checks below show that
    // neither is copied when no dropper is passed.
    cItem* trap = chest.addItem(sword, 1, true, false);
    trap->mPlacedAsTrap = true;
    trap->mDroppedByPlayer_IgnorePlayerEntities.push_back(&world.hero);
    cGameChanger::itemMap_SpawnOntoGround(&here, trap, false, false, nullptr);
    ASSERT_EQ(groundCount(), 1);
    const cItem& copy = *ground().mItem[0];
    EXPECT_FALSE(copy.mPlacedAsTrap);
    EXPECT_TRUE(copy.mDroppedByPlayer_IgnorePlayerEntities.empty());
    EXPECT_EQ(copy.mMapPosition.mMapIndex, MAP);
    EXPECT_TRUE(trap->mPooled_IsActive) << "the instance itself stays where it was";
    // Removing null is accepted and does nothing; the next call removes the one lying copy.
    cGameChanger::itemMap_RemoveItem(nullptr);
    cGameChanger::itemMap_RemoveItem(ground().mItem[0].get());
    EXPECT_EQ(groundCount(), 0);
}

} // namespace
