// The scene features other games of the engine use, played through a level scene of the tests' own ("level_000",
// which this game does not have): the level load behind the fade, its map objects, characters and spawn point, the
// respawn and the level's temporary switches; the flying mount's beam over real ground; the turret's skeleton; the
// drawn background.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ambience/cAudioAmbienceManagerBH.h"
#include "ambience/cLightManager.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder_SideScroller.h"
#include "entities/cMount.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "platform/App.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/Scenes.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "platform/SortingGroup.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "support/LogCapture.h"
#include "support/SoundTables.h"
#include "world/DBBackground.h"
#include "world/DBLevel.h"
#include "world/DBMapObject.h"
#include "world/c2DSideScroller_Pieces.h"
#include "world/c2DSideScroller_Turret.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cUFOBeam.h"

namespace {

// Clips every rig of these tests answers to; each is short so a test can play one out.
const char* RIG_JSON = R"({
  "version": 1,
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {}}}},
  "animations": {
    "idle": {"duration": 1, "bones": {"root": {"rotate": [[0, 0], [1, 10]]}}},
    "open": {"duration": 0.5, "bones": {"root": {"rotate": [[0, 0], [0.5, 20]]}}},
    "close": {"duration": 0.5, "bones": {"root": {"rotate": [[0, 20], [0.5, 0]]}}},
    "show": {"duration": 0.5, "bones": {"root": {"scale": [[0, 0, 0], [0.5, 1, 1]]}}},
    "hide": {"duration": 0.5, "bones": {"root": {"scale": [[0, 1, 1], [0.5, 0, 0]]}}},
    "shoot": {"duration": 1, "bones": {"root": {"translate": [[0, 0, 0], [1, 0, -1]]}}}
  }
})";

// Parses the rig anew on each call. The caller owns the result, while the skeleton animations are
// handed just the raw pointer, so each test holds the data until after its App shutdown.
std::unique_ptr<pf::SkeletonData> makeRig() {
    std::string error;
    return pf::SkeletonData::fromJson("levelRig", RIG_JSON, error);
}

// Answers an empty string both for a null helper and for a track with nothing on it, so comparing
// with "" asks whether no clip plays at all.
const char* currentClip(cSpineHelper* h, int track = 0) {
    const pf::TrackEntry* e = h ? h->current(track) : nullptr;
    return e ? e->name().c_str() : "";
}

// Stands in for the game state, which ticks the fade every frame.
class FadeTicker : public pf::Component {
public:
    // The level request waits for the fade to reach black, so without this tick a requested load
    // would not come about however many frames ran.
    void update() override { cFadeManager::updateManual(); }
};

// The temporary switch the gate listens to. It goes into the gate record's mFlagInt1, and the
// switch test also sends number 3 to prove that a neighbour is ignored.
constexpr int FLAG_SWITCH = 2;
const pf::Vec2 GATE_AT{3, -2}, NPC_AT{5, -4}, SPAWN_AT{7, -3}, MOUNT_AT{-2, -1};
constexpr float LEVEL_CAMERA_SIZE = 6.5f;

// What the level's builder made, for the checks.
struct Level {
    pf::Object* gate = nullptr;
    cMapObject_SideScrollerLevelObject* gateRecord = nullptr;
    pf::Object* npc = nullptr;
    cEntityPlaceholder_SideScroller* npcRecord = nullptr;
    pf::Object* scenery = nullptr;
    // Counts runs of the builder: 0 shows that nothing has loaded yet, 1 that a request loaded the
    // scene a single time.
    int builds = 0;
};

// Sets up one registered level and a carried hero, but loads nothing: each test makes its own
// request and runs the frames. What the builder touches is static, because the registered lambda
// captures nothing and so has no fixture object to reach through.
class LevelScene : public ::testing::Test {
protected:
    static inline Level level;
    static inline pf::SkeletonData* rig = nullptr;
    // Made with the fixture and freed with it, so it is there before SetUp takes the raw pointer
    // and still there when TearDown shuts the scene objects down.
    std::unique_ptr<pf::SkeletonData> rigOwned = makeRig();
    cMapObjectData* gateType = nullptr;
    cEntity* hero = nullptr;

