// Live map objects on a real map with the real presenter: take-overs, kinds, destruction and the cells they bake.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "PresenterSetUp.h"
#include "WorldFixture.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "content/DBMapObjectBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cSpineHelper.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/DBTreasure.h"
#include "platform/AnimationState.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Collider.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/Skeleton.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "story/DBLock.h"
#include "story/DBSwitch.h"
#include "story/cLock.h"
#include "world/cCamera.h"
#include "world/cLOSManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapItem.h"
#include "world/cMapItem_FallingExtension.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObject_Sub_Trap_BladeCollider.h"
#include "world/cMapPresenter.h"
#include "world/cMapPresenterTile.h"
#include "world/cMapText.h"
#include "world/cWorldTemplates.h"

namespace {

using O = DBMapObjectBH;
using P = cMapObjectPlaceholder;

// Test-only types past the game's rows: a breakable whose template has no deletion clip, and a two-cell gate.
// Found by name, so a table rebuilt by another test gets them again.
cMapObjectData* plainBreakable() {
    cMapObjectData* row = DBMapObject::getFromName("TestPlainBreakable");
    if (!row) {
        DBMapObject::cr(row, {}, DBMapObject::BASETYPE_BREAKABLE, "", "prefab_MapObject_BoxCollision_50", false, false,
                        false, 0, 0, 8, 0, 1, nullptr, "", "TestPlainBreakable", 0, 0, 0, 0, 0, true,
                        DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
        row->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 1;
        row->mCollision_DoesChangeVaryingOnState = true;
    }
    return row;
}
cMapObjectData* wideGate() {
    cMapObjectData* row = DBMapObject::getFromName("TestWideGate");
    if (!row) {
        DBMapObject::cr(row, {}, DBMapObject::BASETYPE_GATE, "", "prefab_MapObject_Gate", true, true, false, 0,
                        DBMapObject::VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0, 8, 0, 1, nullptr, "",
                        "TestWideGate", 0, 0, 0, 0, 0, false, DBMapObject::FLIPTYPE_LOAD_FROM_FILE);
        row->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 2;
        row->mCollision_DoesChangeVaryingOnState = true;
    }
    return row;
}

class MapObjectLiveTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The templates' skeletons come from the resource pack.
        startHeadlessPlatformForTest();
        startLiveMapForTest();
        while (DBSwitch::mTotal < 10)
            DBSwitch::cr();
        while (DBTreasure::mTotal < 5)
            DBTreasure::cr(DBTreasure::mTotal, nullptr, 1, nullptr, nullptr, "");
        while (DBLock::mData.size() < 4)
            DBLock::cr();
    }
    void TearDown() override {
        cCore::mAppState_QuickBool_IsInGame = false;
        for (int i = 0; i < DBSwitch::mTotal; ++i)
            DBSwitch::getSafe(i)->mIsActive = false;
        for (int i = 0; i < DBTreasure::mTotal; ++i)
            DBTreasure::getSafe(i)->mHasBeenClaimed = false;
        pf::App::shutdownForTest();
    }
    static void showAt(int x, int y) {
        cCamera::mMapPosition.set(x + 0.5f, y + 0.5f);
        cMapPresenter::sync_Main(false);
    }
    static cMapObject* live(int placeholder) {
        return cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(placeholder)]->mLinkedMapObject;
    }
    // A small barrel on grass, in view with its skeleton: the breakable the clip cases look at; null when not.
    static cMapObject* shownBarrel() {
        cMapFileWriter w(60, grass());
        w.addObject(O::rBarrel_S->mIndexInContainer, 20.5f, 20.5f);
        if (!load(w)) return nullptr;
        showAt(20, 20);
        cMapObject* m = live(0);
        return m && m->mSpineHelper ? m : nullptr;
    }
    // The clip on a track of the object's skeleton, or "" when the track is empty.
    static std::string clip(const cMapObject* m, int track = 0) {
        const pf::TrackEntry* e = m && m->mSpineHelper ? m->mSpineHelper->current(track) : nullptr;
        return e ? e->name() : "";
    }
    static uint8_t collision(int x, int y) { return tile(x, y)->mBakedCollisionType_Final; }
    static uint8_t grass() { return terrainNumber(DBTerrainBH::rGrass); }
};

} // namespace

TEST_F(MapObjectLiveTest, ABreakableWithoutADeletionClipIsGoneForGood) {
    cMapFileWriter w(60, grass());
    w.addObject(plainBreakable()->mIndexInContainer, 20.5f, 20.5f);
    ASSERT_TRUE(load(w));
    ASSERT_EQ(collision(20, 20), DBTerrain::COLLISION_WALL);
    showAt(20, 20);
    cMapObject* m = live(0);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->mSpineHelper, nullptr);
    m->collision_DoMapObjectDeath(nullptr);
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[0]->mCurrentState, P::STATE_DELETED);
    EXPECT_FALSE(m->mIsActive);
    EXPECT_EQ(collision(20, 20), DBTerrain::COLLISION_NORMAL_GROUND);
    // Away and back: it does not come back to be broken (and dropped from) again.
    showAt(50, 50);
    showAt(20, 20);
    EXPECT_EQ(live(0), nullptr);
}

