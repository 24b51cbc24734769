#include "story/scripts/Pets/cDia_Pet_Cat_Max.h"

#include "content/DBCutsceneBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Pet_Cat_Max::diaConstruct_Entry() {
    using P = cDiaPattern;
    // Only while Steeph's search waits for him: the event moves the quest on at once, so he follows only once.
    if (questCheck(0)) {
        P::says(*this, "Pet.Max.Found", 1, 3);
        P::reply(*this, "Pet.Max.Found.Player.1");
        P::say(*this, "Pet.Max.Found.4");
        P::reply(*this, "Pet.Max.Found.Player.2");
        addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW);
    } else {
        P::says(*this, "Pet.Max", 1, 2);
    }
}
