// The real game, headless and in process, in the travel yard east of Ashwick: the camel is got on by its rig's
// events, ridden and left with the interact key; the stand-in track's carts are ridden straight, stopped by the
// closed gate, turned at the fork and left at the track's end. The run only watches what the input script does;
// a ridden cart breaks the obstruction on the track south of the yard and runs into the rat beyond it; with two
// players joined, the second one climbs into the main one's cart and rides along. Each walk keeps a screenshot for a
// person to look at.
#include <gtest/gtest.h>

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "saves/cGameSaveManager.h"
#include "story/DBSwitch.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapPosition.h"

namespace {

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

cEntity* liveEntityOf(const cCharacterData* c) {
    return c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

int64_t raw(int inGameFrame) {
    return inGameFrame + testsupport::NEW_GAME_SHIFT;
}

std::string press(int frame, const char* key = "e") {
    return std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame + 2) + " key up " + key + "\n";
}

std::string hold(int from, int to, const char* key) {
    return std::to_string(from) + " key down " + key + "\n" + std::to_string(to) + " key up " + key + "\n";
}

// ---- The camel ----

TEST(MountRun, TheCamelIsGotOnRiddenAndLeftWithTheInteractKey) {
    // A step east towards the camel and interact: on by the rig's events. A ride east, and interact while still
    // riding on: off, with the short step away, beside the camel where the ride stopped. A walk west then leaves
    // the camel standing.
    constexpr int ON = 300, RIDE_FROM = 420, OFF = 540, RIDE_TO = 560, BESIDE = 600, WALK_FROM = 620, WALK_TO = 680,
                  SHOT = 700;
    const std::string script =
        testsupport::newGame_ThenInGame(hold(200, 240, "Right") + press(ON) + hold(RIDE_FROM, RIDE_TO, "Right") +
                                        press(OFF) + hold(WALK_FROM, WALK_TO, "Left"));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("mount_camel_off.png");
    std::filesystem::remove(shot);
    bool seated = false, ridingAtPress = false, off = false, camelFree = false;
    float seatedX = 0, offX = 0, offY = 0, camelX = 0, camelY = 0, camelLaterX = 0, walkedX = 0;
    const testsupport::GameRun game{
        data.path, script, static_cast<int>(raw(SHOT) + 2), shot, static_cast<int>(raw(SHOT)), 145.5f, 751.5f};
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        cEntity* camel = liveEntityOf(DBCharacterBH::rCamel);
        if (!e || !e->mMapPosition || !camel) return;
        const cEntityExtension_Mount* ride = e->mExtension_Mount;
        const bool riding = ride && ride->mCurrentMount && ride->mState == cEntityExtension_Mount::MOUNTSTATE_ACTIVE;
        if (frame == raw(RIDE_FROM) && riding) {
            seated = true;
            seatedX = e->mMapPosition->mX;
        }
        if (frame == raw(OFF) - 1) ridingAtPress = riding;
        if (frame == raw(BESIDE)) {
            off = e->mExtension_Mount == nullptr && e->mExtension_Automove == nullptr;
            offX = e->mMapPosition->mX;
            offY = e->mMapPosition->mY;
            camelX = camel->mMapPosition->mX;
            camelY = camel->mMapPosition->mY;
            camelFree = !camel->mIsMountAndBeingRiddenOn;
        }
        if (frame == raw(SHOT)) {
            camelLaterX = camel->mMapPosition->mX;
            walkedX = e->mMapPosition->mX;
        }
    });
    ASSERT_TRUE(seated) << "the rig's events seat the rider before the ride";
    EXPECT_TRUE(ridingAtPress);
    EXPECT_TRUE(off) << "the interact key leaves the mount";
    EXPECT_TRUE(camelFree);
    // The ride took the camel east; the rider stands beside it, one short step off its back.
    EXPECT_GT(camelX, seatedX + 2.0f);
    EXPECT_LT(std::hypot(offX - camelX, offY - camelY), 1.0f)
        << offX << "," << offY << " camel " << camelX << "," << camelY;
    // The camel stays where it was left while its rider walks away.
    EXPECT_FLOAT_EQ(camelLaterX, camelX);
    EXPECT_LT(walkedX, camelX - 1.0f);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// ---- The minecarts ----

