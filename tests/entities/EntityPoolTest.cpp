#include "EntityFixture.h"
#include <cmath>

#include "combat/cFactionData.h"
#include "combat/cStatusData.h"
#include "content/DBElementBH.h"
#include "content/DBStatusBH.h"
#include "entities/cAIManagerBH.h"
#include "entities/cCreatureParty.h"
#include "items/cInventory.h"
#include "rules/cGameChanger.h"

// Entity and placeholder pools, and how an entity is linked to what it shows.

TEST_F(EntityTest, TemplatePoolGrowsByOnePointEightAndAlwaysByOne) {
    const std::pair<int, int> lengths[] = {{0, 1}, {1, 2}, {2, 3}, {5, 9}, {10, 18}, {20, 36}, {36, 64}, {64, 115}};
    for (auto [from, to] : lengths)
        EXPECT_EQ(cEntity::container_GrownLength(from), to) << from;

    cUniquePrefabData* rats = DBEntityBH::de_Rat_S->mUniquePrefabData;
    std::vector<size_t> lengthAfter;
    for (int i = 0; i < 37; ++i) {
        cEntity* e = cEntity::container_SpawnNew(rats);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->object()->activeSelf()) << "a new entity waits inactive";
        e->setActive(true);
        lengthAfter.push_back(rats->mMapPresenter_Entity.size());
    }
    EXPECT_EQ(lengthAfter[19], 20u);
    EXPECT_EQ(lengthAfter[20], 36u);
    EXPECT_EQ(lengthAfter[35], 36u);
    EXPECT_EQ(lengthAfter[36], 64u);
    EXPECT_EQ(rats->mMapPresenterTotal, 37);
    EXPECT_EQ(rats->mMapPresenterTotalInUse, 37);
    EXPECT_EQ(cEntity::mStaticArrayTotal, 0) << "template entities never enter the default pool";
}

TEST_F(EntityTest, PoolsReuseTheFirstFreeEntry) {
    cUniquePrefabData* dogs = DBEntityBH::de_Dog_1->mUniquePrefabData;
    std::vector<cEntity*> live;
    for (int i = 0; i < 4; ++i) {
        live.push_back(cEntity::container_SpawnNew(dogs));
        live.back()->setActive(true);
    }
    live[1]->setActive(false);
    live[2]->setActive(false);
    EXPECT_EQ(cEntity::container_SpawnNew(dogs), live[1]);
    EXPECT_EQ(dogs->mMapPresenterTotal, 4);

    cEntity* a = cEntity::container_SpawnNew(nullptr);
    a->setActive(true);
    cEntity* b = cEntity::container_SpawnNew(nullptr);
    EXPECT_NE(a, b);
    b->setActive(true);
    a->setActive(false);
    EXPECT_EQ(cEntity::container_SpawnNew(nullptr), a);
    EXPECT_EQ(cEntity::mStaticArrayTotal, 2);
}

TEST_F(EntityTest, DefaultPoolSkipsAFreeEntryHoldingPlayerData) {
    cEntity* player = cEntity::container_SpawnNew_AsPlayer(nullptr);
    ASSERT_NE(player->mPlayerData, nullptr);
    EXPECT_FALSE(player->mIsActive);
    EXPECT_TRUE(player->object()->keepAcrossScenes());
    cEntity* e = cEntity::container_SpawnNew(nullptr);
    EXPECT_NE(e, player);
    EXPECT_EQ(cEntity::mStaticArrayTotal, 2);
    EXPECT_EQ(cEntity::mStaticArray[0], player);
}

TEST_F(EntityTest, DefaultPoolGrowsByTenPastItsFiftySlots) {
    for (int i = 0; i < 51; ++i)
        cEntity::container_SpawnNew(nullptr)->setActive(true);
    EXPECT_EQ(cEntity::mStaticArray.size(), 60u);
    EXPECT_EQ(cEntity::mStaticArrayTotal, 51);
}

