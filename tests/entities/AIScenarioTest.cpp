// The AI on small fixture grids with real entities and a seeded generator: target search in pool order, the
// fight at the reach boxes with its cooldown, line of sight, paths round walls, giving up a node, and the
// bird, pet and guard behaviours.
#include <gtest/gtest.h>

#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "entities/EntityFixture.h"
#include "entities/GridFixture.h"
#include "entities/cAIManagerBH.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "entities/cPathFinding_2DTopDown_ResolvedPath.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/Random.h"
#include "platform/SkeletonAnimation.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"

namespace {

// Puts one player at tile 20.5, 10.5 on an open grid of 30 by 20 tiles and gives each test a rat
// factory with a single melee attack. Tests either call the AI functions directly or step whole
// frames; for direct calls, the timers the AI waits for are set by hand through ticks.
class AIScenarioTest : public EntityTest {
protected:
    // The order counts: the base set-up comes first, the fixed seed makes the AI's chance rolls
    // repeat from run to run, and the grid has to be there before entities are placed on it.
    void SetUp() override {
        EntityTest::SetUp();
        pf::Random::global().seed(4242);
        std::vector<std::string> rows(20, std::string(30, '.'));
        GridFixture::draw(rows);
        cPathFinding_2DTopDown::resetAllForTest();
        cPlayer::staticContainer_Init();
        hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
        hero->mMapPosition->set(20.5f, 10.5f, 0);
        hero->initFromNewData(nullptr, true, false);
        // An entity has a tile position and a scene position. The tile position was set first;
        // this puts the body in the scene at the same spot.
        hero->setOrmetPosition(hero->mMapPosition->getOrmetPosition());
        // A static slot that would outlive this test, so TearDown empties it.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = hero;
        bite.mAppearance_LinkedEntityAnimationName = "com_Melee1";
        bites.setData({&bite});
    }
    // Undoes what is static before the base class clears up: the player slot, the line-of-sight
    // switch, the first seven timers' flags and toggles, and the path-finding.
    void TearDown() override {
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = nullptr;
        cMapManager::mLOSEnabledFinal = false;
        for (int i = 0; i < 7; ++i)
            ticks(i, false);
        cPathFinding_2DTopDown::resetAllForTest();
        EntityTest::TearDown();
    }
    // A rat of its own body (a copy of the small rat with the bite set) at a tile.
    cEntity* rat(float x, float y, int aiType = cAIManager::AITYPE_ENEMY_GENERIC) {
        // A copy, because combat data, AI type and spell chance are changed per test and the small
        // rat's record in DBEntityBH is shared. The vector holds pointers, so the body stays at
        // its address when another rat makes the vector grow.
        bodies_.push_back(std::make_unique<cEntityData>(*DBEntityBH::de_Rat_S));
        cEntityData* body = bodies_.back().get();
        body->mCombatData = &bites;
        body->mAIType = aiType;
        body->mLeapingChanceMult = 0; // leaps need the attack content's leap row
        cEntity* e = spawnFor(placeholder(body, x, y));
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
        return e;
    }
    // Raises or lowers one physics-step timer as though its period had just run out. The flag
    // stays as set until the next ticks call or timer update, so a loop of direct AI calls sees it
    // each time.
    static void ticks(int timer, bool on) {
        cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[static_cast<size_t>(timer)] = on;
        cUtil::mUniversalTimeLeft_FIXED_UPDATE_TOGGLE[static_cast<size_t>(timer)] = on;
    }
    static bool searchNow(cEntity* e) { return cAIManagerBH::aiMacro_FindCombatTarget(e, 1, 1000, nullptr); }
    // One whole frame of the game: physics steps, the skeletons' clips and events.
    static void frame() { pf::App::runFrame(1.0f / 60.0f); }