cMapObject* cartRiddenBy(const cEntity* e) {
    return e && e->mExtension_Mount ? e->mExtension_Mount->mCurrentMount_MapObject : nullptr;
}

// One ride as the run saw it: the cart, the directions it took with the tile each one began on, how far it
// strayed from its row or column, and where its rider got out and then stood.
struct Ride {
    const cMapObject* cart = nullptr;
    struct Leg {
        int dx, dy, fromX, fromY;
    };
    std::vector<Leg> legs;
    float maxX = -1e9f, minX = 1e9f;
    int exitTileX = -1, exitTileY = -1;
    int standTileX = -1, standTileY = -1;
    int cartTileX = -1, cartTileY = -1;
    bool cartParked = false;
};

std::string legsOf(const Ride& r) {
    std::string out;
    for (const Ride::Leg& l : r.legs)
        out += "(" + std::to_string(l.dx) + "," + std::to_string(l.dy) + " from " + std::to_string(l.fromX) + "," +
               std::to_string(l.fromY) + ") ";
    return out;
}

TEST(MountRun, TheCartsRunTheTrackStraightStopAtTheGateTurnAtTheForkAndLetTheRiderOutAtTheEnd) {
    // Beside the first cart at the track's west end: in, east along the row over the fork, stopped before the
    // closed gate, out onto the tile south of it. A walk west to the fork and south down it to the second cart
    // at the fork's south end: in, north up the fork, west at the junction, to the track's west end, out beyond
    // it.
    constexpr int IN1 = 200, IN2 = 2970, SHOT = 4500;
    const std::string script =
        testsupport::newGame_ThenInGame(press(IN1) + hold(1750, 2390, "Left") + hold(2400, 2950, "Down") + press(IN2));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("mount_minecart.png");
    std::filesystem::remove(shot);
    Ride rides[2];
    int current = -1;
    const testsupport::GameRun game{data.path,
                                    script,
                                    static_cast<int>(raw(SHOT) + 2),
                                    shot,
                                    static_cast<int>(raw(SHOT)),
                                    respack::TRACK_X0 - 0.5f,
                                    respack::TRACK_Y + 0.5f};
    testsupport::runGame(game, [&](int64_t) {
        cEntity* e = hero();
        if (!e || !e->mMapPosition) return;
        const int tileX = static_cast<int>(e->mMapPosition->mX), tileY = static_cast<int>(e->mMapPosition->mY);
        if (const cMapObject* cart = cartRiddenBy(e)) {
            if (current < 0 || rides[current].cart != cart) {
                if (current >= 1) return;
                rides[++current].cart = cart;
            }
            Ride& r = rides[current];
            const cEntityExtension_Mount* ext = e->mExtension_Mount;
            const bool rolling = ext->mState == cEntityExtension_Mount::MOUNTSTATE_ACTIVE && e->mExtension_Automove &&
                                 e->mExtension_Automove->mType == cEntityExtension_Automove::TYPE_MINECART;
            if (rolling) {
                const int dx = static_cast<int>(ext->mMinecart_Direction.x);
                const int dy = static_cast<int>(ext->mMinecart_Direction.y);
                if (r.legs.empty() || r.legs.back().dx != dx || r.legs.back().dy != dy)
                    r.legs.push_back({dx, dy, ext->mMinecart_CurrentTileX, ext->mMinecart_CurrentTileY});
                r.maxX = std::max(r.maxX, e->mMapPosition->mX);
                r.minX = std::min(r.minX, e->mMapPosition->mX);
            }
            if (ext->mState == cEntityExtension_Mount::MOUNTSTATE_EXITING && r.exitTileX < 0) {
                r.exitTileX = tileX;
                r.exitTileY = tileY;
            }
            return;
        }
        // Out of the cart and standing: where, and where the cart was left.
        if (current < 0 || e->mExtension_Automove || rides[current].standTileX >= 0) return;
        Ride& r = rides[current];
        r.standTileX = tileX;
        r.standTileY = tileY;
        if (r.cart->mMapPosition) {
            r.cartTileX = static_cast<int>(r.cart->mMapPosition->mX);
            r.cartTileY = static_cast<int>(r.cart->mMapPosition->mY);
        }
        r.cartParked =
            r.cart->mMount_BeingRiddenByEntity == nullptr &&
            cMapManager::getTileSafe_IsCollision(r.cartTileX, r.cartTileY, DBTerrain::COLLISION_NORMAL_GROUND);
    });
    ASSERT_EQ(current, 1) << "both carts were ridden";
    const Ride& straight = rides[0];
    const Ride& turning = rides[1];
    // East all the way over the fork, never onto the gate's tile: out on the tile before it, onto the one south.
    ASSERT_EQ(straight.legs.size(), 1u) << legsOf(straight);
    EXPECT_EQ(straight.legs[0].dx, 1);
    EXPECT_EQ(straight.legs[0].dy, 0);
    EXPECT_EQ(straight.legs[0].fromX, respack::TRACK_X0);
    EXPECT_LT(straight.maxX, respack::TRACK_GATE_X);
    EXPECT_EQ(straight.exitTileX, respack::TRACK_GATE_X - 1);
    EXPECT_EQ(straight.exitTileY, respack::TRACK_Y);
    EXPECT_EQ(straight.standTileX, respack::TRACK_GATE_X - 1);
    EXPECT_EQ(straight.standTileY, respack::TRACK_Y + 1);
    EXPECT_EQ(straight.cartTileX, respack::TRACK_GATE_X - 1);
    EXPECT_EQ(straight.cartTileY, respack::TRACK_Y);
    EXPECT_TRUE(straight.cartParked) << "a parked cart is an obstacle again";
    // North up the fork, west at the junction where no track runs on north, to the west end: out beyond it.
    ASSERT_NE(turning.cart, straight.cart);
    ASSERT_EQ(turning.legs.size(), 2u) << legsOf(turning);
    EXPECT_EQ(turning.legs[0].dx, 0);
    EXPECT_EQ(turning.legs[0].dy, -1);
    EXPECT_EQ(turning.legs[0].fromX, respack::TRACK_FORK_X);
    EXPECT_EQ(turning.legs[0].fromY, respack::TRACK_FORK_Y1);
    EXPECT_EQ(turning.legs[1].dx, -1);
    EXPECT_EQ(turning.legs[1].dy, 0);
    EXPECT_EQ(turning.legs[1].fromX, respack::TRACK_FORK_X);
    EXPECT_EQ(turning.legs[1].fromY, respack::TRACK_Y);
    EXPECT_GT(turning.minX, respack::TRACK_X0);
    EXPECT_EQ(turning.exitTileX, respack::TRACK_X0);
    EXPECT_EQ(turning.exitTileY, respack::TRACK_Y);
    EXPECT_EQ(turning.standTileX, respack::TRACK_X0 - 1);
    EXPECT_EQ(turning.standTileY, respack::TRACK_Y);
    EXPECT_EQ(turning.cartTileX, respack::TRACK_X0);
    EXPECT_EQ(turning.cartTileY, respack::TRACK_Y);
    EXPECT_TRUE(turning.cartParked);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The rats on the obstacle run's track: the first one standing on or beside its row.
cEntity* ratOnTheTrack() {
    const auto onTrack = [](cEntity* e) {
        return e && e->isOK(true) && e->mEntityData == DBEntityBH::de_Rat_S && e->mMapPosition &&
               std::abs(e->mMapPosition->mY - (respack::OBSTACLE_TRACK_Y + 0.5f)) < 3.0f &&
               e->mMapPosition->mX > respack::OBSTACLE_TRACK_X0 && e->mMapPosition->mX < respack::OBSTACLE_TRACK_X1 + 3;
    };
    for (int i = 0; i < cEntity::mStaticArrayTotal; i++)
        if (onTrack(cEntity::mStaticArray[static_cast<size_t>(i)]))
            return cEntity::mStaticArray[static_cast<size_t>(i)];
    for (const cUniquePrefabData* pool : DBEntity::mUniquePrefabData)
        if (pool)
            for (int i = 0; i < pool->mMapPresenterTotal; i++)
                if (onTrack(pool->mMapPresenter_Entity[static_cast<size_t>(i)]))
                    return pool->mMapPresenter_Entity[static_cast<size_t>(i)];
    return nullptr;
}

TEST(MountRun, ARiddenCartBreaksTheObstructionOnItsTrackAndRunsIntoTheRat) {
    // Beside the cart at the track's west end: in, and east along the row through the obstruction and the rat.
    // The picture as the cart meets the rat, just before the run ends.
    constexpr int IN = 200, SHOT = 722;
    const std::string script = testsupport::newGame_ThenInGame(press(IN));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("mount_minecart_obstacle.png");
    std::filesystem::remove(shot);
    const float startX = respack::OBSTACLE_TRACK_X0 - 0.5f, startY = respack::OBSTACLE_TRACK_Y + 0.5f;
    testsupport::GameRun game{data.path, script, static_cast<int>(raw(SHOT) + 2), shot, static_cast<int>(raw(SHOT)),
                              startX,    startY};
    // The rat's wandering is the generator's: seeded as the hero enters the game, it is on the track when the cart
    // comes, whatever loading drew before.
    bool seeded = false;
    bool rode = false, switchBefore = true, switchAfter = false;
    float ratFull = 0, ratLowest = 0;
    bool ratTargetsHero = false;
    const cEntity* rat = nullptr;
    float maxX = 0;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        if (!e || !e->mMapPosition) return;
        if (!seeded) {
            pf::Random::global().seed(7);
            seeded = true;
        }
        const cSwitchData* sw = DBSwitch::getSafe(respack::OBSTACLE_SWITCH);
        if (frame == raw(IN) && sw) switchBefore = sw->mIsActive;
        if (sw) switchAfter = sw->mIsActive;
        if (cartRiddenBy(e)) {
            rode = true;
            maxX = std::max(maxX, e->mMapPosition->mX);
        }
        // The rat found on the track is followed by itself from then on: the cart's blow kills it.
        if (!rat) rat = ratOnTheTrack();
        if (rat) {
            if (ratFull == 0) ratFull = ratLowest = rat->mStatTHP;
            ratLowest = std::min(ratLowest, rat->mStatHP_);
            if (rat->mAI_CombatTarget == e) ratTargetsHero = true;
        }
    });
    ASSERT_TRUE(rode) << "the cart was never got into";
    EXPECT_GT(maxX, respack::OBSTACLE_X + 1.0f) << "the ride never passed the obstruction";
    EXPECT_FALSE(switchBefore);
    EXPECT_TRUE(switchAfter) << "the obstruction broke without its switch";
    ASSERT_GT(ratFull, 0) << "no rat on the track";
    EXPECT_LT(ratLowest, ratFull) << "the cart never hit the rat";
    EXPECT_TRUE(ratTargetsHero) << "the rat the cart hit does not turn on the rider";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace

