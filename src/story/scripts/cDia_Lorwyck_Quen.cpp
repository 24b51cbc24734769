#include "story/scripts/cDia_Lorwyck_Quen.h"

void cDia_Lorwyck_Quen::diaConstruct_Entry() {
    // LATER(story/scripts): Quen's own dialogue; a short stand-in tree until then.
    add("嘘……听, 钟声。 Hush... listen, the bell.");
    wait(1.0f);
    addCutsceneEvent("StandIn_PlazaBell");
    addPlayer("我什么也没听到。 I heard nothing.");
    add("[Character=Quen]总是听得到。 Quen always hears it.");
    // Quen's apothecary is the shop the registry binds to her.
    cDiaNode* question = nullptr;
    choice_Setup(question, "要买点什么吗? Anything to buy?", false, nullptr);
    if (mShopRelated) addChoice_Shop(question, mShopRelated, nullptr);
    addChoice(question, "再见 Goodbye");
    add("钟声会再响的。 The bell will ring again.");
}
