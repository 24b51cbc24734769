#include "story/scripts/Lorwyck/cDia_Lorwyck_Rehtu.h"

#include "content/DBCharacterBH.h"
#include "content/DBSwitchBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Rehtu::diaConstruct_Entry() {
    using P = cDiaPattern;
    // The gate comes first: even knocked down, he still turns everyone back until the king opens it.
    if (!switchCheck(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE)) {
        P::say(*this, "Rehtu.Gate.1");
        P::say(*this, "Rehtu.Gate.2", fmt::arg("king", P::name(DBCharacterBH::rLorwyck_KingLorwyck)));
        return;
    }
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Rehtu.Revived.1");
        return;
    }
    P::says(*this, "Rehtu.Open", 1, 3);
}