    // The static calls on cAIManager leave their working values, such as mWorking_PartyLeader, in
    // this object, so it has to exist while the AI runs.
    cAIManagerBH ai; // the game layer's AI, as the settings table makes it
    cEntity* hero = nullptr;
    cProjectileData bite;
    // Holds the address of bite, and the rat bodies hold the address of this set, so both are
    // members and not locals of SetUp.
    cProjectileData_Container bites;
    std::vector<std::unique_ptr<cEntityData>> bodies_;
};

TEST_F(AIScenarioTest, TheFirstValidTargetInPoolOrderWithinTheSearchBoxIsTaken) {
    // The player is 6 tiles off, the neighbour 1. Both fit the box, so the choice shows that pool
    // order goes before distance.
    cEntity* hunter = rat(14.5f, 10.5f);
    cEntity* near = rat(15.5f, 10.5f); // a body-pool neighbour, nearer than the player
    ASSERT_TRUE(searchNow(hunter));
    EXPECT_EQ(hunter->mAI_CombatTarget, hero) << "the default pool comes first, whatever the distance";
    hero->setOrmetPosition(cMapPosition(21.6f, 10.5f, 0).getOrmetPosition());
    ASSERT_TRUE(searchNow(hunter));
    EXPECT_EQ(hunter->mAI_CombatTarget, near) << "7.1 tiles away the player is outside the 7 by 5 box";
    near->mIsDead = true;
    EXPECT_FALSE(searchNow(hunter));
    EXPECT_FALSE(cAIManagerBH::isCombatTargetValid(hunter, hunter, false)) << "never itself";
}

TEST_F(AIScenarioTest, NoSightNoNewTargetButAFightGoesOn) {
    cMapManager::mLOSEnabledFinal = true;
    cEntity* hunter = rat(16.5f, 10.5f);
    cMapManager::getTile(20, 10)->mIsLOSBlack = true;
    EXPECT_FALSE(searchNow(hunter)) << "hiding on a black tile";
    // Set directly, past the search that has just refused. The black tile bars a new target but
    // does not end a fight in progress.
    cAIManagerBH::setCombatTarget(hunter, hero);
    for (int i = 0; i < 10; ++i)
        hunter->update_ManualLoop_Fixed();
    EXPECT_EQ(hunter->mAI_CombatTarget, hero) << "the fight that had begun is kept";
    cMapManager::getTile(20, 10)->mIsLOSBlack = false;
    cMapManager::getTile(16, 10)->mIsLOSBlack = true;
    // The target is dropped first, so the search has to find one anew. This time the searcher's
    // tile is black and the player's is clear.
    cAIManagerBH::setCombatTarget(hunter, nullptr);
    EXPECT_FALSE(searchNow(hunter)) << "a searcher on a black tile sees nobody";
    cMapManager::getTile(16, 10)->mIsLOSBlack = false;
}

// The reach boxes as they are assigned: an ordinary enemy stops at 4.1 by 3.2 tiles and bites from there (closing
// in while the bite plays); only a ranged enemy walks on to 1.0 by 0.96.
TEST_F(AIScenarioTest, ReachBoxesAreAssignedAsTheGameHasThem) {
    struct Case {
        int aiType;
        float dx;
        bool attacks;
    };
    // Distances stand on either side of each box: 3.0 is inside the ordinary 4.1 and 4.3 is not,
    // while a ranged enemy at 3.0 still has to walk and at 0.9 may attack.
    const Case cases[] = {{cAIManager::AITYPE_ENEMY_GENERIC, 3.0f, true},
                          {cAIManager::AITYPE_ENEMY_GENERIC, 4.3f, false},
                          {cAIManager::AITYPE_ENEMY_RANGED, 3.0f, false},
                          {cAIManager::AITYPE_ENEMY_RANGED, 0.9f, true}};
    float row = 3.5f;
    for (const Case& c : cases) {
        // Each case on a row of its own.
        hero->setOrmetPosition(cMapPosition(20.5f, row, 0).getOrmetPosition());
        cEntity* e = rat(20.5f - c.dx, row, c.aiType);
        // Rats of earlier cases stay on the map. Four tiles between rows is more than the 3.2 of
        // the reach box, so the moved player is out of their vertical reach.
        row += 4;
        cAIManagerBH::setCombatTarget(e, hero);
        cAIManager::processAI_FIXED_UPDATE(e, c.aiType);
        EXPECT_EQ(e->mAI_IsAttacking, c.attacks) << c.aiType << " at " << c.dx;
        if (!c.attacks) {
            EXPECT_GT(e->getRigidbodyVelocity().x, 0) << "still closing in";
        }
    }
}

TEST_F(AIScenarioTest, AnEnemyTurnsChasesStopsAndBitesWithItsCooldown) {
    cEntity* e = rat(14.5f, 10.5f);
    e->flip_Set(true); // looking away (left)
    int frames = 0;
    // One counter runs through both loops: 600 frames are 10 s to find the player, and the chase
    // must end by frame 900, 15 s after the start. A limit reached falls through to the assertion.
    while (!e->mAI_CombatTarget && frames++ < 600)
        frame();
    ASSERT_EQ(e->mAI_CombatTarget, hero) << "found within ten seconds";
    while (!e->mAI_IsAttacking && frames++ < 900)
        frame();
    ASSERT_TRUE(e->mAI_IsAttacking) << e->mMapPosition->mX << "," << e->mMapPosition->mY << " target "
                                    << (e->mAI_CombatTarget == hero);
    EXPECT_TRUE(e->mMapPosition->isInRange(*hero->mMapPosition, 4.1f, 3.2f));
    EXPECT_EQ(e->mPercChanger_Flip.mTarget, -1.0f) << "turned to face the player on its right";
    EXPECT_EQ(e->mSpineHelper_Current_Ref->current(0)->name(), "com_Melee1");
    // The cooldown is rolled around 0.25 * 5 = 1.25 s with 10 percent either way, 1.125 to 1.375,
    // and the lower check allows 0.03 s for time already counted down. Despite its name the field
    // holds seconds, as the comparison with frames / 60 below shows.
    const float cooldown = e->mCombat_CooldownMS;
    EXPECT_GE(cooldown, 0.25f * 5 * 0.9f - 0.03f);
    EXPECT_LE(cooldown, 0.25f * 5 * 1.1f);
    // The bite's hitFinished ends the attack; the next waits for the cooldown.
    int attackFrames = 0;
    while (e->mAI_IsAttacking && attackFrames++ < 120)
        frame();
    EXPECT_FALSE(e->mAI_IsAttacking);
    int waited = 0;
    while (!e->mAI_IsAttacking && waited++ < 300)
        frame();
    EXPECT_TRUE(e->mAI_IsAttacking) << "bites again";
    // The cooldown runs from the start of the bite, so the frames of the bite count as well as
    // those of the wait; 0.05 s is a margin of three frames.
    EXPECT_GE((attackFrames + waited) / 60.0f, cooldown - 0.05f) << "not before the cooldown ran out";
}

TEST_F(AIScenarioTest, AStuckChaserFindsAPathRoundAWall) {
    // The wall fills column 15 from row 8 to row 12, right across the straight line on row 10 from
    // the rat to the player. The ways round its ends are at rows 7 and 13.
    GridFixture::draw({
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "...............#..............",
        "...............#..............",
        "...............#..............",
        "...............#..............",
        "...............#..............",
        "..............................",
    });
    cEntity* e = rat(13.5f, 10.5f);
    cAIManagerBH::setCombatTarget(e, hero);
    ticks(cUtil::mUniversalTimeLeft_1000ms, true);
    // The chance of 0.1 a step: the first hit stores where it stood, a later one finds it has hardly moved.
    for (int i = 0; i < 400 && !e->mPathFinding_ResolvedPath; ++i) {
        cAIManagerBH::aiMacro_UpdateCombatTarget(e, false);
        // Puts the body back at its tile position after each step, so the chase makes no headway
        // and the stuck check can hit twice.
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition()); // held by the wall
    }
    ASSERT_NE(e->mPathFinding_ResolvedPath, nullptr);
    const cPathFinding_2DTopDown_ResolvedPath* p = e->mPathFinding_ResolvedPath;
    EXPECT_EQ(p->mBehaviourType, cPathFinding_2DTopDown::BEHAVIOUR_NPC_CHASINGCOMBATTARGET);
    bool passesTheEnd = false;
    for (int i = 0; i < p->mNodeTotal; ++i) {
        const pf::Vec2 v = p->mNodeArray[static_cast<size_t>(i)];
        // Nodes are scene positions, where y grows upwards; the sign is turned to get the map row.
        const int x = static_cast<int>(v.x), y = static_cast<int>(-v.y);
        EXPECT_FALSE(x == 15 && y >= 8 && y <= 12) << "through the wall at " << x << "," << y;
        passesTheEnd |= x == 15 && (y == 7 || y == 13);
    }
    EXPECT_TRUE(passesTheEnd);
    // Following it: a walk to the node next to the start.
    ticks(cUtil::mUniversalTimeLeft_1000ms, false);
    cAIManagerBH::aiMacro_UpdateCombatTarget(e, false);
    ASSERT_NE(e->mExtension_Automove, nullptr);
    EXPECT_EQ(e->mExtension_Automove->mType, cEntityExtension_Automove::TYPE_WALKTO);
}