// Two players beside the first cart at the track's west end: both pads join as the smoke run joins them, and the
// main player gets in. The second player is brought to the main one's tile, walks and jumps into the same cart and
// rides it east with the main player, who stays its rider. The picture as both sit in the rolling cart.
TEST(MountRun, InTwoPlayerModeTheSecondPlayerClimbsIntoTheSameCartAndRidesAlong) {
    constexpr int SETUP = 330, IN = 400, SHOT = 560;
    const auto padPress = [](int frame, int pad, const char* button) {
        const std::string p = " pad " + std::to_string(pad) + " button ";
        return std::to_string(frame) + p + "down " + button + "\n" + std::to_string(frame + 2) + p + "up " + button +
               "\n";
    };
    const std::string script = testsupport::newGame_ThenInGame(
        "200 pad 0 connect PadA\n200 pad 1 connect PadB\n" + padPress(210, 0, "start") + padPress(220, 0, "dpleft") +
        padPress(235, 0, "start") + padPress(250, 1, "start") + padPress(260, 1, "dpright") +
        padPress(290, 1, "start") + press(IN));
    TempFolder data;
    const std::string shot = testsupport::runShotPath("mount_minecart_two_players.png");
    std::filesystem::remove(shot);
    struct {
        bool joined = false, walkedToCart = false, tileRecorded = false, firstStaysRider = true;
        const cMapObject* mainCart = nullptr;
        const cMapObject* secondCart = nullptr;
        int bothRollingFrames = 0;
        float secondMaxX = 0;
    } seen;
    const testsupport::GameRun game{data.path,
                                    script,
                                    static_cast<int>(raw(SHOT) + 2),
                                    shot,
                                    static_cast<int>(raw(SHOT)),
                                    respack::TRACK_X0 - 0.5f,
                                    respack::TRACK_Y + 0.5f};
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* main = hero();
        cEntity* second = cGameSaveManager::playerEntity_GetFromPlayerType(cPlayerData::TYPE_PLAYER_2);
        cPlayer* seat2 = cPlayer::getPlayer2();
        if (!main || !second || !seat2) return;
        if (frame == raw(SETUP) && seat2->mCurrentlyControllingEntity == second) {
            seen.joined = true;
            // A first join shows the new character in the appearance editor; the player closes it.
            if (cWindow_AppearanceEdit* e = cWindow_AppearanceEdit::mSpecificClassInstance; e && e->mIsActive)
                e->button_HandleCancelOrBackRequest(nullptr);
        }
        const cMapObject* cart = cartRiddenBy(main);
        if (cart && !seen.mainCart) seen.mainCart = cart;
        if (const cMapObject* c = cartRiddenBy(second)) {
            seen.secondCart = c;
            const cEntityExtension_Mount* ext = second->mExtension_Mount;
            if (ext->mState == cEntityExtension_Mount::MOUNTSTATE_ENTERING && second->mExtension_Automove &&
                second->mExtension_Automove->mType == cEntityExtension_Automove::TYPE_WALKTO)
                seen.walkedToCart = true;
            if (c->mMapPosition && ext->mMinecart_CurrentTileX == static_cast<int>(c->mMapPosition->mX) &&
                ext->mMinecart_CurrentTileY == static_cast<int>(c->mMapPosition->mY))
                seen.tileRecorded = true;
            if (c->mMount_BeingRiddenByEntity != main) seen.firstStaysRider = false;
            const auto rolling = [](const cEntity* e) {
                return e->mExtension_Mount &&
                       e->mExtension_Mount->mState == cEntityExtension_Mount::MOUNTSTATE_ACTIVE &&
                       e->mExtension_Automove &&
                       e->mExtension_Automove->mType == cEntityExtension_Automove::TYPE_MINECART;
            };
            if (rolling(main) && rolling(second)) seen.bothRollingFrames++;
            seen.secondMaxX = std::max(seen.secondMaxX, second->mMapPosition->mX);
        }
    });
    ASSERT_TRUE(seen.joined) << "the second pad never joined";
    ASSERT_NE(seen.mainCart, nullptr) << "the main player never got in";
    EXPECT_EQ(seen.secondCart, seen.mainCart) << "the second player was not brought into the same cart";
    EXPECT_TRUE(seen.walkedToCart) << "the second player never walked to the cart";
    EXPECT_TRUE(seen.tileRecorded) << "the second player's ride never noted the cart's tile";
    EXPECT_TRUE(seen.firstStaysRider);
    EXPECT_GT(seen.bothRollingFrames, 10) << "the two never rolled together";
    EXPECT_GT(seen.secondMaxX, respack::TRACK_X0 + 1.5f) << "the second player never rode east";
    EXPECT_TRUE(std::filesystem::exists(shot));
}
