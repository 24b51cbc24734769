// The fishing minigame on the real grid with a seated player: aiming, the cast, the water, the bite, the fish
// and the fight, and every way it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBElementBH.h"
#include "content/DBFishingAreaBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cInputManagerButton.h"
#include "input/cJoypadDevice.h"
#include "input/cTouch.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/ItemsFixture.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameLure.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/cInteractionManager.h"
#include "support/LogCapture.h"
#include "support/MessageQueue.h"
#include "support/SoundTables.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMaps.h"
#include "ui/input/cJoypadWrapper.h"
#include "world/cMapManager.h"
#include "world/cTile.h"
#include <cmath>

using FM = cFishingGameManager;

namespace {

// One frame at 60 frames a second. The frame counts in the tests below are read in this unit, so
// 30 frames are half a second.
constexpr float DT = 1.0f / 60.0f;

// Grass west of x = 6, a pond of water from x = 6 to 11 with a shore of water transition at x = 12 and a
// brick wall at x = 13, rows 0 to 11. The hero stands on grass at (5.5, 5.5) facing east.
struct Pond : ::testing::Test {
    testsupport::LogCapture log;
    std::unique_ptr<itemsfixture::ItemWorld> world;
    DBElementBH elements;
    std::unique_ptr<DBItemBH> items;
    std::unique_ptr<DBFishingAreaBH> areas;
    // The hero's fishing record, borrowed and not owned. It is null until start() has succeeded
    // once.
    cFishingGameData* f = nullptr;

    void SetUp() override {
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        DBFishingArea::resetAllForTest();
        respack::loadWorldTablesForTools();
        // The lure's scene object is made from this template; without it no cast can start.
        cFishingGameLure::registerTemplate();
        cMapManager::init();
        // Tiles of size 1 by 1 make a distance in world units equal to a distance in tiles, which
        // the reach and speed checks below count on.
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 12; ++y)
                if (cTile* t = cMapManager::getTileSafe(x, y))
                    t->mTerrainData = x < 6    ? DBTerrainBH::rGrass
                                      : x < 12 ? DBTerrainBH::rWater
                                      : x < 13 ? DBTerrainBH::rGrassToWater1
                                               : DBTerrainBH::rWallBrick1;
        // The world with the hero comes after the map tiles, and the areas after the items, since
        // their rows point at fish.
        world = std::make_unique<itemsfixture::ItemWorld>();
        elements.loadDatabase();
        items = std::make_unique<DBItemBH>();
        items->loadDatabase();
        areas = std::make_unique<DBFishingAreaBH>();
        areas->loadDatabase();
        // The position is set twice, once in world units and once as a map position, and both have
        // to name the same spot.
        world->hero.mPosition = cMapPosition::convertMapPositionToOrmetPosition(5.5f, 5.5f);
        world->hero.mMapPosition_Own.set(5.5f, 5.5f, 0);
        // A fixed seed makes the random draws of bites and fish repeat from run to run.
        pf::Random::global().seed(9);
        noTicks();
    }
    void TearDown() override {
        // Ends any fishing still going on first, while the hero and the seat it refers to still
        // exist.
        FM::deactivate_Now_All_FromLeaveGame();
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
        // The fishing records are static and outlive the test, so their links to the player data
        // are cut before the world that owns it is destroyed.
        for (auto& d : FM::mFishingGameData_All)
            d->mLinkedPlayerData = nullptr;
        world.reset();
        areas.reset();
        items.reset();
        DBFishingArea::resetAllForTest();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
    }

    cInputManager* input() { return world->seat->mInputManager_Mem.get(); }
    // Switches off the shared interval flags that the bite draw waits for, so a floating lure
    // stays unbitten unless a test wants otherwise.
    static void noTicks() { cUtil::mUniversalTimeLeft_ActiveThisFrame.fill(false); }
    static void allTicks() { cUtil::mUniversalTimeLeft_ActiveThisFrame.fill(true); }
    // Puts the item straight into the slot, past any rule about what may be worn there. The
    // inventory made by the world keeps owning it.
    cItem* equip(cItemData* kind, int slotIn, int64_t q = 1) {
        cItem* it = world->give(kind, q);
        world->data()->mEquipSlot[static_cast<size_t>(slotIn)].mItem = it;
        return it;
    }
    // Three pieces of bait by default, so a test can tell one piece taken from none taken.
    cItem* bait(cItemData* kind = DBItemBH::rFishingBait_Bread, int64_t q = 3) {
        return equip(kind, DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT->mIndexInDatabase, q);
    }
    void start() {
        // A failed assertion leaves only this helper, not the calling test, which is why callers
        // that go on to read f may have to look at it first.
        ASSERT_TRUE(FM::request_StartCasting(&world->hero));
        f = world->hero.mFishingData;
        ASSERT_NE(f, nullptr);
    }
    // Holds the attack for some frames aiming east, then lets go.
    void aimAndRelease(int framesHeld) {
        // Aim, button and update are separate steps: the input is only stored here, and the state
        // update acts on it.
        input()->mCombatVector = {1.0f, 0.0f};
        input()->mCombatPressed = true;
        // With the button down each update moves the casting power on; 30 frames bring it to about
        // 0.5.
        for (int i = 0; i < framesHeld; i++)
            FM::state_Update(f, DT);
        input()->mCombatPressed = false;
        // The release takes effect in this one extra update, which either throws the lure or ends
        // fishing.
        FM::state_Update(f, DT);
    }
    void flyOut() {
        // The longest flight lasts 1.2 seconds, or 72 frames, so 200 is only a stop against an
        // endless loop.
        for (int i = 0; i < 200 && f->mCurrentState == FM::STATE_CASTING_DOINGCAST; i++)
            FM::state_Update(f, DT);
    }
    // A half-second aim east, thrown onto the pond; true once the lure floats there.
    bool castOntoTheWater() {
        start();
        // Guards against a start that failed, since the assertion inside start() does not end this
        // function.
        if (!f) return false;
        aimAndRelease(30);
        flyOut();
        return f->mCurrentState == FM::STATE_WAITING_FOR_BITE;
    }
    // The newest entry of the visual log is at index 0; an empty log gives an empty string, so
    // silence can be compared like any text.
    std::string lastVisualLog() const {
        return cVisualLogManager::mData.empty() ? std::string() : cVisualLogManager::mData[0].mText;
    }
    // Counts an empty bait slot as 0 pieces.
    int64_t baitLeft() const {
        cItem* it = FM::getBaitItem(f);
        return it ? it->mQuantity : 0;
    }
};

} // namespace

