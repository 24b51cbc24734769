#pragma once

#include "entities/cPathFinding_2DTopDown_List.h"

class cEntity;
class cMapPosition;
class cTile;

// A* over the map's tile grid, inside the live presenter window only, at most 81 expansions a search and three
// successful searches a frame. Found paths go to the entity, which the AI walks node by node.
class cPathFinding_2DTopDown {
public:
    cPathFinding_2DTopDown() = delete;

    static constexpr int BEHAVIOUR_NPC_CHASINGCOMBATTARGET = 0;
    static constexpr int BEHAVIOUR_NPC_RETURNINGTOSPAWN = 1;
    static constexpr int BEHAVIOUR_NPC_FOLLOWINGLEADER = 2;
    static constexpr int MAX_EXPANSIONS_INDEX = 80;
    static constexpr int COST_STRAIGHT = 10;
    static constexpr int COST_DIAGONAL = 14;

    inline static cPathFinding_2DTopDown_List mList_Open;
    inline static cPathFinding_2DTopDown_List mList_Closed;
    inline static bool mHasBeenInit = false;
    inline static int mNumberOfPathsCalculatedThisFrame = 0;

    static void init();
    static void updateManual() { mNumberOfPathsCalculatedThisFrame = 0; }
    static bool request(cEntity* eIn, const cMapPosition& targetPos, float speedMultIn, int behaviourTypeIn);
    static bool mainAlgorithm_Process(int sourceX, int sourceY, int targetX, int targetY, cTile*& resultingTile);
    static void resetAllForTest();
};
