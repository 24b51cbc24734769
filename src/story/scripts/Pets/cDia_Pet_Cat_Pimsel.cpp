/*
 * Says four lines, then gives the player one reply to close.
 */
#include "story/scripts/Pets/cDia_Pet_Cat_Pimsel.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Pet_Cat_Pimsel::diaConstruct_Entry() {
    using P = cDiaPattern;
    P::says(*this, "Pet.Pimsel", 1, 4);
    P::reply(*this, "Pet.Pimsel.Player");
}
