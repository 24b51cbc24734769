// The real game, headless and in process: the player steps from the start to the feast maker at her work in
// Lorwyck, and the talk request goes out the way the interaction finder sends it. Each case runs one game and
// keeps one screenshot for a person to look at: the greeting with the speaker's name, the four answers, and
// the gift's notice once the box has closed. The clicks on the box are the box's own click handler.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCoreScenes.h"
#include "content/DBCharacterBH.h"
#include "core/cGameSettings.h"
#include "core/cStepTrace.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "saves/cNewGameManagerBH.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/GameRun.h"
#include "support/PlazaScript.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInWaypoints.h"

namespace {

constexpr int REQUEST_FRAME = 760 + testsupport::NEW_GAME_SHIFT;

struct PlazaRun {
    int requestedAt = -1;
    float distanceAtRequest = -1;
    bool spokenTo = false;
    int answers = 0;
    std::string name;
    std::string text;
};

// Into the game, a short step west to the feast maker at the end of her route.
const std::string kWalk = testsupport::newGame_ThenInGame("200 key down Left\n260 key up Left\n");

PlazaRun runPlaza(int screenshotFrame, const std::string& shot, int stopAfter) {
    TempFolder data;
    PlazaRun run;
    // The walk starts two tiles east of where she works, not in the new game's cellar on map 1.
    const testsupport::GameRun game{data.path,
                                    kWalk,
                                    screenshotFrame + 2,
                                    shot,
                                    screenshotFrame,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_X,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_Y};
    testsupport::runGame(game, [&](int64_t frame) {
        testsupport::plaza_Bind();
        cCharacterData* keeper = DBCharacterBH::rLorwyck_FeastMaker;
        cPlayer* p = cPlayer::mMainPlayer;
        cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        if (frame == REQUEST_FRAME && keeper && p && p->mCurrentlyControllingEntity) {
            cEntity* live = keeper->mLinkedPlaceholder ? keeper->mLinkedPlaceholder->mLinkedEntity : nullptr;
            if (live) {
                const pf::Vec2 d = live->getPosition() - p->mCurrentlyControllingEntity->getPosition();
                run.distanceAtRequest = std::sqrt(d.x * d.x + d.y * d.y);
            }
            run.requestedAt = static_cast<int>(frame);
            cGameChanger::dialogue_ReqestFromInteraction(p, keeper, nullptr);
        }
        // Past the greeting once it has typed out, then the gift's answer, then past the gift's line.
        if (box && frame > REQUEST_FRAME && stopAfter > 0 &&
            box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) {
            if (!cDialogueManager::mChoice_IsActive && cDialogueManager::mDia_Current && frame >= REQUEST_FRAME + 100) {
                run.name = box->mCurrentName;
                box->input_ProcessClick();
            } else if (cDialogueManager::mChoice_IsActive && stopAfter > 1 && frame >= REQUEST_FRAME + 200) {
                run.answers = cDialogueManager::mChoice_CurrentTotal;
                cDialogueManager::choice_Process(1);
            }
        }
        if (box && cDialogueManager::isActive()) {
            run.text = box->mCurrentText;
            if (!box->mCurrentName.empty()) run.name = box->mCurrentName;
            if (cDialogueManager::mChoice_IsActive) run.answers = cDialogueManager::mChoice_CurrentTotal;
        }
        if (keeper) run.spokenTo = keeper->mHasSpokenTo_Once;
    });
    return run;
}

std::string shotPath(const std::string& name) {
    return testsupport::runShotPath(name);
}

TEST(DialoguePlazaRun, TheGreetingTypesOutUnderTheFeastMakersName) {
    PlazaRun r = runPlaza(REQUEST_FRAME + 90, shotPath("dialogue_greeting.png"), 0);
    EXPECT_EQ(r.requestedAt, REQUEST_FRAME);
    EXPECT_GT(r.distanceAtRequest, 0.0f);
    EXPECT_LT(r.distanceAtRequest, 4.0f);
    EXPECT_EQ(r.name, "Feast Maker");
    EXPECT_NE(r.text.find("Welcome to the plaza"), std::string::npos) << r.text;
    EXPECT_TRUE(std::filesystem::exists(shotPath("dialogue_greeting.png")));
}

TEST(DialoguePlazaRun, TheQuestionShowsItsFourAnswers) {
    PlazaRun r = runPlaza(REQUEST_FRAME + 180, shotPath("dialogue_choices.png"), 1);
    EXPECT_EQ(r.answers, 4);
    EXPECT_NE(r.text.find("What would you like today?"), std::string::npos) << r.text;
}

TEST(DialoguePlazaRun, TheGiftIsGivenOnlyOnceTheDialogueHasEnded) {
    PlazaRun r = runPlaza(REQUEST_FRAME + 420, shotPath("dialogue_gift.png"), 2);
    EXPECT_TRUE(r.spokenTo);
    EXPECT_FALSE(cDialogueManager::isActive());
}

} // namespace
