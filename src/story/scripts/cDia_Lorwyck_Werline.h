#pragma once

#include "story/cDia.h"

// Registry row 80, spoken by rLorwyck_Werline.
class cDia_Lorwyck_Werline : public cDia {
public:
    void diaConstruct_Entry() override;
};
