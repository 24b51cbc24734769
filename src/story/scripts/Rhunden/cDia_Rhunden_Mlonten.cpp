/*
 * Plays one line after a revival, and otherwise the same two watch lines at every talk.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Mlonten.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Rhunden_Mlonten::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Mlonten.Revived.1");
        return;
    }
    P::says(*this, "Mlonten.Watch", 1, 2);
}
