#include "tools/guide/cGuideMaker.h"

#include "app/cCore.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "platform/Files.h"
#include "saves/cFile.h"
#include "saves/cGameSaveManager.h"
#include "world/cMapManager.h"

// ---- The run ------------------------------------------------------------------------------------------------

void cGuideMaker::request_All() {
    // Where play stands now, so the world can be put back once every map has been loaded for counting.
    const int backMapIndex = cMapManager::mCurrentMapIndex;
    const bool inGame = cCore::mAppState_QuickBool_IsInGame;
    if (inGame) DBCharacter::setCharacterMapPositionsBasedOnPlaceholders_FromAboutToBeUnloaded_OrGameSave();

    request_CollectAll();

    // The pages inside "subPages" need their folder; a first export into an empty folder would lose them all.
    const std::string folder = getExportPath();
    bool canWrite = !folder.empty();
    if (canWrite) {
        cFile::path_EnsureExists(folder + std::string(PATHNAME_SUBPAGES));
        canWrite = pf::Files::isFolder(folder + std::string(PATHNAME_SUBPAGES));
    }
    if (!canWrite) {
        cUtil::log("ERROR: Could NOT create the guide's export folder! Path=" + folder);
    } else {
        makePage_FeaturesList();
        makePage_POI_MasterList();
        makePage_POI_LocationList();
        makePage_POI_IndividualPages();
        makePage_EntityList();
        makePage_ItemList();
        makePage_CharacterList();
        makePage_CardList();
        file_Close();
        cUtil::log("Guide written to " + folder);
    }

    // The pass leaves the last map it counted loaded without its post-load steps: play goes on where the main
    // player stood, on his own map with everything a visit sets up, so the next save describes a real world.
    if (inGame) {
        cMapManager::carryOverEntityList_Add_CopyFromArray(
            cGameSaveManager::mPlayerEntitiesInGameSave.data(),
            static_cast<int>(cGameSaveManager::mPlayerEntitiesInGameSave.size()), false);
        cMapManager::loadMap(backMapIndex, true, cMapManager::TILEPOSITION_KEEPCARRIEDENTITIES,
                             cMapManager::TILEPOSITION_KEEPCARRIEDENTITIES, false);
    }
}

// ---- Tests --------------------------------------------------------------------------------------------------

void cGuideMaker::resetAllForTest() {
    mStreamWriter.reset();
    mStreamWriterPath.clear();
    mFile_CurrentFolderNextLevel = 0;
    mExportPath.clear();
    mPOIDataArray.clear();
    mItemEntryArray.clear();
    mHasFullyInit = false;
    cGuideMaker_EntityEntry::mTotalEntityInHuntingJournal = 0;
    cGuideMaker_ItemEntry::mTotalItemsInJournal = 0;
}
