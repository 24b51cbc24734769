#include <gtest/gtest.h>

#include "world/DBMap.h"
#include "world/cMapPictures.h"
#include <optional>

#include "core/cStepTrace.h"
#include "support/LogCapture.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/api/cASyncManager.h"
#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBPOIBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBTerrainBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "saves/cPlatform.h"
#include "world/cMapObjectData.h"

namespace fs = std::filesystem;

namespace {
using Names = std::vector<std::string>;

// The ten stages as the game runs them: one per frame through the asynchronous step machine, with every
// table registered (the scene-component tables on an object, as the first scene has them).
class LoadingStages : public ::testing::Test {
protected:
    fs::path dataDir;
    std::vector<Names> perFrame;

    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::setLogToStderr(false);
        dataDir = fs::temp_directory_path() / ("lorwyck_stages_" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        pf::Files::setDataDir(dataDir.string());
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        // The entry object's start-up: settings, the game layer and the platform service object.
        cCore::startUp();
        pf::Object* tables = pf::Object::create("tables");
        tables->addComponent<DBItemBH>();
        tables->addComponent<DBPOIBH>();
        tables->addComponent<DBMapObjectBH>();
        tables->addComponent<DBTerrainBH>();
        tables->addComponent<DBRecipeBH>();
        cStepTrace::setListener([this](std::string_view name) {
            if (name.rfind("stage:", 0) == 0) perFrame.back().emplace_back(name.substr(6));
        });
    }
    void TearDown() override {
        cPlayer::staticContainer_Clear();
        pf::App::shutdownForTest();
        cGameSettings::mSpriteAtlas_KeySprites = nullptr;
        pf::setLogToStderr(true);
        fs::remove_all(dataDir);
    }
};
} // namespace

TEST_F(LoadingStages, TenStagesRunOnePerFrameInTheirFixedOrder) {
    const std::vector<Names> stages = {
        {"cConfigManager::loadConfig", "cSpawnManager::init", "cAudioMusicBH::init", "cAudioSFXBH::init",
         "cGameSaveManager::init", "cLightManager::init", "cBuff::init", "DBElement",
         "cPlayer::staticContainer_CreateNewPlayer", "cVisualLogManager::init"},
        {"DBSkill", "DBEquipSlot", "DBStatus"},
        {"DBItem", "DBPOI", "DBCard", "DBFaction", "DBProjectile"},
        {"DBMapObject", "DBMount"},
        {"DBEntity"},
        {"DBShop", "DBTreasure"},
        {"DBTerrain"},
        {"DBWaypoint", "DBCharacter", "DBLiterature", "DBRecipe", "DBQuest", "DBLock", "DBCutscene", "DBSwitch",
         "DBMap", "DBDialogue", "DBBackground"},
        {"DBAbility", "DBTutorial", "DBFishingArea", "DBAchievement", "cPlatform::initResources"},
        {"cJoypadDeviceAssigner::init", "cGameSaveManager::playerEntity_Get", "cMapManager::init", "cMapPictures::get",
         "cSpawnManager::prepareAtlasesForDrawing", "window skeletons"},
    };
    ASSERT_NE(cPlatform::mInstance, nullptr) << "the start-up makes the platform service object";

    cASyncManager::setState(cASyncManager::STATE_SPLASH_LOADINGRESOURCES, 0);
    // The frame the machine takes the state loads nothing.
    perFrame.emplace_back();
    cASyncManager::updateWithDelta(1.0f / 60);
    EXPECT_TRUE(perFrame.back().empty());
    EXPECT_EQ(cCore::mLoadingResourcesStages_Current, 0);

    for (size_t stage = 0; stage < stages.size(); ++stage) {
        perFrame.emplace_back();
        cASyncManager::updateWithDelta(1.0f / 60);
        EXPECT_EQ(perFrame.back(), stages[stage]) << "stage " << stage;
        EXPECT_EQ(cCore::mLoadingResourcesStages_Current, int(stage) + 1);
        EXPECT_EQ(cCore::mHasLoadedAppResources, stage == 9);
    }
    // The frame after stage 9 only reports completion.
    perFrame.emplace_back();
    cASyncManager::updateWithDelta(1.0f / 60);
    EXPECT_TRUE(perFrame.back().empty());
    EXPECT_EQ(cASyncManager::mSubState, 2);
    EXPECT_GT(cPlayer::mStaticContainer_TotalPlayers, 0);
    // The overworld's picture is decoded behind the loading bar; the first game frame finds it.
    EXPECT_TRUE(cMapPictures::hasTried(DBMap::mWorldMapIndex));
    // The map objects are built after the items, so the arrow traps name the trap arrow they fire.
    ASSERT_NE(DBItemBH::rArrowTrap, nullptr);
    for (cMapObjectData* row : {DBMapObjectBH::rArrowTrap_ShootU, DBMapObjectBH::rArrowTrap_ShootD,
                                DBMapObjectBH::rArrowTrap_ShootL, DBMapObjectBH::rArrowTrap_ShootR})
        EXPECT_EQ(row->mCombat_ProjectileItemData, DBItemBH::rArrowTrap);

    // Stage 0 does nothing once everything is loaded.
    perFrame.emplace_back();
    cCore::loadAllAppResources_Stage0(false);
    EXPECT_TRUE(perFrame.back().empty());
}

TEST_F(LoadingStages, AMissingOptionalTableIsSkippedAndARequiredOneIsReported) {
    std::optional<testsupport::LogCapture> log(std::in_place);
    // Without the scene-component tables (as a broken scene would be) and without an optional table.
    for (pf::Object* o : pf::Object::all())
        if (o->name() == "tables") pf::Object::destroy(o);
    pf::App::runFrame(0);
    perFrame.emplace_back();
    cCore::loadAllAppResources_Stage2();
    const size_t missing = log->countHolding("has no instance");
    log.reset();
    EXPECT_EQ(perFrame.back(), (Names{"DBCard", "DBFaction", "DBProjectile"}));
    EXPECT_EQ(missing, 2u) << "DBItem and DBPOI must exist";
}
