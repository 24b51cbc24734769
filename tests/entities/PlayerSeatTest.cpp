#include "EntityFixture.h"
#include "app/api/cResetManager.h"
#include "app/cSceneChanger.h"
#include "input/InputTestFixture.h"
#include "items/cItem.h"
#include "platform/Camera.h"
#include "story/cDialogueManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cDragAndDropManager.h"
#include "world/cCamera.h"
#include "world/cCamera_FollowTargetExtra.h"

// Player seats: links between a seat and the entity it steers, and the second seat joining.

TEST_F(EntityTest, SwitchingSeatsLeavesTheOtherSeatsLinkAlone) {
    cPlayer::staticContainer_Init();
    cPlayer* s0 = cPlayer::getPlayer(0);
    cPlayer* s1 = cPlayer::getPlayer(1);
    EXPECT_EQ(cPlayer::getOtherCardGamePlayer(s1), s0);
    EXPECT_EQ(cPlayer::getOtherCardGamePlayer(s0), s1) << "even while seat 1 is inactive";
    cEntity* a = cEntity::container_SpawnNew_AsPlayer(nullptr);
    cEntity* b = cEntity::container_SpawnNew_AsPlayer(nullptr);

    s0->setCurrentlyControllingEntity(a, false);
    s1->setCurrentlyControllingEntity(a, false); // seat 1 takes the entity seat 0 steers
    EXPECT_EQ(a->mControlledByPlayer, s1);
    EXPECT_EQ(s0->mCurrentlyControllingEntity, a) << "seat 0's side is untouched";

    s0->setCurrentlyControllingEntity(b, false);
    EXPECT_EQ(a->mControlledByPlayer, s1) << "a names seat 1, so seat 0 leaving it does not unlink it";
    s1->setCurrentlyControllingEntity(nullptr, false);
    EXPECT_EQ(a->mControlledByPlayer, nullptr);
    EXPECT_EQ(s1->mCurrentlyControllingEntity, nullptr);

    cEntity* e = nullptr;
    EXPECT_TRUE(cPlayer::getPlayerEntityIfValid(0, e));
    EXPECT_EQ(e, b);
    EXPECT_FALSE(cPlayer::getPlayerEntityIfValid(1, e));
    EXPECT_EQ(e, nullptr);
}

TEST_F(EntityTest, OutsideTheGameASwitchLinksButSetsNoFootPosition) {
    cPlayer::staticContainer_Init();
    cCore::mAppState_QuickBool_IsInGame = false;
    cEntity* a = cEntity::container_SpawnNew_AsPlayer(nullptr);
    a->mTransform_FootPosition_HasBeenSet = false;
    cPlayer::getMainPlayer()->setCurrentlyControllingEntity(a, true);
    EXPECT_EQ(a->mControlledByPlayer, cPlayer::getMainPlayer());
    EXPECT_FALSE(a->mTransform_FootPosition_HasBeenSet);
    cCore::mAppState_QuickBool_IsInGame = true;
    cPlayer::getMainPlayer()->setCurrentlyControllingEntity(a, true);
    EXPECT_TRUE(a->mTransform_FootPosition_HasBeenSet);
}

TEST_F(EntityTest, ADeactivatedSeatLetsGoOfItsEntity) {
    cPlayer::staticContainer_Init();
    cPlayer* s1 = cPlayer::getPlayer(1);
    s1->setPlayerActive(true);
    s1->setPlayerActive(false); // steering nothing: only the flag changes
    EXPECT_FALSE(s1->mIsActive_);
    cEntity* a = cEntity::container_SpawnNew_AsPlayer(s1);
    EXPECT_EQ(s1->mCurrentlyControllingEntity, a);
    s1->setPlayerActive(false);
    EXPECT_EQ(s1->mCurrentlyControllingEntity, nullptr);
    EXPECT_EQ(a->mControlledByPlayer, nullptr);
}