    void SetUp() override {
        pf::App::initHeadlessForTest();
        // The record is static and would otherwise carry the last test's build count and dead
        // pointers into this one.
        level = {};
        rig = rigOwned.get();
        pf::Object* ticker = pf::Object::create("fadeTicker");
        // The load replaces the scene while the fade is still under way, so the ticker has to
        // outlive the change or the fade would stop there.
        ticker->setKeepAcrossScenes(true);
        ticker->addComponent<FadeTicker>();
        // Room for two rows, of which row 0 is filled in. Level 7, asked for by the test of a
        // level without a scene, lies beyond both.
        DBLevel::setArraySize(2);
        // Three values of this row are checked after the load: the top-down type turns on the
        // rotation rule, the first colour's blue of 0.6 becomes the light overlay's darkness, and
        // the camera size becomes the base zoom.
        DBLevel::cr(0, DBLevel::BASETYPE_TOPDOWN, cColor{0.4f, 0.5f, 0.6f, 1}, cColor{1, 1, 1, 1}, "TestCellar", 0, 1,
                    true, LEVEL_CAMERA_SIZE, nullptr);
        // The call writes the new row's address into gateType, which the load test later compares
        // with the live gate's data.
        DBMapObject::cr(gateType, {}, DBMapObject::BASETYPE_GATE_LEVELTEMPORARY, "", "", true, true, false, 0, 0, 8, 0,
                        1, nullptr, "", "TestLevelGate", 0, 0, 0, 0, 0, false, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
        // The player's character is carried into the level.
        pf::Object* body = pf::Object::create("hero");
        body->setKeepAcrossScenes(true);
        hero = body->addComponent<cEntity>();
        hero->setAsPlayer();
        hero->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        // Far from the entry at (7, -3), so a hero who was moved and one who was left alone cannot
        // be mistaken for each other.
        hero->setOrmetPosition({40, -40});
        // Emptied first so that slot 0 holds the sole party member, whatever was in the list
        // before.
        cGameSaveParty::mPlayerEntitiesInGameSave = {};
        cGameSaveParty::mPlayerEntitiesInGameSave[0] = hero;
        // The hero is the camera's target, which is why the follow position is expected at the
        // spawn point once the hero has been put there.
        cCamera::followTarget_Add(hero);
        cLevelManager::levelScene_Register(0, [] { build(); });
    }
    // The party list and the camera's targets are static and hold the hero, so they are emptied
    // before the shutdown takes the hero away. The camera's own static values are reset last, for
    // the next test.
    void TearDown() override {
        cGameSaveParty::mPlayerEntitiesInGameSave = {};
        cCamera::followTargetEntity_ClearAll();
        pf::App::shutdownForTest();
        cCamera::resetAllForTest();
    }

    // Lays the scene out the way a level file would: plain objects with their records beside them,
    // none of them live yet. Making them live is left to the level load, which is what the tests
    // check.
    static void build() {
        ++level.builds;
        pf::Object::create("lighting")->addComponent<pf::LightOverlay>();
        pf::Object* camera = pf::Object::create("Main Camera");
        camera->addComponent<pf::Camera>();
        camera->addComponent<cCamera>();
        // Two entry markers: the last one placed is where the players start.
        pf::Object::create("LevelEntryPosition")->setPosition({1, 1});
        pf::Object::create("LevelEntryPosition")->setPosition(SPAWN_AT);

        level.gate = pf::Object::create("MapObjectInteractive");
        level.gate->setPosition(GATE_AT);
        level.gate->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
        // The skeleton sits on a child of the gate, and the map object has to find it there for
        // its mSpineHelper, which the switch test needs.
        pf::Object* rigObject = pf::Object::create("rig", level.gate);
        rigObject->addComponent<pf::SkeletonAnimation>(rig);
        // The map object already stands on the scene's object next to its record. The load is
        // expected to bring this very component to life and not to make another one.
        level.gate->addComponent<cMapObject>();
        level.gateRecord = level.gate->addComponent<cMapObject_SideScrollerLevelObject>();
        // Looked up by name because the row's number depends on how many map object rows were made
        // before it.
        level.gateRecord->mMapObjectIndex = DBMapObject::getFromName("TestLevelGate")->mIndexInContainer;
        level.gateRecord->mFlagInt1 = FLAG_SWITCH;

        level.npc = pf::Object::create("EntityNPC");
        level.npc->setPosition(NPC_AT);
        level.npc->addComponent<cEntity>();
        level.npcRecord = level.npc->addComponent<cEntityPlaceholder_SideScroller>();

        level.scenery = pf::Object::create("MapObjectStatic");
        level.scenery->setPosition({0, -6});
        level.scenery->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    }

    // Frames until the level scene is current, at most n; -1 if it never is.
    static int framesUntilLevel(int n) {
        for (int i = 1; i <= n; ++i) {
            pf::App::runFrames(1);
            if (pf::Scenes::current() == "Scenes/level_000") return i;
        }
        return -1;
    }
};

} // namespace