TEST_F(MapObjectLiveTest, ABreakableWobblesFadesAndDeletesItselfWhenItsClipEnds) {
    cMapObject* m = shownBarrel();
    ASSERT_NE(m, nullptr);
    cProjectileData weak;
    weak.mCombat_DamageMult = 0.1f;
    cProjectile shot;
    shot.mProjectileData = &weak;
    // 8 hit points, at most 0.8 a hit: it wobbles and stands.
    EXPECT_TRUE(m->processHit(&shot));
    EXPECT_GT(m->mStatHP, 7.0f);
    EXPECT_LT(m->mStatHP, 8.0f);
    EXPECT_TRUE(clip(m) == "wobble" || clip(m) == "wobble2");
    m->mStatHP = 1.0f;
    cProjectileData strong;
    shot.mProjectileData = &strong;
    EXPECT_TRUE(m->processHit(&shot));
    EXPECT_EQ(m->getState(), P::STATE_DELETINGANIMATION);
    EXPECT_EQ(clip(m), "delete");
    EXPECT_EQ(collision(20, 20), DBTerrain::COLLISION_NORMAL_GROUND);
    // The presenter leaves it to finish even out of range; the clip's end event removes it.
    showAt(50, 50);
    ASSERT_TRUE(m->mIsActive);
    pf::App::runFrames(40);
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArray[0]->mCurrentState, P::STATE_DELETED);
    EXPECT_FALSE(m->mIsActive);
    showAt(20, 20);
    EXPECT_EQ(live(0), nullptr);
}

TEST_F(MapObjectLiveTest, ADoorLetsShotsThroughOnlyWhileOpenAndALockedOneIsSolid) {
    cMapFileWriter w(60, grass());
    w.addObject(O::rDoorWooden_1->mIndexInContainer, 20.5f, 20.5f);
    w.addObject(O::rDoorIron_1->mIndexInContainer, 22.5f, 20.5f, false, 2);
    ASSERT_TRUE(load(w));
    DBLock::getSafe(2)->mIsLocked = true;
    cLOSManager::bake_VisibleBlockMap();
    showAt(20, 22);
    cMapObject* door = live(0);
    cMapObject* locked = live(1);
    ASSERT_TRUE(door && locked);
    // Both come into view closed; the unlocked one is a trigger that opens on touch, the locked one solid.
    EXPECT_FALSE(door->door_IsOpen());
    EXPECT_TRUE(door->mCollider->isTrigger());
    EXPECT_FALSE(locked->mCollider->isTrigger());
    EXPECT_TRUE(tile(20, 20)->mIsVisibilityBlock);

    cProjectileData arrow;
    cProjectile shot;
    shot.mProjectileData = &arrow;
    EXPECT_TRUE(door->processHit(&shot));
    door->door_Open(false);
    EXPECT_EQ(door->getState(), P::STATE_AUTODOOR_OPEN);
    EXPECT_FALSE(tile(20, 20)->mIsVisibilityBlock);
    EXPECT_FALSE(door->processHit(&shot)); // flies through, not spent
    // Nothing stands in it: it closes itself shortly after.
    pf::App::runFrames(30);
    EXPECT_FALSE(door->door_IsOpen());
    EXPECT_TRUE(tile(20, 20)->mIsVisibilityBlock);
}

// The lock shows on the door's own skeleton: its slot holds the lock while locked and empties once unlocked.
TEST_F(MapObjectLiveTest, ADoorsLockShowsOnItsSkeletonOnTheLockTrack) {
    cMapFileWriter w(60, grass());
    w.addObject(O::rDoorWooden_1->mIndexInContainer, 20.5f, 20.5f);
    w.addObject(O::rDoorIron_1->mIndexInContainer, 22.5f, 20.5f, false, 2);
    ASSERT_TRUE(load(w));
    DBLock::getSafe(2)->mIsLocked = true;
    showAt(20, 22);
    ASSERT_TRUE(live(0) && live(1));
    const auto lockShown = [](cMapObject* m) {
        pf::Skeleton* sk = m->mSpineHelper->mSkeleton;
        pf::App::runFrames(1);
        return sk->slotAt(sk->findSlotIndex("lock"))->attachment != nullptr;
    };
    EXPECT_EQ(clip(live(0), cMapObject::dSPINEANIMTRACK_DOOR_LOCK), "lock_Open");
    EXPECT_EQ(clip(live(1), cMapObject::dSPINEANIMTRACK_DOOR_LOCK), "lock_Close");
    EXPECT_FALSE(lockShown(live(0)));
    EXPECT_TRUE(lockShown(live(1)));
    EXPECT_TRUE(DBMapObject::getSafe(O::rDoorIron_1->mIndexInContainer)->mUniquePrefabData->mIsSpineBased);
}

