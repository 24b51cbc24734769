// The game state's per-frame order and enter-game sequence, and the three resets, each as an ordered log.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "rules/cGameChanger.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../world/WorldFixture.h"
#include "ambience/cCloud_2DRPG.h"
#include "ambience/cLightManager.h"
#include "ambience/cQuickEffectTemplates.h"
#include "ambience/cQuickEffect_CrystalBean.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "ambience/cQuickEffect_DragonWing.h"
#include "ambience/cQuickEffect_LevelUp.h"
#include "ambience/cQuickEffect_LorwyckBlood.h"
#include "ambience/cQuickEffect_LorwyckBloodWave.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cQuickEffect_WaterRipple.h"
#include "ambience/cQuickEffect_WaterSplash.h"
#include "ambience/cWeatherManager.h"
#include "app/api/cResetManager.h"
#include "app/cAppState_Game.h"
#include "app/cAppState_MainMenu.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "combat/DBProjectile.h"
#include "combat/cProjectile.h"
#include "combat/cSummonManager.h"
#include "content/DBEntityBH.h"
#include "content/DBFactionBH.h"
#include "content/DBMapObjectBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cSpawnManager.h"
#include "core/cStepTrace.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "story/cDialogueManager.h"
#include "ui/hud/cWindow_BossHP.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/PresenterSetUp.h"
#include "world/cCamera.h"
#include "world/cMapObject.h"
#include "world/cMapPresenter.h"
#include "world/cWorldTemplates.h"

namespace {
// The log that the tests compare against. The fixture's listener appends to it, and a test that
// checks several phases clears it in between, so each comparison sees one phase. It sits at file
// scope because that listener captures nothing.
std::vector<std::string> gSteps;

// Gives the tests a headless app, an empty step log and a listener that fills it. Code under test
// reports its steps through cStepTrace, so a test runs one call and then compares gSteps, whole or
// filtered by prefix, with the expected order. Much of the state involved is static and outlives a
// test, which is why so many tests put flags and pointers back by hand.
class GameStateTest : public WorldTest {
protected:
    // The base set-up runs first. The log is emptied before the listener is attached, so steps
    // reported during the preparation do not appear in a test's log. The listener makes a
    // std::string of the view it gets, because a view does not keep its text alive.
    void SetUp() override {
        WorldTest::SetUp();
        pf::App::initHeadlessForTest();
        dropLiveMapObjectsForTest();
        gSteps.clear();
        cStepTrace::setListener([](std::string_view s) { gSteps.emplace_back(s); });
    }
    // The trace is reset first, before the core, the seats and the app are taken down. One test's
    // listener holds references to its own local variables, and those are gone by the time this
    // runs.
    void TearDown() override {
        cStepTrace::resetAllForTest();
        cCore::resetAllForTest();
        cPlayer::staticContainer_Clear();
        pf::App::shutdownForTest();
    }
    // Needed by tests that load a map or enter the game. The templates are registered and the
    // three prefab paths and the view size are set before the presenter is created and
    // initialised. The paths are built from the same template names that the registration
    // provides.
    static void startPresenter() {
        cWorldTemplates::registerAll();
        cSpawnManager::mPrefab_MapTile =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPTILE);
        cSpawnManager::mPrefab_MapLOSShadow =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPLOSSHADOW);
        cSpawnManager::mPrefab_MapWallShadow =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPWALLSHADOW);
        // The product 12 * 16 is the integer 192; dividing by 9.0f makes it a float, so the view
        // is about 21.33 wide and 12 high, a 16:9 shape. Without the f suffix or a decimal point
        // the division would cut the width to 21.
        cUtil::setOrmetCameraWH(12 * 16 / 9.0f, 12);
        cMapPresenter::createInScene();
        cMapPresenter::init();
    }
    // Returns copies of the matching steps in the order they were logged. Calling rfind with
    // position 0 tests the start of the string and nothing further on, so "exit:" matches
    // "exit:card game" but not "scene:seats prepare".
    static std::vector<std::string> onlyWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& s : gSteps)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }
};
} // namespace

