// The real game, headless and in process: the town's sign read with an interact press, and the feast maker's
// errand taken in a dialogue, listed in the quest log and opened as its book. Each case runs one game and keeps
// one screenshot for a person to look at: the sign, and the quest book.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBQuestBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Literature_Context.h"
#include "menus/cWindow_QuestLog.h"
#include "platform/Label.h"
#include "rules/cGameChanger.h"
#include "story/cDialogueChoice.h"
#include "story/cDialogueManager.h"
#include "story/cLiteratureData.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "support/PlazaScript.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInWaypoints.h"
#include "ui/cPlayerWindowCollection.h"

namespace {

// Runs the game from the splash with the script into a new game at (x, y), calling onFrame once per frame
// inside the game state.
void runGame(const std::string& scriptIn, float xIn, float yIn, int screenshotFrame, const std::string& shot,
             const std::function<void(int64_t)>& onFrame) {
    TempFolder data;
    testsupport::runGame({data.path, scriptIn, screenshotFrame + 2, shot, screenshotFrame, xIn, yIn}, onFrame);
}

std::string shotPath(const std::string& name) {
    return testsupport::runShotPath(name);
}

void nameTheHero() {
    cPlayer* p = cPlayer::mMainPlayer;
    if (p && p->mCurrentlyControllingEntity && p->mCurrentlyControllingEntity->mPlayerData)
        p->mCurrentlyControllingEntity->mPlayerData->mPlayerName = "Ann";
}

TEST(QuestPlazaRun, TheTownsSignShowsItsTextWithTheReadersName) {
    // Just north of the welcome sign at Ashwick's north gate: a step south up against it, and the interact key
    // reads it.
    const std::string script =
        testsupport::newGame_ThenInGame("250 key down Down\n290 key up Down\n300 key down e\n302 key up e\n");
    std::string title, text;
    runGame(script, respack::ASHWICK_SIGN_X, respack::ASHWICK_SIGN_Y - 1.5f, 350 + testsupport::NEW_GAME_SHIFT, shotPath("quest_sign.png"), [&](int64_t frame) {
        if (frame == 250 + testsupport::NEW_GAME_SHIFT) nameTheHero();
        cWindow_Literature* w = cWindow_Literature::mSpecificClassInstance;
        if (w && w->mIsActive && w->mText_Title && w->mContext_Sign_Wood && w->mContext_Sign_Wood->mText_Main) {
            title = w->mText_Title->text();
            text = w->mContext_Sign_Wood->mText_Main->text();
        }
    });
    EXPECT_EQ(title, "阿什维克");
    EXPECT_NE(text.find("欢迎来到阿什维克, Ann!"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(shotPath("quest_sign.png")));
}

TEST(QuestPlazaRun, TheFeastMakersErrandIsListedAndOpensAsABook) {
    // A short step west to the feast maker at her work, at the end of her route east of her home.
    const std::string script = testsupport::newGame_ThenInGame("200 key down Left\n260 key up Left\n");
    constexpr int REQUEST_FRAME = 760 + testsupport::NEW_GAME_SHIFT;
    int64_t lastClick = 0;
    int64_t startedAt = -1;
    bool listed = false;
    std::string bookTitle, bookPage;
    runGame(script, respack::LORWYCK_FEASTMAKER_APPROACH_X, respack::LORWYCK_FEASTMAKER_APPROACH_Y,
            1400 + testsupport::NEW_GAME_SHIFT, shotPath("quest_book.png"), [&](int64_t frame) {
                cPlayer* p = cPlayer::mMainPlayer;
                if (frame == REQUEST_FRAME && p) {
                    testsupport::plaza_Bind();
                    cGameChanger::dialogue_ReqestFromInteraction(p, DBCharacterBH::rLorwyck_FeastMaker, nullptr);
                }
                // Past each line once it has typed out; at the question, the errand.
                testsupport::dialogue_StepTowardAnswer(frame, lastClick, "errand");
                cQuestData* q = DBQuestBH::rLorwyck_FeastMaker;
                if (startedAt < 0 && q && q->hasStarted()) startedAt = frame;
                if (startedAt < 0 || !p || !p->mPlayerWindow) return;
                auto* log = dynamic_cast<cWindow_QuestLog*>(p->mPlayerWindow->mWindow_QuestLog);
                if (frame == startedAt + 60) p->mPlayerWindow->requestWindow_QuestLog();
                if (frame == startedAt + 120 && log && log->mIsActive && !log->mQuestLogSubs.empty()) {
                    listed = log->mQuestLogSubs[0].mLinkedQuest == q;
                    log->button_HandleClick(log->mQuestLogSubs[0].mButton_Main, nullptr);
                }
                cWindow_Literature* w = cWindow_Literature::mSpecificClassInstance;
                if (w && w->mIsActive && w->mText_Title && w->mContext_Book && w->mContext_Book->mText_Main) {
                    bookTitle = w->mText_Title->text();
                    bookPage = w->mContext_Book->mText_Main->text();
                }
            });
    EXPECT_GT(startedAt, REQUEST_FRAME);
    EXPECT_TRUE(listed);
    ASSERT_NE(DBQuestBH::rLorwyck_FeastMaker, nullptr);
    EXPECT_EQ(bookTitle, DBQuestBH::rLorwyck_FeastMaker->mTitle);
    EXPECT_EQ(bookPage, DBQuestBH::rLorwyck_FeastMaker->mHelpDescription);
    EXPECT_TRUE(std::filesystem::exists(shotPath("quest_book.png")));
}

} // namespace
