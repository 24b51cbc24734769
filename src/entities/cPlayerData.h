#pragma once
#include <cstdint>

#include "world/cMapPosition.h"

class cEntity;

// LATER(entities): the rest of the player record
// The statistics record of a player character (the main player, the second player, the companion).
// This holds what movement, the roll and the seats read; equipment, skills, abilities and the rest
// of the record arrive with the player data itself.
class cPlayerData {
public:
    static constexpr int32_t TYPE_NULL = 0;
    static constexpr int32_t TYPE_MAIN_PLAYER = 1;
    static constexpr int32_t TYPE_PLAYER_2 = 2;
    static constexpr int32_t TYPE_AI_COMPANION = 3;

    static constexpr int32_t STATE_INACTIVE_NOTPARTOFGAME = 0;
    static constexpr int32_t STATE_ACTIVE_IN_PARTY = 1;
    static constexpr int32_t STATE_BENCHED_AND_HIDDEN = 2;
    static constexpr int32_t STATE_WAITING_ON_MAP = 3;
    static constexpr int32_t STATE_WAITING_ON_MAP_NOTUNLOCKEDYET = 4;

    cEntity* mLinkedEntity = nullptr;
    int32_t mPlayerType = TYPE_NULL;
    int32_t mPlayerState = STATE_ACTIVE_IN_PARTY;
    int32_t mLevel = 1;
    float mStatMP = 100, mStatTMP = 100;
    float mStatSP = 100, mStatTSP = 100;
    bool mSprint_Active = false;
    float mSprint_CurrentMult = 1;
    bool mSprint_Active_StillRequesting = false;
    // Seconds since the player last moved the character; counts up while below 10.
    float mTimeSinceLastMoved = 0;
    int32_t mAI_CompanionAIType = 800;
    // Where the player respawns.
    cMapPosition mSpawnPosition;
    // LATER(entities): the party's entity list itself.
    int32_t mCreatureParty_EntityList_Total = 0;

    explicit cPlayerData(cEntity* e) : mLinkedEntity(e) {}

    void update_Fixed(float deltaIn) {
        if (mTimeSinceLastMoved < 10) mTimeSinceLastMoved += deltaIn;
    }
};
