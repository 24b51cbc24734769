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
#include "saves/cPlatform.h"
#include "world/DBMapObject.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include <fmt/format.h>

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

TEST_F(LoadingStages, TheStagesRunInSlicesAFrameEachInTheirFixedOrder) {
    // Each slice's steps and the stage counter after it. Frames between them that name no step are a slice waiting
    // for its worker's pictures, or the map grid's set-up going on in parts.
    struct Slice {
        Names steps;
        int counterAfter;
    };
    const std::vector<Slice> slices = {
        {{"files ahead", "cConfigManager::loadConfig"}, 0},
        {{"cSpawnManager::init"}, 0},
        {{"cAudioMusicBH::init", "cAudioSFXBH::init"}, 0},
        {{"cGameSaveManager::init", "cLightManager::init", "cBuff::init", "DBElement",
          "cPlayer::staticContainer_CreateNewPlayer", "cVisualLogManager::init"},
         1},
        {{"DBSkill", "DBEquipSlot", "DBStatus"}, 2},
        {{"DBItem", "DBPOI", "DBCard", "DBFaction", "DBProjectile"}, 3},
        {{"DBMapObject", "DBMount"}, 4},
        {{"DBEntity"}, 5},
        {{"DBShop", "DBTreasure"}, 6},
        {{"DBTerrain"}, 7},
        {{"DBWaypoint", "DBCharacter", "DBLiterature", "DBRecipe", "DBQuest", "DBLock", "DBCutscene", "DBSwitch",
          "DBMap", "DBDialogue", "DBBackground"},
         8},
        {{"cMapPictures::prefetch", "DBAbility", "DBTutorial", "DBFishingArea", "DBAchievement",
          "cPlatform::initResources"},
         9},
        {{"cJoypadDeviceAssigner::init", "cGameSaveManager::playerEntity_Get"}, 9},
        {{"cMapManager::init"}, 9},
        {{"cMapPictures::get", "cSpawnManager::prepareAtlasesForDrawing", "window skeletons"}, 10},
    };
    ASSERT_NE(cPlatform::mInstance, nullptr) << "the start-up makes the platform service object";
    // Nothing decoded by an earlier test: the load's workers have all their pictures to decode.
    pf::Atlas::clearCache();

    cASyncManager::setState(cASyncManager::STATE_SPLASH_LOADINGRESOURCES, 0);
    // The frame the machine takes the state loads nothing.
    perFrame.emplace_back();
    cASyncManager::updateWithDelta(1.0f / 60);
    EXPECT_TRUE(perFrame.back().empty());
    EXPECT_EQ(cCore::mLoadingResourcesStages_Current, 0);

    std::vector<Slice> ran;
    int quietFrames = 0;
    for (int frame = 0; frame < 1000 && !cCore::mHasLoadedAppResources; ++frame) {
        perFrame.emplace_back();
        cASyncManager::updateWithDelta(1.0f / 60);
        if (perFrame.back().empty())
            ++quietFrames;
        else
            ran.push_back({perFrame.back(), cCore::mLoadingResourcesStages_Current});
    }
    ASSERT_TRUE(cCore::mHasLoadedAppResources);
    ASSERT_EQ(ran.size(), slices.size());
    for (size_t i = 0; i < slices.size(); ++i) {
        EXPECT_EQ(ran[i].steps, slices[i].steps) << "slice " << i;
        EXPECT_EQ(ran[i].counterAfter, slices[i].counterAfter) << "slice " << i;
    }
    // However slow the workers, the waiting takes a bounded number of frames; the grid's set-up takes its parts.
    const int gridParts = cMapManager::MAPPING_TILESINMAP / cMapManager::INIT_COLUMNS_PER_STEP;
    EXPECT_LE(quietFrames, cCore::LOADING_WAITFRAMES_MAX + gridParts);
    EXPECT_GE(quietFrames, gridParts);

    // The frame after the last slice only reports completion.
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
// lines in their order, the tables' sizes, the atlases' sprites and the icons the items took from them, the grid's
// variations and the first player.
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
    for (size_t i = 0; i < cMapManager::mTileVariation_AtCreation.size(); i += 997)
        l.variations += cMapManager::mTileVariation_AtCreation[i] * double(i % 13 + 1);
    return l;
}
} // namespace

TEST_F(LoadingStages, ALoadInSlicesBuildsWhatAWholeLoadBuilds) {
    Loaded sliced, whole;
    {
        pf::Atlas::clearCache();
        pf::Random::global().seed(7);
        testsupport::LogCapture log;
        cASyncManager::setState(cASyncManager::STATE_SPLASH_LOADINGRESOURCES, 0);
        perFrame.emplace_back();
        for (int frame = 0; frame < 1000 && cASyncManager::mSubState != 2; ++frame)
            cASyncManager::updateWithDelta(1.0f / 60);
        ASSERT_TRUE(cCore::mHasLoadedAppResources);
        sliced = whatWasLoaded(log);
    }
    TearDown();
    testsupport::resetAll();
    SetUp();
    {
        pf::Atlas::clearCache();
        pf::Random::global().seed(7);
        testsupport::LogCapture log;
        perFrame.emplace_back();
        cCore::loadAllAppResources_Stage0(true);
        ASSERT_TRUE(cCore::mHasLoadedAppResources);
        whole = whatWasLoaded(log);
    }
    ASSERT_GT(sliced.items, 0);
    ASSERT_GT(sliced.log.size(), 10u);
    EXPECT_EQ(sliced.random, whole.random) << "the load's draws from the generator";
    EXPECT_EQ(sliced.log, whole.log);
    EXPECT_EQ(sliced.sprites, whole.sprites);
    EXPECT_EQ(sliced, whole);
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