TEST_F(LevelScene, TheRequestFadesToBlackThenLoadsTheLevelAndMakesItsObjectsLive) {
    // What the last level left: its bounds and its background.
    cLevelBoundManager::set_TopLet({-1, 1});
    cBackgroundManager::mCurrentBackground = DBBackground::cr("outside_000");
    cLevelManager::loadMap_RequestWithFade(0, 1.0f);
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_MAPLOADING]) << "paused for the load";
    // The target holds the requested number while the fade runs and goes back to -1 once the level
    // is in, so 0 here means a pending request for level 0 and not "none".
    EXPECT_EQ(cLevelManager::mChangingMapWithFade_TargetLevelIndex, 0);
    pf::App::runFrames(30);
    EXPECT_EQ(level.builds, 0) << "nothing loads before the screen is black";
    // A second to black at speed 1; the action runs the frame after.
    const int frames = framesUntilLevel(60);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(level.builds, 1);

    EXPECT_EQ(cLevelManager::mCurrentLevelData, DBLevel::getSafe(0));
    EXPECT_EQ(cLevelManager::mCurrentLevelIndex, 0);
    EXPECT_EQ(cCamera::mBaseOrthographicSize, LEVEL_CAMERA_SIZE) << "the level's camera took its row's size";
    EXPECT_EQ(cCamera::mPercChanger_CameraZoom_BaseSize.mCurrent, LEVEL_CAMERA_SIZE);
    EXPECT_EQ(cLevelManager::mChangingMapWithFade_TargetLevelIndex, -1);
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_MAPLOADING]) << "the post-load cleared it";
    // The load leaves the screen black and waits to be told to go on. A level that cannot be found
    // is treated differently: there the fade back starts by itself.
    EXPECT_EQ(cFadeManager::mCurrentState, cFadeManager::STATE_FORCEDBLACK_WAITINGFORFURTHERINSTRUCTION);
    EXPECT_FALSE(cLevelBoundManager::mHasBeenSet) << "the last level's bounds went with it";
    EXPECT_EQ(cBackgroundManager::mCurrentBackground, nullptr);

    // The markers stand at (1, 1) and (7, -3) in that order, so the second one has to win.
    EXPECT_EQ(cLevelManager::mCurrentPlayerSpawnPosition, SPAWN_AT);
    pf::App::runFrames(1);
    EXPECT_EQ(pf::Object::find("LevelEntryPosition"), nullptr) << "the markers go once read";
    EXPECT_EQ(hero->object()->position(), SPAWN_AT) << "the carried character starts at the entry";
    // Compared exactly: a camera still easing towards the hero would be somewhere short of 7 after
    // this one frame.
    EXPECT_EQ(cCamera::mPercChanger_FollowX.mCurrent, SPAWN_AT.x) << "the camera jumped to its target";
    EXPECT_EQ(cCamera::mPercChanger_FollowY.mCurrent, SPAWN_AT.y);
    EXPECT_TRUE(cGameSettings::RULE_ENTITY_ROTATE_BASED_ON_YDIR) << "a top-down level";

    cMapObject* gate = level.gateRecord->mGeneratedMapObject;
    ASSERT_EQ(gate, level.gate->getComponent<cMapObject>());
    EXPECT_TRUE(gate->mIsActive);
    EXPECT_TRUE(level.gate->activeSelf());
    EXPECT_EQ(gate->mLinkedSideScrollerLevelObject, level.gateRecord);
    // A live map object is tied either to a map placeholder or, as here, to a level record, so
    // code that reads its state or flags has to work from the record when this link is null.
    EXPECT_EQ(gate->mLinkedPlaceholder, nullptr);
    EXPECT_EQ(gate->mMapObjectData, gateType);
    EXPECT_EQ(gate->getState(), cMapObjectPlaceholder::STATE_ALIVE);
    EXPECT_EQ(level.gateRecord->mCurrentState, cMapObjectPlaceholder::STATE_ALIVE) << "the state lives on the record";
    EXPECT_EQ(gate->getFlag_Int1(), FLAG_SWITCH);
    EXPECT_EQ(gate->getFlag_Int2(), -1) << "a level record has no second value";
    EXPECT_EQ(level.gate->position(), GATE_AT) << "a level object stays where the scene put it";
    // Drawing order comes from the height in the scene: -2 for the gate and -6 for the scenery
    // below, which gets its order too although it has no record and is no map object.
    EXPECT_EQ(level.gate->getComponent<pf::SpriteRenderer>()->sortingOrder(),
              cUtil::calcSortingOrderFromOrmetPosition(GATE_AT.y));
    EXPECT_EQ(level.scenery->getComponent<pf::SpriteRenderer>()->sortingOrder(),
              cUtil::calcSortingOrderFromOrmetPosition(-6));

    // The list holds the level's own character and not the carried hero, so index 0 is the NPC.
    // The respawn test relies on that.
    ASSERT_EQ(cLevelManager::mEntityList_cEntity.size(), 1u);
    cEntity* npc = cLevelManager::mEntityList_cEntity[0];
    EXPECT_EQ(npc, level.npc->getComponent<cEntity>());
    EXPECT_EQ(level.npcRecord->mGeneratedEntity, npc);
    EXPECT_TRUE(npc->mIsActive);
    // The place is noted when the character comes to life, and a respawn later puts it back there.
    EXPECT_EQ(level.npcRecord->mSpawnPoint, NPC_AT);
    ASSERT_NE(pf::LightOverlay::instance(), nullptr);
    EXPECT_FLOAT_EQ(pf::LightOverlay::instance()->darkness().b, 0.6f) << "the level's light";
}

