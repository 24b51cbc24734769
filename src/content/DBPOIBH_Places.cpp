// The world's places in their fixed order: map objects, fast travel and saves name them by row id.
#include <fmt/format.h>

#include "ambience/cAudioMusicBH.h"
#include "ambience/cWeatherManager.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "core/cGameSettings.h"
#include "items/trade/cReward.h"
#include "platform/Atlas.h"

void DBPOIBH::loadPresentation() {
    // Done before the atlas check, so the animation names are set even when there are no pictures.
    for (int t = 0; t < MAX_BASETYPES; t++)
        mBaseTypeAnimationName[t] = "mapCursor_FlickerSlow";
    // The player's own cursor bobs instead of flickering.
    mBaseTypeAnimationName[BASETYPE_MYLOCATION] = "mapCursor_UpAndDown";
    pf::Atlas* gui = cGameSettings::mSpriteAtlas_GUI;
    // Without the GUI atlas the cursor sprites are left as they were.
    if (!gui) return;
    mSprite_DungeonLadder = gui->find("poiIcon_ladder");
    // The type's number is part of the sprite name: type 3 looks up "poiIcon3" and
    // "poiIcon3_complete". Renumbering the base types therefore needs the pictures renamed as
    // well.
    for (int t = 0; t < MAX_BASETYPES; t++) {
        mBaseTypeCursorSprite[t] = gui->find(fmt::format("poiIcon{}", t));
        mBaseTypeCursorSprite_Complete[t] = gui->find(fmt::format("poiIcon{}_complete", t));
    }
}

// Works on the addresses of the fields, since it has to clear the static pointers themselves. The
// rows they pointed to are not touched. A named row added to the class has to be added to this
// list too, or it keeps its old pointer after a reset.
void DBPOIBH::resetNamedRowsForTest() {
    for (cPOIData** r :
         {&rSettlement_Ashwick, &rDungeon_AshwickSewer, &rDungeon_LuppiRuins, &rSettlement_Firlun, &rSettlement_Elmson,
          &rSettlement_Rhunden, &rSettlement_Raderer, &rSettlement_HouseOfVazi, &rSettlement_LorwyckCastle,
          &rSettlement_Coulstell, &rDungeon_SerpentPit, &rDungeon_FortHinuol, &rDungeon_GiirhunsDen,
          &rDungeon_GrikkoCave, &rDungeon_YorgunMine, &rDungeon_BanditHideout, &rDungeon_TulsdinCave,
          &rDungeon_Sinrock, &rDungeon_RilesunCrypt, &rDungeon_HouseOfRy, &rDungeon_BlacksteelFortress,
          &rDungeon_CalsParadise, &rDungeon_VahnirsPrison, &rDungeon_KihnHide, &rDungeon_VundilCrypt,
          &rDungeon_Torjunn, &rDungeon_FeinhallRuin, &rDungeon_HoleOfKol, &rDungeon_SmugglersDen,
          &rDungeon_LeinhartHoard, &rDungeon_TenkirHide, &rDungeon_Dii, &rDungeon_JorbalLair, &rDungeon_ForgottenMine,
          &rDungeon_KrinsorDam, &rDungeon_DonlinPass, &rDungeon_RenthwillDen, &rDungeon_ShatterdMine,
          &rDungeon_FoldOfRines, &rDungeon_Minhern, &rDungeon_FeldnirsLastStand, &rDungeon_ClanMagus,
          &rDungeon_OlsynCove, &rDungeon_FrostCavern, &rDungeon_GlacialPeak, &rDungeon_HalstormCastle,
          &rDungeon_TinkersCave, &rDungeon_CursedLair, &rDungeon_OrynsFortress, &rDungeon_UndergroundAbyss,
          &rDungeon_ShadowOfRudira, &rDungeon_HollowMountain, &rDungeon_ScornOfHell, &rDungeon_Gauntlet,
          &rDungeon_PoisonMarsh, &rDungeon_VlaksForrest, &rDungeon_LucentSpring, &rDungeon_BohlgulMountain,
          &rDungeon_NaricNest, &rDungeon_VundilPass, &rShadowGuild, &rPlace_SkinMorpher, &rPlace_LorwyckLibrary,
          &rPlace_Torghul_FastTravel})
        *r = nullptr;
}