// Checks the pure formulas without a world, a player or a map.
TEST(FishingRules, FlightTimeHeightBiteChanceAndReactionTime) {
    // The flight lasts (power + 0.5) x 0.8 seconds, so 0.4 at no power and 1.2 at full power.
    EXPECT_FLOAT_EQ(FM::cast_FlightTime(0.0f), 0.4f);
    EXPECT_FLOAT_EQ(FM::cast_FlightTime(1.0f), 1.2f);
    // The arc's height is the flight time x 0.7: 0.4 gives 0.28 and 1.2 gives 0.84.
    EXPECT_FLOAT_EQ(FM::cast_HeightMult(FM::cast_FlightTime(0.0f)), 0.28f);
    EXPECT_FLOAT_EQ(FM::cast_HeightMult(FM::cast_FlightTime(1.0f)), 0.84f);
    struct Bite {
        float t;
        bool t250, t500;
        float want;
    };
    // Up to and including 0.7 seconds nothing bites. After that the chance per draw grows with the
    // wait, 0.1, then 0.2, then 0.3, and so does the choice of flag that lets a draw happen: both
    // at 0.71, the second at 5.5, the first at 10.5.
    for (const Bite& b : std::vector<Bite>{{0.5f, true, true, 0.0f},
                                           {0.7f, true, true, 0.0f},
                                           {0.71f, true, true, 0.1f},
                                           {3.0f, true, false, 0.0f},
                                           {5.5f, false, true, 0.2f},
                                           {5.5f, true, false, 0.0f},
                                           {10.5f, true, false, 0.3f},
                                           {10.5f, false, true, 0.0f}})
        EXPECT_FLOAT_EQ(FM::bite_Chance(b.t, b.t250, b.t500), b.want) << b.t << " " << b.t250 << b.t500;
    // All four results fit 1 + (1 - first) x second. With 0.2 and 5 that is 1 + 0.8 x 5 = 5
    // seconds, while a first value of 1 leaves one second whatever the other is.
    EXPECT_FLOAT_EQ(FM::bite_ReactionTime(1.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(FM::bite_ReactionTime(1.0f, 5.0f), 1.0f);
    EXPECT_FLOAT_EQ(FM::bite_ReactionTime(0.2f, 1.0f), 1.8f);
    EXPECT_FLOAT_EQ(FM::bite_ReactionTime(0.2f, 5.0f), 5.0f);
}

// Follows one cast from the aim to the top of the arc and compares each derived value with the
// power at the release.
TEST_F(Pond, HoldingSweepsThePowerUpAndDownAndTheReleaseThrowsAtThatPower) {
    bait();
    start();
    EXPECT_EQ(f->mCurrentState, FM::STATE_CASTING_ABOUTTOCAST);
    EXPECT_TRUE(f->mMinigame_LureObject.mTarget_IsShown);
    input()->mCombatVector = {1.0f, 0.0f};
    input()->mCombatPressed = true;
    // Keeps the highest power seen, because by the end of the loop the sweep is on its way down
    // again.
    float top = 0.0f;
    // Sixty frames take the power from 0 to 1, and the other thirty bring it back to about 0.5.
    for (int i = 0; i < 90; i++) {
        FM::state_Update(f, DT);
        top = std::max(top, f->mMinigame_PercChanger_CastingPower.mCurrent);
    }
    EXPECT_FLOAT_EQ(top, 1.0f);
    const float atRelease = f->mMinigame_PercChanger_CastingPower.mCurrent;
    EXPECT_NEAR(atRelease, 0.5f, 0.05f) << "one second up, half a second down";
    // The marker shows where the throw would land: at a power of 0.5 its reach is 0.363 + 0.45 =
    // 0.813 tiles.
    EXPECT_NEAR(f->mMinigame_LureObject.mTarget_LocalPosition.y, 0.363f + atRelease * 0.9f, 1e-5f);
    input()->mCombatPressed = false;
    FM::state_Update(f, DT);
    ASSERT_EQ(f->mCurrentState, FM::STATE_CASTING_DOINGCAST);
    // At a power of 0.5 the flight takes 0.8 seconds and the arc is 0.56 high.
    EXPECT_FLOAT_EQ(f->mMinigame_DoingCast_TimeLeft_OutOf, (atRelease + 0.5f) * 0.8f);
    EXPECT_FLOAT_EQ(f->mMinigame_LureObject.mMaxHeightMult, (atRelease + 0.5f) * 0.8f * 0.7f);
    // Half-way through the flight the lure is at the top of its arc, half-way to where it lands.
    for (int i = 0; i < 200 && f->mMinigame_DoingCast_TimeLeft > f->mMinigame_DoingCast_TimeLeft_OutOf / 2; i++)
        FM::state_Update(f, DT);
    // The tolerance covers the loop stopping at the first frame past the middle, not exactly on
    // it.
    EXPECT_NEAR(f->mMinigame_LureObject.mActual_LocalPosition.y, f->mMinigame_LureObject.mMaxHeightMult * 0.85f, 0.05f);
    EXPECT_EQ(baitLeft(), 3) << "a cast costs no bait";
}

TEST_F(Pond, WithoutBaitTheReleaseEndsFishingWithTheNoBaitBox) {
    start();
    // The start succeeded without bait; the slot is only looked at when the button is let go.
    aimAndRelease(30);
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_FALSE(world->hero.isFishing());
    const auto boxes = testsupport::queuedMessages();
    // Asserted before indexing, so a missing box fails the test instead of reading past the end.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->mDescription, cLanguage::FISHING_FAILED_NO_BAIT);
    EXPECT_EQ(boxes[0]->mTitle, cLanguage::FISHING_FAILED_NO_BAIT_TITLE);
}

TEST_F(Pond, WhereTheLureLandsDecidesTheWater) {
    // The reach along the aim is 0.363 + power x 0.9 tiles from (5.5, 5.5).
    struct Case {
        // The holding time stands for the power. Not held, the reach of 0.363 ends at x = 5.863,
        // still on grass; 30 frames reach about 6.31 and 59 frames about 6.75, both on the water
        // that starts at 6.
        int framesHeld;
        int wantState;
        // Points at the language text instead of copying it; null means that no message is
        // expected.
        const std::string* wantLog;
    };
    const std::vector<Case> cases = {
        {0, FM::STATE_INACTIVE, &cLanguage::FISHING_FAILED_INVALID_TERRAIN},
        {30, FM::STATE_WAITING_FOR_BITE, nullptr},
        {59, FM::STATE_WAITING_FOR_BITE, nullptr},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the text found at the end cannot come from the case before.
        cVisualLogManager::mData.clear();
        bait();
        start();
        aimAndRelease(c.framesHeld);
        flyOut();
        EXPECT_EQ(f->mCurrentState, c.wantState) << c.framesHeld;
        if (c.wantLog) {
            EXPECT_EQ(lastVisualLog(), *c.wantLog) << c.framesHeld;
        }
        // Brings the record back to inactive, so the next case can start its own cast.
        FM::deactivate_Now(f);
    }
}

// Two ends on solid ground: a lure that meets a wall in flight, and one that drifts off the water
// later on.
TEST_F(Pond, AWallInTheFlightPathAndAShoreWhileWaitingEndIt) {
    bait();
    // Cast from beside the wall: the lure flies into it.
    world->hero.mPosition = cMapPosition::convertMapPositionToOrmetPosition(12.2f, 5.5f);
    // From x = 12.2 a throw of about 1.25 tiles would end near 13.4, beyond the wall's edge at 13.
    start();
    aimAndRelease(59);
    flyOut();
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_FAILED_LURE_HIT_WALL);
    // Afloat, then pushed onto the shore tile.
    world->hero.mPosition = cMapPosition::convertMapPositionToOrmetPosition(5.5f, 5.5f);
    start();
    aimAndRelease(30);
    flyOut();
    ASSERT_EQ(f->mCurrentState, FM::STATE_WAITING_FOR_BITE);
    // Column 12 is the shore, which is no longer open water. The lure is moved there by hand, and
    // the next update looks at the tile again.
    f->mMinigame_LureObject.mPosition = cMapPosition::convertMapPositionToOrmetPosition(12.5f, 5.5f);
    FM::state_Update(f, DT);
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_FAILED_LURE_HIT_TERRAIN);
}

// The lure floats as its scene object; a bite with a pad bound asks for a vibration, which shakes nothing.
TEST_F(Pond, TheLureIsInTheWorldAndGoesWithTheEndOfFishing) {
    // The pad lives on this test's stack, so it has to be unbound from the seat before the test
    // returns.
    cJoypadDevice pad(2);
    input()->mJoypadWrapper->mJoypadDevice = &pad;
    bait();
    ASSERT_TRUE(castOntoTheWater());
    pf::Object* lure = nullptr;
    ASSERT_TRUE(f->hasActiveLureGameObject(lure));
    // The scene object has to follow the position kept in the record, since the rules work on the
    // record and the player sees the object.
    EXPECT_FLOAT_EQ(lure->position().x, f->mMinigame_LureObject.mPosition.x);
    FM::state_Set(f, FM::STATE_LURE_BIT);
    EXPECT_EQ(f->mCurrentState, FM::STATE_LURE_BIT);
    input()->mJoypadWrapper->mJoypadDevice = nullptr;
    FM::deactivate_Now(f);
    EXPECT_FALSE(f->hasActiveLureGameObject(lure)) << "the lure goes with the end of fishing";
}

TEST_F(Pond, ALureThatCannotBeMadeStartsNoFishing) {
    // Takes away the template that SetUp registered, so making the lure fails.
    pf::Templates::reset();
    bait();
    EXPECT_FALSE(FM::request_StartCasting(&world->hero));
    // A failed start must not leave the hero half in the fishing state.
    EXPECT_FALSE(world->hero.isFishing());
    EXPECT_TRUE(log.contains("makes no lure"));
}

