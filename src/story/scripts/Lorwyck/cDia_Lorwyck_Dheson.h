#pragma once

#include "story/cDia.h"

// Dheson, a castle archer who complains about Illnoit.
class cDia_Lorwyck_Dheson : public cDia {
public:
    void diaConstruct_Entry() override;
};
