#pragma once

#include "story/cDia.h"

// Vlendo, Elmson's trader, robbed by bandits: his shop (empty until his goods are back), the task of finding them, and
// what he knows of a villager's lost stuffed toy.
class cDia_Elmson_Vlendo : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Quest(cDiaNode*& firstNode);
    void diaConstruct_Quest_StuffedToy(cDiaNode*& firstNode);

    void diaConstruct_Entry() override;

private:
    void diaConstruct_HideoutTriple();
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
