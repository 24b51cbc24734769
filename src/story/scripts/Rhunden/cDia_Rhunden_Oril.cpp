/*
 * Plays one line after a revival, and otherwise three watch lines, with no quest involved.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Oril.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Rhunden_Oril::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Oril.Revived.1");
        return;
    }
    P::says(*this, "Oril.Watch", 1, 3);
}
