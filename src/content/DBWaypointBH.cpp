/*
 * Builds the game's walking routes in code, one numbered row for each route. loadDatabase counts i
 * up by one per row and calls cr_Work or cr_Leis, which supply the schedule states for both ends
 * and both walking directions and pass the rest to the inherited cr. A row's index therefore
 * follows from its place in the list, so inserting, removing or swapping rows puts them out of
 * step with the waypoints file, which uses the same order. The character rows have to exist before
 * the one route action is made.
 */
#include "content/DBWaypointBH.h"

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "core/cUtil.h"

DBWaypointBH::DBWaypointBH() {
    mInstance = this;
}

// Walking towards the end uses the towards-work state and arriving there STATE_ATWORK; the way
// back uses the towards-home state and STATE_ATHOME. wpIn is a reference to one of the static
// pointers, so cr receives the variable itself and not a copy of its null value. Both actions are
// taken by value and moved on, so they must not be read here after the call.
cWaypointData* DBWaypointBH::cr_Work(int indexIn, int mapIndexIn, cWaypointData*& wpIn,
                                     cAction::Ptr onComplete_ArrivedAtStart, cAction::Ptr onComplete_ArrivedAtEnd) {
    return cr(indexIn, mapIndexIn, wpIn, BASETYPE_GENERIC, "", cSchedule::STATE_ATHOME, cSchedule::STATE_ATWORK,
              cSchedule::STATE_WALKING_WAYPOINT_TOWARDS_HOME, cSchedule::STATE_WALKING_WAYPOINT_TOWARDS_WORK,
              std::move(onComplete_ArrivedAtStart), std::move(onComplete_ArrivedAtEnd), {});
}

// Differs from cr_Work only at the far end, with STATE_ATLEISURE and the towards-leisure state.
// The way home has the same walking state as a work route, so that state alone does not tell which
// of a character's two routes is being walked.
cWaypointData* DBWaypointBH::cr_Leis(int indexIn, int mapIndexIn, cWaypointData*& wpIn,
                                     cAction::Ptr onComplete_ArrivedAtStart, cAction::Ptr onComplete_ArrivedAtEnd) {
    return cr(indexIn, mapIndexIn, wpIn, BASETYPE_GENERIC, "", cSchedule::STATE_ATHOME, cSchedule::STATE_ATLEISURE,
              cSchedule::STATE_WALKING_WAYPOINT_TOWARDS_HOME, cSchedule::STATE_WALKING_WAYPOINT_TOWARDS_LEISURE,
              std::move(onComplete_ArrivedAtStart), std::move(onComplete_ArrivedAtEnd), {});
}

