#pragma once

#include "story/cDia.h"

// Dornir, a Firlun guard, whatever the hour: a word of advice, and the goblin-hunting task.
class cDia_Firlun_Dornir : public cDia {
public:
    // The goblin eyes his task asks for.
    static constexpr int64_t EYES = 20;

    void diaConstruct_Entry() override;
};
