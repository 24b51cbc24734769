// The residents of the eight settlements, town by town in the order the table builds them.
#include "content/DBCharacterBH.h"

#include "content/DBCharacterBH_Rows.h"
#include "content/DBEntityBH.h"
#include "content/DBPOIBH.h"
#include "content/DBWaypointBH.h"
#include "core/cColor.h"

using namespace character_rows;

// Makes eight buildTown calls, one for each place, and passes the place once instead of repeating
// it in the rows. The blocks hold 14, 9, 13, 22, 16, 34, 5 and 13 rows, 126 in all, which fill ids
// 0 to 125 so that the special characters start at 126. Inside a town the rows are not sorted by
// id: Estelene, tagged 21, opens Firlun ahead of Rilleno, tagged 14. Waypoint names do not always
// follow the character or the town either: Ressem of Coulstell uses rRaderer_Ressem_GoToWork and
// Ingirn uses rLorwyck_Fielsin, so check the constant before renaming or removing one.
void DBCharacterBH::load_TownResidents() {
    using E = DBEntityBH;
    using P = DBPOIBH;
    using W = DBWaypointBH;
    // These names bind by position to what clothingColours() returns, so their order matters more
    // than their spelling. They are pointers of the same kind as the addresses of the hair
    // colours, and the rows mix the two: in Coulstell the hat takes the hair slot, so Ressem
    // passes Blue as .hairCol while Vennbel, with the same hat, passes a hair colour. The Legs
    // names are not limited to legs, as Estelene's dress body uses LegsBrown2. A null .bodyCol, as
    // on Jospeth's apron, names a body piece without giving it a colour.
    const auto [LegsBrown, LegsBrown2, LegsGreen, Grey, Blue, Yellow, Salmon] = clothingColours();
    // The pub keepers' shirt and Henroth's apron: every override keeps its own copy of its colour.
    const cColor pubShirt(true, 115, 140, 115, 255);
    // This colour is written in fractions from 0 to 1, while pubShirt above uses the 0 to 255
    // scale behind its leading true. On that scale 0.9 is about 230 and 0.8 is 204, so the two
    // forms must not be mixed in one call. Both colours are passed by address and so must be
    // declared ahead of the rows that use them. Five pub keepers, from Medium John in Ashwick to
    // Small John in Coulstell, point at the one pubShirt, so a change there recolours them all,
    // while this apron belongs to Henroth's row alone.
    const cColor henrothApron(0.9f, 0.8f, 0.9f, 1.0f);
    // clang-format off

    // Ashwick, ids 0-13.
    buildTown(*this, P::rSettlement_Ashwick, {
        {.ref = rAshwick_Jospeth, .name = "Jospeth", .body = E::de_Human_CreatureManager, .x = 383, .y = 602,
            .ai = -1, .skin = 2, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_00,
            .body = "de_Human_CreatureManager_apron", .bodyCol = nullptr},
            .sched = autoSched(5, W::rAshwick_Jospeth, 6, 17, W::rAshwick_Jospeth_DayOffLeisure, 10, 19)}, // 0
        {.ref = rAshwick_MediumJohn, .name = "Medium John", .body = E::de_Human_PubStaff, .x = 398, .y = 609,
            .ai = 302, .skin = 3, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_06,
            .body = "de_Human_shirt6", .bodyCol = &pubShirt}}, // 1
        {.ref = rAshwick_Henroth, .name = "Henroth", .body = E::de_Human_Village, .x = 397, .y = 617, .ai = -1,
            .skin = 7, .look = {.hair = "de_Human_hair_3", .hairCol = &cColor::mColor_HairColor_05,
            .body = "de_Human_InnKeeper_apron", .bodyCol = &henrothApron},
            .sched = autoSched(0, W::rAshwick_Henroth, 7, 17, W::rAshwick_Henroth_DayOffLeisure, 12, 12)}, // 2
        {.ref = rAshwick_AMourey, .name = "A. Mourey", .body = E::de_Human_Village, .x = 392, .y = 624, .ai = 302,
            .skin = 4, .look = {.hair = "de_Human_hair_14", .hairCol = &cColor::mColor_HairColor_10,
            .body = "de_Human_InnKeeper_apron", .bodyCol = nullptr}, .sched = autoSched(0, W::rAshwick_AMourey, 9, 18,
            W::rAshwick_AMourey_DayOffLeisure, 13, 18)}, // 3
        {.ref = rAshwick_Foddy, .name = "Foddy", .body = E::de_Human_Cook, .x = 391, .y = 628, .ai = -1, .skin = 5,
            .sched = autoSched(6, W::rAshwick_Foddy, 8, 19, W::rAshwick_Foddy_DayOffLeisure, 10, 20)}, // 4
        {.ref = rAshwick_WizardessJimeah, .name = "Wizardess Jimeah", .body = E::de_Human_MagicWeaver, .x = 382,
            .y = 629, .ai = -1, .skin = 6, .look = {.hair = "de_Human_hair_6",
            .hairCol = &cColor::mColor_HairColor_06}, .sched = autoSched(3, W::rAshwick_WizardessJimeah, 10, 20,
            W::rAshwick_WizardessJimeah_DayOffLeisure, 7, 23)}, // 5
        {.ref = rAshwick_Ghenril, .name = "Ghenril", .body = E::de_Human_Village, .x = 389, .y = 607, .ai = 302,
            .skin = 3, .look = {.hair = "de_Human_hair_14", .hairCol = &cColor::mColor_HairColor_11,
            .body = "de_Human_Cook_apron", .bodyCol = LegsBrown2}}, // 7
        {.ref = rAshwick_Bluhndihr, .name = "Bluhndihr", .body = E::de_Grintel_Banker, .x = 376, .y = 589, .ai = 302,
            .skin = -1}, // 6
        {.ref = rAshwick_Flein, .name = "Flein", .body = E::de_Human_Village, .x = 379, .y = 616, .ai = -1, .skin = 2,
            .look = {.hair = "de_Human_hair_10", .hairCol = &cColor::mColor_HairColor_11,
            .body = "de_Human_dress_body", .bodyCol = Blue, .legs = Legs::Dress, .bu = Blue, .fu = Blue},
            .sched = handSched(W::rAshwick_Flien, 7, 20), .ignoresSchedule = true}, // 8
        {.ref = rAshwick_Tobbiun, .name = "Tobbiun", .body = E::de_Human_Village, .x = 399, .y = 613, .ai = -1,
            .skin = 4, .look = {.hair = "de_Human_hair_1", .hairCol = &cColor::mColor_HairColor_05,
            .body = "de_Human_shirt1", .bodyCol = LegsGreen, .legs = Legs::Trousers, .hips = Yellow, .bu = Yellow,
            .bl = Yellow, .fu = Yellow, .fl = Yellow}}, // 9
        {.ref = rAshwick_Blonir, .name = "Blonir", .body = E::de_Human_Village_Guard, .x = 382, .y = 594, .ai = -1,
            .skin = 6}, // 10
        {.ref = rAshwick_Charloenne, .name = "Charloenne", .body = E::de_Human_Village, .x = 390, .y = 617, .ai = -1,
            .skin = 0, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_03,
            .body = "de_Human_shirt2", .bodyCol = Salmon, .legs = Legs::Trousers, .hips = Blue, .bu = Blue,
            .bl = Grey, .fu = Blue, .fl = Grey}, .sched = handSched(W::rAshwick_Charloenne, 8, 19)}, // 11
        {.ref = rAshwick_Kathein, .name = "Kathein", .body = E::de_Human_Village, .x = 383, .y = 621, .ai = -1,
            .skin = 8, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_03,
            .body = "de_Human_dress_body2", .bodyCol = Yellow, .legs = Legs::Dress, .bu = Yellow, .fu = Yellow},
            .sched = handSched(W::rAshwick_Kathein, 7, 21)}, // 12
        {.ref = rAshwick_Wolten, .name = "Wolten", .body = E::de_Human_Village, .x = 381, .y = 612, .ai = -1,
            .skin = 3, .look = {.hair = "de_Human_hair_8", .hairCol = &cColor::mColor_HairColor_04,
            .body = "de_Human_shirt1", .bodyCol = Yellow, .legs = Legs::LowerLegs, .bl = Grey, .fl = Grey}}, // 13
    });

    // Firlun, ids 14-22.
    buildTown(*this, P::rSettlement_Firlun, {
        {.ref = rFirlun_Estelene, .name = "Estelene", .body = E::de_Human_Village, .x = 312, .y = 538, .ai = 302,
            .skin = 3, .look = {.hair = "de_Human_hair_11", .hairCol = &cColor::mColor_HairColor_11,
            .body = "de_Human_dress_body2", .bodyCol = LegsBrown2, .legs = Legs::Dress, .bu = LegsBrown2,
            .fu = LegsBrown2}}, // 21
        {.ref = rFirlun_Sluhmbihr, .name = "Sluhmbihr", .body = E::de_Grintel_Banker, .x = 335, .y = 550, .ai = 302,
            .skin = -1}, // 19
        {.ref = rFirlun_Rilleno, .name = "Rilleno", .body = E::de_Human_MagicWeaver, .x = 306, .y = 537, .ai = 300,
            .skin = 5, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_04},
            .sched = autoSched(4, W::rFirlun_Rilleno_GoToWork, 9, 16, W::rFirlun_Rilleno_DayOffLeisure, 9, 18)}, // 14
        {.ref = rFirlun_Hoppson, .name = "Hoppson", .body = E::de_Human_Smith, .x = 309, .y = 553, .ai = 300,
            .skin = 5, .look = {.hair = "de_Human_hair_10", .hairCol = &cColor::mColor_HairColor_12},
            .sched = autoSched(4, W::rFirlun_Hoppson_GoToWork, 8, 20, W::rFirlun_Hoppson_DayOffLeisure, 10, 20)}, // 15
        {.ref = rFirlun_Milland, .name = "Milland", .body = E::de_Human_Armourer, .x = 306, .y = 537, .ai = 300,
            .skin = 5, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_01},
            .sched = autoSched(4, W::rFirlun_Milland_GoToWork, 8, 20, W::rFirlun_Milland_DayOffLeisure, 9, 19)}, // 16
        {.ref = rFirlun_FishyTim, .name = "Fishy Tim", .body = E::de_Human_Fisher, .x = 330, .y = 537, .ai = 300,
            .skin = 5, .look = {.hair = "de_Human_hair_7", .hairCol = &cColor::mColor_HairColor_03},
            .sched = autoSched(4, W::rFirlun_FishyTim_Night, 8, 19, W::rFirlun_FishyTim_DayOffLeisure, 0, 20)}, // 17
        {.ref = rFirlun_Coswin, .name = "Coswin", .body = E::de_Human_Carpenter, .x = 309, .y = 553, .ai = 300,
            .skin = 5, .look = {.hair = "de_Human_hair_3", .hairCol = &cColor::mColor_HairColor_09},
            .sched = autoSched(4, W::rFirlun_Coswin_GoToWork, 9, 19, W::rFirlun_Coswin_DayOffLeisure, 12, 18)}, // 18
        {.ref = rFirlun_Fithswin, .name = "Fithswin", .body = E::de_Human_Village_Guard, .x = 321, .y = 561, .ai = -1,
            .skin = 5}, // 20
        {.ref = rFirlun_Dornir, .name = "Dornir", .body = E::de_Human_Village_Guard, .x = 327, .y = 543, .ai = -1,
            .skin = 5}, // 22
    });

    // Elmson, ids 23-35.
    buildTown(*this, P::rSettlement_Elmson, {
        {.ref = rElmson_GemmyLeGem, .name = "Gemmy Le Gem", .body = E::de_Human_Jeweler, .x = 532, .y = 503,
            .ai = 300, .skin = 0, .look = {.hair = "de_Human_hair_4", .hairCol = &cColor::mColor_HairColor_07},
            .sched = autoSched(4, W::rElmson_GemmyLeGem_GoToWork, 7, 15,
            W::rElmson_GemmyLeGem_DayOffLeisure, 10, 19)}, // 23
        {.ref = rElmson_Winholo, .name = "Winholo", .body = E::de_Human_Armourer, .x = 549, .y = 504, .ai = 300,
            .skin = 1, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_02},
            .sched = autoSched(1, W::rElmson_Winholo_GoToWork, 9, 16, W::rElmson_Winholo_DayOffLeisure, 11, 20)}, // 24
        {.ref = rElmson_Pleon, .name = "Pleon", .body = E::de_Human_Fisher, .x = 557, .y = 490, .ai = 300, .skin = 6,
            .look = {.hair = "de_Human_hair_1", .hairCol = &cColor::mColor_HairColor_08},
            .sched = autoSched(1, W::rElmson_Pleon_GoToWork, 9, 17, W::rElmson_Pleon_DayOffLeisure, 12, 20)}, // 25
        {.ref = rElmson_Mitten, .name = "Mitten", .body = E::de_Human_Smith, .x = 553, .y = 482, .ai = 300,
            .skin = 10, .look = {.hair = "de_Human_hair_4", .hairCol = &cColor::mColor_HairColor_05},
            .sched = autoSched(5, W::rElmson_Mitten_GoToWork, 10, 18, W::rElmson_Mitten_DayOffLeisure, 7, 19)}, // 26
        {.ref = rElmson_Vlendo, .name = "Vlendo", .body = E::de_Human_Carpenter, .x = 542, .y = 485, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_13", .hairCol = &cColor::mColor_HairColor_00},
            .sched = autoSched(0, W::rElmson_Vlendo_GoToWork, 8, 20, W::rElmson_Vlendo_DayOffLeisure, 8, 19)}, // 27
        {.ref = rElmson_Rasirth, .name = "Rasirth", .body = E::de_Human_Village, .x = 555, .y = 500, .ai = 302,
            .skin = 6, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_05,
            .body = "de_Human_dress_body", .bodyCol = LegsGreen, .legs = Legs::Dress, .bu = LegsBrown,
            .fu = LegsBrown}}, // 29
        {.ref = rElmson_Plumpihr, .name = "Plumpihr", .body = E::de_Grintel_Banker, .x = 529, .y = 476, .ai = 302,
            .skin = -1}, // 28
        {.ref = rElmson_Esrell, .name = "Esrell", .body = E::de_Human_Village, .x = 535, .y = 485, .ai = -1,
            .skin = 9, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_06,
            .body = "de_Human_shirt3", .bodyCol = LegsBrown, .legs = Legs::Trousers, .hips = Blue, .bu = Blue,
            .bl = LegsGreen, .fu = Blue, .fl = LegsGreen}}, // 30
        {.ref = rElmson_Tonahd, .name = "Tonahd", .body = E::de_Human_Village, .x = 538, .y = 494, .ai = -1,
            .skin = 4, .look = {.hair = "de_Human_hair_12", .hairCol = &cColor::mColor_HairColor_01,
            .body = "de_Human_shirt2", .bodyCol = Salmon, .legs = Legs::Trousers, .hips = Blue, .bu = Blue,
            .bl = Grey, .fu = Blue, .fl = Grey}, .sched = handSched(W::rElmson_Tonahd, 8, 19)}, // 31
        {.ref = rElmson_Deeslthin, .name = "Deeslthin", .body = E::de_Human_Village, .x = 550, .y = 489, .ai = -1,
            .skin = 0, .look = {.hair = "de_Human_hair_14", .hairCol = &cColor::mColor_HairColor_10,
            .body = "de_Human_dress_body", .bodyCol = Blue, .legs = Legs::Dress, .bu = Blue, .fu = Blue}}, // 32
        {.ref = rElmson_Grollt, .name = "Grollt", .body = E::de_Human_Village_Guard, .x = 525, .y = 494, .ai = -1,
            .skin = 8}, // 33
        {.ref = rElmson_Capuire, .name = "Capuire", .body = E::de_Human_Village_Guard, .x = 542, .y = 513, .ai = -1,
            .skin = 2}, // 34
        {.ref = rElmson_Sanniyyh, .name = "Sanniyyh", .body = E::de_Human_Village_Guard, .x = 538, .y = 468, .ai = -1,
            .skin = 6}, // 35
    });

    // Rhunden, ids 36-57.
    buildTown(*this, P::rSettlement_Rhunden, {
        {.ref = rRhunden_SeasonySam, .name = "Seasony Sam", .body = E::de_Human_Cook, .x = 744, .y = 564, .ai = 300,
            .skin = 0, .look = {.hair = "de_Human_hair_3", .hairCol = &cColor::mColor_HairColor_04},
            .sched = autoSched(4, W::rRhunden_SeasonySam_GoToWork, 9, 17,
            W::rRhunden_SeasonySam_DayOffLeisure, 10, 18)}, // 36
        // 37
        {.ref = rRhunden_Troutman, .name = "Troutman", .body = E::de_Human_Fisher, .x = 745, .y = 563, .ai = 300,
            .skin = 3, .look = {.hair = "de_Human_hair_6", .hairCol = &cColor::mColor_HairColor_08},
            .sched = autoSched(2, W::rRhunden_Troutman_GoToWork, 6, 18, W::rRhunden_Troutman_DayOffLeisure, 4, 22)},
        // 38
        {.ref = rRhunden_Thenoth, .name = "Thenoth", .body = E::de_Human_Smith, .x = 719, .y = 555, .ai = 300,
            .skin = 5, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_00},
            .sched = autoSched(5, W::rRhunden_Thenoth_GoToWork, 10, 17, W::rRhunden_Thenoth_DayOffLeisure, 12, 20)},
        // 39
        {.ref = rRhunden_Firsteph, .name = "Firsteph", .body = E::de_Human_Smith, .x = 725, .y = 555, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_4", .hairCol = &cColor::mColor_HairColor_10},
            .sched = autoSched(5, W::rRhunden_Firsteph_GoToWork, 11, 18, W::rRhunden_Firsteph_DayOffLeisure, 11, 17)},
        // 40
        {.ref = rRhunden_Dlemnir, .name = "Dlemnir", .body = E::de_Human_CreatureManager, .x = 739, .y = 564,
            .ai = 300, .skin = 7, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_01},
            .sched = autoSched(3, W::rRhunden_Dlemnir_GoToWork, 10, 20, W::rRhunden_Dlemnir_DayOffLeisure, 12, 19)},
        // 41
        {.ref = rRhunden_Chemson, .name = "Chemson", .body = E::de_Human_Alchemist, .x = 732, .y = 564, .ai = 300,
            .skin = 6, .look = {.hair = "de_Human_hair_12", .hairCol = &cColor::mColor_HairColor_07},
            .sched = autoSched(4, W::rRhunden_Chemson_GoToWork, 10, 20, W::rRhunden_Chemson_DayOffLeisure, 12, 19)},
        // 42
        {.ref = rRhunden_Jheniver, .name = "Jheniver", .body = E::de_Human_Jeweler, .x = 734, .y = 564, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_13", .hairCol = &cColor::mColor_HairColor_03},
            .sched = autoSched(0, W::rRhunden_Jheniver_GoToWork, 11, 16, W::rRhunden_Jheniver_DayOffLeisure, 13, 21)},
        // 43
        {.ref = rRhunden_Poudlah, .name = "Poudlah", .body = E::de_Human_Armourer, .x = 740, .y = 563, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_06},
            .sched = autoSched(5, W::rRhunden_Poudlah_GoToWork, 13, 20, W::rRhunden_Poudlah_DayOffLeisure, 10, 19)},
        {.ref = rRhunden_Girello, .name = "Girello", .body = E::de_Human_MagicWeaver, .x = 745, .y = 556, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_5", .hairCol = &cColor::mColor_HairColor_02}}, // 44
        {.ref = rRhunden_SizeableJohn, .name = "Sizeable John", .body = E::de_Human_PubStaff, .x = 706, .y = 564,
            .ai = 302, .skin = 8, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_02,
            .body = "de_Human_shirt6", .bodyCol = &pubShirt}}, // 45
        {.ref = rRhunden_Senrilh, .name = "Senrilh", .body = E::de_Human_Village, .x = 736, .y = 556, .ai = 302,
            .skin = 9, .look = {.hair = "de_Human_hair_8", .hairCol = &cColor::mColor_HairColor_02,
            .body = "de_Human_dress_body", .bodyCol = Yellow, .legs = Legs::Dress, .bu = Yellow, .fu = Yellow}}, // 48
        {.ref = rRhunden_Dumpihr, .name = "Dumpihr", .body = E::de_Grintel_Banker, .x = 730, .y = 570, .ai = 302,
            .skin = -1}, // 46
        {.ref = rRhunden_Blumpihr, .name = "Blumpihr", .body = E::de_Grintel_Banker, .x = 731, .y = 580, .ai = 302,
            .skin = -1}, // 47
        {.ref = rRhunden_Blinmo, .name = "Blinmo", .body = E::de_Human_Village, .x = 714, .y = 546, .ai = -1,
            .skin = 2, .look = {.hair = "de_Human_hair_8", .hairCol = &cColor::mColor_HairColor_00,
            .body = "de_Human_shirt1", .bodyCol = Yellow, .legs = Legs::Trousers, .hips = Grey, .bu = LegsBrown,
            .bl = LegsBrown, .fu = LegsBrown, .fl = LegsBrown}, .sched = handSched(W::rRhunden_Blinmo, 8, 19)}, // 49
        {.ref = rRhunden_Cadty, .name = "Cadty", .body = E::de_Human_Village, .x = 710, .y = 545, .ai = -1, .skin = 5,
            .look = {.hair = "de_Human_hair_3", .hairCol = &cColor::mColor_HairColor_08, .body = "de_Human_shirt3",
            .bodyCol = LegsBrown, .legs = Legs::Trousers, .hips = LegsGreen, .bu = LegsGreen, .bl = LegsGreen,
            .fu = LegsGreen, .fl = LegsGreen}, .sched = handSched(W::rRhunden_Cadty, 9, 20)}, // 50
        {.ref = rRhunden_Quiss, .name = "Quiss", .body = E::de_Human_Village, .x = 751, .y = 564, .ai = -1, .skin = 3,
            .look = {.hair = "de_Human_hair_11", .hairCol = &cColor::mColor_HairColor_05,
            .body = "de_Human_dress_body", .bodyCol = Salmon, .legs = Legs::Dress, .bu = Salmon, .fu = Salmon},
            .sched = handSched(W::rRhunden_Quiss, 11, 17)}, // 51
        {.ref = rRhunden_Loppeni, .name = "Loppeni", .body = E::de_Human_Village, .x = 724, .y = 569, .ai = -1,
            .skin = 7, .look = {.hair = "de_Human_hair_3", .hairCol = &cColor::mColor_HairColor_00,
            .body = "de_Human_shirt3", .bodyCol = Salmon, .legs = Legs::Trousers, .hips = LegsBrown2,
            .bu = LegsBrown2, .bl = LegsBrown2, .fu = LegsBrown2, .fl = LegsBrown2}}, // 52
        {.ref = rRhunden_Freeis, .name = "Freeis", .body = E::de_Human_Village, .x = 730, .y = 555, .ai = -1,
            .skin = 2, .look = {.hair = "de_Human_hair_12", .hairCol = &cColor::mColor_HairColor_03,
            .body = "de_Human_dress_body2", .bodyCol = LegsBrown, .legs = Legs::Dress, .bu = LegsBrown,
            .fu = LegsBrown}}, // 53
        {.ref = rRhunden_Mlonten, .name = "Mlonten", .body = E::de_Human_Town_Guard, .x = 740, .y = 540, .ai = -1,
            .skin = 8}, // 54
        {.ref = rRhunden_Oril, .name = "Oril", .body = E::de_Human_Town_Guard_Ranged, .x = 743, .y = 540, .ai = -1,
            .skin = 9}, // 55
        {.ref = rRhunden_Gubble, .name = "Gubble", .body = E::de_Human_Town_Guard, .x = 724, .y = 589, .ai = -1,
            .skin = 0}, // 56
        {.ref = rRhunden_Saussy, .name = "Saussy", .body = E::de_Human_Town_Guard_Ranged, .x = 728, .y = 589,
            .ai = -1, .skin = 4}, // 57
    });

    // Raderer, ids 58-73.
    buildTown(*this, P::rSettlement_Raderer, {
        {.ref = rRaderer_Pepyun, .name = "Pepyun", .body = E::de_Human_Cook, .x = 76, .y = 736, .ai = 300, .skin = 0,
            .look = {.hair = "de_Human_hair_1", .hairCol = &cColor::mColor_HairColor_08},
            .sched = autoSched(5, W::rRaderer_Pepyun_GoToWork, 9, 18, W::rRaderer_Pepyun_DayOffLeisure, 9, 19)}, // 58
        // 59
        {.ref = rRaderer_Dlenfin, .name = "Dlenfin", .body = E::de_Human_Smith, .x = 101, .y = 742, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_7", .hairCol = &cColor::mColor_HairColor_10},
            .sched = autoSched(6, W::rRaderer_Dlenfin_GoToWork, 10, 20, W::rRaderer_Dlenfin_DayOffLeisure, 6, 16)},
        {.ref = rRaderer_Slahsh, .name = "Slahsh", .body = E::de_Human_Armourer, .x = 104, .y = 752, .ai = 300,
            .skin = 9, .look = {.hair = "de_Human_hair_3", .hairCol = &cColor::mColor_HairColor_01},
            .sched = autoSched(0, W::rRaderer_Slahsh_GoToWork, 12, 17, W::rRaderer_Slahsh_DayOffLeisure, 10, 20)}, // 60
        {.ref = rRaderer_Domyu, .name = "Domyu", .body = E::de_Human_Armourer, .x = 82, .y = 734, .ai = 300,
            .skin = 3, .look = {.hair = "de_Human_hair_6", .hairCol = &cColor::mColor_HairColor_05},
            .sched = autoSched(1, W::rRaderer_Domyu_GoToWork, 11, 20, W::rRaderer_Domyu_DayOffLeisure, 11, 19)}, // 61
        {.ref = rRaderer_Yarrrn, .name = "Yarrrn", .body = E::de_Human_MagicWeaver, .x = 80, .y = 736, .ai = 300,
            .skin = 5, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_12},
            .sched = autoSched(4, W::rRaderer_Yarrrn_GoToWork, 8, 17, W::rRaderer_Yarrrn_DayOffLeisure, 6, 22)}, // 62
        // 63
        {.ref = rRaderer_Blossun, .name = "Blossun", .body = E::de_Human_Jeweler, .x = 61, .y = 754, .ai = 300,
            .skin = 8, .look = {.hair = "de_Human_hair_12", .hairCol = &cColor::mColor_HairColor_03},
            .sched = autoSched(2, W::rRaderer_Blossun_GoToWork, 9, 18, W::rRaderer_Blossun_DayOffLeisure, 10, 19)},
        // 64
        {.ref = rRaderer_Cradley, .name = "Cradley", .body = E::de_Human_Alchemist, .x = 64, .y = 747, .ai = 300,
            .skin = 1, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_10},
            .sched = autoSched(6, W::rRaderer_Cradley_GoToWork, 12, 19, W::rRaderer_Cradley_DayOffLeisure, 11, 20)},
        // 73
        {.ref = rRaderer_Mundurl, .name = "Mundurl", .body = E::de_Human_CreatureManager, .x = 72, .y = 738,
            .ai = 300, .skin = 4, .look = {.hair = "de_Human_hair_3", .hairCol = &cColor::mColor_HairColor_11},
            .sched = autoSched(0, W::rRaderer_Mundurl_GoToWork, 10, 20, W::rRaderer_Mundurl_DayOffLeisure, 10, 19)},
        {.ref = rRaderer_HotJohn, .name = "Hot John", .body = E::de_Human_PubStaff, .x = 79, .y = 759, .ai = 302,
            .skin = 2, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_10,
            .body = "de_Human_shirt6", .bodyCol = &pubShirt}}, // 65
        {.ref = rRaderer_Gorimene, .name = "Gorimene", .body = E::de_Human_Village, .x = 107, .y = 732, .ai = 302,
            .skin = 2, .look = {.hair = "de_Human_hair_3", .hairCol = &cColor::mColor_HairColor_07,
            .body = "de_Human_dress_body", .bodyCol = Salmon, .legs = Legs::Dress, .bu = Salmon, .fu = Salmon}}, // 67
        {.ref = rRaderer_Satdy, .name = "Satdy", .body = E::de_Human_Village, .x = 80, .y = 750, .ai = -1, .skin = 2,
            .look = {.hair = "de_Human_hair_12", .hairCol = &cColor::mColor_HairColor_04, .body = "de_Human_shirt6",
            .bodyCol = Salmon, .legs = Legs::Trousers, .hips = Yellow, .bu = Yellow, .bl = Grey, .fu = Yellow,
            .fl = Grey}, .sched = handSched(W::rRaderer_Satdy, 10, 20)}, // 68
        {.ref = rRaderer_Prylo, .name = "Prylo", .body = E::de_Human_Village, .x = 102, .y = 770, .ai = -1, .skin = 8,
            .look = {.hair = "de_Human_hair_10", .hairCol = &cColor::mColor_HairColor_03,
            .body = "de_Human_dress_body", .bodyCol = Blue, .legs = Legs::Dress, .bu = Blue, .fu = Blue},
            .sched = handSched(W::rRaderer_Prylo, 11, 17)}, // 69
        {.ref = rRaderer_Crossi, .name = "Crossi", .body = E::de_Human_Village, .x = 80, .y = 773, .ai = -1,
            .skin = 4, .look = {.hair = "de_Human_hair_13", .hairCol = &cColor::mColor_HairColor_05,
            .body = "de_Human_dress_body2", .bodyCol = LegsBrown, .legs = Legs::Dress, .bu = Salmon, .fu = Salmon},
            .sched = handSched(W::rRaderer_Crossi, 13, 17)}, // 70
        {.ref = rRaderer_Wunfeid, .name = "Wunfeid", .body = E::de_Human_Town_Desert_Guard, .x = 109, .y = 756,
            .ai = -1, .skin = 7}, // 71
        {.ref = rRaderer_Lonnsad, .name = "Lonnsad", .body = E::de_Human_Town_Desert_Guard, .x = 113, .y = 760,
            .ai = -1, .skin = 1}, // 72
        {.ref = rRaderer_Luhmbihr, .name = "Luhmbihr", .body = E::de_Grintel_Banker, .x = 91, .y = 748, .ai = 302,
            .skin = -1}, // 66
    });

    // Lorwyck, ids 74-107.
    buildTown(*this, P::rSettlement_LorwyckCastle, {
        {.ref = rLorwyck_FeastMaker, .name = "Feast Maker", .body = E::de_Human_Cook, .x = 187, .y = 610, .ai = 300,
            .skin = 8, .look = {.hair = "de_Human_hair_4", .hairCol = &cColor::mColor_HairColor_03},
            .sched = autoSched(0, W::rLorwyck_FeastMaker_GoToWork, 10, 19,
            W::rLorwyck_FeastMaker_DayOffLeisure, 9, 18)}, // 74
        {.ref = rLorwyck_SheechanFisher, .name = "Sheechan Fisher", .body = E::de_Human_Fisher, .x = 177, .y = 613,
            .ai = 300, .skin = 12, .look = {.hair = "de_Human_hair_10", .hairCol = &cColor::mColor_HairColor_07},
            .sched = autoSched(0, W::rLorwyck_RoyalFish_GoToWork, 10, 19,
            W::rLorwyck_RoyalFish_DayOffLeisure, 9, 18)}, // 75
        // 76
        {.ref = rLorwyck_Flelsin, .name = "Flelsin", .body = E::de_Human_Smith, .x = 182, .y = 614, .ai = 300,
            .skin = 0, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_09},
            .sched = autoSched(0, W::rLorwyck_Flelsin_GoToWork, 11, 20, W::rLorwyck_Flelsin_DayOffLeisure, 9, 18)},
        {.ref = rLorwyck_Werline, .name = "Werline", .body = E::de_Human_Smith, .x = 190, .y = 611, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_5", .hairCol = &cColor::mColor_HairColor_01},
            .sched = autoSched(0, W::rLorwyck_Werline_GoToWork, 9, 19, W::rLorwyck_Werline_DayOffLeisure, 7, 20)}, // 77
        {.ref = rLorwyck_Onnagr, .name = "Onnagr", .body = E::de_Human_Armourer, .x = 195, .y = 616, .ai = 300,
            .skin = 4, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_07},
            .sched = autoSched(0, W::rLorwyck_Onnagr_GoToWork, 8, 20, W::rLorwyck_Onnagr_DayOffLeisure, 12, 20)}, // 78
        // 79
        {.ref = rLorwyck_Juntilf, .name = "Juntilf", .body = E::de_Human_Jeweler, .x = 182, .y = 616, .ai = 300,
            .skin = 9, .look = {.hair = "de_Human_hair_1", .hairCol = &cColor::mColor_HairColor_10},
            .sched = autoSched(0, W::rLorwyck_Juntilf_GoToWork, 9, 21, W::rLorwyck_Juntilf_DayOffLeisure, 10, 20)},
        // 80
        {.ref = rLorwyck_Drengal, .name = "Drengal", .body = E::de_Human_CreatureManager, .x = 192, .y = 620,
            .ai = 300, .skin = 7, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_07},
            .sched = autoSched(0, W::rLorwyck_Drengal_GoToWork, 7, 21, W::rLorwyck_Drengal_DayOffLeisure, 12, 20)},
        {.ref = rLorwyck_Quen, .name = "Quen", .body = E::de_Human_Alchemist, .x = 177, .y = 613, .ai = 300,
            .skin = 3, .look = {.hair = "de_Human_hair_7", .hairCol = &cColor::mColor_HairColor_06},
            .sched = autoSched(0, W::rLorwyck_Quen_GoToWork, 8, 21, W::rLorwyck_Quen_DayOffLeisure, 10, 20)}, // 81
        {.ref = rLorwyck_Lendry, .name = "Lendry", .body = E::de_Human_MagicWeaver, .x = 170, .y = 609, .ai = 300,
            .skin = 6, .look = {.hair = "de_Human_hair_10", .hairCol = &cColor::mColor_HairColor_02},
            .sched = autoSched(0, W::rLorwyck_Lendry_GoToWork, 6, 20, W::rLorwyck_Lendry_DayOffLeisure, 11, 21)}, // 82
        {.ref = rLorwyck_Ilsul, .name = "Ilsul", .body = E::de_Human_Butcher, .x = 166, .y = 613, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_6", .hairCol = &cColor::mColor_HairColor_01},
            .sched = autoSched(0, W::rLorwyck_Ilsul_GoToWork, 8, 20, W::rLorwyck_Ilsul_DayOffLeisure, 14, 23)}, // 83
        {.ref = rLorwyck_RoyalJohn, .name = "Royal John", .body = E::de_Human_PubStaff, .x = 179, .y = 619, .ai = 302,
            .skin = 2, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_12,
            .body = "de_Human_shirt6", .bodyCol = &pubShirt}}, // 84
        {.ref = rLorwyck_KingLorwyck, .name = "King Lorwyck", .body = E::de_Human_Lorwyck_King, .x = 210, .y = 557,
            .ai = 303, .skin = 5}, // 86
        {.ref = rLorwyck_AhdVisse, .name = "Ahd Visse", .body = E::de_Human_Lorwyck_Noble, .x = 209, .y = 559,
            .ai = -1, .skin = 1, .look = {.hair = "de_Human_hair_4", .hairCol = &cColor::mColor_HairColor_09}}, // 87
        {.ref = rLorwyck_Yunrul, .name = "Yunrul", .body = E::de_Human_Village, .x = 172, .y = 609, .ai = -1,
            .skin = 7, .look = {.hair = "de_Human_hair_6", .hairCol = &cColor::mColor_HairColor_05,
            .body = "de_Human_Town_shirt_1", .bodyCol = Yellow, .legs = Legs::Trousers, .hips = Grey, .bu = LegsBrown,
            .bl = LegsBrown, .fu = LegsBrown, .fl = LegsBrown}, .sched = handSched(W::rLorwyck_Yunrul, 9, 19)}, // 88
        {.ref = rLorwyck_Yenderh, .name = "Yenderh", .body = E::de_Human_Village, .x = 159, .y = 556, .ai = -1,
            .skin = 4, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_08,
            .body = "de_Human_dress_body", .bodyCol = Grey, .legs = Legs::Dress, .bu = Grey, .fu = Grey},
            .sched = handSched(W::rLorwyck_Yenderh, 10, 17)}, // 89
        {.ref = rLorwyck_Relhin, .name = "Relhin", .body = E::de_Human_Village, .x = 143, .y = 554, .ai = -1,
            .skin = 8, .look = {.hair = "de_Human_hair_11", .hairCol = &cColor::mColor_HairColor_04,
            .body = "de_Human_dress_body", .bodyCol = Grey, .legs = Legs::Dress, .bu = Grey, .fu = Grey},
            .sched = handSched(W::rLorwyck_Relhin, 8, 20)}, // 90
        {.ref = rLorwyck_Ingirn, .name = "Ingirn", .body = E::de_Human_Village, .x = 149, .y = 536, .ai = -1,
            .skin = 7, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_07,
            .body = "de_Human_Town_shirt_2", .bodyCol = Blue, .legs = Legs::Trousers, .hips = LegsBrown,
            .bu = LegsBrown, .bl = LegsBrown, .fu = LegsBrown, .fl = LegsBrown},
            .sched = handSched(W::rLorwyck_Fielsin, 10, 22)}, // 91
        {.ref = rLorwyck_Betrie, .name = "Betrie", .body = E::de_Human_Village, .x = 147, .y = 537, .ai = -1,
            .skin = 9, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_02,
            .body = "de_Human_Town_shirt_3", .bodyCol = Salmon, .legs = Legs::Trousers, .hips = Grey, .bu = Grey,
            .bl = LegsBrown, .fu = Grey, .fl = LegsBrown}, .sched = handSched(W::rLorwyck_Betrie, 8, 22)}, // 92
        {.ref = rLorwyck_Leatle, .name = "Leatle", .body = E::de_Human_Village, .x = 173, .y = 603, .ai = -1,
            .skin = 2, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_02,
            .body = "de_Human_Town_shirt_4", .bodyCol = Grey, .legs = Legs::Trousers, .hips = Blue, .bu = Grey,
            .bl = Blue, .fu = Grey, .fl = Blue}, .sched = handSched(W::rLorwyck_Leatle, 11, 21)}, // 93
        {.ref = rLorwyck_Plonbun, .name = "Plonbun", .body = E::de_Human_Village, .x = 178, .y = 604, .ai = -1,
            .skin = 6, .look = {.hair = "de_Human_hair_10", .hairCol = &cColor::mColor_HairColor_00,
            .body = "de_Human_Town_shirt_5", .bodyCol = Salmon, .legs = Legs::Trousers, .hips = LegsBrown,
            .bu = LegsBrown, .bl = LegsBrown, .fu = LegsBrown, .fl = LegsBrown},
            .sched = handSched(W::rLorwyck_Plonbun, 10, 22)}, // 94
        {.ref = rLorwyck_Steeph, .name = "Steeph", .body = E::de_Human_Village, .x = 180, .y = 602, .ai = -1,
            .skin = 2, .look = {.hair = "de_Human_hair_10", .hairCol = &cColor::mColor_HairColor_13,
            .body = "de_Human_Town_shirt_6", .bodyCol = Yellow, .legs = Legs::Trousers, .hips = LegsBrown,
            .bu = LegsBrown, .bl = Yellow, .fu = LegsBrown, .fl = Yellow}}, // 95
        {.ref = rLorwyck_Khennle, .name = "Khennle", .body = E::de_Human_Village, .x = 188, .y = 620, .ai = -1,
            .skin = 8, .look = {.hair = "de_Human_hair_8", .hairCol = &cColor::mColor_HairColor_02,
            .body = "de_Human_Town_shirt_7", .bodyCol = LegsBrown, .legs = Legs::Trousers, .hips = Blue, .bu = Blue,
            .bl = Yellow, .fu = Blue, .fl = Yellow}, .sched = handSched(W::rLorwyck_Khennle, 9, 18)}, // 96
        {.ref = rLorwyck_Wruen, .name = "Wruen", .body = E::de_Human_Lorwyck_Guard, .x = 195, .y = 532, .ai = -1,
            .skin = 3}, // 97
        {.ref = rLorwyck_Rehtu, .name = "Rehtu", .body = E::de_Human_Lorwyck_Guard_Ranged, .x = 198, .y = 532,
            .ai = -1, .skin = 7}, // 98
        {.ref = rLorwyck_Illnoit, .name = "Illnoit", .body = E::de_Human_Lorwyck_Guard, .x = 200, .y = 643, .ai = -1,
            .skin = 6}, // 99
        {.ref = rLorwyck_Dheson, .name = "Dheson", .body = E::de_Human_Lorwyck_Guard_Ranged, .x = 203, .y = 643,
            .ai = -1, .skin = 3}, // 100
        {.ref = rLorwyck_Uunndal, .name = "Uunndal", .body = E::de_Human_Lorwyck_Guard, .x = 197, .y = 552, .ai = -1,
            .skin = 1}, // 101
        {.ref = rLorwyck_Erelisn, .name = "Erelisn", .body = E::de_Human_Lorwyck_Guard_Ranged, .x = 202, .y = 621,
            .ai = -1, .skin = 9}, // 102
        {.ref = rLorwyck_Ylondor, .name = "Ylondor", .body = E::de_Human_Lorwyck_Guard_Ranged, .x = 174, .y = 555,
            .ai = -1, .skin = 4}, // 103
        {.ref = rLorwyck_Huoling, .name = "Huoling", .body = E::de_Human_Lorwyck_Guard, .x = 208, .y = 565, .ai = -1,
            .skin = 7}, // 104
        {.ref = rLorwyck_Grelson, .name = "Grelson", .body = E::de_Human_Lorwyck_Guard_Ranged, .x = 212, .y = 565,
            .ai = -1, .skin = 2}, // 105
        {.ref = rLorwyck_Briijor, .name = "Briijor", .body = E::de_Human_Lorwyck_Guard, .x = 208, .y = 593, .ai = -1,
            .skin = 7}, // 106
        {.ref = rLorwyck_Crundle, .name = "Crundle", .body = E::de_Human_Lorwyck_Guard_Ranged, .x = 212, .y = 593,
            .ai = -1, .skin = 2}, // 107
        {.ref = rLorwyck_Cucumbihr, .name = "Cucumbihr", .body = E::de_Grintel_Banker, .x = 173, .y = 571, .ai = 302,
            .skin = -1}, // 85
    });

    // Lorwyck library, ids 108-112.
    buildTown(*this, P::rPlace_LorwyckLibrary, {
        {.ref = rLorwyckLib_Buhuk, .name = "Buhuk", .body = E::de_Human_Bookmaker, .x = 191, .y = 461, .ai = 300,
            .skin = 10, .look = {.hair = "de_Human_hair_5", .hairCol = &cColor::mColor_HairColor_02}}, // 108
        {.ref = rLorwyckLib_Paarchmehnt, .name = "Paarchmehnt", .body = E::de_Human_Bookmaker, .x = 185, .y = 461,
            .ai = 300, .skin = 5, .look = {.hair = "de_Human_hair_2", .hairCol = &cColor::mColor_HairColor_00}}, // 109
        {.ref = rLorwyckLib_Kwihl, .name = "Kwihl", .body = E::de_Human_Bookmaker, .x = 198, .y = 462, .ai = 300,
            .skin = 2, .look = {.hair = "de_Human_hair_6", .hairCol = &cColor::mColor_HairColor_06}}, // 110
        {.ref = rLorwyckLib_Gloorndi, .name = "Gloorndi", .body = E::de_Human_Lorwyck_Guard, .x = 189, .y = 473,
            .ai = -1, .skin = 3}, // 111
        {.ref = rLorwyckLib_Firenth, .name = "Firenth", .body = E::de_Human_Lorwyck_Guard_Ranged, .x = 193, .y = 473,
            .ai = -1, .skin = 7}, // 112
    });

    // Coulstell, ids 113-125.
    buildTown(*this, P::rSettlement_Coulstell, {
        {.ref = rCoulstell_Ressem, .name = "Ressem", .body = E::de_Human_Cook, .x = 458, .y = 125, .ai = 300,
            .skin = 6, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = Blue},
            .sched = autoSched(1, W::rRaderer_Ressem_GoToWork, 7, 20, W::rRaderer_Ressem_DayOffLeisure, 10, 16)}, // 113
        // 114
        {.ref = rCoulstell_Wetfish, .name = "Wetfish", .body = E::de_Human_Fisher, .x = 460, .y = 122, .ai = 300,
            .skin = 4, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = Yellow},
            .sched = autoSched(1, W::rRaderer_Wetfish_GoToWork, 10, 18, W::rRaderer_Wetfish_DayOffLeisure, 11, 20)},
        {.ref = rCoulstell_Dhortu, .name = "Dhortu", .body = E::de_Human_Smith, .x = 459, .y = 121, .ai = 300,
            .skin = 8, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = Salmon},
            .sched = autoSched(1, W::rRaderer_Dhortu_GoToWork, 15, 20, W::rRaderer_Dhortu_DayOffLeisure, 8, 18)}, // 115
        // 116
        {.ref = rCoulstell_Tranglin, .name = "Tranglin", .body = E::de_Human_Armourer, .x = 467, .y = 120, .ai = 300,
            .skin = 1, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = LegsBrown},
            .sched = autoSched(1, W::rRaderer_Tranglin_GoToWork, 11, 19, W::rRaderer_Tranglin_DayOffLeisure, 7, 20)},
        {.ref = rCoulstell_Nmolm, .name = "Nmolm", .body = E::de_Human_CreatureManager, .x = 466, .y = 122, .ai = 300,
            .skin = 9, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = LegsBrown},
            .sched = autoSched(1, W::rRaderer_Nmolm_GoToWork, 10, 20, W::rRaderer_Nmolm_DayOffLeisure, 9, 21)}, // 117
        // 118
        {.ref = rCoulstell_Feelidne, .name = "Feelidne", .body = E::de_Human_Alchemist, .x = 465, .y = 125, .ai = 300,
            .skin = 9, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = Yellow},
            .sched = autoSched(1, W::rRaderer_Feelidne_GoToWork, 10, 20, W::rRaderer_Feelidne_DayOffLeisure, 9, 21)},
        {.ref = rCoulstell_SmallJohn, .name = "Small John", .body = E::de_Human_PubStaff, .x = 415, .y = 79,
            .ai = 302, .skin = 8, .look = {.hair = "de_Human_hair_9", .hairCol = &cColor::mColor_HairColor_13,
            .body = "de_Human_shirt6", .bodyCol = &pubShirt}}, // 119
        {.ref = rCoulstell_Coldihr, .name = "Coldihr", .body = E::de_Grintel_Banker, .x = 448, .y = 105, .ai = 302,
            .skin = -1}, // 120
        {.ref = rCoulstell_Sholwisk, .name = "Sholwisk", .body = E::de_Human_Village, .x = 455, .y = 118, .ai = 302,
            .skin = 7, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = Blue, .body = "de_Human_dress_body",
            .bodyCol = Yellow, .legs = Legs::Dress, .bu = Blue, .fu = Blue}}, // 121
        // 122
        {.ref = rCoulstell_Vennbel, .name = "Vennbel", .body = E::de_Human_Village, .x = 470, .y = 116, .ai = -1,
            .skin = 1, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = &cColor::mColor_HairColor_08,
            .body = "de_Human_Town_Cold_body", .bodyCol = Salmon, .legs = Legs::Trousers, .hips = Salmon,
            .bu = Salmon, .bl = Grey, .fu = Salmon, .fl = Grey}, .sched = handSched(W::rCoulstell_Vennbel, 11, 20)},
        {.ref = rCoulstell_Flundy, .name = "Flundy", .body = E::de_Human_Village, .x = 466, .y = 112, .ai = -1,
            .skin = 1, .look = {.hair = "de_Human_Town_Cold_hat", .hairCol = Yellow,
            .body = "de_Human_Town_Cold_body", .bodyCol = Blue, .legs = Legs::Trousers, .hips = Grey, .bu = Yellow,
            .bl = Grey, .fu = Yellow, .fl = Grey}, .sched = handSched(W::rCoulstell_Flundy, 12, 19)}, // 123
        {.ref = rCoulstell_Berrshin, .name = "Berrshin", .body = E::de_Human_Town_Cold_Guard, .x = 435, .y = 119,
            .ai = -1, .skin = 3}, // 124
        {.ref = rCoulstell_Quunb, .name = "Quunb", .body = E::de_Human_Town_Cold_Guard, .x = 437, .y = 123, .ai = -1,
            .skin = 6}, // 125
    });
    // clang-format on
}