TEST_F(EntityTest, ARiderOnAMinecartGetsNoMovementFromInput) {
    cPlayer::staticContainer_Init();
    cEntity* a = cEntity::container_SpawnNew_AsPlayer(cPlayer::getMainPlayer());
    a->setActive(true);
    cEntityExtension_Mount cart;
    cart.mIsRidingMinecart = true;
    a->mExtension_Mount = &cart;
    cPlayer::getMainPlayer()->mInputManager_Mem->mMovementVector = {1, 0};
    EXPECT_EQ(cPlayer::getMainPlayer()->movement_Update(a->getPosition()), 0.0f);
    EXPECT_EQ(a->getRigidbodyVelocity(), pf::Vec2(0, 0));
    a->mExtension_Mount = nullptr;
}

// A second controller in the game: seat 1 takes the second player character beside the main one.
TEST_F(InputTest, SecondControllerJoinsWithTheSecondPlayerCharacter) {
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1.0f;
    mHero.mMapPosition->set(10, 12, 0);
    // The save's second player character, as a new game makes it.
    cEntity* made = cGameSaveManager::playerEntity_GetSafe(1, true);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->mPlayerData, nullptr);
    made->mPlayerData->mPlayerType = cPlayerData::TYPE_PLAYER_2;
    script("2 pad 0 connect A\n2 pad 1 connect B\n" + joinLines(0, 0, 4) + joinLines(1, 1, 20));
    pf::App::runFrames(36);
    cPlayer* s1 = cPlayer::getPlayer2();
    ASSERT_TRUE(s1->mIsActive_);
    EXPECT_TRUE(cPlayer::m2PlayerModeActive);
    cEntity* second = s1->mCurrentlyControllingEntity;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, cGameSaveManager::mPlayerEntitiesInGameSave[1]);
    EXPECT_EQ(second->mControlledByPlayer, s1);
    ASSERT_NE(second->mPlayerData, nullptr);
    EXPECT_EQ(second->mPlayerData->mPlayerType, cPlayerData::TYPE_PLAYER_2);
    EXPECT_TRUE(second->mIsActive);
    // No map is loaded, so both sides count as blocked: the main player's own spot.
    EXPECT_FLOAT_EQ(second->mMapPosition->mX, 10);
    EXPECT_FLOAT_EQ(second->mMapPosition->mY, 12);
    EXPECT_NE(s1->mPlayerWindow, nullptr);

    // Putting the pad down leaves the game and benches the character.
    script("2 pad 1 disconnect\n");
    pf::App::runFrames(4);
    EXPECT_FALSE(s1->mIsActive_);
    EXPECT_FALSE(cPlayer::m2PlayerModeActive);
    EXPECT_EQ(s1->mCurrentlyControllingEntity, nullptr);
    EXPECT_FALSE(second->mIsActive);
    EXPECT_EQ(second->mPlayerData->mPlayerState, cPlayerData::STATE_BENCHED_AND_HIDDEN);
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0.0f;
}

// A scene change keeps the steered entity across it: the change's two hooks go through every seat.
TEST_F(EntityTest, TheSceneChangeHooksCarryTheSeatsEntityAcross) {
    cPlayer::staticContainer_Init();
    cEntity* a = cEntity::container_SpawnNew_AsPlayer(nullptr);
    cPlayer::getMainPlayer()->setCurrentlyControllingEntity(a, false);
    ASSERT_NE(a->object(), nullptr);
    a->object()->setActive(true);
    cSceneChanger::unload_PrepareForUnloading();
    EXPECT_TRUE(a->object()->keepAcrossScenes());
    EXPECT_FALSE(a->object()->activeSelf());
    cSceneChanger::load_ProcessJustLoaded();
    EXPECT_TRUE(a->object()->activeSelf());
}

