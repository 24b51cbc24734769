// What the item rules sound through the real mixer: each use, refusal, taking off, drop, pick-up, taking all and
// identification plays its own group or the kind's own, a pickaxe strike sounds the mine, and a dead character's
// use plays nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "ambience/cAudioCollection_Item.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cProjectile.h"
#include "content/DBTerrainBH.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "rules/cGameChangerBH.h"
#include "support/SoundTables.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"
#include "world/cMapPresenterTile.h"
#include "world/cTerrainData.h"

namespace {
using itemsfixture::ItemWorld;
using A = itemsfixture::RecordingActionManager;

// Holds the hero on map 3 with a working mixer and loaded sound groups. The mixer, the map
// inventories and the camera tile are static state, so each test builds them in SetUp and clears
// them in TearDown.
class ItemSounds : public ::testing::Test {
protected:
    // Declared before the world, so it is constructed first and destroyed last.
    A actions;
    ItemWorld world;
    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::App::initHeadlessForTest();
        pf::Audio::init();
        pf::Object::create("sound player")->addComponent<cAudioSFX>();
        testsupport::soundTablesWithSources();
        // The container is static and may still hold inventories from an earlier test. Refilling
        // it with 102 separate ones makes the map index 3 set below valid.
        cMapManager::mMapInventory.clear();
        for (int i = 0; i < 102; i++)
            cMapManager::mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
        cMapManager::mCurrentMapIndex = 3;
        // The camera's tile and the hero's agree: position 10.5, 20.5 lies in tile 10, 20, and the
        // hero's map is the current one.
        cMapPresenter::mSync_LastSyncedCameraTileX = 10;
        cMapPresenter::mSync_LastSyncedCameraTileY = 20;
        world.hero.mMapPosition->set(10.5f, 20.5f, 3);
    }
    // Undoes SetUp from the top layer down: the views of items on the ground go before the map
    // inventories, the sound player's state before the tables and mixer, and the app last.
    void TearDown() override {
        cMapItem::container_ClearAll();
        cMapManager::mMapInventory.clear();
        cAudioSFX::resetAllForTest();
        testsupport::soundTablesAndMixerReset();
        pf::App::shutdownForTest();
    }
    // The groups of the rules that sound now in the mixer.
    static std::vector<cAudioClipGroup*> heard() {
        using SFX = cAudioSFXBH;
        // The list is built on each call, so it reads the group pointers that SetUp has loaded. A
        // sound from a group not listed here goes unnoticed, so a rule with a new group needs an
        // entry.
        const cAudioClipGroup* const groups[] = {
            SFX::sItem_CannotUse,      SFX::sItem_Unequipped,        SFX::sItem_PickedUp,  SFX::sGUI_Special_TakeAll,
            SFX::sItem_Identify_Start, SFX::sItem_Identify_Complete, SFX::sItem_Use_Drink, SFX::sItem_Drop,
            SFX::sItem_Equip_Clothes,  SFX::sItem_Use_Trap,          SFX::sMining,
        };
        std::vector<cAudioClipGroup*> out;
        // Adds one entry per sounding voice, matched by its audio source. A group that sounds
        // twice is therefore listed twice, and comparing with the expected list also checks that
        // it sounded just once. Groups that are null are skipped.
        for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
            for (const cAudioClipGroup* g : groups)
                if (g && v.source == g->mAudioSource_SFXOnly) out.push_back(const_cast<cAudioClipGroup*>(g));
        return out;
    }
};

