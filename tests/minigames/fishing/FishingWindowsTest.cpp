// The three fishing overlays of a seat's real window set, synced from the seat's fishing record: the power bar,
// the reel label, and the catching window's line, prompt, exclamation, distance, bars, fish and key icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/DBEquipSlotBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cVisualLogManager.h"
#include "input/cInputManager.h"
#include "menus/MenusFixture.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameLure.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "minigames/fishing/cWindow_Fishing.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RawImage.h"
#include "support/MessageQueue.h"
#include "support/ScreenProbe.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMaps.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapManager.h"
#include "world/cTile.h"

using FM = cFishingGameManager;

namespace {

bool on(const pf::Object* o) {
    return o && o->activeSelf();
}
bool on(const pf::Component* g) {
    return g && on(g->object());
}

class FishingWindows : public menusfixture::MenusFixture {
protected:
    static constexpr float DT = 1.0f / 60.0f;
    cFishingGameData* f = nullptr;
    cWindow_Fishing_Casting* casting = nullptr;
    cWindow_Fishing_WaitingForBite* waiting = nullptr;
    cWindow_Fishing_Catching* catching = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        f = FM::getOrCreateData(world.hero.mPlayerData);
        world.hero.mFishingData = f;
        casting = dynamic_cast<cWindow_Fishing_Casting*>(set->mWindow_Fishing_Casting);
        waiting = dynamic_cast<cWindow_Fishing_WaitingForBite*>(set->mWindow_Fishing_WaitingForBite);
        catching = dynamic_cast<cWindow_Fishing_Catching*>(set->mWindow_Fishing_Catching);
        ASSERT_TRUE(casting && waiting && catching) << "the window set holds the three overlays";
        for (cWindow* w :
             {static_cast<cWindow*>(casting), static_cast<cWindow*>(waiting), static_cast<cWindow*>(catching)})
            w->setPlayer(world.seat);
    }
    void TearDown() override {
        FM::deactivate_Now_All_FromLeaveGame();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
        DBFishingArea::resetAllForTest();
        world.hero.mFishingData = nullptr;
        for (auto& d : FM::mFishingGameData_All)
            d->mLinkedPlayerData = nullptr;
        MenusFixture::TearDown();
    }
    // A fish on the line, fought through the minigame's update.
    void hook(int fishStateIn) {
        f->mCurrentState = FM::STATE_CATCHING;
        f->mMinigame_Catching_FishState = fishStateIn;
        f->mMinigame_Catching_FishStamina = 0.8f;
        f->mMinigame_Catching_LineHP = 1.0f;
        f->mMinigame_Catching_DistanceFromPlayer = 50.0f;
        f->mMinigame_Catching_MaxDistanceFromPlayer = 100.0f;
    }
    pf::Vec2 fishDrawnAt() const {
        return testsupport::drawnCentre(catching->mImage_Fish ? catching->mImage_Fish->object() : nullptr);
    }
    void fight(int fishStateIn, float lengthIn = 50.0f) {
        f->mCurrentState = FM::STATE_CATCHING;
        f->mMinigame_Catching_FishState = fishStateIn;
        f->mMinigame_Catching_DistanceFromPlayer = lengthIn;
        f->mMinigame_Catching_MaxDistanceFromPlayer = 100.0f;
        catching->sync(false, false);
    }
};

TEST(FishingDistanceText, MetresWithOneDecimalAndRedAtTheLongestLine) {
    struct Case {
        float length;
        bool longest;
        std::string want;
    };
    for (const Case& c : {Case{100.0f, false, "30.0 m"}, Case{33.4f, false, "10.0 m"}, Case{0.0f, false, "0.0 m"},
                          Case{100.0f, true, cTextCol::red("Max! 30.0 m")}})
        EXPECT_EQ(cWindow_Fishing_Catching::distanceText(c.length, c.longest), c.want) << c.length;
}

