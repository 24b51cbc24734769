// The real game, headless and in process, from a new game in the cellar, played with the arrow keys and the
// interact key the way a player plays it: a few steps east of the start stands the first chest, and in it the
// first weapon, better than fists; taken with the chest window's take-all, it is in the hero's bag. And in a house
// of Ashwick the magic mirror, walked up to from the square and used, opens the appearance editor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_Inventory_Other.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "story/cInteractionManager.h"
#include "support/ArrowKeys.h"
#include "support/GameRun.h"
#include "tools/respack/StandInChests.h"
#include "tools/respack/StandInWaypoints.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"

namespace {

using testsupport::holdOnly;

// A walk toward a tile, the longer way first, that stops within reach of it; then taps the interact key until
// what it was for shows.
// Held against something in the way, the walk takes the other axis for a while.
struct WalkAndUse {
    float x, y, reach;
    int64_t tappedAt = -1, sideStepUntil = -1, checkedAt = -1;
    float checkedX = 0, checkedY = 0;
    bool arrived = false;
    // One frame: false while still on the way.
    bool frame(int64_t f, const cEntity* e) {
        const float ex = e->mMapPosition->mX, ey = e->mMapPosition->mY;
        const float dx = x - ex, dy = y - ey;
        if (!arrived && std::hypot(dx, dy) > reach) {
            if (f >= checkedAt + 40) {
                if (checkedAt >= 0 && std::hypot(ex - checkedX, ey - checkedY) < 0.3f) sideStepUntil = f + 40;
                checkedAt = f;
                checkedX = ex;
                checkedY = ey;
            }
            const bool alongX = (std::fabs(dx) > std::fabs(dy)) != (f < sideStepUntil);
            holdOnly(alongX ? (dx > 0 ? pf::keys::Right : pf::keys::Left) : (dy > 0 ? pf::keys::Down : pf::keys::Up));
            return false;
        }
        arrived = true;
        holdOnly(0);
        // A tap of the interact key a second apart, played from the next frame on as the input script plays its
        // lines, at the frame's start where the game reads fresh presses.
        if (tappedAt < 0 || f >= tappedAt + 60) {
            std::string error;
            pf::App::setInputScript(std::to_string(f + 1) + " key down e\n" + std::to_string(f + 3) + " key up e\n",
                                    "interact", error);
            tappedAt = f;
        }
        return true;
    }
};

TEST(FirstRoadRun, TheFirstChestBesideTheStartHoldsAWeaponBetterThanFists) {
    TempFolder dir;
    bool opened = false, taken = false;
    int64_t openedAt = -1;
    float startX = 0;
    int startMap = -1;
    WalkAndUse walk{respack::NEW_GAME_CHEST_X, respack::NEW_GAME_CHEST_Y, 1.2f};
    testsupport::GameRun game{dir / "data", testsupport::newGame_ThenInGame(""), 1400};
    game.keepNewGameStart = true;
    testsupport::runGame(game, [&](int64_t) {
        cPlayer* p = cPlayer::getMainPlayer();
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!e || !e->mMapPosition || !e->mInventory || taken) return;
        const int64_t f = pf::Time::frameCount();
        if (startMap < 0) {
            startMap = e->mMapPosition->mMapIndex;
            startX = e->mMapPosition->mX;
        }
        cWindow_Inventory_Other* chest = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
        if (chest && chest->mIsActive) {
            holdOnly(0);
            if (openedAt < 0) openedAt = f;
            opened = true;
            // The player reads the chest for half a second, then takes everything.
            if (f == openedAt + 29)
                pf::Renderer::saveScreenshot(testsupport::runShotPath("first_road_first_chest.png"));
            if (f == openedAt + 30 && chest->mButton_TakeAll)
                chest->button_HandleClick(chest->mButton_TakeAll, nullptr);
            if (f > openedAt + 30) taken = e->mInventory->getQuantity(DBItemBH::rWood_Axe) > 0;
            return;
        }
        walk.frame(f, e);
    });
    EXPECT_EQ(startMap, 1) << "a new game starts in the cellar";
    EXPECT_LT(startX, respack::NEW_GAME_CHEST_X - 2) << "the chest stands a walk away";
    EXPECT_TRUE(walk.arrived);
    EXPECT_TRUE(opened) << "the interact key opened the chest";
    EXPECT_TRUE(taken) << "the axe is in the bag";
    ASSERT_NE(DBItemBH::rWood_Axe, nullptr);
    EXPECT_TRUE(DBItemBH::rWood_Axe->isWeapon());
}

// The mirror placeholder on the live map, found as the presenter brought it in.
cMapObjectPlaceholder* findMirror() {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
        cMapObjectPlaceholder* o = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (o && o->mMapObjectData == DBMapObjectBH::rMirrorSpecial && o->mMapPosition.mMapIndex == 0) return o;
    }
    return nullptr;
}

TEST(FirstRoadRun, TheMagicMirrorInAnAshwickHouseIsWalkedToAndOpensTheAppearanceEditor) {
    TempFolder dir;
    float mirrorX = 0, mirrorY = 0;
    bool found = false, editorOpen = false;
    int64_t openedAt = -1;
    WalkAndUse walk{0, 0, 1.2f};
    // In at the town's north gate, as a player comes down from the pass.
    const testsupport::GameRun game{dir / "data",
                                    testsupport::newGame_ThenInGame(""),
                                    2400,
                                    "",
                                    -1,
                                    respack::ASHWICK_GATE_X + 0.5f,
                                    respack::ASHWICK_GATE_Y + 2.5f};
    testsupport::runGame(game, [&](int64_t) {
        cPlayer* p = cPlayer::getMainPlayer();
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!e || !e->mMapPosition || editorOpen) return;
        if (!found) {
            cMapObjectPlaceholder* mirror = findMirror();
            if (!mirror) return;
            found = true;
            mirrorX = mirror->mMapPosition.mX;
            mirrorY = mirror->mMapPosition.mY;
            // From below, the way a player faces a mirror on the wall.
            walk.x = mirrorX;
            walk.y = mirrorY + 1.0f;
            walk.reach = 0.4f;
        }
        const cWindow_AppearanceEdit* editor = cWindow_AppearanceEdit::mSpecificClassInstance;
        if (editor && editor->mIsActive) {
            holdOnly(0);
            if (openedAt < 0) openedAt = pf::Time::frameCount();
            // Once the window has drawn itself.
            if (pf::Time::frameCount() == openedAt + 30) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("first_road_magic_mirror.png"));
                editorOpen = true;
            }
            return;
        }
        const bool wasThere = walk.arrived;
        walk.frame(pf::Time::frameCount(), e);
        if (walk.arrived && !wasThere)
            pf::Renderer::saveScreenshot(testsupport::runShotPath("first_road_at_the_mirror.png"));
    });
    ASSERT_TRUE(found) << "the mirror stands on the world map";
    EXPECT_GT(mirrorX, respack::ASHWICK_X0);
    EXPECT_LT(mirrorX, respack::ASHWICK_X1);
    EXPECT_GT(mirrorY, respack::ASHWICK_Y0);
    EXPECT_LT(mirrorY, respack::ASHWICK_Y1);
    EXPECT_TRUE(walk.arrived);
    EXPECT_TRUE(editorOpen) << "the interact key at the mirror opened the appearance editor";
}

} // namespace
