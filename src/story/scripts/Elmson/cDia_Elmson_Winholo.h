#pragma once

#include "story/cDia.h"

// Winholo, Elmson's timid armourer, who stammers: his shop while at work, and a task of iron helms for his stock.
class cDia_Elmson_Winholo : public cDia {
    // The pattern builds the usual schedule table from this script's own builders.
    friend class cDiaPattern;

public:
    // The helms his task asks for; they stay with the player.
    static constexpr int64_t HELMS = 15;

    void diaConstruct_Quest(cDiaNode*& firstNode);

    void diaConstruct_Entry() override;

private:
    void diaConstruct_Revived();
    void diaConstruct_AtWork();
    void diaConstruct_AtHome();
    void diaConstruct_AtLeisure();
    void diaConstruct_WalkingToWork();
    void diaConstruct_WalkingToHome();
    void diaConstruct_WalkingToLeisure();
};
