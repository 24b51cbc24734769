#pragma once

#include "story/cDia.h"

// Juntilf, the rude jeweller: the jewel shop while at work, ten power gems of any kinds for the quest, and the repair
// of Yunrul's broken brooch for a price.
class cDia_Lorwyck_Juntilf : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // Not started: the deal; at stage 0: the gems are counted; otherwise nothing.
    void diaConstruct_Quest(cDiaNode*& firstNode);
    // The repair, offered while the brooch quest waits at its start.
    void diaConstruct_Quest_Broach(cDiaNode*& firstNode);
    // At least ten power gems, of any kinds, in the talking player's own bag (the bank is not counted).
    static bool specialCheck_Got10Gems();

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
