/*
 * Builds the terrain table in code and then gives its rows their draw order. The first instance
 * made becomes the shared one, and a later one removes itself in onCreate. Loading runs in two
 * passes: the first creates the rows in a fixed sequence, some from a texture, types and a
 * footstep sound, others as coloured copies of earlier rows; the second walks the group list and
 * numbers the rows for drawing. Row numbers tie the passes together, so a change to the sequence
 * must be carried over to the groups.
 */
#include "content/DBTerrainBH.h"

#include <utility>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Object.h"

// A later instance leaves mInstance alone, so the table already in use is not replaced. onCreate
// then tells the two apart by comparing mInstance with this.
DBTerrainBH::DBTerrainBH() {
    if (!mInstance) mInstance = this;
}

// The pointer is cleared just when it points here. Destroying a duplicate therefore leaves the
// first instance registered, and destroying the registered one leaves no dangling pointer behind.
DBTerrainBH::~DBTerrainBH() {
    if (mInstance == this) mInstance = nullptr;
}

// Relies on the constructor having settled mInstance: it holds either this object or an earlier
// one, and in the second case this object is the duplicate.
void DBTerrainBH::onCreate() {
    if (mInstance != this) {
        // Only this copy goes: whatever else its scene object carries stays.
        pf::Object::destroyComponent(this);
        // Without this return the duplicate would go on to mark its scene object as kept across
        // scenes.
        return;
    }
    // A table that belongs to no scene object has nothing to mark, hence the null check.
    if (object()) object()->setKeepAcrossScenes(true);
}

// Turns 0 to 255 channel values into the 0 to 1 floats of cColor, with alpha fixed at 1. For
// example, rgb(217, 205, 161) gives about 0.851, 0.804 and 0.631. Nothing is clamped, so an
// argument above 255 gives a channel above 1.
static cColor rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
// The greys are written as fractions directly. On the scale that rgb takes, 0.85 is about 217 and
// 0.7 about 179.
static const cColor GREY_085{0.85f, 0.85f, 0.85f, 1.0f};
static const cColor GREY_070{0.7f, 0.7f, 0.7f, 1.0f};

// Draw order within the terrain layer: each group, in this order, takes consecutive values.
// The wall shadows are drawn between the ground groups (the first 24) and the walls.
static constexpr std::pair<int, int> RENDER_ORDER_GROUPS[] = {
    {156, 157}, {25, 30}, {47, 49},   {50, 52},   {37, 40},   {154, 155}, {61, 66},   {73, 78},  {85, 88}, {67, 72},
    {79, 84},   {89, 92}, {158, 163}, {1, 16},    {169, 172}, {174, 175}, {36, 36},   {41, 45},  {53, 60}, {31, 35},
    {17, 18},   {46, 46}, {19, 23},   {164, 168}, {93, 153},  {24, 24},   {173, 173}, {176, 176}};
// This is an index into RENDER_ORDER_GROUPS: entry 24, counted from 0, is {93, 153}, the first
// wall group. Adding or removing a group ahead of it means changing this number too. It must also
// stay below the number of groups, 28, because the loop in loadDatabase sets the shadow index only
// when it reaches this entry.
static constexpr int GROUPS_BEFORE_WALL_SHADOW = 24;

