// The pooled one-shot effects from their code-built templates: where they play, how the pool fills and grows,
// the stop notice handing an effect back, the resets and a missing template.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ambience/cQuickEffectManualEmit.h"
#include "ambience/cQuickEffectTemplates.h"
#include "ambience/cQuickEffect_CrystalBean.h"
#include "ambience/cQuickEffect_DragonWing.h"
#include "ambience/cQuickEffect_LevelUp.h"
#include "ambience/cQuickEffect_LorwyckBlood.h"
#include "ambience/cQuickEffect_LorwyckBloodWave.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "core/cSpawnManager.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/SortingGroup.h"
#include "platform/Templates.h"
#include "support/LogCapture.h"
#include "world/cMapPresenter.h"

namespace {

// The pools, their totals and the template paths are static members of the effect classes, so they
// outlive a test. SetUp empties four pools and fills in their paths, and TearDown clears the paths
// again. The two Lorwyck kinds are left out, so a test that uses them resets them itself.
class QuickEffect : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    pf::Object* ambience = nullptr;
    void SetUp() override {
        // The tests check exact pool sizes and totals, which hold only if each pool starts empty.
        cQuickEffect_LevelUp::resetAllForTest();
        cQuickEffect_CrystalBean::resetAllForTest();
        cQuickEffect_TeleportNPC_Appear::resetAllForTest();
        cQuickEffect_DragonWing::resetAllForTest();
        cQuickEffectTemplates::registerAll();
        const std::string folder(cSpawnManager::RESOURCEPATH_QUICKEFFECTS);
        cQuickEffect_LevelUp::mStatic_Prefab = folder + "LevelUpPlayer";
        cQuickEffect_CrystalBean::mStatic_Prefab = folder + "CrystalBean";
        cQuickEffect_TeleportNPC_Appear::mStatic_Prefab = folder + "TeleportNPC_Appear";
        cQuickEffect_DragonWing::mStatic_Prefab = folder + "DragonWing";
        ambience = pf::Object::create("ambience");
        // Kinds that hang under the ambience node read it from this static, so it has to be set
        // before their first request.
        cMapPresenter::mParentNode_Ambience = ambience;
    }
    void TearDown() override {
        pf::Object::destroyAllNow();
        // The pointer is static, so it is cleared to keep this test's node from being reached by
        // the next one.
        cMapPresenter::mParentNode_Ambience = nullptr;
        cQuickEffect_LevelUp::mStatic_Prefab.clear();
        cQuickEffect_CrystalBean::mStatic_Prefab.clear();
        cQuickEffect_TeleportNPC_Appear::mStatic_Prefab.clear();
        cQuickEffect_DragonWing::mStatic_Prefab.clear();
    }
    // Runs a particle system until it has stopped and its particles are gone.
    static void runOut(cQuickEffect* e) {
        // Time moves only through these calls. The cap of 400 steps of 0.02 s gives a system 8
        // simulated seconds, so one that never ends fails the caller's checks instead of hanging
        // the test.
        for (int i = 0; i < 400 && e->mParticleSystem->isAlive(); ++i)
            e->mParticleSystem->simulate(0.02f);
    }
};

} // namespace

