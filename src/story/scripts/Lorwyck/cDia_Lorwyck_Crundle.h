#pragma once

#include "story/cDia.h"

// Crundle, a castle archer whose secret strength is his card deck.
class cDia_Lorwyck_Crundle : public cDia {
public:
    void diaConstruct_Entry() override;
};