TEST_F(FishingWindows, TheLineTheFishAndTheWordsFollowTheFishsState) {
    struct Case {
        int fishState;
        bool taught, slack, prompt, exclaim;
    };
    const Case cases[] = {
        {FM::FISHSTATE_RESTING, false, true, true, false},
        {FM::FISHSTATE_SWIMMING_AWAY, true, false, false, false},
        {FM::FISHSTATE_BEING_REELED_IN, true, false, false, false},
        {FM::FISHSTATE_DEADLOCK, true, false, false, true},
    };
    for (const Case& c : cases) {
        fight(c.fishState);
        EXPECT_EQ(on(catching->mImage_Line_Taught), c.taught) << c.fishState;
        EXPECT_EQ(on(catching->mImage_Line_Slack), c.slack) << c.fishState;
        EXPECT_EQ(on(catching->mGameObject_ReelInPrompt), c.prompt) << c.fishState;
        EXPECT_EQ(on(catching->mGameObject_DeadlockExclaim), c.exclaim) << c.fishState;
    }
    // Reeled in, the fish faces the other way; its size grows with the size factor.
    f->mMinigame_Catching_FishSizeMult_0To1 = 0.5f;
    f->mMinigame_Catching_PercChanger_FishDirectionScaleX.mCurrent = -1.0f;
    fight(FM::FISHSTATE_BEING_REELED_IN);
    EXPECT_FLOAT_EQ(catching->mTransform_FishScale->localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(catching->mTransform_FishScale->localScale().y, 1.0f);
    // The river bed scrolls with the line; the text reads the line in metres.
    fight(FM::FISHSTATE_SWIMMING_AWAY, 100.0f);
    EXPECT_FLOAT_EQ(catching->mCurrentBackgroundUVOffsetX, -60.0f);
    EXPECT_EQ(catching->mText_DistanceValue->text(), cTextCol::red("Max! 30.0 m"));
}

// The wandering values place the fish where it is drawn, between where the four markers are drawn, frame by frame
// of the minigame's own update.
TEST_F(FishingWindows, TheFishIsDrawnInsideItsBoxAtItsWanderingValues) {
    struct Case {
        int fishState;
        float across, up;
    };
    const Case cases[] = {{FM::FISHSTATE_SWIMMING_AWAY, 0.0f, 1.0f},
                          {FM::FISHSTATE_SWIMMING_AWAY, 1.0f, 0.0f},
                          {FM::FISHSTATE_RESTING, 0.6f, 0.4f},
                          {FM::FISHSTATE_BEING_REELED_IN, 0.25f, 0.75f},
                          {FM::FISHSTATE_DEADLOCK, 0.9f, 0.2f}};
    for (const Case& c : cases) {
        hook(c.fishState);
        f->mMinigame_Catching_PercChanger_FishHorizontal_Random.setCurrentAndTarget_AsSame(c.across);
        f->mMinigame_Catching_PercChanger_FishHeight_Random.setCurrentAndTarget_AsSame(c.up);
        FM::state_Update(f, DT);
        ASSERT_EQ(f->mCurrentState, FM::STATE_CATCHING);
        // The update may have moved the values on; the fish shows the values it left.
        const float across = f->mMinigame_Catching_PercChanger_FishHorizontal_Random.mCurrent,
                    up = f->mMinigame_Catching_PercChanger_FishHeight_Random.mCurrent;
        // The markers are read after the update too: the window settles where it hangs on its first sync.
        const pf::Vec2 left = testsupport::drawnCentre(catching->mTransform_FishHorizontalBoundary_Left),
                       right = testsupport::drawnCentre(catching->mTransform_FishHorizontalBoundary_Right),
                       bottom = testsupport::drawnCentre(catching->mTransform_FishHeightBoundary_Bottom),
                       top = testsupport::drawnCentre(catching->mTransform_FishHeightBoundary_Top);
        ASSERT_GT(right.x - left.x, 100.0f) << "the box is wide on screen";
        ASSERT_GT(top.y - bottom.y, 50.0f) << "and tall";
        const pf::Vec2 fish = fishDrawnAt();
        EXPECT_NEAR(fish.x, left.x + (right.x - left.x) * across, 0.01f) << c.across << "," << c.up;
        EXPECT_NEAR(fish.y, bottom.y + (top.y - bottom.y) * up, 0.01f) << c.across << "," << c.up;
    }
}

// A landed fish swims straight to the landing point at its speed in screen units and stays there.
TEST_F(FishingWindows, ALandedFishSwimsToTheLandingPointWhereItIsDrawn) {
    hook(FM::FISHSTATE_SWIMMING_AWAY);
    f->mMinigame_Catching_PercChanger_FishHorizontal_Random.setCurrentAndTarget_AsSame(1.0f);
    f->mMinigame_Catching_PercChanger_FishHeight_Random.setCurrentAndTarget_AsSame(0.0f);
    catching->sync(false, false);
    const pf::Vec2 landing = testsupport::drawnCentre(catching->mTransform_CompletePosition);
    pf::Vec2 was = fishDrawnAt();
    const float start = (landing - was).length();
    ASSERT_GT(start, 300.0f) << "the fish starts at the far side of the box";
    f->mMinigame_Catching_FishState = FM::FISHSTATE_COMPLETE;
    f->mCompleted_TimeLeftTillEnd = 10.0f;
    const float step = cWindow_Fishing_Catching::FISH_COMPLETE_SPEED * DT;
    int frames = 0;
    for (; frames < 200 && (landing - fishDrawnAt()).length() > 0.1f; frames++) {
        FM::state_Update(f, DT);
        const pf::Vec2 now = fishDrawnAt();
        const float left = (landing - was).length();
        EXPECT_NEAR((now - was).length(), std::min(step, left), 0.01f) << "frame " << frames;
        // Straight toward the landing point: the step lies along the line to it.
        const pf::Vec2 toward = landing - was, moved = now - was;
        EXPECT_NEAR(toward.x * moved.y - toward.y * moved.x, 0.0f, 0.05f * left) << "frame " << frames;
        was = now;
    }
    EXPECT_NEAR(static_cast<float>(frames), start / step, 1.0f);
    EXPECT_LE((landing - fishDrawnAt()).length(), 0.1f);
    FM::state_Update(f, DT);
    EXPECT_LE((landing - fishDrawnAt()).length(), 0.1f) << "it stays at the landing point";
}

TEST_F(FishingWindows, TheKeyIconsShowOnlyForAJoypadAndTheBarsAreSetAtOnce) {
    cInputManager* im = world.seat->mInputManager_Mem.get();
    f->mCurrentState = FM::STATE_CATCHING;
    f->mMinigame_Catching_FishStamina = 0.25f;
    f->mMinigame_Catching_LineHP = 0.75f;
    im->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB;
    catching->sync(true, true);
    EXPECT_FALSE(on(catching->mGameObject_JoyPadButtonsMainGameObject));
    EXPECT_TRUE(on(catching->mTransform_Button_GiveUp)) << "the give-up button stays off consoles";
    EXPECT_FLOAT_EQ(catching->mProgressBar_FishStamina->getShownValue(), 0.25f);
    EXPECT_FLOAT_EQ(catching->mProgressBar_LineStrength->getShownValue(), 0.75f);
    im->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD;
    catching->sync(true, false);
    EXPECT_TRUE(on(catching->mGameObject_JoyPadButtonsMainGameObject));
    // Not first time: the choice stays as it was made.
    im->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB;
    catching->sync(false, false);
    EXPECT_TRUE(on(catching->mGameObject_JoyPadButtonsMainGameObject));
}

TEST_F(FishingWindows, GiveUpAndCancelAskTheQuestionOnce) {
    f->mCurrentState = FM::STATE_CATCHING;
    catching->sync(true, true);
    ASSERT_NE(catching->mButton_GiveUp, nullptr);
    EXPECT_TRUE(catching->button_HandleClick(catching->mButton_GiveUp, nullptr));
    catching->button_HandleCancelOrBackRequest(nullptr);
    const auto boxes = testsupport::queuedMessages();
    ASSERT_EQ(boxes.size(), 1u) << "a second ask while the first waits queues nothing";
    EXPECT_EQ(boxes[0]->mDescription, cLanguage::FISHING_GIVEUPCATCHING);
    EXPECT_FALSE(catching->button_HandleClick(nullptr, nullptr));
}

TEST_F(FishingWindows, TheReelLabelAndThePowerBar) {
    f->mCurrentState = FM::STATE_WAITING_FOR_BITE;
    waiting->sync();
    EXPECT_EQ(waiting->mText_Reel->text(), cLanguage::FISHING_BUTTON_WAITINFORBITE_REEL);
    f->mCurrentState = FM::STATE_LURE_BIT;
    waiting->sync();
    EXPECT_EQ(waiting->mText_Reel->text(), cLanguage::FISHING_BUTTON_WAITINFORBITE_PULL);
    // Other states leave the label as it was.
    f->mCurrentState = FM::STATE_CATCHING;
    waiting->sync();
    EXPECT_EQ(waiting->mText_Reel->text(), cLanguage::FISHING_BUTTON_WAITINFORBITE_PULL);
    f->mMinigame_PercChanger_CastingPower.mCurrent = 0.4f;
    casting->sync(true);
    EXPECT_FLOAT_EQ(casting->mProgressBar_CastingPower->getShownValue(), 0.4f);
}

// A seat without a controlled entity, or an entity without a fishing record, changes nothing.
TEST_F(FishingWindows, NoRecordNoChange) {
    world.hero.mFishingData = nullptr;
    catching->sync(true, true);
    waiting->sync();
    EXPECT_EQ(waiting->mText_Reel->text(), "");
}

// A cast on a pond through the minigame's states opens each overlay of the seat in its turn and the end closes
// them: the power bar while aiming and while the lure flies, the reel label on the water and at the bite, the
// catching window with the fish's picture in the fight.
TEST_F(FishingWindows, ACastOpensEachOverlayInTurnAndTheEndClosesThem) {
    respack::loadWorldTablesForTools();
    cFishingGameLure::registerTemplate();
    cMapManager::init();
    cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 12; ++y)
            if (cTile* t = cMapManager::getTileSafe(x, y))
                t->mTerrainData = x < 6 ? DBTerrainBH::rGrass : DBTerrainBH::rWater;
    world.hero.mPosition = cMapPosition::convertMapPositionToOrmetPosition(5.5f, 5.5f);
    cItemData* baitKind = itemsfixture::ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Bait");
    baitKind->mDoesStack = true;
    cItem* b = world.give(baitKind, 3);
    world.data()->mEquipSlot[static_cast<size_t>(DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT->mIndexInDatabase)].mItem = b;
    cItemData* fish = itemsfixture::ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Fish");
    fish->mFishingData = std::make_unique<cItemData_FishingData>(fish);
    fish->mFishingData->mFishing_SizeInCMMax = 40.0f;
    fish->mFishingData->mFishing_RarirtyMult = 0.1f;
    DBFishingArea::resetAllForTest();
    DBFishingArea::setArraySize(40);
    DBFishingArea::mDefault_Data = DBFishingArea::cr(0, 0, 0, 0.5f, 0.5f, nullptr, {fish});

    EXPECT_EQ(casting->mWindowType, cWindow::WINDOWTYPE_PASSIVE);
    EXPECT_EQ(waiting->mWindowType, cWindow::WINDOWTYPE_PASSIVE);
    EXPECT_EQ(catching->mWindowType, cWindow::WINDOWTYPE_NONCRITICAL);
    EXPECT_TRUE(casting->mForceAffect2PlayerwindowEvenIfPassive);
    EXPECT_FALSE(waiting->mForceAffect2PlayerwindowEvenIfPassive);
    EXPECT_FALSE(casting->object()->activeSelf()) << "hidden until opened";

    ASSERT_TRUE(FM::request_StartCasting(&world.hero));
    EXPECT_TRUE(casting->mIsActive);
    EXPECT_FLOAT_EQ(casting->mPositionAnchorX, 0.5f);
    EXPECT_FLOAT_EQ(casting->mPositionAnchorY, 0.8f);
    EXPECT_FALSE(waiting->mIsActive);
    cInputManager* im = world.seat->mInputManager_Mem.get();
    im->mCombatVector = {1, 0};
    im->mCombatPressed = true;
    for (int i = 0; i < 30; i++)
        FM::state_Update(f, DT);
    EXPECT_FLOAT_EQ(casting->mProgressBar_CastingPower->getShownValue(),
                    f->mMinigame_PercChanger_CastingPower.mCurrent);
    im->mCombatPressed = false;
    FM::state_Update(f, DT);
    ASSERT_EQ(f->mCurrentState, FM::STATE_CASTING_DOINGCAST);
    auto* fader = casting->object()->getComponent<cGUIModule_CanvasGroupFader>();
    ASSERT_NE(fader, nullptr);
    EXPECT_TRUE(casting->mIsActive) << "the bar fades while the lure flies";
    EXPECT_FLOAT_EQ(fader->mPercChanger_PageOpacity.mTarget, 0.0f);
    EXPECT_FLOAT_EQ(fader->mPercChanger_PageOpacity.mSpeed, cGameSettings::GUI_CANVASFADER_DEFAULT_SPEED * 0.4f);
    for (int i = 0; i < 200 && f->mCurrentState == FM::STATE_CASTING_DOINGCAST; i++)
        FM::state_Update(f, DT);
    ASSERT_EQ(f->mCurrentState, FM::STATE_WAITING_FOR_BITE);
    EXPECT_FALSE(casting->mIsActive);
    EXPECT_TRUE(waiting->mIsActive);
    EXPECT_FLOAT_EQ(waiting->mPositionAnchorY, 0.8f);
    EXPECT_EQ(waiting->mText_Reel->text(), cLanguage::FISHING_BUTTON_WAITINFORBITE_REEL);
    FM::state_Set(f, FM::STATE_LURE_BIT);
    ASSERT_EQ(f->mCurrentState, FM::STATE_LURE_BIT);
    EXPECT_EQ(waiting->mText_Reel->text(), cLanguage::FISHING_BUTTON_WAITINFORBITE_PULL);
    FM::reeling_ProcessThisFrame(f);
    ASSERT_EQ(f->mCurrentState, FM::STATE_CATCHING);
    EXPECT_FALSE(waiting->mIsActive);
    EXPECT_TRUE(catching->mIsActive);
    EXPECT_FLOAT_EQ(catching->mPositionAnchorY, 0.49f);
    EXPECT_EQ(catching->mImage_Fish->sprite(), fish->mSprite);
    FM::deactivate_Now(f);
    EXPECT_FALSE(casting->mIsActive || waiting->mIsActive || catching->mIsActive);
}

