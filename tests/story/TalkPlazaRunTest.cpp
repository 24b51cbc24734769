// The real game, headless and in process: the player steps up to the feast maker at her work in Lorwyck, the
// interaction finder offers her with its bubble and its hint, and the interact key of the input script opens her
// dialogue. Nothing here calls a request itself: the run only watches. The open dialogue is kept as a screenshot
// for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Label.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInWaypoints.h"
#include "ui/hud/cWindow_InteractionDescription.h"

namespace {

// A short step west along her route until the feast maker is in reach; the interact
// press comes once the walk has stopped.
constexpr int PRESS_FRAME = 800;
const std::string kWalkAndTalk =
    testsupport::newGame_ThenInGame("200 key down Left\n260 key up Left\n" + std::to_string(PRESS_FRAME) +
                                    " key down e\n" + std::to_string(PRESS_FRAME + 2) + " key up e\n");

struct TalkRun {
    bool offered = false;
    bool bubbleShown = false;
    std::string hint;
    float distanceWhenOffered = -1;
    bool dialogueOpened = false;
    bool openedBeforePress = false;
    std::string speaker;
};

cEntity* liveEntityOf(const cCharacterData* c) {
    return c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

TalkRun runTalk(int screenshotFrame, const std::string& shot) {
    TempFolder data;
    TalkRun run;
    const int64_t pressAt = PRESS_FRAME + testsupport::NEW_GAME_SHIFT;
    // From two tiles east of where she works.
    const testsupport::GameRun game{data.path,
                                    kWalkAndTalk,
                                    screenshotFrame + 2,
                                    shot,
                                    screenshotFrame,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_X,
                                    respack::LORWYCK_FEASTMAKER_APPROACH_Y};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        cEntity* keeper = liveEntityOf(DBCharacterBH::rLorwyck_FeastMaker);
        if (!hero || !hero->mPlayerData || !keeper) return;
        cInteractionManager* finder = hero->mPlayerData->mInteractionManager;
        // What the finder offers just before the press.
        if (finder && frame < pressAt && !cDialogueManager::isActive()) {
            const bool offered = finder->mCurrentEntry && finder->mCurrentEntry->mEntity == keeper;
            run.offered = offered;
            run.bubbleShown = offered && finder->mapInteractionBubble_IsShown();
            run.hint.clear();
            if (offered)
                if (auto* w = finder->getWindow(); w && w->mIsActive && !w->mText.empty() && w->mText[0])
                    run.hint = w->mText[0]->text();
            if (offered) {
                const pf::Vec2 d = keeper->getPosition() - hero->getPosition();
                run.distanceWhenOffered = std::sqrt(d.x * d.x + d.y * d.y);
            }
        }
        if (cDialogueManager::isActive()) {
            if (frame < pressAt) run.openedBeforePress = true;
            run.dialogueOpened = true;
            if (cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance; box && !box->mCurrentName.empty())
                run.speaker = box->mCurrentName;
        }
    });
    return run;
}

std::string shotPath(const std::string& name) {
    return testsupport::runShotPath(name);
}

TEST(TalkPlazaRun, TheFeastMakerIsOfferedInReachAndTheInteractKeyOpensHerDialogue) {
    const TalkRun r = runTalk(PRESS_FRAME + testsupport::NEW_GAME_SHIFT + 90, shotPath("talk_feast_maker.png"));
    EXPECT_TRUE(r.offered) << "the finder never offered the feast maker";
    EXPECT_TRUE(r.bubbleShown);
    EXPECT_EQ(r.hint, cLanguage::GUI_INTERACTION_TALKTO_ENTITY + "Feast Maker");
    EXPECT_GT(r.distanceWhenOffered, 0.0f);
    EXPECT_LT(r.distanceWhenOffered, 2.0f);
    EXPECT_FALSE(r.openedBeforePress);
    EXPECT_TRUE(r.dialogueOpened) << "the interact press opened no dialogue";
    EXPECT_EQ(r.speaker, "Feast Maker");
    EXPECT_TRUE(std::filesystem::exists(shotPath("talk_feast_maker.png")));
}

} // namespace