TEST_F(QuickEffect, TheTemplatesPlayOnceWhereAskedAndReturnToTheirPool) {
    for (const char* name : {"LevelUpPlayer", "CrystalBean", "TeleportNPC_Appear", "DragonWing"})
        EXPECT_TRUE(pf::Templates::exists(fmt::format("{}{}", cSpawnManager::RESOURCEPATH_QUICKEFFECTS, name))) << name;
    pf::Object* hero = pf::Object::create("hero");
    cQuickEffect_LevelUp* e = cQuickEffect_LevelUp::request({12.5f, -7.5f}, hero, 33);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->object()->parent(), hero);
    EXPECT_EQ(e->object()->position(), (pf::Vec2{12.5f, -7.5f}));
    ASSERT_NE(e->mSortingGroup, nullptr);
    EXPECT_EQ(e->mSortingGroup->sortingOrder(), 33);
    EXPECT_TRUE(e->mIsActive);
    EXPECT_TRUE(e->object()->activeSelf());
    EXPECT_TRUE(e->mParticleSystem->isPlaying());
    EXPECT_FALSE(e->mParticleSystem->loop) << "a one-shot effect must stop for its notice to come";
    // The container's size counts slots, not effects: the first request leaves five slots with one
    // of them used.
    EXPECT_EQ(cQuickEffect_LevelUp::mStatic_Container.size(), 5u);
    // The total counts effects made, whether playing or idle, so reuse does not raise it.
    EXPECT_EQ(cQuickEffect_LevelUp::mStatic_Container_Total, 1);

    // A busy effect is not reused; a stopped one is, without being made again.
    cQuickEffect_LevelUp* second = cQuickEffect_LevelUp::request({0, 0}, hero, 1);
    // No time has been simulated since the first request, so the first effect is still busy and a
    // second has to be made.
    EXPECT_NE(second, e);
    // Only the first effect runs out. The second stays busy, so the next request can reuse nothing
    // but the first.
    runOut(e);
    EXPECT_FALSE(e->mIsActive);
    EXPECT_FALSE(e->object()->activeSelf());
    EXPECT_EQ(cQuickEffect_LevelUp::request({3, 3}, nullptr, 2), e);
    EXPECT_EQ(e->object()->parent(), hero) << "the parent is set only when the effect is made";
    // Three requests have been made, but the third took the stopped effect, so two were built.
    EXPECT_EQ(cQuickEffect_LevelUp::mStatic_Container_Total, 2);

    // The appear effect hangs under the ambience node whatever the caller has.
    cQuickEffect_TeleportNPC_Appear* appear = cQuickEffect_TeleportNPC_Appear::request({1, 1}, 4);
    ASSERT_NE(appear, nullptr);
    EXPECT_EQ(appear->object()->parent(), ambience);
    // The effect is still playing here, as no time was simulated, so it is the reset and not the
    // stop notice that switches it off.
    cQuickEffect_TeleportNPC_Appear::resetToEmpty_ForNewGame();
    EXPECT_FALSE(appear->mIsActive);
    EXPECT_FALSE(appear->object()->activeSelf());

    // The dragon wing flies with the traveller it was asked for, one step in front, until the map changes.
    cQuickEffect_DragonWing* wing = cQuickEffect_DragonWing::request({2, 5}, hero, 34);
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->object()->parent(), hero);
    EXPECT_EQ(wing->mSortingGroup->sortingOrder(), 34);
    EXPECT_TRUE(wing->mParticleSystem->isPlaying());
    EXPECT_FALSE(wing->mParticleSystem->loop);
    cQuickEffect_DragonWing::resetToEmpty_ForNewGame();
    EXPECT_FALSE(wing->mIsActive);
}