TEST_F(AIScenarioTest, SixWalksWithoutArrivingGiveTheNodeUp) {
    cEntity* e = rat(5.5f, 5.5f);
    ASSERT_TRUE(cPathFinding_2DTopDown::request(e, cMapPosition(9.5f, 5.5f, 0), 1,
                                                cPathFinding_2DTopDown::BEHAVIOUR_NPC_RETURNINGTOSPAWN));
    cPathFinding_2DTopDown_ResolvedPath* p = e->mPathFinding_ResolvedPath;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        EXPECT_TRUE(cAIManagerBH::aiMacro_PathFinding_Update(e, p)) << attempt;
        EXPECT_EQ(p->mNumberOfAttemptsAtThisNode, attempt);
        // Without its walk the rat stands at the same node, so the next update starts a new walk
        // and counts one more attempt. Five are allowed; the sixth call gives up, returns false
        // and lets go of the path.
        e->automove_Delete(); // the walk timed out where it began
    }
    EXPECT_FALSE(cAIManagerBH::aiMacro_PathFinding_Update(e, p));
    EXPECT_EQ(e->mPathFinding_ResolvedPath, nullptr);
    // The path object itself is not freed: it is marked inactive and can still be read through p.
    EXPECT_FALSE(p->mIsActive);
    EXPECT_EQ(e->mExtension_Automove, nullptr);
}

