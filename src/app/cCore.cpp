#include "app/cCore.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/api/cASyncManager.h"
#include "app/api/cAppState.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/SkeletonData.h"
#include "platform/Sprite.h"
#include "platform/Texture32.h"
#include "rules/cGameChanger.h"

#include "ambience/cAudioMusicBH.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cLightManager.h"
#include "combat/cBuff.h"
#include "entities/DBCharacter.h"
#include "entities/DBMount.h"
#include "entities/DBSkill.h"
#include "entities/DBWaypoint.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cConfigManager.h"
#include "saves/cGameSaveManager.h"
#include "saves/cPlatform.h"
#include "text/cLanguage.h"
#include "world/DBBackground.h"

#include "combat/DBAbility.h"
#include "combat/DBElement.h"
#include "combat/DBFaction.h"
#include "combat/DBProjectile.h"
#include "combat/DBStatus.h"
#include "entities/DBEntity.h"
#include "entities/cEntityTemplates.h"
#include "entities/cPlayer.h"
#include "input/cJoypadDeviceAssigner.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/DBShop.h"
#include "items/trade/DBTreasure.h"
#include "minigames/cards/DBCard.h"
#include "minigames/fishing/DBFishingArea.h"
#include "story/DBAchievement.h"
#include "story/DBCutscene.h"
#include "story/DBDialogue.h"
#include "story/DBLiterature.h"
#include "story/DBLock.h"
#include "story/DBPOI.h"
#include "story/DBQuest.h"
#include "story/DBSwitch.h"
#include "story/DBTutorial.h"
#include "story/cWindow_Dialogue.h"
#include "world/DBMap.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cMapPictures.h"

// ---------------------------------------------------------------------------------------------------
// Entry object

void cCore::onCreate() {
    // A scene that carries its own copy keeps the first one.
    if (mInstance != nullptr && !mInstance->isDestroyed()) {
        pf::Object::destroy(object());
        return;
    }
    mInstance = this;
    object()->setKeepAcrossScenes(true);
    // The sound player lives on the entry object, so it outlives every scene like the core does.
    object()->addComponent<cAudioSFX>();
    object()->addComponent<cAudioMusic>();
    startUp();
}

void cCore::startUp() {
    cUtil::init();
    cGameSettings::init();
    // Every window, log line and content record reads its text from the filled table.
    cLanguage::init();
    cAndroidGooglePlay::create();
    // Loads the key-sprite atlas once and picks the Xbox-style joypad icons.
    cPlatform::setKeySprites_PCXbox(false);
    cPlatform::setKeySprites_PCXbox(false);
    pf::Input::setCursorVisible(cUtil::isPC());
}

void cCore::onDestroy() {
    if (mInstance == this) {
        // A save made just before quitting is settled (logged, its cloud copy asked for) while the game is whole.
        cGameSaveManager::saveWrites_Finish();
        // Its cloud copy too, before the services go: a copy left behind would be one save old until the next
        // start repaired it.
        if (cAndroidGooglePlay::mSpecificClassInstance)
            cAndroidGooglePlay::mSpecificClassInstance->cloudSave_FinishForQuit();
        cSpawnManager::unloadAssetBundles();
        mInstance = nullptr;
    }
}

void cCore::update() {
    if (mInstance != this) return;
    frameUpdate();
}

void cCore::fixedUpdate() {
    if (mInstance != this) return;
    physicsStepUpdate();
}

