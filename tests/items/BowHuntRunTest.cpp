// The real game, headless and in process: in the field by Ashwick's south road the hero wears a short bow and a
// quiver of wooden arrows from the game's own item table, shoots at the rat that comes after it until the rat
// falls, and the quiver empties by the arrows spent while the hunting journal counts the kill.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/cCombatManager.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap0_Casters.h"
#include "support/MenuRoad.h"
#include "support/NearestEntity.h"

namespace {

float distance(const cEntity* a, const cEntity* b) {
    return testsupport::entityDistance(a, b);
}

// The nearest live hostile creature in the hunting journal on the hero's map.
cEntity* nearestQuarry(const cEntity* hero) {
    return testsupport::nearestWildEntity(
        hero, [](const cEntityData& d) { return d.mHuntingJournal_IncludedInHuntingJournal; });
}

TEST(BowHuntRun, ABowShootsAtARatSpendingArrowsAndTheKillReachesTheHuntingJournal) {
    TempFolder data;
    constexpr int FRAMES = 3200;
    // North into the field, where a rat comes after the hero.
    const std::string script = testsupport::menuRoad_ThenInGame("370 key down Up\n860 key up Up\n");
    constexpr int64_t GIVE_FRAME = 400 + testsupport::MENU_ROAD_SHIFT;
    const std::string shot = testsupport::runShotPath("bow_hunt.png");
    std::filesystem::remove(shot);
    cItem* quiver = nullptr;
    bool worn = false;
    int64_t arrowsGiven = 20, arrowsLeft = -1;
    int shotsAsked = 0;
    cEntity* target = nullptr;
    cEntityData* body = nullptr;
    int32_t killsBefore = -1, killsAfter = -1;
    int64_t killedAt = -1;
    bool shotTaken = false;
    int64_t firstSpentAt = -1;
    const testsupport::GameRun game{data.path, script, FRAMES, "", -1, respack::FIELD_START_X, respack::FIELD_START_Y};
    testsupport::runGame(game, [&](int64_t frame) {
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!hero || !hero->mPlayerData || !hero->mInventory) return;
        if (frame == GIVE_FRAME) {
            cItem* bow = hero->mInventory->addItem(DBItemBH::rCrudeWood_ShortBow, 1, true, true);
            quiver = hero->mInventory->addItem(DBItemBH::rWoodenArrow, arrowsGiven, false, true);
            worn =
                cGameChanger::equip_RequestEquipItem(bow, hero, DBEquipSlotBH::ID_HAND_B, false, true, false, false) &&
                cGameChanger::equip_RequestEquipItem(quiver, hero, DBEquipSlotBH::ID_AMMO_ARROW, false, true, false,
                                                     false);
        }
        if (frame < GIVE_FRAME || !worn) return;
        arrowsLeft = hero->mInventory->getQuantity(DBItemBH::rWoodenArrow);
        if (killedAt >= 0) {
            if (frame == killedAt + 5 && body) killsAfter = body->mHuntingJournal_NumberKilled;
            return;
        }
        if (target && target->mIsDead) {
            killedAt = frame;
            return;
        }
        cEntity* rat = target && target->mIsActive ? target : nearestQuarry(hero);
        if (!rat || distance(rat, hero) > 6.0f) return;
        if (!target) {
            target = rat;
            body = rat->mEntityData;
            killsBefore = body->mHuntingJournal_NumberKilled;
        }
        // What the held attack button asks each step, aimed at the rat (in world space, where y grows north).
        const pf::Vec2 aim = rat->getPosition() - hero->getPosition();
        if (cCombatManager::combat_PlayerRequestShoot(hero, aim)) shotsAsked++;
        // A few frames after the first arrow left the quiver it is in flight.
        if (firstSpentAt < 0 && arrowsLeft < arrowsGiven) firstSpentAt = frame;
        if (!shotTaken && firstSpentAt >= 0 && frame == firstSpentAt + 8) {
            pf::Renderer::saveScreenshot(shot);
            shotTaken = true;
        }
    });
    ASSERT_TRUE(worn) << "the bow and the quiver go on";
    ASSERT_NE(target, nullptr) << "a rat comes within range";
    EXPECT_GT(shotsAsked, 0);
    EXPECT_LT(arrowsLeft, arrowsGiven) << "every shot takes an arrow from the quiver";
    ASSERT_GE(killedAt, 0) << "the arrows bring the rat down; arrows left " << arrowsLeft << ", rat health "
                           << (target ? target->mStatHP_ : -1) << ", shots " << shotsAsked;
    EXPECT_EQ(killsAfter, killsBefore + 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