TEST_F(AIScenarioTest, ABirdFliesAwayFromAPlayerAlongTheLineThroughIt) {
    cEntity* bird = spawnFor(placeholder(DBEntityBH::de_Bird_Garden_1, 20.5f, 9.8f));
    bird->setOrmetPosition(bird->mMapPosition->getOrmetPosition());
    ticks(cUtil::mUniversalTimeLeft_250ms, true);
    cAIManager::processAI_FIXED_UPDATE(bird, cAIManager::AITYPE_WILDLIFE_BIRD);
    ASSERT_EQ(bird->mAI_SubRoutine, 1);
    ASSERT_NE(bird->mExtension_Automove, nullptr);
    EXPECT_EQ(bird->mExtension_Automove->mType, cEntityExtension_Automove::TYPE_BIRD_FLY_AWAY);
    // For this type the field holds a unit direction. Bird and player share x = 20.5 and the bird
    // is 0.7 tiles higher on the map, so the line through both points straight up in the scene, to
    // 0, 1.
    const pf::Vec2 away = bird->mExtension_Automove->mTargetPositionOrDirection;
    EXPECT_NEAR(away.x, 0, 1e-4f);
    EXPECT_NEAR(away.y, 1, 1e-4f) << "north, away from the player below it";
    EXPECT_TRUE(bird->mDeleteLinkedPlaceholderOnSetActiveFalse);
    EXPECT_EQ(bird->mSpineHelper_Current_Ref->current(0)->name(), "flyaway");
    EXPECT_FLOAT_EQ(bird->mExtension_Automove->mTimeLeft, 4.0f);
}