TEST_F(LevelScene, ARespawnPutsEveryoneBackAndTheMountsToTheirStart) {
    cLevelManager::loadMap_RequestWithFade(0, 1.0f);
    // The whole fade lies within this wait, so it is longer than in the load test, which has
    // already run 30 frames before it starts counting.
    ASSERT_GT(framesUntilLevel(120), 0);
    // Made after the load, since an object not marked to be kept would not come through the scene
    // change.
    pf::Object* mountObject = pf::Object::create("PlayerMount");
    cMount* mount = mountObject->addComponent<cMount>();
    // The start is set apart from where the mount now stands, (9, 9), so the check shows that the
    // respawn reads the stored start.
    mount->mInitialSpawnPosition = MOUNT_AT;
    mountObject->setPosition({9, 9});
    cEntity* npc = cLevelManager::mEntityList_cEntity.at(0);
    npc->setOrmetPosition({20, -20});
    // Health and the dead flag are separate, and the respawn has to put both right: the flag
    // cleared and the health back at its full value, mStatTHP.
    npc->mStatHP_ = 0;
    npc->mIsDead = true;
    hero->setOrmetPosition({30, -30});

    // No frame runs between this call and the checks, so all of it, the camera's jump included,
    // has to be done when the call returns.
    cLevelManager::resetLevel_FromRespawn();
    EXPECT_EQ(npc->object()->position(), NPC_AT);
    EXPECT_FALSE(npc->mIsDead);
    EXPECT_FLOAT_EQ(npc->mStatHP_, npc->mStatTHP);
    EXPECT_EQ(hero->object()->position(), SPAWN_AT);
    EXPECT_EQ(mountObject->position(), MOUNT_AT);
    EXPECT_EQ(cCamera::mPercChanger_FollowX.mCurrent, SPAWN_AT.x);
}