// Each chest, orb and spawn point in view wears its type's skin, and the pack's rig draws each skin its own way:
// a gold chest is not a wooden one, and the four orbs, which share their base, show four gems.
TEST_F(MapObjectLiveTest, ASkeletonTypeWearsItsRowsSkinAndEachSkinDrawsItsOwnPicture) {
    struct Case {
        cMapObjectData* type;
        const char* skin;
        const char* slot; // the slot whose picture tells the skin apart
    };
    const Case cases[] = {
        {O::rChest_Gold, "dm_Chest_Gold", "body"},
        {O::rChest_Wooden_1, "dm_Chest_Wooden_1", "body"},
        {O::rChest_Iron, "dm_Chest_Iron", "body"},
        {O::rOrb_Attribute, "Attribute", "gem"},
        {O::rOrb_Exp, "Exp", "gem"},
        {O::rOrb_Skill, "Skill", "gem"},
        {O::rOrb_Buff, "Buff", "gem"},
        {O::rSpiritSpawn, "0", "body"},
        {O::rSpiritSpawn_Gold, "1", "body"},
        {O::rDoorWooden_1, "dm_DoorWooden_1", "body"},
        {O::rDoorIronWindowed_1, "dm_DoorIronWindowed_1", "body"},
    };
    cMapFileWriter w(60, grass());
    for (size_t i = 0; i < std::size(cases); ++i)
        w.addObject(cases[i].type->mIndexInContainer, 14.5f + 2.0f * static_cast<float>(i), 20.5f);
    ASSERT_TRUE(load(w));
    showAt(24, 20);
    pf::App::runFrames(1);
    std::map<std::string, std::set<const pf::Sprite*>> picturesBySlot;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.skin);
        cMapObject* m = live(static_cast<int>(i));
        ASSERT_TRUE(m && m->mSpineHelper);
        pf::Skeleton* sk = m->mSpineHelper->mSkeleton;
        ASSERT_NE(sk->skin(), nullptr);
        EXPECT_EQ(sk->skin()->name, c.skin);
        // Drawn by the rig alone: the type has no sprite to lay over it.
        EXPECT_EQ(m->mSpriteRenderer->sprite(), nullptr);
        const pf::Slot* slot = sk->slotAt(sk->findSlotIndex(c.slot));
        ASSERT_TRUE(slot && slot->attachment && slot->attachment->sprite);
        EXPECT_TRUE(picturesBySlot[c.slot].insert(slot->attachment->sprite).second) << "a picture shown twice";
    }
}

// A rigged type that wears no skin has no sprites either: its template shows the picture its row names.
TEST_F(MapObjectLiveTest, ARiggedTypeWithoutASkinShowsItsTemplatesPicture) {
    const cMapObjectData* types[] = {O::rFloorSpike, O::rPoisonFlourish, O::rPortal, O::rAbilityCoin,
                                     O::rFastTravel_Caravan};
    // The templates take their pictures from the game's map object atlas, as the game installs it.
    pf::Atlas* saved = cGameSettings::mSpriteAtlas_GameMapObject;
    cGameSettings::mSpriteAtlas_GameMapObject = pf::Atlas::load("SpriteAtlas/terrain");
    ASSERT_NE(cGameSettings::mSpriteAtlas_GameMapObject, nullptr);
    cMapFileWriter w(60, grass());
    for (size_t i = 0; i < std::size(types); ++i)
        w.addObject(types[i]->mIndexInContainer, 18.5f + 2.0f * static_cast<float>(i), 20.5f);
    ASSERT_TRUE(load(w));
    showAt(22, 20);
    for (size_t i = 0; i < std::size(types); ++i) {
        SCOPED_TRACE(types[i]->mSpriteFileName);
        cMapObject* m = live(static_cast<int>(i));
        ASSERT_TRUE(m && m->mSpineHelper);
        EXPECT_EQ(types[i]->mSpriteVarations, 0);
        const pf::Sprite* want = cGameSettings::mSpriteAtlas_GameMapObject->find(types[i]->mSpriteFileName + "_000");
        ASSERT_NE(want, nullptr);
        EXPECT_EQ(m->mSpriteRenderer->sprite(), want);
    }
    cMapPresenter::mapObject_DeactivateAll();
    cGameSettings::mSpriteAtlas_GameMapObject = saved;
}

// A spinner turns its way at the speed of its direction, for as long as it is in view.
TEST_F(MapObjectLiveTest, ASpinnerTurnsItsWayAtTheSpeedOfItsDirection) {
    struct Case {
        float direction;
        const char* clipName;
        float degreesAfterAQuarterSecond;
    };
    const Case cases[] = {{1.0f, "rotateCW", -90.0f}, {-2.0f, "rotateCCW", 180.0f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipName);
        cMapPresenter::mapObject_DeactivateAll();
        cMapObjectData* row = nullptr;
        DBMapObject::cr(row, {}, DBMapObject::BASETYPE_TRAP, "", "prefab_MapObject_SpiritVoid", false, true, false, 0,
                        0, 1, c.direction, 1, nullptr, "", "TestSpinner" + std::to_string(n++), 0, 0, 0, 0,
                        DBMapObject::SUBTYPE_TRAP_ROTATINGSPINNERS, true, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
        cMapFileWriter w(60, grass());
        w.addObject(row->mIndexInContainer, 20.5f, 20.5f);
        ASSERT_TRUE(load(w));
        showAt(20, 20);
        cMapObject* m = live(0);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(clip(m), c.clipName);
        EXPECT_TRUE(m->mSpineHelper->current(0)->loop());
        pf::App::runFrames(15);
        EXPECT_NEAR(m->mSpineHelper->mSkeleton->bones()[0].rotation, c.degreesAfterAQuarterSecond, 6.0f);
        // Still turning long after one turn.
        pf::App::runFrames(120);
        EXPECT_EQ(clip(m), c.clipName);
    }
}

TEST_F(MapObjectLiveTest, ATwoCellGateOpenedLeavesBothCellsFreeEitherWayRound) {
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        cMapPresenter::mapObject_DeactivateAll(); // as every map load does first
        cMapFileWriter w(60, grass());
        w.setTerrain(21, 20, terrainNumber(DBTerrainBH::rWater)); // water stays water under a gate
        w.addObject(wideGate()->mIndexInContainer, 20.5f, 20.5f, flipped, -1, 3);
        ASSERT_TRUE(load(w));
        const int other = flipped ? 19 : 21;
        const uint8_t otherBase = tile(other, 20)->mBakedCollisionType_BaseFromMapLoad;
        ASSERT_EQ(collision(20, 20), DBTerrain::COLLISION_WALL);
        showAt(20, 22);
        cMapObject* gate = live(0);
        ASSERT_NE(gate, nullptr);
        cSwitchData* s = DBSwitch::getSafe(3);
        s->mIsActive = true;
        cMapPresenter::sync_UpdateMapFromSwitchChange(s);
        EXPECT_EQ(gate->getState(), P::STATE_INACTIVE);
        EXPECT_EQ(collision(20, 20), DBTerrain::COLLISION_NORMAL_GROUND);
        EXPECT_EQ(collision(other, 20), otherBase);
        s->mIsActive = false;
        cMapPresenter::sync_UpdateMapFromSwitchChange(s);
        EXPECT_EQ(gate->getState(), P::STATE_ALIVE);
        EXPECT_EQ(collision(20, 20), DBTerrain::COLLISION_WALL);
        EXPECT_EQ(collision(other, 20), flipped ? DBTerrain::COLLISION_WALL : DBTerrain::COLLISION_WATER);
        // A gate whose switch is already on comes into view open.
        s->mIsActive = true;
        showAt(50, 50);
        showAt(20, 22);
        ASSERT_NE(live(0), nullptr);
        EXPECT_EQ(live(0)->getState(), P::STATE_INACTIVE);
        EXPECT_EQ(collision(20, 20), DBTerrain::COLLISION_NORMAL_GROUND);
        s->mIsActive = false;
    }
}