TEST_F(AIScenarioTest, APetFollowsANearPlayer) {
    cEntity* dog = spawnFor(placeholder(DBEntityBH::de_Dog_1, 19.5f, 10.5f));
    dog->setOrmetPosition(dog->mMapPosition->getOrmetPosition());
    // Raised for the step in which the dog takes up the player and lowered for the next, which
    // shows that following goes on without it.
    ticks(cUtil::mUniversalTimeLeft_250ms, true);
    cAIManager::processAI_FIXED_UPDATE(dog, cAIManager::AITYPE_WILDLIFE_DOG);
    ASSERT_EQ(dog->mAI_SubRoutine, 1);
    EXPECT_EQ(dog->mAI_CombatTarget, hero);
    ticks(cUtil::mUniversalTimeLeft_250ms, false);
    hero->setOrmetPosition(cMapPosition(24.5f, 10.5f, 0).getOrmetPosition());
    cAIManager::processAI_FIXED_UPDATE(dog, cAIManager::AITYPE_WILDLIFE_DOG);
    EXPECT_GT(dog->getRigidbodyVelocity().x, 0) << "after the player";
    // A dead player ends the following at once, even with the timer down: the routine goes back to
    // 0 and a place to wander to is chosen.
    hero->mIsDead = true;
    cAIManager::processAI_FIXED_UPDATE(dog, cAIManager::AITYPE_WILDLIFE_DOG);
    EXPECT_EQ(dog->mAI_SubRoutine, 0);
    EXPECT_EQ(dog->mAI_CombatTarget, nullptr);
    EXPECT_NE(dog->mAI_WanderPosition, nullptr) << "back to wandering";
}

TEST_F(AIScenarioTest, AGuardWalksBackToItsSpawnPoint) {
    cEntity* guard = rat(5.5f, 5.5f, cAIManager::AITYPE_NPC_GENERIC_GUARD);
    guard->setOrmetPosition(cMapPosition(8.5f, 6.5f, 0).getOrmetPosition());
    // setOrmetPosition moves the body in the scene. This brings the tile position in line, so both
    // say that the guard is away from home.
    guard->syncMapPositionFromScene();
    ticks(cUtil::mUniversalTimeLeft_1500ms, true);
    cAIManager::processAI_FIXED_UPDATE(guard, cAIManager::AITYPE_NPC_GENERIC_GUARD);
    ASSERT_NE(guard->mExtension_Automove, nullptr);
    // In a walk the field is a target position, unlike the bird's direction: the spawn tile of the
    // placeholder, not the place the guard was moved to.
    EXPECT_EQ(guard->mExtension_Automove->mTargetPositionOrDirection, cMapPosition(5.5f, 5.5f, 0).getOrmetPosition());
    EXPECT_FLOAT_EQ(guard->mExtension_Automove->mSpeedMult, 0.6f);
}

TEST_F(AIScenarioTest, TheCompanionFollowsItsLeaderWithItsOffsetsAndRestsThere) {
    hero->player_SetAsCurrentlyControlling(cPlayer::mMainPlayer);
    cEntity* companion = cEntity::container_SpawnNew_AsPlayer(nullptr);
    companion->mMapPosition->set(14.5f, 10.5f, 0);
    companion->initFromNewData(nullptr, true, false);
    companion->setOrmetPosition(companion->mMapPosition->getOrmetPosition());
    companion->mFollowing_MapPosition_OffsetTileX = -1.2f;
    companion->mFollowing_MapPosition_OffsetTileY = 0.8f;
    cAIManager::processAI_FIXED_UPDATE(companion, cAIManager::AITYPE_PLAYERCOMPANION_NORMAL);
    EXPECT_EQ(ai.mWorking_PartyLeader, hero);
    const pf::Vec2 v = companion->getRigidbodyVelocity();
    // The goal is tile 19.3, 11.3. Comparing normalised vectors tests the direction of the walk
    // and leaves its speed open.
    const pf::Vec2 goal = cMapPosition(20.5f - 1.2f, 10.5f + 0.8f, 0).getOrmetPosition();
    const pf::Vec2 want = (goal - companion->getPosition()).normalized();
    EXPECT_NEAR(v.normalized().x, want.x, 1e-3f) << "towards the leader plus its offsets";
    EXPECT_NEAR(v.normalized().y, want.y, 1e-3f);
    // At its place beside the leader it rests for two seconds before any path attempt.
    companion->setOrmetPosition(goal);
    cAIManager::processAI_FIXED_UPDATE(companion, cAIManager::AITYPE_PLAYERCOMPANION_NORMAL);
    EXPECT_EQ(companion->getRigidbodyVelocity(), pf::Vec2(0, 0));
    EXPECT_FLOAT_EQ(companion->mPlayerData->mAIExtra_IDLING_TimeBeforeTryingPathfindingToTarget, 2.0f);
    // Told to wait, it has no leader and stays put.
    companion->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP;
    hero->setOrmetPosition(cMapPosition(25.5f, 10.5f, 0).getOrmetPosition());
    cAIManager::processAI_FIXED_UPDATE(companion, cAIManager::AITYPE_PLAYERCOMPANION_NORMAL);
    EXPECT_EQ(ai.mWorking_PartyLeader, nullptr);
    EXPECT_EQ(companion->getRigidbodyVelocity(), pf::Vec2(0, 0));
}