TEST_F(LevelScene, TheLevelsGateFollowsItsTemporarySwitchOnly) {
    cLevelManager::loadMap_RequestWithFade(0, 1.0f);
    ASSERT_GT(framesUntilLevel(120), 0);
    cMapObject* gate = level.gateRecord->mGeneratedMapObject;
    ASSERT_TRUE(gate && gate->mSpineHelper);
    // These switches are local values and not rows of the switch table: the gate is matched by the
    // index they carry, 3 here against its own 2, and then follows their active flag.
    cSwitchData other;
    other.mIndexInDatabase = FLAG_SWITCH + 1;
    other.mIsActive = true;
    cLevelManager::sync_UpdateLevelFrom_LEVELTEMPORARY_SwitchChange(&other);
    EXPECT_STRNE(currentClip(gate->mSpineHelper), "open") << "another switch's change";
    cSwitchData own;
    own.mIndexInDatabase = FLAG_SWITCH;
    own.mIsActive = true;
    cLevelManager::sync_UpdateLevelFrom_LEVELTEMPORARY_SwitchChange(&own);
    EXPECT_STREQ(currentClip(gate->mSpineHelper), "open");
    own.mIsActive = false;
    cLevelManager::sync_UpdateLevelFrom_LEVELTEMPORARY_SwitchChange(&own);
    EXPECT_STREQ(currentClip(gate->mSpineHelper), "close");
    // Long enough for the half-second close clip to play out, so what is current afterwards is the
    // clip queued behind it.
    pf::App::runFrames(45);
    EXPECT_STREQ(currentClip(gate->mSpineHelper), "idle") << "idle queued behind the close";
}

TEST_F(LevelScene, ALevelWithoutASceneLeavesThePlayersWhereTheyAre) {
    // Opened before the request so that the line is caught in whichever frame it is written.
    testsupport::LogCapture log;
    cLevelManager::loadMap_RequestWithFade(7, 1.0f);
    pf::App::runFrames(90);
    EXPECT_EQ(log.countHolding("LEVEL NOT FOUND! Level=7 Scene=level_007"), 1u);
    EXPECT_EQ(pf::Scenes::current(), "");
    EXPECT_EQ(cLevelManager::mCurrentLevelData, nullptr);
    // The pause has to be lifted on this path as well, or the game would stand still in a level
    // that did not change.
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_MAPLOADING]);
    EXPECT_EQ(hero->object()->position(), (pf::Vec2{40, -40}));
    EXPECT_EQ(cFadeManager::mCurrentState, cFadeManager::STATE_FADE_FROMBLACK) << "the screen comes back";
}

// A level object has no map position: the per-frame work of a humming kind (ambience, spinners) must do without one.
TEST(LevelObject, AHummingLevelObjectRunsItsFramesWithoutAMapPosition) {
    pf::App::initHeadlessForTest();
    testsupport::LogCapture quiet; // the stand-in sound table's missing clips
    // The ambience channels play, so an ambience point would read where the object is.
    testsupport::soundTablesWithSources();
    cAudioAmbienceManagerBH::createInScene()->init();
    cMapObjectData* spinner = nullptr;
    DBMapObject::cr(spinner, {}, DBMapObject::BASETYPE_TRAP, "", "", true, false, false, 0, 0, 8, 1, 1, nullptr, "",
                    "TestLevelSpinner", 0, 0, 0, 0, DBMapObject::SUBTYPE_TRAP_ROTATINGSPINNERS, false,
                    DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
    // Set on the finished row and before the spawn, so the object hums from its first frame.
    spinner->mAudioAmbienceType = cAudioAmbienceManager::AMBIENCE_FIRELOOP;
    pf::Object* o = pf::Object::create("MapObjectInteractive");
    o->addComponent<cMapObject>();
    auto* record = o->addComponent<cMapObject_SideScrollerLevelObject>();
    record->mMapObjectIndex = DBMapObject::getFromName("TestLevelSpinner")->mIndexInContainer;
    // Called directly, with no level scene around it. The record gives the type, and the map
    // object on the same object is the one brought to life.
    cMapObject* m = cMapObject::container_SpawnNew(record);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mMapPosition, nullptr);
    // The frames are the test itself: ambience and spinner code that reached through the null map
    // position would crash in here.
    pf::App::runFrames(40);
    EXPECT_TRUE(m->mIsActive);
    // A type number the table lacks is refused and logged, and the object stays out.
    testsupport::LogCapture log;
    pf::Object* bad = pf::Object::create("MapObjectInteractive");
    bad->addComponent<cMapObject>();
    auto* badRecord = bad->addComponent<cMapObject_SideScrollerLevelObject>();
    badRecord->mMapObjectIndex = 99999;
    EXPECT_EQ(cMapObject::container_SpawnNew(badRecord), nullptr);
    EXPECT_EQ(log.countHolding("LEVEL OBJECT TYPE NOT FOUND!"), 1u);
    // A refused record keeps no link, and its map object stays inactive, so nothing half made is
    // left for the frames to run.
    EXPECT_EQ(badRecord->mGeneratedMapObject, nullptr);
    EXPECT_FALSE(bad->getComponent<cMapObject>()->mIsActive);
    pf::App::shutdownForTest();
}