TEST_F(MapObjectLiveTest, AChestShowsWhetherItIsClaimedAndWobblesOnlyWhenNot) {
    cMapFileWriter w(60, grass());
    w.addObject(O::rChest_Wooden_1->mIndexInContainer, 20.5f, 20.5f, false, -1, 1);
    w.addObject(O::rChest_Gold->mIndexInContainer, 22.5f, 20.5f, false, -1, 2);
    ASSERT_TRUE(load(w));
    DBTreasure::getSafe(2)->mHasBeenClaimed = true;
    showAt(20, 22);
    ASSERT_TRUE(live(0) && live(1));
    EXPECT_EQ(live(0)->getState(), P::STATE_ALIVE);
    EXPECT_EQ(clip(live(0)), "close");
    EXPECT_EQ(live(1)->getState(), P::STATE_CHEST_OPEN);
    EXPECT_EQ(clip(live(1)), "open");
    cProjectileData arrow;
    cProjectile shot;
    shot.mProjectileData = &arrow;
    live(1)->processHit(&shot);
    EXPECT_EQ(clip(live(1)), "open");
    DBTreasure::getSafe(1)->mHasBeenClaimed = true;
    cMapPresenter::sync_UpdateMapFromTreasureChange(DBTreasure::getSafe(1));
    EXPECT_EQ(live(0)->getState(), P::STATE_CHEST_OPEN);
}

// A run's coin answers to the run's claims: claimed through the coin rule, it shows its used look from the start, a
// look already under way starting over; its claim follows it in and out of the roguelike mode alike.
TEST_F(MapObjectLiveTest, ARunsCoinShowsItsClaimOnceTheRunsClaimChanges) {
    cMapFileWriter w(60, grass());
    w.addObject(O::rAbilityCoin->mIndexInContainer, 20.5f, 20.5f, false, -1, 7);
    ASSERT_TRUE(load(w));
    cGameSettings::MODE_ROGUELIKE = true;
    const std::vector<bool> claims = cRogueManager::mAbilityCoin_HasBeenClaimed;
    cRogueManager::mAbilityCoin_HasBeenClaimed.assign(404, false);
    showAt(20, 22);
    ASSERT_TRUE(live(0));
    EXPECT_EQ(clip(live(0)), "idle");
    cGameChanger::ability_ProcessCoinMapObject(nullptr, live(0), false);
    EXPECT_TRUE(cRogueManager::abilityCoin_HasClaimed(7));
    ASSERT_EQ(clip(live(0)), "used");
    pf::TrackEntry* used = live(0)->mSpineHelper->current(0);
    used->setTrackTime(0.2f);
    live(0)->state_SyncToRogueChanged();
    ASSERT_EQ(clip(live(0)), "used");
    EXPECT_FLOAT_EQ(live(0)->mSpineHelper->current(0)->trackTime(), 0.0f) << "a used look under way is not restarted";
    cGameSettings::MODE_ROGUELIKE = false;
    // A new run forgets the claim.
    cRogueManager::mAbilityCoin_HasBeenClaimed[7] = false;
    live(0)->state_SyncToRogueChanged();
    EXPECT_EQ(clip(live(0)), "idle") << "the sync follows the claim outside a run too";
    cRogueManager::mAbilityCoin_HasBeenClaimed = claims;
}

TEST_F(MapObjectLiveTest, TreesRandomiseFromTheirTemplateLayoutEveryTime) {
    cMapFileWriter w(60, grass());
    // Two tree types on one template, side by side, shown alternately by one pooled object.
    w.addObject(O::rTree_Oak_S->mIndexInContainer, 20.5f, 20.5f);
    w.addObject(O::rTree_Elm_S->mIndexInContainer, 40.5f, 40.5f);
    ASSERT_TRUE(load(w));
    const pf::Vec2 crown{0.1f, 0.8f};
    for (int round = 0; round < 30; ++round) {
        showAt(round % 2 ? 40 : 20, round % 2 ? 40 : 20);
        cMapObject* m = live(round % 2);
        ASSERT_NE(m, nullptr);
        const pf::Object* c = m->object()->findChild("crown");
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->localPosition().x, crown.x, 0.1f * crown.x + 1e-4f) << round;
        EXPECT_NEAR(c->localPosition().y, crown.y, 0.1f * crown.y + 1e-4f) << round;
        EXPECT_FLOAT_EQ(std::fabs(c->localScale().x), 1.0f);
    }
}

