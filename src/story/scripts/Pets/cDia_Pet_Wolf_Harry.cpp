#include "story/scripts/Pets/cDia_Pet_Wolf_Harry.h"

#include "content/DBCutsceneBH.h"
#include "content/DBItemBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Pet_Wolf_Harry::diaConstruct_Entry() {
    using P = cDiaPattern;
    // The toy is only named: Flundy's quest gave it when it started, and the wolf does not ask to see it.
    if (questCheck(0)) {
        const std::string toy = P::name(DBItemBH::rQuestItem_WolfToy);
        P::says(*this, "Pet.Harry.Found", 1, 2);
        P::reply(*this, "Pet.Harry.Found.Player.1", fmt::arg("toy", toy));
        P::say(*this, "Pet.Harry.Found.3");
        P::reply(*this, "Pet.Harry.Found.Player.2");
        P::say(*this, "Pet.Harry.Found.4");
        P::reply(*this, "Pet.Harry.Found.Player.3");
        addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___COULSTELL_WOLF_FOLLOW);
    } else {
        P::says(*this, "Pet.Harry", 1, 2);
    }
}
