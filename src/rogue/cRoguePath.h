#pragma once

#include <vector>

#include "rogue/cRogueManager.h"

class cTile;
class cMapObjectData;

// A tile of a walk with the direction it faces.
struct cRoguePathPoint {
    int x = 0;
    int y = 0;
    int dirX = 0;
    int dirY = 0;
    cRoguePathPoint() = default;
    cRoguePathPoint(int xIn, int yIn) : x(xIn), y(yIn) {}
    cRoguePathPoint(int xIn, int yIn, int dirXIn, int dirYIn) : x(xIn), y(yIn), dirX(dirXIn), dirY(dirYIn) {}
    void set(int xIn, int yIn) {
        x = xIn;
        y = yIn;
    }
};

// One walk of a floor: corridors that end in rooms or caverns, then its ladders and its side branches.
class cRoguePath {
public:
    cRoguePathPoint mPoint_Beginning;
    cRoguePathPoint mPoint_End;
    int mTargetLength = 40;
    int mTargetBranchPoints = 0;
    int mBranchPointsTotalSoFar = 0;
    std::vector<cRoguePathPoint> mBranchPointArray;
    const cTile* mGen_TilePrevious = nullptr;
    int mCurrX = 0;
    int mCurrY = 0;
    // The corridor being walked (at most 32 tiles).
    cTile* mRecentTiles[50] = {};
    int mRecentTiles_Total = 0;
    int mParam_CorridorLengthMin = 6;
    int mParam_CorridorLengthMax = 12;
    float mParam_ChanceOfRoomAtEndOfCorridor = 0.7f;
    float mParam_ChanceOfRoomType_ManMade = 0.34f;
    int mParam_CavernRadiusMin = 2;
    int mParam_CavernRadiusMax = 6;
    int mParam_RoomSizeMin = 4;
    int mParam_RoomSizeMax = 8;
    float mParam_CavernChance_Circle = 0.1f;
    float mParam_CavernChance_MultiCircle = 0.35f;
    cMapObjectData* mMapObject_Light_ForRooms = nullptr;
    cMapObjectData* mMapObject_Light_ForCaves = nullptr;

    void generate_Map_V001(int x, int y, int targetLength, int branchPoints, bool overrideFirst, int dirXOverrideFirst,
                           int dirYOverrideFirst, int extraCorridorLengthFirst, bool isFirstBranch);
    // The walk's steps: its parameters drawn, the portal by its first corridor, a corridor dug (false when it
    // ran off the map; steps counts the tiles past its first), a branch marked, the ladders at its ends, and
    // the branches walked after it.
    void generate_Map_V001_DrawParameters();
    void generate_Map_V001_PlacePortal(int dx, int dy);
    bool generate_Map_V001_DigCorridor(int dx, int dy, int length, int& steps);
    void generate_Map_V001_MaybeMarkBranch(int dx, int steps);
    void generate_Map_V001_PlaceLadders(bool isFirstBranch, int floorNumber);
    void generate_Map_V001_WalkBranches();
    void generate_Map_V001_GetNextDirection(int& dirX, int& dirY) const;
    void generate_Map_V001_CreateRoom();
    void generate_Map_V001_CreateRoom(int x, int y, int w, int h, const cRogueTerrainGroup* floorGroup,
                                      const cRogueTerrainGroup* wallGroup);
    bool generate_Map_V001_CreateRoom_Sub(int x, int y, int xDir, int yDir, bool isOnEdge, bool isOneInFromEdge);
    bool generate_Map_V001_CreateRoom_CanTileBeFloor(int x, int y) const;
    bool generate_Map_V001_CreateRoom_IsNextToWall__ANDNOT_NextToLight(int x, int y) const;
    void generate_Map_V001_CreateCavern(const cRogueTerrainGroup* group);

private:
    const cRogueTerrainGroup* mGroup = nullptr;
    void drawLights();
};

// A river: circles of water along a wandering line, only through untouched rock.
class cRogueRiver {
public:
    int mTargetLength = 40;
    const cTile* mGen_TilePrevious = nullptr;
    float mCurrX = 0;
    float mCurrY = 0;
    float mDirX = 0;
    float mDirY = 0;
    float mParam_CavernChance_Circle = 0.1f;
    float mParam_CavernChance_MultiCircle = 0.35f;
    cMapObjectData* mMapObject_Light_ForRooms = nullptr;
    cMapObjectData* mMapObject_Light_ForCaves = nullptr;

    void generate_Map_V001(int x, int y, int targetLength);
};
