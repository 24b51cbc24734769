#pragma once

#include <cstdint>
#include <string>

#include "entities/cMoreIndepthData.h"

class cEntity;
class cEntityData;
class cFactionData;

// A captured creature member of a player character, in the active party (with a live entity) or in storage
// (record only). It keeps its statistics across both; while it has no entity its health lives in mStatHP_Stored.
class cCreatureParty : public cMoreIndepthData {
public:
    static constexpr int NATURE_ALLROUNDER = 0;
    static constexpr int NATURE_STRBASED = 1;
    static constexpr int NATURE_ENDBASED = 2;
    static constexpr int NATURE_ITLBASED = 3;
    static constexpr int NATURE_MAXTYPES = 4;
    // Numbered like a placeholder's life states.
    static constexpr int32_t STATE_ALIVE = 1;
    static constexpr int32_t STATE_DEAD = 2;
    static constexpr int32_t STATE_DEAD_BUTCANBEREVIVED = 3;

    cEntity* mCreatureParty_BelongToPartyLeader = nullptr;
    cEntityData* mEntityData = nullptr;
    std::string mName;
    cFactionData* mFaction = nullptr;
    int32_t mCombatPower_FromGenetics = 0;
    int32_t mCombatPower_CalculatedTotal = 0;
    float mLoyalty = 0.3f;
    int32_t mEntityState_Current = STATE_ALIVE;
    int32_t mMorphGeneration = 1;
    // Out of the game for now: respawns and ability targeting pass it by until it is back on the map.
    bool mTemporariliyNotInGame = false;
    // Put on the map with no health: its death message is kept quiet once.
    bool mTemporariliyDisableDeathMessage = false;
    int32_t mNature = NATURE_ALLROUNDER;
    float mStatHP_Stored = 0.0f;
    // Names this record for a confirmation that waits for the player's yes: the answer acts on the creature
    // it asked about, or on nothing once that creature is gone. Never saved; 0 names no record.
    int32_t mConfirmId = 0;

    explicit cCreatureParty(cEntity* eIn);

    void resetToEmpty_ForLoading();
    void attribute_ResetToEmpty_ForLoading();
    void attribute_ResetCurrentlyEditingPoints();
    void attribute_RecalcPointsLeft();
    void attribute_RecalcTotals();
    // The creature's own statistics from its attributes, level and genetics (with or without a live entity).
    void recalcAsCreature();
    void update(float deltaIn);
};