TEST_F(EntityTest, ClearingForANewGameKeepsOnlyPlayerCharacters) {
    for (int i = 0; i < 3; ++i)
        cEntity::container_SpawnNew_AsPlayer(nullptr)->setActive(true);
    std::vector<cEntity*> others;
    for (int i = 3; i <= 20; ++i) {
        others.push_back(cEntity::container_SpawnNew(nullptr));
        others.back()->setActive(true);
    }
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 4, 4));
    cEntity::container_ClearAll_ExceptPlayers();
    EXPECT_EQ(cEntity::mStaticArrayTotalInUse, 3);
    for (cEntity* e : others)
        EXPECT_FALSE(e->mIsActive);
    EXPECT_FALSE(rat->mIsActive);
    EXPECT_EQ(DBEntityBH::de_Rat_S->mUniquePrefabData->mMapPresenterTotalInUse, 0);
    EXPECT_TRUE(cEntity::mStaticArray[2]->mIsActive);
}

// A player character and a creature member each carry a bag of ten of their own; a creature member set up
// without a record makes one, linked both ways, on the given team, and hands it over to the leader who adopts it.
TEST_F(EntityTest, PlayerAndCreatureMemberSetUpsGiveTheEntityWhatItCarries) {
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(nullptr);
    ASSERT_NE(hero->mInventory, nullptr);
    EXPECT_EQ(hero->mInventory->mItem.capacity(), 10u);
    EXPECT_EQ(hero->mInventory->mBelongTo_Entity, hero);
    EXPECT_FALSE(hero->mInventory->mIsBank);

    cFactionData team;
    cEntity* e = cEntity::container_SpawnNew(nullptr);
    e->setAsCreatureParty(DBEntityBH::de_Rat_S, &team, nullptr);
    cCreatureParty* c = e->mCreaturePartyData;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mLinkedEntity, e);
    EXPECT_EQ(e->mEntityData, DBEntityBH::de_Rat_S);
    EXPECT_EQ(c->mEntityData, DBEntityBH::de_Rat_S);
    EXPECT_EQ(c->mFaction, &team);
    EXPECT_EQ(e->getFaction(), &team);
    // Recalculated as a creature: the combat power is totalled and the maximum HP is the creature formula's.
    EXPECT_EQ(c->mCombatPower_CalculatedTotal, DBEntityBH::de_Rat_S->mLevel);
    EXPECT_GT(e->mStatTHP, 100.0f);
    ASSERT_NE(e->mInventory, nullptr);
    EXPECT_EQ(e->mInventory->mItem.capacity(), 10u);
    EXPECT_EQ(e->mInventory->mBelongTo_Entity, e);
    EXPECT_TRUE(e->mMapPosition->isSameAs(cMapPosition(0, 0, 0)));

    // Adopted by a leader, the record changes hands: the entity no longer owns it, the leader does.
    EXPECT_EQ(hero->mPlayerData->creatureParty_Adopt(c), c);
    EXPECT_TRUE(hero->mPlayerData->creatureParty_Owns(c));
    EXPECT_EQ(e->creatureParty_ReleaseOwned(c), nullptr);
    hero->mPlayerData->creatureParty_Add(e);
    EXPECT_EQ(c->mCreatureParty_BelongToPartyLeader, hero);
    hero->mPlayerData->creatureParty_ResetToEmpty_ForLoading();
}

TEST_F(EntityTest, InitFromNewDataLinksThePlaceholderBothWays) {
    cEntityPlaceholder* p = placeholder(DBEntityBH::de_Rat_S, 10.5f, 20.5f, 7);
    cEntity* e = spawnFor(p);
    EXPECT_EQ(p->mLinkedEntity, e);
    EXPECT_EQ(e->mLinkedPlaceholder, p);
    EXPECT_EQ(e->mEntityData, DBEntityBH::de_Rat_S);
    EXPECT_EQ(e->mMapPosition, &p->mMapPosition) << "the entity moves the placeholder's own position";
    EXPECT_TRUE(e->mIsActive);
    EXPECT_TRUE(e->object()->activeSelf());
    EXPECT_EQ(e->getPosition(), pf::Vec2(10.5f, -20.5f));
    EXPECT_EQ(e->object()->position(), pf::Vec2(10.5f, -20.5f));
    EXPECT_EQ(e->mStatHP_, 7);
    EXPECT_GE(e->mRandomSpeedVariationMult, 0.9f);
    EXPECT_LE(e->mRandomSpeedVariationMult, 1.0f);
    EXPECT_TRUE(e->mAI_HasJUSTComeIntoScope);
    EXPECT_EQ(e->mSortingGroup->sortingOrder(), 205) << "y x 10, truncated";

    e->setOrmetPosition({12.25f, -21.0f});
    EXPECT_FLOAT_EQ(p->mMapPosition.mX, 12.25f);
    EXPECT_FLOAT_EQ(p->mMapPosition.mY, 21.0f);
    // Damage is not written back: coming back into the window starts from the placeholder's HP.
    e->mStatHP_ = 1;
    e->setActive(false);
    EXPECT_EQ(p->mLinkedEntity, nullptr);
    EXPECT_EQ(p->mCurrentState, cEntityPlaceholder::STATE_ALIVE);
    cEntity* again = spawnFor(p);
    EXPECT_EQ(again, e) << "the freed entity is reused";
    EXPECT_EQ(again->mStatHP_, 7);
}