// Walks through the waiting state: a quiet opening, no bite while the line is reeled, then a bite,
// and at last the bite missed.
TEST_F(Pond, NoBiteInTheFirstMomentsNorWhileReelingThenTheBiteTakesOneBait) {
    bait();
    ASSERT_TRUE(castOntoTheWater());
    // Sets the interval flags for good, so each frame may draw for a bite as soon as the chance is
    // above 0.
    allTicks();
    for (int i = 0; i < 42; i++) // 0.7 s on the water
        FM::state_Update(f, DT);
    EXPECT_EQ(f->mCurrentState, FM::STATE_WAITING_FOR_BITE);
    // Reeling holds the waiting time at 0, and with it the bite chance, so ten seconds pass
    // without a bite.
    f->mMinigame_IsReeling = true;
    for (int i = 0; i < 600; i++)
        FM::state_Update(f, DT);
    EXPECT_EQ(f->mCurrentState, FM::STATE_WAITING_FOR_BITE);
    EXPECT_FLOAT_EQ(f->mMinigame_WaitingForBite_TimeSinceLastReel, 0.0f);
    f->mMinigame_IsReeling = false;
    // Up to ten seconds of waiting; with a chance of 0.1 and more at each draw a bite is all but
    // certain long before that.
    for (int i = 0; i < 600 && f->mCurrentState == FM::STATE_WAITING_FOR_BITE; i++)
        FM::state_Update(f, DT);
    ASSERT_EQ(f->mCurrentState, FM::STATE_LURE_BIT);
    // The bait is paid for by the bite, not by the throw: 3 becomes 2.
    EXPECT_EQ(baitLeft(), 2);
    // Outside every area the default area's only fish bites.
    EXPECT_EQ(f->mMinigame_Catching_CurrentFishingArea, DBFishingArea::mDefault_Data);
    // The hero at (5.5, 5.5) is outside the default area's own small square as well; that area is
    // used because no rectangle matches.
    EXPECT_EQ(f->mMinigame_Catching_FishItemData, DBItemBH::rFish_Dirty);
    EXPECT_TRUE(log.contains("Fishing area resolved! AreaIndex=0, castingPowerMult="));
    // These are the limits of the reaction time formula, 1 second at the least and 5 at the most.
    EXPECT_GE(f->mMinigame_LureBit_TimeLeftSinceBit, 1.0f);
    EXPECT_LE(f->mMinigame_LureBit_TimeLeftSinceBit, 5.0f);
    // Not answered in time.
    for (int i = 0; i < 400 && f->mCurrentState == FM::STATE_LURE_BIT; i++)
        FM::state_Update(f, DT);
    // The loop before this runs up to 400 frames, about 6.7 seconds, which outlasts even the
    // longest reaction time.
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_BITE_MISSED);
}

TEST_F(Pond, ABaitSlotEmptiedBeforeTheBiteEndsFishingWithoutAFish) {
    cItem* b = bait(DBItemBH::rFishingBait_Worm, 1);
    start();
    aimAndRelease(30);
    flyOut();
    ASSERT_EQ(f->mCurrentState, FM::STATE_WAITING_FOR_BITE);
    // The slot is emptied after the throw, so the check at the release has passed and only the one
    // at the bite can notice.
    world->data()->mEquipSlot[static_cast<size_t>(DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT->mIndexInDatabase)].mItem =
        nullptr;
    // Forces the bite instead of waiting for the draw; entering the state takes the bait and
    // chooses the fish.
    FM::state_Set(f, FM::STATE_LURE_BIT);
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(f->mMinigame_Catching_FishItemData, nullptr);
    // The item taken out of the slot must not be charged for a bite that never happened.
    EXPECT_EQ(b->mQuantity, 1);
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mDescription, cLanguage::FISHING_FAILED_NO_BAIT);
}

// Calls the fish generation directly with chosen bait, rod and power, and checks each value it
// writes into the record.
TEST_F(Pond, TheFishDependsOnBaitSkillPowerAndRod) {
    struct Case {
        cItemData* bait;
        cItemData* rod;
        float power;
        // The combined result of bait, power and rod for an unskilled player, from which the
        // expected fish size is worked out below.
        float wantR;
        float wantReel;
        float wantLongest;
    };
    using I = DBItemBH;
    const std::vector<Case> cases = {
        {I::rFishingBait_Bread, nullptr, 0.0f, 0.06f, 1.0f, 102.0f},
        {I::rFishingBait_Worm, I::rFishingRod_Basic, 1.0f, 0.405f, 1.0f, 102.0f},
        {I::rFishingBait_JuicyWorm, I::rFishingRod_Elm, 0.5f, 0.318f, 1.12f, 136.0f},
        {I::rFishingBait_StickyMagic, I::rFishingRod_Legendary, 0.0f, 0.3f, 1.5f, 255.0f},
    };
    bait();
    start();
    for (const Case& c : cases) {
        // A reference to the slot itself, so the next line swaps the rod in place.
        cItem*& main = world->data()->mEquipSlot[static_cast<size_t>(DBEquipSlot::mEquipSlotIndex_Weapon_Main)].mItem;
        main = c.rod ? world->give(c.rod) : nullptr;
        // Skill and reel speed are put back for each case, because the generation changes the reel
        // speed it finds: the 1.12 of one rod must not carry over to the next.
        f->mMinigame_FishingSkill_Mult_0to1 = 0.0f;
        f->mMinigame_Catching_ReelSpeed = 1.0f;
        FM::fishGeneration_GenerateFishItemDataAndScale(f, c.bait, c.power);
        const float s = f->mMinigame_Catching_FishSizeMult_0To1;
        // A result of 0.405 gives a base of 0.2 + 0.324 = 0.524, and the size may fall 10 percent
        // to either side, from about 0.472 to 0.576, but never outside 0.2 to 1.
        const float base = 0.2f + c.wantR * 0.8f;
        EXPECT_GE(s, std::max(0.2f, base * 0.9f) - 1e-5f);
        EXPECT_LE(s, std::min(1.0f, base * 1.1f) + 1e-5f);
        EXPECT_FLOAT_EQ(f->mMinigame_Catching_CurrentDifficulty_0To1, s);
        const float maxCm = f->mMinigame_Catching_FishItemData->mFishingData->mFishing_SizeInCMMax;
        // The length in centimetres has its own spread, from 0.9 to 1.13 of the size share of the
        // kind's greatest length.
        EXPECT_GE(f->mMinigame_Catching_FishSize_FinalSizeInCM, s * maxCm * 0.9f - 1e-3f);
        EXPECT_LE(f->mMinigame_Catching_FishSize_FinalSizeInCM, s * maxCm * 1.13f + 1e-3f);
        EXPECT_FLOAT_EQ(f->mMinigame_Catching_ReelSpeed, c.wantReel);
        EXPECT_FLOAT_EQ(f->mMinigame_Catching_MaxDistanceFromPlayer, c.wantLongest);
        // A longer fish swims faster: 60 cm gives 1 + 60 / 300 x 0.5 = 1.1.
        EXPECT_FLOAT_EQ(f->mMinigame_Catching_FishSpeed,
                        1.0f + f->mMinigame_Catching_FishSize_FinalSizeInCM / 300.0f * 0.5f);
        const float r = f->mMinigame_Catching_FishItemData->mFishingData->mFishing_RarirtyMult;
        // The reward grows with the square of the rarity: 0.4 gives 0.5 x 0.5 x 100 = 25.
        EXPECT_FLOAT_EQ(f->mMinigame_Catching_FishRarity_EXPRewardMult, (r + 0.1f) * (r + 0.1f) * 100.0f);
    }
    // A skilled player with the legendary rod still in hand reaches further.
    f->mMinigame_FishingSkill_Mult_0to1 = 1.0f;
    FM::fishGeneration_GenerateFishItemDataAndScale(f, I::rFishingBait_Bread, 0.0f);
    // Skill adds 20 to the 150 before the rod multiplies by 1.7, so 255 becomes 289.
    EXPECT_FLOAT_EQ(f->mMinigame_Catching_MaxDistanceFromPlayer, (150.0f + 20.0f) * 1.7f);
}