namespace {
// A body that stands where the test puts it: the entity class for the door's "is it an entity" test, without
// the entity's own per-frame work.
class StandingEntity : public cEntity {
public:
    void update() override {}
    void fixedUpdate() override {}
    void lateUpdate() override {}
};
} // namespace

TEST_F(MapObjectLiveTest, ADoorOpensWhenAnEntityWalksInAndClosesWhenItLeaves) {
    cGameSettings::init(); // the game's collision layers and the entity mask the door's check uses
    cMapFileWriter w(60, grass());
    w.addObject(O::rDoorWooden_1->mIndexInContainer, 20.5f, 20.5f);
    ASSERT_TRUE(load(w));
    showAt(20, 22);
    cMapObject* door = live(0);
    ASSERT_NE(door, nullptr);
    pf::Object* walker = pf::Object::create("walker");
    walker->setLayer(cGameSettings::LAYER_ENTITY_GROUND);
    walker->addComponent<pf::Rigidbody>(pf::BodyType::Dynamic);
    walker->addComponent<pf::CircleCollider>(0.3f);
    walker->addComponent<StandingEntity>();
    walker->setPosition(door->object()->position() + pf::Vec2{0.0f, -3.0f});
    pf::App::runFrames(3);
    EXPECT_FALSE(door->door_IsOpen());
    walker->setPosition(door->object()->position());
    pf::App::runFrames(3);
    EXPECT_TRUE(door->door_IsOpen());
    // Standing in it keeps it open past the auto-close check.
    pf::App::runFrames(30);
    EXPECT_TRUE(door->door_IsOpen());
    walker->setPosition(door->object()->position() + pf::Vec2{0.0f, -3.0f});
    pf::App::runFrames(3);
    EXPECT_FALSE(door->door_IsOpen());
}

TEST_F(MapObjectLiveTest, MapTextsRiseFadeAndTheNewestReplacesTheOneNearestItsEnd) {
    cSpawnManager::mPrefab_MapText =
        fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPTEXT);
    const cMapPosition at(20.5f, 20.5f, 1);
    cMapText* first = cMapText::container_SpawnNew();
    ASSERT_NE(first, nullptr);
    first->initFromNewData("12", nullptr, at);
    const pf::Vec2 start = first->object()->position();
    EXPECT_EQ(start, at.getOrmetPosition(0.0f, -0.5f));
    pf::App::runFrames(30); // half a second: still opaque, a little higher
    EXPECT_TRUE(first->mIsActive);
    EXPECT_FLOAT_EQ(first->mColor.a(), 1.0f);
    EXPECT_NEAR(first->object()->position().y - start.y, 0.5f * 0.25f, 0.01f);
    pf::App::runFrames(12); // 0.7 s: 0.1 s left, a third of the fade to go
    EXPECT_NEAR(first->mColor.a(), 0.1f / 0.3f, 0.02f);
    EXPECT_LT(first->mRichText->color().a, 255);
    pf::App::runFrames(7);
    EXPECT_FALSE(first->mIsActive);

    // Fifteen at once, each a frame younger than the one before: a sixteenth takes the oldest one's place.
    std::vector<cMapText*> shown;
    for (int i = 0; i < cGameSettings::MAPTEXT_MAXGAMEOBJECTSALLOWED; ++i) {
        cMapText* t = cMapText::container_SpawnNew();
        ASSERT_NE(t, nullptr);
        t->initFromNewData(std::to_string(i), &cColor::mColor_White, at);
        shown.push_back(t);
        pf::App::runFrames(1);
    }
    EXPECT_EQ(cMapText::mStaticArrayTotal, cGameSettings::MAPTEXT_MAXGAMEOBJECTSALLOWED);
    EXPECT_EQ(std::set<cMapText*>(shown.begin(), shown.end()).size(), shown.size());
    cMapText* newest = cMapText::container_SpawnNew();
    EXPECT_EQ(newest, shown.front());
    EXPECT_EQ(cMapText::mStaticArrayTotal, cGameSettings::MAPTEXT_MAXGAMEOBJECTSALLOWED);
    newest->initFromNewData("new", nullptr, at);
    EXPECT_EQ(newest->mRichText->text(), "new");
    cMapPresenter::mapText_DeactivateAll();
    for (cMapText* t : shown)
        EXPECT_FALSE(t->mIsActive);
}