namespace {
using I = DBItemBH;
using W = cWeatherManager;

// Has no id: an entry's position in the list decides it, so new entries cannot go in the middle
// without renumbering the places after them.
struct FastTravel {
    const char* name;
    // x and y are the target tile on map 0; offX and offY go to setFullMapOffset and do not change
    // that target.
    int x, y, offX, offY;
};
// A dungeon on a map of its own; cursor (0, 0) means the centre of its first area on map 0, given in the row.
struct MapDungeon {
    int id;
    // Address of the named field that crDungeon fills. It may still hold null while the list is
    // being built.
    cPOIData** ref;
    const char* name;
    // level sets both the dungeon's level and the size of its reward. map is the dungeon's own
    // map, while cx and cy are tiles on map 0.
    int level, map, cx, cy;
    // Points to the item table's field, which is read only when the row is built. The items must
    // be loaded by then: a null item is left out of the reward without an error.
    cItemData** item1;
    cItemData** item2;
};
// The arrival tile of a portal, on the map given here. An empty name is allowed and is used for
// most of the unnumbered arrivals.
struct Portal {
    int id, map, x, y;
    const char* name;
};
// Has no map index because the loop that reads it passes map 0 for each entry.
struct Spawn {
    int id, x, y, offX, offY;
};
} // namespace

