// A one-player game whose player stands outside the camera's view: the physics step asks the rule hub every
// step, and the hub writes its line at most once a second.
#include <gtest/gtest.h>

#include "entities/EntityFixture.h"
#include "rules/cGameChanger.h"
#include "support/LogCapture.h"
#include "world/cCamera.h"

namespace {

class OutOfBoundsTest : public EntityTest {};

TEST_F(OutOfBoundsTest, TheOnePlayerLineIsWrittenAtMostOnceASecond) {
    cPlayer::staticContainer_Init();
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
    hero->mMapPosition->set(30, 30, 0);
    hero->initFromNewData(nullptr, true, false);
    hero->setOrmetPosition(hero->mMapPosition->getOrmetPosition());
    cCamera::mCurrentTransformPosition_AsVector2 = {0, 0};
    cCamera::mCameraSize_Ormet_WHalf = cCamera::mCameraSize_Ormet_HHalf = 2;
    cGameChanger::mPlayerOutOfBounds_LastLogTime = -1;
    testsupport::LogCapture log;
    auto lines = [&log] {
        int n = 0;
        for (const auto& l : log.lines)
            n += l.second.find("ERROR - player out of bounds in 1player mode! ") != std::string::npos;
        return n;
    };
    for (int i = 0; i < 100; ++i) // 1.67 s of frames, about 83 physics steps asking
        pf::App::runFrame(1.0f / 60.0f);
    EXPECT_EQ(lines(), 2);
    cCamera::mCameraSize_Ormet_WHalf = cCamera::mCameraSize_Ormet_HHalf = 0.5f;
}

} // namespace