// The order is a contract: timers and the step machine before input, input before the state, so every
// manager sees this frame's timer flags and input.
void cCore::frameUpdate() {
    if (mCloseApplicationRequest) {
        step("frame:closeApplication_Final");
        closeApplication_Final();
        return;
    }
    // The screen-resolution check is for a console whose resolution changes; this platform's never does.
    step("frame:universalAnimation_Update");
    cUtil::universalAnimation_Update();
    step("frame:updateUniversalTimeLeft");
    cUtil::updateUniversalTimeLeft();
    step("frame:cColor::static_UpdateManual");
    cColor::static_UpdateManual();
    step("frame:cASyncManager::update");
    cASyncManager::update();
    if (cPlayer::mStaticContainer_TotalPlayers > 0) {
        step("frame:cPlayer::staticContainer_UpdateInputManagers");
        input_UpdatePlayerInputFlows();
    }
    step("frame:cJoypadDeviceAssigner::updateManual");
    input_UpdateJoypadAssigner();
    if (cPlatform::mInstance) {
        step("frame:cPlatform::updateManual");
        cPlatform::mInstance->updateManual();
    }
    if (mAppState_Current) {
        step("frame:appState_updateManual");
        mAppState_Current->updateManual();
    }
    step("frame:cGameChanger::updateManual");
    cGameChanger::updateManual();
}

void cCore::physicsStepUpdate() {
    cUtil::updateUniversalTimeLeft_FIXED_UPDATE();
}

void cCore::setIsInSplash() {
    pf::App::setFrameStateName("splash");
    mAppState_QuickBool_IsInSplash = true;
    mAppState_QuickBool_IsInMainMenu = false;
    mAppState_QuickBool_IsInGame = false;
}

void cCore::setIsInMainMenu() {
    pf::App::setFrameStateName("mainmenu");
    mAppState_QuickBool_IsInSplash = false;
    mAppState_QuickBool_IsInMainMenu = true;
    mAppState_QuickBool_IsInGame = false;
}

void cCore::setIsInGame() {
    pf::App::setFrameStateName("game");
    mAppState_QuickBool_IsInSplash = false;
    mAppState_QuickBool_IsInMainMenu = false;
    mAppState_QuickBool_IsInGame = true;
}

void cCore::closeApplication_Final() {
    if (cUtil::isConsole()) return;
    pf::App::quit(0);
}

// ---------------------------------------------------------------------------------------------------
// Input subsystem calls

void cCore::input_UpdatePlayerInputFlows() {
    cPlayer::staticContainer_UpdateInputManagers();
}

void cCore::input_UpdateJoypadAssigner() {
    cJoypadDeviceAssigner::updateManual();
}

void cCore::input_CreatePlayerSeats() {
    cPlayer::staticContainer_Init();
}

void cCore::input_InitJoypadAssigner() {
    cJoypadDeviceAssigner::init();
}

// ---------------------------------------------------------------------------------------------------
// The ten loading stages

namespace {
// A table's rows are built through its single instance. A table that must exist but has none is a
// broken registration: one error line, and loading goes on without it.
template <typename T> void loadTable(const char* name, bool optional) {
    if (T::mInstance == nullptr) {
        if (!optional) cUtil::log(fmt::format("ERROR - loading stage: table {} has no instance", name));
        return;
    }
    cStepTrace::step("stage:", name);
    T::mInstance->loadDatabase();
}

void loadStep(std::string_view name) {
    cStepTrace::step("stage:", name);
}
} // namespace

void cCore::loadAllAppResources_Ahead() {
    if (mHasLoadedAppResources) return;
    loadStep("files ahead");
    cSpawnManager::loadAtlasesAhead();
    if (DBItem::mInstance) DBItem::mInstance->loadDatabase_Ahead();
    cEntityTemplates::loadHumanSkeletonAhead();
    // The map table names the overworld in stage 7; its index is the table's default until then, and a table that
    // named another would only have stage 9 decode that one itself.
    cMapPictures::prefetch(DBMap::mWorldMapIndex);
}

bool cCore::loadAllAppResources_AheadIsReady() {
    // Asking the player's skeleton also asks its atlas ahead as soon as a worker has parsed the file.
    const bool skeleton = cEntityTemplates::humanSkeletonIsReady();
    return skeleton && cSpawnManager::atlasesAreReady() &&
           (DBItem::mInstance == nullptr || DBItem::mInstance->loadDatabase_IsReady()) &&
           cMapPictures::isReady(DBMap::mWorldMapIndex);
}