TEST_F(Pond, StaminaLineAndDistanceStayInTheirBounds) {
    bait();
    start();
    // The five numbers are skill, fish size, requested change, starting value and expected value.
    // The distance cases use only the last three, so they leave the first two at 0.
    struct Case {
        float K, size, amount, start, want;
    };
    // Stamina: tiring at the floor factor 0.1 for an unskilled player and a big fish.
    for (const Case& c : std::vector<Case>{{0.0f, 1.0f, -0.5f, 0.5f, 0.45f},
                                           {0.0f, 1.0f, -20.0f, 0.5f, 0.0f},
                                           {1.0f, 0.2f, -0.1f, 0.5f, 0.5f - 1.1f * 0.8f * 0.8f * 0.1f},
                                           {0.0f, 1.0f, 0.1f, 0.95f, 1.0f},
                                           {0.0f, 0.2f, 0.1f, 0.5f, 0.5f + 0.1f * 0.32f * 0.32f * 1.05f}}) {
        // The functions read skill, size and difficulty from the record, so all are set anew for
        // each case. With no skill and the largest fish only a tenth of the tiring counts: 0.5 -
        // 0.5 x 0.1 = 0.45.
        f->mMinigame_FishingSkill_Mult_0to1 = c.K;
        f->mMinigame_Catching_FishSizeMult_0To1 = c.size;
        f->mMinigame_Catching_CurrentDifficulty_0To1 = c.size;
        f->mMinigame_Catching_FishStamina = c.start;
        // A loss of 20 still comes to 2 after the floor factor, more than the 0.5 there is, and
        // stops at 0; a gain past full stops at 1.
        FM::modStamina(f, c.amount);
        EXPECT_NEAR(f->mMinigame_Catching_FishStamina, c.want, 1e-5f) << c.K << " " << c.size << " " << c.amount;
    }
    // Line: wear scaled by the fish and the player (at least 0.1), never below 0; a gain is not scaled.
    for (const Case& c : std::vector<Case>{{0.0f, 1.0f, -0.5f, 1.0f, 1.0f - 0.5f * 0.96f * 0.96f * 1.05f},
                                           {1.0f, 0.2f, -0.5f, 1.0f, 0.95f},
                                           {0.0f, 1.0f, -3.0f, 0.2f, 0.0f},
                                           {0.0f, 1.0f, 0.5f, 0.8f, 1.0f}}) {
        f->mMinigame_FishingSkill_Mult_0to1 = c.K;
        f->mMinigame_Catching_FishSizeMult_0To1 = c.size;
        f->mMinigame_Catching_CurrentDifficulty_0To1 = c.size;
        f->mMinigame_Catching_LineHP = c.start;
        // With no skill and the largest fish, 0.5 of wear becomes 0.5 x 0.96 x 0.96 x 1.05 =
        // 0.484. A skilled player with a small fish meets the floor of 0.1, which leaves 0.95.
        FM::modLineStrength(f, c.amount);
        EXPECT_NEAR(f->mMinigame_Catching_LineHP, c.want, 1e-5f) << c.K << " " << c.size << " " << c.amount;
    }
    f->mMinigame_Catching_MaxDistanceFromPlayer = 50.0f;
    for (const Case& c :
         std::vector<Case>{{0, 0, 10.0f, 45.0f, 50.0f}, {0, 0, -10.0f, 5.0f, 0.0f}, {0, 0, 3.0f, 10.0f, 13.0f}}) {
        f->mMinigame_Catching_DistanceFromPlayer = c.start;
        // The distance is held between 0 and the longest line: 45 + 10 stops at 50, and 5 - 10
        // stops at 0.
        FM::modDistance(f, c.amount);
        EXPECT_FLOAT_EQ(f->mMinigame_Catching_DistanceFromPlayer, c.want);
    }
}

namespace {
// Straight into the catching state with a known fish.
void hook(cFishingGameData* f) {
    // Writes the state field directly instead of entering it through state_Set, so no bait is
    // taken and no new fish is drawn over the one generated before.
    f->mCurrentState = FM::STATE_LURE_BIT;
    // Answers the bite as a reel press would, which starts the fight.
    FM::reeling_ProcessThisFrame(f);
}
} // namespace

// Plays the losing fight: reeling against a fish with full stamina locks the two, and the lock
// wears the line until it breaks.
TEST_F(Pond, ReelingAFreshFishDeadlocksAndTheLineBreaksWithItsBox) {
    bait();
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    ASSERT_EQ(f->mCurrentState, FM::STATE_CATCHING);
    EXPECT_FALSE(f->mMinigame_IsReeling) << "the answering press does not reel yet";
    EXPECT_EQ(f->mMinigame_Catching_FishState, FM::FISHSTATE_SWIMMING_AWAY);
    EXPECT_GE(f->mMinigame_Catching_FishStamina, 0.6f);
    // The starting stamina is partly random; full stamina makes the next reel meet a fish that
    // does not give way.
    f->mMinigame_Catching_FishStamina = 1.0f;
    FM::reeling_ProcessThisFrame(f);
    EXPECT_EQ(f->mMinigame_Catching_FishState, FM::FISHSTATE_DEADLOCK);
    for (int i = 0; i < 60 * 30 && f->mCurrentState == FM::STATE_CATCHING; i++) {
        // The reeling flag is set again before each update, so the loop does not depend on whether
        // an update clears it.
        f->mMinigame_IsReeling = true;
        FM::state_Update(f, DT);
    }
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_FAILED_LINEBROKE);
    const auto boxes = testsupport::queuedMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->mTitle, cLanguage::FISHING_FAILED_LINEBROKE_TITLE);
}

TEST_F(Pond, SwimmingToTheLongestLineDeadlocks) {
    bait();
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    // Full stamina keeps the fish swimming away instead of resting.
    f->mMinigame_Catching_FishStamina = 1.0f;
    // A hundredth short of the limit, so one frame of swimming would carry the fish past it. The
    // distance has to stop exactly at the limit, and the state has to change in that same frame.
    f->mMinigame_Catching_DistanceFromPlayer = f->mMinigame_Catching_MaxDistanceFromPlayer - 0.01f;
    FM::state_Update(f, DT);
    EXPECT_FLOAT_EQ(f->mMinigame_Catching_DistanceFromPlayer, f->mMinigame_Catching_MaxDistanceFromPlayer);
    EXPECT_EQ(f->mMinigame_Catching_FishState, FM::FISHSTATE_DEADLOCK);
}

// Plays the winning fight to its end and follows the catch into the inventory, the message box,
// the journal and a saved game.
TEST_F(Pond, ATiredFishReeledInLandsAfterTheLandingTimeAndGoesToTheInventoryAndJournal) {
    bait();
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    cItemData* fish = f->mMinigame_Catching_FishItemData;
    ASSERT_NE(fish, nullptr);
    // A tired fish very close to the player: the next reel pulls it in instead of locking, and it
    // is landed within a few frames.
    f->mMinigame_Catching_FishStamina = 0.1f;
    f->mMinigame_Catching_DistanceFromPlayer = 0.05f;
    FM::reeling_ProcessThisFrame(f);
    ASSERT_EQ(f->mMinigame_Catching_FishState, FM::FISHSTATE_BEING_REELED_IN);
    for (int i = 0; i < 30 && f->mMinigame_Catching_FishState == FM::FISHSTATE_BEING_REELED_IN; i++) {
        f->mMinigame_IsReeling = true;
        FM::state_Update(f, DT);
    }
    ASSERT_EQ(f->mMinigame_Catching_FishState, FM::FISHSTATE_COMPLETE);
    EXPECT_FLOAT_EQ(f->mCompleted_TimeLeftTillEnd, 1.2f);
    // Stops reeling, because a reel on a spent fish during the landing would start the landing
    // over.
    f->mMinigame_IsReeling = false;
    float t = 0.0f;
    // Both loops measure the landing by counting frames; t runs on from the first into the second,
    // so the 1.2 seconds are the whole landing.
    while (!f->mCompleted_TimeLeftTillEnd_DoneSFX) {
        FM::state_Update(f, DT);
        t += DT;
    }
    // The tolerance of one and a half frames allows for the step at which the timer crosses the
    // mark and for rounding.
    EXPECT_NEAR(t, 0.3f, DT * 1.5f) << "the fish leaves the water 0.3 s in";
    while (f->mCurrentState == FM::STATE_CATCHING) {
        FM::state_Update(f, DT);
        t += DT;
    }
    EXPECT_NEAR(t, 1.2f, DT * 1.5f);
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    int64_t caught = 0;
    // Goes through all inventory places, since the catch may lie in any of them, and skips the
    // empty ones.
    for (const auto& it : world->hero.mInventory->mItem)
        if (it && it->mItemData == fish) caught += it->mQuantity;
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(fish->mFishingData->mNumberCaught, 1);
    // The flag is set on the area the fish came from, here the default one, because the pond lies
    // in no rectangle.
    EXPECT_TRUE(DBFishingArea::mDefault_Data->mHasCaughtFishHere);
    const auto boxes = testsupport::queuedMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->mTitle, cLanguage::FISHING_COMPLETE_TITLE);
    ASSERT_EQ(boxes[0]->mItemTotal, 1) << "the box shows the fish";
    EXPECT_EQ(boxes[0]->mItemArray[0]->mItemData, fish);
    // The catch goes into the save's journals block and comes back after a new game cleared it.
    pf::BinaryWriter w;
    cGameChangerBH::toSaveString_Journals(w);
    // Clears the counters in between, so the values checked after reading can only come from the
    // saved bytes.
    FM::fishingJournal_ResetForNewGame();
    EXPECT_EQ(fish->mFishingData->mNumberCaught, 0);
    EXPECT_FALSE(DBFishingArea::mDefault_Data->mHasCaughtFishHere);
    // The reader has to begin with exactly the bytes written above, as both sides go through the
    // block in the same order.
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(cGameChangerBH::parseFromSaveString_Journals(r, 20));
    EXPECT_EQ(fish->mFishingData->mNumberCaught, 1);
    EXPECT_TRUE(DBFishingArea::mDefault_Data->mHasCaughtFishHere);
}

