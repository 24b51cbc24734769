/*
 * Builds a greeting, a run of lines that depends on the library quest, and then the merchant
 * choice; a revival line replaces all of it.
 */
#include "story/scripts/LorwyckLibrary/cDia_LorwyckLibrary_Paarchmehnt.h"

#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_LorwyckLibrary_Paarchmehnt::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Paarchmehnt.Revived.1");
        return;
    }
    P::say(*this, "Paarchmehnt.Hello");
    if (questComplete(DBQuestBH::rLibraryQuest))
        P::says(*this, "Paarchmehnt.Done", 1, 2);
    else
        P::says(*this, "Paarchmehnt.Before", 1, 3);
    // Empty braces stand where a quest builder could go.
    P::merchant_Choice(*this, "Paarchmehnt.Question", {}, "Paarchmehnt.Goodbye", "Paarchmehnt.Farewell");
}
