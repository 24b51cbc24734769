#pragma once

#include <memory>
#include <vector>

#include "world/cMapData.h"

class cMapData;
class cEntity;
class cPlayer;
class cMapPosition;
class cTreasureData;
namespace pf {
class Sprite;
}

// The roguelike mode: the hub, the boss arena and generated floors, with the run's claimed coins.
class cRogueManager {
public:
    static constexpr int MAX_FLOORS = 101;

    cRogueManager() = delete;
    inline static bool mHasFullyInit = false;
    // The roguelike mode's own map record, made current while its floors are loaded.
    inline static std::unique_ptr<cMapData> mMapData;
    inline static std::vector<bool> mAbilityCoinsClaimed;
    inline static bool mLoadTemp_IsOnBossFloor = false;
    inline static bool mLoadTemp_IsOnHubWorld = false;

    // Once per program run.
    static void fullyInit();
    // Whether the run has claimed that coin; with setAsTrueIfNotClaimed an unclaimed coin becomes
    // claimed (still answering false). False for an index outside the run's coin record.
    static bool abilityCoin_HasClaimed(int indexIn, bool setAsTrueIfNotClaimed = false);
    // A floor portal used by a player: opens the floor chooser or goes to the floor. LATER(rogue): refuses until
    // the floor travel is built.
    static void portal_Process(int floorIndexIn, cPlayer* p, bool showChooserIn, const cMapPosition& sourceIn,
                               bool playSoundIn);
    static void bossRoom_CheckGateOpen() {}
    // LATER(rogue): floor generation
    // Floor generation comes with the roguelike mode; no floor can be loaded yet.
    static bool loadMap(int floorIndexIn, bool fromLadderDown);

    // The current floor; 0 is the hub.
    inline static int mCurrentFloor = 0;
    static bool isOnHubWorld() { return mCurrentFloor == 0; }
    // The generated floor's picture, one pixel a tile. LATER(rogue): painted by the floor generator.
    inline static pf::Sprite* mMapTexture_Sprite = nullptr;
    // The run's chest record with that index; none outside the current table.
    // LATER(rogue): the run's chests come with floor generation; there are none yet.
    static cTreasureData* treasure_GetSafe(int indexIn);
    // Marks the chest claimed and fills it with generated contents. LATER(rogue): does nothing yet.
    static void treasure_GenerateNow_FROMGAMEPLAY(cTreasureData* tIn, cEntity* sourceIn);
};