// Each entity keeps the attack it chose: a spell or hit of one never carries another's attack.
TEST_F(AIScenarioTest, TheLastChosenAttackBelongsToEachEntity) {
    cEntity* a = rat(18.5f, 10.5f);
    cEntity* b = rat(18.5f, 12.5f);
    cAIManagerBH::aiMacro_RequestAttack_Melee(a, hero);
    ASSERT_EQ(a->mAI_AttackCurrentData, &bite);
    // Each rat has its own body, so this applies to b and leaves a alone. A chance of 1 takes the
    // luck out of the attempt.
    b->mEntityData->mSpells_ChanceToCast = 1;
    cAIManagerBH::setCombatTarget(b, hero);
    EXPECT_TRUE(cAIManagerBH::aiMacro_AttemptSpell(b, 1e6f));
    EXPECT_EQ(b->mAI_AttackCurrentData, nullptr) << "not the other rat's bite";
}

// A captured creature follows the one who leads its party, fights before it follows, and is fetched back to its
// leader when the camera loses it.
TEST_F(AIScenarioTest, APartyCreatureFollowsItsLeaderFightsFirstAndIsFetchedBack) {
    cEntity* pet = rat(14.5f, 10.5f);
    cCreatureParty member(pet);
    member.mCreatureParty_BelongToPartyLeader = hero;
    // The pet points at a local, so the pointer is cleared before the test ends.
    pet->mCreaturePartyData = &member;
    pet->mFollowing_MapPosition_OffsetTileX = -0.5f;
    pet->mFollowing_MapPosition_OffsetTileY = 0.0f;
    // Whatever its body's AI type, it takes its leader's side.
    cAIManager::processAI_FIXED_UPDATE(pet, cAIManager::AITYPE_ENEMY_GENERIC);
    EXPECT_EQ(ai.mWorking_PartyLeader, hero);
    EXPECT_EQ(pet->mAI_CombatTarget, nullptr) << "its leader is no target";
    EXPECT_GT(pet->getRigidbodyVelocity().x, 0) << "after its leader";

    // The foe stands on the left and the leader on the right, so the sign of the x velocity tells
    // fighting from following.
    cEntity* foe = rat(10.5f, 10.5f);
    cAIManagerBH::setCombatTarget(pet, foe);
    cAIManager::processAI_FIXED_UPDATE(pet, cAIManager::AITYPE_ENEMY_GENERIC);
    EXPECT_LE(pet->getRigidbodyVelocity().x, 0) << "a creature with a target does not follow";

    // Off screen: put beside its leader at once, without its fight.
    setLiveWindow(16, 0, 60, 60);
    cAIManagerBH::setCombatTarget(pet, foe);
    cAIManager::processAI_FIXED_UPDATE(pet, cAIManager::AITYPE_ENEMY_GENERIC);
    EXPECT_NEAR(pet->mMapPosition->mX, hero->mMapPosition->mX, 1.0f);
    EXPECT_NEAR(pet->mMapPosition->mY, hero->mMapPosition->mY, 1.0f);
    EXPECT_EQ(pet->mAI_CombatTarget, nullptr);
    pet->mCreaturePartyData = nullptr;
}

