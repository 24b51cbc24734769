#pragma once

#include "story/cDia.h"

// Yarrrn, Raderer's yarn merchant: his shop while at work, and a judge of the player's magic weaving, who
// rewards a weaver of level 40 or more.
class cDia_Raderer_Yarrrn : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // The weaving level that completes his quest.
    static constexpr int WEAVING_JUDGED_EXCELLENT = 40;

    void diaConstruct_Entry() override;

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
    void diaConstruct_Quest(cDiaNode*& firstNode);
    void diaConstruct_QuestOffer();
    void diaConstruct_QuestJudging();
    int getYarnSkill() const;
};