// The question is answered later than it is asked, so the answer has to be matched with the catch
// that was running at the time.
TEST_F(Pond, TheGiveUpAnswerActsOnlyOnTheCatchItWasAskedAbout) {
    bait();
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    FM::request_GiveUpCatchingFish(f);
    FM::request_GiveUpCatchingFish(f);
    // The same request made through the seat instead of the record; it finds the same catch and
    // adds no second box.
    FM::request_GiveUpCatchingFish(world->seat);
    EXPECT_EQ(testsupport::queuedMessages().size(), 1u) << "one question at a time, asked for the record or its seat";
    FM::request_GiveUpCatchingFish_Fulfil(world->seat);
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_FAILED_FISHGOTAWAY);
    // A late yes from an old question leaves a new catch alone.
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    FM::request_GiveUpCatchingFish(f);
    // Ends the catch while its question is still unanswered.
    FM::deactivate_Now(f);
    start();
    hook(f);
    // The old yes arrives while another catch is running, and the fight has to go on.
    FM::request_GiveUpCatchingFish_Fulfil(world->seat);
    EXPECT_EQ(f->mCurrentState, FM::STATE_CATCHING);
}

TEST_F(Pond, DamageEndsFishingSilently) {
    bait();
    // With both values at 100 a loss of 10 is a plain hit that leaves the hero alive, so nothing
    // but the damage ends the fishing.
    world->hero.mStatTHP = 100.0f;
    world->hero.mStatHP_ = 100.0f;
    start();
    aimAndRelease(30);
    flyOut();
    ASSERT_TRUE(world->hero.isFishing());
    // Emptied before the hit, so an empty log afterwards proves that no message was written.
    cVisualLogManager::mData.clear();
    ASSERT_TRUE(cGameChanger::modifyHP(&world->hero, -10.0f, nullptr, false, false));
    EXPECT_FALSE(world->hero.isFishing());
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), "");
    // Being interrupted before a bite costs no bait.
    EXPECT_EQ(baitLeft(), 3);
}

TEST_F(Pond, ExperienceOfAFish) {
    bait();
    start();
    // The three inputs are written directly, so the result does not depend on a random fish.
    f->mMinigame_Catching_CurrentDifficulty_0To1 = 0.5f;
    f->mMinigame_Catching_FishSizeMult_0To1 = 0.5f;
    f->mMinigame_Catching_FishRarity_EXPRewardMult = 4.0f;
    // Worked out, the fish that got away gives 1.5 x 4 x 25 x 1.5 = 225 and the caught one 900,
    // four times as much.
    EXPECT_FLOAT_EQ(FM::expAmount_FromFish(f, FM::EXP_FISH_GOT_AWAY), 1.5f * 4.0f * 25.0f * 1.5f);
    EXPECT_FLOAT_EQ(FM::expAmount_FromFish(f, FM::EXP_FISH_CAUGHT), 1.5f * 4.0f * 100.0f * 1.5f);
}

TEST_F(Pond, AHeldReelCountsOnlyAfterAFreshPressInTheSameState) {
    bait();
    ASSERT_TRUE(castOntoTheWater());
    // The reel listens to the left mouse button; the test writes its two flags by hand, one pair
    // for each frame.
    cInputManagerButton& reel = input()->mButton_MouseButtonLeft;
    // The input update takes no time step of its own, so the frame time is fixed here for the pull
    // on the lure.
    pf::Time::setFrameTimesForTest(DT, 1);
    const float startX = f->mMinigame_LureObject.mPosition.x;
    // One frame's button flags and whether the lure should be reeled. In the last frame the button
    // is held without a fresh press and still reels, because the press needed for this state has
    // been seen already.
    struct Frame {
        bool fresh, held, wantReeling;
    };
    // Held from the cast: nothing; a new press: reeling while held; let go: off.
    for (const Frame& fr : std::vector<Frame>{{false, true, false},
                                              {false, true, false},
                                              {true, true, true},
                                              {false, true, true},
                                              {false, false, false},
                                              {false, true, true}}) {
        reel.mIsFreshPress = fr.fresh;
        reel.mIsHeldDown = fr.held;
        FM::input_Update(f, input());
        EXPECT_EQ(f->mMinigame_IsReeling, fr.wantReeling) << fr.fresh << fr.held;
    }
    // The player stands west of the lure, so being pulled in means a smaller x.
    EXPECT_LT(f->mMinigame_LureObject.mPosition.x, startX) << "reeling pulls the lure toward the player";
    // A state change asks for a new press again, even with the button still down.
    FM::state_Set(f, FM::STATE_LURE_BIT);
    ASSERT_EQ(f->mCurrentState, FM::STATE_LURE_BIT);
    reel.mIsFreshPress = false;
    reel.mIsHeldDown = true;
    FM::input_Update(f, input());
    // Still held from before the change, the button does not answer the bite.
    EXPECT_EQ(f->mCurrentState, FM::STATE_LURE_BIT);
    reel.mIsFreshPress = true;
    FM::input_Update(f, input());
    EXPECT_EQ(f->mCurrentState, FM::STATE_CATCHING) << "the fresh press answers the bite";
    // The press that starts the fight is used up by the answer; reeling needs the next input.
    EXPECT_FALSE(f->mMinigame_IsReeling);
}

// Whatever the angler stood next to is no longer offered once the cast begins.
TEST_F(Pond, ACastLetsGoOfWhatWasInReach) {
    bait();
    // The finder is a component on a scene object made by this test, so the test also has to
    // destroy it.
    auto* finder = pf::Object::create("finder")->addComponent<cInteractionManager>();
    world->data()->mInteractionManager = finder;
    cEntity villager;
    finder->setCurrentInteraction(&villager, nullptr, nullptr, false);
    ASSERT_TRUE(finder->isActive());
    start();
    EXPECT_FALSE(finder->isActive());
    // The player data lets go of the finder first, then the finder forgets the villager, and only
    // then is the object destroyed, so no pointer is left to something already gone.
    world->data()->mInteractionManager = nullptr;
    finder->resetEverything(false);
    pf::Object::destroy(finder->object());
}

// Ending is a change of state like any other: the reel press of the frame fishing ends in is spent with it.
TEST_F(Pond, TheFrameFishingEndsInSpendsItsReelPress) {
    bait();
    ASSERT_TRUE(castOntoTheWater());
    FM::state_Set(f, FM::STATE_LURE_BIT);
    ASSERT_EQ(f->mCurrentState, FM::STATE_LURE_BIT);
    // Half a frame is left, so the next full step runs the time out.
    f->mMinigame_LureBit_TimeLeftSinceBit = DT / 2;
    cInputManagerButton& reel = input()->mButton_MouseButtonLeft;
    // The press comes in the very frame that ends fishing, where it could otherwise be read as the
    // start of another throw.
    reel.mIsFreshPress = true;
    FM::state_Update(f, DT);
    ASSERT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_BITE_MISSED);
    EXPECT_FALSE(reel.mIsFreshPress) << "the missed bite's press throws no new cast";
}

TEST_F(Pond, AFishKindWithoutFishingDataEndsTheBiteWithOneLineAndKeepsTheBait) {
    // Gives the default area one item that is no fish. The table is static, so TearDown has to
    // empty it before another test loads it.
    DBFishingArea::mDefault_Data->mFishItemDataArray = {DBItemBH::rApple};
    bait();
    ASSERT_TRUE(castOntoTheWater());
    FM::state_Set(f, FM::STATE_LURE_BIT);
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    // Exactly one line, so the failure is not reported again and again.
    EXPECT_EQ(log.countHolding("has no fishing data"), 1);
    // A good bite would leave 2; this one fails before the bait is paid for.
    EXPECT_EQ(baitLeft(), 3);
}