// The companion drinks one of its potions now and then once its health is low, and never while it is well.
TEST_F(AIScenarioTest, TheCompanionDrinksAPotionAtLowHealth) {
    hero->player_SetAsCurrentlyControlling(cPlayer::mMainPlayer);
    cEntity* companion = cEntity::container_SpawnNew_AsPlayer(nullptr);
    companion->mMapPosition->set(20.5f, 11.5f, 0);
    companion->initFromNewData(nullptr, true, false);
    companion->setOrmetPosition(companion->mMapPosition->getOrmetPosition());
    // The offsets match where it stands, one tile below the leader, so the steps are spent in
    // place.
    companion->mFollowing_MapPosition_OffsetTileX = 0.0f;
    companion->mFollowing_MapPosition_OffsetTileY = 1.0f;
    cItemData* potion = nullptr;
    DBItem::cr(potion, "", cItemData::BASETYPE_CONSUMABLE, nullptr, 0.5f, 10, nullptr, "TestPotion", std::nullopt,
               nullptr, nullptr, nullptr, 0, false);
    potion->mDoesStack = true;
    potion->mDepleteOnUse = true;
    potion->mOnUseAction = cAction::crModHP(20, true, nullptr);
    // The companion finds its potions through this static list. It is emptied at the end, as the
    // test item should not stay in it.
    DBItem::mItemArray_RecoveryItems_Potions = {potion};
    companion->mInventory->addItem(potion, 3, false, false);
    // Runs the AI until the stock falls below 3 and gives back the step, or -1 when the steps run
    // out. Drinking hangs on a chance per step, hence the thousands.
    const auto stepsUntilADrink = [&](int maxSteps) {
        for (int i = 0; i < maxSteps; ++i) {
            cAIManager::processAI_FIXED_UPDATE(companion, cAIManager::AITYPE_PLAYERCOMPANION_NORMAL);
            if (companion->mInventory->getQuantity(potion) < 3) return i;
        }
        return -1;
    };
    companion->mStatTHP = 100;
    companion->mStatHP_ = 90;
    EXPECT_EQ(stepsUntilADrink(3000), -1) << "well enough: no potion";
    // 30 of 100 health is low enough, 90 was not. The lambda stops at the first step that lowers
    // the stock, so 2 left shows that one step used one potion.
    companion->mStatHP_ = 30;
    EXPECT_GE(stepsUntilADrink(5000), 0);
    EXPECT_EQ(companion->mInventory->getQuantity(potion), 2) << "one at a time";
    DBItem::mItemArray_RecoveryItems_Potions.clear();
}

// The companion gives a target up after 4.5 s without a hit; taking a new target starts that clock afresh.
TEST_F(AIScenarioTest, ANewTargetRestartsTheCompanionsGiveUpClock) {
    cEntity* companion = cEntity::container_SpawnNew_AsPlayer(nullptr);
    companion->initFromNewData(nullptr, true, false);
    // Just short of the 4.5 s: a clock that carried on would give up the new target almost at
    // once.
    companion->mPlayerData->mAI_TimeSinceLastHitCombatTarget = 4.4f;
    cAIManagerBH::setCombatTarget(companion, rat(18.5f, 10.5f));
    EXPECT_FLOAT_EQ(companion->mPlayerData->mAI_TimeSinceLastHitCombatTarget, 0.0f);
    companion->mPlayerData->mAI_TimeSinceLastHitCombatTarget = 4.4f;
    cAIManagerBH::setCombatTarget(companion, nullptr);
    EXPECT_FLOAT_EQ(companion->mPlayerData->mAI_TimeSinceLastHitCombatTarget, 4.4f) << "dropping is no new target";
}

} // namespace

