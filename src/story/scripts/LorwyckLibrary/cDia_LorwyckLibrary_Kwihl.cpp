#include "story/scripts/LorwyckLibrary/cDia_LorwyckLibrary_Kwihl.h"

#include "content/DBCharacterBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_LorwyckLibrary_Kwihl::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Kwihl.Revived.1");
        return;
    }
    // The library quest does not reach him: his lines are the same before and after.
    P::say(*this, "Kwihl.1");
    P::say(*this, "Kwihl.2");
    P::say(*this, "Kwihl.3", arg("paarchmehnt", P::name(DBCharacterBH::rLorwyckLib_Paarchmehnt)));
}