// The first frame: opened without the splash ever having run, the state hands over to the splash and
// removes itself; otherwise it becomes the current state and waits hidden for the camera.
TEST_F(GameStateTest, TakingOverGoesThroughTheSplashFirst) {
    for (bool splashRan : {false, true}) {
        SCOPED_TRACE(splashRan);
        // Emptied in both passes: the first pass leaves a request for the splash behind, and the
        // second expects that no scene was asked for.
        cUtil::mLastSceneLoadRequested.clear();
        cAppStatus::mHasSplashBeenInit = splashRan;
        // A stale request is planted so that the check after the frame proves that taking over
        // clears it, on the way to the splash as well as when the state stays.
        cAppState_Game::mReturnToMainMenuRequested = true;
        pf::Object* o = pf::Object::create("AppState_Game");
        o->addComponent<cAppState_Game>();
        pf::App::runFrames(1);
        EXPECT_FALSE(cAppState_Game::mReturnToMainMenuRequested);
        // Looked up again rather than kept from addComponent: in the pass without the splash the
        // component has removed itself, and an old pointer would say nothing about that.
        auto* state = o->getComponent<cAppState_Game>();
        if (!splashRan) {
            EXPECT_NE(cUtil::mLastSceneLoadRequested.find(cGameSettings::SPLASH_SCENENAME), std::string::npos);
            EXPECT_EQ(state, nullptr);
        } else {
            ASSERT_NE(state, nullptr);
            EXPECT_EQ(cCore::mAppState_Current, state);
            EXPECT_EQ(cAppState_Game::mSpecificClassInstance, state);
            EXPECT_TRUE(state->isHidden());
            EXPECT_TRUE(cUtil::mLastSceneLoadRequested.empty());
        }
        pf::Object::destroy(o);
        pf::App::runFrames(1);
    }
    // The flag is static, and the second pass left it true, so it is put back for the tests that
    // follow.
    cAppStatus::mHasSplashBeenInit = false;
}

// The twenty-two are the two early returns, for hidden and for a pending return to the menu,
// followed by the twenty logged steps listed below. The whole log is compared, so a missing, extra
// or swapped step fails. updateManual is called directly, without running an app frame, which
// keeps other steps out of the log.
TEST_F(GameStateTest, PerFrameOrderIsTheFixedTwentyTwoSteps) {
    pf::Object* o = pf::Object::create("AppState_Game");
    auto* state = o->addComponent<cAppState_Game>();
    // Steps 1 and 2: hidden returns at once; a pending return to the menu leaves instead of ticking.
    state->setHidden(true);
    state->updateManual();
    EXPECT_TRUE(gSteps.empty());
    state->setHidden(false);
    state->updateManual();
    const std::vector<std::string> want = {"game:cGameTimer::updateManual",
                                           "game:cGameSaveManager::autoSave_Update",
                                           "game:cMapManager::updateManual",
                                           "game:cLightManager::updateManual",
                                           "game:cDialogueManager::updateManual",
                                           "game:cGlitchManager::updateManual",
                                           "game:cRecipeActivity::updateStatic",
                                           "game:cSummonManager::updateManual",
                                           "game:cWindow_DialogueBox::updateManual2",
                                           "game:cUtil::updateTimePlayedGame",
                                           "game:cCardGameManager::updateManual",
                                           "game:cWindow_Message::updateManual2",
                                           "game:cWindow_Hotbar::updateManual2",
                                           "game:saving indicator, minimap, joypad window",
                                           "game:cFadeManager::updateManual",
                                           "game:DBPOI::updateManual",
                                           "game:DBCharacter::updateManual",
                                           "game:cTimeOfDayManager::updateManual",
                                           "game:cPathFinding_2DTopDown::updateManual",
                                           "game:cFishingGameManager::updateManual"};
    EXPECT_EQ(gSteps, want);

    // The twenty steps of the normal tick must go, or the check that no "game:" step ran would
    // find them.
    gSteps.clear();
    cAppState_Game::mReturnToMainMenuRequested = true;
    state->updateManual();
    EXPECT_FALSE(cAppState_Game::mReturnToMainMenuRequested);
    EXPECT_TRUE(onlyWith("game:").empty()); // nothing of the per-frame list ran
    // Nine counts the exit reset's own steps. The map-load steps nested inside it and "scene:seats
    // prepare" carry other prefixes and are left out; the full sequence is checked in the next
    // test.
    EXPECT_EQ(onlyWith("exit:").size(), 9u);
    EXPECT_NE(cUtil::mLastSceneLoadRequested.find(cGameSettings::SCENENAME_MAINMENU), std::string::npos);
}

