// The real game, headless: one creature at a time is set down a few tiles from the hero and left to fight. Each
// case watches what that creature's attacks do in the running game (the rows it fires, how they look, what they
// leave on the hero) and keeps a screenshot of the fight for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "combat/DBProjectile.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cSummonEntityDataCollection.h"
#include "content/DBEntityBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "platform/AnimationState.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SpriteRenderer.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap0_Casters.h"
#include "world/cMapPresenter.h"

namespace {
using P = DBProjectileBH;

// In the field by Ashwick's south road, north of its casters, whose own draws the fights' seeds were picked with.
constexpr float START_X = respack::FIELD_START_X + 20, START_Y = respack::FIELD_START_Y - 14;

// What one run saw of the creature's attacks.
struct Seen {
    std::set<const cProjectileData*> rows;
    // A shot of a tinted row whose sprite did not carry the row's tint.
    int untinted = 0, tinted = 0;
    // The clip the creature played on its first track when each of its shots appeared.
    std::set<std::string> clipsAtShot;
    // The most of its spells (rows outside its set) alive together.
    int mostAlive = 0;
    // The stone pictures shown by its shots, and whether one stood close round the hero.
    std::set<std::string> stonePictures;
    bool stoneNearHero = false;
    bool heroSlowed = false;
    // The closest the water gern's blob came to the hero, in tiles.
    float blobClosest = 1e9f;
    std::set<std::string> clipsPlayed;
    // A hurt ally set down beside it: its health share when placed and the most it reached.
    float allyStart = -1, allyMost = -1;
    // The bodies that came into the world as its summons.
    std::set<const cEntityData*> summoned;
    // Each of its spell shots as first seen: the frame, its heading against the caster's aim then, whether it
    // homes and whether on the hero.
    struct SpellShot {
        const cProjectileData* row;
        int64_t frame;
        float offAim;
        bool homesOnHero, homes;
    };
    std::vector<SpellShot> spellShots;
};

bool sameColour(const pf::Color32& c, const cColor& want) {
    auto ch = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return std::abs(c.r - ch(want.r())) <= 1 && std::abs(c.g - ch(want.g())) <= 1 && std::abs(c.b - ch(want.b())) <= 1;
}

struct Case {
    const char* name;
    cEntityData* const* body;
    int frames;
    // The frames of every 240 the hero walks away for, so a creature that would rather bite in reach stays at its
    // range; the rest of them he stands, and a slow shot from that range catches up with him (0: he stands).
    int walkAwayFrames;
    std::function<void(const Seen&, const cEntityData*)> check;
    // A creature of its side set down beside it at this share of its health, when given.
    cEntityData* const* ally = nullptr;
    float allyHealth = 1;
    // Its own share of health once it stands in the world.
    float ownHealth = 1;
    // The draw the fight starts from, and the frame after placing it that is kept as the screenshot (half-way
    // when not given).
    uint32_t seed = 11;
    int shotAfter = -1;
    // The run ends once the hero has been slowed and the screenshot is kept.
    bool endOnceSlowed = false;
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
    EXPECT_TRUE(s.heroSlowed) << "the blob did not slow the hero; the closest a blob came was " << s.blobClosest
                              << " tiles";
}

// The headings one cast of the row gives its shots, against the aim, sorted: a spread fans n shots from 0.29
// radians below the aim in steps of 0.58 / n; a homing row's shots all turn to the target, so along the aim.
std::vector<float> headingsOf(const cProjectileData* r) {
    if (r->mNPCSpell_ScriptedAttack_Conclusion != P::SCRIPTEDATTACK_NPC_CONCLUSION___SPREADSHOT) return {0};
    const int n = r->mNPCSpell_NumberOfProjectiles;
    std::vector<float> out;
    for (int k = 0; k < n; ++k)
        out.push_back(r->mBehaviour_Homing_Enabled ? 0.0f
                                                   : -0.29f + static_cast<float>(k) * 0.58f / static_cast<float>(n));
    return out;
}

// Reads every cast of its school's spells; with opened, one of its spreads must have fanned out.
void readFans(const Seen& s, const cEntityData* body, bool opened) {
    int spells = 0;
    for (const cProjectileData* r : s.rows) {
        if (rowOfSet(body, r)) continue;
        ++spells;
        EXPECT_TRUE(rowOfSchool(P::de_NPCSpells_Fire, r)) << r->mIndexInContainer;
    }
    ASSERT_GT(spells, 0) << "it never cast";
    EXPECT_GE(s.mostAlive, 2) << "its bolts never flew together";
    // The shots of one cast are those of its row first seen in one frame (no fire row delays its later shots).
    std::map<std::pair<const cProjectileData*, int64_t>, std::vector<const Seen::SpellShot*>> casts;
    for (const Seen::SpellShot& shot : s.spellShots)
        casts[{shot.row, shot.frame}].push_back(&shot);
    int fans = 0, opens = 0;
    for (const auto& [key, shots] : casts) {
        const cProjectileData* r = key.first;
        SCOPED_TRACE(testing::Message() << "row " << r->mIndexInContainer << " cast at frame " << key.second);
        ASSERT_FLOAT_EQ(r->mNPCSpell_DelayPerProjectileIteration, 0);
        const std::vector<float> want = headingsOf(r);
        ASSERT_EQ(shots.size(), want.size());
        fans += want.size() > 1;
        opens += want.size() > 1 && !r->mBehaviour_Homing_Enabled;
        std::vector<float> got;
        for (const Seen::SpellShot* shot : shots) {
            got.push_back(shot->offAim);
            EXPECT_EQ(shot->homes, r->mBehaviour_Homing_Enabled);
            if (shot->homes) {
                EXPECT_TRUE(shot->homesOnHero) << "a homing shot chased someone else";
            }
        }
        std::sort(got.begin(), got.end());
        // A homing shot may have turned once on its way to the hero before it was seen.
        const float tolerance = r->mBehaviour_Homing_Enabled ? 0.05f : 1e-3f;
        for (size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], want[k], tolerance) << "shot " << k;
    }
    EXPECT_GT(fans, 0) << "it never cast a spread";
    if (opened) {
        EXPECT_GT(opens, 0) << "none of its spreads fanned out";
    }
}