// Rows have to be built in rising id order without gaps. The save block stores its flags place by
// place without ids, so a row inserted in the middle would hand the saved state of every later
// place to its neighbour. Add new places at the end and raise ROW_COUNT with them. The item table
// has to be filled first, because the dungeon rewards read it here.
void DBPOIBH::loadPlaces() {
    using M = cAudioMusicBH;
    // 0: the player's own cursor: no name, area or position.
    cr(0, BASETYPE_MYLOCATION, false, nullptr);

    // 1 to 10: fast-travel points, all on map 0.
    const FastTravel travel[] = {
        {"阿什维克运载点", 389, 545, 0, -7}, {"艾尔姆森运载点", 529, 488, -4, 2}, {"罪石运载点", 669, 387, -8, -9},
        {"兰顿运载点", 688, 616, 0, -7},     {"叶努尔运载点", 538, 580, 0, -19},  {"费因霍尔运载点", 358, 760, 0, -7},
        {"洛维克运载点", 201, 656, 0, -23},  {"托古尔运载点", 562, 360, 0, 13},   {"库尔斯特运载点", 471, 214, 5, 2},
        {"波尔胡尔运载点", 269, 274, 1, 2},
    };
    // The bound is the length of the list above and must change with it. The first entry becomes
    // place 1, with its point at (389.5, 545.5) on map 0.
    for (int i = 0; i < 10; i++) {
        cPOIData* p = crFastTravel(i + 1, travel[i].name, 0, travel[i].x, travel[i].y);
        p->setFullMapOffset(travel[i].offX, travel[i].offY);
        // Place 8 is the entry at (562, 360). The field is tied to this number, so reordering the
        // list would leave it on another place.
        if (i + 1 == 8) rPlace_Torghul_FastTravel = p;
    }

    // 11 to 13: settlements.
    crSettlement(11, rSettlement_Ashwick, "阿什维克", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 369, 578, 34, 57, true)
        ->behaviour_Set_MusicOverride(M::rSettlement_Ashwick)
        ->setFullMapOffset(-4, -5);
    // The arguments after the name give it prosperity data, no completion reward and an
    // undiscovered start. The other settlements in this method use the same three values.
    crSettlement(12, rSettlement_Firlun, "费伦", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 291, 534, 36, 20, true)
        ->behaviour_Set_MusicOverride(M::rSettlement_Firlun)
        ->setFullMapOffset(-10, -7);
    // Fast-travel point 2 at (529, 488) lies inside this area, which runs from (528, 473) for 48
    // by 40 tiles. Places may overlap, so one tile can belong to several rows.
    crSettlement(13, rSettlement_Elmson, "埃尔姆森", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 528, 473, 48, 40, true)
        ->behaviour_Set_MusicOverride(M::rSettlement_Elmson)
        ->setFullMapOffset(0, 2);

    // 14 to 19: dungeons with a map.
    const MapDungeon early[] = {
        {14, &rDungeon_AshwickSewer, "阿什维克下水道", 4, 1, 399, 607, &I::rCrystalBean, &I::rScroll_End},
        {15, &rDungeon_LuppiRuins, "鲁比遗迹", 7, 2, 326, 608, &I::rGold, &I::rScroll_Dex},
        {16, &rDungeon_SerpentPit, "毒蛇洞", 10, 3, 327, 641, &I::rGold, &I::rScroll_Itl},
        {17, &rDungeon_FortHinuol, "希努尔要塞", 20, 4, 375, 508, &I::rCrystalBean, &I::rScroll_Str},
        {18, &rDungeon_GiirhunsDen, "吉尔洪巢穴", 20, 6, 336, 501, &I::rGold, &I::rScroll_Dex},
        {19, &rDungeon_GrikkoCave, "格里科洞穴", 25, 7, 462, 588, &I::rGold, &I::rScroll_Wis},
    };
    // Passing *d.ref lets crDungeon fill the named field. Place 15, for example, has level 7 and
    // gets 7000 experience, map 2 and a cursor at (326.5, 608.5) on map 0.
    for (const MapDungeon& d : early)
        crDungeon(d.id, d.level, *d.ref, d.name, d.map, d.cx, d.cy, *d.item1, *d.item2);
    // The named fields are null until the loop above has run, so these settings have to stay below
    // it.
    rDungeon_AshwickSewer->setFullMapOffset(12, 10);
    // Like the spawn points and weather regions, the sewer is discovered without a message.
    rDungeon_AshwickSewer->mDiscovery_ShowMessageOnDiscovery = false;
    // The fort reaches down to a second map.
    rDungeon_FortHinuol->discovery_AddExtraMapIndexes({5});

    // 20 to 72: portal destinations.
    const Portal portals[] = {
        {20, 13, 611, 622, "铁路 #1"},   {21, 13, 598, 614, "铁路 #2"},    {22, 13, 607, 587, "铁路 #3"},
        {23, 13, 582, 578, "铁路 #4"},   {24, 13, 491, 629, "-秘密区域-"}, {25, 13, 650, 579, "铁路 #5"},
        {26, 13, 599, 685, "铁路 #6"},   {27, 13, 632, 625, "铁路 #7..?"}, {28, 13, 577, 620, "铁路 #8"},
        {29, 14, 549, 738, ""},          {30, 14, 597, 737, ""},           {31, 14, 505, 657, ""},
        {32, 14, 549, 742, ""},          {33, 0, 597, 544, "大陆"},        {34, 0, 625, 534, "卡尔的天堂"},
        {35, 21, 303, 759, ""},          {36, 21, 354, 760, ""},           {37, 21, 405, 775, ""},
        {38, 21, 447, 768, ""},          {39, 21, 510, 763, ""},           {40, 21, 584, 761, ""},
        {41, 21, 252, 697, ""},          {42, 21, 303, 707, ""},           {43, 21, 352, 696, ""},
        {44, 21, 439, 699, ""},          {45, 21, 485, 679, ""},           {46, 21, 542, 685, ""},
        {47, 21, 131, 659, ""},          {48, 21, 280, 600, ""},           {49, 21, 339, 605, ""},
        {50, 21, 409, 605, ""},          {51, 21, 493, 614, ""},           {52, 21, 563, 590, ""},
        {53, 21, 643, 606, ""},          {54, 0, 261, 775, ""},            {55, 0, 210, 566, "洛维克城堡"},
        {56, 25, 91, 464, ""},           {57, 25, 42, 426, ""},            {58, 25, 119, 386, ""},
        {59, 25, 88, 451, ""},           {60, 25, 122, 391, ""},           {61, 25, 135, 399, ""},
        {62, 25, 59, 400, ""},           {63, 25, 132, 392, ""},           {64, 25, 126, 424, ""},
        {65, 25, 36, 469, ""},           {66, 34, 596, 265, ""},           {67, 34, 577, 205, ""},
        {68, 36, 522, 103, ""},          {69, 36, 488, 157, ""},           {70, 0, 304, 107, "外部"},
        {71, 0, 231, 178, "外部"},       {72, 0, 140, 348, "Scorn"},
    };
    // Each row gets only a name and a point: place 33 lies at (597.5, 544.5) on map 0. The ids are
    // written out, yet the entries still have to stay in id order.
    for (const Portal& p : portals)
        crPortalDest(p.id, p.map, p.x, p.y, p.name);

    // 73 to 77: settlements.
    crSettlement(73, rSettlement_Rhunden, "兰顿", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 704, 539, 56, 53, true)
        ->behaviour_Set_MusicOverride(M::rSettlement_Rhunden)
        ->setFullMapOffset(-22, -20);
    // Two overlapping areas form the town: x 58 to 98 with y 730 to 792, and x 80 to 118 with y
    // 730 to 764. The second passes false, so the place is not centred on it.
    crSettlement(74, rSettlement_Raderer, "霍杜恩", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 58, 730, 40, 62, true)
        ->discovery_AddXYWHArea(0, 80, 730, 38, 34, false)
        ->behaviour_Set_WeatherOverride(W::STATE_NORMAL, 0.3f, 1.0f)
        ->behaviour_Set_MusicOverride(M::rSettlement_Raderer);
    // Map 47 belongs to this place as well as its area on map 0. That is why the dungeon list
    // below goes from map 46 to map 48.
    crSettlement(75, rSettlement_HouseOfVazi, "蕾娜的家", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 253, 652, 17, 39, true)
        ->discovery_AddExtraMapIndexes({47});
    // The second area starts at x 124 and is 40 wide, so it reaches 164 and overlaps the first,
    // which starts at 163, by one column. Moving either one can open a gap between them. Portal
    // destination 55 has the same name but is a row of its own inside the first area.
    crSettlement(76, rSettlement_LorwyckCastle, "洛维克城堡", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 163, 521, 74, 116, true)
        ->discovery_AddXYWHArea(0, 124, 507, 40, 71, false)
        ->behaviour_Set_MusicOverride(M::rSettlement_LorwyckCastle);
    // Weather and music match region 148, whose second area covers most of this town. Change both
    // rows together if the snow is to stay the same across the border.
    crSettlement(77, rSettlement_Coulstell, "库尔斯特", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 433, 83, 45, 47, true)
        ->behaviour_Set_WeatherOverride(W::STATE_SNOWING, 0.3f, 1.0f)
        ->behaviour_Set_MusicOverride(M::mMusic_Snow)
        ->setFullMapOffset(5, -18);

    // 78 to 117: dungeons with a map.
    const MapDungeon deep[] = {
        {78, &rDungeon_YorgunMine, "约尔贡矿洞", 35, 8, 490, 500, &I::rGold, &I::rScroll_Luck},
        {79, &rDungeon_BanditHideout, "强盗藏身点", 30, 9, 525, 446, &I::rCrystalBean, &I::rScroll_End},
        {80, &rDungeon_TulsdinCave, "图尔斯丁洞穴", 40, 10, 502, 564, &I::rGold, &I::rScroll_Dex},
        {81, &rDungeon_Sinrock, "罪石", 45, 11, 0, 0, &I::rGold, &I::rScroll_BeastTale},
        {82, &rDungeon_RilesunCrypt, "莱尔森地窖", 50, 12, 789, 612, &I::rCrystalBean, &I::rScroll_Wis},
        {83, &rDungeon_HouseOfRy, "铁路之家", 60, 13, 565, 633, &I::rGold, &I::rScroll_Stealth},
        {84, &rDungeon_BlacksteelFortress, "黑钢堡垒", 55, 14, 0, 0, &I::rGold, &I::rScroll_Dex},
        {85, &rDungeon_CalsParadise, "卡尔的天堂", 70, 15, 0, 0, &I::rGold, &I::rScroll_Dex},
        {86, &rDungeon_VahnirsPrison, "瓦尼尔监狱", 60, 16, 0, 0, &I::rCrystalBean, &I::rScroll_Str},
        {87, &rDungeon_KihnHide, "吉恩藏身处", 65, 17, 410, 764, &I::rGold, &I::rScroll_Luck},
        {88, &rDungeon_VundilCrypt, "文迪尔地窖", 70, 18, 350, 661, &I::rCrystalBean, &I::rScroll_Str},
        {89, &rDungeon_Torjunn, "托尔久恩", 75, 19, 293, 766, &I::rGold, &I::rScroll_Itl},
        {90, &rDungeon_FeinhallRuin, "费因霍尔废墟", 75, 20, 0, 0, &I::rGold, &I::rScroll_Wis},
        {91, &rDungeon_HoleOfKol, "科尔洞", 90, 21, 255, 775, &I::rGold, &I::rScroll_End},
        {92, &rDungeon_SmugglersDen, "走私者巢穴", 85, 22, 233, 844, &I::rGold, &I::rScroll_BeastTale},
        {93, &rDungeon_LeinhartHoard, "雷因哈特宝库", 85, 23, 136, 821, &I::rGold, &I::rScroll_End},
        {94, &rDungeon_TenkirHide, "腾吉藏身处", 90, 24, 148, 664, &I::rCrystalBean, &I::rScroll_Itl},
        {95, &rDungeon_Dii, "迪依", 90, 25, 43, 467, &I::rGold, &I::rScroll_Itl},
        {96, &rDungeon_JorbalLair, "乔帕巢穴", 90, 26, 301, 509, &I::rCrystalBean, &I::rScroll_Wis},
        {97, &rDungeon_ForgottenMine, "遗忘矿洞", 90, 27, 239, 356, &I::rGold, &I::rScroll_Stealth},
        {98, &rDungeon_KrinsorDam, "科林索尔水坝", 90, 28, 0, 0, &I::rGold, &I::rScroll_Str},
        {99, &rDungeon_DonlinPass, "顿林通道", 95, 29, 366, 335, &I::rGold, &I::rScroll_Dex},
        {100, &rDungeon_RenthwillDen, "伦斯维尔巢穴", 95, 30, 0, 0, &I::rGold, &I::rScroll_Wis},
        {101, &rDungeon_ShatterdMine, "坍塌的矿洞", 95, 31, 575, 276, &I::rGold, &I::rScroll_Luck},
        {102, &rDungeon_FoldOfRines, "赖恩斯山谷", 100, 32, 661, 349, &I::rCrystalBean, &I::rScroll_Str},
        {103, &rDungeon_Minhern, "米纳恩", 105, 33, 0, 0, &I::rGold, &I::rScroll_Stealth},
        {104, &rDungeon_FeldnirsLastStand, "菲尔德尼尔的残留", 105, 34, 551, 164, &I::rGold, &I::rScroll_End},
        {105, &rDungeon_ClanMagus, "马格斯部落", 110, 35, 425, 238, &I::rCrystalBean, &I::rScroll_Itl},
        {106, &rDungeon_OlsynCove, "奥尔辛峡谷", 120, 36, 478, 162, &I::rGold, &I::rScroll_Dex},
        {107, &rDungeon_FrostCavern, "冰霜洞穴", 130, 37, 354, 160, &I::rGold, &I::rScroll_BeastTale},
        {108, &rDungeon_GlacialPeak, "冰冷山峰", 150, 38, 382, 51, &I::rGold, &I::rScroll_Str},
        {109, &rDungeon_HalstormCastle, "冰霜城堡", 140, 39, 0, 0, &I::rGold, &I::rScroll_End},
        {110, &rDungeon_TinkersCave, "修补匠发源地", 185, 40, 292, 246, &I::rCrystalBean, &I::rScroll_Wis},
        {111, &rDungeon_CursedLair, "诅咒巢穴", 190, 41, 236, 189, &I::rGold, &I::rScroll_Luck},
        {112, &rDungeon_OrynsFortress, "奥林要塞", 200, 42, 0, 0, &I::rGold, &I::rScroll_Itl},
        {113, &rDungeon_UndergroundAbyss, "地底深渊", 210, 43, 143, 261, &I::rCrystalBean, &I::rScroll_Str},
        {114, &rDungeon_HollowMountain, "中空山脉", 230, 44, 139, 376, &I::rGold, &I::rScroll_Stealth},
        {115, &rDungeon_ShadowOfRudira, "埃尔西尔之影", 220, 45, 0, 0, &I::rGold, &I::rScroll_Itl},
        {116, &rDungeon_ScornOfHell, "地狱之嘲", 240, 46, 195, 370, &I::rCrystalBean, &I::rScroll_Wis},
        {117, &rDungeon_Gauntlet, "冈特莱特", 250, 48, 137, 514, &I::rGold, &I::rScroll_End},
    };
    // Eleven of these rows have the cursor (0, 0), and each of them gets an area on map 0 below. A
    // new row with that cursor needs one too, as the cursor is taken from the centre of the first
    // such area.
    for (const MapDungeon& d : deep)
        crDungeon(d.id, d.level, *d.ref, d.name, d.map, d.cx, d.cy, *d.item1, *d.item2);
    rDungeon_BanditHideout->setFullMapOffset(-10, -9);
    // The first area gives the cursor: 160 by 176 tiles from (745, 360) have their centre at (825,
    // 448). The second only extends the place to the west, down to x 653, so the order of the two
    // calls matters.
    rDungeon_Sinrock->discovery_AddXYWHArea(0, 745, 360, 160, 176, true)->discovery_AddXYWHArea(0, 653, 443, 162, 63,
                                                                                               false);
    rDungeon_HouseOfRy->behaviour_Set_MusicOverride(M::mMusic_Magus);
    // The centre, and so the cursor, is (526.5, 709.5): half of 101 and of 103 added to (476,
    // 658).
    rDungeon_BlacksteelFortress->discovery_AddXYWHArea(0, 476, 658, 101, 103, true);
    // Portal destination 34 at (625, 534) has the same name and lies inside this area. Moving the
    // dungeon's entrance means changing both rows.
    rDungeon_CalsParadise->discovery_AddXYWHArea(0, 620, 519, 55, 38, true);
    rDungeon_VahnirsPrison->discovery_AddXYWHArea(0, 496, 778, 35, 50, true);
    rDungeon_FeinhallRuin->discovery_AddXYWHArea(0, 410, 786, 47, 63, true);
    // An area of 75 by 63 from (412, 338) puts the cursor at (449.5, 369.5).
    rDungeon_KrinsorDam->discovery_AddXYWHArea(0, 412, 338, 75, 63, true);
    rDungeon_RenthwillDen->discovery_AddXYWHArea(0, 420, 275, 43, 43, true);
    rDungeon_Minhern->discovery_AddXYWHArea(0, 566, 179, 68, 88, true);
    // Overlaps weather region 148 and repeats its snow values, but sets dungeon music in place of
    // the region's snow music.
    rDungeon_HalstormCastle->discovery_AddXYWHArea(0, 260, 91, 57, 76, true)
        ->behaviour_Set_WeatherOverride(W::STATE_SNOWING, 0.3f, 1.0f)
        ->behaviour_Set_MusicOverride(M::mMusic_Dungeon);
    // The centre is (181.5, 278.5). Resizing the area moves the cursor too, since the row gives
    // none of its own.
    rDungeon_OrynsFortress->discovery_AddXYWHArea(0, 156, 264, 51, 29, true);
    rDungeon_UndergroundAbyss->setFullMapOffset(3, -18);
    // Here the cursor falls on (82, 210), the middle of 112 by 130 tiles from (26, 145).
    rDungeon_ShadowOfRudira->discovery_AddXYWHArea(0, 26, 145, 112, 130, true);

    // 118 to 123: dungeons above ground, without a map.
    crDungeon(118, 40, rDungeon_PoisonMarsh, "毒性沼泽", I::rGold, I::rScroll_Wis, true)
        ->discovery_AddXYWHArea(0, 558, 386, 84, 77, true)
        ->behaviour_Set_WeatherOverride(W::STATE_RAINING, 0.3f, 1.0f)
        ->behaviour_Set_Darkness(0.6f)
        ->behaviour_Set_MusicOverride(M::mMusic_AboveGroundDungeon);
    // This overload sets neither a map nor a cursor, so the chained area is what places the
    // dungeon in the world. The final true makes it completeable, and level 100 gives 100000
    // experience.
    crDungeon(119, 100, rDungeon_VlaksForrest, "弗拉克丛林", I::rCrystalBean, I::rScroll_Str, true)
        ->discovery_AddXYWHArea(0, 250, 376, 69, 127, true)
        ->behaviour_Set_Darkness(0.6f)
        ->behaviour_Set_MusicOverride(M::mMusic_AboveGroundDungeon);
    // Shares darkness and music with the poison marsh above, and its rain differs only in the
    // first number, 0.7 against 0.3.
    crDungeon(120, 105, rDungeon_LucentSpring, "透明之泉", I::rCrystalBean, I::rScroll_Dex, true)
        ->discovery_AddXYWHArea(0, 17, 478, 99, 96, true)
        ->behaviour_Set_WeatherOverride(W::STATE_RAINING, 0.7f, 1.0f)
        ->behaviour_Set_Darkness(0.6f)
        ->behaviour_Set_MusicOverride(M::mMusic_AboveGroundDungeon);
    // The two areas form a cross. The first spans x 245 to 356 and y 292 to 360; the second is
    // narrower, x 255 to 340, but reaches 13 tiles further up and 10 further down.
    crDungeon(121, 180, rDungeon_BohlgulMountain, "波尔胡尔山脉", I::rGold, I::rScroll_End, true)
        ->discovery_AddXYWHArea(0, 245, 292, 111, 68, true)
        ->discovery_AddXYWHArea(0, 255, 279, 85, 91, false)
        ->behaviour_Set_Darkness(0.5f)
        ->behaviour_Set_MusicOverride(M::mMusic_Title);
    crDungeon(122, 110, rDungeon_NaricNest, "纳里克巢穴", I::rCrystalBean, I::rScroll_BeastTale, true)
        ->discovery_AddXYWHArea(0, 61, 676, 61, 49, true)
        ->behaviour_Set_MusicOverride(M::mMusic_AboveGroundDungeon);
    // The areas overlap between y 699 and 738, which joins them into one place. Both pass true,
    // where the other places with two areas pass false for the second. The cursor of dungeon 88 at
    // (350, 661) falls inside the second one.
    crDungeon(123, 75, rDungeon_VundilPass, "文迪尔通道", I::rGold, I::rScroll_Itl, true)
        ->discovery_AddXYWHArea(0, 252, 699, 125, 68, true)
        ->discovery_AddXYWHArea(0, 294, 653, 74, 85, true)
        ->behaviour_Set_MusicOverride(M::mMusic_AboveGroundDungeon);

    // 124, 125: settlements without behaviours.
    crSettlement(124, rPlace_SkinMorpher, "皮肤变形使", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 605, 486, 15, 13, true);
    // Keeps a named field like the larger settlements, but has no music, weather or map offset of
    // its own.
    crSettlement(125, rPlace_LorwyckLibrary, "洛维克图书馆", true, nullptr, false)
        ->discovery_AddXYWHArea(0, 180, 453, 23, 21, true);

    // 126: a dungeon row without name, area or position.
    cr(126, BASETYPE_DUNGEON, false, nullptr);

    // 127 to 145: blood-pool spawn points on map 0.
    const Spawn spawns[] = {
        {127, 381, 582, 0, -7}, {128, 332, 553, 0, -7}, {129, 430, 498, 0, -7}, {130, 539, 472, 0, -20},
        {131, 669, 393, 8, 17}, {132, 725, 564, 10, 6}, {133, 535, 593, 0, -2}, {134, 417, 662, 0, -7},
        {135, 191, 726, 0, -7}, {136, 116, 754, 0, -7}, {137, 200, 668, 0, 2},  {138, 200, 518, 0, -7},
        {139, 384, 392, 0, -7}, {140, 561, 342, 0, -12}, {141, 466, 204, -9, -12}, {142, 442, 120, 0, -7},
        {143, 365, 111, 0, -7}, {144, 263, 263, -5, -12}, {145, 132, 281, 0, -7},
    };
    // Place 127 at (381, 582) gets a 10 by 10 area from (376, 577), which reaches into the
    // settlement of place 11. Since spawn points are discovered silently, it adds no second
    // message there.
    for (const Spawn& s : spawns)
        crSpawnPoint(s.id, 0, s.x, s.y)->setFullMapOffset(s.offX, s.offY);

    // 146: the guild's hall, whose completion never counts as a dungeon's; 147: its portal's arrival.
    crDungeon(146, 100, rShadowGuild, "暗影公会", nullptr, nullptr, false)
        ->discovery_AddExtraMapIndexes({49})
        ->discovery_AddXYWHArea(0, 677, 679, 45, 56, true);
    // The arrival tile lies inside the hall's area on map 0, which runs from (677, 679) for 45 by
    // 56 tiles. The name is written out in both rows, so a change to one has to be repeated in the
    // other.
    crPortalDest(147, 0, 685, 703, "暗影公会");

    // 148, 149: weather regions.
    crWeatherRegion(148, 0, 258, 137, 191, 87)
        ->discovery_AddXYWHArea(0, 246, 31, 227, 129, false)
        ->behaviour_Set_WeatherOverride(W::STATE_SNOWING, 0.3f, 1.0f)
        ->behaviour_Set_MusicOverride(M::mMusic_Snow);
    // Covers x 38 to 276 and y 703 to 859, which takes in the whole of settlement 74; both set the
    // same weather values. Id 149 is the last one ROW_COUNT allows.
    crWeatherRegion(149, 0, 38, 703, 238, 156)->behaviour_Set_WeatherOverride(W::STATE_NORMAL, 0.3f, 1.0f);
}