TEST_F(MapObjectLiveTest, AHitObjectShowsAnEasedUnmirroredBarThatHidesAtFull) {
    cSpawnManager::mPrefab_GUI_MapHPBar =
        fmt::format("{}{}", cSpawnManager::RESOURCEPATH_GUIMISC, cWorldTemplates::TEMPLATE_MAPHPBAR);
    cMapFileWriter w(60, grass());
    w.addObject(O::rBarrel_S->mIndexInContainer, 20.5f, 20.5f);
    ASSERT_TRUE(load(w));
    cMapObjectPlaceholder::mStaticArray[0]->mFlipScale = {-1, 1}; // shown mirrored
    showAt(20, 22);
    cMapObject* m = live(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mapHPBar_Get(false), nullptr); // no bar until it is hurt
    cGameChanger::mapObject_ModifyHP(-2.0f, m);
    cMapHPBar* bar = m->mMapHPBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mLinked_MapObject, m);
    // The first value shows at once; the bar cancels the object's mirroring.
    EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mCurrent, 0.75f);
    EXPECT_FLOAT_EQ(bar->mTransform_HPBar->localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(bar->object()->localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(bar->object()->lossyScale().x, 1.0f);
    for (pf::SpriteRenderer* r : bar->mSpriteRendererArray)
        EXPECT_TRUE(r->enabled());
    // Later values ease; healed to full, the bar stays in use but draws nothing.
    cGameChanger::mapObject_ModifyHP(-2.0f, m);
    EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mCurrent, 0.75f);
    pf::App::runFrames(60);
    EXPECT_NEAR(bar->mPercChanger_Bar.mCurrent, 0.5f, 0.01f);
    cGameChanger::mapObject_ModifyHP(8.0f, m);
    pf::App::runFrames(150); // until the easing settles on full
    EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mCurrent, 1.0f);
    EXPECT_TRUE(bar->mIsActive);
    for (pf::SpriteRenderer* r : bar->mSpriteRendererArray)
        EXPECT_FALSE(r->enabled());
    // Out of view, the object gives its bar back to the pool.
    showAt(50, 50);
    EXPECT_FALSE(bar->mIsActive);
    EXPECT_EQ(m->mMapHPBar, nullptr);
    EXPECT_EQ(cMapHPBar::container_FindFree(), bar);
}

TEST_F(MapObjectLiveTest, ADroppedItemGlidesGrowsAndLandsOnWorldTime) {
    cSpawnManager::mPrefab_MapItem =
        fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPITEM);
    cMapFileWriter w(60, grass());
    ASSERT_TRUE(load(w));
    showAt(20, 20);
    cItemData apple;
    cItemData trapKind;
    trapKind.mBaseType = cItemData::BASETYPE_ITEMTRAP;
    for (float mult : {1.0f, 0.5f}) {
        SCOPED_TRACE(mult);
        cGameTimer::mTimerMult_Generic = mult;
        cItem item(nullptr, 0);
        item.mItemData = &apple;
        const cMapPosition from(20.5f, 20.5f, 1), to(21.0f, 21.5f, 1);
        item.mMapPosition.set(from);
        item.mFallingExtension = std::make_unique<cMapItem_FallingExtension>(&item, from, to);
        cMapItem* v = cMapItem::container_SpawnNew();
        ASSERT_NE(v, nullptr);
        v->initFromNewData(&item);
        EXPECT_FALSE(v->canBePickedUp_Immediately(nullptr)); // not while falling
        const int frames = static_cast<int>(std::lround(0.3f / mult * 60.0f));
        pf::App::runFrames(frames / 2);
        ASSERT_TRUE(item.mFallingExtension);
        EXPECT_NEAR(v->object()->localScale().x / v->mOriginalScale.x, 0.5f, 0.06f);
        EXPECT_NEAR(item.mMapPosition.mX, 20.75f, 0.03f);
        pf::App::runFrames(frames - frames / 2 + 1);
        EXPECT_FALSE(item.mFallingExtension);
        EXPECT_FLOAT_EQ(item.mMapPosition.mX, 21.0f);
        EXPECT_FLOAT_EQ(item.mMapPosition.mY, 21.5f);
        EXPECT_FLOAT_EQ(v->object()->localScale().x, v->mOriginalScale.x);
        EXPECT_TRUE(v->canBePickedUp_Immediately(nullptr));
        EXPECT_FLOAT_EQ(v->mCollider->radius(), cMapItem::COLLIDER_RADIUS_ITEM);
        EXPECT_EQ(v->mSpriteRenderer->sortingOrder(), cUtil::calcSortingOrderFromMapPosition(21.5f - 0.37f));
        v->setActive(false);
    }
    cGameTimer::mTimerMult_Generic = 1.0f;
    // A placed trap: a wider trigger, sorted further back, taken only through an interaction.
    cItem trap(nullptr, 0);
    trap.mItemData = &trapKind;
    trap.mPlacedAsTrap = true;
    trap.mMapPosition.set(22.5f, 20.5f, 1);
    cMapItem* t = cMapItem::container_SpawnNew();
    t->initFromNewData(&trap);
    EXPECT_FLOAT_EQ(t->mCollider->radius(), cMapItem::COLLIDER_RADIUS_TRAP);
    EXPECT_EQ(t->mSpriteRenderer->sortingOrder(), cUtil::calcSortingOrderFromMapPosition(20.5f - 0.97f));
    EXPECT_FALSE(t->canBePickedUp_Immediately(nullptr));
    EXPECT_TRUE(t->canBePickedUp_WithInteraction());
    t->setActive(false);
    EXPECT_EQ(trap.mLinkedMapItem, nullptr);
    // A map graphic over a chest ends with its clip.
    cMapItem* g = cMapItem::container_SpawnNew();
    g->initFromNewData_AsMapGraphic(&apple, cMapPosition(20.5f, 20.5f, 1));
    EXPECT_FALSE(g->mCollider->enabled());
    EXPECT_FALSE(g->canBePickedUp_Immediately(nullptr));
    pf::App::runFrames(70);
    EXPECT_FALSE(g->mIsActive);
}