// Its only spread homes, so the pair turns to the hero together.
void checkFan(const Seen& s, const cEntityData* body) {
    readFans(s, body, false);
}

void checkOpenFan(const Seen& s, const cEntityData* body) {
    readFans(s, body, true);
}

void checkStones(const Seen& s, const cEntityData*) {
    ASSERT_FALSE(s.stonePictures.empty()) << "no stone rose";
    for (const std::string& name : s.stonePictures)
        EXPECT_TRUE(name == "earthQuake_03" || name == "earthQuake_04" || name == "earthQuake_05") << name;
    EXPECT_TRUE(s.stoneNearHero) << "no stone rose round the hero";
}

void checkSummons(const Seen& s, const cEntityData* body) {
    ASSERT_FALSE(s.summoned.empty()) << "nothing was summoned";
    // Its bucket follows its level: trunc((level + 5) / 100 * 10), within the ten buckets.
    const int bucket = std::clamp(static_cast<int>(static_cast<float>(body->mLevel + 5) / 100.0f * 10.0f), 0, 9);
    const auto& kinds = DBEntity::mSummonEntityDataCollection[static_cast<size_t>(bucket)].mArray;
    for (const cEntityData* k : s.summoned) {
        EXPECT_NE(k, body) << "it summoned more of itself";
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), k), kinds.end()) << k->mIndexInContainer;
    }
}

void checkMends(const Seen& s, const cEntityData*) {
    ASSERT_GE(s.allyStart, 0) << "the ally never stood in the world";
    std::string fired;
    for (const cProjectileData* r : s.rows)
        fired += std::to_string(r->mIndexInContainer) + " ";
    // The ally has no healing of its own and nothing else in the world mends creatures.
    EXPECT_GT(s.allyMost, s.allyStart + 0.1f) << "the hurt ally was never mended; it fired " << fired;
}