TEST_F(QuickEffect, ThePoolGrowsByTenAndForgetsDestroyedEffects) {
    pf::Object* hero = pf::Object::create("hero");
    // No time passes between the requests, so none of the six can reuse an earlier effect.
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(cQuickEffect_CrystalBean::request({0, 0}, hero, 0), nullptr);
    EXPECT_EQ(cQuickEffect_CrystalBean::mStatic_Container_Total, 6);
    // The five starting slots are full after five requests, and the sixth adds ten: 5 + 10 = 15
    // slots for 6 effects.
    EXPECT_EQ(cQuickEffect_CrystalBean::mStatic_Container.size(), 15u);
    // A scene change takes the effects with their parent: the pool is left with no dangling entry.
    pf::Object::destroy(hero);
    // The slots are read straight after this without a frame being run, so the destruction has to
    // be finished here.
    pf::Object::destroyAllNow();
    for (int i = 0; i < cQuickEffect_CrystalBean::mStatic_Container_Total; ++i)
        EXPECT_EQ(cQuickEffect_CrystalBean::mStatic_Container[static_cast<size_t>(i)], nullptr);
    // The pool now holds emptied slots, so the reset has to pass over null entries.
    cQuickEffect_CrystalBean::resetToEmpty_ForNewGame();
    cQuickEffect_CrystalBean* again = cQuickEffect_CrystalBean::request({0, 0}, nullptr, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(cQuickEffect_CrystalBean::mStatic_Container[0], again) << "the first free slot is filled again";
}

TEST_F(QuickEffect, AMissingTemplateLogsOneLineAndPlaysNothing) {
    // The templates themselves stay registered; the empty path alone is enough for the refusal.
    cQuickEffect_LevelUp::mStatic_Prefab.clear();
    EXPECT_EQ(cQuickEffect_LevelUp::request({0, 0}, nullptr, 0), nullptr);
    EXPECT_TRUE(log.contains("Cannot create cQuickEffect_LevelUp - prefab is null")) << log.text();
}

// Every kind keeps its own template and pool and names itself in the refusal, though they share one pool class.
TEST_F(QuickEffect, EachKindRefusesWithItsOwnNameAndKeepsItsOwnPool) {
    // One row per kind. The pointers lead to the class's own statics, so clearing a path acts on
    // the real one and a total is read as it stands at the time of the check.
    struct Kind {
        const char* name;
        std::string* prefab;
        // Each lambda uses the short call without a parent and returns the base pointer, which
        // lets one table hold all six kinds.
        std::function<cQuickEffect*()> request;
        const int* total;
    };
    const Kind kinds[] = {
        {"cQuickEffect_CrystalBean", &cQuickEffect_CrystalBean::mStatic_Prefab,
         [] {
             return cQuickEffect_CrystalBean::request({0, 0}, 0);
         },
         &cQuickEffect_CrystalBean::mStatic_Container_Total},
        {"cQuickEffect_DragonWing", &cQuickEffect_DragonWing::mStatic_Prefab,
         [] {
             return cQuickEffect_DragonWing::request({0, 0}, 0);
         },
         &cQuickEffect_DragonWing::mStatic_Container_Total},
        {"cQuickEffect_LevelUp", &cQuickEffect_LevelUp::mStatic_Prefab,
         [] {
             return cQuickEffect_LevelUp::request({0, 0}, 0);
         },
         &cQuickEffect_LevelUp::mStatic_Container_Total},
        {"cQuickEffect_LorwyckBlood", &cQuickEffect_LorwyckBlood::mStatic_Prefab,
         [] {
             return cQuickEffect_LorwyckBlood::request({0, 0}, 0);
         },
         &cQuickEffect_LorwyckBlood::mStatic_Container_Total},
        {"cQuickEffect_LorwyckBloodWave", &cQuickEffect_LorwyckBloodWave::mStatic_Prefab,
         [] {
             return cQuickEffect_LorwyckBloodWave::request({0, 0}, 0);
         },
         &cQuickEffect_LorwyckBloodWave::mStatic_Container_Total},
        {"cQuickEffect_TeleportNPC_Appear", &cQuickEffect_TeleportNPC_Appear::mStatic_Prefab,
         [] {
             return cQuickEffect_TeleportNPC_Appear::request({0, 0}, 0);
         },
         &cQuickEffect_TeleportNPC_Appear::mStatic_Container_Total},
    };
    // The fixture does not reset these two pools, and the totals compared at the end need them at
    // zero.
    cQuickEffect_LorwyckBlood::resetAllForTest();
    cQuickEffect_LorwyckBloodWave::resetAllForTest();
    for (const Kind& k : kinds)
        k.prefab->clear();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // The whole log is compared below, so lines left by the kind before would break the match.
        log.clear();
        EXPECT_EQ(k.request(), nullptr);
        // Comparing the full text, not just a part, also fails if a refusal logs a second line or
        // another kind's name.
        EXPECT_EQ(log.text(), "<color=#ff5555ff>Cannot create " + std::string(k.name) + " - prefab is null</color>\n");
    }
    // One kind's template and pool are its own: playing one fills no other kind's pool.
    cQuickEffect_LevelUp::mStatic_Prefab = fmt::format("{}LevelUpPlayer", cSpawnManager::RESOURCEPATH_QUICKEFFECTS);
    ASSERT_NE(cQuickEffect_LevelUp::request({0, 0}, 0), nullptr);
    // The refused requests above must not have counted either: LevelUp was asked twice, refused
    // once and played once, and its total is 1.
    for (const Kind& k : kinds)
        EXPECT_EQ(*k.total, std::string(k.name) == "cQuickEffect_LevelUp" ? 1 : 0) << k.name;
}

