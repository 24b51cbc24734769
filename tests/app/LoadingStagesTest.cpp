#include <gtest/gtest.h>

#include "world/DBMap.h"
#include "world/cMapPictures.h"
#include <optional>

#include "core/cStepTrace.h"
#include "support/LogCapture.h"
#include "support/ResetAll.h"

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
#include "items/DBItem.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "saves/cPlatform.h"
#include "world/DBMapObject.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include <chrono>
#include <fmt/format.h>
#include <thread>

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

namespace {
// What a load leaves that the rest of the program reads: the generator where the load's draws left it, the log
// lines in their order, the tables' sizes, the atlases' sprites and the icons the items took from them, the
// overworld's picture, the grid's variations and the first player.
struct Loaded {
    pf::Random::State random;
    std::vector<std::string> log;
    int items = 0, mapObjects = 0, players = 0;
    std::vector<std::string> sprites;
    double variations = 0;
    bool operator==(const Loaded&) const = default;
};

std::string spriteText(const pf::Sprite* s) {
    return s ? fmt::format("{} {},{} {}x{} {},{}", s->name, s->x, s->y, s->w, s->h, s->pivot.x, s->pivot.y) : "none";
}

Loaded whatWasLoaded(const testsupport::LogCapture& log) {
    Loaded l;
    l.random = pf::Random::global().state();
    for (const auto& [level, line] : log.lines)
        l.log.push_back(line);
    l.items = DBItem::mTotal;
    l.mapObjects = DBMapObject::mTotal;
    l.players = cPlayer::mStaticContainer_TotalPlayers;
    for (pf::Atlas* atlas : {cGameSettings::mSpriteAtlas_GameTerrain, cGameSettings::mSpriteAtlas_GUI,
                             cGameSettings::mSpriteAtlas_GameEntity_GUIOnly}) {
        l.sprites.push_back(atlas ? fmt::format("{} regions", atlas->names().size()) : "no atlas");
        if (atlas)
            for (const std::string& name : {atlas->names().front(), atlas->names().back()})
                l.sprites.push_back(spriteText(atlas->find(name)));
    }
    if (DBItem::mInstance)
        for (size_t id : {size_t(1), size_t(100), DBItem::mInstance->mSpriteBank.mSprites.size() / 2})
            if (id < DBItem::mInstance->mSpriteBank.mSprites.size())
                l.sprites.push_back(spriteText(DBItem::mInstance->mSpriteBank.mSprites[id]));
    l.sprites.push_back(spriteText(cMapPictures::get(DBMap::mWorldMapIndex)));
    for (size_t i = 0; i < cMapManager::mTileVariation_AtCreation.size(); i += 997)
        l.variations += cMapManager::mTileVariation_AtCreation[i] * double(i % 13 + 1);
    return l;
}
} // namespace

// The splash asks for the stages' big files ahead; the stages then build from what the workers read, one a frame as
// always, and nothing they build differs from a load that read every file itself.
TEST_F(LoadingStages, StagesFindingTheirFilesReadAheadBuildWhatALoadReadingThemItselfBuilds) {
    Loaded ahead, itself;
    {
        pf::Atlas::clearCache();
        cMapPictures::resetAllForTest();
        pf::Random::global().seed(7);
        testsupport::LogCapture log;
        perFrame.emplace_back();
        cCore::loadAllAppResources_Ahead();
        EXPECT_EQ(perFrame.back(), Names{"files ahead"});
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!cCore::loadAllAppResources_AheadIsReady() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(cCore::loadAllAppResources_AheadIsReady()) << "the workers finished within a minute";
        cASyncManager::setState(cASyncManager::STATE_SPLASH_LOADINGRESOURCES, 0);
        cASyncManager::updateWithDelta(1.0f / 60);
        for (int stage = 0; stage < cCore::mLoadingResourcesStages_Max; ++stage) {
            cASyncManager::updateWithDelta(1.0f / 60);
            EXPECT_EQ(cCore::mLoadingResourcesStages_Current, stage + 1) << "one stage a frame";
        }
        ASSERT_TRUE(cCore::mHasLoadedAppResources);
        ahead = whatWasLoaded(log);
    }
    TearDown();
    testsupport::resetAll();
    SetUp();
    {
        pf::Atlas::clearCache();
        cMapPictures::resetAllForTest();
        pf::Random::global().seed(7);
        testsupport::LogCapture log;
        perFrame.emplace_back();
        cCore::loadAllAppResources_Stage0(true);
        ASSERT_TRUE(cCore::mHasLoadedAppResources);
        itself = whatWasLoaded(log);
    }
    ASSERT_GT(ahead.items, 0);
    ASSERT_GT(ahead.log.size(), 10u);
    EXPECT_EQ(ahead.random, itself.random) << "the load's draws from the generator";
    EXPECT_EQ(ahead.log, itself.log);
    EXPECT_EQ(ahead.sprites, itself.sprites);
    EXPECT_EQ(ahead, itself);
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
