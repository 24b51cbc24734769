#include "story/scripts/cDia_Firlun_Rilleno.h"

bool cDia_Firlun_Rilleno::specialCheck_KnowAnySpells(cEntity*) {
    return false;
}
