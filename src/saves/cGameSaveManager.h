#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "saves/cGameSaveDataBH.h"

class cEntity;

// The four save slots, the slot in use, the three player entities a save holds (its base, which the folders
// below read), the autosave countdown and the rule that decides whether the game may be saved now.
class cGameSaveManager : public cGameSaveParty {
public:
    // How the last saveCurrentGame ended, so a caller can tell a refusal from a failed write.
    static constexpr int SAVECURRENT_NONE = 0;
    static constexpr int SAVECURRENT_SAVED = 1;
    static constexpr int SAVECURRENT_REFUSED = 2;
    static constexpr int SAVECURRENT_FAILED = 3;
    // Built and handed to the background writer; SAVED or FAILED once its write has been settled.
    static constexpr int SAVECURRENT_WRITING = 4;
    // A save's write is reported (and the cloud copy asked for) on the first update at least this many frames
    // after the save: the disk has long finished by then, and a headless run reports it on the same frame
    // every time.
    static constexpr int64_t SAVE_REPORT_FRAMES = 30;

    cGameSaveManager() = delete;

    // Seconds until the next autosave; restarted at AUTOSAVE_DELAY_SECONDS on entering the game.
    inline static float autoSave_SecondsTillAutoSave = 10.0f;
    // While above 0 a low-priority autosave request is refused.
    inline static float autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0.0f;
    static constexpr float AUTOSAVE_SAFEGUARD_AUTOSAVECOOLDOWN = 3.0f;
    inline static std::vector<std::unique_ptr<cGameSaveData>> mGameSaveData;
    inline static cGameSaveData* mCurrentGameSave = nullptr;
    inline static int mLastSaveCurrentGameResult = SAVECURRENT_NONE;

    static void init();
    static void setCurrentGameSaveIndex(int indexIn);
    static void setCurrentGameSaveIndex_GS(cGameSaveData* gameSaveIn, cGameSaveData* ifNull_SetAsThis);
    static void setAllHeadersHaveBeenLoaded_False();
    static void resetFromLoad();
    static bool load_HeaderData(int indexIn, bool forceLoad);
    static bool load_CurrentGameFully();
    static cGameSaveData* findFromGooglePlayFileName(const std::string& filenameIn, bool findEmptyIfNone);
    static cGameSaveData* getSafe(int indexIn);

    // The save gate (cGameSpecificFunctionsBH::gameSave_CanSaveGame answers with it).
    static bool gameSave_CanSaveGame();
    // False when the gate refuses or the save cannot be built (mLastSaveCurrentGameResult tells which);
    // true once the save is handed to the background writer (SAVECURRENT_WRITING). A write that fails later
    // turns the result into SAVECURRENT_FAILED and hides the saving sign when it is settled.
    static bool saveCurrentGame(bool showSaveAnimation, bool savingAsNewGame);
    // saveCurrentGame, then the write waited for: true only once the file holds the save (the paths that tell the
    // player a game is saved or let them go on as if it were: a new game, leaving to the main menu).
    static bool saveCurrentGame_AndWaitForDisk(bool showSaveAnimation, bool savingAsNewGame);
    static bool saveCurrentGame_Immediately();
    static void deleteCurrentGame();
    static void autoSave_ResetCount();
    static void autoSave_Request(bool lowPrioritySave_checkIfNotCalledTooSoonAfterLast_IgnoreIfHas);
    // Settles the writes of earlier saves that are SAVE_REPORT_FRAMES old (waiting then if the disk is still
    // busy); autoSave_Update runs it first every game frame.
    static void saveWrites_Update();
    // Waits for every save still being written and settles it now (leaving the game, quitting, tests).
    static void saveWrites_Finish();
    static void autoSave_Update();
    // The same with the frame time given (tests).
    static void autoSave_UpdateWithDelta(float dt);

    static cEntity* playerEntity_Get(int indexIn, bool createIfNull);
    static cEntity* playerEntity_GetSafe(int indexIn, bool createIfNull);
    static void playerEntity_Reset_PrepareForGameLoad();
    // Empty when no entity passes.
    static std::vector<cEntity*> playerEntity_GetAllActive_Slow(bool includeDeath);
    static cEntity* playerEntity_GetFromPlayerType(int playerTypeIn);
    static bool playerEntity_AreAnyFollowingAWaypoint();
    static void playerEntity_FindAndSetCompanionEntity_FromGameLoad();

    // Start-of-program state (tests, leaving the program).
    static void resetAllForTest();
};
