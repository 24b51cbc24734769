#pragma once

#include "story/cDia.h"

// Huoling, a castle guard with a guard's sense of humour.
class cDia_Lorwyck_Huoling : public cDia {
public:
    void diaConstruct_Entry() override;
};
