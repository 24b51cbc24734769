// The real game, headless: at five in the evening Jospeth walks his road home through Ashwick; the hero waits two
// tiles ahead on it, the interaction finder offers him while he is still walking, and the interact key, pressed as
// input, starts his talk and stops him where he stands. A screenshot of the talk is left for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "ambience/cTimeOfDayManager.h"
#include "content/DBCharacterBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "platform/Object.h"
#include "world/cMapText_EntityName.h"
#include "platform/App.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "support/GameRun.h"

namespace {

TEST(WalkTalkRun, AResidentOfferedMidWalkStopsForHisTalk) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("walk_talk_jospeth.png");
    std::filesystem::remove(shot);
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = 1300;
    // Beside his house, out of his road's way until he is under way.
    game.startX = 383.5f;
    game.startY = 604.5f;
    int64_t first = -1, sentAt = -1, offeredAt = -1, talkAt = -1;
    float lastX = 0, lastY = 0, talkX = 0, talkY = 0;
    bool walkingWhenOffered = false, talking = false, stood = true;
    float plateAboveFeet = 0;
    cCharacterData* speaker = nullptr;
    std::string error;
    testsupport::runGame(game, [&](int64_t frame) {
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        cPlayer* seat = cPlayer::getMainPlayer();
        cEntity* hero = seat ? seat->mCurrentlyControllingEntity : nullptr;
        cInteractionManager* finder = seat ? seat->getInteractionManager() : nullptr;
        cCharacterData* c = DBCharacterBH::rAshwick_Jospeth;
        cEntity* e = c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
        if (!hero || !finder) return;
        // His working day ends at five: from then he walks his road.
        if (t == 5) cTimeOfDayManager::set(cTimeOfDayManager::mDayOfWeek, 16, 59);
        if (!e || !e->mMapPosition) return;
        const float x = e->mMapPosition->mX, y = e->mMapPosition->mY;
        const float dx = x - lastX, dy = y - lastY, step = std::hypot(dx, dy);
        lastX = x;
        lastY = y;
        if (sentAt < 0 && t > 300 && step > 0.001f && step < 0.5f && e->mExtension_Automove) {
            // Two tiles ahead of him along the way he walks.
            cGameChanger::teleport_SendEntityTo(hero, x + 2.0f * dx / step, y + 2.0f * dy / step, 0, true);
            sentAt = t;
        }
        const bool offered = finder->mCurrentEntry && finder->mCurrentEntry->mEntity == e;
        if (sentAt >= 0 && offeredAt < 0 && offered && !cDialogueManager::isActive()) {
            offeredAt = t;
            walkingWhenOffered = e->mExtension_Automove != nullptr && step > 0.001f;
            const std::string s =
                std::to_string(frame + 2) + " key down e\n" + std::to_string(frame + 4) + " key up e\n";
            if (!pf::App::setInputScript(s, "talk", error)) ADD_FAILURE() << error;
        }
        if (offeredAt >= 0 && talkAt < 0 && cDialogueManager::isActive()) {
            talkAt = t;
            talking = true;
            speaker = cDialogueManager::mSource_TalkingToCharacter;
            talkX = x;
            talkY = y;
            if (e->mEntityName && e->mEntityName->object() && e->object())
                plateAboveFeet = e->mEntityName->object()->position().y - e->object()->position().y;
        }
        if (talkAt >= 0 && t > talkAt && t <= talkAt + 90 && cDialogueManager::isActive() &&
            std::hypot(x - talkX, y - talkY) > 0.01f)
            stood = false;
        if (talkAt >= 0 && t == talkAt + 90) pf::Renderer::saveScreenshot(shot);
    });
    ASSERT_GE(sentAt, 0) << "Jospeth set out on his road at five";
    ASSERT_GE(offeredAt, 0) << "the finder offered him as he came near";
    EXPECT_TRUE(walkingWhenOffered) << "he was offered while still walking";
    EXPECT_TRUE(talking) << "the interact key started his talk";
    EXPECT_EQ(speaker, DBCharacterBH::rAshwick_Jospeth);
    EXPECT_TRUE(stood) << "he stands still while he talks";
    EXPECT_GT(plateAboveFeet, 1.5f) << "his name plate floats above his head, clear of the hero beside him";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
