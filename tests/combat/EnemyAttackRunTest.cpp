// The real game, headless: one creature at a time is set down a few tiles from the hero and left to fight. Each
// case watches what that creature's attacks do in the running game (the rows it fires, how they look, what they
// leave on the hero) and keeps a screenshot of the fight for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/DBProjectile.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "content/DBEntityBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "platform/AnimationState.h"
#include "platform/Random.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SpriteRenderer.h"
#include "support/GameRun.h"
#include "world/cMapPresenter.h"

namespace {
using P = DBProjectileBH;

constexpr float START_X = 220.5f, START_Y = 160.5f;

// What one run saw of the creature's attacks.
struct Seen {
    std::set<const cProjectileData*> rows;
    // A shot of a tinted row whose sprite did not carry the row's tint.
    int untinted = 0, tinted = 0;
    // The clip the creature played on its first track when each of its shots appeared.
    std::set<std::string> clipsAtShot;
    // The most of its shots alive together, and of those the most that flew apart (a fan).
    int mostAlive = 0;
    float widestSpreadRadians = 0;
    // The stone pictures shown by its shots, and whether one stood close round the hero.
    std::set<std::string> stonePictures;
    bool stoneNearHero = false;
    bool heroSlowed = false;
    std::set<std::string> clipsPlayed;
};

bool sameColour(const pf::Color32& c, const cColor& want) {
    auto ch = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return std::abs(c.r - ch(want.r())) <= 1 && std::abs(c.g - ch(want.g())) <= 1 && std::abs(c.b - ch(want.b())) <= 1;
}

struct Case {
    const char* name;
    cEntityData* const* body;
    int frames;
    // The hero walks away the whole time, so a creature that would rather bite in reach stays at its range.
    bool heroWalksAway;
    std::function<void(const Seen&, const cEntityData*)> check;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

std::string setOf(const cEntityData* body) {
    std::string out;
    if (body->mCombatData)
        for (const cProjectileData* r : body->mCombatData->mData)
            out += (r ? std::to_string(r->mIndexInContainer) : "null") + " ";
    return out;
}

bool rowOfSet(const cEntityData* body, const cProjectileData* row) {
    if (!body->mCombatData) return false;
    const auto& rows = body->mCombatData->mData;
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

bool rowOfSchool(const P::SpellSchool& s, const cProjectileData* r) {
    for (const cProjectileData_Container& tier : s)
        for (const cProjectileData* row : tier.mData)
            if (row == r) return true;
    return false;
}

void checkTintedShot(const Seen& s, const cEntityData* body) {
    ASSERT_FALSE(s.rows.empty()) << "it never shot";
    for (const cProjectileData* r : s.rows)
        EXPECT_TRUE(rowOfSet(body, r)) << r->mIndexInContainer << " not in " << setOf(body);
    EXPECT_GT(s.tinted, 0) << "no shot of a tinted row";
    EXPECT_EQ(s.untinted, 0) << "a shot flew without its row's tint";
}

void checkArcher(const Seen& s, const cEntityData* body) {
    ASSERT_FALSE(s.rows.empty()) << "it never shot";
    for (const cProjectileData* r : s.rows)
        EXPECT_TRUE(rowOfSet(body, r)) << r->mIndexInContainer << " not in " << setOf(body);
    EXPECT_TRUE(s.rows.count(body->mCombatData->mDefault_Ranged)) << "it never loosed an arrow";
    EXPECT_TRUE(s.clipsAtShot.count("hitArcher")) << "the arrow left without the archer's draw";
}

void checkSlows(const Seen& s, const cEntityData*) {
    std::string fired;
    for (const cProjectileData* r : s.rows)
        fired += std::to_string(r->mIndexInContainer) + " ";
    for (const std::string& c : s.clipsPlayed)
        fired += c + " ";
    EXPECT_TRUE(s.rows.count(P::mCombatData_WaterGern.mData.back())) << "the blob was never thrown; " << fired;
    EXPECT_TRUE(s.heroSlowed) << "the blob did not slow the hero";
}

void checkFan(const Seen& s, const cEntityData* body) {
    int spells = 0;
    for (const cProjectileData* r : s.rows) {
        if (rowOfSet(body, r)) continue;
        ++spells;
        EXPECT_TRUE(rowOfSchool(P::de_NPCSpells_Fire, r)) << r->mIndexInContainer;
    }
    ASSERT_GT(spells, 0) << "it never cast";
    EXPECT_GE(s.mostAlive, 2) << "its bolts never flew together";
}

void checkStones(const Seen& s, const cEntityData*) {
    ASSERT_FALSE(s.stonePictures.empty()) << "no stone rose";
    for (const std::string& name : s.stonePictures)
        EXPECT_TRUE(name == "earthQuake_03" || name == "earthQuake_04" || name == "earthQuake_05") << name;
    EXPECT_TRUE(s.stoneNearHero) << "no stone rose round the hero";
}

class EnemyAttackRun : public ::testing::TestWithParam<Case> {};

TEST_P(EnemyAttackRun, TheCreaturesAttacksReachTheHero) {
    const Case& c = GetParam();
    cEntityData* const* bodySlot = c.body;
    TempFolder data;
    const std::string shot = testsupport::runShotPath(std::string("enemy_attack_") + c.name + ".png");
    std::filesystem::remove(shot);
    constexpr int PLACE = testsupport::NEW_GAME_FIRST_GAME_FRAME + 20;
    const int end = PLACE + c.frames;
    int shotFrame = -1;
    Seen seen;
    cEntityPlaceholder* placed = nullptr;
    std::set<const cProjectile*> known;
    // The screenshot frame is chosen before the run; the run keeps the picture of the first frame at which the
    // watched attack is under way, so a second run is not needed: half-way through suits every case here.
    shotFrame = PLACE + c.frames / 2;
    std::string script;
    if (c.heroWalksAway)
        for (int f = PLACE + 30; f < end; f += 240)
            script += std::to_string(f) + " key down Left\n" + std::to_string(f + 200) + " key up Left\n";
    testsupport::GameRun game{data.path, script, end + 2, shot, shotFrame, START_X, START_Y};
    game.seed = 11;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
        if (frame == PLACE) {
            // The fight draws from here on the same way whatever the menus and the cases before it drew.
            pf::Random::global().seed(11);
            cEntityData* body = *bodySlot;
            placed = cEntityPlaceholder::container_SpawnNew();
            if (!placed) return;
            placed->setEntityData(body);
            placed->mMapPosition.set(START_X + 4.0f, START_Y, 0);
            placed->mMapPosition_FromMapLoad.set(placed->mMapPosition);
            placed->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(body));
            cMapPresenter::entity_SpawnAllNearby();
        }
        if (frame < PLACE || !placed || !hero) return;
        seen.heroSlowed |= hero->hasStatus(DBStatusBH::rMovementSpeed_Slowed);
        const cEntity* shooter = placed->mLinkedEntity;
        if (shooter && shooter->mSpineHelper_Current_Ref)
            for (int tr = 0; tr < 4; ++tr)
                if (const pf::TrackEntry* te = shooter->mSpineHelper_Current_Ref->current(tr))
                    seen.clipsPlayed.insert(std::to_string(tr) + ":" + te->name());
        int alive = 0;
        float lo = 10, hi = -10;
        for (int t = 0; t < DBProjectile::mUniquePrefabData_Total; ++t) {
            const cUniquePrefabData* u = DBProjectile::mUniquePrefabData[static_cast<size_t>(t)].get();
            if (!u) continue;
            for (const cProjectile* pr : u->mMapPresenter_Projectile) {
                if (!pr || !pr->mIsActive || pr->mSourceEntity_NPCOnly_Placeholder != placed) continue;
                const cProjectileData* row = pr->mProjectileData;
                // The leap rides along with any creature that jumps at the hero; it is no attack of its set.
                if (row == P::mDefaultProjectileData_EnemyLeap) continue;
                seen.rows.insert(row);
                // Its spells fly together and apart; its set's own hits and shots are not counted in a fan.
                if (!rowOfSet(*bodySlot, row)) {
                    ++alive;
                    const float a = std::atan2(pr->mDirection.y, pr->mDirection.x);
                    lo = std::min(lo, a);
                    hi = std::max(hi, a);
                }
                if (known.insert(pr).second && shooter && shooter->mSpineHelper_Current_Ref)
                    if (const pf::TrackEntry* t0 = shooter->mSpineHelper_Current_Ref->current(0))
                        seen.clipsAtShot.insert(t0->name());
                if (row->mAppearance_SpriteColorOverride && pr->mSpriteRenderer) {
                    if (sameColour(pr->mSpriteRenderer->color(), *row->mAppearance_SpriteColorOverride))
                        ++seen.tinted;
                    else
                        ++seen.untinted;
                }
                if (const cSpineHelper* h = pr->mAnimation_SpineHelper.get(); h && h->mSkeleton) {
                    const pf::Skeleton& sk = *h->mSkeleton;
                    const int slot = sk.findSlotIndex("earthQuake_00");
                    if (slot >= 0 && sk.slots()[static_cast<size_t>(slot)].attachment) {
                        seen.stonePictures.insert(sk.slots()[static_cast<size_t>(slot)].attachment->name);
                        const float dx = pr->mMapPosition.mX - hero->mMapPosition->mX;
                        const float dy = pr->mMapPosition.mY - hero->mMapPosition->mY;
                        seen.stoneNearHero |= std::hypot(dx, dy) < 3.0f;
                    }
                }
            }
        }
        seen.mostAlive = std::max(seen.mostAlive, alive);
        if (alive >= 2) seen.widestSpreadRadians = std::max(seen.widestSpreadRadians, hi - lo);
    });
    ASSERT_NE(placed, nullptr);
    c.check(seen, *bodySlot);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, EnemyAttackRun,
    ::testing::Values(Case{"slime", &DBEntityBH::de_Slime, 2400, true, checkTintedShot},
                      Case{"kobold_archer", &DBEntityBH::de_Kobold_Archer, 1800, false, checkArcher},
                      Case{"skeleton_archer", &DBEntityBH::de_Skeleton_Archer, 1800, false, checkArcher},
                      Case{"water_gern", &DBEntityBH::de_WaterGern, 2400, true, checkSlows},
                      Case{"fire_caster", &DBEntityBH::de_Metler_Fire, 1500, false, checkFan},
                      Case{"earth_caster", &DBEntityBH::de_Melter_Earthed, 1500, false, checkStones}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

} // namespace
