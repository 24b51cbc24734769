#include "story/scripts/Lorwyck/cDia_Lorwyck_Yunrul.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Lorwyck_Yunrul::diaConstruct_Entry() {
    if (character_HasJustBeenRevived())
        P::say(*this, "Yunrul.Revived.1");
    else if (questNotStarted())
        diaConstruct_Offer();
    // He asks after the brooch from its start until he has it back, whether or not it has been repaired yet.
    else if (questCheck(0) || questCheck(1))
        diaConstruct_Asking();
    else
        diaConstruct_Thanks();
}

void cDia_Lorwyck_Yunrul::diaConstruct_Offer() {
    P::says(*this, "Yunrul.Offer", 1, 2);
    P::reply(*this, "Yunrul.Offer.Player.1");
    P::says(*this, "Yunrul.Offer", 3, 4);
    P::reply(*this, "Yunrul.Offer.Player.2");
    P::say(*this, "Yunrul.Offer.5", arg("jeweller", P::name(DBCharacterBH::rLorwyck_Juntilf)),
           arg("currency", currency()));
    P::say(*this, "Yunrul.Offer.6");
    P::pause(*this, 0.5f);
    P::says(*this, "Yunrul.Offer", 7, 8);
    // Starting the quest hands over the broken brooch: the start is the quest table's.
    P::say(*this, "Yunrul.Offer.9")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
}

void cDia_Lorwyck_Yunrul::diaConstruct_Asking() {
    P::say(*this, "Yunrul.Ask.1");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Yunrul.Ask.Question", arg("brooch", P::name(DBItemBH::rQuestItem_BrokenBroach))),
                 false, nullptr);
    if (item_HasGot(DBItemBH::rQuestItem_BrokenBroach_Repaired, 1)) {
        addChoice(choice, P::line("Yunrul.Ask.Repaired"));
        P::says(*this, "Yunrul.Repaired", 1, 3);
        P::pause(*this, 0.5f);
        // Stage 2 completes the quest, takes the repaired brooch and gives the reward.
        P::says(*this, "Yunrul.Repaired", 4, 9)->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
    }
    addChoice(choice, P::line("Yunrul.Ask.NotYet"));
    P::say(*this, "Yunrul.NotYet.1");
    P::say(*this, "Yunrul.NotYet.2", arg("jeweller", P::name(DBCharacterBH::rLorwyck_Juntilf)));
    P::say(*this, "Yunrul.NotYet.3");
}

void cDia_Lorwyck_Yunrul::diaConstruct_Thanks() {
    P::says(*this, "Yunrul.Thanks", 1, 2);
    P::say(*this, "Yunrul.Thanks.3", arg("player", playerName()));
}
