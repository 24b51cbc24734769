/*
 * Covers the animation helper, the sprite bank's sizing, and the spawn manager's start-up together
 * with the effects and icons it depends on. The animation tests drive an animator by hand,
 * advancing its time or reporting an end themselves, so nothing waits on a clock. The spawn
 * manager tests run against the game's real resource folder: init() fills static atlas pointers
 * and template paths, and the checks then read those statics or spawn through them. Because these
 * statics outlive a test, the fixture clears atlases before and after, and resets templates and
 * platform at the end.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambience/cQuickEffect_CrystalBean.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "ambience/cQuickEffect_DragonWing.h"
#include "ambience/cQuickEffect_LevelUp.h"
#include "ambience/cQuickEffect_LorwyckBlood.h"
#include "ambience/cQuickEffect_LorwyckBloodWave.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cQuickEffect_WaterRipple.h"
#include "ambience/cQuickEffect_WaterSplash.h"
#include "core/cGameSettings.h"
#include "core/cOrmetAnimationHelper.h"
#include "core/cSpawnManager.h"
#include "core/cSpriteBank.h"
#include "core/cUtil.h"
#include "platform/Animator.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Resources.h"
#include "platform/Templates.h"
#include "saves/cPlatform.h"
#include "support/LogCapture.h"

namespace {
// An animator with three states on layer 0. Each lasts one second, so time advanced in seconds is
// also the normalized time: 0.5 seconds gives 0.5.
class OrmetAnimation : public ::testing::Test {
protected:
    pf::Animator* animator = nullptr;
    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::Object* o = pf::Object::create("animated");
        animator = o->addComponent<pf::Animator>();
        // The order matters: idle goes in first and so becomes state 0 of the layer, which the
        // replay test looks up by index.
        for (const char* name : {"idle", "attack", "hurt"}) {
            pf::AnimationClip clip;
            clip.name = name;
            clip.length = 1;
            animator->addState(clip, 0);
        }
    }
    void TearDown() override { pf::App::shutdownForTest(); }
};
} // namespace

TEST_F(OrmetAnimation, AnUninterruptibleAnimationHoldsUntilFinishedThenTheQueueRuns) {
    cOrmetAnimationHelper h(animator);
    // As the checks here and in the next test show, the second argument skips an animation that is
    // already playing, the third locks it until finished, the fourth is the layer and the last
    // forces a restart.
    h.play("attack", false, true, 0, false);
    EXPECT_EQ(animator->currentState(0), "attack");
    h.play("idle", false, false, 0, false);
    EXPECT_EQ(animator->currentState(0), "attack") << "locked until finished";
    // The refused request must leave the helper's own record alone too, or it would disagree with
    // the animator.
    EXPECT_EQ(h.mCurrentlyPlayingAnimation, "attack");

    h.queue("hurt", 0);
    // The end is reported by hand. It releases the lock and starts the queued animation in the
    // same call.
    h.handleFinished();
    EXPECT_EQ(animator->currentState(0), "hurt");
    EXPECT_FALSE(h.mDoNotInteruptUntilFinished);
    // An empty name and layer -1 together mean that nothing is queued.
    EXPECT_TRUE(h.mQueuedAnimationName.empty());
    EXPECT_EQ(h.mQueuedLayer, -1);
    // The queued animation was started without a lock, so an ordinary request replaces it at once.
    h.play("idle", false, false, 0, false);
    EXPECT_EQ(animator->currentState(0), "idle");
}

TEST_F(OrmetAnimation, AlreadyPlayingReplayAndPause) {
    cOrmetAnimationHelper h(animator);
    h.play("idle", true, false, 0, false);
    // Moves to the middle of the clip, so a restart would show as a time of 0.
    animator->advance(0.5f);
    h.play("idle", true, false, 0, false);
    EXPECT_NEAR(animator->normalizedTime(0), 0.5f, 1e-4f) << "already playing: untouched";
    // Here the request is not skipped by the helper's own check, yet asking for the running state
    // does not rewind it.
    h.play("idle", false, false, 0, false);
    EXPECT_NEAR(animator->normalizedTime(0), 0.5f, 1e-4f) << "the same state keeps running";
    h.play("idle", false, false, 0, true);
    EXPECT_NEAR(animator->normalizedTime(0), 0.0f, 1e-4f) << "a forced replay starts over";
    // A state after the first: the replay passes through the layer's first state and ends on the one asked for.
    h.play("hurt", false, false, 0, false);
    // Time has to move away from 0 first, otherwise the forced replay could not be told from no
    // replay.
    animator->advance(0.4f);
    h.play("hurt", false, false, 0, true);
    EXPECT_EQ(animator->currentState(0), "hurt");
    EXPECT_NEAR(animator->normalizedTime(0), 0.0f, 1e-4f);
    EXPECT_EQ(animator->stateName(0, 0), "idle");
    // The three states have indexes 0 to 2, so 3 is just past the end and gives an empty name.
    EXPECT_EQ(animator->stateName(3, 0), "");
    h.play("idle", false, false, 0, false);

    // A speed other than the usual 1 proves that unpausing brings back the remembered value and
    // not a default.
    animator->speed = 1.5f;
    h.setPaused(true);
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_FALSE(animator->enabled());
    h.setPaused(false);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_TRUE(animator->enabled());

    // idle was started before the pause, so finding it still current shows that playQueued() had
    // nothing to start.
    h.queue("hurt", 0);
    h.clearQueue();
    h.playQueued();
    EXPECT_EQ(animator->currentState(0), "idle") << "a cleared queue plays nothing";
}

TEST(SpriteBank, TheEditorSizesBothArrays) {
    // The two arrays are read side by side by index, so one call has to give both the same length.
    cSpriteBank b;
    b.setSize_FromEditor(3);
    EXPECT_EQ(b.mSprites.size(), 3u);
    EXPECT_EQ(b.mNumVariationsHere.size(), 3u);
}

namespace {
// The cached atlases go, and with them the game's pointers to them, which a later test would otherwise read.
void clearAtlases() {
    pf::Atlas::clearCache();
    // These are plain pointers that clearing the cache does not touch. Any further atlas pointer
    // kept in cGameSettings has to join this list.
    for (pf::Atlas** a : {&cGameSettings::mSpriteAtlas_GameTerrain, &cGameSettings::mSpriteAtlas_GameEntity,
                          &cGameSettings::mSpriteAtlas_GameEntity_GUIOnly, &cGameSettings::mSpriteAtlas_GameMapObject,
                          &cGameSettings::mSpriteAtlas_GameItem, &cGameSettings::mSpriteAtlas_GUI,
                          &cGameSettings::mSpriteAtlas_GameAmbience, &cGameSettings::mSpriteAtlas_StatusIcons,
                          &cGameSettings::mSpriteAtlas_AbilityIcons, &cGameSettings::mSpriteAtlas_POIPreviews,
                          &cGameSettings::mSpriteAtlas_KeySprites})
        *a = nullptr;
}

// Runs against the game's own resources rather than made-up files, so a missing atlas or icon in
// the pack fails here.
class SpawnManager : public ::testing::Test {
protected:
    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        clearAtlases();
    }
    void TearDown() override {
        // One test switches the platform to Android. The setting is static, so it is put back here
        // even when that test stops early.
        cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
        pf::Templates::reset();
        clearAtlases();
        pf::App::shutdownForTest();
    }
};
} // namespace

TEST_F(SpawnManager, OneAtlasServesTerrainEntitiesItemsAndObjects) {
    ASSERT_TRUE(cSpawnManager::init());
    ASSERT_NE(cGameSettings::mSpriteAtlas_GameTerrain, nullptr);
    EXPECT_EQ(cGameSettings::mSpriteAtlas_GameTerrain->path(), "SpriteAtlas/terrain");
    // The pointers themselves are compared: items, entities and map objects share the terrain
    // atlas instead of each loading one.
    EXPECT_EQ(cGameSettings::mSpriteAtlas_GameItem, cGameSettings::mSpriteAtlas_GameTerrain);
    EXPECT_EQ(cGameSettings::mSpriteAtlas_GameEntity, cGameSettings::mSpriteAtlas_GameTerrain);
    EXPECT_EQ(cGameSettings::mSpriteAtlas_GameMapObject, cGameSettings::mSpriteAtlas_GameTerrain);
    EXPECT_EQ(cGameSettings::mSpriteAtlas_StatusIcons, cGameSettings::mSpriteAtlas_GUI);
    ASSERT_NE(cSpawnManager::mAssetBundleAll, nullptr);
    EXPECT_EQ(cSpawnManager::mAssetBundleAll->size(), 10u);
    // No bundle is ever loaded: unloading is harmless, twice.
    cSpawnManager::unloadAssetBundles();
    cSpawnManager::unloadAssetBundles();
    EXPECT_EQ(cSpawnManager::mAssetBundleCards, nullptr);
}

TEST_F(SpawnManager, PhonesHaveNoWindowCollectionAndAMissingTemplateStaysNone) {
    // Registered before init(), which looks templates up and keeps an empty path for a missing
    // one. With both present, an empty window collection on Android can only be due to the
    // platform.
    for (const char* path : {"Prefab/VM3/gui/_AB_PlayerWindowCollection", "Prefab/VM3/gui/_AB_mapHPBar"})
        pf::Templates::registerTemplate(path, [] { return pf::Object::create("t"); });
    cUtil::setPlatformType(cUtil::Platform::Android);
    cSpawnManager::init();
    EXPECT_EQ(cSpawnManager::mPrefab_GUI_PlayerWindowCollection, "");
    EXPECT_EQ(cSpawnManager::mPrefab_GUI_MapHPBar, "Prefab/VM3/gui/_AB_mapHPBar");

    // The second init() must work the paths out anew, so what the phone run left empty is filled
    // in.
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    cSpawnManager::init();
    EXPECT_EQ(cSpawnManager::mPrefab_GUI_PlayerWindowCollection, "Prefab/VM3/gui/_AB_PlayerWindowCollection");
    ASSERT_NE(cSpawnManager::spawnGUIMapHPBar(), nullptr);

    // An empty path stands for a missing template, and spawning from it gives null.
    cSpawnManager::mPrefab_PlayerHitDirection.clear();
    EXPECT_EQ(cSpawnManager::spawnPlayerHitDirection(), nullptr);
    EXPECT_EQ(cSpawnManager::getSprite_CardArtwork("no such card"), nullptr);
}

// Each one-shot effect class gets its template by path from the quick-effects folder, and every one of them is
// built in code, so a destroyed crate or a splash plays rather than logging a missing template.
TEST_F(SpawnManager, QuickEffectTemplatesGoIntoTheirClasses) {
    // Pairs a template name with the address of the static path that init() should fill. The
    // address is followed only after init() has run.
    struct Case {
        const char* name;
        std::string* field;
    };
    const Case cases[] = {
        {"DebrisBurst", &cQuickEffect_DebrisBurst::mStatic_Prefab},
        {"DragonWing", &cQuickEffect_DragonWing::mStatic_Prefab},
        {"CrystalBean", &cQuickEffect_CrystalBean::mStatic_Prefab},
        {"WaterRipple", &cQuickEffect_WaterRipple::mStatic_Prefab},
        {"WaterSplash", &cQuickEffect_WaterSplash::mStatic_Prefab},
        {"TeleportNPC_Appear", &cQuickEffect_TeleportNPC_Appear::mStatic_Prefab},
        {"Lorwyck_Blood", &cQuickEffect_LorwyckBlood::mStatic_Prefab},
        {"Lorwyck_Blood_Wave", &cQuickEffect_LorwyckBloodWave::mStatic_Prefab},
        {"LevelUpPlayer", &cQuickEffect_LevelUp::mStatic_Prefab},
    };
    // Starts listening before init(), so a missing template reported there is caught by the check
    // at the end as well.
    testsupport::LogCapture log;
    ASSERT_TRUE(cSpawnManager::init());
    for (const Case& c : cases)
        EXPECT_EQ(*c.field, fmt::format("{}{}", cSpawnManager::RESOURCEPATH_QUICKEFFECTS, c.name)) << c.name;
    // Effects left over from earlier tests are forgotten first, so the requests below start from a
    // clean state.
    cQuickEffect_DebrisBurst::resetAllForTest();
    cQuickEffect_WaterRipple::resetAllForTest();
    cQuickEffect_WaterSplash::resetAllForTest();
    // Three of the nine effects are really played, each at 1,2 so that the position can be checked
    // on the spawned object.
    const std::vector<cQuickEffect*> played = {cQuickEffect_DebrisBurst::request({1, 2}, nullptr, 3),
                                               cQuickEffect_WaterRipple::request({1, 2}, nullptr, 3),
                                               cQuickEffect_WaterSplash::request({1, 2}, nullptr, 3)};
    for (cQuickEffect* e : played) {
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->mParticleSystem, nullptr);
        EXPECT_TRUE(e->mParticleSystem->isPlaying());
        EXPECT_EQ(e->object()->position(), (pf::Vec2{1, 2}));
    }
    EXPECT_FALSE(log.contains("no template")) << log.text();
    // The objects go first and the classes are reset after them, so nothing they keep still refers
    // to a destroyed effect.
    pf::Object::destroyAllNow();
    cQuickEffect_DebrisBurst::resetAllForTest();
    cQuickEffect_WaterRipple::resetAllForTest();
    cQuickEffect_WaterSplash::resetAllForTest();
}

// The input hints and the platform object find their icons in the pack by the names the game uses.
TEST_F(SpawnManager, KeyAndButtonIconsAreInThePack) {
    for (const char* path : {"PC_KeyIcons/PC_MouseL", "PC_KeyIcons/PC_MouseR", "PC_KeyIcons/PC_C", "PC_KeyIcons/PC_E",
                             "PC_KeyIcons/PC_F", "PC_KeyIcons/PC_Q", "PC_KeyIcons/PC_Tab", "PC_KeyIcons/PC_M"}) {
        pf::Sprite* s = cUtil::sprite_LoadFromResources(path);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_FALSE(s->placeholder) << path;
    }
    cGameSettings::mSpriteAtlas_KeySprites = nullptr;
    // The order counts: the true round runs last, so its button set is the one in place for the
    // comparison after the loop.
    for (bool ps4 : {false, true}) {
        cPlatform::setKeySprites_PCXbox(ps4);
        for (pf::Sprite* s : {cPlatform::mSprite_Button_Cross, cPlatform::mSprite_Button_Start,
                              cPlatform::mSprite_Button_DPad_L, cPlatform::mSprite_Button_R2}) {
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(s->placeholder) << s->name;
        }
    }
    // With the second set active, the cross button must no longer be the Xbox A icon from the PC
    // atlas.
    EXPECT_NE(cPlatform::mSprite_Button_Cross,
              pf::Atlas::load("SpriteAtlas/keySpriteButtons_PCMobile")->find("buttonIcon_XboxOne_A"));
    cGameSettings::mSpriteAtlas_KeySprites = nullptr;
}