// A level's own switch and gate show their temporary switch when they come into view: the gate opens at the end
// of its clip and stands open, or stands closed and idles; a switch the level lacks leaves them as they were.
TEST(LevelObject, LevelTemporaryKindsComeIntoViewAsTheirSwitchStands) {
    pf::App::initHeadlessForTest();
    const std::unique_ptr<pf::SkeletonData> rigOwned = makeRig();
    // The switch table is static and outlives the App. If it was empty before this test it is
    // emptied again at the end, so later tests find no temporary switches they did not make.
    const bool hadTemporarySwitches = !DBSwitch::mData_LevelTemporary.empty();
    // Three level-temporary switches, numbers 0 to 2. The cases use 1 and 2, which exist, and 7,
    // which does not.
    DBSwitch::setArraySize(0, 3);
    cMapObjectData* gateType = nullptr;
    cMapObjectData* switchType = nullptr;
    DBMapObject::cr(gateType, {}, DBMapObject::BASETYPE_GATE_LEVELTEMPORARY, "", "", true, true, false, 0, 0, 8, 0, 1,
                    nullptr, "", "TestTemporaryGate", 0, 0, 0, 0, 0, false, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
    DBMapObject::cr(switchType, {}, DBMapObject::BASETYPE_SWITCH_LEVELTEMPORARY, "", "", true, true, false, 0, 0, 8, 0,
                    1, nullptr, "", "TestTemporarySwitch", 0, 0, 0, 0, 0, false, DBMapObject::FLIPTYPE_ORIGINAL_ONLY);
    struct Case {
        const cMapObjectData* type;
        int flag;
        bool active;
        const char* clip;
        int state;
    };
    // An open gate counts as inactive, while a switch stays alive whether it is on or off. That is
    // why the two kinds expect different states for the same "open" clip.
    const int alive = cMapObjectPlaceholder::STATE_ALIVE, open = cMapObjectPlaceholder::STATE_INACTIVE;
    for (const Case& c : {Case{gateType, 1, true, "open", open}, Case{gateType, 1, false, "idle", alive},
                          Case{gateType, 7, true, "", alive}, Case{switchType, 2, true, "open", alive},
                          Case{switchType, 2, false, "idle", alive}, Case{switchType, 7, false, "", alive}}) {
        SCOPED_TRACE(c.type->mName + " switch " + std::to_string(c.flag) + (c.active ? " on" : " off"));
        // Set before the spawn, because the object takes its look from the switch as it comes into
        // view. For number 7 there is no row to set, and the case expects no clip and an untouched
        // state.
        if (cSwitchData* s = DBSwitch::getSafe_LevelTemporary(c.flag)) s->mIsActive = c.active;
        pf::Object* o = pf::Object::create("MapObjectInteractive");
        pf::Object::create("rig", o)->addComponent<pf::SkeletonAnimation>(rigOwned.get());
        o->addComponent<cMapObject>();
        auto* record = o->addComponent<cMapObject_SideScrollerLevelObject>();
        record->mMapObjectIndex = c.type->mIndexInContainer;
        record->mFlagInt1 = c.flag;
        cMapObject* m = cMapObject::container_SpawnNew(record);
        ASSERT_TRUE(m && m->mSpineHelper);
        EXPECT_STREQ(currentClip(m->mSpineHelper), c.clip);
        EXPECT_EQ(record->mCurrentState, c.state);
        // Being on the "open" clip is not enough: an object that starts the clip now would be seen
        // opening as the player arrives, so the entry must already be complete.
        if (std::string(c.clip) == "open") {
            const pf::TrackEntry* e = m->mSpineHelper->current(0);
            EXPECT_TRUE(e->isComplete()) << "shown at the end of its clip";
        }
    }
    if (!hadTemporarySwitches) DBSwitch::mData_LevelTemporary.clear();
    pf::App::shutdownForTest();
}

// ---- The flying mount's beam ----------------------------------------------------------------------------------

namespace {
class BeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::App::initHeadlessForTest();
        cGameSettings::init(); // the game's collision layers and the ground mask
    }
    void TearDown() override {
        // It points at a player that lived inside the test's body and is gone by now, so it must
        // not be left for the shutdown or the next test.
        cPlayer::mMainPlayer = nullptr;
        pf::App::shutdownForTest();
    }
};
} // namespace

