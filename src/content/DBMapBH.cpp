/*
 * Builds the map table in creation order: the overworld as row 0, a hundred dungeons as rows 1 to
 * 100 and a last overworld record as row 101. A second pass then adjusts rows that already exist,
 * giving maps 1 to 49 their full-map frame and map 48 its own difficulty. The music pointers are
 * read from cAudioMusicBH while the rows are made, so they have to be set earlier.
 */
#include "content/DBMapBH.h"

#include "ambience/cAudioMusicBH.h"

#include "core/cDifficultySettings.h"
#include "core/cUtil.h"
#include <string>

DBMapBH::DBMapBH() {
    mInstance = this;
}

DBMapBH::~DBMapBH() {
    // The constructor takes over mInstance unconditionally, so an older table destroyed after a
    // newer one was made must not clear the newer one's pointer.
    if (mInstance == this) mInstance = nullptr;
}

struct FullMapFrame {
    int row, x, y;
    float zoom;
};
// One entry for each map from 1 to 49; map 1, for instance, gets position 385, 653 and zoom 4.5.
// Rows 50 and up are not listed and get no frame here.
static constexpr FullMapFrame FULL_MAP_FRAMES[] = {
    {1, 385, 653, 4.5f},  {2, 323, 630, 4},  {3, 321, 681, 3},     {4, 325, 524, 3},      {5, 330, 532, 4.5f},
    {6, 379, 459, 3.5f},  {7, 505, 618, 3},  {8, 526, 577, 3},     {9, 522, 487, 4},      {10, 529, 552, 4},
    {11, 683, 483, 2.2f}, {12, 724, 574, 3}, {13, 562, 642, 4},    {14, 519, 719, 4.5f},  {15, 643, 575, 5},
    {16, 518, 815, 5},    {17, 453, 753, 4}, {18, 350, 615, 4},    {19, 365, 794, 2.75f}, {20, 400, 749, 3},
    {21, 394, 678, 1.5f}, {22, 203, 814, 3}, {23, 146, 753, 3},    {24, 170, 596, 4},     {25, 86, 422, 4.5f},
    {26, 266, 494, 4},    {27, 240, 404, 3}, {28, 456, 363, 4},    {29, 565, 338, 2.2f},  {30, 425, 314, 5},
    {31, 628, 282, 4},    {32, 695, 394, 4}, {33, 590, 229, 4.5f}, {34, 555, 250, 3},     {35, 499, 227, 3},
    {36, 485, 174, 4},    {37, 387, 260, 3}, {38, 412, 162, 3},    {39, 250, 140, 4},     {40, 283, 286, 4.5f},
    {41, 231, 284, 3},    {42, 193, 295, 4}, {43, 190, 334, 4},    {44, 207, 426, 4},     {45, 149, 245, 2.6f},
    {46, 244, 430, 2.2f}, {47, 282, 726, 4}, {48, 303, 457, 2},    {49, 627, 725, 4}};

void DBMapBH::loadDatabase() {
    setArraySize(MAPPING_MAXMAPS);
    cr(0, BASETYPE_OVERWORLD, {0, 0, 0, 0}, 1, true, cAudioMusicBH::mMusic_Overworld, nullptr);
    mWorldMapIndex = 0;
    for (int i = 1; i <= 100; ++i)
        cr(i, BASETYPE_DUNGEON, {0, 0, 0, 0.8f}, 2, false, cAudioMusicBH::mMusic_Dungeon, nullptr);
    // Asked for as index 50, but rows are numbered by creation order: this record is map 101 and
    // map 50 (the roguelike hub) keeps its dungeon values.
    cr(50, BASETYPE_OVERWORLD, {0, 0, 0, 0}, 1, false, cAudioMusicBH::mMusic_Overworld, nullptr);
    // Has to follow the cr calls, because get looks up rows that they created.
    for (const FullMapFrame& f : FULL_MAP_FRAMES)
        get(f.row)->setFullMapZoom(f.x, f.y, f.zoom);
    // The map row holds a raw pointer while this object owns the settings. Making them only once
    // keeps that pointer valid when the table is loaded again.
    if (!mMap48Difficulty) mMap48Difficulty = std::make_unique<cDifficultySettings>(1.4f, 1.2f);
    get(48)->mDifficultySettings = mMap48Difficulty.get();
    cUtil::log("Databse map BH loaded! Total=" + std::to_string(mTotal));
}
