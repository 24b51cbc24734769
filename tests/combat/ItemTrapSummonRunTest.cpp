// The real game, headless: a rat steps on a trap the hero laid, of the small summon code. The trap raises one body
// of its five beside itself, on the hero's side, with the rat as its foe; the picture shows the summon.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "content/DBProjectileBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "support/GameRun.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

namespace {
// The hero stands here, the trap goes 2 tiles east at 222.5 and the rat 3 tiles east at 223.5, all
// on the same Y.
constexpr float START_X = 220.5f, START_Y = 160.5f;
// The small summon code of the item traps.
constexpr int SMALL_SUMMON = 19;
} // namespace

TEST(ItemTrapSummonRun, TheSmallSummonTrapRaisesOneOfItsFiveForTheHero) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("item_trap_summon.png");
    // Removed first, so the file found at the end can only come from this run.
    std::filesystem::remove(shot);
    constexpr int PLACE = testsupport::NEW_GAME_FIRST_GAME_FRAME + 20;
    constexpr int STEP = PLACE + 20;
    // The rat is placed at PLACE, the trap fires 20 frames later at STEP, the picture is taken 10
    // frames after that and the tally follows at STEP + 40.
    constexpr int END = STEP + 40;
    const testsupport::GameRun game{data.path, "", END + 2, shot, STEP + 10, START_X, START_Y};
    cEntityPlaceholder* rat = nullptr;
    bool fired = false;
    const cEntityData* summoned = nullptr;
    int summons = 0;
    bool onHeroSide = false, fightsTheRat = false;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
        if (frame == PLACE) {
            rat = cEntityPlaceholder::container_SpawnNew();
            if (!rat) return;
            // Row, positions and health are filled in before the spawn call at the end of this
            // block, which is what gives the rat its linked entity.
            rat->setEntityData(DBEntityBH::de_Rat_S);
            rat->mMapPosition.set(START_X + 3.0f, START_Y, 0);
            rat->mMapPosition_FromMapLoad.set(rat->mMapPosition);
            rat->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(DBEntityBH::de_Rat_S));
            cMapPresenter::entity_SpawnAllNearby();
        }
        // Needs the rat's entity and the hero. If either is missing on this one frame the trap is
        // not tried again, and fired stays false for the check below.
        if (frame == STEP && rat && rat->mLinkedEntity && hero) {
            const cMapPosition trapAt(START_X + 2.0f, START_Y, 0);
            // The trap's code is called directly instead of waiting for the rat to walk: the rat's
            // entity is passed as the one who stepped on it and the hero as the one who laid it.
            fired = DBProjectileBH::scriptedAttack_Process_ItemAsTrap(nullptr, trapAt, SMALL_SUMMON, rat->mLinkedEntity,
                                                                      hero);
        }
        // The summon takes the rat as its foe as it rises; by the end it may have killed it already.
        if (frame > STEP && rat && rat->mLinkedEntity)
            for (int k = 0; k < cEntityPlaceholder::mStaticArrayTotal; ++k)
                if (const cEntityPlaceholder* o = cEntityPlaceholder::mStaticArray[static_cast<size_t>(k)];
                    o && o->mSummon_IsASummon && o->mLinkedEntity &&
                    o->mLinkedEntity->mAI_CombatTarget == rat->mLinkedEntity)
                    fightsTheRat = true;
        // The foe is watched for on every frame after STEP, but the summons are counted once, or
        // each would be counted again every frame.
        if (frame != END) return;
        for (int k = 0; k < cEntityPlaceholder::mStaticArrayTotal; ++k) {
            const cEntityPlaceholder* o = cEntityPlaceholder::mStaticArray[static_cast<size_t>(k)];
            if (!o || !o->mSummon_IsASummon) continue;
            ++summons;
            // Holds the last summon found, which is the only one once the check for exactly 1 has
            // passed.
            summoned = o->mEntityData;
            // A summon without a linked entity leaves onHeroSide false, so the test then fails
            // instead of passing unseen.
            if (const cEntity* live = o->mLinkedEntity) {
                onHeroSide = hero && live->isFriendlyWith(hero);
            }
        }
    });
    ASSERT_TRUE(fired) << "the trap did not fire";
    ASSERT_EQ(summons, 1);
    using B = DBEntityBH;
    // The pointers are copied after the run, not before it, so they are the rows the game was
    // using. Any of the five will do, as the trap picks one.
    const std::vector<const cEntityData*> five = {B::de_Crab_Horned, B::de_Fungus, B::de_Bat_L, B::de_Goblin_Scout,
                                                  B::de_Metler_Fire};
    EXPECT_NE(std::find(five.begin(), five.end(), summoned), five.end())
        << (summoned ? summoned->mIndexInContainer : -1);
    EXPECT_TRUE(onHeroSide) << "the summon does not fight for the hero";
    EXPECT_TRUE(fightsTheRat) << "the summon did not take the rat that woke the trap as its foe";
    EXPECT_TRUE(std::filesystem::exists(shot));
}