TEST_F(MapObjectLiveTest, TheDropperIsIgnoredUntilItHasWalkedAway) {
    cSpawnManager::mPrefab_MapItem =
        fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPITEM);
    cMapFileWriter w(60, grass());
    ASSERT_TRUE(load(w));
    showAt(20, 20);
    pf::Object* o = pf::Object::create("dropper");
    auto* dropper = o->addComponent<StandingEntity>();
    dropper->mIsActive = true;
    dropper->mMapPosition->set(20.5f, 20.5f, 1);
    cItemData apple;
    cItem item(nullptr, 0);
    item.mItemData = &apple;
    item.mMapPosition.set(20.5f, 20.5f, 1);
    item.mDroppedByPlayer_IgnorePlayerEntities = {dropper};
    cMapItem* v = cMapItem::container_SpawnNew();
    v->initFromNewData(&item);
    // The list is looked at on the 100 ms tick, which the core's frame step drives in the game.
    auto tick = [] {
        cUtil::updateUniversalTimeLeft_WithDelta(0.1f);
        pf::App::runFrames(1);
    };
    tick();
    EXPECT_EQ(item.mDroppedByPlayer_IgnorePlayerEntities.size(), 1u); // still standing on it
    dropper->mMapPosition->set(21.6f, 20.5f, 1);                      // 1.1 tiles: still too near
    pf::App::runFrames(12);
    EXPECT_EQ(item.mDroppedByPlayer_IgnorePlayerEntities.size(), 1u);
    dropper->mMapPosition->set(21.8f, 20.5f, 1); // 1.3 tiles away
    tick();
    EXPECT_TRUE(item.mDroppedByPlayer_IgnorePlayerEntities.empty());
    v->setActive(false);
}

TEST_F(MapObjectLiveTest, ATypeWhoseArtIsMissingShowsThePlaceholder) {
    // The tools' table was built without the atlas, so no type has sprites: each one with a sprite name shows
    // the atlas's placeholder, and one drawn by its rig alone (a floor switch) shows nothing.
    pf::AtlasWriter writer(12);
    writer.addSolid("placeholder", 4, 4, {255, 0, 255, 255});
    const pf::AtlasWriter::Output out = writer.build("test.png");
    auto atlas = pf::Atlas::fromMemory("Test/missingArt", out.json, out.png);
    pf::Atlas* saved = cGameSettings::mSpriteAtlas_GameMapObject;
    // An earlier test in the same process may have left the game's atlas installed: rebuild the table without it.
    cGameSettings::mSpriteAtlas_GameMapObject = nullptr;
    DBMapObject::resetAllForTest();
    respack::loadWorldTablesForTools();
    cGameSettings::mSpriteAtlas_GameMapObject = atlas.get();
    cMapFileWriter w(60, grass());
    w.addObject(O::rBarrel_S->mIndexInContainer, 20.5f, 20.5f);
    w.addObject(O::rSwitch_Floor->mIndexInContainer, 22.5f, 20.5f);
    ASSERT_TRUE(load(w));
    showAt(20, 22);
    ASSERT_TRUE(live(0) && live(1));
    EXPECT_EQ(live(0)->mSpriteRenderer->sprite(), atlas->find("placeholder"));
    EXPECT_EQ(live(1)->mSpriteRenderer->sprite(), nullptr);
    cMapPresenter::mapObject_DeactivateAll();
    cGameSettings::mSpriteAtlas_GameMapObject = saved;
}

TEST_F(MapObjectLiveTest, TheNextMapShowsItsOwnObjectWhereTheLastOneHadALiveObject) {
    cMapFileWriter first(60, grass());
    first.addObject(O::rBarrel_S->mIndexInContainer, 20.5f, 20.5f);
    ASSERT_TRUE(load(first));
    showAt(20, 20);
    cMapObject* old = live(0);
    ASSERT_NE(old, nullptr);
    // The next map reuses the record for a different object at another spot, with nothing cleared between.
    cMapFileWriter second(60, grass());
    second.addObject(O::rSwitch_Floor->mIndexInContainer, 22.5f, 21.5f);
    ASSERT_TRUE(load(second));
    showAt(22, 21);
    cMapObject* now = live(0);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->mMapObjectData, O::rSwitch_Floor);
    EXPECT_EQ(now->mLinkedPlaceholder, cMapObjectPlaceholder::mStaticArray[0]);
    // One live object for the one record: the old view went back to its pool.
    if (old != now) {
        EXPECT_FALSE(old->mIsActive);
    }
    cMapPresenter::mapObject_DeactivateAll();
}

// The bake after a map load sweeps only what may differ from the terrain: the cells live objects set and the
// grid a broken file cleared. Whatever it skips must already hold its terrain's flag, over the whole grid.
TEST_F(MapObjectLiveTest, EachBakeLeavesEveryCellWithItsTerrainsSightFlag) {
    const auto everyCellInStep = [] {
        int off = 0;
        for (int y = 0; y < cMapManager::MAPPING_TILESINMAP; ++y)
            for (int x = 0; x < cMapManager::MAPPING_TILESINMAP; ++x) {
                const cTile* t = tile(x, y);
                off += t->mIsVisibilityBlock != (t->mTerrainData && t->mTerrainData->mDoesVisiblyBlock);
            }
        return off;
    };
    // Whatever earlier tests left on the shared grid: the reset forgot it, so this bake sweeps everything.
    cLOSManager::bake_VisibleBlockMap();
    ASSERT_EQ(everyCellInStep(), 0);

    // A closed door far out on a big map blocks its grass cell; a smaller map then leaves that cell unread.
    cMapFileWriter big(60, grass());
    big.addObject(O::rDoorWooden_1->mIndexInContainer, 50.5f, 50.5f);
    ASSERT_TRUE(load(big));
    EXPECT_FALSE(cLOSManager::bake_HasMarkedCells()) << "the reader writes terrain and flag together";
    cLOSManager::bake_VisibleBlockMap();
    showAt(50, 52);
    ASSERT_TRUE(tile(50, 50)->mIsVisibilityBlock);
    EXPECT_TRUE(cLOSManager::bake_HasMarkedCells());
    dropLiveMapObjectsForTest();
    cMapFileWriter small(30, terrainNumber(DBTerrainBH::rWallBrick1));
    ASSERT_TRUE(load(small));
    cLOSManager::bake_VisibleBlockMap();
    EXPECT_FALSE(tile(50, 50)->mIsVisibilityBlock) << "the door's map is gone";
    EXPECT_TRUE(tile(10, 10)->mIsVisibilityBlock);
    EXPECT_EQ(everyCellInStep(), 0);
    EXPECT_FALSE(cLOSManager::bake_HasMarkedCells());

    // A broken file clears the terrain of the loaded square; its walls stop blocking at the bake.
    const std::vector<uint8_t> broken{1, 2};
    EXPECT_FALSE(loadBytes(broken));
    cLOSManager::bake_VisibleBlockMap();
    EXPECT_FALSE(tile(10, 10)->mIsVisibilityBlock);
    EXPECT_EQ(everyCellInStep(), 0);
}