// The map-load reset lets go of a drag in progress, not only of the seat's input.
// A drag under way when the map changes keeps going until its release, but has nothing left to
// drop: its source is forgotten, so nothing from the old map moves.
TEST_F(EntityTest, TheMapLoadResetForgetsEverySeatsDragSource) {
    cPlayer::staticContainer_Init();
    cDragAndDropManager* drag = cPlayer::getMainPlayer()->mDragAndDropManager;
    ASSERT_NE(drag, nullptr);
    cItem item(nullptr, 0);
    drag->mIsActive = true;
    drag->mCurrentState = cDragAndDropManager::STATE_DRAGGINGFROM_INVENTORY;
    drag->mSource_Item = &item;
    cResetManager::reset_PrepareForNewMapLoad(nullptr);
    EXPECT_TRUE(drag->mIsActive);
    EXPECT_EQ(drag->mCurrentState, cDragAndDropManager::STATE_INACTIVE);
    EXPECT_EQ(drag->mSource_Item, nullptr);
    drag->processDrop();
    EXPECT_FALSE(drag->mIsActive);
}

// The camera follows what the active seats steer, in seat order; a dead or inactive entity only while a
// respawn is being prepared.
TEST_F(EntityTest, TheCameraFollowsTheEntitiesOfTheActiveSeats) {
    cPlayer::staticContainer_Init();
    cPlayer* s0 = cPlayer::getPlayer(0);
    cPlayer* s1 = cPlayer::getPlayer(1);
    cEntity* a = cEntity::container_SpawnNew_AsPlayer(nullptr);
    cEntity* b = cEntity::container_SpawnNew_AsPlayer(nullptr);
    s0->setCurrentlyControllingEntity(a, false);
    s1->setCurrentlyControllingEntity(b, false);
    s0->mIsActive_ = true;
    s1->mIsActive_ = true;
    a->mIsActive = b->mIsActive = true;
    struct Case {
        bool bDead, seat1Active, fromAboutToRespawn;
        std::vector<cEntity*> want;
    };
    const Case cases[] = {
        {false, true, false, {a, b}},
        {true, true, false, {a}},
        {true, true, true, {a, b}},
        {false, false, false, {a}},
    };
    for (const Case& c : cases) {
        b->mIsDead = c.bDead;
        s1->mIsActive_ = c.seat1Active;
        cCamera::followTargetEntity_ResyncAllActiveEntities(c.fromAboutToRespawn);
        std::vector<cEntity*> got(cCamera::mFollowTargetEntity_Array.begin(),
                                  cCamera::mFollowTargetEntity_Array.begin() + cCamera::mFollowTargetEntity_Total);
        EXPECT_EQ(got, c.want) << c.bDead << c.seat1Active << c.fromAboutToRespawn;
    }
    b->mIsDead = false;
    cCamera::followTargetEntity_ClearAll();
}

// During a dialogue the camera aims at the speaker instead of the players, 1 / 0.34 times as slowly.
TEST_F(EntityTest, TheCameraFollowsTheDialoguesSpeakerMoreSlowly) {
    cCamera::resetAllForTest();
    pf::Object* camObject = pf::Object::create("camera");
    camObject->addComponent<pf::Camera>();
    auto* cam = camObject->addComponent<cCamera>();
    cam->mHasFullyInited = true;
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(nullptr);
    hero->mPosition = {2, 0};
    cCamera::followTarget_Add(hero);
    pf::Object* speaker = pf::Object::create("speaker");
    speaker->setPosition({10, -4});
    cCamera_FollowTargetExtra* extra = cDialogueManager::mDialogue_CameraFollowTarget;
    ASSERT_NE(extra, nullptr);
    extra->set(speaker, true);
    cam->lateUpdate();
    EXPECT_FLOAT_EQ(cCamera::mPercChanger_FollowX.mTarget, 10);
    EXPECT_FLOAT_EQ(cCamera::mPercChanger_FollowY.mTarget, -4);
    EXPECT_NEAR(cCamera::mPercChanger_FollowX.mDampeningTime, 0.14f / 0.34f, 1e-5f);
    // The dialogue over, the players are followed again at the usual pace.
    cDialogueManager::resetAllFromGameExit();
    cam->lateUpdate();
    EXPECT_FLOAT_EQ(cCamera::mPercChanger_FollowX.mTarget, 2);
    EXPECT_FLOAT_EQ(cCamera::mPercChanger_FollowX.mDampeningTime, 0.14f);
    cCamera::resetAllForTest();
}
