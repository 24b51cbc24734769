// The real game, headless: in the field by Ashwick's south road, towards the casters. The fire caster's spells come from
// its school: bolts and flames of the fire school's rows fly at the hero, and the picture shows one in flight.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/DBProjectile.h"
#include "combat/cProjectile.h"
#include "content/DBProjectileBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Random.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap0_Casters.h"

namespace {
using P = DBProjectileBH;

bool inSchool(const P::SpellSchool& s, const cProjectileData* r) {
    for (const cProjectileData_Container& tier : s)
        for (const cProjectileData* row : tier.mData)
            if (row == r) return true;
    return false;
}
} // namespace

TEST(CasterRun, TheFireCasterCastsItsSchoolsRowsAtTheHero) {
    TempFolder data;
    // A homing pair of fire bolts is on its way by this frame of the seeded run.
    constexpr int SHOT = 1350;
    const std::string shot = testsupport::runShotPath("caster_fire_spell.png");
    std::filesystem::remove(shot);
    testsupport::GameRun game{
        data.path, testsupport::readTestScript("casters_fields.txt"), SHOT + 5, shot, SHOT, respack::FIELD_START_X, respack::FIELD_START_Y};
    game.start = testsupport::GameStart::MenuRoad;
    game.seed = 7;
    bool inGame = false;
    std::set<int> rowsSeen;
    bool liveAtShot = false;
    testsupport::runGame(game, [&](int64_t frame) {
        if (!inGame && cPlayer::mMainPlayer && cPlayer::mMainPlayer->mCurrentlyControllingEntity) {
            inGame = true;
            pf::Random::global().seed(1);
        }
        for (int t = 0; t < DBProjectile::mUniquePrefabData_Total; ++t)
            if (const cUniquePrefabData* u = DBProjectile::mUniquePrefabData[static_cast<size_t>(t)].get())
                for (const cProjectile* pr : u->mMapPresenter_Projectile)
                    if (pr && pr->mIsActive && inSchool(P::de_NPCSpells_Fire, pr->mProjectileData)) {
                        rowsSeen.insert(pr->mProjectileData->mIndexInContainer);
                        liveAtShot |= frame == SHOT;
                    }
    });
    ASSERT_TRUE(inGame);
    EXPECT_FALSE(rowsSeen.empty()) << "the fire caster never cast";
    for (int id : rowsSeen)
        EXPECT_TRUE(id >= 237 && id <= 239) << id << ": a level-5 caster draws from tier 0 only";
    EXPECT_TRUE(liveAtShot) << "no fire spell in flight in the picture";
    EXPECT_TRUE(std::filesystem::exists(shot));
}
