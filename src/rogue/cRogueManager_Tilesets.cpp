// The roguelike catalogues: which terrain rows make a dungeon floor, a room floor or a wall, and which map objects
// light, break, decorate or hold treasure. Their order is a save format: floors draw from them by position.
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "rogue/cRogueManager.h"

// Each inner list is one group. A walk or room draws a group and then lets it resolve a row for
// every tile, so the rows of a group appear mixed on the same surface. A row named twice weighs
// double under an even draw: dirt, dirt, stone gives dirt on two tiles of three. Appending a group
// is as much a change as reordering, because a draw over a longer list can land elsewhere for the
// same seed.
void cRogueManager::init_Tilesets_Terrain() {
    using T = DBTerrainBH;
    // Dirt mixed with one stone floor.
    mTerrain_Floor_Dungeon = {
        {T::rDirt, T::rDirtDark, T::rDirtToStones, T::rGrassToDirt1, T::rGrassToDirt2},
        {T::rDirt, T::rDirt, T::rFloorStone1},
        {T::rDirt, T::rDirtDark, T::rPath, T::rFloorStone3},
        {T::rDirtDark, T::rDirtSuperDark, T::rFloorStone2},
        {T::rDirt, T::rDirtToStones, T::rFloorStone4},
        {T::rDirtDark, T::rDirtDark, T::rPath, T::rFloorStone5},
        {T::rDirtSuperDark, T::rDirtDark, T::rDirt, T::rFloorStone1},
        {T::rGrassToDirt1, T::rDirt, T::rFloorStone2},
        {T::rDirt, T::rPath, T::rPath, T::rFloorStone3},
        {T::rDirtToStones, T::rDirtDark, T::rFloorStone4, T::rGrassToDirt2},
        {T::rDirtSuperDark, T::rDirtSuperDark, T::rFloorStone5},
        {T::rDirt, T::rDirtDark, T::rDirtSuperDark, T::rFloorStone2, T::rPath},
        {T::rGrassToDirt2, T::rDirt, T::rDirtDark, T::rFloorStone1},
    };
    // A floor and its broken variant.
    mTerrain_Floor_Room = {
        {T::rFloorWood1, T::rFloorWoodroken1},
        {T::rFloorWood2, T::rFloorWoodroken2},
        {T::rFloorWood3, T::rFloorWoodroken3},
        {T::rFloorWood4, T::rFloorWoodroken4},
        {T::rFloorWood5, T::rFloorWoodroken5},
        {T::rFloorWood6, T::rFloorWoodroken6},
        {T::rFloorTiled1, T::rFloorTiledBroken1},
        {T::rFloorTiled2, T::rFloorTiledBroken2},
        {T::rFloorTiled3, T::rFloorTiledBroken3},
        {T::rFloorTiled4, T::rFloorTiledBroken4},
        {T::rFloorTiled5, T::rFloorTiledBroken5},
        {T::rFloorTiled6, T::rFloorTiledBroken6},
        {T::rFloorPathPosh1, T::rFloorPathPoshBroken1},
        {T::rFloorPathPosh2, T::rFloorPathPoshBroken2},
        {T::rFloorPathPosh3, T::rFloorPathPoshBroken3},
        {T::rFloorPathPosh4, T::rFloorPathPoshBroken4},
        {T::rFloorStoneFramed1, T::rFloorStone1},
        {T::rFloorStoneFramed2, T::rFloorStone2},
        {T::rFloorStoneFramed3, T::rFloorStone3},
        {T::rFloorStoneFramed4, T::rFloorStone4},
        {T::rFloorStoneFramed5, T::rFloorStone5},
        {T::rFloorStone1, T::rFloorStoneFramed1},
        {T::rFloorStone2, T::rFloorStoneFramed2},
        {T::rFloorStone3, T::rFloorStoneFramed3},
        {T::rFloorStone4, T::rFloorStoneFramed4},
        {T::rFloorStone5, T::rFloorStoneFramed5},
        {T::rFloorStoneGreenTinge, T::rFloorStoneGreenTingeOtherCol},
        {T::rFloorWood1, T::rFloorWoodroken2},
        {T::rFloorWood2, T::rFloorWoodroken3},
        {T::rFloorWood3, T::rFloorWoodroken1},
        {T::rFloorTiled1, T::rFloorTiledBroken2},
        {T::rFloorTiled2, T::rFloorTiledBroken3},
        {T::rFloorTiled3, T::rFloorTiledBroken1},
        {T::rFloorPathPosh1, T::rFloorPathPoshBroken2},
        {T::rFloorPathPosh2, T::rFloorPathPoshBroken1},
        {T::rFloorStoneFramed1, T::rFloorStoneFramed2},
        {T::rFloorStone1, T::rFloorStone2},
    };
    // Cave walls, broken cave walls, mossy and bloody pairs, magical walls.
    mTerrain_Walls_Dungeon = {
        {T::rWallCave1},
        {T::rWallCave2},
        {T::rWallCave3},
        {T::rWallCave4},
        {T::rWallCave5},
        {T::rWallCaveBroken1},
        {T::rWallCaveBroken2},
        {T::rWallCaveBroken3},
        {T::rWallCaveBroken4},
        {T::rWallCaveBroken5},
        {T::rWallCave1, T::rWallCaveMossy},
        {T::rWallCave2, T::rWallCaveBloody},
        {T::rWallCaveBroken1, T::rWallCaveBrokenMossy},
        {T::rWallMagical1},
        {T::rWallMagical2},
        {T::rWallMagical3},
    };
    // A wall twice and a variant.
    mTerrain_Walls_Room = {
        {T::rWallBrick1, T::rWallBrick1, T::rWallBrickBroken1},
        {T::rWallBrick1, T::rWallBrick1, T::rWallBrickMossy1},
        {T::rWallBrick2, T::rWallBrick2, T::rWallBrickBroken2},
        {T::rWallBrick2, T::rWallBrick2, T::rWallBrickMossy2},
        {T::rWallBrick3, T::rWallBrick3, T::rWallBrickBroken3},
        {T::rWallBrick3, T::rWallBrick3, T::rWallBrickBloody1},
        {T::rWallBrick4, T::rWallBrick4, T::rWallBrickBroken4},
        {T::rWallBrick5, T::rWallBrick5, T::rWallBrickBroken5},
        {T::rWallBrick6, T::rWallBrick6, T::rWallBrickBroken6},
        {T::rWallBrick7, T::rWallBrick7, T::rWallBrickBroken7},
        {T::rWallBrick7, T::rWallBrick7, T::rWallBrickBloody2},
        {T::rWallBrickRough1, T::rWallBrickRough1, T::rWallBrickRoughBroken1},
        {T::rWallBrickRough2, T::rWallBrickRough2, T::rWallBrickRoughBroken2},
        {T::rWallBrickRough3, T::rWallBrickRough3, T::rWallBrickRoughBroken3},
        {T::rWallBrickRough4, T::rWallBrickRough4, T::rWallBrickRoughBroken4},
        {T::rWallBrickRough5, T::rWallBrickRough5, T::rWallBrickRoughBroken5},
        {T::rWallBrickRough6, T::rWallBrickRough6, T::rWallBrickRoughMossy1},
        {T::rWallBrickRough1, T::rWallBrickRough1, T::rWallBrickRoughMossy2},
        {T::rWallWooden1, T::rWallWooden1, T::rWallWoodenBroken1},
        {T::rWallWooden2, T::rWallWooden2, T::rWallWoodenBroken2},
        {T::rWallWooden3, T::rWallWooden3, T::rWallWoodenBroken3},
    };
}