// A spinner's blade is a trigger of its own under the trap: whoever walks into it is hurt as by the trap itself,
// and one who stays clear of it is not.
TEST_F(MapObjectLiveTest, ASpinnersBladeHurtsWhoWalksIntoIt) {
    cGameSettings::init(); // the game's collision layers
    cMapObjectData* row = nullptr;
    DBMapObject::cr(row, {}, DBMapObject::BASETYPE_TRAP, "", "prefab_MapObject_SpiritVoid", false, true, false, 0, 0, 1,
                    1.0f, 1, nullptr, "", "TestBladeSpinner", 0, 0, 0, 0, DBMapObject::SUBTYPE_TRAP_ROTATINGSPINNERS,
                    true, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
    cMapFileWriter w(60, grass());
    w.addObject(row->mIndexInContainer, 20.5f, 20.5f);
    ASSERT_TRUE(load(w));
    showAt(20, 20);
    cMapObject* spinner = live(0);
    ASSERT_NE(spinner, nullptr);
    pf::Object* blade = pf::Object::create("blade", spinner->object());
    blade->setLocalPosition({2.0f, 0.0f});
    blade->addComponent<pf::BoxCollider>(pf::Vec2{0.6f, 0.3f})->setIsTrigger(true);
    auto* marker = blade->addComponent<cMapObject_Sub_Trap_BladeCollider>();
    pf::Object* walker = pf::Object::create("walker");
    walker->setLayer(cGameSettings::LAYER_ENTITY_GROUND);
    walker->addComponent<pf::Rigidbody>(pf::BodyType::Dynamic);
    walker->addComponent<pf::CircleCollider>(0.2f);
    auto* e = walker->addComponent<StandingEntity>();
    e->mStatHP_ = e->mStatTHP = 100.0f;
    walker->setPosition(spinner->object()->position() + pf::Vec2{0.0f, -4.0f});
    pf::App::runFrames(3);
    EXPECT_EQ(marker->mLinkedMapObject, spinner) << "the blade links the trap above it";
    EXPECT_FLOAT_EQ(e->mStatHP_, 100.0f);
    walker->setPosition(blade->position());
    pf::App::runFrames(3);
    // A creature takes the blades' share scaled down as traps hurt every non-player.
    EXPECT_NEAR(e->mStatHP_,
                100.0f *
                    (1.0f + cGameSettings::TRAP_BLADES_PERCENTAGEDAMAGEDEALT * cGameSettings::TRAP_AGAINSTENEMIESMULT),
                1e-3f);
    pf::Object::destroy(walker);
}

// Every coloured light shares one template; coming into view, its light takes the colour of its own row.
TEST_F(MapObjectLiveTest, AColouredLightShinesInItsRowsColour) {
    cMapFileWriter w(60, grass());
    w.addObject(O::rColorLight_0->mIndexInContainer, 20.5f, 20.5f);
    w.addObject(O::rColorLight_4->mIndexInContainer, 22.5f, 20.5f);
    ASSERT_TRUE(load(w));
    showAt(21, 20);
    for (int i = 0; i < 2; ++i) {
        cMapObject* m = live(i);
        ASSERT_NE(m, nullptr);
        const pf::Light2D* l = m->object()->getComponentInChildren<pf::Light2D>(true);
        ASSERT_NE(l, nullptr);
        const cColor& want = m->mMapObjectData->mColor_SpecialUse;
        EXPECT_FLOAT_EQ(l->color.r, want.r());
        EXPECT_FLOAT_EQ(l->color.g, want.g());
        EXPECT_FLOAT_EQ(l->color.b, want.b());
    }
    EXPECT_NE(live(0)->object()->getComponentInChildren<pf::Light2D>(true)->color,
              live(1)->object()->getComponentInChildren<pf::Light2D>(true)->color);
}

// A breakable coming into view stands in its setup pose: nothing left playing from the last one the pool showed.
TEST_F(MapObjectLiveTest, ABreakableComesIntoViewInItsSetupPose) {
    cMapObject* m = shownBarrel();
    ASSERT_NE(m, nullptr);
    m->animPlay_Wobble();
    ASSERT_NE(clip(m), "");
    m->state_SyncFromJustComeIntoScope(true);
    pf::App::runFrames(1);
    EXPECT_EQ(clip(m), "");
}