// Runs the three resets one after another and clears the log between them, as each is compared
// with a complete list. The map-load list is kept in a variable because the exit reset contains
// it.
TEST_F(GameStateTest, ResetsRunInTheirFixedOrder) {
    cResetManager::reset_PrepareForNewGame();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"newgame:modes", "newgame:tables",
                                                "newgame:fishing, weather, rule flags, tutorials, achievements",
                                                "newgame:timers, mini-bosses, portals, crafts, log, effects",
                                                "newgame:summons, fishing, non-player entities"}));
    gSteps.clear();
    cResetManager::reset_PrepareForNewMapLoad(nullptr);
    const std::vector<std::string> mapLoad = {"mapload:entities",
                                              "mapload:map objects",
                                              "mapload:items, texts, projectiles, bars, clouds",
                                              "mapload:seat input and drag and drop",
                                              "mapload:map data",
                                              "mapload:difficulty",
                                              "mapload:dialogue choice",
                                              "mapload:one-shot effects",
                                              "mapload:summons and fishing"};
    EXPECT_EQ(gSteps, mapLoad);
    gSteps.clear();
    cResetManager::reset_PrepareExitGameAndReturnToMainMenu();
    // The exit reset runs the whole map-load reset within its second step, so the expected log is
    // built in three parts: 2 entries, then the 9 of the map load, then 8 more, 19 in all. A step
    // added to the map load therefore needs adding to one list here, not two.
    std::vector<std::string> exit = {"exit:player mounts and parties", "exit:map load reset"};
    exit.insert(exit.end(), mapLoad.begin(), mapLoad.end());
    for (const char* s :
         {"exit:seats scene change", "scene:seats prepare",
          "exit:ambience, backgrounds, dialogue, glitch, presenter, windows", "exit:ground items, camera, portals",
          "exit:places, crafts, log, rule flags", "exit:boss bar, effects", "exit:two-player mode", "exit:card game"})
        exit.emplace_back(s);
    EXPECT_EQ(gSteps, exit);
}

TEST_F(GameStateTest, NewGameResetTurnsTheModesOff) {
    // All three modes and the speedrun minutes are given values other than the expected ones
    // first, so the checks cannot pass on defaults. The combined condition below is false just
    // when all three modes are off.
    cGameSettings::MODE_HARDMODE = cGameSettings::MODE_ROGUELIKE = cGameSettings::MODE_SPEEDRUN = true;
    cGameSettings::SPEEDRUN_TIME_M = 12;
    cResetManager::reset_PrepareForNewGame();
    EXPECT_FALSE(cGameSettings::MODE_HARDMODE || cGameSettings::MODE_ROGUELIKE || cGameSettings::MODE_SPEEDRUN);
    EXPECT_EQ(cGameSettings::SPEEDRUN_TIME_M, 0);
}