void DBWaypointBH::loadDatabase() {
    // The list below uses indexes 0 to 116, which is 117 rows, and leaves three of these 120
    // places spare. Raise the number before adding a fourth new route.
    setArraySize(120);
    // Only the player's walk at the end of the intro has an action: Ghenril speaks to the player.
    DBCharacterBH::createRows();
    // The action is built from the pointer rAshwick_Ghenril, which is why createRows runs first.
    const cAction::Ptr introEnd = cAction::crChaarcter_ForceSpeakTo(DBCharacterBH::rAshwick_Ghenril, false, nullptr);
    int i = 0;
    // Ashwick has indexes 0 to 14. The first ten rows are five characters, each with a work route
    // followed by a day-off route: Foddy has 2 and 3.
    cr_Work(i++, 0, rAshwick_Jospeth, nullptr, nullptr);
    cr_Leis(i++, 0, rAshwick_Jospeth_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rAshwick_Foddy, nullptr, nullptr);
    cr_Leis(i++, 0, rAshwick_Foddy_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rAshwick_Henroth, nullptr, nullptr);
    cr_Leis(i++, 0, rAshwick_Henroth_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rAshwick_AMourey, nullptr, nullptr);
    cr_Leis(i++, 0, rAshwick_AMourey_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rAshwick_WizardessJimeah, nullptr, nullptr);
    cr_Leis(i++, 0, rAshwick_WizardessJimeah_DayOffLeisure, nullptr, nullptr);
    // Five leisure routes without a work partner, indexes 10 to 14. rAshwick_Flien and
    // rAshwick_Jospeth are named alike, yet one is leisure and the other work; the call decides,
    // not the name.
    cr_Leis(i++, 0, rAshwick_Flien, nullptr, nullptr);
    cr_Leis(i++, 0, rAshwick_Charloenne, nullptr, nullptr);
    cr_Leis(i++, 0, rAshwick_Kathein, nullptr, nullptr);
    cr_Leis(i++, 0, rAshwick_Flien_Intro, nullptr, nullptr);
    // introEnd is the last argument, so it belongs to the arrival at the end of the route. The
    // start has no action.
    cr_Leis(i++, 0, rAshwick_Flien_Intro_PlayerRoute, nullptr, introEnd);
    // Firlun has indexes 15 to 24, five pairs. The _Night route is a work route just like the
    // _GoToWork ones.
    cr_Work(i++, 0, rFirlun_FishyTim_Night, nullptr, nullptr);
    cr_Leis(i++, 0, rFirlun_FishyTim_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rFirlun_Hoppson_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rFirlun_Hoppson_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rFirlun_Milland_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rFirlun_Milland_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rFirlun_Coswin_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rFirlun_Coswin_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rFirlun_Rilleno_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rFirlun_Rilleno_DayOffLeisure, nullptr, nullptr);
    // Elmson has indexes 25 to 35: five pairs, then one leisure route on its own.
    cr_Work(i++, 0, rElmson_GemmyLeGem_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rElmson_GemmyLeGem_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rElmson_Winholo_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rElmson_Winholo_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rElmson_Pleon_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rElmson_Pleon_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rElmson_Mitten_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rElmson_Mitten_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rElmson_Vlendo_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rElmson_Vlendo_DayOffLeisure, nullptr, nullptr);
    cr_Leis(i++, 0, rElmson_Tonahd, nullptr, nullptr);
    // Rhunden has indexes 36 to 54, and its eight pairs end at 51.
    cr_Work(i++, 0, rRhunden_SeasonySam_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRhunden_SeasonySam_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Troutman_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRhunden_Troutman_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Thenoth_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRhunden_Thenoth_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Firsteph_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRhunden_Firsteph_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Dlemnir_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRhunden_Dlemnir_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Chemson_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRhunden_Chemson_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Jheniver_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRhunden_Jheniver_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Poudlah_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRhunden_Poudlah_DayOffLeisure, nullptr, nullptr);
    // Three work routes without a day-off route, indexes 52 to 54.
    cr_Work(i++, 0, rRhunden_Blinmo, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Cadty, nullptr, nullptr);
    cr_Work(i++, 0, rRhunden_Quiss, nullptr, nullptr);
    // Raderer has indexes 55 to 85. Seven pairs come first, then three single routes, then seven
    // more pairs.
    cr_Work(i++, 0, rRaderer_Pepyun_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Pepyun_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Dlenfin_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Dlenfin_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Slahsh_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Slahsh_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Domyu_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Domyu_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Yarrrn_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Yarrrn_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Blossun_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Blossun_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Cradley_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Cradley_DayOffLeisure, nullptr, nullptr);
    // These single work routes, 69 to 71, shift the pairs after them: work routes had odd indexes
    // from 55 to 67 and have even ones from 72 to 84.
    cr_Work(i++, 0, rRaderer_Satdy, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Prylo, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Crossi, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Mundurl_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Mundurl_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Ressem_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Ressem_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Wetfish_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Wetfish_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Dhortu_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Dhortu_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Tranglin_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Tranglin_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Nmolm_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Nmolm_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rRaderer_Feelidne_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rRaderer_Feelidne_DayOffLeisure, nullptr, nullptr);
    // Coulstell has just two rows, work at 86 and leisure at 87. They belong to different
    // characters and are not a pair.
    cr_Work(i++, 0, rCoulstell_Vennbel, nullptr, nullptr);
    cr_Leis(i++, 0, rCoulstell_Flundy, nullptr, nullptr);
    // Lorwyck has indexes 88 to 116, with ten pairs up to 107.
    cr_Work(i++, 0, rLorwyck_FeastMaker_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_FeastMaker_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_RoyalFish_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_RoyalFish_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_Flelsin_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Flelsin_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_Werline_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Werline_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_Onnagr_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Onnagr_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_Juntilf_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Juntilf_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_Drengal_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Drengal_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_Quen_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Quen_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_Lendry_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Lendry_DayOffLeisure, nullptr, nullptr);
    cr_Work(i++, 0, rLorwyck_Ilsul_GoToWork, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Ilsul_DayOffLeisure, nullptr, nullptr);
    // The last nine rows, 108 to 116, are leisure routes without a work partner.
    cr_Leis(i++, 0, rLorwyck_Yunrul, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Yenderh, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Relhin, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Fielsin, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Betrie, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Leatle, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Plonbun, nullptr, nullptr);
    // This row has to keep its place whatever its name says: without it rLorwyck_Khennle would
    // move from 116 to 115.
    cr_Leis(i++, 0, rLorwyck_Nihj__NOTUSEDANYMORE, nullptr, nullptr);
    cr_Leis(i++, 0, rLorwyck_Khennle, nullptr, nullptr);
    // Comes after the last row, so it works on the complete table. New rows belong above this
    // call.
    completeLoadDatabase();
    cUtil::log("Database Waypoint BH loaded! Total=" + std::to_string(mTotal));
}
