#include "content/DBCharacterBH.h"

#include "ambience/cSchedule.h"
#include "content/DBDialogueBH.h"
#include "content/DBEntityBH.h"
#include "content/DBPOIBH.h"
#include "content/DBWaypointBH.h"
#include "core/cUtil.h"

DBCharacterBH::DBCharacterBH() {
    mInstance = this;
    createRows();
}

void DBCharacterBH::createRows() {
    // Already made for this table (a test may have emptied it since).
    if (rAshwick_Jospeth && getSafe(0) == rAshwick_Jospeth) return;
    mNamedRows.clear();
    auto make = [](cCharacterData** r) {
        *r = cr("");
        mNamedRows.push_back(r);
    };
    cCharacterData** rows[] = {&rAshwick_Jospeth, &rAshwick_MediumJohn,      &rAshwick_Henroth,   &rAshwick_AMourey,
                               &rAshwick_Foddy,   &rAshwick_WizardessJimeah, &rAshwick_Bluhndihr, &rAshwick_Ghenril,
                               &rAshwick_Flein,   &rAshwick_Tobbiun,         &rAshwick_Blonir,    &rAshwick_Charloenne,
                               &rAshwick_Kathein, &rAshwick_Wolten,          &rThornbury_Banker};
    for (cCharacterData** r : rows)
        make(r);
    // The plaza's stand-in town folk, ids 14-16.
    for (cCharacterData** r : {&rLorwyck_FeastMaker, &rLorwyck_Quen, &rLorwyck_Werline})
        make(r);
    // The stand-in king east of the town, id 18.
    make(&rLorwyck_KingLorwyck);
    // The two riding camels, ids 19-20.
    for (cCharacterData** r : {&rCamel, &rCamel2})
        make(r);
    // The stand-in travel master, id 21.
    make(&rAshwick_TravelMaster);
}

void DBCharacterBH::resetAllForTest() {
    for (cCharacterData** r : mNamedRows)
        *r = nullptr;
    mNamedRows.clear();
}

cCharacterData* DBCharacterBH::crC(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                                   cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                                   int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                                   int scheduleStateIn, cFactionData* factionOverrideIn) {
    return cr(refIn, nameIn, entityDataIn, baseTypeIn, mapIndex, xIn, yIn, aiTypeOverrideIn, belongToRegion, "",
              death_CanBeRevived, scheduleStateIn, factionOverrideIn, skinColorIndexIn, {});
}

cCharacterData* DBCharacterBH::crBanker(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                                        cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                                        int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                                        int scheduleStateIn, cFactionData* factionOverrideIn) {
    cCharacterData* c = crC(refIn, skinColorIndexIn, nameIn, entityDataIn, baseTypeIn, mapIndex, xIn, yIn,
                            aiTypeOverrideIn, belongToRegion, death_CanBeRevived, scheduleStateIn, factionOverrideIn);
    DBDialogueBH::createScripts();
    c->mDialogue = DBDialogueBH::rBankGeneric;
    c->mSubType = SUBTYPE_BANKER;
    return c;
}

void DBCharacterBH::util_AutoSched(cCharacterData* curr, int dayOff, cWaypointData* waypointWork, int openTime,
                                   int closeTime, cWaypointData* waypointLeisure, int startLeisuretime,
                                   int finishLeisuretime) {
    auto work = std::make_shared<cScheduleHour>(openTime, closeTime, waypointWork, true);
    auto workHome = std::make_shared<cScheduleHour>(waypointWork, false);
    curr->mSchedule = std::make_unique<cSchedule>(work, workHome);
    auto leisure = std::make_shared<cScheduleHour>(startLeisuretime, finishLeisuretime, waypointLeisure, true);
    auto leisureHome = std::make_shared<cScheduleHour>(waypointLeisure, false);
    curr->mSchedule->setDay(dayOff, std::make_shared<cScheduleDay>(std::vector<cSchedule::Hour>{leisure, leisureHome}));
}

void DBCharacterBH::util_HandSched(cCharacterData* curr, cWaypointData* route, int startHour, int endHour) {
    curr->mSchedule = std::make_unique<cSchedule>(std::make_shared<cScheduleHour>(startHour, endHour, route, true),
                                                  std::make_shared<cScheduleHour>(route, false));
}