// What each reset leaves behind, beyond the order of its steps.
TEST_F(GameStateTest, ResetsClearTheStateTheirStepsName) {
    // These locals serve as targets for static pointers, so those pointers must be cleared before
    // the function returns. The exit case, which runs last, clears the boss pointer, and the
    // summon list is cleared again at the end.
    cWindow_BossHP bossBar;
    cEntity boss;
    cEntityPlaceholder summoned;
    cQuickEffectTemplates::registerAll();
    cQuickEffect_DebrisBurst::resetAllForTest();
    cQuickEffect_DebrisBurst::mStatic_Prefab = fmt::format("{}DebrisBurst", cSpawnManager::RESOURCEPATH_QUICKEFFECTS);
    cQuickEffect_DebrisBurst* burst = cQuickEffect_DebrisBurst::request({0, 0}, nullptr, 0);
    ASSERT_NE(burst, nullptr);
    // The platform object is fetched while the burst is known to be there; the effect check reads
    // its active state after each reset.
    pf::Object* burstObject = burst->object();
    DBProjectile::setArraySize(4, 2, "Prefab/VM3/projectile/projectile");
    // A borrowed pointer to the first projectile pool, which DBProjectile owns. It is used until
    // the last case is done, so DBProjectile is reset after the loop and not inside it.
    cUniquePrefabData* projectilePool = DBProjectile::mUniquePrefabData[0].get();
    // Puts all eight pieces of state into a used condition. It runs before each case, because the
    // reset of the case before has already cleared some of them and the next one would otherwise
    // have nothing to prove.
    auto dirty = [&] {
        cWindow_BossHP::mCurrentlySyncedBossEntity = &boss;
        burst->setActive(true);
        cWeatherManager::mCurrentState_Static = cWeatherManager::STATE_SNOWING;
        // The entry in slot 1 goes with a total of 2, so that it lies within the counted range.
        // The check wants both the total at zero and the slot empty.
        cSummonManager::mStaticArray[1] = &summoned;
        cSummonManager::mTotal_Current = 2;
        projectilePool->mMapPresenterTotalInUse = 3;
        cCloud_2DRPG::mStaticArrayTotalInUse = 4;
        cDialogueManager::mChoice_IsActive = true;
        cCardGameManager::mHasFullyInit_ThisGameSaveStateSession = true;
    };
    // True means that the reset must clear the state, false that it must leave it as dirty() set
    // it. Both directions are checked, so a reset that clears too much fails as well.
    struct Expect {
        bool weather, summons, projectiles, clouds, choice, cardGame, bossBar, effects;
    };
    // Summons and effects go in all three resets. Weather goes in the new game alone, and the card
    // game and the boss bar in the exit alone. The exit row otherwise matches the map-load row,
    // since the exit runs that reset inside itself.
    const std::vector<std::pair<const char*, Expect>> cases = {
        {"new game", {true, true, false, false, false, false, false, true}},
        {"map load", {false, true, true, true, true, false, false, true}},
        {"exit", {false, true, true, true, true, true, true, true}},
    };
    for (const auto& [name, want] : cases) {
        SCOPED_TRACE(name);
        dirty();
        if (std::string(name) == "new game")
            cResetManager::reset_PrepareForNewGame();
        else if (std::string(name) == "map load")
            cResetManager::reset_PrepareForNewMapLoad(nullptr);
        else
            cResetManager::reset_PrepareExitGameAndReturnToMainMenu();
        // The left side asks whether the state is back at its cleared value, and that answer must
        // equal the table's. After a map load the weather is still snowing, so the left side is
        // false and matches the false in the table.
        EXPECT_EQ(cWeatherManager::mCurrentState_Static == cWeatherManager::STATE_NORMAL, want.weather);
        EXPECT_EQ(cSummonManager::mTotal_Current == 0 && !cSummonManager::mStaticArray[1], want.summons);
        EXPECT_EQ(projectilePool->mMapPresenterTotalInUse == 0, want.projectiles);
        EXPECT_EQ(cCloud_2DRPG::mStaticArrayTotalInUse == 0, want.clouds);
        EXPECT_EQ(!cDialogueManager::mChoice_IsActive, want.choice);
        EXPECT_EQ(!cCardGameManager::mHasFullyInit_ThisGameSaveStateSession, want.cardGame);
        EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity == nullptr, want.bossBar);
        EXPECT_EQ(!burstObject->activeSelf(), want.effects);
    }
    cQuickEffect_DebrisBurst::mStatic_Prefab.clear();
    cQuickEffect_DebrisBurst::resetAllForTest();
    // The exit case leaves the snow in place, so the weather has to be set back by hand here. The
    // statics around it are restored for the same reason: they would carry over into later tests.
    cWeatherManager::mCurrentState_Static = cWeatherManager::STATE_NORMAL;
    cSummonManager::reset_ClearAll_DoesntKillEntities_ONLYuseWhenClearningMap();
    DBProjectile::resetAllForTest();
    cCloud_2DRPG::mStaticArrayTotalInUse = 0;
    cDialogueManager::mChoice_IsActive = false;
    cCardGameManager::mHasFullyInit_ThisGameSaveStateSession = false;
}

