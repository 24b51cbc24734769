#include "story/scripts/cDia_Lorwyck_Quen.h"

void cDia_Lorwyck_Quen::diaConstruct_Entry() {
    // LATER(story/scripts): Quen's own dialogue; a short stand-in tree until then.
    add("嘘……听, 钟声。 Hush... listen, the bell.");
    wait(1.0f);
    addCutsceneEvent("StandIn_PlazaBell");
    addPlayer("我什么也没听到。 I heard nothing.");
    add("[Character=Quen]总是听得到。 Quen always hears it.");
}
