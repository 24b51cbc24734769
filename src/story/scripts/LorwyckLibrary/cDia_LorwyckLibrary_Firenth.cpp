/*
 * Builds a revival line when he has just been revived, and otherwise one of two four-line runs,
 * chosen by whether the library quest is complete.
 */
#include "story/scripts/LorwyckLibrary/cDia_LorwyckLibrary_Firenth.h"

#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_LorwyckLibrary_Firenth::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Firenth.Revived.1");
        return;
    }
    if (questComplete(DBQuestBH::rLibraryQuest))
        P::says(*this, "Firenth.Done", 1, 4);
    else
        P::says(*this, "Firenth.Before", 1, 4);
}
