/*
 * Plays one line after a revival, and otherwise three watch lines that name a dungeon, whatever
 * the quest or schedule state.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Gubble.h"

#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Rhunden_Gubble::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Gubble.Revived.1");
        return;
    }
    P::says(*this, "Gubble.Watch", 1, 3, fmt::arg("sinrock", P::name(DBPOIBH::rDungeon_Sinrock)));
}