TEST_F(EntityTest, DeactivationOnlyTouchesThePlaceholderItStillShows) {
    cEntityPlaceholder* p = placeholder(DBEntityBH::de_Dog_1, 3, 3);
    cEntity* e = spawnFor(p);
    cEntity* other = spawnFor(placeholder(DBEntityBH::de_Dog_2, 5, 5));
    p->mLinkedEntity = other; // the placeholder moved on to another entity
    e->mDeleteLinkedPlaceholderOnSetActiveFalse = true;
    e->setActive(false);
    EXPECT_EQ(p->mLinkedEntity, other);
    EXPECT_EQ(p->mCurrentState, cEntityPlaceholder::STATE_ALIVE);

    cEntityPlaceholder* bird = placeholder(DBEntityBH::de_Bird_Garden_1, 8, 8);
    cEntity* b = spawnFor(bird);
    b->mDeleteLinkedPlaceholderOnSetActiveFalse = true;
    b->setActive(false);
    EXPECT_EQ(bird->mCurrentState, cEntityPlaceholder::STATE_INACTIVE);
    EXPECT_FALSE(bird->shouldBeDisplayedOnMapPresenter());
}

TEST_F(EntityTest, PlaceholderStatesShownOnTheMap) {
    const std::pair<int32_t, bool> shown[] = {{cEntityPlaceholder::STATE_INACTIVE, false},
                                              {cEntityPlaceholder::STATE_ALIVE, true},
                                              {cEntityPlaceholder::STATE_DEAD, false},
                                              {cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED, true}};
    cEntityPlaceholder* p = placeholder(DBEntityBH::de_Rat_S, 1, 1);
    for (auto [state, visible] : shown) {
        p->setState(state);
        EXPECT_EQ(p->shouldBeDisplayedOnMapPresenter(), visible) << state;
    }
    // A reused record starts over.
    cEntityPlaceholder::container_ClearAll();
    cEntityPlaceholder* q = cEntityPlaceholder::container_SpawnNew();
    EXPECT_EQ(q, p);
    EXPECT_EQ(q->mEntityData, nullptr);
    EXPECT_EQ(q->mCurrentState, cEntityPlaceholder::STATE_ALIVE);
    EXPECT_TRUE(q->mLegitimateKill);
}

TEST_F(EntityTest, SetActiveActsOnceAndTheFirstCallAlwaysActs) {
    pf::Object* o = pf::instantiate(cSpawnManager::mPrefab_EntityDefault);
    cEntity* e = o->getComponent<cEntity>();
    ASSERT_TRUE(e->mIsActive) << "the constructor's value";
    e->initFromJustSpawned(); // its setActive(false) is the first call: it acts
    EXPECT_FALSE(o->activeSelf());
    e->setActive(true);
    o->setActive(false); // something else switched the object off
    e->setActive(true);  // same value again: nothing happens
    EXPECT_FALSE(o->activeSelf());
}

