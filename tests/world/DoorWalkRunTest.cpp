// The game itself, run in this process through splash, main menu and into the game on the test map's door room:
// the player walks with the keyboard from the start south past the house, west along its south wall and north
// through its door. The door opens for the walking body, lets it in and closes behind it. The picture of the
// player in the doorway is written beside the test binary for a person to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "app/cCoreScenes.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Files.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "saves/cNewGameManagerBH.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"

namespace {

// The house's door, in the middle of its south wall.
constexpr float DOOR_X = respack::DOOR_ROOM_DOOR_X;
constexpr float DOOR_Y = respack::DOOR_ROOM_DOOR_Y;

struct Seen {
    bool inGame = false;
    bool doorFound = false;
    bool doorOpened = false;
    // How often the door went from shut to open: once for one walk through, opened by the body itself.
    int doorOpenings = 0;
    bool wasOpen = false;
    // The furthest north the player came while in the door's column (map y grows southwards).
    float northmostInDoorColumn = 1e9f;
    // Unlocked, the door's collider never blocks: the body walks into it.
    bool doorWasATrigger = true;
    bool doorOpenAtEnd = true;
    float lastX = 0, lastY = 0;
    std::string shot;
};
Seen gSeen;

cMapObjectPlaceholder* findDoor() {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (p && p->mMapObjectData && p->mMapObjectData->mBaseType == DBMapObject::BASETYPE_AUTODOOR &&
            p->mMapPosition.mX == DOOR_X && p->mMapPosition.mY == DOOR_Y)
            return p;
    }
    return nullptr;
}

class DoorWatcher : public pf::Component {
public:
    int shotFrame = 0;
    void update() override {
        const int64_t f = pf::Time::frameCount();
        cPlayer* pl = cPlayer::getMainPlayer();
        cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
        if (!cCore::mAppState_QuickBool_IsInGame || !e || !e->mMapPosition) return;
        gSeen.inGame = true;
        cMapObjectPlaceholder* door = findDoor();
        gSeen.doorFound = gSeen.doorFound || door;
        const bool open = door && door->mCurrentState == cMapObjectPlaceholder::STATE_AUTODOOR_OPEN;
        if (open) gSeen.doorOpened = true;
        if (open && !gSeen.wasOpen) gSeen.doorOpenings++;
        gSeen.wasOpen = open;
        const float x = e->mMapPosition->mX, y = e->mMapPosition->mY;
        if (x > DOOR_X - 0.5f && x < DOOR_X + 0.5f && y < gSeen.northmostInDoorColumn) gSeen.northmostInDoorColumn = y;
        gSeen.lastX = x;
        gSeen.lastY = y;
        gSeen.doorOpenAtEnd = door && door->mCurrentState == cMapObjectPlaceholder::STATE_AUTODOOR_OPEN;
        if (const cMapObject* mo = door ? door->mLinkedMapObject : nullptr)
            gSeen.doorWasATrigger = gSeen.doorWasATrigger && mo->mCollider && mo->mCollider->isTrigger();
        if (f == shotFrame) {
            gSeen.shot = testsupport::runShotPath("door_walk_doorway.png");
            pf::Renderer::saveScreenshot(gSeen.shot);
        }
    }
};

} // namespace

TEST(DoorWalkRun, ThePlayerWalksFromTheStartThroughTheFirstHousesDoor) {
    TempFolder dir;
    testsupport::GameRun run;
    run.dataDir = dir / "data";
    // A walk is about 1.3 tiles a second: a step east, south to the row under the house (three below its wall),
    // west to the door's column and north through the door into the house.
    run.script = testsupport::newGame_ThenInGame("200 key down Right\n300 key up Right\n"
                                                 "300 key down Down\n950 key up Down\n"
                                                 "950 key down Left\n1915 key up Left\n"
                                                 "1915 key down Up\n2210 key up Up\n");
    run.frames = 2260 + testsupport::NEW_GAME_SHIFT;
    // The walk starts in the door room, not in the new game's cellar on map 1.
    run.startX = respack::DOOR_ROOM_START_X;
    run.startY = respack::DOOR_ROOM_START_Y;
    run.startMap = respack::HAZARD_ROOM_MAP;
    run.onStart = [] {
        pf::Object* o = pf::Object::create("DoorWatcher");
        o->setKeepAcrossScenes(true);
        o->addComponent<DoorWatcher>()->shotFrame = 1880 + testsupport::NEW_GAME_SHIFT;
    };
    const int rc = testsupport::runGame(run, {});
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(gSeen.inGame);
    ASSERT_TRUE(gSeen.doorFound);
    EXPECT_TRUE(gSeen.doorOpened);
    // Not opened from the threshold by the player's wider interaction trigger and shut again at once.
    EXPECT_EQ(gSeen.doorOpenings, 1);
    EXPECT_TRUE(gSeen.doorWasATrigger);
    // Well inside the house, north of the wall row, not held in the doorway.
    EXPECT_LT(gSeen.northmostInDoorColumn, DOOR_Y - 3.0f)
        << "the player ended at " << gSeen.lastX << "," << gSeen.lastY;
    // The body left the door's cell: the auto-close shut it.
    EXPECT_FALSE(gSeen.doorOpenAtEnd);
    EXPECT_FALSE(gSeen.shot.empty());
}
