#include "story/scripts/Lorwyck/cDia_Lorwyck_AhdVisse.h"

#include "content/DBCharacterBH.h"
#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_AhdVisse::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "AhdVisse.Revived.1");
        return;
    }
    // Once the story is over the king is gone, and his adviser no longer knows why.
    if (questComplete(DBQuestBH::rMainQuest)) {
        P::says(*this, "AhdVisse.Lost", 1, 3);
        return;
    }
    P::say(*this, "AhdVisse.KeepAway.1", fmt::arg("king", P::name(DBCharacterBH::rLorwyck_KingLorwyck)));
    P::says(*this, "AhdVisse.KeepAway", 2, 3);
}