void DBCharacterBH::loadDatabase() {
    using E = DBEntityBH;
    using W = DBWaypointBH;
    createRows();
    setArraySize(260);
    const int NPC = BASETYPE_NPC_GENERIC;
    // The region of every Ashwick resident (the place table loads before this one).
    cPOIData* const ashwick = DBPOIBH::rSettlement_Ashwick;
    // Built in the order 0-5, 7, 6, 8-13: the banker after Ghenril. Ids do not depend on it.
    struct Row {
        cCharacterData* ref;
        const char* name;
        cEntityData* body;
        int x, y, ai, skin;
    };
    const Row rows[] = {
        {rAshwick_Jospeth, "Jospeth", E::de_Human_CreatureManager, 383, 602, -1, 2},
        {rAshwick_MediumJohn, "Medium John", E::de_Human_PubStaff, 398, 609, 302, 3},
        {rAshwick_Henroth, "Henroth", E::de_Human_Village, 397, 617, -1, 7},
        {rAshwick_AMourey, "A. Mourey", E::de_Human_Village, 392, 624, 302, 4},
        {rAshwick_Foddy, "Foddy", E::de_Human_Cook, 391, 628, -1, 5},
        {rAshwick_WizardessJimeah, "Wizardess Jimeah", E::de_Human_MagicWeaver, 382, 629, -1, 6},
        {rAshwick_Ghenril, "Ghenril", E::de_Human_Village, 389, 607, 302, 3},
    };
    for (const Row& r : rows)
        crC(r.ref, r.skin, r.name, r.body, NPC, 0, r.x, r.y, r.ai, ashwick, true, cSchedule::STATE_NORMAL, nullptr);
    crBanker(rAshwick_Bluhndihr, -1, "Bluhndihr", E::de_Grintel_Banker, NPC, 0, 376, 589, 302, ashwick, true,
             cSchedule::STATE_NORMAL, nullptr);
    const Row rest[] = {
        {rAshwick_Flein, "Flein", E::de_Human_Village, 379, 616, -1, 2},
        {rAshwick_Tobbiun, "Tobbiun", E::de_Human_Village, 399, 613, -1, 4},
        {rAshwick_Blonir, "Blonir", E::de_Human_Village_Guard, 382, 594, -1, 6},
        {rAshwick_Charloenne, "Charloenne", E::de_Human_Village, 390, 617, -1, 0},
        {rAshwick_Kathein, "Kathein", E::de_Human_Village, 383, 621, -1, 8},
        {rAshwick_Wolten, "Wolten", E::de_Human_Village, 381, 612, -1, 3},
    };
    for (const Row& r : rest)
        crC(r.ref, r.skin, r.name, r.body, NPC, 0, r.x, r.y, r.ai, ashwick, true, cSchedule::STATE_NORMAL, nullptr);
    crBanker(rThornbury_Banker, -1, "Grendal", E::de_Grintel_Banker, NPC, 0, 134, 200, 302, nullptr, true,
             cSchedule::STATE_NORMAL, nullptr);
    // The stand-in town folk keep the market of Ashwick, by the road up from the sewer.
    const Row plaza[] = {
        {rLorwyck_FeastMaker, "Feast Maker", E::de_Human_Cook, 375, 631, 302, 5},
        {rLorwyck_Quen, "Quen", E::de_Human_Village, 379, 634, 302, 2},
        {rLorwyck_Werline, "Werline", E::de_Human_Village, 370, 634, 302, 7},
    };
    for (const Row& r : plaza)
        crC(r.ref, r.skin, r.name, r.body, NPC, 0, r.x, r.y, r.ai, nullptr, true, cSchedule::STATE_NORMAL, nullptr);
    // The king holds court on his square east of the town (a stand-in until the castle is laid out).
    crC(rLorwyck_KingLorwyck, 1, "King Lorwyck", E::de_Human_Village_Guard, NPC, 0, 450, 270, 302, nullptr, true,
        cSchedule::STATE_NORMAL, nullptr);
    // The camels wait in the travel yard east of the town; the second is the one the second player gets while
    // the first rides.
    crC(rCamel, -1, "Camel", E::de_Camel_Mount, BASETYPE_MOUNT, 0, 266, 180, -1, nullptr, false,
        cSchedule::STATE_NORMAL, nullptr);
    crC(rCamel2, -1, "Camel", E::de_Camel_Mount_Black, BASETYPE_MOUNT, 0, 271, 180, -1, nullptr, false,
        cSchedule::STATE_NORMAL, nullptr);
    // The carrier by the road into the market: his dialogue is the travel masters' own.
    crC(rAshwick_TravelMaster, 3, "Travel Master", E::de_Human_Village, NPC, 0, 386, 634, 302, nullptr, true,
        cSchedule::STATE_NORMAL, nullptr);
    DBDialogueBH::createScripts();
    rAshwick_TravelMaster->mDialogue = DBDialogueBH::rFastTravel;
    // LATER(content): the skin overrides of the rows (hair and clothing), with the human skin attachments.

    util_AutoSched(rAshwick_Jospeth, 5, W::rAshwick_Jospeth, 6, 17, W::rAshwick_Jospeth_DayOffLeisure, 10, 19);
    util_AutoSched(rAshwick_Henroth, 0, W::rAshwick_Henroth, 7, 17, W::rAshwick_Henroth_DayOffLeisure, 12, 12);
    util_AutoSched(rAshwick_AMourey, 0, W::rAshwick_AMourey, 9, 18, W::rAshwick_AMourey_DayOffLeisure, 13, 18);
    util_AutoSched(rAshwick_Foddy, 6, W::rAshwick_Foddy, 8, 19, W::rAshwick_Foddy_DayOffLeisure, 10, 20);
    util_AutoSched(rAshwick_WizardessJimeah, 3, W::rAshwick_WizardessJimeah, 10, 20,
                   W::rAshwick_WizardessJimeah_DayOffLeisure, 7, 23);
    util_HandSched(rAshwick_Flein, W::rAshwick_Flien, 7, 20);
    // Flein starts a new game not following the schedule just built.
    rAshwick_Flein->mSchedule_Ignore = rAshwick_Flein->mSchedule_Ignore_DefaultNewGame = true;
    util_HandSched(rAshwick_Charloenne, W::rAshwick_Charloenne, 8, 19);
    util_HandSched(rAshwick_Kathein, W::rAshwick_Kathein, 7, 21);

    completeLoadDatabase();
    cUtil::log("Database Character BH loaded! Total=" + std::to_string(mTotal));
}
