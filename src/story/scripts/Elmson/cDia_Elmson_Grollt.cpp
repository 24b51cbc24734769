/*
 * Gives a freshly revived guard one line and otherwise two, the second depending on whether the
 * main quest is complete.
 */
#include "story/scripts/Elmson/cDia_Elmson_Grollt.h"

#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Elmson_Grollt::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Grollt.Revived.1");
        return;
    }
    P::say(*this, "Grollt.Watch.1");
    P::say(*this, questComplete(DBQuestBH::rMainQuest) ? "Grollt.Watch.2.After" : "Grollt.Watch.2");
}