TEST_F(BeamTest, TheBeamReachesDownToTheGroundBelowIt) {
    // A wall collider whose top is 6 units below the beam's top.
    pf::Object* ground = pf::Object::create("ground");
    ground->setLayer(cGameSettings::LAYER_TERRAIN_WALL);
    // The centre is at -7 and the box is 2 high, so its top lies at -6, which is 6 below the
    // beam's start at 0.
    ground->setPosition({0, -7});
    ground->addComponent<pf::Rigidbody>(pf::BodyType::Static);
    ground->addComponent<pf::BoxCollider>(pf::Vec2{10, 2});

    static auto beamPicture = pf::Texture32::create(4, 32, {255, 255, 255, 255});
    // The pivot is at the top centre, so a larger vertical scale makes the beam grow downwards
    // while its top stays put.
    static pf::Sprite* beamSprite = beamPicture->createSprite({0, 0, 4, 32}, {0.5f, 1}, 16, "beam");
    pf::Object* o = pf::Object::create("ufoBeam");
    o->addComponent<pf::ParticleSystem>();
    pf::Object::create("particleBottomL", o)->addComponent<pf::ParticleSystem>();
    pf::Object::create("particleBottomR", o)->addComponent<pf::ParticleSystem>();
    pf::Object* beamObject = pf::Object::create("beam", o);
    beamObject->addComponent<pf::SpriteRenderer>(beamSprite);
    beamObject->addComponent<pf::BoxCollider>(pf::Vec2{1, 1})->setIsTrigger(true);
    // Added last: the beam reads its sprite's height as it is added, so the child with the picture
    // has to be there already.
    auto* beam = o->addComponent<cUFOBeam>();
    EXPECT_FLOAT_EQ(beam->mOriginalBeamHeight, 2) << "32 pixels at 16 a unit";
    pf::App::runFrames(1);

    cPlayer seat(0);
    cPlayer::mMainPlayer = &seat;
    testsupport::LogCapture log; // the active mount's developer line, every frame
    beam->setShouldBeOn(true);
    // Each round aims the beam first and then runs a frame. The target is exact, 6 / 2 = 3, while
    // the scale eases towards it, which is why the scale is checked more loosely.
    for (int i = 0; i < 60; ++i) {
        beam->updateManual(true);
        pf::App::runFrames(1);
    }
    EXPECT_NEAR(beam->mPercChanger_ScaleY.mTarget, 3, 1e-3f) << "6 units of reach over a 2-unit sprite";
    EXPECT_NEAR(beamObject->localScale().y, 3, 0.05f);
    EXPECT_NEAR(o->findChild("particleBottomL")->localPosition().y, -6, 0.1f) << "the bottom particles on the ground";
    EXPECT_NEAR(o->findChild("particleBottomR")->localPosition().y, -6, 0.1f);

    // Without the mount's flight the beam draws back up.
    for (int i = 0; i < 60; ++i) {
        beam->updateManual(false);
        pf::App::runFrames(1);
    }
    // Nobody called setShouldBeOn(false): the update without flight switches the beam off by
    // itself.
    EXPECT_FALSE(beam->mShouldBeOn);
    EXPECT_NEAR(beamObject->localScale().y, 0, 0.05f);
}

