// The real game, headless and in process: west along the row of Ashwick's banker's home, the hero comes up to the
// banker, the interaction finder offers him, and the interact key opens his dialogue; his greeting, his question,
// and the upper answer opens the hero's bank beside the bag. The open dialogue and the open bank keep screenshots
// for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_Inventory_Other.h"
#include "story/cDialogueManager.h"
#include "support/GameRun.h"
#include "ui/cPlayerWindowCollection.h"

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

TEST(BankerRun, HisUpperAnswerOpensTheHerosBankAndEndsTheTalk) {
    TempFolder data;
    // The talk, the greeting clicked on, the upper of his two answers clicked, and the bank seen open.
    constexpr int PRESS = 560, NEXT = PRESS + 160, ANSWER = PRESS + 280, SHOT = ANSWER + 90;
    constexpr int ANSWER_X = 834, ANSWER_Y = 400;
    const std::string shot = testsupport::runShotPath("banker_bank.png");
    std::filesystem::remove(shot);
    auto at = [](int f) { return std::to_string(f); };
    auto tap = [&](int f) { return at(f) + " key down e\n" + at(f + 2) + " key up e\n"; };
    const std::string script = testsupport::newGame_ThenInGame(
        "200 key down Left\n" + at(PRESS - 10) + " key up Left\n" + tap(PRESS) + tap(NEXT) + at(ANSWER - 4) +
        " mouse move " + at(ANSWER_X) + " " + at(ANSWER_Y) + "\n" + at(ANSWER) + " mouse down left\n" + at(ANSWER + 2) +
        " mouse up left\n");
    const int shift = testsupport::NEW_GAME_SHIFT;
    const testsupport::GameRun game{data.path, script, SHOT + shift + 2, shot, SHOT + shift, 383.5f, 589.5f};
    bool choiceShown = false, bankOpen = false, talkOverWhenOpen = false;
    testsupport::runGame(game, [&](int64_t) {
        choiceShown = choiceShown || cDialogueManager::mChoice_IsActive;
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        cWindow_Inventory_Other* w = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
        if (!bankOpen && w && w->mIsActive && e && e->mPlayerData &&
            w->mCurrentSyncedInventory == e->mPlayerData->mInventoryBank.get()) {
            bankOpen = true;
            talkOverWhenOpen = !cDialogueManager::mChoice_IsActive;
        }
    });
    EXPECT_TRUE(choiceShown) << "his question was never shown";
    EXPECT_TRUE(bankOpen) << "the bank did not open";
    EXPECT_TRUE(talkOverWhenOpen);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
