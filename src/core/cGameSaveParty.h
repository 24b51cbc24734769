#pragma once

#include <array>

#include "core/cGameSettings.h"

class cEntity;

// The save's party as the folders below the saves read it: the three player entities a save holds (main
// character, second player's character, companion) and whether the save in progress is a new game's first.
// cGameSaveManager keeps them and derives from this record, so both names reach the same fields; the two
// queries are built beside the save manager.
class cGameSaveParty {
public:
    static constexpr int MAX_ENTITIES = cGameSettings::GAMESAVE_MAXPLAYERENTITIES_PERGAMESAVE_INCLUDINGCOMPANIONS;

    // Main player, second player, companion (entries may be none).
    inline static std::array<cEntity*, MAX_ENTITIES> mPlayerEntitiesInGameSave{};
    // A scratch list the rule hub fills for its own loops; nothing here reads it.
    inline static std::array<cEntity*, MAX_ENTITIES> mPlayerEntitiesInGameSave_WORKING_USEWITHLOOPS{};
    inline static cEntity* mPlayerEntitiesInGameSave_Companion = nullptr;
    // The save in progress is a new game's first: the chest block writes every chest untouched.
    inline static bool mSavingAsNewGame = false;

    static cEntity* playerEntity_GetFirstAlivePlayer_MustBeControlledByPlayer(cEntity* exceptThis);
    static cEntity* playerEntity_GetFirstCompanionEntity(bool mustBeAlive, bool mustBeUnlocked, bool mustBeAcitve);
};