// Apart from the doors, these are flat lists from which one entry is resolved with equal chance,
// so the number of similar entries sets how often a kind turns up. A list of one entry is resolved
// without a draw; giving it a second entry would add a draw and shift every later one on the
// floor.
void cRogueManager::init_Tilesets_MapObjects() {
    using O = DBMapObjectBH;
    // cRoguePath::drawLights resolves this list twice, once for rooms and once for caves. Five of
    // the seven entries are floor torches and two are tall candlesticks, so a draw gives a torch
    // about 71 percent of the time, and both draws agree one time in seven.
    mMapObjects_Lights = {O::rFloorTorch_1,     O::rFloorTorch_2,       O::rFloorTorch_3,      O::rFloorTorch_4,
                          O::rFloorTorch_Mossy, O::rCandleStick_Tall_1, O::rCandleStick_Tall_2};
    // Position and number agree here: entry 0 is rColorLight_0 and entry 7 is rColorLight_7.
    // Inserting a light anywhere but at the end would break that match.
    mMapObjects_Lights_Color = {O::rColorLight_0, O::rColorLight_1, O::rColorLight_2, O::rColorLight_3,
                                O::rColorLight_4, O::rColorLight_5, O::rColorLight_6, O::rColorLight_7};
    // Each group is one door style, but a position does not mean the same in every group. The
    // first five hold plain, windowed, broken and broken windowed; the jail cell has whole and
    // broken; the vampire door has whole and windowed. Index 1 is therefore a windowed door for
    // wood but a broken one for the jail cell, and the last two groups have no index 2.
    mMapObjects_Doors = {
        {O::rDoorWooden_1, O::rDoorWoodenWindowed_1, O::rDoorWooden_1_Broken, O::rDoorWoodenWindowed_1_Broken},
        {O::rDoorWooden_2, O::rDoorWoodenWindowed_2, O::rDoorWooden_2_Broken, O::rDoorWoodenWindowed_2_Broken},
        {O::rDoorWooden_3, O::rDoorWoodenWindowed_3, O::rDoorWooden_3_Broken, O::rDoorWoodenWindowed_3_Broken},
        {O::rDoorWooden_4, O::rDoorWoodenWindowed_4, O::rDoorWooden_4_Broken, O::rDoorWoodenWindowed_4_Broken},
        {O::rDoorIron_1, O::rDoorIronWindowed_1, O::rDoorIron_1_Broken, O::rDoorIronWindowed_1_Broken},
        {O::rDoorJailCell, O::rDoorJailCellBroken},
        {O::rDoorVampire, O::rDoorVampire_Windowed},
    };
    // generate_Map_V001_CreateCavern hands this whole group to the terrain painters by address. Of
    // the 15 entries eight are already broken, five are intact barrels and crates, and two are
    // floor spikes, so about 13 percent of the draws give a spike. The spikes are absent from the
    // room list below.
    mMapObjects_Breakables_Cave = {O::rBarrel_S,
                                   O::rBarrel_M,
                                   O::rBarrel_L,
                                   O::rBarrel_S_Broken,
                                   O::rBarrel_M_Broken,
                                   O::rBarrel_L_Broken,
                                   O::rBarrel_Laydown_Broken,
                                   O::rCrate_S,
                                   O::rCrate_M,
                                   O::rCrate_S_Broken,
                                   O::rCrate_M_Broken,
                                   O::rBasket_Broken,
                                   O::rJugs_Broken,
                                   O::rFloorSpike_S,
                                   O::rFloorSpike_L};
    // generate_Map_V001_CreateRoom_Sub resolves one entry for each room tile whose chance
    // succeeds. The four baskets and four jugs are separate entries and so make up 8 of the 21,
    // about 38 percent. Removing one would both lower that share and change what the remaining
    // positions yield for a seed.
    mMapObjects_Breakables_Room = {O::rBarrel_S,
                                   O::rBarrel_M,
                                   O::rBarrel_L,
                                   O::rBarrel_S_Broken,
                                   O::rBarrel_M_Broken,
                                   O::rBarrel_L_Broken,
                                   O::rBarrel_Laydown_Broken,
                                   O::rBarrelIron_1_Broken,
                                   O::rBarrelGold_1_Broken,
                                   O::rCrate_S,
                                   O::rCrate_M,
                                   O::rCrate_S_Broken,
                                   O::rCrate_M_Broken,
                                   O::rBasket_1,
                                   O::rBasket_2,
                                   O::rBasket_3,
                                   O::rBasket_4,
                                   O::rJug_1,
                                   O::rJug_2,
                                   O::rJug_3,
                                   O::rJug_4};
    // The two candles stand here and not in mMapObjects_Lights, so the light drawn for a walk's
    // rooms or caves cannot be a candle of this kind. They make up two of the ten entries.
    mMapObjects_Decoration = {O::rDecor_Debris,      O::rDecor_GrassWeeds, O::rDecor_GenericTexture, O::rDecor_Stones,
                              O::rDecor_FloorCracks, O::rDecor_ClayPieces, O::rDecor_Moss,           O::rDecor_Blood,
                              O::rCandle_Single,     O::rCandle_Pile};
    // With an even draw three chests in seven are wooden, two are broken, and iron and gold come
    // up once each. The look does not steer the reward: treasure_GenerateNow_FROMGAMEPLAY works
    // from the record's seed and index and is given no chest type.
    mMapObjects_TreasureChests = {O::rChest_Wooden_1, O::rChest_Wooden_2, O::rChest_Wooden_3, O::rChest_Iron,
                                  O::rChest_Gold,     O::rChest_Broken_1, O::rChest_Broken_2};
}
