// The characters outside the town lists: card players, ghosts and special characters, pets, travel masters,
// bosses, the dark rolls, the end-game characters, the camels and the roguelike hub, in the table's build order.
#include "content/DBCharacterBH.h"

#include "content/DBCharacterBH_Rows.h"
#include "content/DBEntityBH.h"
#include "content/DBFactionBH.h"
#include "content/DBPOIBH.h"
#include "content/DBWaypointBH.h"
#include "core/cColor.h"
#include "entities/cSpineHelper_HumanNPCSkinOverride.h"

using namespace character_rows;

// Builds three batches whose order sets the numbering that carries on from the 126 town residents:
// 35 special rows, 36 bosses, then 12 more special rows. The number after a row is its own and
// need not match its build position. Counting Grylin as 126, the Ashwick Travel Master is tagged
// 135 but is built as 151, and Rudira's Spirit is tagged 196 but is built as 143. Sorting the rows
// by those numbers, or moving a row between batches, would therefore change the build order. The
// travel masters' look has to be filled before the first batch, because its last ten rows are the
// travel masters.
void DBCharacterBH::load_SpecialCharacters() {
    using E = DBEntityBH;
    using F = DBFactionBH;
    using P = DBPOIBH;
    using W = DBWaypointBH;
    // The binding works by position, so these seven names must keep the order in which
    // clothingColours() returns its members. Swapping two of them would still compile and would
    // silently exchange the colours in the rows below. They are used as pointers, which is why a
    // row can write .bodyCol = Yellow with no ampersand but needs &bigJohnShirt for a local
    // colour.
    const auto [LegsBrown, LegsBrown2, LegsGreen, Grey, Blue, Yellow, Salmon] = clothingColours();
    // The row takes this colour by address, so it is a named local at method scope and stays alive
    // through the whole buildSpecials call that reads it. The channels are on the 0 to 255 scale,
    // so 95 is about 0.37 of full strength.
    const cColor bigJohnShirt(true, 95, 124, 159, 255);
    // Big John and Grand Pappy John share the same body, the same hair and hair colour, and the
    // same shirt piece. This colour and the skin number, 11 against 3, are what set the two rows
    // apart, so each needs its own shirt colour.
    const cColor grandPappyShirt(true, 159, 221, 191, 255);
    // The travel masters' one shared look, made before the first of them and worn by no one else.
    mTravelMasterSkinOverride = std::make_unique<cSpineHelper_HumanNPCSkinOverride>();
    // Fills the look in place through the raw pointer, so the make_unique above must run first or
    // get() would return null. Ownership stays with the member, which lets the look outlive this
    // method, unlike the local shirt colours. Assigning a new look to the member would destroy the
    // old one, along with the target of any pointer still held to it. No hair is given here. The
    // ten travel master rows set no .look and carry After::TravelMaster instead, while the skin
    // number still varies from row to row, for example 1 for Ashwick and 5 for Rhunden.
    fillLook(mTravelMasterSkinOverride.get(), {.body = "de_Human_shirt2",
                                               .bodyCol = Yellow,
                                               .legs = Legs::Trousers,
                                               .hips = Grey,
                                               .bu = Grey,
                                               .bl = Blue,
                                               .fu = Grey,
                                               .fl = Blue});
    // Made 126-160, then the bosses 161-196, then 197-208.
    // clang-format off
    buildSpecials(*this, {
        // 126
        {.ref = rCardNPC_Grylin, .name = "Grylin", .body = E::de_Human_Village, .type = 1, .map = 0, .x = 435,
            .y = 437, .ai = 300, .skin = 2, .look = {.hair = "de_Human_hair_11",
            .hairCol = &cColor::mColor_HairColor_04, .body = "de_Human_Town_shirt_4", .bodyCol = Blue,
            .legs = Legs::Trousers, .hips = LegsBrown, .bu = LegsBrown, .bl = Grey, .fu = LegsBrown, .fl = Grey}},
        {.ref = rCardNPC_Yonndil, .name = "Yonndil", .body = E::de_Human_Village, .type = 1, .map = 0, .x = 576,
            .y = 519, .ai = 300, .skin = 8, .look = {.hair = "de_Human_hair_3",
            .hairCol = &cColor::mColor_HairColor_06, .body = "de_Human_Town_shirt_1", .bodyCol = LegsGreen,
            .legs = Legs::Trousers, .hips = Grey, .bu = Grey, .bl = Salmon, .fu = Grey, .fl = Salmon}}, // 127
        {.ref = rCardNPC_Lackshier, .name = "Lackshier", .body = E::de_Human_Village, .type = 1, .map = 0, .x = 755,
            .y = 454, .ai = 300, .skin = 6, .look = {.hair = "de_Human_hair_13",
            .hairCol = &cColor::mColor_HairColor_12, .body = "de_Human_dress_body", .bodyCol = Salmon,
            .legs = Legs::Dress, .bu = Salmon, .fu = Salmon}}, // 128
        {.ref = rCardNPC_Flonyrin, .name = "Flonyrin", .body = E::de_Human_Village, .type = 1, .map = 0, .x = 104,
            .y = 655, .ai = 300, .skin = 10, .look = {.hair = "de_Human_hair_3",
            .hairCol = &cColor::mColor_HairColor_05, .body = "de_Human_shirt3", .bodyCol = Blue,
            .legs = Legs::Trousers, .hips = Salmon, .bu = Blue, .bl = Salmon, .fu = Blue, .fl = Salmon}}, // 129
        {.ref = rCardNPC_Gerrrny, .name = "Gerrrny", .body = E::de_WaterGernFriendly, .type = 1, .map = 0, .x = 462,
            .y = 381, .ai = 302, .skin = -1, .faction = F::rImmortalFaction}, // 130
        {.ref = rCardNPC_Trelnin, .name = "Trelnin", .body = E::de_Ghost_Vazi, .type = 1, .map = 0, .x = 341, .y = 82,
            .ai = 300, .skin = -1, .faction = F::rImmortalFaction}, // 131
        {.ref = rCardNPC_Loviebun, .name = "Loviebun", .body = E::de_Loviebun, .type = 1, .map = 0, .x = 356,
            .y = 431, .ai = 300, .skin = -1, .faction = F::rImmortalFaction}, // 132
        {.ref = rCardNPC_BigJohn, .name = "Big John", .body = E::de_Human_PubStaff, .type = 1, .map = 0, .x = 594,
            .y = 309, .ai = 302, .skin = 3, .look = {.hair = "de_Human_hair_9",
            .hairCol = &cColor::mColor_HairColor_04, .body = "de_Human_shirt6", .bodyCol = &bigJohnShirt}}, // 133
        {.ref = rCardNPC_GrandPappyJohn, .name = "Grand Pappy John", .body = E::de_Human_PubStaff, .type = 1,
            .map = 0, .x = 613, .y = 290, .ai = 302, .skin = 11, .look = {.hair = "de_Human_hair_9",
            .hairCol = &cColor::mColor_HairColor_04, .body = "de_Human_shirt6", .bodyCol = &grandPappyShirt}}, // 134
        {.ref = rTeaMasterVazi, .name = "Tea Master Vazi", .body = E::de_Ghost_Vazi, .type = 1, .map = 0, .x = 260,
            .y = 657, .ai = 302, .skin = -1, .faction = F::rImmortalFaction}, // 145
        {.ref = rCal, .name = "Cal", .body = E::de_SkeleCrawler_Cal, .type = 1, .map = 0, .x = 660, .y = 530,
            .ai = 300, .skin = -1}, // 148
        {.ref = rMirrorKeeper, .name = "Mirror Keeper", .body = E::de_Faceless, .type = 1, .map = 0, .x = 615,
            .y = 495, .ai = 300, .skin = -1}, // 147
        // 146
        {.ref = rCamelStableMaster, .name = "Camel Stable Master", .body = E::de_Human_Village, .type = 1, .map = 0,
            .x = 146, .y = 755, .ai = 302, .skin = 6, .look = {.hair = "de_Human_hair_10",
            .hairCol = &cColor::mColor_HairColor_06, .body = "de_Human_Town_shirt_5", .bodyCol = Yellow,
            .legs = Legs::Trousers, .hips = LegsBrown, .bu = LegsBrown, .bl = Grey, .fu = LegsBrown, .fl = Grey}},
        {.ref = rShadowHeron, .name = "Shadow Heron", .body = E::de_Bandit_ShadowHeron, .type = 1, .map = 0, .x = 694,
            .y = 710, .ai = 303, .skin = -1, .revivable = false}, // 149
        {.ref = rShadowGhost, .name = "Shadow Ghost", .body = E::de_Ghost_Vazi, .type = 1, .map = 49, .x = 594,
            .y = 684, .ai = 303, .skin = -1}, // 150
        {.ref = rLostBrother, .name = "Lost Brother", .body = E::de_Ghost_Vazi, .type = 1, .map = 8, .x = 441,
            .y = 699, .ai = 303, .skin = -1}, // 151
        {.ref = rRudirasCommander, .name = "Rudira's Commander", .body = E::de_Ghost_Vazi, .type = 1, .map = 45,
            .x = 142, .y = 88, .ai = 303, .skin = -1}, // 152
        {.ref = rRudira_Spirit_GhostAtEndgame, .name = "Rudira's Spirit", .body = E::de_Ghost_Vazi, .type = 1,
            .map = 48, .x = 459, .y = 245, .ai = 303, .skin = -1}, // 196
        {.ref = rHouseOfRy_Ghost1, .name = "First Ghost of Ry", .body = E::de_Ghost_Vazi, .type = 1, .map = 13, .x = 600,
            .y = 657, .ai = 302, .skin = -1}, // 153
        {.ref = rHouseOfRy_Ghost2, .name = "Second Ghost of Ry", .body = E::de_Ghost_Vazi, .type = 1, .map = 13, .x = 566,
            .y = 685, .ai = 302, .skin = -1}, // 154
        {.ref = rPet_Cat_Max, .name = "Max", .body = E::de_Cat_2, .type = 1, .map = 0, .x = 261, .y = 374, .ai = 303,
            .skin = -1, .faction = F::rImmortalFaction}, // 155
        {.ref = rPet_Cat_Paddy, .name = "Paddy", .body = E::de_Cat_4, .type = 1, .map = 0, .x = 179, .y = 603,
            .ai = 401, .skin = -1}, // 156
        {.ref = rPet_Cat_Pimsel, .name = "Pimsel", .body = E::de_Cat_1, .type = 1, .map = 0, .x = 180, .y = 604,
            .ai = 401, .skin = -1}, // 157
        {.ref = rPet_Cat_Dango, .name = "Dango", .body = E::de_Cat_3, .type = 1, .map = 0, .x = 179, .y = 606,
            .ai = 401, .skin = -1}, // 158
        {.ref = rPet_Wolf_Harry, .name = "Harry", .body = E::de_Wolf, .type = 1, .map = 0, .x = 334, .y = 69,
            .ai = 303, .skin = -1, .faction = F::rImmortalFaction}, // 159
        {.ref = rTravelMaster_Ashwick, .name = "Ashwick Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 390, .y = 546, .ai = 302, .skin = 1, .after = After::TravelMaster}, // 135
        {.ref = rTravelMaster_Elmson, .name = "Elmson Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 530, .y = 489, .ai = 302, .skin = 2, .after = After::TravelMaster}, // 136
        {.ref = rTravelMaster_Rines, .name = "Rines Travel Master", .body = E::de_Human_Village, .type = 1, .map = 0,
            .x = 670, .y = 388, .ai = 302, .skin = 4, .after = After::TravelMaster}, // 137
        {.ref = rTravelMaster_Rhunden, .name = "Rhunden Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 689, .y = 617, .ai = 302, .skin = 5, .after = After::TravelMaster}, // 138
        {.ref = rTravelMaster_Yeernull, .name = "Yeernull Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 539, .y = 581, .ai = 302, .skin = 2, .after = After::TravelMaster}, // 139
        {.ref = rTravelMaster_Feinhall, .name = "Feinhall Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 359, .y = 761, .ai = 302, .skin = 2, .after = After::TravelMaster}, // 140
        {.ref = rTravelMaster_Lorwyck, .name = "Lorwyck Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 202, .y = 657, .ai = 302, .skin = 4, .after = After::TravelMaster}, // 141
        {.ref = rTravelMaster_Torgul, .name = "Torgul Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 563, .y = 361, .ai = 302, .skin = 3, .after = After::TravelMaster}, // 142
        {.ref = rTravelMaster_Coulstell, .name = "Coulstell Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 472, .y = 215, .ai = 302, .skin = 1, .after = After::TravelMaster}, // 143
        {.ref = rTravelMaster_Bohlgul, .name = "Bohlgul Travel Master", .body = E::de_Human_Village, .type = 1,
            .map = 0, .x = 270, .y = 275, .ai = 302, .skin = 5, .after = After::TravelMaster}, // 144
    });
    // Boss rows leave out type, ai and skin, which the special rows spell out. In .ref and .body
    // the same name often appears twice but comes from two tables: the character here, the entity
    // through E. They can differ, as Nhor Dhag's do. Dungeon bosses name a region, and the region
    // does not imply one map: the two Feinhall Ruin wardens share a region but stand on maps 0 and
    // 20. The last six rows, from the dark rolls on, set no region. Designated initializers must
    // follow the order in which the fields are declared, and a field left out takes its default.
    buildBosses({
        {.ref = rBoss_AshwickSewer_FirstRat, .name = "First Rat", .body = E::rBoss_AshwickSewer_FirstRat, .map = 1,
            .x = 369, .y = 668, .region = P::rDungeon_AshwickSewer}, // 160
        {.ref = rBoss_AshwickSewer_SewerLurker, .name = "Sewer Lurker", .body = E::rBoss_AshwickSewer_SewerLurker,
            .map = 1, .x = 403, .y = 660, .region = P::rDungeon_AshwickSewer}, // 161
        {.ref = rBoss_LuppiRuins_Goblin, .name = "Luppi Goblin", .body = E::rBoss_LuppiRuins_Goblin, .map = 2,
            .x = 281, .y = 559, .region = P::rDungeon_LuppiRuins}, // 162
        {.ref = rBoss_SerpentPit_Serpent_NhorDhag, .name = "Nhor Dhag", .body = E::rBoss_SerpentPit_SerpentBoss,
            .map = 3, .x = 351, .y = 666, .region = P::rDungeon_SerpentPit}, // 163
        {.ref = rBoss_FortHinuol_TrappedWarrior, .name = "Trapped Warrior",
            .body = E::rBoss_FortHinuol_TrappedWarrior, .map = 5, .x = 318, .y = 519,
            .region = P::rDungeon_FortHinuol}, // 164
        {.ref = rBoss_GiirhunsDen_Giirhun, .name = "Giirhun", .body = E::rBoss_GiirhunsDen_Giirhun, .map = 6,
            .x = 308, .y = 512, .region = P::rDungeon_GiirhunsDen}, // 165
        {.ref = rBoss_GrikkosCave_, .name = "Grikko", .body = E::rBoss_GrikkosCave_, .map = 7, .x = 404, .y = 539,
            .region = P::rDungeon_GrikkoCave}, // 166
        {.ref = rBoss_YorgunMine_, .name = "Yorgun Mine Warden", .body = E::rBoss_YorgunMine_, .map = 8, .x = 438,
            .y = 685, .region = P::rDungeon_YorgunMine}, // 167
        {.ref = rBoss_Sinrock_, .name = "Sinrock Warden", .body = E::rBoss_Sinrock_, .map = 11, .x = 490, .y = 475,
            .region = P::rDungeon_Sinrock}, // 168
        {.ref = rBoss_RilesunCrypt_, .name = "Rilesun Crypt Warden", .body = E::rBoss_RilesunCrypt_, .map = 12,
            .x = 738, .y = 491, .region = P::rDungeon_RilesunCrypt}, // 169
        {.ref = rBoss_HouseOfRy_, .name = "House of Ry Warden", .body = E::rBoss_HouseOfRy_, .map = 13, .x = 565,
            .y = 601, .region = P::rDungeon_HouseOfRy}, // 170
        {.ref = rBoss_BlacksteelFortress_, .name = "Blacksteel Fortress Warden", .body = E::rBoss_BlacksteelFortress_,
            .map = 14, .x = 488, .y = 717, .region = P::rDungeon_BlacksteelFortress}, // 171
        {.ref = rBoss_FeinhallRuin_1_, .name = "Feinhall Ruin Warden 1", .body = E::rBoss_FeinhallRuin_1_, .map = 0,
            .x = 439, .y = 803, .region = P::rDungeon_FeinhallRuin}, // 172
        {.ref = rBoss_FeinhallRuin_2_, .name = "Feinhall Ruin Warden 2", .body = E::rBoss_FeinhallRuin_2_, .map = 20,
            .x = 405, .y = 657, .region = P::rDungeon_FeinhallRuin}, // 173
        {.ref = rBoss_HoleOfKol_1_, .name = "Hole of Kol Warden 1", .body = E::rBoss_HoleOfKol_1_, .map = 21,
            .x = 448, .y = 766, .region = P::rDungeon_HoleOfKol}, // 174
        {.ref = rBoss_HoleOfKol_2_, .name = "Hole of Kol Warden 2", .body = E::rBoss_HoleOfKol_2_, .map = 21,
            .x = 486, .y = 679, .region = P::rDungeon_HoleOfKol}, // 175
        {.ref = rBoss_HoleOfKol_3_, .name = "Hole of Kol Warden 3", .body = E::rBoss_HoleOfKol_3_, .map = 21,
            .x = 339, .y = 601, .region = P::rDungeon_HoleOfKol}, // 176
        {.ref = rBoss_HoleOfKol_4_, .name = "Hole of Kol Warden 4", .body = E::rBoss_HoleOfKol_4_, .map = 21,
            .x = 643, .y = 601, .region = P::rDungeon_HoleOfKol}, // 177
        {.ref = rBoss_LeinhartHoard_1_, .name = "Leinhart Hoard Warden 1", .body = E::rBoss_LeinhartHoard_1_,
            .map = 23, .x = 161, .y = 782, .region = P::rDungeon_LeinhartHoard}, // 178
        {.ref = rBoss_LeinhartHoard_2_, .name = "Leinhart Hoard Warden 2", .body = E::rBoss_LeinhartHoard_2_,
            .map = 23, .x = 238, .y = 722, .region = P::rDungeon_LeinhartHoard}, // 179
        {.ref = rBoss_LeinhartHoard_3_, .name = "Leinhart Hoard Warden 3", .body = E::rBoss_LeinhartHoard_3_,
            .map = 23, .x = 57, .y = 790, .region = P::rDungeon_LeinhartHoard}, // 180
        {.ref = rBoss_TenkirHide_, .name = "Tenkir Hide Warden", .body = E::rBoss_TenkirHide_, .map = 24, .x = 217,
            .y = 516, .region = P::rDungeon_TenkirHide}, // 181
        {.ref = rBoss_KrinsorDam_, .name = "Krinsor Dam Warden", .body = E::rBoss_KrinsorDam_, .map = 28, .x = 496,
            .y = 311, .region = P::rDungeon_KrinsorDam}, // 182
        {.ref = rBoss_ShatterdMine_, .name = "Shatterd Mine Warden", .body = E::rBoss_ShatterdMine_, .map = 31,
            .x = 715, .y = 286, .region = P::rDungeon_ShatterdMine}, // 183
        {.ref = rBoss_Minhern_, .name = "Minhern Warden", .body = E::rBoss_Minhern_, .map = 33, .x = 614, .y = 185,
            .region = P::rDungeon_Minhern}, // 184
        {.ref = rBoss_FeldnirsLastStand_1_, .name = "Feldnirs Last Stand Warden 1",
            .body = E::rBoss_FeldnirsLastStand_1_, .map = 34, .x = 551, .y = 168,
            .region = P::rDungeon_FeldnirsLastStand}, // 185
        {.ref = rBoss_FeldnirsLastStand_2_, .name = "Feldnirs Last Stand Warden 2",
            .body = E::rBoss_FeldnirsLastStand_2_, .map = 34, .x = 574, .y = 208,
            .region = P::rDungeon_FeldnirsLastStand}, // 186
        {.ref = rBoss_ClanMagus_, .name = "Clan Magus Warden", .body = E::rBoss_ClanMagus_, .map = 35, .x = 393,
            .y = 269, .region = P::rDungeon_ClanMagus}, // 187
        {.ref = rBoss_CursedLair_, .name = "Cursed Lair Warden", .body = E::rBoss_CursedLair_, .map = 41, .x = 271,
            .y = 251, .region = P::rDungeon_CursedLair}, // 188
        {.ref = rBoss_HalstormCastle_IceGuardian, .name = "Ice Guardian", .body = E::rBoss_HalstormCastle_IceGuardian,
            .map = 39, .x = 306, .y = 78, .region = P::rDungeon_HalstormCastle}, // 189
        {.ref = rDarkRolls1, .name = "First Dark Roll", .body = E::de_Boss_DarkRolls1, .map = 0, .x = 225, .y = 628,
            .after = After::DarkRolls}, // 191
        {.ref = rDarkRolls2, .name = "Second Dark Roll", .body = E::de_Boss_DarkRolls2, .map = 0, .x = 372, .y = 71,
            .after = After::DarkRolls}, // 192
        {.ref = rDarkRolls3, .name = "Third Dark Roll", .body = E::de_Boss_DarkRolls3, .map = 0, .x = 166, .y = 408,
            .after = After::DarkRolls}, // 193
        {.ref = rBoss_RudiraValchist, .name = "Rudira's Valchist", .body = E::de_Valchist_Shadow, .map = 45, .x = 101,
            .y = 139}, // 190
        {.ref = rRudira, .name = "Rudira", .body = E::de_Rudira, .map = 46, .x = 238, .y = 544}, // 194
        {.ref = rSireOfDeath, .name = "Sire of Death", .body = E::de_SireOfDeath, .map = 0, .x = 1, .y = 1}, // 195
    });
    // This batch comes after the bosses so that its 12 rows take positions 197 to 208. The tags
    // inside it are out of step again: the Alchemist is tagged 199 but is built as 203. The hub
    // residents stand on map 50 with ai 306, yet the six that have a schedule use Rhunden
    // waypoints. The Hub Blacksmith, for instance, repeats Thenoth's waypoints and his 10, 17 and
    // 12, 20. Changing such a waypoint affects both characters, while the numbers are written out
    // twice and must be changed in both places. Rogihr sets .banker, which the town rows with the
    // same banker body do not.
    buildSpecials(*this, {
        {.ref = rCamel, .name = "Camel", .body = E::de_Camel_Mount, .type = 3, .map = 0, .x = 147, .y = 751, .ai = -1,
            .skin = -1}, // 197
        {.ref = rCamel2, .name = "Camel", .body = E::de_Camel_Mount_Black, .type = 3, .map = 0, .x = 1, .y = 1,
            .ai = -1, .skin = -1}, // 198
        {.ref = rRogue_Cooking, .name = "Hub Cook", .body = E::de_Human_Cook, .type = 1, .map = 50, .x = 474,
            .y = 145, .ai = 306, .skin = 0, .look = {.hair = "de_Human_hair_5",
            .hairCol = &cColor::mColor_HairColor_02}}, // 200
        {.ref = rRogue_BlackSmith, .name = "Hub Blacksmith", .body = E::de_Human_Smith, .type = 1, .map = 50,
            .x = 456, .y = 155, .ai = 306, .skin = 5, .look = {.hair = "de_Human_hair_9",
            .hairCol = &cColor::mColor_HairColor_00}, .sched = autoSched(5, W::rRhunden_Thenoth_GoToWork, 10, 17,
            W::rRhunden_Thenoth_DayOffLeisure, 12, 20)}, // 205
        {.ref = rRogue_Weapon, .name = "Weaponsmith", .body = E::de_Human_Smith, .type = 1, .map = 50, .x = 459,
            .y = 147, .ai = 306, .skin = 2, .look = {.hair = "de_Human_hair_10",
            .hairCol = &cColor::mColor_HairColor_10}, .sched = autoSched(5, W::rRhunden_Firsteph_GoToWork, 11, 18,
            W::rRhunden_Firsteph_DayOffLeisure, 11, 17)}, // 201
        {.ref = rRogue_CreatureShop, .name = "Creature Keeper", .body = E::de_Human_CreatureManager, .type = 1,
            .map = 50, .x = 469, .y = 162, .ai = 306, .skin = 7, .look = {.hair = "de_Human_hair_9",
            .hairCol = &cColor::mColor_HairColor_01}, .sched = autoSched(3, W::rRhunden_Dlemnir_GoToWork, 10, 20,
            W::rRhunden_Dlemnir_DayOffLeisure, 12, 19)}, // 206
        {.ref = rRogue_Alchemy, .name = "Alchemist", .body = E::de_Human_Alchemist, .type = 1, .map = 50, .x = 463,
            .y = 159, .ai = 306, .skin = 6, .look = {.hair = "de_Human_hair_12",
            .hairCol = &cColor::mColor_HairColor_07}, .sched = autoSched(4, W::rRhunden_Chemson_GoToWork, 10, 20,
            W::rRhunden_Chemson_DayOffLeisure, 12, 19)}, // 199
        {.ref = rRogue_Jewel, .name = "Jeweler", .body = E::de_Human_Jeweler, .type = 1, .map = 50, .x = 470,
            .y = 175, .ai = 306, .skin = 2, .look = {.hair = "de_Human_hair_13",
            .hairCol = &cColor::mColor_HairColor_03}, .sched = autoSched(0, W::rRhunden_Jheniver_GoToWork, 11, 16,
            W::rRhunden_Jheniver_DayOffLeisure, 13, 21)}, // 203
        {.ref = rRogue_Armour, .name = "Armourer", .body = E::de_Human_Armourer, .type = 1, .map = 50, .x = 480,
            .y = 168, .ai = 306, .skin = 2, .look = {.hair = "de_Human_hair_2",
            .hairCol = &cColor::mColor_HairColor_06}, .sched = autoSched(5, W::rRhunden_Poudlah_GoToWork, 13, 20,
            W::rRhunden_Poudlah_DayOffLeisure, 10, 19)}, // 202
        {.ref = rRogue_MagicWeave, .name = "Magic Weaver", .body = E::de_Human_MagicWeaver, .type = 1, .map = 50,
            .x = 447, .y = 163, .ai = 306, .skin = 2, .look = {.hair = "de_Human_hair_5",
            .hairCol = &cColor::mColor_HairColor_02}}, // 204
        {.ref = rRogue_OldMan, .name = "Old Man", .body = E::de_Human_Village, .type = 1, .map = 50, .x = 435,
            .y = 128, .ai = 306, .skin = 9, .look = {.hair = "de_Human_hair_4",
            .hairCol = &cColor::mColor_HairColor_02, .body = "de_Human_dress_body", .bodyCol = Yellow,
            .legs = Legs::Dress, .bu = Yellow, .fu = Yellow}}, // 207
        {.ref = rRogue_Rogihr, .name = "Rogihr", .body = E::de_Grintel_Banker, .type = 1, .map = 50, .x = 473,
            .y = 149, .ai = 306, .skin = -1, .banker = true}, // 208
    });
    // clang-format on
}