// The cases share one hero and one set of items and run in order, each building on what earlier
// ones left behind: the cup is refused because it was just drunk, the helm comes off because it
// was put on, and identification ends because it was started. Moving or removing a case can change
// the result of later ones.
TEST_F(ItemSounds, EachRuleSoundsItsOwnGroup) {
    using SFX = cAudioSFXBH;
    // The first group of each collection is the one expected when an item of that kind is used:
    // drink, clothes or trap.
    cAudioCollection_Item teaSounds(SFX::sItem_Use_Drink, SFX::sItem_Drop);
    cAudioCollection_Item helmSounds(SFX::sItem_Equip_Clothes, nullptr);
    cAudioCollection_Item trapSounds(SFX::sItem_Use_Trap, nullptr);
    cItemData* tea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Tea");
    tea->mOnUseAction = A::act(A::ACT_YES);
    // The cooldown is what makes the second use of the cup, right after the first, end in a
    // refusal.
    tea->mCooldown_DelayMS = 5.0f;
    tea->mAudioCollection = &teaSounds;
    // Three cups, so that after one is drunk there are still some left for the drop case.
    cItem* cup = world.give(tea, 3);
    cItemData* sourTea = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Sour tea");
    // This action refuses, so the use fails although the item is carried and has no cooldown
    // running; the kind's drink sound must then stay silent.
    sourTea->mOnUseAction = A::act(A::ACT_NO);
    sourTea->mAudioCollection = &teaSounds;
    cItem* sour = world.give(sourTea, 2);
    cItem* odd2 = world.give(ItemWorld::equipment("Slotless", 40));
    cItemData* helm = ItemWorld::equipment("Helm", 2);
    helm->mAudioCollection = &helmSounds;
    cItem* h = world.give(helm);
    cItem* plainHelm = world.give(ItemWorld::equipment("Plain helm", 2));
    cItemData* trap = ItemWorld::kind(cItemData::BASETYPE_ITEMTRAP, "Trap");
    trap->mAudioCollection = &trapSounds;
    cItem* t = world.give(trap);
    cItemData* arrows = ItemWorld::kind(cItemData::BASETYPE_AMMO, "Arrow");
    arrows->mDoesStack = true;
    cInventory chest(nullptr, false, 10);
    cItem* odd = world.give(ItemWorld::equipment("Odd", 3));
    // While this flag is set, using the item starts its identification instead of putting it on.
    odd->mNeedsToBeIdentified = true;
    using Groups = std::vector<cAudioClipGroup*>;
    struct Case {
        const char* name;
        std::function<void()> act;
        Groups want;
    };
    // The cast in the first case picks the overload that takes an item; there is another that
    // takes a kind, used with the arrows. The two differ in sound: a null item gives the refusal,
    // while a kind of which none is carried gives silence. The arrow case must stay ahead of the
    // pick-up, which gives the hero arrows.
    const std::vector<Case> cases = {
        {"no item to use",
         [&] { cGameChanger::item_RequestUseItem(static_cast<cItem*>(nullptr), &world.hero, true); },
         {SFX::sItem_CannotUse}},
        {"a dead character's use",
         [&] {
             // The hero is dead just for this one call, because the cases that follow need a
             // living one.
             world.hero.mIsDead = true;
             cGameChanger::item_RequestUseItem(cup, &world.hero, true);
             world.hero.mIsDead = false;
         },
         {}},
        {"a cup drunk", [&] { cGameChanger::item_RequestUseItem(cup, &world.hero, true); }, {SFX::sItem_Use_Drink}},
        {"a cup on its cooldown",
         [&] { cGameChanger::item_RequestUseItem(cup, &world.hero, true); },
         {SFX::sItem_CannotUse}},
        {"a cup whose effect refuses",
         [&] { cGameChanger::item_RequestUseItem(sour, &world.hero, true); },
         {SFX::sItem_CannotUse}},
        {"armour for a slot no character has",
         [&] { cGameChanger::item_RequestUseItem(odd2, &world.hero, true); },
         {SFX::sItem_CannotUse}},
        {"none of a kind carried", [&] { cGameChanger::item_RequestUseItem(arrows, &world.hero, true); }, {}},
        {"a helm put on", [&] { cGameChanger::item_RequestUseItem(h, &world.hero, true); }, {SFX::sItem_Equip_Clothes}},
        {"the worn helm taken off by a use",
         [&] { cGameChanger::item_RequestUseItem(h, &world.hero, true); },
         {SFX::sItem_Unequipped}},
        {"a worn helm leaving the inventory",
         [&] {
             // Both steps belong to one case, so putting the helm on must itself be silent: the
             // expected list holds just the sound caused by the removal. A failed ASSERT here
             // leaves the lambda, not the whole test.
             ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(plainHelm, &world.hero, -1, false, false, true, true));
             world.hero.mInventory->removeQuantity(plainHelm, 1, false, false);
         },
         {SFX::sItem_Unequipped}},
        {"a trap laid", [&] { cGameChanger::item_RequestUseItem(t, &world.hero, true); }, {SFX::sItem_Use_Trap}},
        {"a cup dropped",
         [&] { cGameChanger::itemMap_RequestDropOnFloorFromEntity(cup, &world.hero); },
         {SFX::sItem_Drop}},
        {"a pick-up",
         [&] {
             cItem* lying = cGameChanger::itemMap_SpawnOntoGround(world.hero.mMapPosition, arrows, 4, true, false,
                                                                  false, false, nullptr, nullptr, nullptr);
             cMapItem* view = cMapItem::container_SpawnNew();
             view->initFromNewData(lying);
             // The falling extension is dropped after the view has been set up and before the
             // pick-up is requested.
             lying->mFallingExtension.reset();
             ASSERT_TRUE(cGameChanger::itemMap_RequestPickUp(view, &world.hero, true));
         },
         {SFX::sItem_PickedUp}},
        {"taking everything from a chest",
         [&] {
             // The chest is filled here and not earlier. Taking everything must give the one
             // take-all sound, with no pick-up sound beside it.
             chest.addItem(arrows, 2, true, false);
             cGameChanger::item_RequestTakeFromOtherInventoryGUI_ALLITEMS(&chest, &world.hero);
         },
         {SFX::sGUI_Special_TakeAll}},
        {"identifying starts",
         [&] { cGameChanger::item_RequestUseItem(odd, &world.hero, true); },
         {SFX::sItem_Identify_Start}},
        {"identifying ends", [&] { cGameChanger::item_Identify_Fulfil(world.seat); }, {SFX::sItem_Identify_Complete}},
        {"a pickaxe strike on rock",
         [&] {
             cTerrainData rock;
             cTerrainData* const was = DBTerrainBH::rMountainLarge;
             // The strike is recognised as mining by comparing the tile's terrain with this static
             // row, so a local terrain stands in for it.
             DBTerrainBH::rMountainLarge = &rock;
             cProjectile pick;
             pick.mSourceEntity_PlayerOnly = &world.hero;
             cMapPresenterTile tile;
             tile.mCurrentLinkedTerrainData = &rock;
             // EXPECT lets the lambda run on after a failure, so the static pointer is restored in
             // any case; an ASSERT would leave it pointing at the local rock.
             EXPECT_TRUE(cGameChangerBH::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(&pick, &tile));
             DBTerrainBH::rMountainLarge = was;
         },
         {SFX::sMining}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Silences what the previous case started, so that the voices found afterwards come from
        // this case alone.
        pf::Audio::resetVoices();
        // Past the window in which a group may not sound again.
        cAudioSFX::protectionWindow_Advance(1.0f);
        c.act();
        EXPECT_EQ(heard(), c.want);
    }
}

} // namespace