namespace {
// A map load hides the effects that belong to the map left behind; the level-up burst, the story's two blood effects
// and the water splash play out over it.
struct EffectKind {
    // Hides the effect's class behind two functions, so that nine unrelated types can stand in one
    // array and be played, checked and cleaned up by the same loops.
    std::string_view name;
    std::function<cQuickEffect*()> play;
    std::function<void()> forget;
    bool hiddenByMapLoad;
};
// Fills the record for class K, which must offer KIND_NAME, mStatic_Prefab, resetAllForTest and
// request. The play function resets the kind before it sets the prefab path and asks for an
// effect. The lambda keeps templateName as a bare pointer, so the text must outlive the record;
// the string literals passed below do.
template <class K> EffectKind effectKind(const char* templateName, bool hiddenByMapLoad) {
    return {K::KIND_NAME,
            [templateName] {
                K::resetAllForTest();
                K::mStatic_Prefab = fmt::format("{}{}", cSpawnManager::RESOURCEPATH_QUICKEFFECTS, templateName);
                return K::request({0, 0}, nullptr, 0);
            },
            [] {
                K::mStatic_Prefab.clear();
                K::resetAllForTest();
            },
            hiddenByMapLoad};
}
} // namespace

TEST_F(GameStateTest, TheMapLoadResetHidesFiveOfTheNineEffectKinds) {
    cQuickEffectTemplates::registerAll();
    const EffectKind kinds[] = {effectKind<cQuickEffect_CrystalBean>("CrystalBean", true),
                                effectKind<cQuickEffect_DebrisBurst>("DebrisBurst", true),
                                effectKind<cQuickEffect_DragonWing>("DragonWing", true),
                                effectKind<cQuickEffect_LevelUp>("LevelUpPlayer", false),
                                effectKind<cQuickEffect_LorwyckBlood>("Lorwyck_Blood", false),
                                effectKind<cQuickEffect_LorwyckBloodWave>("Lorwyck_Blood_Wave", false),
                                effectKind<cQuickEffect_TeleportNPC_Appear>("TeleportNPC_Appear", true),
                                effectKind<cQuickEffect_WaterRipple>("WaterRipple", true),
                                effectKind<cQuickEffect_WaterSplash>("WaterSplash", false)};
    // Holds the effects in the order of the kinds array, so that index i means the same kind in
    // both when the results are checked.
    std::vector<cQuickEffect*> played;
    for (const EffectKind& k : kinds) {
        played.push_back(k.play());
        ASSERT_NE(played.back(), nullptr) << k.name;
        ASSERT_TRUE(played.back()->mIsActive) << k.name;
    }
    // All nine effects are playing when this single reset runs, so it has to tell them apart: five
    // must stop and four, the rows marked false, must go on.
    cResetManager::reset_PrepareForNewMapLoad(nullptr);
    for (size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(played[i]->mIsActive, !kinds[i].hiddenByMapLoad) << kinds[i].name;
    // The clean-up waits until the checks are done, because resetting a kind may take away the
    // effect that the played pointer refers to.
    for (const EffectKind& k : kinds)
        k.forget();
}

// Builds a two-player game by hand and leaves it. The join must seat the character at save index
// 1; the asserts before the exit make sure that it is steered and active in the party, so the
// checks afterwards show a real change.
TEST_F(GameStateTest, LeavingInTwoPlayerModeBenchesTheSecondCharacterAndFreesItsSeat) {
    cPlayer::staticContainer_Init();
    cPlayer* p2 = cPlayer::getPlayer2();
    // The save's second player character, as a new game makes it.
    cEntity* made = cGameSaveManager::playerEntity_GetSafe(1, true);
    ASSERT_NE(made, nullptr);
    made->mPlayerData->mPlayerType = cPlayerData::TYPE_PLAYER_2;
    cGameChanger::player2_JoinGame(p2);
    ASSERT_EQ(p2->mCurrentlyControllingEntity, cGameSaveManager::playerEntity_GetSafe(1, false));
    cEntity* second = cGameSaveManager::playerEntity_GetSafe(1, false);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
    cResetManager::reset_PrepareExitGameAndReturnToMainMenu();
    EXPECT_FALSE(cPlayer::m2PlayerModeActive);
    EXPECT_FALSE(p2->mIsActive_);
    EXPECT_EQ(p2->mCurrentlyControllingEntity, nullptr);
    // The character itself outlives the exit and is read here: its seat has let go of it, and its
    // own record says benched.
    EXPECT_EQ(second->mPlayerData->mPlayerState, cPlayerData::STATE_BENCHED_AND_HIDDEN);
}

// The map-load reset keeps party creatures (they travel with their leader); leaving the game must still take them
// off, for a benched leader's party as much as for the active hero's.
TEST_F(GameStateTest, LeavingTheGameDeactivatesEveryPartyCreature) {
    // Two leaders are set up, an active hero and an inactive second character, with two creatures
    // each, so four creatures are followed through both resets. The inactive leader shows that the
    // exit does not go by which leaders are live.
    cPlayer::staticContainer_Init();
    cEntity* hero = cGameSaveManager::playerEntity_GetSafe(0, true);
    ASSERT_NE(hero, nullptr);
    hero->mPlayerData->mPlayerType = cPlayerData::TYPE_MAIN_PLAYER;
    hero->setActive(true);
    cEntity* benched = cGameSaveManager::playerEntity_GetSafe(1, true);
    ASSERT_NE(benched, nullptr);
    benched->setActive(false);
    std::vector<cEntity*> pets;
    for (cEntity* leader : {hero, benched})
        for (int i = 0; i < 2; ++i) {
            cEntity* pet = cEntity::container_SpawnNew(DBEntityBH::de_Rat_S->mUniquePrefabData);
            ASSERT_NE(pet, nullptr);
            // The record's fields are filled before the move, because the unique_ptr is empty
            // afterwards. creatureParty_Adopt takes over ownership and returns the plain pointer,
            // which the creature is then linked to; the creature joins its leader's party after it
            // has been initialised.
            auto record = std::make_unique<cCreatureParty>(pet);
            record->mCreatureParty_BelongToPartyLeader = leader;
            record->mEntityData = DBEntityBH::de_Rat_S;
            cCreatureParty* c = leader->mPlayerData->creatureParty_Adopt(std::move(record));
            pet->setAsCreatureParty(DBEntityBH::de_Rat_S, DBFactionBH::rCreatureSameTeam, c);
            pet->initFromNewData(nullptr, true, true);
            leader->mPlayerData->creatureParty_Add(pet);
            pet->setActive(true);
            pets.push_back(pet);
        }
    cResetManager::reset_PrepareForNewMapLoad(nullptr);
    for (cEntity* pet : pets)
        ASSERT_TRUE(pet->mIsActive) << "a map change keeps the party";
    // The exit contains the map-load reset, which has just been shown to leave these creatures
    // active. Taking them off therefore depends on the exit's own handling of the parties.
    cResetManager::reset_PrepareExitGameAndReturnToMainMenu();
    for (cEntity* pet : pets) {
        EXPECT_FALSE(pet->mIsActive);
        EXPECT_FALSE(pet->object()->activeSelf());
    }
}

TEST_F(GameStateTest, MapLoadResetReleasesLiveObjectsBeforeEmptyingTheirLists) {
    startPresenter();
    cMapFileWriter w(60, terrainNumber(DBTerrainBH::rGrass));
    // The barrels stand at x 18 to 22 on row 20. With the camera at 20.5, 20.5 and a view about
    // 21.33 wide, the visible range runs from about 9.8 to 31.2, so all five are shown and the
    // pool has five in use.
    for (int i = 0; i < 5; ++i)
        w.addObject(DBMapObjectBH::rBarrel_S->mIndexInContainer, 18.0f + i, 20.0f);
    ASSERT_TRUE(load(w));
    cCamera::mMapPosition.set(20.5f, 20.5f);
    cMapPresenter::sync_Main(false);
    cUniquePrefabData* pool = DBMapObjectBH::rBarrel_S->mUniquePrefabData;
    ASSERT_EQ(pool->mMapPresenterTotalInUse, 5);
    // The reset has to hand the shown objects back to their pool while the placeholder list still
    // leads to them. If the list were emptied first, the barrels would stay active with nothing
    // left to release them.
    cResetManager::reset_PrepareForNewMapLoad(nullptr);
    EXPECT_EQ(cMapObjectPlaceholder::mStaticArrayTotal, 0);
    EXPECT_EQ(pool->mMapPresenterTotalInUse, 0);
    // Goes up to the number of objects the pool has made, not the number in use: that one is zero
    // by now, and the loop would check nothing.
    for (int i = 0; i < pool->mMapPresenterTotal; ++i) {
        EXPECT_FALSE(pool->mMapPresenter_MapObject[static_cast<size_t>(i)]->mIsActive);
        EXPECT_FALSE(pool->mMapPresenter_MapObject[static_cast<size_t>(i)]->object()->activeSelf());
    }
    // The pooled objects are reused by the next map, not made again.
    ASSERT_TRUE(load(w));
    cMapPresenter::sync_Main(false);
    // Five again means that the second map took the pooled barrels; making new ones would have
    // brought the total to ten.
    EXPECT_EQ(pool->mMapPresenterTotal, 5);
}

// Calls the enter sequence directly on a state with no save set up by the test, so the game has to
// make its own main player and store it in slot 0 of the save's player list. The presenter must be
// running first, since the sequence loads a map and centres the view on the player.
TEST_F(GameStateTest, EnterGamePlacesTheMainPlayerLoadsTheMapAndCentresTheWindow) {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    cAppStatus::mHasSplashBeenInit = true;
    cPlayer::staticContainer_Init();
    startPresenter();
    pf::Object* o = pf::Object::create("AppState_Game");
    auto* state = o->addComponent<cAppState_Game>();
    state->init_StartAndLoadNowEverythingIsReady();
    const std::vector<std::string> want = {"enter:log and show",
                                           "enter:fade and scene change",
                                           "enter:carry-over, light, weather, companion, treasures",
                                           "enter:path finding, presenter, map manager, chunks",
                                           "enter:seats",
                                           "enter:windows",
                                           "enter:clear follow targets and count",
                                           "enter:follow targets or respawn positions",
                                           "enter:camera to targets",
                                           "enter:load map",
                                           "enter:autosave count",
                                           "enter:map text",
                                           "enter:respawn all when none is alive",
                                           "enter:camera to targets again",
                                           "enter:player animations",
                                           "enter:statistics windows and hotbars",
                                           "enter:creature parties",
                                           "enter:re-collect follow targets"};
    // Filtered by prefix because the map load inside the sequence logs its own "mapload:" steps
    // among these eighteen; the last check confirms that those ran.
    EXPECT_EQ(onlyWith("enter:"), want);
    cEntity* player = cPlayer::getPlayer()->mCurrentlyControllingEntity;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(cGameSaveManager::mPlayerEntitiesInGameSave[0], player);
    // Follow targets are collected twice, before the map loads and again as the last step. A total
    // of 1 shows that the second collection starts afresh instead of adding the hero again.
    EXPECT_EQ(cCamera::mFollowTargetEntity_Total, 1);
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 0);
    // The conversion to int cuts off the fraction, giving the tile the start lies in: a start at
    // 20.5 would be tile 20.
    EXPECT_EQ(cMapPresenter::mSync_LastSyncedCameraTileX, int(cAppState_Game::NEWGAME_STANDIN_START.mX));
    EXPECT_EQ(cMapPresenter::mSync_LastSyncedCameraTileY, int(cAppState_Game::NEWGAME_STANDIN_START.mY));
    EXPECT_FALSE(state->isHidden());
    // The map load itself went through the map-load reset first.
    EXPECT_FALSE(onlyWith("mapload:").empty());
}