// ---- The turret's skeleton ------------------------------------------------------------------------------------

TEST(LevelTurret, ATurretWithASkeletonPlaysItsClipsInsteadOfHiding) {
    pf::App::initHeadlessForTest();
    auto rigData = makeRig();
    pf::Object* o = pf::Object::create("turret");
    pf::Object::create("barrel", o)->setLocalPosition({0, 1});
    pf::Object* spine = pf::Object::create("spine", o);
    spine->addComponent<pf::SkeletonAnimation>(rigData.get());
    // The skeleton's object is handed over as the turret is added, and that choice decides how it
    // hides: by playing a clip, with its object left active so that the clip can be seen.
    auto* t = o->addComponent<c2DSideScroller_Turret>(spine);
    ASSERT_NE(t->mSpineHelper_Turret, nullptr);
    EXPECT_TRUE(o->activeSelf()) << "a skeleton hides by its clip";
    EXPECT_STREQ(currentClip(t->mSpineHelper_Turret), "hide");
    t->setActive(true, false);
    EXPECT_STREQ(currentClip(t->mSpineHelper_Turret), "show");
    t->anim_PlayShoot();
    EXPECT_STREQ(currentClip(t->mSpineHelper_Turret), "shoot");
    EXPECT_FLOAT_EQ(t->mSpineHelper_Turret->current(0)->timeScale(), 10) << "a shot plays fast";
    // The clip is one second long and runs at ten times the speed, so it is over after a tenth of
    // a second, well within these frames.
    pf::App::runFrames(12);
    EXPECT_STREQ(currentClip(t->mSpineHelper_Turret), "idle") << "back to idle after the shot";
    t->setActive(false, true);
    EXPECT_STREQ(currentClip(t->mSpineHelper_Turret), "hide");
    EXPECT_TRUE(o->activeSelf());
    pf::App::shutdownForTest();
}

// ---- The drawn background -------------------------------------------------------------------------------------

TEST(LevelBackground, ARowsPictureFillsTheViewAndAMissingOneIsLogged) {
    pf::App::initHeadlessForTest();
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    // The view's size in units, which the picture is measured against below: 20 wide and 11.25
    // high.
    cUtil::mOrmetW = 20;
    cUtil::mOrmetH = 11.25f;
    pf::Object* o = pf::Object::create("BackgroundSpriteRenderer");
    // The test does not pass this renderer to the background manager, which has to find it in the
    // scene by itself.
    auto* r = o->addComponent<pf::SpriteRenderer>();
    DBBackground::setArraySize(4);
    DBBackground::cr("outside_000");
    DBBackground::cr("stairway_000");
    DBBackground::cr("no_such_picture");
    struct Case {
        int row;
        bool drawn;
    };
    // The row without a picture comes last on purpose: the renderer is on and showing the row
    // before it, so finding it off proves that the failed load turned it off.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.row);
        // A new capture for each row, so the count of 1 belongs to the last row alone and the
        // drawn ones must log nothing.
        testsupport::LogCapture log;
        cBackgroundManager::setBackground(DBBackground::getSafe(c.row), false);
        EXPECT_EQ(cBackgroundManager::mSpriteRenderer, r);
        EXPECT_EQ(log.countHolding("BACKGROUND FILE NOT FOUND! Path=no_such_picture"), c.drawn ? 0u : 1u);
        EXPECT_EQ(r->enabled(), c.drawn);
        if (!c.drawn) continue;
        ASSERT_NE(r->sprite(), nullptr);
        EXPECT_FALSE(r->sprite()->placeholder);
        // The picture covers the whole view.
        const pf::Rectf bounds = r->worldBounds();
        EXPECT_GE(bounds.w + 1e-3f, cUtil::mOrmetW);
        EXPECT_GE(bounds.h + 1e-3f, cUtil::mOrmetH);
    }
    EXPECT_NE(DBBackground::getSafe(0), nullptr);
    // Null is a valid request and means no background; the manager then forgets the row it held.
    cBackgroundManager::setBackground(nullptr, false);
    EXPECT_EQ(cBackgroundManager::mCurrentBackground, nullptr);
    pf::App::shutdownForTest();
}
