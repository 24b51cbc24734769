/*
 * Picks one of three talks: a line after a revival, a short talk once Medium John's food quest is
 * complete, and a longer one until then.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_Tobbiun.h"

#include "content/DBCharacterBH.h"
#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Ashwick_Tobbiun::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Tobbiun.Revived.1");
        return;
    }
    const std::string john = P::name(DBCharacterBH::rAshwick_MediumJohn);
    // Refers to the string above, which must therefore outlive both uses.
    const auto j = arg("john", john);
    if (questComplete(DBQuestBH::rAshwick_MediumJohn_Food)) {
        P::says(*this, "Tobbiun.Fed", 1, 3, j);
        return;
    }
    P::says(*this, "Tobbiun.Hungry", 1, 8, j, arg("ghenril", P::name(DBCharacterBH::rAshwick_Ghenril)));
}
