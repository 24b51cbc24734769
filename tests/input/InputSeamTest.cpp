// Where the input flow asks another subsystem for an answer, both sides are the real ones: the fade,
// the message box, the camera, the rule hub's joypad confirmation and the game state's way out.
#include <memory>

#include "InputTestFixture.h"
#include "app/api/cAppStatus.h"
#include "app/cAppState_Game.h"
#include "app/cAppState_Splash.h"
#include "app/cCoreScenes.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"

namespace {

class InputSeamTest : public InputTest {
protected:
    void TearDown() override {
        cWindow_Message::resetAll();
        mBox.reset();
        mRespawn.reset();
        cFadeManager::resetAllForTest();
        cCamera::resetAllForTest();
        InputTest::TearDown();
    }
    std::unique_ptr<cWindow_Message> mBox;
    std::unique_ptr<cWindow_Respawn_CrystalBean> mRespawn;
};

} // namespace

// A fade to black drops everything held and stops movement, unless the player must choose a respawn.
TEST_F(InputSeamTest, AFadeToBlackResetsTheSeatUnlessTheRespawnChooserIsOpen) {
    pf::Input::setAxisOverride("Horizontal", 1.0f);
    pf::Input::setKeyState('e', true);
    pf::App::runFrames(2);
    ASSERT_EQ(main()->mMovementVector, pf::Vec2(1, 0));
    ASSERT_TRUE(main()->mButtonKB_Interact->mIsHeldDown);

    cFadeManager::request_FadeToBlack(1.0f, nullptr, nullptr, true);
    pf::App::runFrames(1);
    EXPECT_EQ(main()->mMovementVector, pf::Vec2());
    EXPECT_FALSE(main()->mButtonKB_Interact->mIsHeldDown);

    mRespawn = std::make_unique<cWindow_Respawn_CrystalBean>();
    mRespawn->setActive(true, false);
    pf::App::runFrames(1);
    EXPECT_TRUE(main()->mButtonKB_Interact->mIsHeldDown) << "the chooser needs the seat's input";
}

// Another seat's message box resets this seat in every frame; its own box does not.
TEST_F(InputSeamTest, AnotherSeatsMessageBoxResetsThisSeat) {
    cPlayer::getPlayer2()->setPlayerActive(true);
    mBox = std::make_unique<cWindow_Message>();
    pf::Input::setKeyState('e', true);
    for (auto [owner, held] : {std::pair{cPlayer::getPlayer2(), false}, std::pair{cPlayer::mMainPlayer, true}}) {
        SCOPED_TRACE(held);
        cWindow_Message::resetAll();
        cWindow_Message::reqNew_OK(owner, "message", nullptr);
        ASSERT_TRUE(mBox->mIsActive);
        pf::App::runFrames(2);
        EXPECT_EQ(main()->mButtonKB_Interact->mIsHeldDown, held);
    }
}

// The aim is the direction from the hero to the world point under the cursor, through the game's
// own camera; the hero stands off the camera's centre so screen pixels could never pass for tiles.
TEST_F(InputSeamTest, TheMouseAimsAtTheWorldPointUnderTheCursor) {
    cCoreScenes::createMainCamera();
    pf::App::runFrames(3);
    ASSERT_NE(cCamera::mCameraComponent, nullptr);
    // The camera jumps onto the hero and stays there while the hero stands aside.
    mHero.mPosition = {200, -170};
    cCamera::followTarget_Add(&mHero);
    cCamera::followTarget_TeleportToInstantly(false);
    cCamera::followTargetEntity_ClearAll();
    mHero.mPosition = {202.5f, -171.0f};
    struct Case {
        pf::Vec2 cursorOffsetInTiles;
        pf::Vec2 wantAim;
    };
    for (const Case& c : {Case{{-3, 0}, {-1, 0}}, Case{{0, 2}, {0, 1}}, Case{{4, -4}, {0.70710677f, -0.70710677f}}}) {
        SCOPED_TRACE(c.wantAim.x);
        const pf::Vec2 screen = cCamera::mCameraComponent->worldToScreenPoint(mHero.mPosition + c.cursorOffsetInTiles);
        pf::Input::setMousePosition(screen);
        // Events of frames already gone apply in the next frame.
        script("0 mouse down left\n");
        pf::App::runFrames(2);
        EXPECT_TRUE(main()->mCombatPressed);
        EXPECT_NEAR(main()->mCombatVector.x, c.wantAim.x, 1e-3);
        EXPECT_NEAR(main()->mCombatVector.y, c.wantAim.y, 1e-3);
        script("0 mouse up left\n");
        pf::App::runFrames(1);
    }
}

// A free pad asking to join during a fade to black is not confirmed, neither through the assigner's
// own check nor when the rule hub is asked directly; once the fade is over it joins.
TEST_F(InputSeamTest, APadCannotJoinDuringAFade) {
    pf::Input::connectPad(0, "Main");
    pf::Input::connectPad(1, "Second");
    pf::App::runFrames(2);
    bindPadToMain(0);
    cJoypadDevice* second = cJoypadDeviceAssigner::get(1);
    ASSERT_TRUE(second->mIsActive_HasBeenDetected);

    cFadeManager::request_FadeToBlack(1.0f, nullptr, nullptr, true);
    script("3 pad 1 button down start\n4 pad 1 button up start\n");
    pf::App::runFrames(4);
    EXPECT_EQ(second->mAssignedPlayer, nullptr);
    cGameChanger::player_AssignWindow_ShowFromNewJoypadRequest(second);
    EXPECT_EQ(second->mAssignedPlayer, nullptr);
    EXPECT_FALSE(cPlayer::m2PlayerModeActive);

    EXPECT_FALSE(cWindow_JoypadAssign::isOpen());

    cFadeManager::resetAllForTest();
    script(joinLines(1, 1, 8));
    pf::App::runFrames(16);
    EXPECT_EQ(second->mAssignedPlayer, cPlayer::getPlayer2());
    EXPECT_TRUE(cPlayer::getPlayer2()->mIsActive_);
    EXPECT_EQ(main()->boundJoypad(), cJoypadDeviceAssigner::get(0)) << "the main seat keeps its pad";
}

// One Escape press has one reaction: the options window when the game has one, else the way out.
TEST_F(InputSeamTest, OneEscapePressHasOneReaction) {
    cAppStatus::mHasSplashBeenInit = true;
    pf::Object* o = pf::Object::create("AppState_Game");
    auto* state = o->addComponent<cAppState_Game>();
    pf::App::runFrames(1);
    ASSERT_EQ(cAppState_Game::mSpecificClassInstance, state);
    state->setHidden(false);
    // The core ticks the game state after the input flows.
    mDriver->onFrame = [&](int64_t) { state->updateManual(); };
    const bool& leaving = cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU];
    for (bool withOptions : {true, false}) {
        SCOPED_TRACE(withOptions);
        if (!withOptions) mOptions.reset();
        script("2 key down Escape\n3 key up Escape\n");
        pf::App::runFrames(5);
        EXPECT_EQ(withOptions && mOptions->mIsActive, withOptions);
        EXPECT_EQ(leaving, !withOptions);
        if (withOptions) mOptions->setActive(false, false);
    }
    mDriver->onFrame = {};
    pf::Object::destroy(o);
    pf::App::runFrames(1);
    cAppStatus::mHasSplashBeenInit = false;
}
