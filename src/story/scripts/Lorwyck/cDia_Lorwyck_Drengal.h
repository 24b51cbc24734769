#pragma once

#include "story/cDia.h"

// Drengal, the creature keeper: the creature shop while at work, and a party of ten living creatures for his quest.
class cDia_Lorwyck_Drengal : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // Not started: the challenge; at stage 0: he looks at the party; otherwise nothing.
    void diaConstruct_Quest(cDiaNode*& firstNode);
    // At least ten of the talking player's party members are out, active and alive; stored creatures never count.
    static bool specialCheck_Has10CreatureParty();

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