// The river bed scrolls with the line out, the water line with it and the far weeds at a fifth of its pace; the fish
// tilts with its rotation value.
TEST_F(FishingWindows, TheRiverScrollsWithTheLineAndTheFishTilts) {
    f->mMinigame_Catching_PercChanger_FishRotation_Random.mCurrent = 1.0f;
    fight(FM::FISHSTATE_SWIMMING_AWAY, 1.0f);
    EXPECT_NEAR(catching->mCurrentBackgroundUVOffsetX, -0.6f, 1e-5f);
    // The textures hold two periods, so an offset of -0.6 periods shows from 0.4 of a period, half-way as far.
    EXPECT_NEAR(catching->mRawImage_Bed->uvRect.x, 0.4f * 0.5f, 1e-5f);
    EXPECT_NEAR(catching->mRawImage_WaterLine->uvRect.x, 0.4f * 0.5f, 1e-5f);
    EXPECT_NEAR(catching->mRawImage_Parallax->uvRect.x, 0.88f * 0.5f, 1e-4f);
    EXPECT_NEAR(catching->mTransform_FishRotation->localRotation(), 1.0f * 22.0f - 45.0f, 1e-4f);
}

// The give-up question's yes, answered in the message box, goes through the rule hub's action back to the
// minigame and lets the fish go.
TEST_F(FishingWindows, AYesToTheGiveUpQuestionLetsTheFishGo) {
    f->mCurrentState = FM::STATE_CATCHING;
    catching->sync(true, true);
    catching->button_HandleCancelOrBackRequest(nullptr);
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    cVisualLogManager::mData.clear();
    cWindow_Message::button_OKClicked();
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    ASSERT_FALSE(cVisualLogManager::mData.empty());
    EXPECT_EQ(cVisualLogManager::mData[0].mText, cLanguage::FISHING_FAILED_FISHGOTAWAY);
}

} // namespace