// Fault mended: an entity whose scene object is destroyed leaves its pool, so no later scan reaches it.
TEST_F(EntityTest, DestroyedEntitiesLeaveTheirPools) {
    cUniquePrefabData* cats = DBEntityBH::de_Cat_1->mUniquePrefabData;
    cEntityPlaceholder* p = placeholder(DBEntityBH::de_Cat_1, 2, 2);
    cEntity* a = spawnFor(p);
    cEntity* b = cEntity::container_SpawnNew(cats);
    b->setActive(true);
    pf::Object::destroy(a->object());
    pf::App::runFrames(1);
    EXPECT_EQ(cats->mMapPresenterTotal, 1);
    EXPECT_EQ(cats->mMapPresenter_Entity[0], b);
    EXPECT_EQ(cats->mMapPresenter_Entity.size(), 20u);
    EXPECT_EQ(p->mLinkedEntity, nullptr);
}

// Fault mended: a record reused after the map's records were dropped no longer carries the old entity.
TEST_F(EntityTest, AReusedPlaceholderLetsGoOfTheEntityStillShowingIt) {
    cEntityPlaceholder* p = placeholder(DBEntityBH::de_Rat_S, 4, 4);
    cEntity* e = spawnFor(p);
    cEntityPlaceholder::container_ClearAll();
    cEntityPlaceholder* q = placeholder(DBEntityBH::de_Dog_1, 9, 9);
    ASSERT_EQ(q, p);
    EXPECT_FALSE(e->mIsActive);
    EXPECT_EQ(q->mLinkedEntity, nullptr);
    EXPECT_FLOAT_EQ(q->mMapPosition.mX, 9);
}

// A confused rat leaves the window; the next rat the pool hands out walks straight, at its own speed and
// fully visible: the pooled entity is recalculated for its new placeholder, not left with the last one's
// statuses.
TEST_F(EntityTest, APooledRatForgetsTheConfusionOfTheRatBeforeIt) {
    DBElementBH elements;
    DBStatusBH statuses;
    elements.loadDatabase();
    statuses.loadDatabase();
    cEntityPlaceholder* first = placeholder(DBEntityBH::de_Rat_S, 4, 4);
    cEntity* e = spawnFor(first);
    bool wasNew = false;
    for (cStatusData* s : {DBStatusBH::rConfusion, DBStatusBH::rMovementSpeed_Slowed, DBStatusBH::rStealth_CanBeNull})
        ASSERT_NE(cGameChanger::status_Add(e, s, wasNew, 1, false, nullptr, false, false), nullptr);
    ASSERT_TRUE(e->mBuff_IsConfused);
    ASSERT_LT(e->mBuff_MovementSpeed, 1.0f);
    ASSERT_LT(e->mSkeletonAlphaVal, 1.0f);
    e->setActive(false);

    cEntity* again = spawnFor(placeholder(DBEntityBH::de_Rat_S, 8, 4));
    ASSERT_EQ(again, e) << "the pool reuses the free rat";
    EXPECT_FALSE(again->mBuff_IsConfused);
    EXPECT_FLOAT_EQ(again->mBuff_MovementSpeed, 1.0f);
    EXPECT_FLOAT_EQ(again->mSkeletonAlphaVal, 1.0f);

    // The first rat's statuses stay with its placeholder and come back with it.
    again->setActive(false);
    cEntity* back = spawnFor(first);
    EXPECT_TRUE(back->mBuff_IsConfused);
}

// A new pooled entity takes its place beside a leader from the AI's own draw: each offset away from the leader by
// the AI's distances, on either side.
TEST_F(EntityTest, ANewEntityDrawsItsFollowOffsetsFromTheAI) {
    cAIManagerBH ai;
    for (int i = 0; i < 20; ++i) {
        cEntity* e = cEntity::container_SpawnNew(nullptr);
        const float x = std::fabs(e->mFollowing_MapPosition_OffsetTileX);
        const float y = std::fabs(e->mFollowing_MapPosition_OffsetTileY);
        EXPECT_GE(x, cGameSettings::ENTITY_FOLLOW_MAPPOSITIONOFFSET_X_MIN);
        EXPECT_LE(x, cGameSettings::ENTITY_FOLLOW_MAPPOSITIONOFFSET_X_MAX);
        EXPECT_GE(y, cGameSettings::ENTITY_FOLLOW_MAPPOSITIONOFFSET_Y_MIN);
        EXPECT_LE(y, cGameSettings::ENTITY_FOLLOW_MAPPOSITIONOFFSET_Y_MAX);
        e->setActive(true);
    }
}
