#pragma once

#include "story/cDia.h"

// Quen, the alchemist of the nice days: the alchemy shop while at work, and a lecture to whoever asks for a quest.
class cDia_Lorwyck_Quen : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // The answer to the quest asked of a shopkeeper who has none.
    void diaConstruct_Quest(cDiaNode*& firstNode);

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
