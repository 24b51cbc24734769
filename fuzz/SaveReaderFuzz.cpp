// Feeds arbitrary bytes to the save file reader, header-only and in full, over the whole loaded game; a full read
// that succeeds then enters the game as loading does (the characters spawned, the map at their position loaded,
// one presenter pass over it), so a value that reads but breaks the world is found too. Whatever the bytes, a
// read must end in a clean success or one logged failure: no crash, no read past the data, no allocation the
// bytes cannot back, no undefined behaviour.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/api/cAppStatus.h"
#include "app/cAppState_Game.h"
#include "app/cCore.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/BinaryReader.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "tools/respack/cSaveFileWriter.h"
#include "world/cMapPresenter.h"
#include "world/cWorldTemplates.h"

namespace {
// The game scene's presenter and seats, made once: each entered game reuses them as a loaded game reuses the
// scene's.
void makeHeadlessGameScene() {
    if (cPlayer::mStaticContainer_TotalPlayers == 0) cPlayer::staticContainer_Init();
    cAppStatus::mHasSplashBeenInit = true;
    cWorldTemplates::registerAll();
    const std::string misc(cSpawnManager::RESOURCEPATH_MAPMISC);
    cSpawnManager::mPrefab_MapTile = misc + cWorldTemplates::TEMPLATE_MAPTILE;
    cSpawnManager::mPrefab_MapLOSShadow = misc + cWorldTemplates::TEMPLATE_MAPLOSSHADOW;
    cSpawnManager::mPrefab_MapWallShadow = misc + cWorldTemplates::TEMPLATE_MAPWALLSHADOW;
    cUtil::setOrmetCameraWH(12 * 16 / 9.0f, 12);
    cMapPresenter::createInScene();
    cMapPresenter::init();
}

void enterGameOnce() {
    cCore::setIsInGame();
    pf::Object* o = pf::Object::create("AppState_Game");
    o->addComponent<cAppState_Game>()->init_StartAndLoadNowEverythingIsReady();
    cMapPresenter::sync_Main(false);
    pf::Object::destroy(o);
    pf::Object::sweepDestroyed();
    cCore::setIsInMainMenu();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pf::setLogToStderr(false);
    const auto data = std::filesystem::temp_directory_path() / ("lorwyck_save_fuzz_" + std::to_string(::getpid()));
    respack::cSaveFileWriter::loadGameForTools(LORWYCK_RESOURCES_DIR, data.string());
    makeHeadlessGameScene();
    cCore::setIsInMainMenu();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* slot = static_cast<cGameSaveDataBH*>(cGameSaveManager::mCurrentGameSave);
    if (!slot) return 0;
    for (bool headerOnly : {true, false}) {
        pf::BinaryReader reader(data, size);
        const bool read = slot->load_BinaryContent(reader, headerOnly);
        if (read && !headerOnly) enterGameOnce();
    }
    return 0;
}