// The lure's scene object shows each state: the marker while aiming, the thrown float with its shadow and trigger,
// then the float alone with its trigger, each state's clip; it is kept when the scene changes.
TEST_F(Pond, TheLureShowsEachStateAndOutlivesASceneChange) {
    bait();
    // Level 30 gives a skill factor of 0.3, and it has to be set before the start, which is when
    // the record takes it over.
    world->data()->mSkill[static_cast<size_t>(DBSkillBH::rCraft_Fishing->mIndexInDatabase)].mLevel = 30;
    start();
    EXPECT_FLOAT_EQ(f->mMinigame_FishingSkill_Mult_0to1, 0.3f);
    cFishingGameLure& lure = f->mMinigame_LureObject;
    ASSERT_NE(lure.mGameObject, nullptr);
    ASSERT_TRUE(lure.mCollider && lure.mSpriteRenderer_LureShadow);
    EXPECT_TRUE(lure.mGameObject->keepAcrossScenes());
    EXPECT_STREQ(lure.mCurrentAnimation, FM::LURE_ANIMATION_HIDDEN);
    EXPECT_TRUE(lure.mTarget_IsShown);
    EXPECT_FALSE(lure.mActual_IsShown);
    EXPECT_FALSE(lure.mCollider->enabled());
    EXPECT_FALSE(lure.mSpriteRenderer_LureShadow->enabled());
    // The lure object turns to the aim, a quarter turn back: the marker's reach is its local y.
    input()->mCombatVector = {-1.0f, 0.0f};
    // Aims west, half a turn from east; less the quarter turn that makes 90 degrees.
    input()->mCombatPressed = true;
    FM::state_Update(f, DT);
    EXPECT_NEAR(lure.mRotationDegrees, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(world->hero.mPercChanger_Flip.mTarget, 1.0f) << "aiming west faces the angler left";
    // This helper aims east again, and its 28 frames come on top of the one already held, for a
    // power of about 0.48 and a landing on the water.
    aimAndRelease(28);
    ASSERT_EQ(f->mCurrentState, FM::STATE_CASTING_DOINGCAST);
    EXPECT_STREQ(lure.mCurrentAnimation, FM::LURE_ANIMATION_CASTING);
    // The turn belongs to the aim only: once thrown, the lure stands upright, whatever the
    // direction.
    EXPECT_FLOAT_EQ(lure.mRotationDegrees, 0.0f);
    EXPECT_FALSE(lure.mTarget_IsShown);
    EXPECT_TRUE(lure.mActual_IsShown);
    EXPECT_TRUE(lure.mCollider->enabled());
    EXPECT_TRUE(lure.mSpriteRenderer_LureShadow->enabled());
    flyOut();
    ASSERT_EQ(f->mCurrentState, FM::STATE_WAITING_FOR_BITE);
    EXPECT_STREQ(lure.mCurrentAnimation, FM::LURE_ANIMATION_WAITING);
    EXPECT_FALSE(lure.mSpriteRenderer_LureShadow->enabled()) << "afloat it casts no shadow";
    EXPECT_TRUE(lure.mCollider->enabled()) << "but keeps its trigger";
    // Reeling and letting go change the clip without leaving the waiting state.
    f->mMinigame_IsReeling = true;
    FM::state_Update(f, DT);
    EXPECT_STREQ(lure.mCurrentAnimation, FM::LURE_ANIMATION_WAITING_REEL);
    f->mMinigame_IsReeling = false;
    FM::state_Update(f, DT);
    EXPECT_STREQ(lure.mCurrentAnimation, FM::LURE_ANIMATION_WAITING);
    FM::state_Set(f, FM::STATE_LURE_BIT);
    EXPECT_STREQ(lure.mCurrentAnimation, FM::LURE_ANIMATION_LURE_BIT);
    FM::reeling_ProcessThisFrame(f);
    EXPECT_STREQ(lure.mCurrentAnimation, FM::LURE_ANIMATION_CATCHING);
    // Remembers the object, to show that the lure is kept and not replaced by a new one.
    pf::Object* made = lure.mGameObject;
    pf::Object::destroySceneObjects();
    const auto& live = pf::Object::all();
    // Looks for the pointer among the living objects without reading through it, which would be
    // invalid had the object been destroyed.
    EXPECT_NE(std::find(live.begin(), live.end(), made), live.end()) << "the same lure after the scene change";
    EXPECT_EQ(lure.mGameObject, made);
}

// On a phone the seat's input flow turns a finger on the screen into the reel: a touch held from before does not
// count, a fresh one does and reels while it is held.
TEST_F(Pond, OnAPhoneAFingerOnTheScreenReels) {
    bait();
    ASSERT_TRUE(castOntoTheWater());
    pf::Time::setFrameTimesForTest(DT, 1);
    // A setting shared by the whole program, so it is put back at the end of the test.
    cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = true;
    cInputManager* im = input();
    cTouch* finger = im->mTouch[0].get();
    const float startX = f->mMinigame_LureObject.mPosition.x;
    struct Frame {
        bool down, fresh, wantReeling;
    };
    for (const Frame& fr :
         std::vector<Frame>{{true, false, false}, {true, true, true}, {true, false, true}, {false, false, false}}) {
        finger->mIsActive = fr.down;
        finger->isFreshPress = fr.fresh;
        // Goes through the seat's whole input flow and not straight to the fishing input, so the
        // step from finger to reel is covered too.
        im->inputFlow_Update_Game();
        EXPECT_EQ(f->mMinigame_IsReeling, fr.wantReeling) << fr.down << fr.fresh;
    }
    EXPECT_LT(f->mMinigame_LureObject.mPosition.x, startX);
    cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = false;
}

// Reeling on the water pulls the lure straight in at 1.25 tiles a second, until it is back at the angler's feet.
TEST_F(Pond, ReelingPullsTheLureInAtItsSpeedUntilItIsBackAtThePlayer) {
    bait();
    ASSERT_TRUE(castOntoTheWater());
    pf::Time::setFrameTimesForTest(DT, 1);
    // A copy, since the update below moves the position itself.
    const pf::Vec2 from = f->mMinigame_LureObject.mPosition;
    cInputManagerButton& reel = input()->mButton_MouseButtonLeft;
    reel.mIsFreshPress = true;
    reel.mIsHeldDown = true;
    FM::input_Update(f, input());
    const pf::Vec2 to = f->mMinigame_LureObject.mPosition;
    // The distance is measured as a straight line in both axes; one frame at 1.25 tiles a second
    // is about 0.0208 tiles.
    EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), 1.25f * DT, 1e-4f);
    // Only the first frame carries the fresh press; from then on holding the button is enough.
    reel.mIsFreshPress = false;
    // The lure floats about 0.8 tiles away, which takes some 40 frames to reel in, so the limit of
    // 600 is generous.
    for (int i = 0; i < 60 * 10 && f->mCurrentState == FM::STATE_WAITING_FOR_BITE; i++)
        FM::input_Update(f, input());
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_FAILED_LURE_HIT_TERRAIN);
    reel.mIsHeldDown = false;
}

// The cancel button ends fishing on the spot, but in the fight it only asks whether to give up.
TEST_F(Pond, CancelEndsFishingButInTheFightAsksFirst) {
    bait();
    ASSERT_TRUE(castOntoTheWater());
    input()->mButtonKB_Escape->mIsFreshPress = true;
    FM::input_Update(f, input());
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_FAILED_CANCELLED);
    // Before the fight there is nothing to lose, so no question is asked.
    EXPECT_TRUE(testsupport::queuedMessages().empty());
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    input()->mButtonKB_Escape->mIsFreshPress = true;
    FM::input_Update(f, input());
    // The fight goes on behind the question until it is answered.
    EXPECT_EQ(f->mCurrentState, FM::STATE_CATCHING);
    const auto boxes = testsupport::queuedMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->mDescription, "Are you sure you want to give up catching this fish?");
    EXPECT_EQ(boxes[0]->mTitle, "Give up");
}

