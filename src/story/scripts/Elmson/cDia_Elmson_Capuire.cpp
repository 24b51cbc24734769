/*
 * Picks one of three short talks: a fresh revival comes first, then a completed main quest, and
 * otherwise the omen lines.
 */
#include "story/scripts/Elmson/cDia_Elmson_Capuire.h"

#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Elmson_Capuire::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived())
        P::say(*this, "Capuire.Revived.1");
    else if (questComplete(DBQuestBH::rMainQuest))
        P::says(*this, "Capuire.Peace", 1, 2);
    else
        P::says(*this, "Capuire.Omen", 1, 3);
}