// The enter-game sequence shows the minimap with the statistics window, before the map is read: at the step after
// the windows it is already showing and linked to the main player.
TEST_F(GameStateTest, EnterGameShowsTheMinimapWithTheWindows) {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    cAppStatus::mHasSplashBeenInit = true;
    cPlayer::staticContainer_Init();
    startPresenter();
    pf::Object* gui = pf::Object::create("gui");
    cWindow_Minimap* minimap = cWindow_Minimap::buildLayout(gui);
    ASSERT_NE(minimap, nullptr);
    ASSERT_FALSE(minimap->mIsActive);
    bool shownAfterWindows = false;
    cPlayer* linkedAfterWindows = nullptr;
    // Takes the place of the fixture's listener for this test, which does not read gSteps. The
    // state is sampled in the middle of the sequence, because a look after it has finished could
    // not tell whether the minimap appeared before or after the map was read.
    cStepTrace::setListener([&](std::string_view s) {
        if (s != "enter:clear follow targets and count") return;
        shownAfterWindows = minimap->mIsActive;
        linkedAfterWindows = minimap->mLinkedPlayer;
    });
    pf::Object* o = pf::Object::create("AppState_Game");
    o->addComponent<cAppState_Game>()->init_StartAndLoadNowEverythingIsReady();
    EXPECT_TRUE(shownAfterWindows);
    EXPECT_EQ(linkedAfterWindows, cPlayer::getMainPlayer());
    pf::Object::destroy(gui);
    cWindow_Minimap::resetAllForTest();
}

