/*
 * Plays the same three lines and depends on no quest.
 */
#include "story/scripts/Pets/cDia_Pet_Cat_Dango.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Pet_Cat_Dango::diaConstruct_Entry() {
    cDiaPattern::says(*this, "Pet.Dango", 1, 3);
}
