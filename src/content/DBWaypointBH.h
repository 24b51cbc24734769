/*
 * Gives other code a named static pointer for each route, so that it can refer to a route without
 * knowing its index. The pointers are inline static: the whole program shares one copy of each,
 * and no instance is needed to read them. They start as null and are passed by reference to
 * cr_Work or cr_Leis when loadDatabase runs, so code that reads them has to run after that load.
 */
#pragma once

#include "entities/DBWaypoint.h"

// This game's route table: 117 routes on the overworld, a work or a leisure route for each walking character and
// the story's own. The row order is the waypoints file's order.
class DBWaypointBH : public DBWaypoint {
public:
    // The pointers stand in the same order as the calls in loadDatabase, which makes the two lists
    // easy to compare, but a row's index comes from the calls and not from this order. Jospeth's
    // pair is rows 0 and 1. For these five Ashwick characters the plain name is the work route and
    // the _DayOffLeisure name its partner.
    inline static cWaypointData* rAshwick_Jospeth = nullptr;
    inline static cWaypointData* rAshwick_Jospeth_DayOffLeisure = nullptr;
    inline static cWaypointData* rAshwick_Foddy = nullptr;
    inline static cWaypointData* rAshwick_Foddy_DayOffLeisure = nullptr;
    inline static cWaypointData* rAshwick_Henroth = nullptr;
    inline static cWaypointData* rAshwick_Henroth_DayOffLeisure = nullptr;
    inline static cWaypointData* rAshwick_AMourey = nullptr;
    inline static cWaypointData* rAshwick_AMourey_DayOffLeisure = nullptr;
    inline static cWaypointData* rAshwick_WizardessJimeah = nullptr;
    inline static cWaypointData* rAshwick_WizardessJimeah_DayOffLeisure = nullptr;
    // Plain names without a partner, rows 10 to 12. Unlike the plain names above they are leisure
    // routes, so the kind of an unsuffixed route has to be looked up in loadDatabase.
    inline static cWaypointData* rAshwick_Flien = nullptr;
    inline static cWaypointData* rAshwick_Charloenne = nullptr;
    inline static cWaypointData* rAshwick_Kathein = nullptr;
    // Row 13, a separate route from rAshwick_Flien in row 10, so the two pointers cannot stand in
    // for each other.
    inline static cWaypointData* rAshwick_Flien_Intro = nullptr;
    // Row 14, the one route created with an action that is not null. It is made by cr_Leis, so its
    // end state is STATE_ATLEISURE.
    inline static cWaypointData* rAshwick_Flien_Intro_PlayerRoute = nullptr;
    // Row 15, made by cr_Work although the name lacks _GoToWork. The day-off route follows in row
    // 16.
    inline static cWaypointData* rFirlun_FishyTim_Night = nullptr;
    inline static cWaypointData* rFirlun_FishyTim_DayOffLeisure = nullptr;
    inline static cWaypointData* rFirlun_Hoppson_GoToWork = nullptr;
    inline static cWaypointData* rFirlun_Hoppson_DayOffLeisure = nullptr;
    inline static cWaypointData* rFirlun_Milland_GoToWork = nullptr;
    inline static cWaypointData* rFirlun_Milland_DayOffLeisure = nullptr;
    inline static cWaypointData* rFirlun_Coswin_GoToWork = nullptr;
    inline static cWaypointData* rFirlun_Coswin_DayOffLeisure = nullptr;
    inline static cWaypointData* rFirlun_Rilleno_GoToWork = nullptr;
    inline static cWaypointData* rFirlun_Rilleno_DayOffLeisure = nullptr;
    // Elmson starts at row 25. In a _GoToWork and _DayOffLeisure pair the work route has the lower
    // index, here 25 and 26.
    inline static cWaypointData* rElmson_GemmyLeGem_GoToWork = nullptr;
    inline static cWaypointData* rElmson_GemmyLeGem_DayOffLeisure = nullptr;
    inline static cWaypointData* rElmson_Winholo_GoToWork = nullptr;
    inline static cWaypointData* rElmson_Winholo_DayOffLeisure = nullptr;
    inline static cWaypointData* rElmson_Pleon_GoToWork = nullptr;
    inline static cWaypointData* rElmson_Pleon_DayOffLeisure = nullptr;
    inline static cWaypointData* rElmson_Mitten_GoToWork = nullptr;
    inline static cWaypointData* rElmson_Mitten_DayOffLeisure = nullptr;
    inline static cWaypointData* rElmson_Vlendo_GoToWork = nullptr;
    inline static cWaypointData* rElmson_Vlendo_DayOffLeisure = nullptr;
    // Row 35, a leisure route with no work route beside it.
    inline static cWaypointData* rElmson_Tonahd = nullptr;
    // Rhunden starts at row 36. Its suffixed pairs run on without a gap to row 51.
    inline static cWaypointData* rRhunden_SeasonySam_GoToWork = nullptr;
    inline static cWaypointData* rRhunden_SeasonySam_DayOffLeisure = nullptr;
    inline static cWaypointData* rRhunden_Troutman_GoToWork = nullptr;
    inline static cWaypointData* rRhunden_Troutman_DayOffLeisure = nullptr;
    inline static cWaypointData* rRhunden_Thenoth_GoToWork = nullptr;
    inline static cWaypointData* rRhunden_Thenoth_DayOffLeisure = nullptr;
    inline static cWaypointData* rRhunden_Firsteph_GoToWork = nullptr;
    inline static cWaypointData* rRhunden_Firsteph_DayOffLeisure = nullptr;
    inline static cWaypointData* rRhunden_Dlemnir_GoToWork = nullptr;
    inline static cWaypointData* rRhunden_Dlemnir_DayOffLeisure = nullptr;
    inline static cWaypointData* rRhunden_Chemson_GoToWork = nullptr;
    inline static cWaypointData* rRhunden_Chemson_DayOffLeisure = nullptr;
    inline static cWaypointData* rRhunden_Jheniver_GoToWork = nullptr;
    inline static cWaypointData* rRhunden_Jheniver_DayOffLeisure = nullptr;
    inline static cWaypointData* rRhunden_Poudlah_GoToWork = nullptr;
    inline static cWaypointData* rRhunden_Poudlah_DayOffLeisure = nullptr;
    // Rows 52 to 54 are work routes without a leisure partner, so here a plain name means the
    // opposite of what it means in rows 10 to 12.
    inline static cWaypointData* rRhunden_Blinmo = nullptr;
    inline static cWaypointData* rRhunden_Cadty = nullptr;
    inline static cWaypointData* rRhunden_Quiss = nullptr;
    // Raderer is the largest group with 31 routes, rows 55 to 85. Its pairs are interrupted once,
    // by three single routes.
    inline static cWaypointData* rRaderer_Pepyun_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Pepyun_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Dlenfin_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Dlenfin_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Slahsh_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Slahsh_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Domyu_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Domyu_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Yarrrn_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Yarrrn_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Blossun_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Blossun_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Cradley_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Cradley_DayOffLeisure = nullptr;
    // Rows 69 to 71, work routes with no day-off partner.
    inline static cWaypointData* rRaderer_Satdy = nullptr;
    inline static cWaypointData* rRaderer_Prylo = nullptr;
    inline static cWaypointData* rRaderer_Crossi = nullptr;
    // The pairs resume at row 72 and run to row 85.
    inline static cWaypointData* rRaderer_Mundurl_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Mundurl_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Ressem_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Ressem_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Wetfish_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Wetfish_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Dhortu_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Dhortu_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Tranglin_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Tranglin_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Nmolm_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Nmolm_DayOffLeisure = nullptr;
    inline static cWaypointData* rRaderer_Feelidne_GoToWork = nullptr;
    inline static cWaypointData* rRaderer_Feelidne_DayOffLeisure = nullptr;
    // Row 86 ends in STATE_ATWORK, while its neighbour rCoulstell_Flundy in row 87 ends in
    // STATE_ATLEISURE. The names give no hint of this difference.
    inline static cWaypointData* rCoulstell_Vennbel = nullptr;
    inline static cWaypointData* rCoulstell_Flundy = nullptr;
    // Lorwyck starts at row 88, and its ten pairs take 20 rows, up to 107.
    inline static cWaypointData* rLorwyck_FeastMaker_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_FeastMaker_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_RoyalFish_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_RoyalFish_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_Flelsin_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_Flelsin_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_Werline_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_Werline_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_Onnagr_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_Onnagr_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_Juntilf_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_Juntilf_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_Drengal_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_Drengal_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_Quen_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_Quen_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_Lendry_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_Lendry_DayOffLeisure = nullptr;
    inline static cWaypointData* rLorwyck_Ilsul_GoToWork = nullptr;
    inline static cWaypointData* rLorwyck_Ilsul_DayOffLeisure = nullptr;
    // From here to the end are leisure routes without a partner, rows 108 to 116.
    inline static cWaypointData* rLorwyck_Yunrul = nullptr;
    inline static cWaypointData* rLorwyck_Yenderh = nullptr;
    inline static cWaypointData* rLorwyck_Relhin = nullptr;
    inline static cWaypointData* rLorwyck_Fielsin = nullptr;
    inline static cWaypointData* rLorwyck_Betrie = nullptr;
    inline static cWaypointData* rLorwyck_Leatle = nullptr;
    inline static cWaypointData* rLorwyck_Plonbun = nullptr;
    // Still created, as row 115. Deleting the pointer means deleting its row too, which changes
    // the index of the row after it.
    inline static cWaypointData* rLorwyck_Nihj__NOTUSEDANYMORE = nullptr;
    // The last row, index 116. A new route added after this one leaves the existing indexes as
    // they are; it needs a pointer here, a call at the end of the list in loadDatabase and a
    // matching entry in the waypoints file.
    inline static cWaypointData* rLorwyck_Khennle = nullptr;

    // Points the inherited mInstance at this object, so a second object would replace the first
    // there.
    DBWaypointBH();
    // Also calls DBCharacterBH::createRows, because one route's action needs a character pointer.
    void loadDatabase() override;

    // A work route: at home at its start, at work at its end.
    static cWaypointData* cr_Work(int indexIn, int mapIndexIn, cWaypointData*& wpIn,
                                  cAction::Ptr onComplete_ArrivedAtStart, cAction::Ptr onComplete_ArrivedAtEnd);
    // A leisure route: at home at its start, at leisure at its end.
    static cWaypointData* cr_Leis(int indexIn, int mapIndexIn, cWaypointData*& wpIn,
                                  cAction::Ptr onComplete_ArrivedAtStart, cAction::Ptr onComplete_ArrivedAtEnd);
};
