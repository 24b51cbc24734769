// The real game, headless: the sewer's lurker is set down beside the hero and struck down by the hero's blow. Its
// death action processes the sewer's switch in play, so the way on opens; the picture shows the fight's end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "support/GameRun.h"
#include "world/cMapPresenter.h"

namespace {
// The hero starts here, and the lurker is placed 2 units further along x.
constexpr float START_X = 220.5f, START_Y = 160.5f;
constexpr int SEWER_SWITCH = 9;
} // namespace

TEST(BossDeathRun, KillingTheSewerLurkerProcessesTheSewersSwitch) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("sewer_lurker_killed.png");
    // Removes a picture left by an earlier run; otherwise the last check could pass without this
    // run drawing one.
    std::filesystem::remove(shot);
    // The steps are spaced in frames: the lurker is placed 20 after the first game frame, struck
    // 30 later and judged 120 after that. The run lasts to END + 2 so that END is reached, and the
    // picture is taken 20 frames after the blow.
    constexpr int PLACE = testsupport::NEW_GAME_FIRST_GAME_FRAME + 20;
    constexpr int KILL = PLACE + 30;
    constexpr int END = KILL + 120;
    const testsupport::GameRun game{data.path, "", END + 2, shot, KILL + 20, START_X, START_Y};
    cEntityPlaceholder* placed = nullptr;
    // The starting values are the failing ones, so a run that misses the KILL or END frame cannot
    // pass.
    bool switchBefore = true, switchAfter = false, aliveBeforeBlow = false, deadAfter = false;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
        const cSwitchData* sw = DBSwitch::getSafe(SEWER_SWITCH);
        if (frame == PLACE) {
            cEntityData* body = DBEntityBH::rBoss_AshwickSewer_SewerLurker;
            placed = cEntityPlaceholder::container_SpawnNew();
            if (!placed) return;
            placed->setEntityData(body);
            placed->mMapPosition.set(START_X + 2.0f, START_Y, 0);
            placed->mMapPosition_FromMapLoad.set(placed->mMapPosition);
            placed->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(body));
            // Spawns an entity for the placeholder now that its body, position and health are set.
            // The KILL step reaches it through mLinkedEntity.
            cMapPresenter::entity_SpawnAllNearby();
        }
        if (frame == KILL && placed && hero) {
            // Read before the blow, since the death is what should turn the switch on.
            switchBefore = sw && sw->mIsActive;
            cEntity* lurker = placed->mLinkedEntity;
            // The blow that follows takes ten times the lurker's total health, so it kills even if
            // part of it is held back.
            aliveBeforeBlow = lurker && lurker->isOK(true);
            // The hero's blow, through the rule every hit goes through.
            if (lurker) cGameChanger::modifyHP(lurker, -10.0f * lurker->mStatTHP, hero, false, false);
        }
        if (frame == END && placed) {
            switchAfter = sw && sw->mIsActive;
            // A link that is gone counts as dead too, because the entity may have been removed by
            // this frame.
            deadAfter = !placed->mLinkedEntity || !placed->mLinkedEntity->isOK(true);
        }
    });
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(aliveBeforeBlow) << "the lurker never stood in the world";
    EXPECT_FALSE(switchBefore) << "the sewer's switch was on before the lurker fell";
    EXPECT_TRUE(deadAfter);
    EXPECT_TRUE(switchAfter) << "the lurker's death did not process the sewer's switch";
    EXPECT_TRUE(std::filesystem::exists(shot));
}