// The story's two blood effects: made from their templates under the ambience node, at the sorting order asked for,
// played once and handed back to their pools by a new game.
TEST_F(QuickEffect, TheBloodEffectsPlayOnceUnderTheAmbienceNode) {
    const std::string folder(cSpawnManager::RESOURCEPATH_QUICKEFFECTS);
    cQuickEffect_LorwyckBlood::resetAllForTest();
    cQuickEffect_LorwyckBloodWave::resetAllForTest();
    cQuickEffect_LorwyckBlood::mStatic_Prefab = folder + "Lorwyck_Blood";
    cQuickEffect_LorwyckBloodWave::mStatic_Prefab = folder + "Lorwyck_Blood_Wave";
    // The number is the sorting order. Blood is asked for without a parent argument and wave with
    // a null one, and both must end up under the ambience node.
    cQuickEffect* blood = cQuickEffect_LorwyckBlood::request({4.5f, 2.5f}, 1);
    cQuickEffect* wave = cQuickEffect_LorwyckBloodWave::request({-3.0f, 8.0f}, nullptr, 1);
    for (cQuickEffect* e : {blood, wave}) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->object()->parent(), ambience);
        ASSERT_NE(e->mSortingGroup, nullptr);
        EXPECT_EQ(e->mSortingGroup->sortingOrder(), 1);
        EXPECT_TRUE(e->mParticleSystem->isPlaying());
        EXPECT_FALSE(e->mParticleSystem->loop);
    }
    EXPECT_EQ(blood->object()->position(), (pf::Vec2{4.5f, 2.5f}));
    // The two effects go back by different ways: blood by running out, wave by the reset while it
    // is still playing.
    runOut(blood);
    EXPECT_FALSE(blood->mIsActive);
    cQuickEffect_LorwyckBloodWave::resetToEmpty_ForNewGame();
    EXPECT_FALSE(wave->mIsActive);
    // The fixture's TearDown does not clear these two paths. Blood's pool holds an idle effect by
    // now, yet the last request is still refused, so an empty path counts before any reuse.
    cQuickEffect_LorwyckBlood::mStatic_Prefab.clear();
    cQuickEffect_LorwyckBloodWave::mStatic_Prefab.clear();
    // Without its template an effect is refused with a log line.
    EXPECT_EQ(cQuickEffect_LorwyckBlood::request({0, 0}, 1), nullptr);
}

// The hand emitter puts exactly one particle per request, spread by the emitter shape around the point, and leaves
// its object and the particles already out where they were.
TEST_F(QuickEffect, TheHandEmitterPutsOneParticlePerRequestAroundThePointAndClearsThemAll) {
    pf::Object* o = pf::Object::create("manualEmit");
    // The object stands away from both emission points, so a request that moved it would show.
    o->setPosition({1.0f, 1.0f});
    auto* ps = o->addComponent<pf::ParticleSystem>();
    // The system must not emit by itself, or the particle counts below would not match the
    // requests.
    ps->playOnAwake = false;
    ps->shape = pf::ParticleSystem::Shape::Circle;
    ps->radius = 0.5f;
    // The emitter is added after the particle system because it is expected to hold it already on
    // the next line.
    auto* emitter = o->addComponent<cQuickEffectManualEmit>();
    ASSERT_EQ(emitter->mParticleSystem, ps);
    // The flag is off until the first request, which turns it on; the loop checks it after each
    // one.
    EXPECT_FALSE(emitter->mEmissionParams.applyShapeToPosition);

    struct Case {
        // The particle's position has only x and y, so z is checked through the log line alone.
        float x, y, z;
        const char* line;
    };
    // The log shows one decimal. In the second row -3.25 lies exactly halfway and is rounded to
    // the even digit, giving -3.2 and not -3.3.
    const Case cases[] = {{12.0f, -4.5f, 0.0f, "spark at (12.0, -4.5, 0.0)"},
                          {-3.25f, 7.0f, 2.0f, "spark at (-3.2, 7.0, 2.0)"}};
    // The count runs on over both cases, as nothing is cleared between them: 1 after the first
    // request, 2 after the second.
    int n = 0;
    for (const Case& c : cases) {
        log.clear();
        emitter->requestEmit_Instance(c.x, c.y, c.z);
        ASSERT_EQ(ps->particleCount(), ++n) << c.line;
        // The newest particle is the last in the list.
        const pf::Vec2 at = ps->particles().back().position;
        // The shape's radius bounds the spread, with a little room for float rounding. For the
        // first case a particle at (12.3, -4.1) is hypot(0.3, 0.4) = 0.5 away and still passes.
        EXPECT_LE(std::hypot(at.x - c.x, at.y - c.y), 0.5f + 1e-4f) << c.line;
        EXPECT_EQ(log.countExactly(c.line), 1u) << log.text();
        EXPECT_TRUE(emitter->mEmissionParams.applyShapeToPosition);
        EXPECT_EQ(o->position(), (pf::Vec2{1.0f, 1.0f}));
    }
    // The second request must not have dragged the first particle along. Its point has y = -4.5,
    // hence the plus sign in the distance.
    const pf::Vec2 first = ps->particles().front().position;
    EXPECT_LE(std::hypot(first.x - 12.0f, first.y + 4.5f), 0.5f + 1e-4f) << "the first particle stayed at its point";
    emitter->clearAll();
    EXPECT_EQ(ps->particleCount(), 0);
}
