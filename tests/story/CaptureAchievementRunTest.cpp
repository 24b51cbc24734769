// The real game, headless and in process: a rat in the field by Ashwick's south road is caught the way a player catches
// one: with the rat at its heels the hero lines up with it, lays a bait and walks straight away, so the rat following
// steps on it and is charmed; a snare laid the same way pacifies it, and the interaction finder's offer of the
// pacified rat takes it into the party. The first achievement then pays its reward, one report lands in the local
// services' folder, and once the catch's message is confirmed an autosave follows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/cEntityExtension_Status.h"
#include "content/DBAchievementBH.h"
#include "content/DBItemBH.h"
#include "content/DBStatusBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Random.h"
#include "rules/cGameChanger.h"
#include "story/cInteractionManager.h"
#include "support/ArrowKeys.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/MenuRoad.h"
#include "support/NearestEntity.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMap0_Casters.h"
#include "ui/hud/cWindow_InteractionDescription.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"

namespace {

using testsupport::holdOnly;
using testsupport::keyToward;
using testsupport::opposite;

float distance(const cEntity* a, const cEntity* b) {
    return testsupport::entityDistance(a, b);
}

bool hasStatus(const cEntity* e, const cStatusData* s) {
    return e && s && e->mExtension_Status && e->mExtension_Status->getStatus(s);
}

// The nearest live wild creature that can be caught.
cEntity* nearestWildCreature(const cEntity* hero) {
    return testsupport::nearestWildEntity(hero, [](const cEntityData& d) { return d.captureDefence_CanBeCaptured(); });
}

TEST(CaptureAchievementRun, ABaitAndASnareOnTheRatsPathCatchItAndTheFirstAchievementFollows) {
    TempFolder data;
    testsupport::LogCapture log;
    constexpr int FRAMES = 6800;
    // North into the field, where a rat comes after the hero.
    // Down the menu road: where the rat steps is the random generator's, and the catch below was worked out on
    // the generator's state at the end of the road.
    const std::string script = testsupport::menuRoad_ThenInGame("370 key down Up\n860 key up Up\n");
    constexpr int64_t GIVE_FRAME = 400 + testsupport::MENU_ROAD_SHIFT;
    cItem* bait = nullptr;
    cItem* snare = nullptr;
    cItem* laid = nullptr; // the trap on the ground now, if any
    int64_t laidAt = 0;
    int64_t walkUntil = 0; // a step away from the rat ends here
    int baits = 0, snares = 0;
    bool offered = false;
    std::string prompt, preyName;
    bool confirmed = false;
    int64_t caughtAt = -1;
    int partyAfter = 0;
    int rewardsGiven = 0;
    size_t logAtCatch = 0;
    const testsupport::GameRun game{data.path,
                                    script,
                                    FRAMES,
                                    "",
                                    -1,
                                    respack::FIELD_START_X,
                                    respack::FIELD_START_Y,
                                    false,
                                    testsupport::GameStart::MenuRoad};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!hero || !hero->mPlayerData || !hero->mInventory) return;
        if (frame == GIVE_FRAME) {
            // The rat's wandering and each trap's chance are the engine generator's draws: seeded as the hunt
            // begins, the hunt is the same whatever the game drew before it (the weather, the start-up).
            pf::Random::global().seed(3);
            bait = hero->mInventory->addItem(DBItemBH::rCreature_Bait_L, 20, false, true);
            snare = hero->mInventory->addItem(DBItemBH::rCreature_SnareTrap_L, 20, false, true);
        }
        if (frame < GIVE_FRAME) return;
        // The rat bites as it follows; the hero shrugs the bites off so the hunt is about the traps alone (and the
        // generator draws nothing for them).
        hero->mPlayerData->mImmortalAfterRespawn = 1;
        if (caughtAt >= 0) {
            partyAfter = hero->mPlayerData->mCreatureParty_EntityList_Total;
            // The player reads the catch's message and confirms it; the game runs on.
            cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
            if (frame == caughtAt + 60 && box && box->mIsActive && box->mButton_OK) {
                confirmed = true;
                box->button_HandleClick(box->mButton_OK, nullptr);
            }
            return;
        }
        if (walkUntil > 0 && frame >= walkUntil) {
            holdOnly(0);
            walkUntil = 0;
        }
        if (frame < walkUntil) return;
        cEntity* rat = nearestWildCreature(hero);
        if (!rat || distance(rat, hero) > 4.0f) return;
        const bool pacified = hasStatus(rat, DBStatusBH::rCreature_Pacified);
        if (pacified) {
            // Up to the pacified rat until the finder offers it, then the interact key.
            cInteractionManager* finder = p->getInteractionManager();
            const bool inReach = finder && finder->mCurrentEntry && finder->mCurrentEntry->mEntity == rat;
            if (!inReach) {
                holdOnly(distance(rat, hero) > 0.6f ? keyToward(hero, rat) : 0);
                return;
            }
            holdOnly(0);
            offered = true;
            // The hint the finder shows for it: the capture prompt and the creature's name.
            const cWindow_InteractionDescription* hint = finder->getWindow();
            prompt = hint && !hint->mText.empty() && hint->mText[0] ? hint->mText[0]->text() : std::string("none");
            preyName = rat->getName_CharacterNameIfPossible();
            // What the interact key's fresh press runs (a key set from here would be a frame late for it).
            logAtCatch = log.lines.size();
            const int rewardsBefore = hero->mPlayerData->mRewardsPending_Total;
            finder->interaction_RequestProcess(false);
            if (hero->mPlayerData->mCreatureParty_EntityList_Total > 0) {
                caughtAt = frame;
                rewardsGiven = hero->mPlayerData->mRewardsPending_Total - rewardsBefore;
            }
            return;
        }
        if (laid && (laid->mLinkedMapItem == nullptr || frame - laidAt > 420)) laid = nullptr;
        if (laid || distance(rat, hero) > 1.6f) return;
        // The rat is at the hero's heels. First in line with it, then a trap on this spot and a walk straight
        // away, so the rat following walks over the trap.
        const float dx = rat->mMapPosition->mX - hero->mMapPosition->mX;
        const float dy = rat->mMapPosition->mY - hero->mMapPosition->mY;
        const bool alongX = std::fabs(dx) > std::fabs(dy);
        if (std::fabs(alongX ? dy : dx) > 0.12f) {
            holdOnly(alongX ? (dy > 0 ? pf::keys::Down : pf::keys::Up) : (dx > 0 ? pf::keys::Right : pf::keys::Left));
            walkUntil = frame + 2;
            return;
        }
        const bool charmed = hasStatus(rat, DBStatusBH::rCreature_Charm);
        cItem* use = charmed ? snare : bait;
        if (!use || use->mQuantity <= 0 || !use->mPooled_IsActive) return;
        if (!cGameChanger::item_RequestUseItem(use, hero, true)) return;
        (charmed ? snares : baits)++;
        laidAt = frame;
        const int map = hero->mMapPosition->mMapIndex;
        if (map >= 0 && map < static_cast<int>(cMapManager::mMapInventory.size()))
            for (const auto& it : cMapManager::mMapInventory[static_cast<size_t>(map)]->mItem)
                if (it && it->mPooled_IsActive && it->mPlacedAsTrap && it->mPlacedAsTrap_SourceEntity == hero)
                    laid = it.get();
        holdOnly(opposite(keyToward(hero, rat)));
        walkUntil = frame + 150;
    });
    EXPECT_GT(baits, 0);
    EXPECT_GT(snares, 0);
    EXPECT_TRUE(offered) << "the finder offered the pacified rat";
    EXPECT_EQ(prompt, cLanguage::GUI_INTERACTION_ENTITY_CAPTURE + preyName);
    EXPECT_TRUE(confirmed) << "the catch's message";
    ASSERT_GE(caughtAt, 0) << "baits " << baits << ", snares " << snares;
    EXPECT_EQ(partyAfter, 1);
    ASSERT_NE(DBAchievementBH::aCreature_Catch1, nullptr);
    EXPECT_TRUE(DBAchievementBH::aCreature_Catch1->mHasBeenAchieved_OnceAndSaved);
    EXPECT_EQ(rewardsGiven, 1) << "the first achievement's reward";
    // From the catch on: the unlock, its report and the autosave it asks for.
    bool unlocked = false, reported = false, saved = false;
    for (size_t i = logAtCatch; i < log.lines.size(); i++) {
        const std::string& l = log.lines[i].second;
        unlocked |= l.find("成就已解锁! 你是我的了！") != std::string::npos;
        reported |= l.find("Google Play - request unlock achievement id=ach_00") != std::string::npos;
        saved |= unlocked && l.find("Game saved!") != std::string::npos;
    }
    EXPECT_TRUE(unlocked);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(saved) << "an autosave after the unlock";
    int reports = 0;
    if (std::filesystem::exists(data.path + "/Achievements"))
        for (const auto& f : std::filesystem::directory_iterator(data.path + "/Achievements"))
            reports += f.path().extension() == ".txt";
    EXPECT_EQ(reports, 1);
}

} // namespace
