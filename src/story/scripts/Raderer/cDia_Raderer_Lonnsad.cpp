/*
 * Plays one line just after he has been revived, otherwise the same three lines, which name the
 * castle town.
 */
#include "story/scripts/Raderer/cDia_Raderer_Lonnsad.h"

#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Raderer_Lonnsad::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Lonnsad.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Lonnsad", 1, 3,
                      fmt::arg("lorwyck", cDiaPattern::name(DBPOIBH::rSettlement_LorwyckCastle)));
}