// A party creature's path to its leader is dropped once the leader is near, or has left the path's end behind.
TEST_F(AIScenarioTest, APartyCreatureGivesUpItsPathToANearOrMovedLeader) {
    cEntity* pet = rat(5.5f, 5.5f);
    cCreatureParty member(pet);
    member.mCreatureParty_BelongToPartyLeader = hero;
    pet->mCreaturePartyData = &member;
    hero->mMapPosition->set(12.5f, 5.5f);
    ASSERT_TRUE(cPathFinding_2DTopDown::request(pet, *hero->mMapPosition, 1,
                                                cPathFinding_2DTopDown::BEHAVIOUR_NPC_FOLLOWINGLEADER));
    ticks(cUtil::mUniversalTimeLeft_100ms, true);
    EXPECT_TRUE(cAIManagerBH::aiMacro_PathFinding_Update(pet, pet->mPathFinding_ResolvedPath)) << "leader at the end";
    pet->automove_Delete();
    // Four rows below the path's end at 12.5, 5.5, so the path no longer leads to the leader.
    hero->mMapPosition->set(12.5f, 9.5f);
    EXPECT_FALSE(cAIManagerBH::aiMacro_PathFinding_Update(pet, pet->mPathFinding_ResolvedPath));
    EXPECT_EQ(pet->mPathFinding_ResolvedPath, nullptr) << "the leader walked away from the path's end";

    // Now the leader is 1 tile from the pet and 1 tile from the new path's end: it is the nearness
    // to the pet that ends the path.
    hero->mMapPosition->set(6.5f, 5.5f);
    ASSERT_TRUE(cPathFinding_2DTopDown::request(pet, cMapPosition(7.5f, 5.5f, 0), 1,
                                                cPathFinding_2DTopDown::BEHAVIOUR_NPC_FOLLOWINGLEADER));
    EXPECT_FALSE(cAIManagerBH::aiMacro_PathFinding_Update(pet, pet->mPathFinding_ResolvedPath));
    EXPECT_EQ(pet->mPathFinding_ResolvedPath, nullptr) << "within 1.5 tiles of its leader";
    pet->mCreaturePartyData = nullptr;
}

// The walk home that runs out of time turns into a path home; the move keeps a named character's record along.
TEST_F(AIScenarioTest, TheWalkHomeFallsBackToAPathAndMovesCarryTheCharacter) {
    cEntity* guard = rat(5.5f, 5.5f, cAIManager::AITYPE_NPC_GENERIC_GUARD);
    guard->setOrmetPosition(cMapPosition(8.5f, 6.5f, 0).getOrmetPosition());
    guard->syncMapPositionFromScene();
    ticks(cUtil::mUniversalTimeLeft_1500ms, true);
    cAIManagerBH::aiMacro_NPC_GoBackToSpawnPos(guard, guard->mLinkedPlaceholder->mMapPosition_FromMapLoad, 0.6f);
    ASSERT_NE(guard->mExtension_Automove, nullptr);
    EXPECT_FLOAT_EQ(guard->mExtension_Automove->mTimeLeft, 8.0f);
    // The walk carries its own fallback: if its 8 s run out, this action asks for a path to the
    // spawn point.
    ASSERT_NE(guard->mExtension_Automove->mActionOnTimeOut, nullptr);
    EXPECT_EQ(guard->mExtension_Automove->mActionOnTimeOut->mActionIndex,
              cActionManager::GAME_PATHFINDING_RETURNTOSPAWNPOINT);
    EXPECT_EQ(guard->mExtension_Automove->mActionOnTimeOut->mCustomInt1, 0) << "no teleport fallback";
    guard->automove_Delete();

    cCharacterData character;
    guard->mLinkedPlaceholder->mCharacterData = &character;
    guard->setOrmetPosition(cMapPosition(9.25f, 6.75f, 0).getOrmetPosition());
    // The goal is 3.25 tiles away, so the call returns true. On the way it writes the scene
    // position, 9.25, 6.75, into the character record; the test did not synchronise mMapPosition
    // after the last move.
    EXPECT_TRUE(
        cAIManagerBH::aiMacro_MoveTowards_ReturnFalseIfEndReached(guard, cMapPosition(12.5f, 6.5f, 0), 1, false, 0, 0));
    EXPECT_NEAR(character.mMapPosition_Current_.mX, 9.25f, 1e-3f);
    EXPECT_NEAR(character.mMapPosition_Current_.mY, 6.75f, 1e-3f);
    // The record is a local, so the placeholder must not keep its address past the test.
    guard->mLinkedPlaceholder->mCharacterData = nullptr;
}
