// The real game, headless, in the hazard room: only the players' side wakes a hatching egg. The hero walks east into
// one egg and a spider comes out of it, of the spiders' own side, going for the hero; a hostile creature set against
// the other egg wakes nothing. Each run keeps a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapPresenter.h"

namespace {

struct Case {
    const char* name;
    // Who meets an egg: the hero walking east, or a creature set down against the other egg.
    bool heroWalks;
    // Holds the address of the table's pointer, not the row itself: it is read on the PLACE frame
    // inside the running game, so what the pointer held when the case list was built does not
    // matter. Null places no creature.
    cEntityData* const* creature;
    bool raisesSpider;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages; without it
// a failing case would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class HatchingEggRun : public ::testing::TestWithParam<Case> {};

TEST_P(HatchingEggRun, OnlyThePlayersSideWakesASpiderThatGoesForIt) {
    const Case& c = GetParam();
    TempFolder data;
    const std::string shot = testsupport::runShotPath(std::string("hatching_egg_") + c.name + ".png");
    // An older picture would satisfy the exists check at the end, so it goes before the run.
    std::filesystem::remove(shot);
    constexpr int PLACE = testsupport::NEW_GAME_FIRST_GAME_FRAME + 20;
    // The walk takes the first 200 frames after PLACE, the picture comes at 260 and the tally at
    // 400. The run lasts to END + 2, so the END frame is surely reached.
    constexpr int END = PLACE + 400;
    std::string script;
    if (c.heroWalks)
        script = std::to_string(PLACE) + " key down Right\n" + std::to_string(PLACE + 200) + " key up Right\n";
    testsupport::GameRun game{
        data.path, script, END + 2, shot, PLACE + 260, respack::HAZARD_ROOM_START_X, respack::HAZARD_ROOM_START_Y};
    game.startMap = respack::HAZARD_ROOM_MAP;
    game.seed = 5;
    // These live outside the callback because it is called once a frame. The counts are filled on
    // the END frame alone, while goesForTheHero is set on whichever frame shows it and stays set.
    int eggs = 0, spiders = 0, friendlySpiders = 0, otherSummons = 0;
    bool goesForTheHero = false;
    cEntityPlaceholder* creature = nullptr;
    // Starts far above the 0.9 checked below, so a creature that never gets a linked entity fails
    // that check.
    float creatureNearest = 100;
    testsupport::runGame(game, [&](int64_t frame) {
        // Looked up anew each frame, since the main player may be null; the uses below test for
        // it.
        cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
        if (frame == PLACE && c.creature) {
            cEntityPlaceholder* p = creature = cEntityPlaceholder::container_SpawnNew();
            if (!p) return;
            // The placeholder gets its row, both positions and its health before the spawn call,
            // so the entity is made from a filled placeholder. It is set 0.6 from the egg in Y.
            p->setEntityData(*c.creature);
            p->mMapPosition.set(respack::HAZARD_ROOM_HERO_EGG_X, respack::HAZARD_ROOM_CREATURE_EGG_Y - 0.6f,
                                respack::HAZARD_ROOM_MAP);
            p->mMapPosition_FromMapLoad.set(p->mMapPosition);
            p->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(*c.creature));
            cMapPresenter::entity_SpawnAllNearby();
        }
        // Keeps the least distance of the whole run, so it does not matter where the creature
        // stands at END.
        if (creature && creature->mLinkedEntity)
            creatureNearest =
                std::min(creatureNearest,
                         std::hypot(creature->mLinkedEntity->mMapPosition->mX - respack::HAZARD_ROOM_HERO_EGG_X,
                                    creature->mLinkedEntity->mMapPosition->mY - respack::HAZARD_ROOM_CREATURE_EGG_Y));
        // The spider takes the hero as its foe as it rises.
        for (int k = 0; k < cEntityPlaceholder::mStaticArrayTotal; ++k)
            if (const cEntityPlaceholder* o = cEntityPlaceholder::mStaticArray[static_cast<size_t>(k)];
                o && o->mSummon_IsASummon && o->mLinkedEntity && hero && o->mLinkedEntity->mAI_CombatTarget == hero)
                goesForTheHero = true;
        if (frame != END) return;
        // Counts eggs still active at END. Both cases expect 2, so an egg that has hatched stays
        // in the world as an active object with the same data.
        for (const cUniquePrefabData* u : DBMapObject::mUniquePrefabData)
            if (u)
                for (const cMapObject* mo : u->mMapPresenter_MapObject)
                    eggs += mo && mo->mIsActive && mo->mMapObjectData == DBMapObjectBH::rHatchingEgg_1;
        for (int k = 0; k < cEntityPlaceholder::mStaticArrayTotal; ++k) {
            const cEntityPlaceholder* o = cEntityPlaceholder::mStaticArray[static_cast<size_t>(k)];
            // The placed rat has a placeholder in this array too; only the summon flag keeps it
            // out of otherSummons.
            if (!o || !o->mSummon_IsASummon) continue;
            if (o->mEntityData != DBEntityBH::de_Spider_L) {
                ++otherSummons;
                continue;
            }
            ++spiders;
            // A spider without a linked entity adds nothing here, so it is counted as a spider but
            // not as a friendly one.
            friendlySpiders += o->mLinkedEntity && hero && o->mLinkedEntity->isFriendlyWith(hero);
        }
    });
    EXPECT_EQ(eggs, 2) << "the room's two eggs are not in the world";
    EXPECT_EQ(otherSummons, 0);
    if (c.raisesSpider) {
        EXPECT_EQ(spiders, 1) << "the hero's egg raised no spider";
        EXPECT_EQ(friendlySpiders, 0) << "the spider woke on the hero's side";
        EXPECT_TRUE(goesForTheHero) << "the spider did not take the hero who woke it as its foe";
    } else {
        EXPECT_LT(creatureNearest, 0.9f) << "the creature never came onto its egg";
        EXPECT_EQ(spiders, 0) << "a hostile creature woke an egg";
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. They also keep the two pictures apart.
INSTANTIATE_TEST_SUITE_P(Meetings, HatchingEggRun,
                         ::testing::Values(Case{"hero", true, nullptr, true},
                                           Case{"hostile_rat", false, &DBEntityBH::de_Rat_S, false}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

} // namespace
