// The three fishing overlays of a seat's real window set, synced from the seat's fishing record: the power bar,
// the reel label, and the catching window's line, prompt, exclamation, distance, bars, fish and key icons.
#include <gtest/gtest.h>

#include <string>

#include "core/cTextCol.h"
#include "input/cInputManager.h"
#include "menus/MenusFixture.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "minigames/fishing/cWindow_Fishing.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/messages/cGUIProgressBar.h"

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
        world.hero.mFishingData = nullptr;
        for (auto& d : FM::mFishingGameData_All)
            d->mLinkedPlayerData = nullptr;
        MenusFixture::TearDown();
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
    // The wandering values place the fish inside its box.
    f->mMinigame_Catching_PercChanger_FishHorizontal_Random.mCurrent = 0.0f;
    f->mMinigame_Catching_PercChanger_FishHeight_Random.mCurrent = 1.0f;
    fight(FM::FISHSTATE_SWIMMING_AWAY);
    EXPECT_FLOAT_EQ(catching->mTransform_FishMain->localPosition().x,
                    catching->mTransform_FishHorizontalBoundary_Left->localPosition().x);
    EXPECT_FLOAT_EQ(catching->mTransform_FishMain->localPosition().y,
                    catching->mTransform_FishHeightBoundary_Top->localPosition().y);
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

} // namespace