// The splash's fade-in frames draw almost nothing: a few milliseconds of each go to the decoding workers, as a
// display's wait for its next refresh would, so a run without one (headless) finds them as far on. The stages still
// run one a frame from the same frame on, so the load takes the frames it always took.
void cCore::loadAllAppResources_GiveFrameToAhead() {
    if (mHasLoadedAppResources) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(LOADING_AHEAD_WAIT_MS);
    while (!loadAllAppResources_AheadIsReady() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void cCore::loadAllAppResources_Next(bool& hasCompleted) {
    if (mHasLoadedAppResources || mLoadingResourcesStages_Current > 9) {
        hasCompleted = true;
        return;
    }
    hasCompleted = false;
    switch (mLoadingResourcesStages_Current) {
    case 0:
        loadAllAppResources_Stage0(false);
        break;
    case 1:
        loadAllAppResources_Stage1();
        break;
    case 2:
        loadAllAppResources_Stage2();
        break;
    case 3:
        loadAllAppResources_Stage3();
        break;
    case 4:
        loadAllAppResources_Stage4();
        break;
    case 5:
        loadAllAppResources_Stage5();
        break;
    case 6:
        loadAllAppResources_Stage6();
        break;
    case 7:
        loadAllAppResources_Stage7();
        break;
    case 8:
        loadAllAppResources_Stage8();
        break;
    case 9:
        loadAllAppResources_Stage9();
        break;
    default:
        break;
    }
}

void cCore::loadAllAppResources_Stage0(bool loadAllTheOTherStagesNowToo) {
    if (mHasLoadedAppResources) return;
    cGameSettings::AUDIO_ENABLED_DURING_EDITOR = true;
    loadStep("cConfigManager::loadConfig");
    cConfigManager::loadConfig();
    loadStep("cSpawnManager::init");
    cSpawnManager::init();
    loadStep("cAudioMusicBH::init");
    cAudioMusicBH::init();
    loadStep("cAudioSFXBH::init");
    cAudioSFXBH::init();
    loadStep("cGameSaveManager::init");
    cGameSaveManager::init();
    loadStep("cLightManager::init");
    cLightManager::init();
    loadStep("cBuff::init");
    cBuff::init();
    loadTable<DBElement>("DBElement", true);
    loadStep("cPlayer::staticContainer_CreateNewPlayer");
    input_CreatePlayerSeats();
    loadStep("cVisualLogManager::init");
    cVisualLogManager::init();
    if (cUtil::isMobile()) cGameChanger::batterSaver_Set(cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY);
    // A frame-rate target exists only on the Nintendo Switch, which this build never is.
    mLoadingResourcesStages_Current++;
    if (loadAllTheOTherStagesNowToo) {
        loadAllAppResources_Stage1();
        loadAllAppResources_Stage2();
        loadAllAppResources_Stage3();
        loadAllAppResources_Stage4();
        loadAllAppResources_Stage5();
        loadAllAppResources_Stage6();
        loadAllAppResources_Stage7();
        loadAllAppResources_Stage8();
        loadAllAppResources_Stage9();
    }
}

void cCore::loadAllAppResources_Stage1() {
    loadTable<DBSkill>("DBSkill", false);
    loadTable<DBEquipSlot>("DBEquipSlot", false);
    loadTable<DBStatus>("DBStatus", true);
    mLoadingResourcesStages_Current++;
}

void cCore::loadAllAppResources_Stage2() {
    loadTable<DBItem>("DBItem", false);
    loadTable<DBPOI>("DBPOI", false);
    loadTable<DBCard>("DBCard", true);
    loadTable<DBFaction>("DBFaction", true);
    loadTable<DBProjectile>("DBProjectile", true);
    mLoadingResourcesStages_Current++;
}

void cCore::loadAllAppResources_Stage3() {
    loadTable<DBMapObject>("DBMapObject", false);
    loadTable<DBMount>("DBMount", true);
    mLoadingResourcesStages_Current++;
}

void cCore::loadAllAppResources_Stage4() {
    loadTable<DBEntity>("DBEntity", false);
    mLoadingResourcesStages_Current++;
}

void cCore::loadAllAppResources_Stage5() {
    loadTable<DBShop>("DBShop", false);
    loadTable<DBTreasure>("DBTreasure", false);
    mLoadingResourcesStages_Current++;
}

void cCore::loadAllAppResources_Stage6() {
    loadTable<DBTerrain>("DBTerrain", false);
    mLoadingResourcesStages_Current++;
}

void cCore::loadAllAppResources_Stage7() {
    // Routes before characters: a character's schedule names its routes.
    loadTable<DBWaypoint>("DBWaypoint", true);
    loadTable<DBCharacter>("DBCharacter", true);
    loadTable<DBLiterature>("DBLiterature", true);
    loadTable<DBRecipe>("DBRecipe", true);
    loadTable<DBQuest>("DBQuest", true);
    loadTable<DBLock>("DBLock", true);
    loadTable<DBCutscene>("DBCutscene", true);
    loadTable<DBSwitch>("DBSwitch", false);
    loadTable<DBMap>("DBMap", true);
    // No level table exists in this game.
    loadTable<DBDialogue>("DBDialogue", true);
    loadTable<DBBackground>("DBBackground", true);
    mLoadingResourcesStages_Current++;
}

void cCore::loadAllAppResources_Stage8() {
    loadTable<DBAbility>("DBAbility", true);
    loadTable<DBTutorial>("DBTutorial", true);
    loadTable<DBFishingArea>("DBFishingArea", true);
    loadTable<DBAchievement>("DBAchievement", true);
    if (cPlatform::mInstance) {
        loadStep("cPlatform::initResources");
        cPlatform::mInstance->initResources();
    }
    mLoadingResourcesStages_Current++;
}

void cCore::loadAllAppResources_Stage9() {
    loadStep("cJoypadDeviceAssigner::init");
    input_InitJoypadAssigner();
    // The first player entity exists from here on.
    loadStep("cGameSaveManager::playerEntity_Get");
    cGameSaveManager::playerEntity_Get(0, true);
    // The million cells' variations are drawn behind the loading bar, so entering the game does not stall on
    // them; the game state's own call then finds them drawn. The cells are made by the loads that reach them.
    loadStep("cMapManager::init");
    cMapManager::init();
    // The overworld's picture is the biggest to decode: decoded ahead since the splash showed, and made here, not in
    // the first game frame's minimap.
    loadStep("cMapPictures::get");
    cMapPictures::get(DBMap::mWorldMapIndex);
    // Every atlas gets its renderer copies behind the loading bar: the biggest (the window atlas) took over ten
    // milliseconds in the first frame that showed a slot button. The overworld's picture gets none: the minimap
    // copies only its section as it draws, and the full map makes its copy when it opens.
    loadStep("cSpawnManager::prepareAtlasesForDrawing");
    cSpawnManager::prepareAtlasesForDrawing();
    // The game scene's windows take their skeletons when the scene is built; parsed there, they were nearly half
    // of the frame that enters the first game.
    loadStep("window skeletons");
    cWindow_Crafting::loadStationSkeletons();
    pf::SkeletonData::load(cWindow_Dialogue::SKELETON_PATH);
    cSpawnManager::loadAssetBundles_Async_Cards();
    mLoadingResourcesStages_Current++;
    mHasLoadedAppResources = true;
}

void cCore::resetAllForTest() {
    mInstance = nullptr;
    mHasLoadedAppResources = false;
    mAppState_Current = nullptr;
    mAppState_QuickBool_IsInSplash = false;
    mAppState_QuickBool_IsInMainMenu = false;
    mAppState_QuickBool_IsInGame = false;
    mCloseApplicationRequest = false;
    mLoadingResourcesStages_Current = 0;
    mScreenHeightPrevious = -1;
    cStepTrace::resetAllForTest();
}
