// The real game, headless and in process: on the jetty of the pond north of Ashwick the hero holds a basic rod
// and worms, holds the attack toward the water to charge the cast, lets go, waits for the bite, reels on it, and
// fights the fish by reeling while it rests or comes in and letting it run otherwise, until it lands in the
// inventory and the fishing journal; and in Firlun the hero walks from the fishing teacher's home out to the end of
// the town pond's jetty and lands one of Firlun's fish there. The mouse is pressed and released as a player would,
// through the input script, and every overlay keeps a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "../../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "core/cTextCol.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "minigames/fishing/cWindow_Fishing.h"
#include "platform/AnimationState.h"
#include "platform/App.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/Autopilot.h"
#include "support/GameRun.h"
#include "support/ScreenProbe.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMap0_Firlun.h"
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
    bool castingShown = false, waitingShown = false, catchingShown = false;
    bool lureObjectOut = false, reelLabelWhileWaiting = false, pullLabelAtBite = false;
    // The fight's window as the shot shows it: the distance line, both bars and the give-up button.
    std::string distanceShown, distanceWant;
    float staminaShown = -1, staminaWant = -2, lineShown = -1, lineWant = -2;
    bool giveUpShown = false, maxSeen = false, maxShownRed = true;
    // Where the fish is drawn in the shot, where its wandering values put it between the drawn markers, and that box.
    pf::Vec2 fishShown{-1, -1}, fishWant{-2, -2};
    pf::Rectf fishBox;
    // A landed fish: how far it is drawn from the landing point after swimming to it for 50 frames.
    int landedFrames = 0;
    float fishFromLandingPoint = -1;
    // Where the camera aims while the lure floats, and the midpoint of the hero and the lure then.
    pf::Vec2 cameraAim, heroAndLureMidpoint, heroAtWait;
    std::string castingClip;
    // The power bar's opacity while aiming (every cast, the last one kept) and a third of a second into the flight.
    float castingAlphaAiming = -1, castingAlphaInFlight = -1;
    int64_t caughtAt = -1;
    int fishBefore = -1, fishAfter = -1;
    int32_t journalBefore = -1, journalAfter = -1;
    cItemData* fish = nullptr;
};

// Puts a basic rod in the hero's hand and worms in the bait slot, as a player who bought them would.
bool takeUpRodAndWorms(cEntity* hero) {
    cItem* rod = hero->mInventory->addItem(DBItemBH::rFishingRod_Basic, 1, true, true);
    cItem* worms = hero->mInventory->addItem(DBItemBH::rFishingBait_Worm, 20, false, true);
    return cGameChanger::equip_RequestEquipItem(rod, hero, DBEquipSlotBH::ID_HAND_B, false, true, false, false) &&
           cGameChanger::equip_RequestEquipItem(worms, hero, DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT->mIndexInDatabase,
                                                false, true, false, false);
}

// A player's hands on the rod, with the mouse aimed east of the hero. Between casts the attack is held toward the
// water (a held press that started no cast is let go after a while) and let go at half power, over the jetty's end
// and onto the water; a bite is answered with a fresh press; in the fight the line is reeled while the fish rests,
// comes in or is spent, and let run otherwise.
class Angler {
public:
    // The hero's fishing state at frame t; in() counts the frames since it began.
    int track(int64_t t, const cFishingGameData* f) {
        const int state = f ? f->mCurrentState : FM::STATE_INACTIVE;
        if (state != mLastState) {
            mLastState = state;
            mStateSince = t;
        }
        return state;
    }
    int64_t in(int64_t t) const { return t - mStateSince; }
    int casts() const { return mCasts; }
    // The presses and releases of frame t, in the state track() last saw.
    void play(int64_t t, const cFishingGameData* f) {
        switch (mLastState) {
        case FM::STATE_INACTIVE:
            if (mHeld && t - mPressedAt > 30) {
                press(false);
                mIdleSince = t;
            } else if (!mHeld && t - mIdleSince > 20) {
                press(true);
                mPressedAt = t;
                mCasts++;
            }
            break;
        case FM::STATE_CASTING_ABOUTTOCAST:
            if (in(t) == 30 && mHeld) press(false);
            break;
        case FM::STATE_LURE_BIT:
            // A fresh press reels the bite into the fight.
            if (in(t) == 2) press(true);
            break;
        case FM::STATE_CATCHING: {
            // The press that started the fight does not count in it: let go first, then reel when it pays.
            const int fishState = f ? f->mMinigame_Catching_FishState : FM::FISHSTATE_SWIMMING_AWAY;
            const bool reel = in(t) > 2 && f &&
                              (fishState == FM::FISHSTATE_RESTING || fishState == FM::FISHSTATE_BEING_REELED_IN ||
                               fishState == FM::FISHSTATE_COMPLETE || f->mMinigame_Catching_FishStamina <= 0.15f);
            if (reel != mHeld) press(reel);
            break;
        }
        default:
            break;
        }
    }

private:
    void press(bool downIn) {
        mouse(downIn);
        mHeld = downIn;
    }
    bool mHeld = false;
    int mLastState = -1, mCasts = 0;
    int64_t mStateSince = 0, mIdleSince = 0, mPressedAt = 0;
};

