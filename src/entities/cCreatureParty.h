#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/cGameSettings.h"

class cEntity;
class cEntityData;
class cFactionData;

// LATER(entities): the statistics base it shares with player data, and the rest of the creature record
// A captured creature member, in a party or in storage. This holds what adding a creature sets.
class cCreatureParty {
public:
    cEntity* mLinkedEntity = nullptr;
    cEntity* mCreatureParty_BelongToPartyLeader = nullptr;
    cEntityData* mEntityData = nullptr;
    cFactionData* mFaction = nullptr;
    std::string mName;
    float mLoyalty = 0.3f;
    float mStatHP_Stored = 0.0f;
    int32_t mLevel = 1;
    std::array<int32_t, cGameSettings::ATTRIBUTE_MAX> mAttribute_ManuallyAdded{};

    explicit cCreatureParty(cEntity* eIn) : mLinkedEntity(eIn) {}
};
