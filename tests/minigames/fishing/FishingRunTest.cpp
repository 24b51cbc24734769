// The real game, headless and in process: on the jetty of the pond north of Ashwick the hero holds a basic rod
// and worms, holds the attack toward the water to charge the cast, lets go, waits for the bite, reels on it, and
// fights the fish by reeling while it rests or comes in and letting it run otherwise, until it lands in the
// inventory and the fishing journal. The mouse is pressed and released as a player would, through the input
// script, and every overlay keeps a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "../../platform/TempFolder.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "minigames/fishing/cWindow_Fishing.h"
#include "platform/AnimationState.h"
#include "platform/App.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMap0_Ponds.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cGUIProgressBar.h"
#include "world/cCamera.h"

namespace {

using FM = cFishingGameManager;

// Presses or lets go of the left mouse button at the next frame, aimed east of the hero.
void mouse(bool down) {
    std::string error;
    pf::App::setInputScript(std::string("0 mouse move 900 360\n0 mouse ") + (down ? "down" : "up") + " left\n",
                            "fishing run", error);
}

struct Seen {
    bool equipped = false;
    int casts = 0;
    bool castingShown = false, waitingShown = false, catchingShown = false;
    bool lureObjectOut = false, reelLabelWhileWaiting = false, pullLabelAtBite = false;
    // The fight's window as the shot shows it: the distance line, both bars and the give-up button.
    std::string distanceShown, distanceWant;
    float staminaShown = -1, staminaWant = -2, lineShown = -1, lineWant = -2;
    bool giveUpShown = false, maxSeen = false, maxShownRed = true;
    // Where the camera aims while the lure floats, and the midpoint of the hero and the lure then.
    pf::Vec2 cameraAim, heroAndLureMidpoint, heroAtWait;
    std::string castingClip;
    int64_t caughtAt = -1;
    int fishBefore = -1, fishAfter = -1;
    int32_t journalBefore = -1, journalAfter = -1;
    cItemData* fish = nullptr;
};

bool shown(cWindow* w) {
    return w && w->mIsActive && w->object() && w->object()->activeInHierarchy();
}

void shot(const char* name) {
    const std::string path = testsupport::runShotPath(name);
    std::filesystem::remove(path);
    pf::Renderer::saveScreenshot(path);
}

TEST(FishingRun, ACastFromTheJettyLandsAFishInTheBagAndTheJournal) {
    TempFolder data;
    testsupport::GameRun game{
        data.path, "", 0, "", -1, respack::POND_NORTHGATE_JETTY_X, respack::POND_NORTHGATE_JETTY_Y};
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 5000;
    game.seed = 4;
    Seen s;
    bool held = false;
    int lastState = -1;
    int64_t stateSince = 0, idleSince = 0, pressedAt = 0;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!hero || !hero->mPlayerData || !hero->mInventory || s.caughtAt >= 0) return;
        cPlayerWindowCollection* windows = p->mPlayerWindow;
        if (t == 20) {
            cItem* rod = hero->mInventory->addItem(DBItemBH::rFishingRod_Basic, 1, true, true);
            cItem* worms = hero->mInventory->addItem(DBItemBH::rFishingBait_Worm, 20, false, true);
            s.equipped =
                cGameChanger::equip_RequestEquipItem(rod, hero, DBEquipSlotBH::ID_HAND_B, false, true, false, false) &&
                cGameChanger::equip_RequestEquipItem(
                    worms, hero, DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT->mIndexInDatabase, false, true, false, false);
            s.fishBefore = 0;
        }
        if (t < 40 || !s.equipped) return;
        cFishingGameData* f = hero->mFishingData;
        const int state = f ? f->mCurrentState : FM::STATE_INACTIVE;
        if (state != lastState) {
            lastState = state;
            stateSince = t;
        }
        const int64_t in = t - stateSince;
        switch (state) {
        case FM::STATE_INACTIVE:
            // Between casts: let go, wait a moment, then hold the attack toward the water again (a held press that
            // started no cast is let go after a while).
            if (held && t - pressedAt > 30) {
                mouse(false);
                held = false;
                idleSince = t;
            } else if (!held && t - idleSince > 20) {
                mouse(true);
                held = true;
                pressedAt = t;
                s.casts++;
            }
            break;
        case FM::STATE_CASTING_ABOUTTOCAST:
            if (in == 25) {
                s.castingShown = windows && shown(windows->mWindow_Fishing_Casting);
                if (const cSpineHelper* h = hero->mSpineHelper_Current_Ref)
                    if (const auto* e =
                            h->state() ? h->state()->getCurrent(cEntity::SPINE_ANIMATIONTRACK_COMBAT) : nullptr)
                        s.castingClip = e->name();
                shot("fishing_casting.png");
            }
            // Half power: over the jetty's end and onto the water.
            if (in == 30 && held) {
                mouse(false);
                held = false;
            }
            break;
        case FM::STATE_WAITING_FOR_BITE:
            if (in == 20) {
                s.waitingShown = windows && shown(windows->mWindow_Fishing_WaitingForBite);
                pf::Object* lure = nullptr;
                s.lureObjectOut = f->hasActiveLureGameObject(lure);
                if (lure) {
                    s.cameraAim = {cCamera::mPercChanger_FollowX.mTarget, cCamera::mPercChanger_FollowY.mTarget};
                    s.heroAndLureMidpoint = (hero->mPosition + lure->position()) * 0.5f;
                    s.heroAtWait = hero->mPosition;
                }
                auto* w = windows
                              ? dynamic_cast<cWindow_Fishing_WaitingForBite*>(windows->mWindow_Fishing_WaitingForBite)
                              : nullptr;
                s.reelLabelWhileWaiting =
                    w && w->mText_Reel && w->mText_Reel->text() == cLanguage::FISHING_BUTTON_WAITINFORBITE_REEL;
                shot("fishing_waiting.png");
            }
            break;
        case FM::STATE_LURE_BIT:
            // React to the bite: a fresh press reels it into the fight.
            if (in == 2) {
                auto* w = windows
                              ? dynamic_cast<cWindow_Fishing_WaitingForBite*>(windows->mWindow_Fishing_WaitingForBite)
                              : nullptr;
                s.pullLabelAtBite =
                    w && w->mText_Reel && w->mText_Reel->text() == cLanguage::FISHING_BUTTON_WAITINFORBITE_PULL;
                mouse(true);
                held = true;
            }
            break;
        case FM::STATE_CATCHING: {
            if (!s.fish && f->mMinigame_Catching_FishItemData) {
                s.fish = f->mMinigame_Catching_FishItemData;
                s.journalBefore = s.fish->mFishingData ? s.fish->mFishingData->mNumberCaught : -1;
                s.fishBefore = static_cast<int>(hero->mInventory->getQuantity(s.fish));
            }
            auto* catching =
                windows ? dynamic_cast<cWindow_Fishing_Catching*>(windows->mWindow_Fishing_Catching) : nullptr;
            const float length = f->mMinigame_Catching_DistanceFromPlayer;
            const bool atMax = length >= f->mMinigame_Catching_MaxDistanceFromPlayer;
            if (in == 30) {
                s.catchingShown = windows && shown(windows->mWindow_Fishing_Catching);
                if (catching && catching->mText_DistanceValue && catching->mProgressBar_FishStamina &&
                    catching->mProgressBar_LineStrength) {
                    s.distanceShown = catching->mText_DistanceValue->text();
                    s.distanceWant =
                        fmt::format("{:.1f} m", length * cWindow_Fishing_Catching::DISTANCE_CONVERSION_MULT);
                    if (atMax) s.distanceWant = cTextCol::red("Max! " + s.distanceWant);
                    s.staminaShown = catching->mProgressBar_FishStamina->getShownValue();
                    s.staminaWant = f->mMinigame_Catching_FishStamina;
                    s.lineShown = catching->mProgressBar_LineStrength->getShownValue();
                    s.lineWant = f->mMinigame_Catching_LineHP;
                    s.giveUpShown = catching->mButton_GiveUp && catching->mButton_GiveUp->isActive() &&
                                    catching->mButton_GiveUp->mGameObject->activeInHierarchy();
                }
                shot("fishing_catching.png");
            }
            // A fish that runs to the end of the line: the distance turns red with its warning.
            if (atMax && catching && catching->mText_DistanceValue && in > 0) {
                if (!s.maxSeen) shot("fishing_catching_max.png");
                s.maxSeen = true;
                s.maxShownRed &= catching->mText_DistanceValue->text().find("Max! ") != std::string::npos;
            }
            // The press that started the fight does not count in it: let go first, then reel when it pays.
            const int fishState = f->mMinigame_Catching_FishState;
            const bool reel =
                in > 2 && (fishState == FM::FISHSTATE_RESTING || fishState == FM::FISHSTATE_BEING_REELED_IN ||
                           fishState == FM::FISHSTATE_COMPLETE || f->mMinigame_Catching_FishStamina <= 0.15f);
            if (reel != held) {
                mouse(reel);
                held = reel;
            }
            break;
        }
        default:
            break;
        }
        // The catch: the fishing is over and the fish is in the bag.
        if (s.fish && state == FM::STATE_INACTIVE &&
            static_cast<int>(hero->mInventory->getQuantity(s.fish)) > s.fishBefore) {
            s.caughtAt = t;
            s.fishAfter = static_cast<int>(hero->mInventory->getQuantity(s.fish));
            s.journalAfter = s.fish->mFishingData ? s.fish->mFishingData->mNumberCaught : -1;
            shot("fishing_caught.png");
        } else if (s.fish && state == FM::STATE_INACTIVE) {
            s.fish = nullptr; // it got away: the next cast starts over
        }
    });
    ASSERT_GE(game.firstGameFrame, 0);
    ASSERT_TRUE(s.equipped) << "the rod and the worms go on";
    EXPECT_GT(s.casts, 0);
    EXPECT_TRUE(s.castingShown) << "the power bar shows while aiming";
    EXPECT_EQ(s.castingClip, FM::ENTITY_ANIMATION_ABOUTTOCAST);
    EXPECT_TRUE(s.waitingShown) << "the reel label shows on the water";
    EXPECT_TRUE(s.lureObjectOut) << "the lure floats in the world";
    // The lure is a second follow point: the camera aims between the angler and the float.
    EXPECT_NEAR(s.cameraAim.x, s.heroAndLureMidpoint.x, 0.02f);
    EXPECT_NEAR(s.cameraAim.y, s.heroAndLureMidpoint.y, 0.02f);
    EXPECT_GT((s.heroAndLureMidpoint - s.heroAtWait).length(), 0.2f) << "the lure lies away from the hero";
    EXPECT_TRUE(s.reelLabelWhileWaiting);
    EXPECT_TRUE(s.pullLabelAtBite);
    EXPECT_TRUE(s.catchingShown) << "the fight has its window";
    EXPECT_EQ(s.distanceShown, s.distanceWant);
    EXPECT_NE(s.distanceShown.find(" m"), std::string::npos) << s.distanceShown;
    EXPECT_FLOAT_EQ(s.staminaShown, s.staminaWant);
    EXPECT_FLOAT_EQ(s.lineShown, s.lineWant);
    EXPECT_TRUE(s.giveUpShown) << "the mouse player can give up";
    EXPECT_TRUE(s.maxShownRed) << "at the longest line the distance reads Max!";
    ASSERT_GE(s.caughtAt, 0) << "no fish was landed in " << s.casts << " casts";
    EXPECT_EQ(s.fishAfter, s.fishBefore + 1);
    EXPECT_EQ(s.journalAfter, s.journalBefore + 1) << "the catch reaches the fishing journal";
}

} // namespace