// A saved game whose players all lie dead: the main character goes to its spawn point and the camera with it
// before the map loads, so the game opens on the spawn point's map, not where it fell nor on the camera's default.
TEST_F(GameStateTest, EnterGameWithEveryoneDeadOpensTheMainCharactersMap) {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    cAppStatus::mHasSplashBeenInit = true;
    cPlayer::staticContainer_Init();
    startPresenter();
    // The save lives on this function's stack while a static pointer refers to it. That pointer is
    // cleared straight after the enter sequence and before the next assert, which would return
    // early on failure.
    cGameSaveDataBH save(0, false);
    save.mValidState = cGameSaveData::VALIDSTATE_VALID;
    cGameSaveManager::mCurrentGameSave = &save;
    cEntity* dead = cEntity::container_SpawnNew_AsPlayer(cPlayer::getPlayer());
    ASSERT_NE(dead, nullptr);
    dead->mPlayerData->mPlayerType = cPlayerData::TYPE_MAIN_PLAYER;
    // The two positions differ in map as well as in place: it fell on map 0 and its spawn point is
    // on map 1. Map index 1 at the end can therefore come from the spawn point but not from the
    // place of death.
    dead->mMapPosition->set(40.5f, 12.5f, 0);
    dead->mPlayerData->mSpawnPosition.set(20.5f, 30.5f, 1);
    dead->mIsDead = true;
    cGameSaveManager::mPlayerEntitiesInGameSave[0] = dead;
    pf::Object* o = pf::Object::create("AppState_Game");
    o->addComponent<cAppState_Game>()->init_StartAndLoadNowEverythingIsReady();
    cGameSaveManager::mCurrentGameSave = nullptr;
    ASSERT_EQ(cPlayer::getPlayer()->mCurrentlyControllingEntity, dead);
    EXPECT_EQ(cMapManager::mCurrentMapIndex, 1);
    EXPECT_TRUE(dead->mMapPosition->isSameAs(cMapPosition{20.5f, 30.5f, 1}));
}

