// The game itself, run in this process through splash, main menu and into the game: nothing in its flow switches the
// dormant scene features on; only their resets and the two background rows are ever reached.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "app/cCoreScenes.h"
#include "core/cGameSettings.h"
#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Files.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "support/GameRun.h"
#include "world/DBBackground.h"
#include "world/DBLevel.h"

namespace {

constexpr int FRAMES = 320 + testsupport::NEW_GAME_SHIFT;

struct Seen {
    int framesInGame = 0;
    int framesTouched = 0;
    int backgroundRows = -1;
};
Seen gSeen;

// Looks at the dormant state every frame.
class DormantWatcher : public pf::Component {
public:
    void update() override {
        if (cCore::mAppState_QuickBool_IsInGame) ++gSeen.framesInGame;
        const bool touched =
            DBLevel::mInstance || DBLevel::mTotal || cLevelManager::mCurrentLevelData ||
            cLevelManager::mPreviousLevelData || cLevelManager::mChangingMapWithFade_TargetLevelIndex != -1 ||
            cLevelManager::mCarryOverEntityList_Total || cLevelBoundManager::mHasBeenSet ||
            cBackgroundManager::mCurrentBackground || !cBackgroundManager::mQueuedBackgroundRequest.empty();
        gSeen.framesTouched += touched;
        gSeen.backgroundRows = DBBackground::mTotal;
    }
};

} // namespace

TEST(DormantFeaturesRun, TheGameFlowNeverSwitchesThemOn) {
    TempFolder dir;
    testsupport::GameRun run;
    run.dataDir = dir / "data";
    run.frames = FRAMES;
    run.keepNewGameStart = true;
    run.onStart = [] {
        pf::Object* o = pf::Object::create("DormantWatcher");
        o->setKeepAcrossScenes(true);
        o->addComponent<DormantWatcher>();
    };
    const int rc = testsupport::runGame(run, {});
    ASSERT_EQ(rc, 0);
    EXPECT_GT(gSeen.framesInGame, 30) << "the run reached the game";
    EXPECT_EQ(gSeen.framesTouched, 0);
    EXPECT_EQ(gSeen.backgroundRows, 2) << "the loading stages built the two background rows";
}
