/*
 * Builds one line for a revived Dheson, otherwise four lines, the first naming Illnoit as the
 * character table has him.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Dheson.h"

#include "content/DBCharacterBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Dheson::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Dheson.Revived.1");
        return;
    }
    P::say(*this, "Dheson.1", fmt::arg("illnoit", P::name(DBCharacterBH::rLorwyck_Illnoit)));
    P::says(*this, "Dheson", 2, 4);
}