// The main menu's ready sequence and its per-frame list, in their fixed orders; the press-start screen and
// a cleared leave pause come out of it.
TEST_F(GameStateTest, MainMenuReadySequenceAndFrameRunInOrder) {
    cAppStatus::mHasSplashBeenInit = true;
    cLightManager::init();
    // Sets the leave pause beforehand, so that the last step of the ready sequence has something
    // to clear. The overall pause flag is false afterwards, which also means that no other pause
    // condition was left on.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU, true);
    pf::Object* o = pf::Object::create("AppState_MainMenu");
    auto* menu = o->addComponent<cAppState_MainMenu>();
    menu->init_StartAndLoadNowEverythingIsReady();
    const std::vector<std::string> ready = {"menu:return request and step machine",
                                            "menu:ambience and title music",
                                            "menu:light",
                                            "menu:log and show",
                                            "menu:fade and scene change",
                                            "menu:save headers and background",
                                            "menu:fade from black",
                                            "menu:save-slot window",
                                            "menu:leave pause"};
    EXPECT_EQ(onlyWith("menu:"), ready);
    EXPECT_FALSE(cGameTimer::mIsPausedOverall);
    EXPECT_EQ(cAppState_MainMenu::mInstance, menu);
    EXPECT_EQ(static_cast<const cColor&>(cLightManager::mColorChanger),
              cColor(cGameSettings::MAINMENU_LIGHTING_COLOR_PRESSTART));
    // The ready steps and the frame steps share the "menu:" prefix, so the log is emptied between
    // the two comparisons.
    gSteps.clear();
    menu->updateManual();
    const std::vector<std::string> frame = {"menu:cLightManager::updateManual",
                                            "menu:cGlitchManager::updateManual",
                                            "menu:cWindow_MainMenu_GameSaveSlots::updateManual2",
                                            "menu:cWindow_Message::updateManual2",
                                            "menu:cWindow_SaveAnimation::updateManual2",
                                            "menu:cFadeManager::updateManual"};
    EXPECT_EQ(onlyWith("menu:"), frame);
    // The ready sequence stored this menu in a static pointer. It is cleared with the splash flag
    // so that later tests do not find a menu that belongs to this one.
    cAppState_MainMenu::mInstance = nullptr;
    cAppStatus::mHasSplashBeenInit = false;
}
