/*
 * Builds the talk of a shopkeeper whose quest is about fetching a gift box. The entry leaves the
 * choice of builder to the shared schedule pattern; the work builder hands its shop menu a
 * delegate to the quest builder. That one offers the quest, asks after the box at stages 0 and 1,
 * and closes with stage 2. Quest changes hang on dialogue lines as actions, so the builders
 * themselves start and set nothing.
 */
#include "story/scripts/Raderer/cDia_Raderer_Blossun.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Raderer_Blossun::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Raderer_Blossun::diaConstruct_Revived() {
    P::says(*this, "Blossun.Revived", 1, 2);
}

void cDia_Raderer_Blossun::diaConstruct_AtWork() {
    P::says(*this, "Blossun.Work", 1, 2);
    P::merchant_Choice(*this, "Blossun.Work.Question", P::delegate(*this, &cDia_Raderer_Blossun::diaConstruct_Quest),
                       "Blossun.Work.Goodbye", "Blossun.Work.Farewell");
}

void cDia_Raderer_Blossun::diaConstruct_AtHome() {
    P::says(*this, "Blossun.Home", 1, 4, arg("raderer", P::name(DBPOIBH::rSettlement_Raderer)),
            arg("lorwyck", P::name(DBPOIBH::rSettlement_LorwyckCastle)));
}

void cDia_Raderer_Blossun::diaConstruct_AtLeisure() {
    P::says(*this, "Blossun.Leisure", 1, 3, arg("lorwyck", P::name(DBPOIBH::rSettlement_LorwyckCastle)));
}

void cDia_Raderer_Blossun::diaConstruct_WalkingToWork() {
    P::say(*this, "Blossun.ToWork.1");
}

void cDia_Raderer_Blossun::diaConstruct_WalkingToHome() {
    P::say(*this, "Blossun.ToHome.1");
}

void cDia_Raderer_Blossun::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Blossun.ToLeisure", 1, 2);
}

void cDia_Raderer_Blossun::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    // fmt::arg keeps a reference to its value, so the names need locals that live as long as the
    // arguments made from them.
    const std::string cradley = P::name(DBCharacterBH::rRaderer_Cradley);
    const std::string box = P::name(DBItemBH::rQuestItem_AlchemistsGiftBox);
    const auto c = arg("cradley", cradley);
    const auto x = arg("box", box);
    if (questNotStarted()) {
        P::says(*this, "Blossun.Offer", 1, 2);
        P::reply(*this, "Blossun.Offer.Player");
        P::says(*this, "Blossun.Offer", 3, 8, c, x);
        P::say(*this, "Blossun.Offer.9", x)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0) || questCheck(1)) {
        // Stage 1 is Cradley's sale: the box may be bought before or after Blossun has asked.
        P::say(*this, "Blossun.Check.1", c);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Blossun.Check.Question", x), false, nullptr);
        if (item_HasGot(DBItemBH::rQuestItem_AlchemistsGiftBox, 1)) {
            // Without the box this answer is left out, and not yet is all the player can say.
            addChoice(choice, P::line("Blossun.Check.Bought"));
            P::says(*this, "Blossun.Thanks", 1, 4, x);
            // Stage 2 follows from 0 and from 1 alike; what counts here is the box in the bag.
            P::say(*this, "Blossun.Thanks.5")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
        }
        addChoice(choice, P::line("Blossun.Check.NotYet"));
        P::says(*this, "Blossun.NotYet", 1, 2, c);
    }
    // Reached from stage 2 on as well, where neither branch above has added a line.
    firstNode = b.first();
}