// Let go while reeled in, the fish runs or rests, keeping where it was heading across the box.
TEST_F(Pond, LettingGoOfTheReelTurnsTheFishAndKeepsItsCourse) {
    bait();
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    cPercChanger& across = f->mMinigame_Catching_PercChanger_FishHorizontal_Random;
    // Puts the fish into the reeled-in state directly, without having to tire it first.
    FM::state_SetFishState(f, FM::FISHSTATE_BEING_REELED_IN, true);
    EXPECT_FLOAT_EQ(f->mMinigame_Catching_PercChanger_FishDirectionScaleX.mTarget, -1.0f);
    EXPECT_GE(across.mTarget, 0.8f);
    EXPECT_GE(f->mMinigame_Catching_PercChanger_FishHeight_Random.mTarget, 0.8f);
    // Copied before the state changes, as across is a reference and would show the new value.
    const float course = across.mTarget;
    f->mMinigame_IsReeling = false;
    FM::state_Update(f, DT);
    // Which of the two follows is left open, so both are accepted; what matters is that the course
    // survives.
    const int now = f->mMinigame_Catching_FishState;
    EXPECT_TRUE(now == FM::FISHSTATE_SWIMMING_AWAY || now == FM::FISHSTATE_RESTING) << now;
    EXPECT_FLOAT_EQ(across.mTarget, course);
    // Entering the rest by itself, not by letting go, does clear the course and the speed.
    FM::state_SetFishState(f, FM::FISHSTATE_RESTING, true);
    EXPECT_FLOAT_EQ(across.mTarget, 0.0f);
    EXPECT_FLOAT_EQ(f->mMinigame_Catching_PercChanger_FishVelocityRandom.mTarget, 0.0f);
}

// Letting go of the reel ends a deadlock at once, but at the longest line it holds whether or not the player reels,
// and the line wears on.
TEST_F(Pond, LettingGoEndsADeadlockExceptAtTheLongestLine) {
    bait();
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    FM::state_SetFishState(f, FM::FISHSTATE_DEADLOCK, true);
    // Half the longest line keeps the limit out of play, so only the reel decides.
    f->mMinigame_Catching_DistanceFromPlayer = f->mMinigame_Catching_MaxDistanceFromPlayer / 2;
    f->mMinigame_IsReeling = false;
    // The line's strength before the step; the update must leave the lock before any wear is
    // taken.
    float line = f->mMinigame_Catching_LineHP;
    FM::state_Update(f, DT);
    EXPECT_NE(f->mMinigame_Catching_FishState, FM::FISHSTATE_DEADLOCK);
    EXPECT_FLOAT_EQ(f->mMinigame_Catching_LineHP, line) << "the line is spared that frame";
    FM::state_SetFishState(f, FM::FISHSTATE_DEADLOCK, true);
    // At the limit the fish itself pulls the line tight, so letting go brings no relief.
    f->mMinigame_Catching_DistanceFromPlayer = f->mMinigame_Catching_MaxDistanceFromPlayer;
    for (int i = 0; i < 30; i++) {
        FM::state_Update(f, DT);
        ASSERT_EQ(f->mMinigame_Catching_FishState, FM::FISHSTATE_DEADLOCK) << i;
        // Compared with the frame before each time, so the wear has to go on in every one of the
        // 30 frames.
        EXPECT_LT(f->mMinigame_Catching_LineHP, line);
        line = f->mMinigame_Catching_LineHP;
    }
}

// A landed fish wriggles between two tilts; a spent one reeled during its landing lands again from the start.
TEST_F(Pond, ALandedFishWrigglesAndReelingASpentOneRestartsItsLanding) {
    bait();
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    FM::state_SetFishState(f, FM::FISHSTATE_COMPLETE, true);
    cPercChanger& tilt = f->mMinigame_Catching_PercChanger_FishRotation_Random;
    // Between the two tilts and on its way down: one frame at 10 a second moves it by about 0.167,
    // to -1.667.
    tilt.mCurrent = -1.5f;
    FM::state_Update(f, DT);
    EXPECT_NEAR(tilt.mCurrent, -1.5f - 10.0f * DT, 1e-5f);
    // At the lower end the direction turns, and the new target is the upper tilt of -1.2.
    tilt.mCurrent = -2.0f;
    FM::state_Update(f, DT);
    EXPECT_FLOAT_EQ(tilt.mTarget, -1.2f);
    // Spent and already at the player's feet, so the reel sends it back to being pulled in and the
    // next update lands it again.
    f->mMinigame_Catching_FishStamina = 0.1f;
    f->mMinigame_Catching_DistanceFromPlayer = 0.0f;
    FM::reeling_ProcessThisFrame(f);
    EXPECT_EQ(f->mMinigame_Catching_FishState, FM::FISHSTATE_BEING_REELED_IN);
    FM::state_Update(f, DT);
    EXPECT_EQ(f->mMinigame_Catching_FishState, FM::FISHSTATE_COMPLETE);
    // The full time again, not what was left of the first landing.
    EXPECT_FLOAT_EQ(f->mCompleted_TimeLeftTillEnd, 1.2f);
}

// An angler no longer played by a seat stops fishing, without a word.
TEST_F(Pond, AnAnglerNoLongerSeatedStopsFishingSilently) {
    bait();
    ASSERT_TRUE(castOntoTheWater());
    cVisualLogManager::mData.clear();
    // The link between seat and hero has two ends, and both are cut here.
    world->seat->setCurrentlyControllingEntity(nullptr, false);
    world->hero.mControlledByPlayer = nullptr;
    // Runs the manager's own update of the record, where the missing seat is noticed.
    FM::updateManual_Sub(f);
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_TRUE(cVisualLogManager::mData.empty());
}

// While a line is out no item can be used; the system button is the way out of fishing.
TEST_F(Pond, UsingAnItemWhileFishingIsRefusedButTheSystemButtonEndsIt) {
    bait();
    ASSERT_TRUE(castOntoTheWater());
    world->give(DBItemBH::rApple, 2);
    cVisualLogManager::mData.clear();
    // The apple is in the inventory, so the refusal comes from the fishing and not from a missing
    // item.
    EXPECT_FALSE(cGameChanger::item_RequestUseItem(DBItemBH::rApple, &world->hero, false));
    EXPECT_EQ(f->mCurrentState, FM::STATE_WAITING_FOR_BITE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_CANT_USE_ITEMS_WHILST_FISHING);
    // A made-up kind with the system button's base type, as it is the type that decides.
    cItemData* systemButton = itemsfixture::ItemWorld::kind(cItemData::BASETYPE_SYSTEMBUTTON, "System");
    cGameChanger::item_RequestUseItem(systemButton, &world->hero, false);
    EXPECT_EQ(f->mCurrentState, FM::STATE_INACTIVE);
    EXPECT_EQ(lastVisualLog(), cLanguage::FISHING_FAILED_CANCELLED);
}

// The fishing attack set's swing hits nothing and starts the aim; any swing of an angler with a line out hits
// nothing either.
TEST_F(Pond, TheFishingSwingStartsTheAimAndAnAnglerHitsNothing) {
    bait();
    // The swing itself opens the aim: the call reports the hit as cancelled and has started the
    // cast by the time it returns.
    EXPECT_TRUE(cGameChangerBH::combat_CheckOverrideActionsFromAboutToHit_ReturnTrueToCancelHit(
        &world->hero, {}, &DBProjectileBH::mCombatData_Player_Fishing));
    // Fetched by hand, because this test does not go through start().
    f = world->hero.mFishingData;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->mCurrentState, FM::STATE_CASTING_ABOUTTOCAST);
    EXPECT_TRUE(
        cGameChangerBH::combat_CheckOverrideActionsFromAboutToHit_ReturnTrueToCancelHit(&world->hero, {}, nullptr));
    FM::deactivate_Now(f);
    // After the end the same swing is no longer cancelled, so the earlier result came from the
    // line being out.
    EXPECT_FALSE(
        cGameChangerBH::combat_CheckOverrideActionsFromAboutToHit_ReturnTrueToCancelHit(&world->hero, {}, nullptr));
}

