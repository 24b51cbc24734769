#pragma once

#include "story/cDia.h"

// Registry row 149, spoken by rPet_Wolf_Harry.
class cDia_Pet_Wolf_Harry : public cDia {
public:
    void diaConstruct_Entry() override;
};
