#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBPOIBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBTerrainBH.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "platform/App.h"
#include "platform/BinaryReader.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManager.h"

namespace savesfixture {

// The whole game loaded as the splash loads it (every table, the seats, the four slots) over a temporary
// data folder, so saves are written and read by the real blocks.
class SaveWorld {
public:
    std::filesystem::path dataDir;

    SaveWorld() {
        pf::App::initHeadlessForTest();
        pf::setLogToStderr(false);
        dataDir = std::filesystem::temp_directory_path() / ("lorwyck_saves_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        pf::Files::setDataDir(dataDir.string());
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        cCore::startUp();
        pf::Object* tables = pf::Object::create("tables");
        tables->addComponent<DBItemBH>();
        tables->addComponent<DBPOIBH>();
        tables->addComponent<DBMapObjectBH>();
        tables->addComponent<DBTerrainBH>();
        tables->addComponent<DBRecipeBH>();
        bool done = false;
        for (int i = 0; i < 20 && !done; i++)
            cCore::loadAllAppResources_Next(done);
        cGameSaveManager::setCurrentGameSaveIndex(0);
    }
    ~SaveWorld() {
        // A save still being written on the worker would rename its file while the folder is removed.
        cGameSaveManager::saveWrites_Finish();
        pf::Files::waitForWrites();
        cPlayer::staticContainer_Clear();
        pf::App::shutdownForTest();
        cGameSettings::mSpriteAtlas_KeySprites = nullptr;
        pf::setLogToStderr(true);
        pf::Files::setDataDir("");
        std::filesystem::remove_all(dataDir);
    }

    static cGameSaveDataBH* slot(int i) { return static_cast<cGameSaveDataBH*>(cGameSaveManager::getSafe(i)); }
    static cEntity* player(int i) { return cGameSaveManager::playerEntity_GetSafe(i, false); }
    // A new game in slot 0, not saved.
    static void newGame() { cNewGameManager::mInstance->newGame_Create(slot(0), false); }
    static std::vector<uint8_t> bytes() {
        std::vector<uint8_t> out;
        slot(0)->save_BuildBytes(out);
        return out;
    }
    static bool loadBytes(const std::vector<uint8_t>& b, bool headerOnly = false) {
        pf::BinaryReader r(b);
        return slot(0)->load_BinaryContent(r, headerOnly);
    }
};

} // namespace savesfixture