void checkFightsWhenWhole(const Seen& s, const cEntityData* body) {
    ASSERT_GE(s.allyStart, 0) << "the ally never stood in the world";
    int attacks = 0;
    for (const cProjectileData* r : s.rows)
        attacks += r->mBase_Type != DBProjectile::BASETYPE_ENEMY_LEAP;
    EXPECT_GT(attacks, 0) << "with everyone whole it never fought; " << setOf(body);
    // A healer with no one to mend casts the common mid-level spells at the hero.
    int fighting = 0;
    for (const cProjectileData* r : s.rows)
        fighting += rowOfSchool(P::de_NPCSpells_Generic_MidLevel, r);
    EXPECT_GT(fighting, 0) << "it never cast a fighting spell";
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
    cEntityPlaceholder* allyPlaced = nullptr;
    // The pool hands a spent projectile out again: a flight is new when its projectile was not in flight the frame
    // before, or its life was renewed since.
    std::map<const cProjectile*, float> inFlight, inFlightBefore;
    // The screenshot frame is chosen before the run, so a second run is not needed: half-way through shows most
    // fights under way; a case whose attack is brief names the frame its draw puts the attack in flight.
    shotFrame = PLACE + (c.shotAfter >= 0 ? c.shotAfter : c.frames / 2);
    std::string script;
    if (c.walkAwayFrames > 0)
        for (int f = PLACE + 30; f < end; f += 240)
            script += std::to_string(f) + " key down Left\n" + std::to_string(f + c.walkAwayFrames) + " key up Left\n";
    testsupport::GameRun game{data.path, script, end + 2, shot, shotFrame, START_X, START_Y};
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
        if (frame == PLACE) {
            // The fight draws from here on the same way whatever the menus and the cases before it drew.
            pf::Random::global().seed(c.seed);
            cEntityData* body = *bodySlot;
            placed = cEntityPlaceholder::container_SpawnNew();
            if (!placed) return;
            placed->setEntityData(body);
            placed->mMapPosition.set(START_X + 4.0f, START_Y, 0);
            placed->mMapPosition_FromMapLoad.set(placed->mMapPosition);
            // A body comes into the world with its placeholder's health.
            placed->mCurrentHP = c.ownHealth * static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(body));
            if (c.ally && (allyPlaced = cEntityPlaceholder::container_SpawnNew())) {
                allyPlaced->setEntityData(*c.ally);
                allyPlaced->mMapPosition.set(START_X + 5.0f, START_Y + 1.0f, 0);
                allyPlaced->mMapPosition_FromMapLoad.set(allyPlaced->mMapPosition);
                allyPlaced->mCurrentHP =
                    c.allyHealth * static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(*c.ally));
            }
            cMapPresenter::entity_SpawnAllNearby();
        }
        if (allyPlaced && allyPlaced->mLinkedEntity && frame > PLACE) {
            cEntity* a = allyPlaced->mLinkedEntity;
            if (seen.allyStart < 0) seen.allyStart = seen.allyMost = a->mStatHP_ / a->mStatTHP;
            seen.allyMost = std::max(seen.allyMost, a->mStatHP_ / a->mStatTHP);
        }
        for (int k = 0; k < cEntityPlaceholder::mStaticArrayTotal; ++k)
            if (const cEntityPlaceholder* o = cEntityPlaceholder::mStaticArray[static_cast<size_t>(k)];
                o && o->mSummon_IsASummon && o->mEntityData)
                seen.summoned.insert(o->mEntityData);
        if (frame < PLACE || !placed || !hero) return;
        // The hero is mended every frame: the creature's bites land too, and a hero who fell would leave the
        // fight before the attack watched here came.
        hero->mStatHP_ = hero->mStatTHP;
        seen.heroSlowed |= hero->hasStatus(DBStatusBH::rMovementSpeed_Slowed);
        if (c.endOnceSlowed && seen.heroSlowed && frame > shotFrame) pf::App::quit(0);
        const cEntity* shooter = placed->mLinkedEntity;
        if (shooter && shooter->mSpineHelper_Current_Ref)
            for (int tr = 0; tr < 4; ++tr)
                if (const pf::TrackEntry* te = shooter->mSpineHelper_Current_Ref->current(tr))
                    seen.clipsPlayed.insert(std::to_string(tr) + ":" + te->name());
        int alive = 0;
        inFlightBefore.swap(inFlight);
        inFlight.clear();
        for (int t = 0; t < DBProjectile::mUniquePrefabData_Total; ++t) {
            const cUniquePrefabData* u = DBProjectile::mUniquePrefabData[static_cast<size_t>(t)].get();
            if (!u) continue;
            for (const cProjectile* pr : u->mMapPresenter_Projectile) {
                if (!pr || !pr->mIsActive || pr->mSourceEntity_NPCOnly_Placeholder != placed) continue;
                const cProjectileData* row = pr->mProjectileData;
                // The leap rides along with any creature that jumps at the hero; it is no attack of its set.
                if (row == P::mDefaultProjectileData_EnemyLeap) continue;
                seen.rows.insert(row);
                if (row == P::mCombatData_WaterGern.mData.back())
                    seen.blobClosest =
                        std::min(seen.blobClosest, std::hypot(pr->mMapPosition.mX - hero->mMapPosition->mX,
                                                              pr->mMapPosition.mY - hero->mMapPosition->mY));
                // A fan is of its spells; its set's own hits and shots are not counted in one.
                alive += !rowOfSet(*bodySlot, row);
                const auto before = inFlightBefore.find(pr);
                const bool newShot = before == inFlightBefore.end() || pr->mLifespan > before->second;
                inFlight[pr] = pr->mLifespan;
                if (newShot && shooter && !rowOfSet(*bodySlot, row)) {
                    const pf::Vec2 aim = shooter->mAI_AttackDirection;
                    float off = std::atan2(pr->mDirection.y, pr->mDirection.x) - std::atan2(aim.y, aim.x);
                    off = std::remainder(off, 2.0f * static_cast<float>(M_PI));
                    seen.spellShots.push_back({row, frame, off, pr->mHomingOnly_TargetEntity == hero,
                                               pr->mHomingOnly_TargetEntity != nullptr});
                }
                if (newShot && shooter && shooter->mSpineHelper_Current_Ref)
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
    });
    ASSERT_NE(placed, nullptr);
    c.check(seen, *bodySlot);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, EnemyAttackRun,
    ::testing::Values(
        Case{"slime", &DBEntityBH::de_Slime, 2400, 200, checkTintedShot},
        Case{"kobold_archer", &DBEntityBH::de_Kobold_Archer, 1800, 0, checkArcher},
        Case{"skeleton_archer", &DBEntityBH::de_Skeleton_Archer, 1800, 0, checkArcher},
        // It throws its blob only at a hero out of its bite, and the blob homes little faster than his walk for
        // five seconds, so he stands a quarter of the time for a blob to catch him; a blob slows one hit in three,
        // and when the throws come hangs on the world's timers, which run from the splash on, so the fight may
        // take two minutes and ends once he is slowed.
        Case{"water_gern", &DBEntityBH::de_WaterGern, 7200, 180, checkSlows, nullptr, 1, 1, 11, 1800, true},
        Case{"fire_caster", &DBEntityBH::de_Metler_Fire, 1500, 0, checkFan, nullptr, 1, 1, 11, 500},
        // A caster past the second tier step draws the tier-two spreads of three and five bolts too;
        // this draw casts the five early, and the screenshot catches it opening.
        Case{"fire_caster_high", &DBEntityBH::de_Naric_Fire, 2600, 0, checkOpenFan, nullptr, 1, 1, 13, 265},
        Case{"earth_caster", &DBEntityBH::de_Melter_Earthed, 1500, 0, checkStones},
        Case{"summoner", &DBEntityBH::de_Curfian_Summoner, 1800, 0, checkSummons},
        Case{"healer_mends", &DBEntityBH::de_Crab_Desert, 1800, 0, checkMends, &DBEntityBH::de_Crab_Desert, 0.3f},
        Case{"healer_fights", &DBEntityBH::de_Crab_Desert, 1800, 0, checkFightsWhenWhole, &DBEntityBH::de_Crab_Desert,
             1}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

} // namespace