// The numbering pass at the end looks rows up by index, so it has to follow the last row. The
// calls pass no index: a row's number comes from its place in the sequence, and the number at the
// end of each line records it. Inserting a row in the middle moves all later ones, and the ranges
// in RENDER_ORDER_GROUPS must move with them.
void DBTerrainBH::loadDatabase() {
    // The calls below make 179 rows, 0 to 178, so 180 is enough. Raise it before adding rows
    // beyond that.
    setArraySize(180);

    crvm3(rEmptyMap, "t_pit", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                             // 0
    // Rows 1 to 16 form one group that is drawn after the plain floors. Their draw values are the
    // row number plus 57, so this row gets 58 and rDirtSuperDark gets 73.
    crvm3(rGrass, "t_grass", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");                             // 1
    crvm3(rGrassMed, "t_grass_medium", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");                   // 2
    crvm3(rGrassTall, "t_grass_tall", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");                    // 3
    // This form passes only a source row and a colour, and no texture, type or sound of its own.
    // The source must already have been created, so rGrass has to stay above its copies. The
    // colour of this transition lies between white and the full yellow (217, 205, 161) of the next
    // row; rGrassToGrassRed does the same for red.
    crvm3(rGrassToGrassYellow, rGrass, rgb(232, 230, 204));                                                  // 4
    crvm3(rGrassYellow, rGrass, rgb(217, 205, 161));                                                         // 5
    crvm3(rGrassMedYellow, rGrassMed, rgb(217, 205, 161));                                                   // 6
    crvm3(rGrassTallYellow, rGrassTall, rgb(217, 205, 161));                                                 // 7
    crvm3(rGrassToGrassRed, rGrass, rgb(225, 215, 215));                                                     // 8
    crvm3(rGrassRed, rGrass, rgb(209, 175, 175));                                                            // 9
    crvm3(rGrassMedRed, rGrassMed, rgb(209, 175, 175));                                                      // 10
    crvm3(rGrassTallRed, rGrassTall, rgb(209, 175, 175));                                                    // 11
    // Several transitions consist of two rows that divide the footstep sound between the two
    // sides: here the first sounds like grass and the second like dirt. Rows 26 and 27, 29 and 30,
    // and 41 and 42 follow the same pattern.
    crvm3(rGrassToDirt1, "t_grassdirt", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");                  // 12
    crvm3(rGrassToDirt2, "t_grassdirt2", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                  // 13
    crvm3(rDirt, "t_dirt", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                                // 14
    crvm3(rDirtDark, rDirt, GREY_085);                                                                       // 15
    // Takes rDirt as its source rather than rDirtDark, so changing the colour of the lighter
    // variant does not affect this one.
    crvm3(rDirtSuperDark, rDirt, GREY_070);                                                                  // 16
    // The mud paths are drawn after the grass, sand, snow and foliage groups, with values 99 and
    // 100, although their row numbers are lower than those of sand and snow.
    crvm3(rGrassToPath, "t_mudpathgrass", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");                // 17
    crvm3(rPath, "t_mudpath", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                             // 18
    crvm3(rDirtToStones, "t_dirt_stones", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                 // 19
    crvm3(rGrassToStones, "t_grass_stones", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");              // 20
    crvm3(rStones, "t_stones", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Gravel");                          // 21
    crvm3(rStonesToMountain, "t_mountains_S", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Gravel");           // 22
    crvm3(rMountainSmall, "t_mountains_M", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile");                // 23
    // The large mountain has the wall base type, while the two smaller stages before it are
    // ground. The groups split them accordingly: rows 22 and 23 end at 105 and 106, below the wall
    // shadow, and this row gets 174, above it.
    crvm3(rMountainLarge, "t_mountains_L", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                  // 24
    crvm3(rWater, "t_water", BASETYPE_WATER, SUBTYPE_NONE, "sFootsteps_Water");                              // 25
    // Shores, marsh, springs and shallow lava use the transition base type. The full water type is
    // kept for rWater, rLavaDeep and rIce, so code that tests for BASETYPE_WATER alone does not
    // match the rows from here to 30.
    crvm3(rGrassToWater1, "t_grasstowater", BASETYPE_WATER_TRANSITION, SUBTYPE_NONE, "sFootsteps_Grass");    // 26
    crvm3(rGrassToWater2, "t_grasstowater2", BASETYPE_WATER_TRANSITION, SUBTYPE_NONE, "sFootsteps_Water");   // 27
    crvm3(rDirtToWater, "t_dirtwater", BASETYPE_WATER_TRANSITION, SUBTYPE_NONE, "sFootsteps_Water");         // 28
    crvm3(rSandToWater1, "t_sand_water_1", BASETYPE_WATER_TRANSITION, SUBTYPE_NONE, "sFootsteps_Sand");      // 29
    crvm3(rSandToWater2, "t_sand_water_2", BASETYPE_WATER_TRANSITION, SUBTYPE_NONE, "sFootsteps_Water");     // 30
    crvm3(rGrassToFoliage, "t_grasstall_forrest", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");        // 31
    crvm3(rFoliage, "t_forrest", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");                         // 32
    crvm3(rFoliageToForest, "t_forrest_dense", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");           // 33
    crvm3(rForest, "t_forrest_dense2", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");                   // 34
    crvm3(rForestImpassible, rForest, GREY_085);                                                             // 35
    crvm3(rDirtDarkToPoison, "t_dirt_marsh", BASETYPE_WATER_TRANSITION, SUBTYPE_NONE, "sFootsteps_Water");   // 36
    // The poison subtype starts with this row. The edge row before it shares the transition base
    // type but has no subtype, and the lava edge in row 50 likewise has none.
    crvm3(rPoison, "t_marsh", BASETYPE_WATER_TRANSITION, SUBTYPE_POISON, "sFootsteps_Water");                // 37
    crvm3(rPoisonThick, rPoison, GREY_085);                                                                  // 38
    crvm3(rGrassToSpring, "t_springgrass", BASETYPE_WATER_TRANSITION, SUBTYPE_NONE, "sFootsteps_Water");     // 39
    crvm3(rSpring, "t_spring", BASETYPE_WATER_TRANSITION, SUBTYPE_NONE, "sFootsteps_Water");                 // 40
    crvm3(rDirtToSand1, "t_dirt_sand", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                    // 41
    crvm3(rDirtToSand2, "t_dirt_sand2", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Sand");                   // 42
    crvm3(rSand, "t_sand", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Sand");                                // 43
    crvm3(rSandDark, rSand, GREY_085);                                                                       // 44
    crvm3(rSandPath, rSand, GREY_070);                                                                       // 45
    crvm3(rSoil, "t_soil", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                                // 46
    crvm3(rDirtDarkToBlood, "t_blooddirt", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Water");               // 47
    crvm3(rBlood, "t_blood", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Water");                             // 48
    crvm3(rBloodDeep, rBlood, GREY_085);                                                                     // 49
    crvm3(rDirtSuperDarkToLava, "t_lavadirtsuperdark", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Water");   // 50
    crvm3(rLava, "t_lava", BASETYPE_WATER_TRANSITION, SUBTYPE_LAVA, "sFootsteps_Water");                     // 51
    // Made in full instead of as a copy of rLava because its base type differs: water here,
    // transition there. This form takes no colour, so the grey is set on the returned row.
    crvm3(rLavaDeep, "t_lava", BASETYPE_WATER, SUBTYPE_LAVA, "sFootsteps_Water")->mRenderColor = GREY_085;   // 52
    crvm3(rGrassToSnow1, "t_grasstosnow2", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");               // 53
    crvm3(rGrassToSnow2, "t_grasstosnow", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Grass");                // 54
    crvm3(rSnow, "t_snow", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Snow");                                // 55
    crvm3(rSnowDeep, rSnow, GREY_085);                                                                       // 56
    crvm3(rSnowToIce, "t_snowtofrost", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Snow");                    // 57
    // Frost has the same base type as open water but the footstep sound of tiles, so the two
    // properties must not be derived from each other.
    crvm3(rIce, "t_frost", BASETYPE_WATER, SUBTYPE_NONE, "sFootsteps_Tile");                                 // 58
    crvm3(rMagicalCaveFloor1, "t_magicaldirt", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");            // 59
    crvm3(rMagicalCaveFloor2, "t_magicaldirt1", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");           // 60
    // Begins the first family of colour variants. copyFromPrevious names no source, so what it
    // copies depends on where the call stands: keep each family together behind its full row, and
    // put no other row in between.
    crvm3(rFloorWood1, "t_floor_wood", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Wood");                    // 61
    copyFromPrevious(rFloorWood2, GREY_085);                                                                 // 62
    copyFromPrevious(rFloorWood3, rgb(217, 205, 161));                                                       // 63
    copyFromPrevious(rFloorWood4, rgb(209, 175, 175));                                                       // 64
    copyFromPrevious(rFloorWood5, rgb(175, 175, 209));                                                       // 65
    copyFromPrevious(rFloorWood6, rgb(175, 209, 175));                                                       // 66
    // The broken floors repeat the colours of the intact ones in the same order, so variant n of
    // wood lies 6 rows after its intact partner. All broken wood, tile and posh floors are drawn
    // after the intact ones: rFloorTiled1, row 73, gets 26, while this row, 67, gets 36.
    crvm3(rFloorWoodroken1, "t_floor_woodbroken", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Wood");         // 67
    copyFromPrevious(rFloorWoodroken2, GREY_085);                                                            // 68
    copyFromPrevious(rFloorWoodroken3, rgb(217, 205, 161));                                                  // 69
    copyFromPrevious(rFloorWoodroken4, rgb(209, 175, 175));                                                  // 70
    copyFromPrevious(rFloorWoodroken5, rgb(175, 175, 209));                                                  // 71
    copyFromPrevious(rFloorWoodroken6, rgb(175, 209, 175));                                                  // 72
    crvm3(rFloorTiled1, "t_floor_tiled_1", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile");                // 73
    copyFromPrevious(rFloorTiled2, GREY_085);                                                                // 74
    copyFromPrevious(rFloorTiled3, rgb(217, 205, 161));                                                      // 75
    copyFromPrevious(rFloorTiled4, rgb(209, 175, 175));                                                      // 76
    copyFromPrevious(rFloorTiled5, rgb(175, 175, 209));                                                      // 77
    copyFromPrevious(rFloorTiled6, rgb(175, 209, 175));                                                      // 78
    crvm3(rFloorTiledBroken1, "t_floor_tiledbroken_1", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile");    // 79
    copyFromPrevious(rFloorTiledBroken2, GREY_085);                                                          // 80
    copyFromPrevious(rFloorTiledBroken3, rgb(217, 205, 161));                                                // 81
    copyFromPrevious(rFloorTiledBroken4, rgb(209, 175, 175));                                                // 82
    copyFromPrevious(rFloorTiledBroken5, rgb(175, 175, 209));                                                // 83
    copyFromPrevious(rFloorTiledBroken6, rgb(175, 209, 175));                                                // 84
    // This family has four variants with colours in another order than wood and tile: blue, red,
    // yellow and no grey or green. The distance to the broken partner is therefore 4 rows, as from
    // 85 to 89.
    crvm3(rFloorPathPosh1, "t_floor_tiled_3", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile");             // 85
    copyFromPrevious(rFloorPathPosh2, rgb(175, 175, 209));                                                   // 86
    copyFromPrevious(rFloorPathPosh3, rgb(209, 175, 175));                                                   // 87
    copyFromPrevious(rFloorPathPosh4, rgb(217, 205, 161));                                                   // 88
    crvm3(rFloorPathPoshBroken1, "t_floor_tiledbroken_3", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile"); // 89
    copyFromPrevious(rFloorPathPoshBroken2, rgb(175, 175, 209));                                             // 90
    copyFromPrevious(rFloorPathPoshBroken3, rgb(209, 175, 175));                                             // 91
    copyFromPrevious(rFloorPathPoshBroken4, rgb(217, 205, 161));                                             // 92
    // Rows 93 to 153 are all walls and form a single group right after the wall shadow. Their draw
    // value is the row number plus 20, so this row gets 113 and rWallDesertStone2 gets 173. A new
    // wall family placed inside this block needs the end of that range extended, and the ranges
    // for later rows shifted.
    crvm3(rWallBrick1, "t_wall5", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                           // 93
    copyFromPrevious(rWallBrick2, GREY_085);                                                                 // 94
    copyFromPrevious(rWallBrick3, rgb(217, 205, 161));                                                       // 95
    copyFromPrevious(rWallBrick4, rgb(209, 175, 175));                                                       // 96
    copyFromPrevious(rWallBrick5, rgb(175, 175, 209));                                                       // 97
    // The brick walls have this purple as an extra variant, which the rough walls lack. Green is
    // thus variant 7 here but variant 6 there, and the same variant number does not mean the same
    // colour across families.
    copyFromPrevious(rWallBrick6, rgb(175, 146, 204));                                                       // 98
    copyFromPrevious(rWallBrick7, rgb(175, 209, 175));                                                       // 99
    crvm3(rWallBrickBroken1, "t_wall5broken", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");               // 100
    copyFromPrevious(rWallBrickBroken2, GREY_085);                                                           // 101
    copyFromPrevious(rWallBrickBroken3, rgb(217, 205, 161));                                                 // 102
    copyFromPrevious(rWallBrickBroken4, rgb(209, 175, 175));                                                 // 103
    copyFromPrevious(rWallBrickBroken5, rgb(175, 175, 209));                                                 // 104
    copyFromPrevious(rWallBrickBroken6, rgb(175, 146, 204));                                                 // 105
    copyFromPrevious(rWallBrickBroken7, rgb(175, 209, 175));                                                 // 106
    crvm3(rWallBrickMossy1, "t_wall_mossy", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                 // 107
    copyFromPrevious(rWallBrickMossy2, GREY_085);                                                            // 108
    crvm3(rWallBrickBloody1, "t_wall_bloody", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");               // 109
    copyFromPrevious(rWallBrickBloody2, GREY_085);                                                           // 110
    // The snowy and wooden walls use a separate texture for each variant, so these rows do not
    // depend on the one before them.
    crvm3(rWallBrickSnowwy1, "t_wall_snow2", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                // 111
    crvm3(rWallBrickSnowwy2, "t_wall_snowier2", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");             // 112
    crvm3(rWallBrickSnowwy3, "t_wall_snow1", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                // 113
    crvm3(rWallBrickSnowwy4, "t_wall_snowier1", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");             // 114
    crvm3(rWallWooden1, "t_wall_wood", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                      // 115
    crvm3(rWallWooden2, "t_wall_wood2", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                     // 116
    crvm3(rWallWooden3, "t_wall_wood3", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                     // 117
    crvm3(rWallWoodenBroken1, "t_wall_woodbroken", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");          // 118
    crvm3(rWallWoodenBroken2, "t_wall_woodbroken2", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");         // 119
    crvm3(rWallWoodenBroken3, "t_wall_woodbroken3", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");         // 120
    crvm3(rWallBrickRough1, "t_walllarge", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                  // 121
    copyFromPrevious(rWallBrickRough2, GREY_085);                                                            // 122
    copyFromPrevious(rWallBrickRough3, rgb(217, 205, 161));                                                  // 123
    copyFromPrevious(rWallBrickRough4, rgb(209, 175, 175));                                                  // 124
    copyFromPrevious(rWallBrickRough5, rgb(175, 175, 209));                                                  // 125
    copyFromPrevious(rWallBrickRough6, rgb(175, 209, 175));                                                  // 126
    crvm3(rWallBrickRoughBroken1, "t_walllargebroken", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");      // 127
    copyFromPrevious(rWallBrickRoughBroken2, GREY_085);                                                      // 128
    copyFromPrevious(rWallBrickRoughBroken3, rgb(217, 205, 161));                                            // 129
    copyFromPrevious(rWallBrickRoughBroken4, rgb(209, 175, 175));                                            // 130
    copyFromPrevious(rWallBrickRoughBroken5, rgb(175, 175, 209));                                            // 131
    copyFromPrevious(rWallBrickRoughBroken6, rgb(175, 209, 175));                                            // 132
    crvm3(rWallBrickRoughMossy1, "t_walllargemossy", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");        // 133
    copyFromPrevious(rWallBrickRoughMossy2, GREY_085);                                                       // 134
    // The cave walls have five variants, intact and broken in the same colour order, so the broken
    // partner lies 5 rows further on: rWallCave3 is row 137 and rWallCaveBroken3 is row 142.
    crvm3(rWallCave1, "t_wall_cave1", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                       // 135
    copyFromPrevious(rWallCave2, GREY_085);                                                                  // 136
    copyFromPrevious(rWallCave3, rgb(217, 205, 161));                                                        // 137
    copyFromPrevious(rWallCave4, rgb(209, 175, 175));                                                        // 138
    copyFromPrevious(rWallCave5, rgb(175, 175, 209));                                                        // 139
    crvm3(rWallCaveBroken1, "t_wall_cave3", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                 // 140
    copyFromPrevious(rWallCaveBroken2, GREY_085);                                                            // 141
    copyFromPrevious(rWallCaveBroken3, rgb(217, 205, 161));                                                  // 142
    copyFromPrevious(rWallCaveBroken4, rgb(209, 175, 175));                                                  // 143
    copyFromPrevious(rWallCaveBroken5, rgb(175, 175, 209));                                                  // 144
    crvm3(rWallCaveMossy, "t_wall_cave2", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                   // 145
    crvm3(rWallCaveBloody, "t_wall_cavebloody", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");             // 146
    crvm3(rWallCaveSnowwy, "t_wall_cave5", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                  // 147
    crvm3(rWallCaveBrokenMossy, "t_wall_cave4", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");             // 148
    crvm3(rWallMagical1, "t_wall_cavemagic", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                // 149
    copyFromPrevious(rWallMagical2, rgb(209, 175, 175));                                                     // 150
    copyFromPrevious(rWallMagical3, rgb(175, 175, 209));                                                     // 151
    crvm3(rWallDesertStone1, "t_walldesert", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Dirt");                // 152
    copyFromPrevious(rWallDesertStone2, GREY_085);                                                           // 153
    // The bridges stand late in the table but early in the draw order. They get 18 and 19, after
    // the water, blood, lava, poison and spring groups with 2 to 17, and so are drawn over them.
    crvm3(rBridgeHorizontal, "t_bridge_horizontal", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Wood");       // 154
    crvm3(rBridgeVertical, "t_bridge_vertical", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Wood");           // 155
    // The pits come first in the draw order with 0 and 1, so the other numbered terrain is drawn
    // after them. Row 0 uses the same texture but is a separate row outside the groups.
    crvm3(rPit, "t_pit", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                                  // 156
    crvm3(rPitSpikes, "t_pit_spikes", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                     // 157
    crvm3(rCaveRocksFloor, "t_dirt_cave", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Dirt");                 // 158
    crvm3(rFloorStone1, "t_floor_stone", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile");                  // 159
    copyFromPrevious(rFloorStone2, GREY_085);                                                                // 160
    copyFromPrevious(rFloorStone3, rgb(217, 205, 161));                                                      // 161
    copyFromPrevious(rFloorStone4, rgb(209, 175, 175));                                                      // 162
    copyFromPrevious(rFloorStone5, rgb(175, 175, 209));                                                      // 163
    // The framed stone floors are the last ground group, with 107 to 111, and are drawn over the
    // other ground. The unframed ones are far lower: rFloorStone1 gets 53.
    crvm3(rFloorStoneFramed1, "t_floor_stone_border", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile");     // 164
    copyFromPrevious(rFloorStoneFramed2, GREY_085);                                                          // 165
    copyFromPrevious(rFloorStoneFramed3, rgb(217, 205, 161));                                                // 166
    copyFromPrevious(rFloorStoneFramed4, rgb(209, 175, 175));                                                // 167
    copyFromPrevious(rFloorStoneFramed5, rgb(175, 175, 209));                                                // 168
    crvm3(rFloorStoneGreenTinge, "t_floor_greenstone", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile");    // 169
    copyFromPrevious(rFloorStoneGreenTingeOtherCol, rgb(209, 175, 175));                                     // 170
    crvm3(rStonesToMountainSnow, "t_mountains_snowS", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Gravel");   // 171
    crvm3(rMountainSmallSnow, "t_mountains_snowM", BASETYPE_GROUND, SUBTYPE_NONE, "sFootsteps_Tile");        // 172
    crvm3(rMountainLargeSnow, "t_mountains_snowL", BASETYPE_WALL, SUBTYPE_NONE, "sFootsteps_Tile");          // 173
    // The desert mountains name their sources, rows 22 to 24, because the rows just before them
    // are the snow versions. The groups again keep the large one apart, after the wall shadow.
    crvm3(rStonesToMountainDesert, rStonesToMountain, rgb(209, 175, 175));                                   // 174
    crvm3(rMountainSmallDesert, rMountainSmall, rgb(209, 175, 175));                                         // 175
    crvm3(rMountainLargeDesert, rMountainLarge, rgb(209, 175, 175));                                         // 176
    crvm3(rMountainLargeSinrock, rMountainLarge, rgb(255, 233, 138));                                        // 177
    crvm3(rMountainLargeLava, rMountainLarge, rgb(255, 195, 160));                                           // 178

    // One counter runs through all groups and the wall shadow, so no two of them share a value.
    // The first group gives rows 156 and 157 the values 0 and 1, and the next gives rows 25 to 30
    // the values 2 to 7.
    int counter = 0;
    for (int g = 0; g < static_cast<int>(std::size(RENDER_ORDER_GROUPS)); ++g) {
        // The test comes before the group's own rows are numbered, so the shadow takes the value
        // just below the first wall. The 24 ground groups hold 112 rows and use 0 to 111, which
        // makes the shadow 112 and rWallBrick1 113.
        if (g == GROUPS_BEFORE_WALL_SHADOW) {
            mResolvedWallShadowIndex = counter++;
            // The same number is kept in a static of cGameSettings as well as in the member. Both
            // must be set together, or their readers would place the shadow differently.
            cGameSettings::MAPPING_TERRAINRENDERORDER_USEPREDEFINEDGROUPS_RESOLVEDWALLSHADOWINDEX_SETINTERRAINDATABASE =
                mResolvedWallShadowIndex;
        }
        // Both ends of a range are included, so {36, 36} numbers one row. A row that getSafe does
        // not find uses up no value, which keeps the numbering free of gaps. A newly added row
        // gets its draw value here only if one of the ranges covers it.
        for (int i = RENDER_ORDER_GROUPS[g].first; i <= RENDER_ORDER_GROUPS[g].second; ++i)
            if (cTerrainData* row = getSafe(i)) row->mSortingLayerCalculated = counter++;
    }

    cUtil::log("Database terrain BH loaded! Total=" + std::to_string(mTotal));
}
