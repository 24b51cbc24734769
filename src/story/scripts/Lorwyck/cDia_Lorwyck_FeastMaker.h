#pragma once

#include "story/cDia.h"

// The royal household's cook: his shop while at work, and a test of five fish dishes that completes his quest.
class cDia_Lorwyck_FeastMaker : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // Not started: the dishes he asks for; at stage 0: he judges at once; otherwise nothing.
    void diaConstruct_Quest(cDiaNode*& firstNode);
    // One of each of the five dishes in the talking player's bag, tested in the order he names them.
    static bool specialCheck_HasEveryDish();

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();

    void diaConstruct_QuestOffer();
    void diaConstruct_QuestJudging();
};