// Each wandering value of the fish moves at its own rate: velocity at the overall factor, height, rotation and the
// way across with the movement speed, the facing at its fixed speed; a deadlock shakes the rotation at its own rate.
TEST_F(Pond, EachWanderingValueMovesAtItsOwnRate) {
    bait();
    start();
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    hook(f);
    // The order here has to match the expected values further down, which are compared by index.
    cPercChanger* values[] = {&f->mMinigame_Catching_PercChanger_FishVelocityRandom,
                              &f->mMinigame_Catching_PercChanger_FishHeight_Random,
                              &f->mMinigame_Catching_PercChanger_FishRotation_Random,
                              &f->mMinigame_Catching_PercChanger_FishHorizontal_Random,
                              &f->mMinigame_Catching_PercChanger_FishDirectionScaleX};
    // All start at 0 with a far target of 5, so no value arrives within the step and each shows
    // its pure rate.
    for (cPercChanger* p : values)
        p->setCurrentAndTarget(0.0f, 5.0f);
    const float dt = 0.1f, v = 2.0f;
    FM::fishState_UpdatePercChangers(f, dt, v, true, true, true, true, 1.0f, FM::ROTATION_SPEED_DEFAULT);
    // With a step of 0.1 and a speed of 2 these come to 0.1, 0.05, 0.672, 0.06 and 0.72.
    const float want[] = {dt, dt * v * 0.25f, dt * (v + 0.4f) * 2.8f, dt * v * 0.3f, dt * 7.2f};
    for (size_t i = 0; i < 5; i++) {
        EXPECT_NEAR(values[i]->mCurrent, want[i], 1e-5f) << i;
        EXPECT_FLOAT_EQ(values[i]->mTarget, 5.0f) << "a value on its way keeps its target " << i;
    }
    values[2]->setCurrentAndTarget(0.0f, 5.0f);
    // Only the rotation is switched on, and the movement speed is 0: 19 x 1.97 x 0.1 = 3.743,
    // still short of the target of 5.
    FM::fishState_UpdatePercChangers(f, dt, 0.0f, false, false, true, false, 1.97f, 19.0f);
    EXPECT_NEAR(values[2]->mCurrent, 19.0f * 1.97f * dt, 1e-4f);
}

// The fishing skill learns from each step: 5, 10 and 15 parts of experience for the lure landing on water, the bite
// and the fight starting, each times 10.4 and a draw from 0.8 to 1.2.
TEST_F(Pond, EachStepOfACastTeachesTheFishingSkill) {
    bait();
    cSkill& skill = world->data()->mSkill[static_cast<size_t>(DBSkillBH::rCraft_Fishing->mIndexInDatabase)];
    // So high that none of these gains reaches the next level, which would disturb the count.
    skill.mEXPTNL = 1e9f;
    // Checks the gain since the last step and sets it back to 0, so each step is judged alone.
    // Five parts may give between 41.6 and 62.4, ten between 83.2 and 124.8, and fifteen between
    // 124.8 and 187.2.
    auto expect = [&](float parts, const char* step) {
        EXPECT_GE(skill.mEXP, parts * 10.4f * 0.8f - 1e-3f) << step;
        EXPECT_LE(skill.mEXP, parts * 10.4f * 1.2f + 1e-3f) << step;
        skill.mEXP = 0;
    };
    skill.mEXP = 0;
    ASSERT_TRUE(castOntoTheWater());
    expect(5, "on the water");
    // The bite is entered through state_Set here, as it is the change of state that teaches.
    FM::state_Set(f, FM::STATE_LURE_BIT);
    expect(10, "the bite");
    FM::reeling_ProcessThisFrame(f);
    expect(15, "the fight");
}

// An area whose list yields no fish lets the default area's list choose.
TEST_F(Pond, AnAreaWithoutFishBorrowsTheDefaultAreasList) {
    bait();
    start();
    cFishingAreaData* firlun = DBFishingArea::getSafe(1);
    ASSERT_NE(firlun, nullptr);
    // Leaves the area in place but with nothing to bite.
    firlun->mFishItemDataArray.clear();
    // Player and lure both have to be inside area 1, which spans x 259 to 381 and y 521 to 579.
    world->hero.mPosition = cMapPosition::convertMapPositionToOrmetPosition(320.0f, 550.0f);
    f->mMinigame_LureObject.mPosition = cMapPosition::convertMapPositionToOrmetPosition(321.0f, 551.0f);
    FM::fishGeneration_GenerateFishItemDataAndScale(f, DBItemBH::rFishingBait_Bread, 0.0f);
    // The record still names the area the player is in; only the choice of fish is borrowed.
    EXPECT_EQ(f->mMinigame_Catching_CurrentFishingArea, firlun);
    EXPECT_EQ(f->mMinigame_Catching_FishItemData, DBItemBH::rFish_Dirty);
}

namespace {
// The sound player on a scene object, the game's sound table with its groups' sources, the real mixer under the
// dummy driver and the pack's clips: what a cue sounds is read from the mixer's report.
class FishingSounds : public ::testing::Test {
protected:
    void SetUp() override {
        // The player and the mixer come first, then the sound tables are emptied and filled on top
        // of them.
        testsupport::soundPlayerOverTheMixer();
        cAudioSFX::resetAllForTest();
        cAudioSFXBH::resetAllForTest();
        cAudioSFXBH::init();
        pf::Random::global().seed(5);
    }
    void TearDown() override {
        // Cleared here as well, since a failed assertion can leave the test while the game is
        // still paused.
        cGameTimer::mIsPausedOverall = false;
        cAudioSFXBH::resetAllForTest();
        testsupport::soundPlayerOverTheMixerReset();
    }
    // The volumes of many plays of one cue, each out of the group's own volume and the mixer's sound settings.
    static std::vector<float> volumes(void (*cue)(), cAudioClipGroup* g, int plays) {
        // Holds one entry for each voice heard from the group's source, so a cue that stays silent
        // leaves it empty.
        std::vector<float> out;
        for (int i = 0; i < plays; i++) {
            // Forgets the voices of the play before, so each report covers one cue.
            pf::Audio::resetVoices();
            // A cue is refused when it repeats too soon; moving the window on by its full length
            // lets the next play through.
            cAudioSFX::protectionWindow_Advance(cAudioSFX::CANPLAYAGAIN_DELAY);
            cue();
            for (const pf::Audio::VoiceReport& v : pf::Audio::reportVoices())
                if (v.source == g->mAudioSource_SFXOnly)
                    out.push_back(v.volume / (g->mClip[0]->mVolumeMult * cGameSettings::AUDIO_VOLUMEMULT_SFX *
                                              cGameSettings::AUDIO_VOLUMEMULT_SFX_EXTRA));
        }
        return out;
    }
};
} // namespace

// A cue sounds at a volume from [0.65, 1], the swim also scaled by its factor up to 1, the underwater murmur from
// [0.4, 1], and nothing while the game is paused.
TEST_F(FishingSounds, EachCueSoundsInItsVolumeRangeAndNothingWhilePaused) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas below fit because they capture nothing.
        void (*cue)();
        cAudioClipGroup* group;
        float low, high;
    };
    // The swim's factor of 0.5 halves the range to 0.325 to 0.5, while 3 counts as 1 and leaves it
    // whole.
    const Case cases[] = {
        {"aim", FM::sfx_Cast_Aim, cAudioSFXBH::sFishing_CastAim, 0.65f, 1.0f},
        {"caught", FM::sfx_FishCaught, cAudioSFXBH::sFishing_FishCaught, 0.65f, 1.0f},
        {"slow swim", [] { FM::sfx_Fish_Swim(0.5f); }, cAudioSFXBH::sFishing_FishSwim, 0.65f * 0.5f, 0.5f},
        {"fast swim", [] { FM::sfx_Fish_Swim(3.0f); }, cAudioSFXBH::sFishing_FishSwim, 0.65f, 1.0f},
        {"underwater", FM::sfx_UnderwaterAmbience, cAudioSFXBH::sFishing_UnderwaterAmbience, 0.4f, 1.0f}};
    for (const Case& c : cases) {
        ASSERT_NE(c.group, nullptr) << c.name;
        const std::vector<float> v = volumes(c.cue, c.group, 60);
        // Each of the 60 plays must be heard exactly once; this also keeps the search for the
        // extremes off an empty list.
        ASSERT_EQ(v.size(), 60u) << c.name;
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        EXPECT_GE(*lo, c.low - 1e-4f) << c.name;
        // The quietest play has to fall into the lowest 30 percent of the range, below 0.755 for
        // the aim. With evenly spread draws, 60 plays would all miss it with a chance of 0.7 to
        // the power of 60, practically never.
        EXPECT_LT(*lo, c.low + (c.high - c.low) * 0.3f) << c.name << ": the range reaches down to its floor";
        EXPECT_LE(*hi, c.high + 1e-4f) << c.name;
        cGameTimer::mIsPausedOverall = true;
        // The same cue while paused: the window has been moved on as before, so only the pause can
        // keep it silent.
        EXPECT_TRUE(volumes(c.cue, c.group, 1).empty()) << c.name;
        cGameTimer::mIsPausedOverall = false;
    }
}
