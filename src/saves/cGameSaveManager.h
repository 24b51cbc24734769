#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/cGameSettings.h"
#include "saves/cGameSaveDataBH.h"

class cEntity;

// The four save slots, the current save, the save's player entities and the autosave countdown.
class cGameSaveManager {
public:
    static constexpr int MAX_ENTITIES = cGameSettings::GAMESAVE_MAXPLAYERENTITIES_PERGAMESAVE_INCLUDINGCOMPANIONS;
    // Low-priority autosave requests closer together than this are ignored.
    static constexpr float AUTOSAVE_LOWPRIORITY_SAFEGUARD_SECONDS = 10.0f;

    cGameSaveManager() = delete;

    inline static std::vector<std::unique_ptr<cGameSaveDataBH>> mGameSaveData;
    inline static cGameSaveDataBH* mCurrentGameSave = nullptr;
    // Main player, second player, companion (entries may be none).
    inline static std::array<cEntity*, MAX_ENTITIES> mPlayerEntitiesInGameSave{};
    inline static std::array<cEntity*, MAX_ENTITIES> mPlayerEntitiesInGameSave_WORKING_USEWITHLOOPS{};
    inline static cEntity* mCompanionEntity = nullptr;
    inline static float mAutoSave_Count = 0.0f;
    inline static float mAutoSave_LowPriorityCooldown = 0.0f;
    // Set while the first save of a new game is written: chest blocks write every chest unchanged.
    inline static bool mSavingAsNewGame = false;

    static void init();
    static void autoSave_ResetCount();
    static void autoSave_Update();
    static void autoSave_Request(bool lowPrioritySave_checkIfNotCalledTooSoonAfterLast_IgnoreIfHas);
    static bool saveCurrentGame(bool showSaveAnimation, bool savingAsNewGame);
    static void deleteCurrentGame();
    static bool load_CurrentGameFully();
    static bool load_HeaderData(int slotIn, bool forceLoad);
    static void setAllHeadersHaveBeenLoaded_False();
    static void setCurrentGameSave(int slotIn);

    static cEntity* playerEntity_Get(int indexIn, bool createIfNull);
    static cEntity* playerEntity_GetSafe(int indexIn, bool createIfNull);
    static void playerEntity_Reset_PrepareForGameLoad();
    static void playerEntity_FindAndSetCompanionEntity_FromGameLoad();
    static cEntity* playerEntity_GetFirstAlivePlayer_MustBeControlledByPlayer(cEntity* exceptThis);
    static cEntity* playerEntity_GetFirstCompanionEntity(bool mustBeAlive, bool mustBeUnlocked, bool mustBeActive);
    static cEntity* playerEntity_GetFromPlayerType(int playerTypeIn);
    // Every active player entity of the save (companions included), dead ones too when asked.
    static std::vector<cEntity*> playerEntity_GetAllActive_Slow(bool includeDeadIn);
    static bool playerEntity_AreAnyFollowingAWaypoint();

    // Drops the slot records and the player entities (tests, leaving the program).
    static void resetAll();
};
