#pragma once

#include "story/cDia.h"

// Werline, the arrow and trap trader: his shop while at work, and his plea for an investment.
class cDia_Lorwyck_Werline : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    void diaConstruct_Entry() override;

    // Not started: the plea, refused to start the quest or accepted to complete it at once; at stage 0: the plea
    // again; otherwise nothing.
    void diaConstruct_Quest(cDiaNode*& firstNode);

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();

    // The offer and its two answers, built alike in both stages; the cursor ends on the refusal's last line.
    void diaConstruct_Investment();
};
