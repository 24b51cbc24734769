// The real game, headless and in process: west along the row of Ashwick's banker's home, the hero comes up to the
// banker, the interaction finder offers him, and the interact key opens his dialogue. The open
// dialogue keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "story/cDialogueManager.h"
#include "support/GameRun.h"

namespace {

TEST(BankerRun, WalkingUpToHisHomeTheBankerIsInReachAndTalks) {
    TempFolder data;
    constexpr int PRESS = 560, SHOT = PRESS + 60;
    const std::string shot = testsupport::runShotPath("banker_talk.png");
    std::filesystem::remove(shot);
    // From a few tiles east of his home west until the banker stops the walk, then the interact key.
    const std::string script = testsupport::newGame_ThenInGame(
        "200 key down Left\n" + std::to_string(PRESS - 10) + " key up Left\n" + std::to_string(PRESS) +
        " key down e\n" + std::to_string(PRESS + 2) + " key up e\n");
    const testsupport::GameRun game{
        data.path, script, SHOT + testsupport::NEW_GAME_SHIFT + 2, shot, SHOT + testsupport::NEW_GAME_SHIFT,
        383.5f,    589.5f};
    std::string talkedTo, banker;
    testsupport::runGame(game, [&](int64_t) {
        if (banker.empty() && DBCharacterBH::rAshwick_Bluhndihr) banker = DBCharacterBH::rAshwick_Bluhndihr->mName;
        if (talkedTo.empty() && cDialogueManager::isActive() && cDialogueManager::mSource_TalkingToCharacter)
            talkedTo = cDialogueManager::mSource_TalkingToCharacter->mName;
    });
    ASSERT_FALSE(banker.empty());
    EXPECT_EQ(talkedTo, banker) << "the banker was out of reach";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
