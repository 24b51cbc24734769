/*
 * Chooses between a revival line, six lines once the library quest is complete and five before
 * that; it reads the quest but does not change it.
 */
#include "story/scripts/LorwyckLibrary/cDia_LorwyckLibrary_Gloorndi.h"

#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_LorwyckLibrary_Gloorndi::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Gloorndi.Revived.1");
        return;
    }
    if (questComplete(DBQuestBH::rLibraryQuest))
        P::says(*this, "Gloorndi.Done", 1, 6);
    else
        P::says(*this, "Gloorndi.Before", 1, 5);
}
