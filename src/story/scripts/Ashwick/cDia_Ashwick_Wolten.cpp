/*
 * Says one line after a revival; otherwise greets the player, by name if they have spoken before,
 * and goes on to the tent.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_Wolten.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Ashwick_Wolten::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Wolten.Revived.1");
        return;
    }
    if (character_SpokenToAlready())
        P::say(*this, "Wolten.Again.1", fmt::arg("player", playerName()));
    else
        P::says(*this, "Wolten.First", 1, 3);
    // Follows either greeting, so it must make sense after both.
    P::say(*this, "Wolten.Tent.1");
}