bool shown(cWindow* w) {
    return w && w->mIsActive && w->object() && w->object()->activeInHierarchy();
}

float castingAlpha(const cPlayerWindowCollection* windows) {
    const cWindow* w = windows ? windows->mWindow_Fishing_Casting : nullptr;
    const pf::CanvasGroup* g = w && w->object() ? w->object()->getComponent<pf::CanvasGroup>() : nullptr;
    return g ? g->alpha : -1.0f;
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
    Angler angler;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!hero || !hero->mPlayerData || !hero->mInventory || s.caughtAt >= 0) return;
        cPlayerWindowCollection* windows = p->mPlayerWindow;
        if (t == 20) {
            s.equipped = takeUpRodAndWorms(hero);
            s.fishBefore = 0;
        }
        if (t < 40 || !s.equipped) return;
        cFishingGameData* f = hero->mFishingData;
        const int state = angler.track(t, f);
        const int64_t in = angler.in(t);
        angler.play(t, f);
        switch (state) {
        case FM::STATE_CASTING_ABOUTTOCAST:
            if (in == 25) {
                s.castingShown = windows && shown(windows->mWindow_Fishing_Casting);
                if (const cSpineHelper* h = hero->mSpineHelper_Current_Ref)
                    if (const auto* e =
                            h->state() ? h->state()->getCurrent(cEntity::SPINE_ANIMATIONTRACK_COMBAT) : nullptr)
                        s.castingClip = e->name();
                shot("fishing_casting.png");
                s.castingAlphaAiming = castingAlpha(windows);
            }
            break;
        case FM::STATE_CASTING_DOINGCAST:
            if (in == 20) s.castingAlphaInFlight = castingAlpha(windows);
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
            if (in == 2) {
                auto* w = windows
                              ? dynamic_cast<cWindow_Fishing_WaitingForBite*>(windows->mWindow_Fishing_WaitingForBite)
                              : nullptr;
                s.pullLabelAtBite =
                    w && w->mText_Reel && w->mText_Reel->text() == cLanguage::FISHING_BUTTON_WAITINFORBITE_PULL;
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
                if (catching && catching->mImage_Fish) {
                    const float l = testsupport::drawnCentre(catching->mTransform_FishHorizontalBoundary_Left).x,
                                r = testsupport::drawnCentre(catching->mTransform_FishHorizontalBoundary_Right).x,
                                b = testsupport::drawnCentre(catching->mTransform_FishHeightBoundary_Bottom).y,
                                top = testsupport::drawnCentre(catching->mTransform_FishHeightBoundary_Top).y;
                    s.fishBox = {l, b, r - l, top - b};
                    s.fishShown = testsupport::drawnCentre(catching->mImage_Fish->object());
                    s.fishWant = {l + (r - l) * f->mMinigame_Catching_PercChanger_FishHorizontal_Random.mCurrent,
                                  b + (top - b) * f->mMinigame_Catching_PercChanger_FishHeight_Random.mCurrent};
                }
                shot("fishing_catching.png");
            }
            if (catching && catching->mImage_Fish && f->mMinigame_Catching_FishState == FM::FISHSTATE_COMPLETE &&
                ++s.landedFrames == 50) {
                s.fishFromLandingPoint = (testsupport::drawnCentre(catching->mImage_Fish->object()) -
                                          testsupport::drawnCentre(catching->mTransform_CompletePosition))
                                             .length();
                shot("fishing_catching_landed.png");
            }
            // A fish that runs to the end of the line: the distance turns red with its warning.
            if (atMax && catching && catching->mText_DistanceValue && in > 0) {
                if (!s.maxSeen) shot("fishing_catching_max.png");
                s.maxSeen = true;
                s.maxShownRed &= catching->mText_DistanceValue->text().find("Max! ") != std::string::npos;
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
    EXPECT_GT(angler.casts(), 0);
    EXPECT_TRUE(s.castingShown) << "the power bar shows while aiming";
    EXPECT_EQ(s.castingClip, FM::ENTITY_ANIMATION_ABOUTTOCAST);
    EXPECT_FLOAT_EQ(s.castingAlphaAiming, 1.0f) << "each aim shows the whole bar again";
    // A third of a second at 0.4 of the default fade speed (3 a second) takes 0.4 of the bar's opacity.
    EXPECT_NEAR(s.castingAlphaInFlight, 0.6f, 0.05f) << "the bar fades out while the lure flies";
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
    // The fish swims in its box on screen, where its wandering values put it.
    EXPECT_GT(s.fishBox.w, 100.0f);
    EXPECT_GT(s.fishBox.h, 50.0f);
    EXPECT_NEAR(s.fishShown.x, s.fishWant.x, 0.5f);
    EXPECT_NEAR(s.fishShown.y, s.fishWant.y, 0.5f);
    EXPECT_TRUE(s.fishBox.contains(s.fishShown)) << s.fishShown.x << "," << s.fishShown.y;
    EXPECT_TRUE(s.maxShownRed) << "at the longest line the distance reads Max!";
    ASSERT_GE(s.caughtAt, 0) << "no fish was landed in " << angler.casts() << " casts";
    EXPECT_GE(s.landedFrames, 50) << "the landed fish stays in the window over a second";
    EXPECT_GE(s.fishFromLandingPoint, 0.0f);
    EXPECT_LE(s.fishFromLandingPoint, 0.5f) << "the landed fish has swum to the landing point";
    EXPECT_EQ(s.fishAfter, s.fishBefore + 1);
    EXPECT_EQ(s.journalAfter, s.journalBefore + 1) << "the catch reaches the fishing journal";
}

// Where the Firlun run starts: a step south-west of Fishy Tim's home, clear of him while he is in.
constexpr float TIMS_DOORSTEP_X = 328.5f, TIMS_DOORSTEP_Y = 538.5f;

TEST(FishingRun, FromFishyTimsHomeTheHeroWalksOutOnFirlunsJettyAndLandsOneOfItsFish) {
    TempFolder data;
    testsupport::GameRun game{data.path, "", 0, "", -1, TIMS_DOORSTEP_X, TIMS_DOORSTEP_Y};
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 5000;
    game.seed = 4;
    // The walking keys along a way the player finds on the map, from his door to the jetty's end.
    testsupport::RoadStep toJetty;
    toJetty.what = "the end of Firlun's jetty";
    toJetty.x = respack::FIRLUN_POND_JETTY_X;
    toJetty.y = respack::FIRLUN_POND_JETTY_Y;
    testsupport::Autopilot pilot({toJetty});
    game.inputFeed = [&pilot](int64_t f) {
        if (!pilot.finished()) pilot.feed(f);
    };
    bool equipped = false, waitingShot = false;
    float fromHome = -1;
    int64_t arrivedAt = -1, edgeAt = -1, stillSince = -1, caughtAt = -1;
    float lastX = 0;
    pf::Vec2 atEdge;
    int waits = 0, fishBefore = -1;
    // What the fight's fish was drawn from, read while the game's tables are up.
    bool bitInFirlun = false, fishOfFirlun = false;
    cItemData* fish = nullptr;
    Angler angler;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!hero || !hero->mPlayerData || !hero->mInventory || !hero->mMapPosition || caughtAt >= 0) return;
        const pf::Vec2 at{hero->mMapPosition->mX, hero->mMapPosition->mY};
        if (t == 20) {
            equipped = takeUpRodAndWorms(hero);
            if (const cCharacterData* tim = DBCharacterBH::rFirlun_FishyTim)
                fromHome =
                    (at - pf::Vec2{tim->mMapPosition_NewGameDefault.mX, tim->mMapPosition_NewGameDefault.mY}).length();
        }
        if (t < 40 || !equipped || !pilot.finished()) return;
        // Arrived: on east to the very end of the planks, until the water stops the hero.
        if (arrivedAt < 0) {
            arrivedAt = t;
            std::string error;
            pf::App::setInputScript("0 key down Right\n", "fishing run", error);
            lastX = at.x;
            stillSince = t;
            return;
        }
        if (edgeAt < 0) {
            if (at.x > lastX + 0.01f) {
                lastX = at.x;
                stillSince = t;
            }
            if (t - stillSince < 15 && t - arrivedAt < 120) return;
            std::string error;
            pf::App::setInputScript("0 key up Right\n", "fishing run", error);
            edgeAt = t;
            atEdge = at;
            return;
        }
        if (t < edgeAt + 10) return;
        cFishingGameData* f = hero->mFishingData;
        const int state = angler.track(t, f);
        const int64_t in = angler.in(t);
        angler.play(t, f);
        if (state == FM::STATE_WAITING_FOR_BITE && in == 20) {
            waits++;
            if (!waitingShot) shot("fishing_firlun_waiting.png");
            waitingShot = true;
        }
        if (state == FM::STATE_CATCHING && !fish && f->mMinigame_Catching_FishItemData) {
            fish = f->mMinigame_Catching_FishItemData;
            const cFishingAreaData* area = f->mMinigame_Catching_CurrentFishingArea;
            bitInFirlun = area && area->mNearbyPOIData && area->mNearbyPOIData == DBPOIBH::rSettlement_Firlun;
            fishOfFirlun = area && std::find(area->mFishItemDataArray.begin(), area->mFishItemDataArray.end(), fish) !=
                                       area->mFishItemDataArray.end();
            fishBefore = static_cast<int>(hero->mInventory->getQuantity(fish));
        }
        if (fish && state == FM::STATE_INACTIVE) {
            if (static_cast<int>(hero->mInventory->getQuantity(fish)) > fishBefore) {
                caughtAt = t;
                shot("fishing_firlun_caught.png");
            } else {
                fish = nullptr; // it got away: the next cast starts over
            }
        }
    });
    ASSERT_GE(game.firstGameFrame, 0);
    ASSERT_TRUE(equipped) << "the rod and the worms go on";
    EXPECT_GE(fromHome, 0.0f);
    EXPECT_LT(fromHome, 3.0f) << "the walk does not start at Fishy Tim's home";
    ASSERT_GE(arrivedAt, 0) << "the walk from his home never reached the jetty: " << pilot.report();
    EXPECT_LT(arrivedAt, 1200) << "more than twenty seconds' walk from his door";
    ASSERT_GE(edgeAt, 0);
    EXPECT_EQ(static_cast<int>(std::floor(atEdge.x)), static_cast<int>(std::floor(respack::FIRLUN_POND_JETTY_X)))
        << "the hero stops at " << atEdge.x << "," << atEdge.y;
    EXPECT_EQ(static_cast<int>(std::floor(atEdge.y)), static_cast<int>(std::floor(respack::FIRLUN_POND_JETTY_Y)))
        << "the hero stops at " << atEdge.x << "," << atEdge.y;
    EXPECT_GT(waits, 0) << "no cast from the jetty's end came down on the water in " << angler.casts() << " casts";
    ASSERT_GE(caughtAt, 0) << "no fish was landed in " << angler.casts() << " casts";
    EXPECT_TRUE(bitInFirlun) << "the bite was drawn from another area's waters";
    EXPECT_TRUE(fishOfFirlun) << "the fish landed is none of Firlun's";
}

} // namespace
